#include "ldftool.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "profile/profilecheck.h"
#include "profile/profilecommands.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"
#include "profile/qlcimport.h"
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
#include <exception>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qx7::cli {

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Saving from the command line asks nothing: the file is always named, and every message goes to
// the error stream.
class ConsoleDialogs : public UserDialogs
{
public:
    bool failed = false;

    void showError(const QString &message) override
    {
        failed = true;
        err() << "ldf: " << message << Qt::endl;
    }
    bool askOkCancel(const QString &) override { return true; }
    std::optional<QString> askSaveFileName() override { return std::nullopt; }
    std::optional<QString> askOpenFileName() override { return std::nullopt; }
    std::optional<int> askChoice(const QString &, const QStringList &) override
    {
        return std::nullopt;
    }
    void showInformation(const QString &message) override
    {
        err() << "ldf: " << message << Qt::endl;
    }
};

int usageError(const QString &why)
{
    err() << "ldf: " << why << Qt::endl << "Try 'ldf --help'." << Qt::endl;
    return Usage;
}

void warn(const QStringList &messages)
{
    for (const QString &message : messages)
        err() << "ldf: " << message << Qt::endl;
}

// Loads each file as "Open . . ." does into a fresh fixture, then lists every problem that keeps
// "Save" from writing it.
int check(const QStringList &files)
{
    bool allGood = true;
    for (const QString &file : files) {
        Fixture fixture;
        const Outcome opened = openProfileFile(fixture, file);
        QStringList messages = opened.messages();
        if (!opened.refused())
            messages << problemTexts(checkFixture(fixture));
        if (messages.isEmpty())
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

QJsonValue tableJson(const std::optional<ProfileTable> &table)
{
    if (!table)
        return QJsonValue::Null;
    QJsonArray channels;
    for (int channel : table->channels)
        channels << channel;
    QJsonArray rows;
    for (qsizetype r = 0; r < table->rowCount; ++r) {
        QJsonArray row;
        for (int level : table->row(r))
            row << level;
        rows << row;
    }
    return QJsonObject{{QStringLiteral("channels"), channels}, {QStringLiteral("rows"), rows}};
}

void showJson(const QString &file, const Fixture &f, const Profile &p,
              const QStringList &messages)
{
    QJsonArray channels;
    for (int i = 0; i < f.channelCount; ++i) {
        const int attribute = f.attributeOf(i);
        QJsonObject channel{
            {QStringLiteral("number"), i + 1},
            {QStringLiteral("attribute"), QString(attributeText(attribute))},
            {QStringLiteral("index"), attribute},
            {QStringLiteral("code"), codeText(attribute)},
            {QStringLiteral("label"), f.rows[i].label},
            {QStringLiteral("value"), p.channels[i].defaultValue},
        };
        if (const std::optional<StrobeRange> range = strobeRange(f, i)) {
            channel.insert(QStringLiteral("strobe"),
                QJsonObject{{QStringLiteral("minimum"), range->minimum},
                    {QStringLiteral("maximum"), range->maximum}});
        }
        channels << channel;
    }
    const QJsonObject document{
        {QStringLiteral("file"), file},
        {QStringLiteral("name"), f.name},
        {QStringLiteral("channels"), channels},
        {QStringLiteral("colour"), tableJson(p.colour)},
        {QStringLiteral("gobo"), tableJson(p.gobo)},
        {QStringLiteral("show"), tableJson(p.show)},
        {QStringLiteral("messages"), QJsonArray::fromStringList(messages)},
    };
    out() << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
    out().flush();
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

int show(const QString &file, bool json)
{
    Fixture fixture;
    const Outcome opened = openProfileFile(fixture, file);
    if (opened.refused()) {
        warn(opened.messages());
        return Failure;
    }
    // The tables as a save would write them.
    const Profile profile = ProfileWriter::profileOf(fixture);
    if (json) {
        showJson(file, fixture, profile, opened.messages());
    } else {
        warn(opened.messages());
        showText(fixture, profile);
    }
    return Success;
}

// Loads as "Open . . ." does and saves as "Save" does: back to the file, or to `output`.
int resave(const QString &file, const QString &output)
{
    Fixture fixture;
    const Outcome opened = openProfileFile(fixture, file);
    warn(opened.messages());
    if (opened.refused())
        return Failure;
    if (!output.isEmpty())
        fixture.file = {output, true, false};
    ConsoleDialogs dialogs;
    const bool saved = ProfileCommands::saveProfile(fixture, dialogs);
    return saved && !dialogs.failed ? Success : Failure;
}

// Each mode of each file with its channel count, tab-separated; with several files each line
// starts with the file.
int listModes(const QStringList &files)
{
    bool allRead = true;
    for (const QString &file : files) {
        const Result<QlcDefinition> read = readQlcDefinition(file);
        if (!read.value) {
            warn(read.messages());
            allRead = false;
            continue;
        }
        for (const QlcMode &mode : read.value->modes) {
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
    fixture.file = {output, true, false};
    ConsoleDialogs dialogs;
    const bool saved = ProfileCommands::saveProfile(fixture, dialogs);
    return saved && !dialogs.failed;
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
        const Result<QlcDefinition> read = readQlcDefinition(file);
        if (!read.value) {
            clearProgress();
            warn(read.messages());
            allGood = false;
            continue;
        }
        const QlcDefinition &definition = *read.value;
        QList<int> modes;
        if (request.mode) {
            modes << modeIndex(definition, *request.mode);
        } else if (request.allModes) {
            for (int m = 0; m < definition.modes.size(); ++m) {
                const qsizetype count = definition.modes[m].channels.size();
                if (count > 0 && count <= MaxChannels)
                    modes << m;
            }
        } else {
            modes << std::max(firstFittingMode(definition), 0);
            if (!definition.modes.isEmpty()) {
                clearProgress();
                const QlcMode &taken = definition.modes[modes.first()];
                err() << "ldf: " << file << ": mode \"" << taken.name << "\" ("
                      << taken.channels.size() << " channels)" << Qt::endl;
            }
        }
        if (modes.isEmpty()) {
            clearProgress();
            out() << file << ": refused: no mode of 1 to 36 channels" << Qt::endl;
            allGood = false;
        }
        for (int m : std::as_const(modes)) {
            Result<Fixture> imported
                = m >= 0 ? importMode(definition, m) : importMode(definition, *request.mode);
            clearProgress();
            const QString modeName = m >= 0 ? definition.modes[m].name : *request.mode;
            if (!imported.value) {
                if (bulk)
                    out() << file << ": mode \"" << modeName << "\": refused" << Qt::endl;
                warn(imported.messages());
                allGood = false;
                continue;
            }
            warn(imported.notes);
            QString output = request.output;
            if (bulk) {
                const QString base = profileFileName(file, modeName);
                QString name = base + u".LDF"_s;
                for (int n = 2; written.contains(name.toLower()); ++n)
                    name = base + u'-' + QString::number(n) + u".LDF"_s;
                written.insert(name.toLower());
                output = QDir(request.into).filePath(name);
            }
            const bool saved = saveImport(*imported.value, output);
            if (bulk) {
                out() << file << ": mode \"" << modeName
                      << "\": " << (saved ? output : u"refused"_s) << Qt::endl;
            }
            allGood = allGood && saved;
        }
    }
    if (progress)
        err() << "\r\x1b[K";
    return allGood ? Success : Failure;
}

} // namespace

int run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks, shows, re-saves and imports fixture profiles (.LDF) of the Orvia QX7\n"
        "controller.\n"
        "\n"
        "Commands:\n"
        "  check FILE...       Opens each file as the editor does and lists every problem\n"
        "                      \"Save\" would refuse; prints \"FILE: OK\" or one line per\n"
        "                      message.\n"
        "  show FILE [--json]  Prints the fixture: name, channels and the colour, gobo and\n"
        "                      show tables.\n"
        "  resave IN [-o OUT]  Opens IN and saves it as \"Save\" does, to OUT or back to IN.\n"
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
        "Exit status: 0 on success, 1 when a file is refused or not OK, 2 on bad usage."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption jsonOption(
        QStringLiteral("json"), QStringLiteral("show: print a JSON document."));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("resave, import: write the profile to <file>."), QStringLiteral("file"));
    const QCommandLineOption modeOption(QStringLiteral("mode"),
        QStringLiteral("import: the mode to import, by name."), QStringLiteral("name"));
    const QCommandLineOption listOption(QStringLiteral("list"),
        QStringLiteral("import: print the modes and their channel counts."));
    const QCommandLineOption allModesOption(
        QStringLiteral("all-modes"), QStringLiteral("import: every mode of 36 channels or fewer."));
    const QCommandLineOption intoOption(QStringLiteral("into"),
        QStringLiteral("import: write one profile per mode into <dir>."), QStringLiteral("dir"));
    parser.addOption(jsonOption);
    parser.addOption(outputOption);
    parser.addOption(modeOption);
    parser.addOption(listOption);
    parser.addOption(allModesOption);
    parser.addOption(intoOption);
    parser.addPositionalArgument(
        QStringLiteral("command"), QStringLiteral("check, show, resave or import."));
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
    if ((hasMode || list || allModes || hasInto) && command != QLatin1StringView("import"))
        return usageError(
            QStringLiteral("--mode, --list, --all-modes and --into belong to import."));
    try {
        if (command == QLatin1StringView("check")) {
            if (files.isEmpty())
                return usageError(QStringLiteral("check needs at least one file."));
            if (json || hasOutput)
                return usageError(QStringLiteral("check takes no --json or --output."));
            return check(files);
        }
        if (command == QLatin1StringView("show")) {
            if (files.size() != 1)
                return usageError(QStringLiteral("show needs exactly one file."));
            if (hasOutput)
                return usageError(QStringLiteral("show takes no --output."));
            return show(files.first(), json);
        }
        if (command == QLatin1StringView("resave")) {
            if (files.size() != 1)
                return usageError(QStringLiteral("resave needs exactly one file."));
            if (json)
                return usageError(QStringLiteral("resave takes no --json."));
            const QString output = parser.value(outputOption);
            if (hasOutput && output.isEmpty())
                return usageError(QStringLiteral("--output needs a file name."));
            return resave(files.first(), output);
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

} // namespace qx7::cli
