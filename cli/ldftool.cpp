#include "ldftool.h"

#include "bulkwriter.h"
#include "console.h"
#include "findcommand.h"

#include "formats/formats.h"
#include "formats/importmessages.h"
#include "formats/json/profilejson.h"
#include "formats/mapping.h"
#include "formats/qlc/qlcexport.h"
#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"
#include "profile/profilecheck.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "session/profilecommands.h"
#include "session/savefile.h"
#include "session/userdialogs.h"
#include "tables/pageentry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qx7::cli {

namespace {

// Fixture definitions from standard input are read whole, as JSON documents are.
constexpr qint64 MaxDocumentBytes = ProfileJson::MaxBytes;

// Loads each file as "Open . . ." does into a fresh fixture, then lists every problem that keeps
// "Save" from writing it.
int check(const QStringList &files, bool quiet)
{
    bool allGood = true;
    for (const QString &file : files) {
        Fixture fixture;
        const Outcome opened = openInput(fixture, file);
        QStringList messages = opened.messages();
        if (!opened.refused())
            messages << problemTexts(checkFixture(fixture));
        if (messages.isEmpty() && !quiet)
            out() << printable(file) << ": OK" << Qt::endl;
        for (const QString &message : messages)
            out() << printable(file) << ": " << printable(message) << Qt::endl;
        allGood = allGood && messages.isEmpty();
    }
    return allGood ? Success : Failure;
}

struct StrobeRange
{
    int minimum;
    int maximum;
};

std::optional<StrobeRange> strobeRange(const Fixture &f, int row)
{
    if (f.rows[row].attribute != Attr::ShutterStrobe)
        return std::nullopt;
    const int record = f.strobeRecordOf(row);
    if (record >= StrobeRecords)
        return std::nullopt;
    return StrobeRange { f.strobeRanges[record].minimum, f.strobeRanges[record].maximum };
}

QString codeText(int attribute)
{
    const char code = attributeCode(attribute);
    return code ? QString(QChar::fromLatin1(code)) : QString();
}

void showTable(const char *title, const std::optional<ProfileTable> &table)
{
    out() << title << " table: ";
    if (!table) {
        out() << "none" << Qt::endl;
        return;
    }
    QStringList channels;
    for (int channel : table->channels)
        channels << QString::number(channel);
    out() << "channels " << channels.join(u' ') << ", " << table->rowCount << " rows" << Qt::endl;
    for (qsizetype r = 0; r < table->rowCount; ++r) {
        out() << qSetFieldWidth(4) << r + 1 << qSetFieldWidth(0) << ":";
        for (int level : table->row(r))
            out() << qSetFieldWidth(5) << level << qSetFieldWidth(0);
        out() << Qt::endl;
    }
}

void showChannels(const Fixture &f, const Profile &p)
{
    out() << "Name: " << f.name << Qt::endl;
    out() << "Channels: " << f.channelCount << Qt::endl;
    for (int i = 0; i < f.channelCount; ++i) {
        const int attribute = f.attributeOf(i);
        out() << qSetFieldWidth(4) << i + 1 << qSetFieldWidth(0) << "  " << qSetFieldWidth(16)
              << Qt::left << QString(attributeText(attribute)) << qSetFieldWidth(0) << "  "
              << qSetFieldWidth(1) << codeText(attribute) << qSetFieldWidth(0) << "  "
              << qSetFieldWidth(8) << u'"' + f.rows[i].label + u'"' << qSetFieldWidth(0) << "  "
              << Qt::right << qSetFieldWidth(3) << p.channels[i].defaultValue << qSetFieldWidth(0);
        if (const std::optional<StrobeRange> range = strobeRange(f, i))
            out() << "  range " << range->minimum << " to " << range->maximum;
        out() << Qt::endl;
    }
}

void showText(const Fixture &f, const Profile &p)
{
    showChannels(f, p);
    showTable("Colour", p.colour);
    showTable("Gobo", p.gobo);
    showTable("Show", p.show);
}

// Each file in turn; with --json one document for one file, an array of them for several.
int show(const QStringList &files, bool json)
{
    bool allShown = true;
    QJsonArray documents;
    for (const QString &file : files) {
        Fixture fixture;
        const Outcome opened = openInput(fixture, file);
        if (opened.refused()) {
            warn(opened.messages());
            allShown = false;
            continue;
        }
        // The tables as a save would write them.
        const Profile profile = ProfileWriter::profileOf(fixture);
        if (json) {
            QJsonObject document = ProfileJson::toJson(profile);
            document.insert(QStringLiteral("file"), file); // JSON escapes what it must
            document.insert(
                QStringLiteral("messages"), QJsonArray::fromStringList(opened.messages()));
            documents << document;
        } else {
            warn(opened.messages());
            if (files.size() > 1)
                out() << "File: " << printable(file) << Qt::endl;
            showText(fixture, profile);
        }
    }
    if (json && !documents.isEmpty()) {
        const QJsonDocument document = files.size() == 1
            ? QJsonDocument(documents.first().toObject())
            : QJsonDocument(documents);
        out() << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    }
    return allShown ? Success : Failure;
}

// Loads as "Open . . ." does and saves as "Save" does: back to each file (standard input back to
// standard output), to `output`, or into the folder `into` under its own name or, where that is
// taken, the next free one (and says so).
int resave(const QStringList &files, const QString &output, const QString &into)
{
    bool allSaved = true;
    QSet<QString> used;
    for (const QString &file : files) {
        Fixture fixture;
        const Outcome opened = openInput(fixture, file);
        warn(opened.messages());
        if (opened.refused()) {
            allSaved = false;
            continue;
        }
        if (!into.isEmpty()) {
            const QFileInfo source(file);
            const QString base = source.fileName().chopped(source.suffix().size() + 1);
            const std::optional<QString> saved = saveUnderFreeName(fixture, QDir(into), base, used);
            const QString planned = QDir(into).filePath(base + u".LDF"_s);
            if (saved && *saved != planned)
                warn({ Msg::savedUnderFreeName(planned, *saved) });
            allSaved = saved && allSaved;
            continue;
        }
        allSaved = saveTo(fixture, output.isEmpty() ? file : output) == Success && allSaved;
    }
    return allSaved ? Success : Failure;
}

// Makes a profile from a JSON document as "Save" would write the fixture it describes.
int build(const QString &file, const QString &output)
{
    if (outputIsInput(file, output))
        return Failure;
    const Result<QByteArray> read = readInput(file, ProfileJson::MaxBytes);
    if (!read.value) {
        warn(read.messages());
        return Failure;
    }
    Result<Fixture> described = ProfileJson::fixtureFromJson(*read.value, shownName(file));
    if (!described.value) {
        warn(described.messages());
        return Failure;
    }
    return saveTo(*described.value, output);
}

// Writes the profile as a QLC+ fixture definition: to `output`, or for "-" to standard output.
int exportQlc(const QString &file, const QString &output)
{
    if (outputIsInput(file, output))
        return Failure;
    Fixture fixture;
    const Outcome opened = openInput(fixture, file);
    warn(opened.messages());
    if (opened.refused())
        return Failure;
    const QByteArray bytes = exportQlcDefinition(fixture);
    if (output == Dash)
        return flushOut() && writeStdout(bytes) ? Success : Failure;
    if (const std::optional<Refusal> refused = saveFileAtomically(output, bytes)) {
        warn({ refused->message() });
        return Failure;
    }
    return Success;
}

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
    if (!format)
        return Import::unknownFormat(shownName(file));
    const qint64 cap = std::min(format->maxBytes, MaxDocumentBytes);
    if (bytes.size() > cap)
        return Import::unreadableDefinition(shownName(file), Msg::definitionTooLarge(cap));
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

// The commands, as the table calls them: the checks of the table are done, what is left are
// the rules that join several options.

int runCheck(const Invocation &call)
{
    return check(call.files, call.has(Option::Quiet));
}

int runShow(const Invocation &call)
{
    return show(call.files, call.has(Option::Json));
}

int runResave(const Invocation &call)
{
    if (call.has(Option::Output) && (call.has(Option::Into) || call.files.size() != 1))
        return usageError(QStringLiteral("--output takes one file and no --into."));
    if (call.has(Option::Into) && call.files.contains(Dash))
        return usageError(QStringLiteral("--into needs named files, not \"-\"."));
    return resave(call.files, call.output, call.into);
}

int runBuild(const Invocation &call)
{
    return build(call.files.first(), call.output);
}

int runExport(const Invocation &call)
{
    return exportQlc(call.files.first(), call.output);
}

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

int runFind(const Invocation &call)
{
    return find({ .words = call.files,
        .all = call.has(Option::All),
        .json = call.has(Option::Json),
        .folders = call.folders });
}

// "a, b and c"
QString listed(const QStringList &words)
{
    if (words.size() < 2)
        return words.join(QString());
    return words.first(words.size() - 1).join(u", "_s) + u" and "_s + words.last();
}

int dispatch(const QStringList &arguments);

} // namespace

const QList<OptionInfo> &options()
{
    static const QList<OptionInfo> table {
        { Option::Quiet, { u"quiet"_s }, {}, u"print only problems."_s },
        { Option::Json, { u"json"_s }, {}, u"print a JSON document."_s },
        { Option::Output, { u"o"_s, u"output"_s }, u"file"_s,
            u"write to <file> (\"-\": standard output)."_s },
        { Option::Mode, { u"mode"_s }, u"name"_s, u"the mode to import, by name."_s },
        { Option::List, { u"list"_s }, {}, u"print the modes and their channel counts."_s },
        { Option::AllModes, { u"all-modes"_s }, {}, u"every mode of 36 channels or fewer."_s },
        { Option::Into, { u"into"_s }, u"folder"_s,
            u"write each profile into <folder> (import: one per mode)."_s },
        { Option::All, { u"all"_s }, {}, u"modes of more than 36 channels as well."_s },
        { Option::In, { u"in"_s }, u"folder"_s,
            u"search <folder> instead of the library (repeatable)."_s },
    };
    return table;
}

const QList<Command> &commands()
{
    static const QList<Command> table {
        { u"check"_s,
            { { u"check FILE... [--quiet]"_s,
                u"Opens each file as the editor does and lists every problem\n"
                u"\"Save\" would refuse; prints \"FILE: OK\" (not with --quiet)\n"
                u"or one line per message."_s } },
            { Option::Quiet }, {}, 1, -1, runCheck },
        { u"show"_s,
            { { u"show FILE... [--json]"_s,
                u"Prints each fixture: name, channels and the colour, gobo and\n"
                u"show tables; with --json a JSON document (docs/json.md)."_s } },
            { Option::Json }, {}, 1, -1, runShow },
        { u"resave"_s,
            { { u"resave FILE... [-o OUT | --into DIR]"_s,
                u"Opens each file and saves it as \"Save\" does: back to itself,\n"
                u"into the folder DIR, or (one file) to OUT."_s } },
            { Option::Output, Option::Into }, {}, 1, -1, runResave },
        { u"build"_s,
            { { u"build FILE.json -o OUT.LDF"_s,
                u"Makes a profile from a JSON document as \"Save\" would; nothing\n"
                u"is written when \"Save\" would refuse."_s } },
            { Option::Output }, { Option::Output }, 1, 1, runBuild },
        { u"export"_s,
            { { u"export FILE -o OUT.qxf"_s,
                u"Writes the profile as a QLC+ fixture definition of one mode\n"
                u"(docs/qlc-export.md)."_s } },
            { Option::Output }, { Option::Output }, 1, 1, runExport },
        { u"import"_s,
            { { u"import DEF [--mode NAME] [-o OUT.LDF]"_s,
                  u"Starts a fixture from a mode of a fixture definition (QLC+\n"
                  u".qxf, Open Fixture Library .json or GDTF .gdtf; \"-\" reads\n"
                  u"standard input; docs/import.md): the first mode of 36\n"
                  u"channels or fewer without --mode. Prints its channel table,\n"
                  u"or saves it to OUT as \"Save\" does. The import report,\n"
                  u"everything of the definition that did not reach the profile,\n"
                  u"goes to the error stream."_s },
                { u"import DEF... [--mode NAME | --all-modes] --into DIR"_s,
                    u"Saves one profile per mode into DIR, named DEF__MODE.LDF, and\n"
                    u"prints one line per profile written or mode refused."_s },
                { u"import --list DEF..."_s,
                    u"Prints each mode and its channel count, tab-separated."_s } },
            { Option::Mode, Option::List, Option::AllModes, Option::Output, Option::Into }, {}, 1,
            -1, runImport },
        { u"find"_s,
            { { u"find WORDS... [--all] [--json] [--in FOLDER]..."_s,
                u"Searches the fixture library (QLC+, the Open Fixture Library,\n"
                u"the user's folders) and prints one matching mode per line:\n"
                u"source, maker, model, mode, channels and file, tab-separated.\n"
                u"Only modes of 36 channels or fewer without --all; --in\n"
                u"searches FOLDER instead. Exit status 1 when nothing matches."_s } },
            { Option::All, Option::Json, Option::In }, {}, 1, -1, runFind, u"word"_s },
    };
    return table;
}

QString optionName(Option option)
{
    for (const OptionInfo &info : options()) {
        if (info.id == option)
            return u"--"_s + info.names.last();
    }
    return {};
}

QString helpDescription()
{
    QString text = u"Checks, shows, re-saves, builds, exports and imports fixture profiles\n"
                   u"(.LDF) of the Orvia QX7 controller, and finds fixtures in the library.\n"
                   u"\nCommands:\n"_s;
    for (const Command &command : commands()) {
        for (const CommandUsage &usage : command.usages) {
            text += u"  "_s + usage.synopsis + u'\n';
            for (const QString &line : usage.text.split(u'\n'))
                text += QString(22, u' ') + line + u'\n';
        }
    }
    return text
        + u"\nA FILE or OUT of \"-\" is standard input or standard output.\n"
          u"Exit status: 0 on success, 1 when a file is refused or not OK, 2 on bad usage."_s;
}

QString optionNotTaken(Option option)
{
    QStringList takers;
    for (const Command &command : commands()) {
        if (command.options.contains(option))
            takers << command.name;
    }
    return u"%1 belongs to %2."_s.arg(optionName(option), listed(takers));
}

QString optionRequired(const Command &command, Option option)
{
    return u"%1 needs %2."_s.arg(command.name, optionName(option));
}

QString optionNeedsValue(Option option)
{
    return u"%1 needs a value."_s.arg(optionName(option));
}

QString fileCountWrong(const Command &command)
{
    if (command.mostFiles == 1)
        return u"%1 takes exactly one %2."_s.arg(command.name, command.operand);
    return u"%1 needs at least one %2."_s.arg(command.name, command.operand);
}

int usageError(const QString &why)
{
    err() << "ldf: " << printable(why) << Qt::endl << "Try 'ldf --help'." << Qt::endl;
    return Usage;
}

int run(const QStringList &arguments)
{
    const int status = dispatch(arguments);
    if (!flushOut() || outError() != 0) {
        err() << "ldf: "
              << Msg::writeFailed(QStringLiteral("standard output"),
                     QString::fromLocal8Bit(std::strerror(outError())))
              << Qt::endl;
        return Failure;
    }
    return status;
}

namespace {

int dispatch(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(helpDescription());
    parser.addHelpOption();
    parser.addVersionOption();
    QList<QCommandLineOption> parserOptions;
    for (const OptionInfo &info : options()) {
        QStringList takers;
        for (const Command &command : commands()) {
            if (command.options.contains(info.id))
                takers << command.name;
        }
        parserOptions << QCommandLineOption(
            info.names, takers.join(u", "_s) + u": "_s + info.text, info.valueName);
        parser.addOption(parserOptions.last());
    }
    QStringList names;
    for (const Command &command : commands())
        names << command.name;
    parser.addPositionalArgument(u"command"_s, u"one of "_s + names.join(u", "_s) + u'.');
    parser.addPositionalArgument(u"files"_s,
        u"Profile files; for import, fixture definitions (docs/import.md); for find, words."_s,
        u"FILE..."_s);

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(u"help"_s))
        parser.showHelp(Success);
    if (parser.isSet(u"version"_s))
        parser.showVersion();

    Invocation call;
    call.files = parser.positionalArguments();
    if (call.files.isEmpty())
        return usageError(u"no command given."_s);
    const QString name = call.files.takeFirst();
    const auto command = std::find_if(
        commands().begin(), commands().end(), [&name](const Command &c) { return c.name == name; });
    if (command == commands().end())
        return usageError(u"unknown command \"%1\"."_s.arg(name));

    // An option the command does not take first: it tells more than one it lacks.
    for (qsizetype o = 0; o < options().size(); ++o) {
        if (parser.isSet(parserOptions[o]) && !command->options.contains(options()[o].id))
            return usageError(optionNotTaken(options()[o].id));
    }
    for (qsizetype o = 0; o < options().size(); ++o) {
        const OptionInfo &info = options()[o];
        if (!parser.isSet(parserOptions[o])) {
            if (command->required.contains(info.id))
                return usageError(optionRequired(*command, info.id));
            continue;
        }
        const QStringList values = parser.values(parserOptions[o]);
        const QString value = values.isEmpty() ? QString() : values.last();
        if (!info.valueName.isEmpty() && (values.isEmpty() || values.contains(QString())))
            return usageError(optionNeedsValue(info.id));
        call.given << info.id;
        if (info.id == Option::Output)
            call.output = value;
        else if (info.id == Option::Into)
            call.into = value;
        else if (info.id == Option::Mode)
            call.mode = value;
        else if (info.id == Option::In)
            call.folders = values;
    }
    const qsizetype fileCount = call.files.size();
    if (fileCount < command->leastFiles
        || (command->mostFiles >= 0 && fileCount > command->mostFiles))
        return usageError(fileCountWrong(*command));
    try {
        return command->run(call);
    } catch (const std::exception &e) {
        // Only a Qt without its GBK codec gets here: no profile can be read or written.
        err() << "ldf: " << e.what() << Qt::endl;
        return Failure;
    }
}

} // namespace

} // namespace qx7::cli
