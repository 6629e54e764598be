#include "console.h"

#include "model/fixture.h"
#include "profile/profilecommands.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"

#include <QFile>

#include <cerrno>

#include <unistd.h>

namespace qx7::cli {

// Standard output is gathered and written at the end (or before a profile goes there), so that
// every write is checked: a full disk or a closed pipe is a failure, not silence.
namespace {

QString &outText()
{
    static QString text;
    return text;
}

} // namespace

QTextStream &out()
{
    static QTextStream stream(&outText());
    return stream;
}

// errno of the first failed write to standard output, or 0.
int &outError()
{
    static int error = 0;
    return error;
}

bool writeStdout(const QByteArray &bytes)
{
    if (outError() != 0)
        return false;
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + written,
            static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            outError() = n < 0 ? errno : EIO;
            return false;
        }
        written += n;
    }
    return true;
}

bool flushOut()
{
    out().flush();
    const QByteArray bytes = outText().toUtf8();
    outText().clear();
    return writeStdout(bytes);
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

void warn(const QStringList &messages)
{
    for (const QString &message : messages)
        err() << "ldf: " << message << Qt::endl;
}

// How messages name standard input.
QString shownName(const QString &file)
{
    return file == Dash ? QStringLiteral("standard input") : file;
}

// Reads a whole input: a file, or standard input for "-".
Result<QByteArray> readInput(const QString &file, qint64 limit)
{
    QFile in;
    const bool opened = file == Dash ? in.open(stdin, QIODevice::ReadOnly)
                                     : (in.setFileName(file), in.open(QIODevice::ReadOnly));
    if (!opened) {
        return Refusal {
            .reason = Reason::FileUnreadable, .file = shownName(file), .text = in.errorString()
        };
    }
    const QByteArray bytes = in.read(limit + 1);
    if (in.error() != QFileDevice::NoError) {
        return Refusal {
            .reason = Reason::FileUnreadable, .file = shownName(file), .text = in.errorString()
        };
    }
    return bytes;
}

// Opens a profile as "Open . . ." does; "-" reads it from standard input.
Outcome openInput(Fixture &fixture, const QString &file)
{
    if (file != Dash)
        return openProfileFile(fixture, file);
    const Result<QByteArray> read = readInput(file, MaxProfileBytes);
    if (!read.value)
        return read;
    return openProfileBytes(fixture, *read.value, shownName(file));
}

// Saves as "Save" does: to the file `output`, or for "-" to standard output.
Exit saveTo(Fixture &fixture, const QString &output)
{
    if (output == Dash) {
        if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
            warn({ check.message() });
            return Failure;
        }
        return flushOut() && writeStdout(ProfileWriter::buildProfile(fixture)) ? Success : Failure;
    }
    fixture.file = { output, true, false };
    ConsoleDialogs dialogs;
    const bool saved = ProfileCommands::saveProfile(fixture, dialogs);
    return saved && !dialogs.failed ? Success : Failure;
}

} // namespace qx7::cli
