/*
 * Builds ldf's command line from two static tables: the options, with their names and help texts,
 * and the commands, with their usages, the options they take or need, their file counts and the
 * function that runs each. dispatch gives both tables to QCommandLineParser, finds the command
 * named by the first positional argument, checks the given options against that command with
 * readOptions, then checks the file count and runs the command. A stop signal turns the result
 * into 128 plus the signal. run wraps dispatch and turns a failed write to standard output into
 * Failure. Every rule broken before the command runs goes through usageError and exits with Usage.
 */
#include "ldftool.h"

#include "commands.h"
#include "console.h"
#include "ldftexts.h"

#include "model/fixture.h"
#include "model/messages.h"

#include <QCommandLineParser>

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
    // An empty list gives an empty string and one word gives itself. For {"check", "show",
    // "find"}, listEnd receives "check, show" and "find".
    if (words.size() < 2)
        return words.join(QString());
    return Text::listEnd(words.first(words.size() - 1).join(u", "_s), words.last());
}

// Declared here because run, defined above it in the outer namespace, calls it.
int dispatch(const QStringList &arguments);

} // namespace

// The texts of the table are translated once, when ldf first asks for them.
const QList<OptionInfo> &options()
{
    // addArguments builds parserOptions in this order, and readOptions pairs the two lists by
    // index, so both must keep the same entries in the same order.
    static const QList<OptionInfo> table {
        { Option::Quiet, { u"quiet"_s }, {}, Text::quietOption() },
        { Option::Json, { u"json"_s }, {}, Text::jsonOption() },
        { Option::Strict, { u"strict"_s }, {}, Text::strictOption() },
        { Option::Output, { u"o"_s, u"output"_s }, Text::outputValue(), Text::outputOption() },
        { Option::Mode, { u"mode"_s }, Text::modeValue(), Text::modeOption() },
        { Option::List, { u"list"_s }, {}, Text::listOption() },
        { Option::AllModes, { u"all-modes"_s }, {}, Text::allModesOption(MaxChannels) },
        { Option::Into, { u"into"_s }, Text::folderValue(), Text::intoOption() },
        { Option::All, { u"all"_s }, {}, Text::allOption(MaxChannels) },
        { Option::In, { u"in"_s }, Text::folderValue(), Text::inOption() },
        { Option::Paper, { u"paper"_s }, Text::paperValue(), Text::paperOption() },
        { Option::Universe, { u"universe"_s }, Text::numberValue(), Text::universeOption() },
        { Option::Address, { u"address"_s }, Text::numberValue(), Text::addressOption() },
        { Option::Set, { u"set"_s }, Text::setValue(), Text::setOption() },
        { Option::OlaPort, { u"ola-port"_s }, Text::numberValue(), Text::olaPortOption() },
    };
    return table;
}

const QList<Command> &commands()
{
    // Each entry holds the name, the usages --help prints, the options taken, the options
    // required, the least and most file counts (-1 for no upper bound), the run function and, for
    // find only, word operands. build, export, chart and send take exactly one file, and all but
    // send require --output. send requires --universe and --address instead.
    static const QList<Command> table {
        { u"check"_s, { { Text::checkSynopsis(), Text::checkDescription() } },
            { Option::Quiet, Option::Json, Option::Strict }, {}, 1, -1, runCheck },
        { u"show"_s, { { Text::showSynopsis(), Text::showDescription() } }, { Option::Json }, {}, 1,
            -1, runShow },
        { u"resave"_s, { { Text::resaveSynopsis(), Text::resaveDescription() } },
            { Option::Output, Option::Into }, {}, 1, -1, runResave },
        { u"build"_s, { { Text::buildSynopsis(), Text::buildDescription() } }, { Option::Output },
            { Option::Output }, 1, 1, runBuild },
        { u"export"_s, { { Text::exportSynopsis(), Text::exportDescription() } },
            { Option::Output }, { Option::Output }, 1, 1, runExport },
        { u"import"_s,
            { { Text::importSynopsis(), Text::importDescription(MaxChannels) },
                { Text::importIntoSynopsis(), Text::importIntoDescription() },
                { Text::importListSynopsis(), Text::importListDescription() } },
            { Option::Mode, Option::List, Option::AllModes, Option::Output, Option::Into }, {}, 1,
            -1, runImport },
        { u"chart"_s, { { Text::chartSynopsis(), Text::chartDescription() } },
            { Option::Output, Option::Paper }, { Option::Output }, 1, 1, runChart },
        { u"find"_s, { { Text::findSynopsis(), Text::findDescription(MaxChannels) } },
            { Option::All, Option::Json, Option::In }, {}, 1, -1, runFind, Command::Operand::Word },
        { u"send"_s, { { Text::sendSynopsis(), Text::sendDescription() } },
            { Option::Universe, Option::Address, Option::Set, Option::OlaPort },
            { Option::Universe, Option::Address }, 1, 1, runSend },
    };
    return table;
}

QString optionName(Option option)
{
    for (const OptionInfo &info : options()) {
        // Linear search. For Option::Output, whose names are {"o", "output"}, the result is
        // "--output". Each Option value has an entry, so the empty fallback is not reached for
        // them.
        if (info.id == option)
            return u"--"_s + info.names.last();
    }
    return {};
}

QString helpDescription()
{
    // Each usage's synopsis is indented two spaces, and each line of its text is indented 22
    // spaces beneath it, in table order.
    QString text = Text::helpIntroduction() + u"\n\n"_s + Text::commandsHeading() + u'\n';
    for (const Command &command : commands()) {
        for (const CommandUsage &usage : command.usages) {
            text += u"  "_s + usage.synopsis + u'\n';
            for (const QString &line : usage.text.split(u'\n'))
                text += QString(22, u' ') + line + u'\n';
        }
    }
    return text + u'\n' + Text::dashNote() + u'\n' + Text::exitStatusNote();
}

QString optionNotTaken(Option option)
{
    // Lists the commands that accept the option, in table order. For Option::Json these are check,
    // show and find.
    QStringList takers;
    for (const Command &command : commands()) {
        if (command.options.contains(option))
            takers << command.name;
    }
    return Text::optionBelongsTo(optionName(option), listed(takers));
}

QString optionRequired(const Command &command, Option option)
{
    return Text::commandNeedsOption(command.name, optionName(option));
}

QString optionNeedsValue(Option option)
{
    return Text::optionNeedsValue(optionName(option));
}

QString fileCountWrong(const Command &command)
{
    // Serves both too few and too many files. With mostFiles 1 the message says the command takes
    // exactly one. Otherwise only too few is possible, so it says a file or word is needed.
    const bool words = command.operand == Command::Operand::Word;
    if (command.mostFiles == 1)
        return words ? Text::takesOneWord(command.name) : Text::takesOneFile(command.name);
    return words ? Text::needsAWord(command.name) : Text::needsAFile(command.name);
}

int usageError(const QString &why)
{
    err() << "ldf: " << printable(why) << Qt::endl << Text::tryHelp() << Qt::endl;
    return Usage;
}

bool laysOutText(const QStringList &arguments)
{
    // Looked at before any application object exists. It is true whenever any argument after the
    // program name, in any position, equals "chart".
    return arguments.size() > 1 && arguments.contains(u"chart"_s);
}

int run(const QStringList &arguments)
{
    const int status = dispatch(arguments);
    // Flushing after the command lets a write error still held in the output buffer surface here.
    // outError is the errno shown with the message, and the result is Failure whatever status the
    // command returned.
    if (!flushOut() || outError() != 0) {
        err() << "ldf: "
              << Msg::writeFailed(
                     Text::standardOutput(), QString::fromLocal8Bit(std::strerror(outError())))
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
    // addHelpOption and addVersionOption define the "help" and "version" names that dispatch
    // checks.
    parser.setApplicationDescription(helpDescription());
    parser.addHelpOption();
    parser.addVersionOption();
    QList<QCommandLineOption> parserOptions;
    // Each option's help names the commands that take it, joined with commas only, not with
    // listed().
    for (const OptionInfo &info : options()) {
        QStringList takers;
        for (const Command &command : commands()) {
            if (command.options.contains(info.id))
                takers << command.name;
        }
        parserOptions << QCommandLineOption(
            info.names, Text::optionHelp(takers.join(u", "_s), info.text), info.valueName);
        parser.addOption(parserOptions.last());
    }
    QStringList names;
    for (const Command &command : commands())
        names << command.name;
    // These two positional entries only shape the --help text. The command name and file count are
    // checked in dispatch, not by the parser.
    parser.addPositionalArgument(
        Text::commandArgument(), Text::commandArgumentHelp(names.join(u", "_s)));
    parser.addPositionalArgument(
        Text::filesArgument(), Text::filesArgumentHelp(), Text::filesSyntax());
    return parserOptions;
}

// Checks the options given against what `command` takes and needs, and puts them into `call`;
// returns the usage error of the first rule they break.
std::optional<QString> readOptions(const QCommandLineParser &parser,
    const QList<QCommandLineOption> &parserOptions, const Command &command, Invocation &call)
{
    // An option the command does not take first: it tells more than one it lacks.
    for (qsizetype o = 0; o < options().size(); ++o) {
        // For example, "check --output x" fails here with the commands that do take --output, even
        // though check requires nothing.
        if (parser.isSet(parserOptions[o]) && !command.options.contains(options()[o].id))
            return optionNotTaken(options()[o].id);
    }
    for (qsizetype o = 0; o < options().size(); ++o) {
        const OptionInfo &info = options()[o];
        // An absent option is only an error when the command requires it; otherwise it leaves its
        // field in `call` empty.
        if (!parser.isSet(parserOptions[o])) {
            if (command.required.contains(info.id))
                return optionRequired(command, info.id);
            continue;
        }
        const QStringList values = parser.values(parserOptions[o]);
        const QString value = values.isEmpty() ? QString() : values.last();
        // An option with a value name fails when it got no value or got an empty one (such as
        // --output=). For single-valued options the last occurrence wins, while --in and --set
        // keep every value in order.
        if (!info.valueName.isEmpty() && (values.isEmpty() || values.contains(QString())))
            return optionNeedsValue(info.id);
        // Switches such as --json or --strict have no field; they are recorded only here, for
        // Invocation::has.
        call.given << info.id;
        if (info.id == Option::Output)
            call.output = value;
        else if (info.id == Option::Into)
            call.into = value;
        else if (info.id == Option::Mode)
            call.mode = value;
        else if (info.id == Option::In)
            call.folders = values;
        else if (info.id == Option::Paper)
            call.paper = value;
        else if (info.id == Option::Universe)
            call.universe = value;
        else if (info.id == Option::Address)
            call.address = value;
        else if (info.id == Option::Set)
            call.settings = values;
        else if (info.id == Option::OlaPort)
            call.olaPort = value;
    }
    return std::nullopt;
}

int dispatch(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QList<QCommandLineOption> parserOptions = addArguments(parser);
    // parse reports unknown options and missing values as text instead of exiting, so they leave
    // through usageError with Usage.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // showHelp and showVersion end the process, so nothing after these lines runs for --help or
    // --version.
    if (parser.isSet(u"help"_s))
        parser.showHelp(Success);
    if (parser.isSet(u"version"_s))
        parser.showVersion();

    Invocation call;
    call.files = parser.positionalArguments();
    if (call.files.isEmpty())
        return usageError(Text::noCommand());
    // Removing the command name leaves only the command's operands in files.
    const QString name = call.files.takeFirst();
    const auto command = std::find_if(
        commands().begin(), commands().end(), [&name](const Command &c) { return c.name == name; });
    if (command == commands().end())
        return usageError(Text::unknownCommand(name));
    // Option errors are reported before file-count errors, so "build a b --json" names --json, not
    // the file count.
    if (const std::optional<QString> why = readOptions(parser, parserOptions, *command, call))
        return usageError(*why);
    const qsizetype fileCount = call.files.size();
    // For example, build with two files has 2 > mostFiles 1, and check with none has 0 <
    // leastFiles 1; both fail here.
    if (fileCount < command->leastFiles
        || (command->mostFiles >= 0 && fileCount > command->mostFiles))
        return usageError(fileCountWrong(*command));
    try {
        // A command that writes files, asked to stop, ends between two files, never inside one.
        const bool import = command->run == runImport;
        std::optional<StopRequests> stop;
        // Stop requests exist only while a file-writing command runs: --output, --into, or resave
        // writing back to its inputs. The object lives until the end of this block.
        if (call.has(Option::Output) || call.has(Option::Into) || command->run == runResave)
            stop.emplace();
        const int status = command->run(call);
        // A stop signal overrides the command's own status; for SIGINT (2) ldf returns 130. Only
        // import with --into gets the plain "stopped" message.
        if (const int signal = stopSignal(); signal != 0) {
            const QString why = QString::fromLocal8Bit(strsignal(signal));
            warn({ import && call.has(Option::Into) ? Text::stoppedBySignal(why)
                                                    : Text::stoppedWritingBySignal(why) });
            return 128 + signal; // as the shell reports a command a signal ended
        }
        return status;
    } catch (const std::exception &e) {
        // Only a Qt without its GBK codec gets here: no profile can be read or written.
        err() << "ldf: " << e.what() << Qt::endl;
        return Failure;
    }
}

} // namespace

} // namespace qx7::cli
