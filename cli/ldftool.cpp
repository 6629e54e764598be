#include "ldftool.h"

#include "commands.h"
#include "console.h"

#include "model/fixture.h"
#include "model/messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace qx7::cli {

namespace {

// "a, b and c"
QString listed(const QStringList &words)
{
    if (words.size() < 2)
        return words.join(QString());
    //: The end of a list of commands: "--output belongs to resave, build, export and import."
    return QCoreApplication::translate("Ldf", "%1 and %2")
        .arg(words.first(words.size() - 1).join(u", "_s), words.last());
}

int dispatch(const QStringList &arguments);

} // namespace

// The texts of the table are translated once, when ldf first asks for them.
const QList<OptionInfo> &options()
{
    static const QList<OptionInfo> table {
        { Option::Quiet, { u"quiet"_s }, {},
            QCoreApplication::translate("Ldf", "print only problems.") },
        { Option::Json, { u"json"_s }, {},
            QCoreApplication::translate("Ldf", "print a JSON document.") },
        { Option::Output, { u"o"_s, u"output"_s },
            //: The value of --output, as --help shows it: "--output <file>".
            QCoreApplication::translate("Ldf", "file"),
            QCoreApplication::translate("Ldf", "write to <file> (\"-\": standard output).") },
        { Option::Mode, { u"mode"_s },
            //: The value of --mode, as --help shows it: "--mode <name>".
            QCoreApplication::translate("Ldf", "name"),
            QCoreApplication::translate("Ldf", "the mode to import, by name.") },
        { Option::List, { u"list"_s }, {},
            QCoreApplication::translate("Ldf", "print the modes and their channel counts.") },
        { Option::AllModes, { u"all-modes"_s }, {},
            //: %1 is the most channels a profile has.
            QCoreApplication::translate("Ldf", "every mode of %1 channels or fewer.")
                .arg(MaxChannels) },
        { Option::Into, { u"into"_s },
            //: The value of --into and --in, as --help shows it: "--into <folder>".
            QCoreApplication::translate("Ldf", "folder"),
            QCoreApplication::translate(
                "Ldf", "write each profile into <folder> (import: one per mode).") },
        { Option::All, { u"all"_s }, {},
            //: %1 is the most channels a profile has.
            QCoreApplication::translate("Ldf", "modes of more than %1 channels as well.")
                .arg(MaxChannels) },
        { Option::In, { u"in"_s }, QCoreApplication::translate("Ldf", "folder"),
            QCoreApplication::translate(
                "Ldf", "search <folder> instead of the library (repeatable).") },
    };
    return table;
}

const QList<Command> &commands()
{
    static const QList<Command> table {
        { u"check"_s,
            { { //: The command line as typed: the command and its options stay as they are.
                QCoreApplication::translate("Ldf", "check FILE... [--quiet]"),
                //: At most 62 characters a line.
                QCoreApplication::translate("Ldf",
                    "Opens each file as the editor does and lists every problem\n"
                    "\"Save\" would refuse; prints \"FILE: OK\" (not with --quiet)\n"
                    "or one line per message.") } },
            { Option::Quiet }, {}, 1, -1, runCheck },
        { u"show"_s,
            { { //: The command line as typed: the command and its options stay as they are.
                QCoreApplication::translate("Ldf", "show FILE... [--json]"),
                //: At most 62 characters a line.
                QCoreApplication::translate("Ldf",
                    "Prints each fixture: name, channels and the colour, gobo and\n"
                    "show tables; with --json a JSON document (docs/json.md).") } },
            { Option::Json }, {}, 1, -1, runShow },
        { u"resave"_s,
            { { //: The command line as typed: the command and its options stay as they are.
                QCoreApplication::translate("Ldf", "resave FILE... [-o OUT | --into DIR]"),
                //: At most 62 characters a line.
                QCoreApplication::translate("Ldf",
                    "Opens each file and saves it as \"Save\" does: back to itself,\n"
                    "into the folder DIR, or (one file) to OUT.") } },
            { Option::Output, Option::Into }, {}, 1, -1, runResave },
        { u"build"_s,
            { { //: The command line as typed: the command and its options stay as they are.
                QCoreApplication::translate("Ldf", "build FILE.json -o OUT.LDF"),
                //: At most 62 characters a line.
                QCoreApplication::translate("Ldf",
                    "Makes a profile from a JSON document as \"Save\" would; nothing\n"
                    "is written when \"Save\" would refuse.") } },
            { Option::Output }, { Option::Output }, 1, 1, runBuild },
        { u"export"_s,
            { { //: The command line as typed: the command and its options stay as they are.
                QCoreApplication::translate("Ldf", "export FILE -o OUT.qxf"),
                //: At most 62 characters a line.
                QCoreApplication::translate("Ldf",
                    "Writes the profile as a QLC+ fixture definition of one mode\n"
                    "(docs/qlc-export.md).") } },
            { Option::Output }, { Option::Output }, 1, 1, runExport },
        { u"import"_s,
            { { //: The command line as typed: the command and its options stay as they are.
                  QCoreApplication::translate("Ldf", "import DEF [--mode NAME] [-o OUT.LDF]"),
                  //: At most 62 characters a line; %1 is the most channels a profile has.
                  QCoreApplication::translate("Ldf",
                      "Starts a fixture from a mode of a fixture definition (QLC+\n"
                      ".qxf, Open Fixture Library .json or GDTF .gdtf; \"-\" reads\n"
                      "standard input; docs/import.md): the first mode of %1\n"
                      "channels or fewer without --mode. Prints its channel table,\n"
                      "or saves it to OUT as \"Save\" does. The import report,\n"
                      "everything of the definition that did not reach the profile,\n"
                      "goes to the error stream.")
                      .arg(MaxChannels) },
                { //: The command line as typed: the command and its options stay as they are.
                    QCoreApplication::translate(
                        "Ldf", "import DEF... [--mode NAME | --all-modes] --into DIR"),
                    //: At most 62 characters a line.
                    QCoreApplication::translate("Ldf",
                        "Saves one profile per mode into DIR, named DEF__MODE.LDF, and\n"
                        "prints one line per profile written or mode refused.") },
                { //: The command line as typed: the command and its options stay as they are.
                    QCoreApplication::translate("Ldf", "import --list DEF..."),
                    //: At most 62 characters a line.
                    QCoreApplication::translate(
                        "Ldf", "Prints each mode and its channel count, tab-separated.") } },
            { Option::Mode, Option::List, Option::AllModes, Option::Output, Option::Into }, {}, 1,
            -1, runImport },
        { u"find"_s,
            { { //: The command line as typed: the command and its options stay as they are.
                QCoreApplication::translate(
                    "Ldf", "find WORDS... [--all] [--json] [--in FOLDER]..."),
                //: At most 62 characters a line; %1 is the most channels a profile has.
                QCoreApplication::translate("Ldf",
                    "Searches the fixture library (QLC+, the Open Fixture Library,\n"
                    "the user's folders) and prints one matching mode per line:\n"
                    "source, maker, model, mode, channels and file, tab-separated.\n"
                    "Only modes of %1 channels or fewer without --all; --in\n"
                    "searches FOLDER instead. Exit status 1 when nothing matches.")
                    .arg(MaxChannels) } },
            { Option::All, Option::Json, Option::In }, {}, 1, -1, runFind, Command::Operand::Word },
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
    QString text = QCoreApplication::translate("Ldf",
                       "Checks, shows, re-saves, builds, exports and imports fixture profiles\n"
                       "(.LDF) of the Orvia QX7 controller, and finds fixtures in the library.")
        + u"\n\n"_s + QCoreApplication::translate("Ldf", "Commands:") + u'\n';
    for (const Command &command : commands()) {
        for (const CommandUsage &usage : command.usages) {
            text += u"  "_s + usage.synopsis + u'\n';
            for (const QString &line : usage.text.split(u'\n'))
                text += QString(22, u' ') + line + u'\n';
        }
    }
    return text + u'\n'
        + QCoreApplication::translate(
            "Ldf", "A FILE or OUT of \"-\" is standard input or standard output.")
        + u'\n'
        + QCoreApplication::translate("Ldf",
            "Exit status: 0 on success, 1 when a file is refused or not OK, 2 on bad usage.");
}

QString optionNotTaken(Option option)
{
    QStringList takers;
    for (const Command &command : commands()) {
        if (command.options.contains(option))
            takers << command.name;
    }
    //: %1 is an option, %2 the commands that take it: "--json belongs to show and find."
    return QCoreApplication::translate("Ldf", "%1 belongs to %2.")
        .arg(optionName(option), listed(takers));
}

QString optionRequired(const Command &command, Option option)
{
    //: %1 is a command, %2 an option: "build needs --output."
    return QCoreApplication::translate("Ldf", "%1 needs %2.").arg(command.name, optionName(option));
}

QString optionNeedsValue(Option option)
{
    //: %1 is an option: "--output needs a value."
    return QCoreApplication::translate("Ldf", "%1 needs a value.").arg(optionName(option));
}

QString fileCountWrong(const Command &command)
{
    const bool words = command.operand == Command::Operand::Word;
    //: %1 is a command.
    if (command.mostFiles == 1 && words)
        return QCoreApplication::translate("Ldf", "%1 takes exactly one word.").arg(command.name);
    //: %1 is a command.
    if (command.mostFiles == 1)
        return QCoreApplication::translate("Ldf", "%1 takes exactly one file.").arg(command.name);
    //: %1 is a command.
    if (words)
        return QCoreApplication::translate("Ldf", "%1 needs at least one word.").arg(command.name);
    //: %1 is a command.
    return QCoreApplication::translate("Ldf", "%1 needs at least one file.").arg(command.name);
}

int usageError(const QString &why)
{
    err() << "ldf: " << printable(why) << Qt::endl
          << QCoreApplication::translate("Ldf", "Try 'ldf --help'.") << Qt::endl;
    return Usage;
}

int run(const QStringList &arguments)
{
    const int status = dispatch(arguments);
    if (!flushOut() || outError() != 0) {
        err() << "ldf: "
              //: Stands for a file name, as in "writing to standard output failed: …".
              << Msg::writeFailed(QCoreApplication::translate("Ldf", "standard output"),
                     QString::fromLocal8Bit(std::strerror(outError())))
              << Qt::endl;
        return Failure;
    }
    return status;
}

namespace {

// The options, the commands and --help as the parser knows them; returns the parser's options
// in the order of options().
QList<QCommandLineOption> addArguments(QCommandLineParser &parser)
{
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
        //: %1 are the commands that take an option, %2 what it does: "show, find: print a JSON
        //: document."
        const QString text = QCoreApplication::translate("Ldf", "%1: %2");
        parserOptions << QCommandLineOption(
            info.names, text.arg(takers.join(u", "_s), info.text), info.valueName);
        parser.addOption(parserOptions.last());
    }
    QStringList names;
    for (const Command &command : commands())
        names << command.name;
    //: As --help names the first argument.
    parser.addPositionalArgument(QCoreApplication::translate("Ldf", "command"),
        //: %1 are the commands: "one of check, show, find."
        QCoreApplication::translate("Ldf", "one of %1.").arg(names.join(u", "_s)));
    //: As --help names the arguments after the command.
    parser.addPositionalArgument(QCoreApplication::translate("Ldf", "files"),
        QCoreApplication::translate("Ldf",
            "Profile files; for import, fixture definitions (docs/import.md); for find, words."),
        //: As the usage line of --help shows the arguments after the command.
        QCoreApplication::translate("Ldf", "FILE..."));
    return parserOptions;
}

// Checks the options given against what `command` takes and needs, and puts them into `call`;
// returns the usage error of the first rule they break.
std::optional<QString> readOptions(const QCommandLineParser &parser,
    const QList<QCommandLineOption> &parserOptions, const Command &command, Invocation &call)
{
    // An option the command does not take first: it tells more than one it lacks.
    for (qsizetype o = 0; o < options().size(); ++o) {
        if (parser.isSet(parserOptions[o]) && !command.options.contains(options()[o].id))
            return optionNotTaken(options()[o].id);
    }
    for (qsizetype o = 0; o < options().size(); ++o) {
        const OptionInfo &info = options()[o];
        if (!parser.isSet(parserOptions[o])) {
            if (command.required.contains(info.id))
                return optionRequired(command, info.id);
            continue;
        }
        const QStringList values = parser.values(parserOptions[o]);
        const QString value = values.isEmpty() ? QString() : values.last();
        if (!info.valueName.isEmpty() && (values.isEmpty() || values.contains(QString())))
            return optionNeedsValue(info.id);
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
    return std::nullopt;
}

int dispatch(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QList<QCommandLineOption> parserOptions = addArguments(parser);
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(u"help"_s))
        parser.showHelp(Success);
    if (parser.isSet(u"version"_s))
        parser.showVersion();

    Invocation call;
    call.files = parser.positionalArguments();
    if (call.files.isEmpty())
        return usageError(QCoreApplication::translate("Ldf", "no command given."));
    const QString name = call.files.takeFirst();
    const auto command = std::find_if(
        commands().begin(), commands().end(), [&name](const Command &c) { return c.name == name; });
    if (command == commands().end())
        return usageError(QCoreApplication::translate("Ldf", "unknown command \"%1\".").arg(name));
    if (const std::optional<QString> why = readOptions(parser, parserOptions, *command, call))
        return usageError(*why);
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
