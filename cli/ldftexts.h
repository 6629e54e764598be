#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of ldf a person reads, spelt exactly, each through Qt's translation in the context
// "Ldf". What scripts read (JSON keys, "FILE: OK", the lines of import --into) is not here: it
// is never translated and stays where it is printed.
namespace qx7::cli::Text {

// Options: what each does, after the commands that take it, and the name of its value.
inline QString quietOption()
{
    return QCoreApplication::translate("Ldf", "print only problems.");
}
inline QString jsonOption()
{
    return QCoreApplication::translate("Ldf", "print a JSON document.");
}
inline QString strictOption()
{
    return QCoreApplication::translate("Ldf", "count warnings as failures (exit status 1).");
}
inline QString outputValue()
{
    //: The value of --output, as --help shows it: "--output <file>".
    return QCoreApplication::translate("Ldf", "file");
}
inline QString outputOption()
{
    return QCoreApplication::translate("Ldf", "write to <file> (\"-\": standard output).");
}
inline QString modeValue()
{
    //: The value of --mode, as --help shows it: "--mode <name>".
    return QCoreApplication::translate("Ldf", "name");
}
inline QString modeOption()
{
    return QCoreApplication::translate("Ldf", "the mode to import, by name.");
}
inline QString listOption()
{
    return QCoreApplication::translate("Ldf", "print the modes and their channel counts.");
}
inline QString allModesOption(int mostChannels)
{
    //: %1 is the most channels a profile has.
    return QCoreApplication::translate("Ldf", "every mode of %1 channels or fewer.")
        .arg(mostChannels);
}
// The value of --into and of --in.
inline QString folderValue()
{
    //: The value of --into and --in, as --help shows it: "--into <folder>".
    return QCoreApplication::translate("Ldf", "folder");
}
inline QString intoOption()
{
    return QCoreApplication::translate(
        "Ldf", "write each profile into <folder> (import: one per mode).");
}
inline QString allOption(int mostChannels)
{
    //: %1 is the most channels a profile has.
    return QCoreApplication::translate("Ldf", "modes of more than %1 channels as well.")
        .arg(mostChannels);
}
inline QString inOption()
{
    return QCoreApplication::translate(
        "Ldf", "search <folder> instead of the library (repeatable).");
}
inline QString universeOption()
{
    return QCoreApplication::translate("Ldf", "the OLA universe to send to (send).");
}
inline QString numberValue()
{
    //: The value of --universe, --address and --ola-port, as --help shows it: "--address <n>".
    return QCoreApplication::translate("Ldf", "n");
}
inline QString addressOption()
{
    return QCoreApplication::translate("Ldf", "the fixture's DMX start address, 1 to 512.");
}
inline QString setValue()
{
    //: The value of --set, as --help shows it: "--set <channel=level>".
    return QCoreApplication::translate("Ldf", "channel=level");
}
inline QString setOption()
{
    return QCoreApplication::translate(
        "Ldf", "send this level on this channel instead of its default (repeatable).");
}
inline QString olaPortOption()
{
    return QCoreApplication::translate("Ldf", "the port olad takes clients on (default 9010).");
}
// An option's line in --help: `commands` take it, `text` says what it does.
inline QString optionHelp(const QString &commands, const QString &text)
{
    //: %1 are the commands that take an option, %2 what it does: "show, find: print a JSON
    //: document."
    return QCoreApplication::translate("Ldf", "%1: %2").arg(commands, text);
}

// Commands: the synopsis of each way to call one, as typed, and what it does in lines of at
// most 62 characters.
inline QString checkSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate("Ldf", "check FILE... [--quiet] [--strict] [--json]");
}
inline QString checkDescription()
{
    //: At most 62 characters a line.
    return QCoreApplication::translate("Ldf",
        "Opens each file as the editor does and lists every problem\n"
        "\"Save\" would refuse, then every warning (\"FILE: warning:\n"
        "...\"; not with --quiet); prints \"FILE: OK\" (not with\n"
        "--quiet) when there is neither. Warnings fail only with\n"
        "--strict; --json lists both with their rule names.");
}
inline QString showSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate("Ldf", "show FILE... [--json]");
}
inline QString showDescription()
{
    //: At most 62 characters a line.
    return QCoreApplication::translate("Ldf",
        "Prints each fixture: name, channels and the colour, gobo and\n"
        "show tables; with --json a JSON document (docs/json.md).");
}
inline QString resaveSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate("Ldf", "resave FILE... [-o OUT | --into DIR]");
}
inline QString resaveDescription()
{
    //: At most 62 characters a line.
    return QCoreApplication::translate("Ldf",
        "Opens each file and saves it as \"Save\" does: back to itself,\n"
        "into the folder DIR, or (one file) to OUT.");
}
inline QString buildSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate("Ldf", "build FILE.json -o OUT.LDF");
}
inline QString buildDescription()
{
    //: At most 62 characters a line.
    return QCoreApplication::translate("Ldf",
        "Makes a profile from a JSON document as \"Save\" would; nothing\n"
        "is written when \"Save\" would refuse.");
}
inline QString exportSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate("Ldf", "export FILE -o OUT.qxf");
}
inline QString exportDescription()
{
    //: At most 62 characters a line.
    return QCoreApplication::translate("Ldf",
        "Writes the profile as a QLC+ fixture definition of one mode\n"
        "(docs/qlc-export.md).");
}
inline QString importSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate("Ldf", "import DEF [--mode NAME] [-o OUT.LDF]");
}
inline QString importDescription(int mostChannels)
{
    //: At most 62 characters a line; %1 is the most channels a profile has.
    return QCoreApplication::translate("Ldf",
        "Starts a fixture from a mode of a fixture definition (QLC+\n"
        ".qxf, Open Fixture Library .json, GDTF .gdtf, or a DMX chart\n"
        "as text, .txt .csv .tsv, or in a PDF manual; \"-\" reads\n"
        "standard input; docs/import.md): the first mode of %1\n"
        "channels or fewer without --mode. Prints its channel table,\n"
        "or saves it to OUT as \"Save\" does. The import report,\n"
        "everything of the definition that did not reach the profile,\n"
        "goes to the error stream.")
        .arg(mostChannels);
}
inline QString importIntoSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate(
        "Ldf", "import DEF... [--mode NAME | --all-modes] --into DIR");
}
inline QString importIntoDescription()
{
    //: At most 62 characters a line.
    return QCoreApplication::translate("Ldf",
        "Saves one profile per mode into DIR, named DEF__MODE.LDF, and\n"
        "prints one line per profile written or mode refused.");
}
inline QString importListSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate("Ldf", "import --list DEF...");
}
inline QString importListDescription()
{
    //: At most 62 characters a line.
    return QCoreApplication::translate(
        "Ldf", "Prints each mode and its channel count, tab-separated.");
}
inline QString chartSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate("Ldf", "chart FILE -o CHART.pdf|CHART.html");
}
inline QString chartDescription()
{
    //: At most 62 characters a line.
    return QCoreApplication::translate("Ldf",
        "Writes the fixture's DMX chart, as the editor prints it: a PDF\n"
        "of one or two pages, or one self-contained HTML page.");
}
inline QString paperValue()
{
    //: The value of --paper, as --help shows it: "--paper <size>".
    return QCoreApplication::translate("Ldf", "size");
}
inline QString paperOption()
{
    return QCoreApplication::translate(
        "Ldf", "the paper of a PDF chart: A4 (the default) or Letter.");
}
inline QString chartOutputKind(const QString &output)
{
    //: %1 is the file named with -o.
    return QCoreApplication::translate(
        "Ldf", "chart writes a .pdf or a .html file (\"-\": HTML to standard output), not %1.")
        .arg(output);
}
inline QString unknownPaper(const QString &paper)
{
    //: %1 is the value given to --paper.
    return QCoreApplication::translate("Ldf", "--paper takes A4 or Letter, not %1.").arg(paper);
}

inline QString sendSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate(
        "Ldf", "send FILE --universe N --address A [--set CH=LEVEL]... [--ola-port P]");
}
inline QString sendDescription()
{
    //: At most 62 characters a line.
    return QCoreApplication::translate("Ldf",
        "Sends the fixture's defaults, with the channels of --set at\n"
        "their levels, once to the OLA universe at the address, as the\n"
        "editor's live output does; smoke and haze outputs send 0\n"
        "unless set. Every other slot of the universe gets 0. Exit\n"
        "status 1 when olad cannot be reached.");
}
inline QString sent(int universe, int first, int last)
{
    //: %1: the universe; %2, %3: the first and last slot sent
    return QCoreApplication::translate("Ldf", "Sent slots %2 to %3 of universe %1.")
        .arg(universe)
        .arg(first)
        .arg(last);
}
inline QString sendLost(int port)
{
    return QCoreApplication::translate(
        "Ldf", "The frame could not be sent: olad on port %1 closed the connection.")
        .arg(port);
}
inline QString findSynopsis()
{
    //: The command line as typed: the command and its options stay as they are.
    return QCoreApplication::translate("Ldf", "find WORDS... [--all] [--json] [--in FOLDER]...");
}
inline QString findDescription(int mostChannels)
{
    //: At most 62 characters a line; %1 is the most channels a profile has.
    return QCoreApplication::translate("Ldf",
        "Searches the fixture library (QLC+, the Open Fixture Library,\n"
        "the user's folders) and prints one matching mode per line:\n"
        "source, maker, model, mode, channels and file, tab-separated.\n"
        "Only modes of %1 channels or fewer without --all; --in\n"
        "searches FOLDER instead. Exit status 1 when nothing matches.")
        .arg(mostChannels);
}

// The rest of --help: what comes before the commands and after them, and the arguments.
inline QString helpIntroduction()
{
    return QCoreApplication::translate("Ldf",
        "Checks, shows, re-saves, builds, exports and imports fixture profiles\n"
        "(.LDF) of the Orvia QX7 controller, and finds fixtures in the library.");
}
inline QString commandsHeading()
{
    return QCoreApplication::translate("Ldf", "Commands:");
}
inline QString dashNote()
{
    return QCoreApplication::translate(
        "Ldf", "A FILE or OUT of \"-\" is standard input or standard output.");
}
inline QString exitStatusNote()
{
    return QCoreApplication::translate(
        "Ldf", "Exit status: 0 on success, 1 when a file is refused or not OK, 2 on bad usage.");
}
inline QString commandArgument()
{
    //: As --help names the first argument.
    return QCoreApplication::translate("Ldf", "command");
}
// What the first argument is: one of `commands`, joined.
inline QString commandArgumentHelp(const QString &commands)
{
    //: %1 are the commands: "one of check, show, find."
    return QCoreApplication::translate("Ldf", "one of %1.").arg(commands);
}
inline QString filesArgument()
{
    //: As --help names the arguments after the command.
    return QCoreApplication::translate("Ldf", "files");
}
inline QString filesArgumentHelp()
{
    return QCoreApplication::translate(
        "Ldf", "Profile files; for import, fixture definitions (docs/import.md); for find, words.");
}
inline QString filesSyntax()
{
    //: As the usage line of --help shows the arguments after the command.
    return QCoreApplication::translate("Ldf", "FILE...");
}

// Usage errors, after "ldf: "; `option` is an option's long form ("--output").
inline QString tryHelp()
{
    return QCoreApplication::translate("Ldf", "Try 'ldf --help'.");
}
inline QString noCommand()
{
    return QCoreApplication::translate("Ldf", "no command given.");
}
inline QString unknownCommand(const QString &name)
{
    return QCoreApplication::translate("Ldf", "unknown command \"%1\".").arg(name);
}
// `commands` are the commands that take `option`, already listed().
inline QString optionBelongsTo(const QString &option, const QString &commands)
{
    //: %1 is an option, %2 the commands that take it: "--json belongs to show and find."
    return QCoreApplication::translate("Ldf", "%1 belongs to %2.").arg(option, commands);
}
inline QString commandNeedsOption(const QString &command, const QString &option)
{
    //: %1 is a command, %2 an option: "build needs --output."
    return QCoreApplication::translate("Ldf", "%1 needs %2.").arg(command, option);
}
inline QString optionNeedsValue(const QString &option)
{
    //: %1 is an option: "--output needs a value."
    return QCoreApplication::translate("Ldf", "%1 needs a value.").arg(option);
}
inline QString takesOneWord(const QString &command)
{
    //: %1 is a command.
    return QCoreApplication::translate("Ldf", "%1 takes exactly one word.").arg(command);
}
inline QString takesOneFile(const QString &command)
{
    //: %1 is a command.
    return QCoreApplication::translate("Ldf", "%1 takes exactly one file.").arg(command);
}
inline QString needsAWord(const QString &command)
{
    //: %1 is a command.
    return QCoreApplication::translate("Ldf", "%1 needs at least one word.").arg(command);
}
inline QString needsAFile(const QString &command)
{
    //: %1 is a command.
    return QCoreApplication::translate("Ldf", "%1 needs at least one file.").arg(command);
}
inline QString resaveOutputAlone()
{
    return QCoreApplication::translate("Ldf", "--output takes one file and no --into.");
}
inline QString resaveIntoNeedsNames()
{
    return QCoreApplication::translate("Ldf", "--into needs named files, not \"-\".");
}
inline QString importListAlone()
{
    return QCoreApplication::translate("Ldf", "import --list takes no other option.");
}
inline QString importModeOrAllModes()
{
    return QCoreApplication::translate("Ldf", "import takes --mode or --all-modes, not both.");
}
inline QString importOutputOrInto()
{
    return QCoreApplication::translate("Ldf", "import takes -o or --into, not both.");
}
inline QString importOutputOneMode()
{
    return QCoreApplication::translate("Ldf", "import -o writes one mode of one file; use --into.");
}
inline QString intoNoFolder(const QString &folder)
{
    //: %1 is the folder given to --into.
    return QCoreApplication::translate("Ldf", "--into: no directory \"%1\".").arg(folder);
}

// Messages and the words they are made of.
// The end of a list: `rest` already joined with commas, then `last`.
inline QString listEnd(const QString &rest, const QString &last)
{
    //: The end of a list of commands: "--output belongs to resave, build, export and import."
    return QCoreApplication::translate("Ldf", "%1 and %2").arg(rest, last);
}
inline QString standardInput()
{
    //: Stands for a file name in messages, as in "standard input: not a profile".
    return QCoreApplication::translate("Ldf", "standard input");
}
inline QString standardOutput()
{
    //: Stands for a file name, as in "writing to standard output failed: …".
    return QCoreApplication::translate("Ldf", "standard output");
}
// The mode import takes from `file` when not told which.
inline QString modeTaken(const QString &file, const QString &mode, qsizetype channels)
{
    //: %1 is a file, %2 the mode of it taken, %3 the mode's number of channels.
    return QCoreApplication::translate("Ldf", "%1: mode \"%2\" (%3 channels)")
        .arg(file, mode, QString::number(channels));
}

// The text show prints (and import, its channel table).
inline QString fileLine(const QString &file)
{
    return QCoreApplication::translate("Ldf", "File: %1").arg(file);
}
inline QString nameLine(const QString &name)
{
    return QCoreApplication::translate("Ldf", "Name: %1").arg(name);
}
inline QString channelsLine(int count)
{
    return QCoreApplication::translate("Ldf", "Channels: %1").arg(count);
}
inline QString strobeRange(int minimum, int maximum)
{
    //: The speed range of a Shutter/Strobe channel, at the end of its row.
    return QCoreApplication::translate("Ldf", "range %1 to %2")
        .arg(QString::number(minimum), QString::number(maximum));
}
// A level table's heading: `channels` are its channels, joined with blanks.
inline QString colourTableHeading(const QString &channels, qsizetype rows)
{
    //: %1 are the channels of the table, %2 its number of rows.
    return QCoreApplication::translate("Ldf", "Colour table: channels %1, %2 rows")
        .arg(channels, QString::number(rows));
}
inline QString noColourTable()
{
    return QCoreApplication::translate("Ldf", "Colour table: none");
}
inline QString goboTableHeading(const QString &channels, qsizetype rows)
{
    //: %1 are the channels of the table, %2 its number of rows.
    return QCoreApplication::translate("Ldf", "Gobo table: channels %1, %2 rows")
        .arg(channels, QString::number(rows));
}
inline QString noGoboTable()
{
    return QCoreApplication::translate("Ldf", "Gobo table: none");
}
inline QString showTableHeading(const QString &channels, qsizetype rows)
{
    //: %1 are the channels of the table, %2 its number of rows.
    return QCoreApplication::translate("Ldf", "Show table: channels %1, %2 rows")
        .arg(channels, QString::number(rows));
}
inline QString noShowTable()
{
    return QCoreApplication::translate("Ldf", "Show table: none");
}

// Another command that writes files ended early by SIGINT or SIGTERM.
inline QString stoppedWritingBySignal(const QString &signal)
{
    //: %1: the signal, in the system's words ("Terminated", "Interrupt")
    return QCoreApplication::translate("Ldf",
        "stopped (%1): each file written is whole, and the files not reached are as they were")
        .arg(signal);
}

// import --into ended early by SIGINT or SIGTERM.
inline QString stoppedBySignal(const QString &signal)
{
    //: %1: the signal, in the system's words ("Terminated", "Interrupt")
    return QCoreApplication::translate("Ldf",
        "stopped (%1): the profiles listed on standard output were written, no other file was")
        .arg(signal);
}

} // namespace qx7::cli::Text
