#pragma once

#include "ldftool.h"

#include "model/fixture.h"
#include "model/result.h"
#include "session/userdialogs.h"
#include "text/printable.h"

#include <QByteArray>
#include <QDir>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace qx7 {
struct Fixture;
}

// ldf's standard streams and files: "-" for standard input or output, and every write checked.
namespace qx7::cli {

// A file name that stands for standard input or standard output.
inline const QString Dash = QStringLiteral("-");

// Standard output, gathered until flushOut(); a profile written there flushes it first.
QTextStream &out();
// Writes what out() gathered; false when a write failed now or before (see outError()).
bool flushOut();
// Writes bytes to standard output, checked; false when a write failed now or before.
bool writeStdout(const QByteArray &bytes);
// errno of the first failed write to standard output, or 0.
int &outError();

QTextStream &err();
// Each message on the error stream, as "ldf: message", through printable().
void warn(const QStringList &messages);
// Every name from outside (files, modes) goes through printable() (text/printable.h) before ldf
// prints it.
using qx7::printable;

// While one lives, SIGINT and SIGTERM only note that the user asked ldf to stop, so that a bulk
// write ends between two files: no temporary file stays, and what was written is still said.
class StopRequests
{
public:
    StopRequests();
    ~StopRequests();
    StopRequests(const StopRequests &) = delete;
    StopRequests &operator=(const StopRequests &) = delete;
};
// The signal that asked ldf to stop while a StopRequests lived, or 0.
int stopSignal();

// Whether output to `file` goes to standard output: "-", or a name of it (/dev/stdout) while it
// is a pipe, a terminal or a device, where no file can take its place.
bool isStandardOutput(const QString &file);

// How messages name a file: standard input for "-".
QString shownName(const QString &file);
// Reads a whole input of at most `limit` bytes (one more tells it is larger): a file, or
// standard input for "-".
Result<QByteArray> readInput(const QString &file, qint64 limit);
// The profile `file` opened for a command that writes something made of it to `output`: its
// notes said on the error stream; nothing when it cannot be opened or `output` is `file`.
std::optional<Fixture> openForOutput(const QString &file, const QString &output);

// Writes `bytes` to the file `output` atomically, or for "-" to standard output; a failure is
// said on the error stream.
Exit writeOutput(const QString &output, const QByteArray &bytes);

// Whether `file` ("-": standard input) and `other` are one file on the disk.
bool sameFile(const QString &file, const QString &other);
// Says so and returns true when writing `output` would replace the input `file`.
bool outputIsInput(const QString &file, const QString &output);
// Opens a profile as "Open . . ." does; "-" reads it from standard input.
Outcome openInput(Fixture &fixture, const QString &file);
// Saves as "Save" does: to the file `output`, or for "-" to standard output.
Exit saveTo(Fixture &fixture, const QString &output);

// A folder that holds this many profiles of one name is not one to add to.
constexpr int MostFreeNameTries = 9999;

// The n-th name a free-name save tries: BASE.LDF, then BASE-2.LDF, BASE-3.LDF …, with BASE
// cut short where the whole name would not fit in NAME_MAX bytes.
QString freeNameCandidate(const QString &base, int n);

// What a free-name save did: the path written, or the message that says why nothing was.
struct FreeNameSave
{
    std::optional<QString> path;
    QString failure;
};

// Writes `bytes` into `folder` under the first free name of freeNameCandidate(): nothing that
// is there, not even a link, is replaced or followed. `claim` is asked for each name in turn
// (in lower case) and says whether this run may try it; a name it grants stays this run's.
// Says nothing itself, so that it may run on any thread whose `claim` is safe there.
FreeNameSave saveBytesUnderFreeName(const QByteArray &bytes, const QDir &folder,
    const QString &base, const std::function<bool(const QString &)> &claim);

// Saves as "Save" does into `folder`, as BASE.LDF or, when that name is taken, the first free
// one of BASE-2.LDF, BASE-3.LDF …: nothing that is there, not even a link, is replaced or
// followed. `used` holds the names (in lower case) this run made. Returns the path written, or
// nothing after saying why.
std::optional<QString> saveUnderFreeName(
    Fixture &fixture, const QDir &folder, const QString &base, QSet<QString> &used);

// Saving from the command line asks nothing: the file is always named, and every message goes to
// the error stream.
class ConsoleDialogs : public UserDialogs
{
public:
    bool failed = false;

    void showError(const QString &message) override
    {
        failed = true;
        warn({ message });
    }
    bool askOkCancel(const QString &) override { return true; }
    std::optional<QString> askSaveFileName() override { return std::nullopt; }
    std::optional<QString> askOpenFileName() override { return std::nullopt; }
    std::optional<int> askChoice(const QString &, const QStringList &) override
    {
        return std::nullopt;
    }
    void showInformation(const QString &message) override { warn({ message }); }
};

} // namespace qx7::cli
