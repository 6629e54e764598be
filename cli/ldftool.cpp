#include "ldftool.h"

#include "commands.h"
#include "console.h"

#include "model/messages.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstring>
#include <exception>

using namespace Qt::StringLiterals;

namespace qx7::cli {

namespace {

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
