#include "commands.h"

#include "bulkwriter.h"
#include "console.h"
#include "ldftexts.h"

#include "formats/chart/chartreader.h"
#include "formats/formats.h"
#include "formats/importmessages.h"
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
#include <cstring>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qx7::cli {

namespace {

// Standard input is read up to the largest file any format takes; the format its first bytes
// tell then caps it as it caps a file.
qint64 largestDefinition()
{
    qint64 largest = 0;
    for (const Import::Format &format : Import::formats())
        largest = std::max(largest, format.maxBytes);
    return largest;
}

// The format of text that no format's first bytes claim: a DMX chart, when its lines hold one.
const Import::Format *chartFormat(QByteArrayView bytes)
{
    for (const Import::Format &format : Import::formats()) {
        if (format.read != &Import::readChartText)
            continue;
        // Text beyond the cap is refused as too large before any of it is read as a chart.
        if (bytes.size() > format.maxBytes)
            return &format;
        return Import::Chart::looksLikeChartText(bytes) ? &format : nullptr;
    }
    return nullptr;
}

// A fixture definition of any format the import reads: from a file, or for "-" from standard
// input, whose format its first bytes tell (a DMX chart when they tell none).
Result<Import::Definition> readDefinition(const QString &file)
{
    if (file != Dash)
        return Import::readDefinition(file);
    const Result<QByteArray> read = readInput(file, largestDefinition());
    if (!read.value)
        return read.refusal.value_or(Refusal {});
    const QByteArray &bytes = *read.value;
    const QByteArrayView head = QByteArrayView(bytes).first(qMin(bytes.size(), Import::SniffBytes));
    const Import::Format *format = Import::formatFor(QString(), head);
    if (!format)
        format = chartFormat(bytes);
    if (!format)
        return Import::unknownFormat(shownName(file));
    if (bytes.size() > format->maxBytes)
        return Import::unreadableDefinition(
            shownName(file), Msg::definitionTooLarge(format->maxBytes));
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

// Entered once more: an import whose page entry was refused still has that refusal.
bool enteredAgain(Fixture &fixture)
{
    const QList<Refusal> refusals = enterDerivedPages(fixture);
    for (const Refusal &refusal : refusals)
        warn({ refusal.message() });
    return refusals.isEmpty();
}

// The fixture saved as "Save" saves it, or its channel table printed and checked. The notes
// and refusals go to the error stream.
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
    if (!enteredAgain(fixture))
        return std::nullopt;
    if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
        warn(check.messages());
        return std::nullopt;
    }
    return ProfileWriter::buildProfile(fixture);
}

// The line "[3/120] file" a bulk import keeps on a terminal's error stream, so that a long run
// shows how far it is; cleared before anything else goes there. Unless `shown`, it says nothing.
class ProgressLine
{
public:
    explicit ProgressLine(bool shown) : m_shown(shown) { }

    void show(qsizetype done, qsizetype total, const QString &file) const
    {
        if (!m_shown)
            return;
        err() << "\r\x1b[K[" << done << '/' << total << "] " << printable(file);
        err().flush();
    }
    void clear() const
    {
        if (m_shown)
            err() << "\r\x1b[K";
    }

private:
    bool m_shown;
};

// The modes of `definition` to import, by index: the named one (-1 when the definition has no
// mode of that name: importing it by name says so), every one that fits, or the first that
// fits, which is then said on the error stream.
QList<int> chosenModes(const Import::Definition &definition, const ImportRequest &request,
    const QString &file, const ProgressLine &progress)
{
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
            progress.clear();
            const Import::Mode &taken = definition.modes[modes.first()];
            warn({ Text::modeTaken(file, taken.name, taken.channels.size()) });
        }
    }
    return modes;
}

Result<Fixture> importChosen(
    const Import::Definition &definition, int mode, const ImportRequest &request)
{
    return mode >= 0 ? Import::importMode(definition, mode)
                     : Import::importMode(definition, *request.mode);
}

QString chosenName(const Import::Definition &definition, int mode, const ImportRequest &request)
{
    return mode >= 0 ? definition.modes[mode].name : *request.mode;
}

// The lines of a bulk import on standard output, one per profile written or mode refused, are
// read by scripts: they are not translated.

// Said when --all-modes finds no mode that fits.
void noModeFits(const QString &file)
{
    out() << printable(file) << ": refused: no mode of 1 to " << MaxChannels << " channels"
          << Qt::endl;
}

// Imports the chosen modes of each file, and prints the channel table of each or saves the one
// to `request.output`.
int importEach(const QStringList &files, const ImportRequest &request)
{
    if (!request.output.isEmpty() && outputIsInput(files.first(), request.output))
        return Failure;
    const ProgressLine silent(false); // only a bulk import shows one
    bool allGood = true;
    for (const QString &file : files) {
        const Result<Import::Definition> read = readDefinition(file);
        if (!read.value) {
            warn(read.messages());
            allGood = false;
            continue;
        }
        const QList<int> modes = chosenModes(*read.value, request, file, silent);
        if (modes.isEmpty()) {
            noModeFits(file);
            allGood = false;
        }
        for (int m : modes) {
            Result<Fixture> imported = importChosen(*read.value, m, request);
            if (!imported.value) {
                warn(imported.messages());
                allGood = false;
                continue;
            }
            warn(imported.notes);
            allGood = saveImport(*imported.value, request.output) && allGood;
        }
    }
    return allGood ? Success : Failure;
}

// Queues the profile of one imported mode for writing into `folder` under a free name; its line
// is printed once it is written, and a refusal clears `allGood`, so that must outlive `writer`.
void queueProfile(Fixture &fixture, const QString &file, const QString &modeName,
    const QDir &folder, BulkWriter &writer, bool &allGood)
{
    // A name that is taken, by this run or before it, is left alone for the next free
    // one; the names follow the order of the arguments.
    const std::optional<QByteArray> bytes = checkedProfile(fixture);
    const auto report = [&allGood, file, modeName](const std::optional<QString> &saved) {
        out() << printable(file) << ": mode \"" << printable(modeName)
              << "\": " << printable(saved.value_or(u"refused"_s)) << Qt::endl;
        allGood = allGood && saved;
    };
    if (!bytes) {
        writer.finish(true);
        report(std::nullopt);
        return;
    }
    writer.writeNew(
        folder, profileFileName(file, modeName), *bytes, [report](const FreeNameSave &save) {
            if (!save.path)
                warn({ save.failure });
            report(save.path);
        });
    writer.finish(false);
}

// Saves the chosen modes of one definition into `request.into`, with one line per profile
// written or mode refused; a refusal clears `allGood`.
void importModesInto(const QString &file, const Import::Definition &definition,
    const ImportRequest &request, const ProgressLine &progress, BulkWriter &writer, bool &allGood)
{
    const QList<int> modes = chosenModes(definition, request, file, progress);
    if (modes.isEmpty()) {
        progress.clear();
        writer.finish(true); // the lines stay in the order of the arguments
        noModeFits(file);
        allGood = false;
    }
    for (int m : modes) {
        if (stopSignal() != 0)
            return;
        Result<Fixture> imported = importChosen(definition, m, request);
        progress.clear();
        const QString modeName = chosenName(definition, m, request);
        if (!imported.value) {
            writer.finish(true);
            out() << printable(file) << ": mode \"" << printable(modeName) << "\": refused"
                  << Qt::endl;
            warn(imported.messages());
            allGood = false;
            continue;
        }
        warn(imported.notes);
        queueProfile(*imported.value, file, modeName, QDir(request.into), writer, allGood);
    }
}

// Saves one profile per chosen mode of each file into `request.into`, named after the file and
// the mode, and prints one line per profile written or mode refused.
int importInto(const QStringList &files, const ImportRequest &request)
{
    const ProgressLine progress(isatty(fileno(stderr)) == 1);
    bool allGood = true; // the writes' lines clear it too, up to the last finish()
    BulkWriter writer;
    for (qsizetype f = 0; f < files.size() && stopSignal() == 0; ++f) {
        progress.show(f + 1, files.size(), files[f]);
        const Result<Import::Definition> read = readDefinition(files[f]);
        if (stopSignal() != 0)
            break; // a read that a stop ended is no refusal of the file
        if (!read.value) {
            progress.clear();
            warn(read.messages());
            allGood = false;
            continue;
        }
        importModesInto(files[f], *read.value, request, progress, writer, allGood);
    }
    writer.finish(true);
    progress.clear();
    return allGood ? Success : Failure;
}

} // namespace

// Imports modes of fixture definitions of any format the import reads: of each file the named
// mode, every mode that fits, or the first that fits (and says which). Any refusal gives exit
// status 1.
int runImport(const Invocation &call)
{
    if (call.has(Option::List)) {
        if (call.given.size() > 1)
            return usageError(Text::importListAlone());
        return listModes(call.files);
    }
    if (call.has(Option::Mode) && call.has(Option::AllModes))
        return usageError(Text::importModeOrAllModes());
    if (call.has(Option::Output) && call.has(Option::Into))
        return usageError(Text::importOutputOrInto());
    if (call.has(Option::Output) && (call.files.size() > 1 || call.has(Option::AllModes)))
        return usageError(Text::importOutputOneMode());
    if (call.has(Option::Into) && !QFileInfo(call.into).isDir())
        return usageError(Text::intoNoFolder(call.into));
    ImportRequest request;
    request.output = call.output;
    request.into = call.into;
    request.allModes = call.has(Option::AllModes);
    if (call.has(Option::Mode))
        request.mode = call.mode;
    return request.into.isEmpty() ? importEach(call.files, request)
                                  : importInto(call.files, request);
}

} // namespace qx7::cli
