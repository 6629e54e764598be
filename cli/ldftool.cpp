#include "ldftool.h"

#include "bulkwriter.h"
#include "console.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"
#include "profile/profilecheck.h"
#include "profile/profilecommands.h"
#include "profile/profilefile.h"
#include "profile/profilejson.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "profile/qlcexport.h"
#include "import/formats.h"
#include "import/mapping.h"
#include "profile/savefile.h"
#include "profile/userdialogs.h"
#include "tables/pageentry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <exception>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qx7::cli {

namespace {

int usageError(const QString &why)
{
    err() << "ldf: " << why << Qt::endl << "Try 'ldf --help'." << Qt::endl;
    return Usage;
}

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
            out() << file << ": OK" << Qt::endl;
        for (const QString &message : messages)
            out() << file << ": " << message << Qt::endl;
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
    return StrobeRange{f.strobeRanges[record].minimum, f.strobeRanges[record].maximum};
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
    out() << "channels " << channels.join(u' ') << ", " << table->rowCount << " rows"
          << Qt::endl;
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
            document.insert(QStringLiteral("file"), file);
            document.insert(
                QStringLiteral("messages"), QJsonArray::fromStringList(opened.messages()));
            documents << document;
        } else {
            warn(opened.messages());
            if (files.size() > 1)
                out() << "File: " << file << Qt::endl;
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
// standard output), into the folder `into`, or to `output`.
int resave(const QStringList &files, const QString &output, const QString &into)
{
    bool allSaved = true;
    for (const QString &file : files) {
        Fixture fixture;
        const Outcome opened = openInput(fixture, file);
        warn(opened.messages());
        if (opened.refused()) {
            allSaved = false;
            continue;
        }
        QString target = output;
        if (!into.isEmpty())
            target = QDir(into).filePath(QFileInfo(file).fileName());
        else if (target.isEmpty())
            target = file;
        allSaved = saveTo(fixture, target) == Success && allSaved;
    }
    return allSaved ? Success : Failure;
}

// Makes a profile from a JSON document as "Save" would write the fixture it describes.
int build(const QString &file, const QString &output)
{
    const Result<QByteArray> read = readInput(file, 16 * MaxProfileBytes);
    if (!read.value) {
        warn(read.messages());
        return Failure;
    }
    const Result<Profile> described = ProfileJson::fromJson(*read.value, shownName(file));
    if (!described.value) {
        warn(described.messages());
        return Failure;
    }
    Fixture fixture;
    // What the fixture could not take would be lost without a word: nothing is written.
    if (const QStringList notes = ProfileReader::applyProfile(fixture, *described.value);
        !notes.isEmpty()) {
        warn(notes);
        return Failure;
    }
    return saveTo(fixture, output);
}

// Writes the profile as a QLC+ fixture definition: to `output`, or for "-" to standard output.
int exportQlc(const QString &file, const QString &output)
{
    Fixture fixture;
    const Outcome opened = openInput(fixture, file);
    warn(opened.messages());
    if (opened.refused())
        return Failure;
    const QByteArray bytes = exportQlcDefinition(fixture);
    if (output == Dash)
        return flushOut() && writeStdout(bytes) ? Success : Failure;
    if (const std::optional<Refusal> refused = saveFileAtomically(output, bytes)) {
        warn({refused->message()});
        return Failure;
    }
    return Success;
}

// Each mode of each file with its channel count, tab-separated; with several files each line
// starts with the file.
int listModes(const QStringList &files)
{
    bool allRead = true;
    for (const QString &file : files) {
        const Result<Import::Definition> read = Import::readDefinition(file);
        if (!read.value) {
            warn(read.messages());
            allRead = false;
            continue;
        }
        for (const Import::Mode &mode : read.value->modes) {
            if (files.size() > 1)
                out() << file << '\t';
            out() << mode.name << '\t' << mode.channels.size() << Qt::endl;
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

// A file name made of the definition's file name and the mode's name: letters, digits, '-' and
// '_' only, so that it is safe on every file system and the same for the same input.
QString profileFileName(const QString &file, const QString &mode)
{
    const auto safe = [](const QString &text) {
        QString name;
        for (QChar c : text) {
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
    const QString modePart = safe(mode);
    return modePart.isEmpty() ? base : base + u"__"_s + modePart;
}

// The fixture saved as "Save" saves it, or its channel table printed and checked. The notes
// and refusals go to the error stream.
bool saveImport(Fixture &fixture, const QString &output)
{
    // Entered once more: an import whose page entry was refused still has that refusal.
    if (const QList<Refusal> refusals = enterDerivedPages(fixture); !refusals.isEmpty()) {
        for (const Refusal &refusal : refusals)
            warn({ refusal.message() });
        return false;
    }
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

// Imports modes of QLC+ fixture definitions: of each file the named mode, every mode that fits,
// or the first that fits (and says which). With one profile to write or none, as before: the
// channel table, or one file. With a directory, one profile per mode, named after the file and
// the mode, and one line per profile written or mode refused. Any refusal gives exit status 1.
int import(const QStringList &files, const ImportRequest &request)
{
    const bool bulk = !request.into.isEmpty();
    const bool progress = bulk && isTerminal(stderr);
    QSet<QString> written;
    bool allGood = true;
    BulkWriter writer;
    for (qsizetype f = 0; f < files.size(); ++f) {
        const QString &file = files[f];
        if (progress) {
            err() << "\r\x1b[K[" << f + 1 << '/' << files.size() << "] " << file;
            err().flush();
        }
        const auto clearProgress = [&] {
            if (progress)
                err() << "\r\x1b[K";
        };
        const Result<Import::Definition> read = Import::readDefinition(file);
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
                err() << "ldf: " << file << ": mode \"" << taken.name << "\" ("
                      << taken.channels.size() << " channels)" << Qt::endl;
            }
        }
        if (modes.isEmpty()) {
            clearProgress();
            writer.finish(true); // the lines stay in the order of the arguments
            out() << file << ": refused: no mode of 1 to 36 channels" << Qt::endl;
            allGood = false;
        }
        for (int m : std::as_const(modes)) {
            Result<Fixture> imported
                = m >= 0 ? Import::importMode(definition, m)
                         : Import::importMode(definition, *request.mode);
            clearProgress();
            const QString modeName = m >= 0 ? definition.modes[m].name : *request.mode;
            if (!imported.value) {
                writer.finish(true);
                if (bulk)
                    out() << file << ": mode \"" << modeName << "\": refused" << Qt::endl;
                warn(imported.messages());
                allGood = false;
                continue;
            }
            warn(imported.notes);
            if (!bulk) {
                allGood = saveImport(*imported.value, request.output) && allGood;
                continue;
            }
            const QString base = profileFileName(file, modeName);
            QString name = base + u".LDF"_s;
            for (int n = 2; written.contains(name.toLower()); ++n)
                name = base + u'-' + QString::number(n) + u".LDF"_s;
            written.insert(name.toLower());
            const QString output = QDir(request.into).filePath(name);
            const std::optional<QByteArray> bytes = checkedProfile(*imported.value);
            const auto report = [&allGood, file, modeName, output](bool saved) {
                out() << file << ": mode \"" << modeName
                      << "\": " << (saved ? output : u"refused"_s) << Qt::endl;
                allGood = allGood && saved;
            };
            if (!bytes) {
                writer.finish(true);
                report(false);
                continue;
            }
            writer.write(output, *bytes, [report](const std::optional<Refusal> &refusal) {
                if (refusal)
                    warn({refusal->message()});
                report(!refusal);
            });
            writer.finish(false);
        }
    }
    writer.finish(true);
    if (progress)
        err() << "\r\x1b[K";
    return allGood ? Success : Failure;
}

int dispatch(const QStringList &arguments);

} // namespace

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
    parser.setApplicationDescription(QStringLiteral(
        "Checks, shows, re-saves and imports fixture profiles (.LDF) of the Orvia QX7\n"
        "controller.\n"
        "\n"
        "Commands:\n"
        "  check FILE... [--quiet]\n"
        "                      Opens each file as the editor does and lists every problem\n"
        "                      \"Save\" would refuse; prints \"FILE: OK\" (not with --quiet)\n"
        "                      or one line per message.\n"
        "  show FILE... [--json]\n"
        "                      Prints each fixture: name, channels and the colour, gobo and\n"
        "                      show tables; with --json a JSON document (docs/json.md).\n"
        "  resave FILE... [-o OUT | --into DIR]\n"
        "                      Opens each file and saves it as \"Save\" does: back to itself,\n"
        "                      into the folder DIR, or (one file) to OUT.\n"
        "  build FILE.json -o OUT.LDF\n"
        "                      Makes a profile from a JSON document as \"Save\" would; nothing\n"
        "                      is written when \"Save\" would refuse.\n"
        "  export FILE -o OUT.qxf\n"
        "                      Writes the profile as a QLC+ fixture definition of one mode\n"
        "                      (docs/qlc-export.md).\n"
        "  import FILE.qxf [--mode NAME] [-o OUT.LDF]\n"
        "                      Starts a fixture from a mode of a QLC+ fixture definition (the\n"
        "                      first mode of 36 channels or fewer without --mode). Prints its\n"
        "                      channel table, or saves it to OUT as \"Save\" does. What became\n"
        "                      Generic Channel, and why, goes to the error stream.\n"
        "  import FILE.qxf... [--mode NAME | --all-modes] --into DIR\n"
        "                      Saves one profile per mode into DIR, named FILE__MODE.LDF, and\n"
        "                      prints one line per profile written or mode refused.\n"
        "  import --list FILE.qxf...\n"
        "                      Prints each mode and its channel count, tab-separated.\n"
        "\n"
        "A FILE or OUT of \"-\" is standard input or standard output.\n"
        "Exit status: 0 on success, 1 when a file is refused or not OK, 2 on bad usage."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption jsonOption(
        QStringLiteral("json"), QStringLiteral("show: print a JSON document."));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral(
            "resave, build, export, import: write to <file> (\"-\": standard output)."),
        QStringLiteral("file"));
    const QCommandLineOption modeOption(QStringLiteral("mode"),
        QStringLiteral("import: the mode to import, by name."), QStringLiteral("name"));
    const QCommandLineOption listOption(QStringLiteral("list"),
        QStringLiteral("import: print the modes and their channel counts."));
    const QCommandLineOption allModesOption(
        QStringLiteral("all-modes"), QStringLiteral("import: every mode of 36 channels or fewer."));
    const QCommandLineOption quietOption(
        QStringLiteral("quiet"), QStringLiteral("check: print only problems."));
    const QCommandLineOption intoOption(QStringLiteral("into"),
        QStringLiteral("resave: write each profile into <folder>; import: one profile per mode."),
        QStringLiteral("folder"));
    parser.addOption(quietOption);
    parser.addOption(jsonOption);
    parser.addOption(outputOption);
    parser.addOption(modeOption);
    parser.addOption(listOption);
    parser.addOption(allModesOption);
    parser.addOption(intoOption);
    parser.addPositionalArgument(
        QStringLiteral("command"), QStringLiteral("check, show, resave, build, export or import."));
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("Profile files; for import, a QLC+ fixture definition (.qxf)."),
        QStringLiteral("FILE..."));

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Success);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return usageError(QStringLiteral("no command given."));
    const QString command = files.takeFirst();
    const bool json = parser.isSet(jsonOption);
    const bool hasOutput = parser.isSet(outputOption);
    const bool hasMode = parser.isSet(modeOption);
    const bool list = parser.isSet(listOption);
    const bool allModes = parser.isSet(allModesOption);
    const bool hasInto = parser.isSet(intoOption);
    if ((hasMode || list || allModes) && command != QLatin1StringView("import"))
        return usageError(QStringLiteral("--mode, --list and --all-modes belong to import."));
    try {
        const bool quiet = parser.isSet(quietOption);
        if (quiet && command != QLatin1StringView("check"))
            return usageError(QStringLiteral("--quiet belongs to check."));
        if (hasInto && command != QLatin1StringView("resave")
            && command != QLatin1StringView("import"))
            return usageError(QStringLiteral("--into belongs to resave and import."));
        const QString outputName = parser.value(outputOption);
        if (hasOutput && outputName.isEmpty())
            return usageError(QStringLiteral("--output needs a file name."));
        if (command == QLatin1StringView("check")) {
            if (files.isEmpty())
                return usageError(QStringLiteral("check needs at least one file."));
            if (json || hasOutput)
                return usageError(QStringLiteral("check takes no --json or --output."));
            return check(files, quiet);
        }
        if (command == QLatin1StringView("show")) {
            if (files.isEmpty())
                return usageError(QStringLiteral("show needs at least one file."));
            if (hasOutput)
                return usageError(QStringLiteral("show takes no --output."));
            return show(files, json);
        }
        if (command == QLatin1StringView("resave")) {
            if (files.isEmpty())
                return usageError(QStringLiteral("resave needs at least one file."));
            if (json)
                return usageError(QStringLiteral("resave takes no --json."));
            if (hasOutput && (hasInto || files.size() != 1))
                return usageError(QStringLiteral("--output takes one file and no --into."));
            const QString into = parser.value(intoOption);
            if (hasInto && (into.isEmpty() || files.contains(Dash)))
                return usageError(QStringLiteral("--into needs a folder and named files."));
            return resave(files, outputName, into);
        }
        if (command == QLatin1StringView("build")) {
            if (files.size() != 1 || !hasOutput)
                return usageError(QStringLiteral("build needs one document and --output."));
            if (json)
                return usageError(QStringLiteral("build takes no --json."));
            return build(files.first(), outputName);
        }
        if (command == QLatin1StringView("export")) {
            if (files.size() != 1 || !hasOutput)
                return usageError(QStringLiteral("export needs one profile and --output."));
            if (json)
                return usageError(QStringLiteral("export takes no --json."));
            return exportQlc(files.first(), outputName);
        }
        if (command == QLatin1StringView("import")) {
            if (files.isEmpty())
                return usageError(QStringLiteral("import needs at least one file."));
            if (json)
                return usageError(QStringLiteral("import takes no --json."));
            if (list) {
                if (hasMode || hasOutput || allModes || hasInto)
                    return usageError(QStringLiteral("import --list takes no other option."));
                return listModes(files);
            }
            ImportRequest request;
            request.output = parser.value(outputOption);
            request.into = parser.value(intoOption);
            request.allModes = allModes;
            if (hasMode)
                request.mode = parser.value(modeOption);
            if (hasOutput && request.output.isEmpty())
                return usageError(QStringLiteral("--output needs a file name."));
            if (hasInto && request.into.isEmpty())
                return usageError(QStringLiteral("--into needs a directory."));
            if (hasMode && allModes)
                return usageError(QStringLiteral("import takes --mode or --all-modes, not both."));
            if (hasOutput && hasInto)
                return usageError(QStringLiteral("import takes -o or --into, not both."));
            if (hasOutput && (files.size() > 1 || allModes))
                return usageError(
                    QStringLiteral("import -o writes one mode of one file; use --into."));
            if (hasInto && !QFileInfo(request.into).isDir())
                return usageError(QStringLiteral("--into: no directory \"%1\".").arg(request.into));
            return import(files, request);
        }
    } catch (const std::exception &e) {
        // Only a Qt without its GBK codec gets here: no profile can be read or written.
        err() << "ldf: " << e.what() << Qt::endl;
        return Failure;
    }
    return usageError(QStringLiteral("unknown command \"%1\".").arg(command));
}

} // namespace

} // namespace qx7::cli
