#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qx7::cli {

// Exit codes of ldf.
enum Exit { Success = 0, Failure = 1, Usage = 2 };

// Runs ldf with its arguments (the program name first): one of commands().
int run(const QStringList &arguments);
// Whether the command lays text out with fonts (the chart), which takes a GUI application; it
// runs on the offscreen platform, so no display is needed.
bool laysOutText(const QStringList &arguments);

// The options a command may take.
enum class Option {
    Quiet,
    Json,
    Strict,
    Output,
    Mode,
    List,
    AllModes,
    Into,
    All,
    In,
    Paper,
    Universe,
    Address,
    Set,
    OlaPort
};

struct OptionInfo
{
    Option id;
    QStringList names; // the long name last
    QString valueName; // empty for a switch; translated, as --help shows it
    QString text; // translated
};

// What ldf was asked: the command's files and the options given.
struct Invocation
{
    QStringList files;
    QList<Option> given;
    QString output;
    QString into;
    QString mode;
    QStringList folders; // each --in
    QString paper;
    QString universe;
    QString address;
    QStringList settings; // each --set
    QString olaPort;

    bool has(Option option) const { return given.contains(option); }
};

// One way to call a command, as --help shows it.
struct CommandUsage
{
    QString synopsis;
    QString text; // lines of at most 62 characters, translated
};

// A command of ldf: --help, the checks of its options and files, and the dispatch all come from
// this. Rules that join several options are the command's own and give exit status 2 too.
struct Command
{
    QString name;
    QList<CommandUsage> usages;
    QList<Option> options; // the options it may take
    QList<Option> required; // of those, the ones it must have
    int leastFiles = 1;
    int mostFiles = -1; // -1: any number
    int (*run)(const Invocation &) = nullptr;
    // What its arguments are, as a usage error names them.
    enum class Operand { File, Word } operand = Operand::File;
};

const QList<OptionInfo> &options();
const QList<Command> &commands();

// The long form of an option, as messages and --help name it ("--output").
QString optionName(Option option);
// What --help prints before the options.
QString helpDescription();

// The message of a usage error that breaks a rule of the table, as ldf prints it.
QString optionNotTaken(Option option);
QString optionRequired(const Command &command, Option option);
QString optionNeedsValue(Option option);
QString fileCountWrong(const Command &command);

// Says `why` and how to get help; returns Usage.
int usageError(const QString &why);

} // namespace qx7::cli
