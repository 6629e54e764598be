#include "commands.h"

#include "bulkwriter.h"
#include "console.h"

#include "formats/formats.h"
#include "formats/importmessages.h"
#include "formats/json/profilejson.h"
#include "formats/mapping.h"
#include "model/fixture.h"
#include "model/messages.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qx7::cli {

namespace {

// Fixture definitions from standard input are read whole, as JSON documents are.
constexpr qint64 MaxDocumentBytes = ProfileJson::MaxBytes;


// A fixture definition of any format the import reads: from a file, or for "-" from standard
// input, whose format its first bytes tell.
Result<Import::Definition> readDefinition(const QString &file)
{
    if (file != Dash)
        return Import::readDefinition(file);
    const Result<QByteArray> read = readInput(file, MaxDocumentBytes);
    if (!read.value)
        return read.refusal.value_or(Refusal {});
    const QByteArray &bytes = *read.value;
    const QByteArrayView head = QByteArrayView(bytes).first(qMin(bytes.size(), Import::SniffBytes));
    const Import::Format *format = Import::formatFor(QString(), head);
    if (!format) {
        QStringList known;
        for (const Import::Format &f : Import::formats())
            known << f.filter;
        return Refusal { .reason = Reason::DefinitionUnknownFormat,
            .file = shownName(file),
            .text = known.join(u", "_s) };
    }
    const qint64 cap = std::min(format->maxBytes, MaxDocumentBytes);
    if (bytes.size() > cap) {
        return Refusal { .reason = Reason::DefinitionUnreadable,
            .file = shownName(file),
            .text = Msg::definitionTooLarge(cap) };
    }
    Result<Import::Definition> definition = format->read(bytes, shownName(file));
    if (definition.value)
        definition.value->format = format->name;
    return definition;
}

// Each mode of each file with its channel count, tab-separated; with several files each line
// starts with the file.
int listModes(const QStringList &files)
{
    bool allRead = true;
    for (const QString &file : files) {
        const Result<Import::Definition> read = readDefinition(file);
        if (!read.value) {
            warn(read.messages());
            allRead = false;
            continue;
        }
        for (const Import::Mode &mode : read.value->modes) {
            if (files.size() > 1)
                out() << printable(file) << '\t';
            out() << printable(mode.name) << '\t' << mode.channels.size() << Qt::endl;
        }
    }
    return allRead ? Success : Failure;
}

// How `ldf import` was asked to run.
struct ImportRequest
{
    std::optional<QString> mode; // by name; without it the first mode that fits
    bool allModes = false; // every mode that fits
    QString output; // one profile file
    QString into; // a directory, one profile per mode
};

// A file name made of the definition's file name and the mode's name, the same for the same
// input and safe on every file system: letters lose their accents ("été" gives "ete"), and
// what is then not an ASCII letter, digit, '-' or '_' becomes one '-'. A name a system keeps for
// a device (CON, NUL, COM1 …) gets a '_'.
QString profileFileName(const QString &file, const QString &mode)
{
    const auto safe = [](const QString &text) {
        QString name;
        for (QChar c : text.normalized(QString::NormalizationForm_KD)) {
            if (c.category() == QChar::Mark_NonSpacing)
                continue;
            const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
            if (plain)
                name += c;
            else if (!name.endsWith(u'-'))
                name += u'-';
        }
        while (name.endsWith(u'-'))
            name.chop(1);
        while (name.startsWith(u'-'))
            name.remove(0, 1);
        return name;
    };
    QString base = safe(QFileInfo(file).completeBaseName());
    if (base.isEmpty())
        base = QStringLiteral("fixture");
    static const QRegularExpression deviceName(
        u"^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"_s, QRegularExpression::CaseInsensitiveOption);
    if (deviceName.match(base).hasMatch())
        base += u'_';
    const QString modePart = safe(mode);
    return modePart.isEmpty() ? base : base + u"__"_s + modePart;
}

// The fixture saved as "Save" saves it, or its channel table printed and checked. The notes
// and refusals go to the error stream.
// Entered once more: an import whose page entry was refused still has that refusal.
bool enteredAgain(Fixture &fixture)
{
    const QList<Refusal> refusals = enterDerivedPages(fixture);
    for (const Refusal &refusal : refusals)
        warn({ refusal.message() });
    return refusals.isEmpty();
}

bool saveImport(Fixture &fixture, const QString &output)
{
    if (!enteredAgain(fixture))
        return false;
    if (output.isEmpty()) {
        showChannels(fixture, ProfileWriter::profileOf(fixture));
        if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
            warn(check.messages());
            return false;
        }
        return true;
    }
    return saveTo(fixture, output) == Success;
}

// The bytes "Save" would write for an import, once the pages are entered and the checks pass;
// nothing, with the refusals on the error stream, otherwise.
std::optional<QByteArray> checkedProfile(Fixture &fixture)
{
    if (const QList<Refusal> refusals = enterDerivedPages(fixture); !refusals.isEmpty()) {
        for (const Refusal &refusal : refusals)
            warn({ refusal.message() });
        return std::nullopt;
    }
    if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
        warn(check.messages());
        return std::nullopt;
    }
    return ProfileWriter::buildProfile(fixture);
}

bool isTerminal(FILE *stream)
{
    return isatty(fileno(stream)) == 1;
}

// Imports modes of fixture definitions of any format the import reads: of each file the named
// mode, every mode that fits, or the first that fits (and says which). With one profile to
// write or none, as before: the channel table, or one file. With a directory, one profile per
// mode, named after the file and the mode, and one line per profile written or mode refused.
// Any refusal gives exit status 1.
int import(const QStringList &files, const ImportRequest &request)
{
    if (!request.output.isEmpty() && outputIsInput(files.first(), request.output))
        return Failure;
    const bool bulk = !request.into.isEmpty();
    const bool progress = bulk && isTerminal(stderr);
    bool allGood = true;
    BulkWriter writer;
    for (qsizetype f = 0; f < files.size(); ++f) {
        const QString &file = files[f];
        if (progress) {
            err() << "\r\x1b[K[" << f + 1 << '/' << files.size() << "] " << printable(file);
            err().flush();
        }
        const auto clearProgress = [&] {
            if (progress)
                err() << "\r\x1b[K";
        };
        const Result<Import::Definition> read = readDefinition(file);
        if (!read.value) {
            clearProgress();
            warn(read.messages());
            allGood = false;
            continue;
        }
        const Import::Definition &definition = *read.value;
        QList<int> modes;
        if (request.mode) {
            modes << Import::modeIndex(definition, *request.mode);
        } else if (request.allModes) {
            for (int m = 0; m < definition.modes.size(); ++m) {
                const qsizetype count = definition.modes[m].channels.size();
                if (count > 0 && count <= MaxChannels)
                    modes << m;
            }
        } else {
            modes << std::max(Import::firstFittingMode(definition), 0);
            if (!definition.modes.isEmpty()) {
                clearProgress();
                const Import::Mode &taken = definition.modes[modes.first()];
                err() << "ldf: " << printable(file) << ": mode \"" << printable(taken.name)
                      << "\" (" << taken.channels.size() << " channels)" << Qt::endl;
            }
        }
        if (modes.isEmpty()) {
            clearProgress();
            writer.finish(true); // the lines stay in the order of the arguments
            out() << printable(file) << ": refused: no mode of 1 to 36 channels" << Qt::endl;
            allGood = false;
        }
        for (int m : std::as_const(modes)) {
            Result<Fixture> imported = m >= 0 ? Import::importMode(definition, m)
                                              : Import::importMode(definition, *request.mode);
            clearProgress();
            const QString modeName = m >= 0 ? definition.modes[m].name : *request.mode;
            if (!imported.value) {
                writer.finish(true);
                if (bulk)
                    out() << printable(file) << ": mode \"" << printable(modeName) << "\": refused"
                          << Qt::endl;
                warn(imported.messages());
                allGood = false;
                continue;
            }
            warn(imported.notes);
            if (!bulk) {
                allGood = saveImport(*imported.value, request.output) && allGood;
                continue;
            }
            // A name that is taken, by this run or before it, is left alone for the next free
            // one; the names follow the order of the arguments.
            const std::optional<QByteArray> bytes = checkedProfile(*imported.value);
            const auto report = [&allGood, file, modeName](const std::optional<QString> &saved) {
                out() << printable(file) << ": mode \"" << printable(modeName)
                      << "\": " << printable(saved.value_or(u"refused"_s)) << Qt::endl;
                allGood = allGood && saved;
            };
            if (!bytes) {
                writer.finish(true);
                report(std::nullopt);
                continue;
            }
            writer.writeNew(QDir(request.into), profileFileName(file, modeName), *bytes,
                [report](const FreeNameSave &save) {
                    if (!save.path)
                        warn({ save.failure });
                    report(save.path);
                });
            writer.finish(false);
        }
    }
    writer.finish(true);
    if (progress)
        err() << "\r\x1b[K";
    return allGood ? Success : Failure;
}

} // namespace

int runImport(const Invocation &call)
{
    if (call.has(Option::List)) {
        if (call.given.size() > 1)
            return usageError(QStringLiteral("import --list takes no other option."));
        return listModes(call.files);
    }
    if (call.has(Option::Mode) && call.has(Option::AllModes))
        return usageError(QStringLiteral("import takes --mode or --all-modes, not both."));
    if (call.has(Option::Output) && call.has(Option::Into))
        return usageError(QStringLiteral("import takes -o or --into, not both."));
    if (call.has(Option::Output) && (call.files.size() > 1 || call.has(Option::AllModes)))
        return usageError(QStringLiteral("import -o writes one mode of one file; use --into."));
    if (call.has(Option::Into) && !QFileInfo(call.into).isDir())
        return usageError(QStringLiteral("--into: no directory \"%1\".").arg(call.into));
    ImportRequest request;
    request.output = call.output;
    request.into = call.into;
    request.allModes = call.has(Option::AllModes);
    if (call.has(Option::Mode))
        request.mode = call.mode;
    return import(call.files, request);
}

} // namespace qx7::cli
