#include "console.h"

#include "ldftexts.h"

#include "model/fixture.h"
#include "model/messages.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"
#include "session/profilecommands.h"
#include "session/savefile.h"
#include "text/boundedread.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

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
        err() << "ldf: " << printable(message) << Qt::endl;
}

namespace {

std::atomic<int> stopSignalTaken { 0 };
pthread_t stopThread;
struct sigaction oldInterrupt = {};
struct sigaction oldTerminate = {};

void noteStop(int signal)
{
    stopSignalTaken.store(signal, std::memory_order_relaxed);
    // A writer thread may take the signal; the thread that reads the inputs must see it too, so
    // that a read it waits in ends.
    if (!pthread_equal(pthread_self(), stopThread))
        pthread_kill(stopThread, signal);
}

} // namespace

StopRequests::StopRequests()
{
    stopThread = pthread_self();
    struct sigaction action = {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocked read returns, and the caller sees the stop
    sigaction(SIGINT, &action, &oldInterrupt);
    sigaction(SIGTERM, &action, &oldTerminate);
}

StopRequests::~StopRequests()
{
    sigaction(SIGINT, &oldInterrupt, nullptr);
    sigaction(SIGTERM, &oldTerminate, nullptr);
}

int stopSignal()
{
    return stopSignalTaken.load(std::memory_order_relaxed);
}

bool isStandardOutput(const QString &file)
{
    if (file == Dash)
        return true;
    struct stat named = {};
    struct stat output = {};
    if (::stat(QFile::encodeName(file).constData(), &named) != 0
        || ::fstat(STDOUT_FILENO, &output) != 0)
        return false;
    return !S_ISREG(named.st_mode) && !S_ISDIR(named.st_mode) && named.st_dev == output.st_dev
        && named.st_ino == output.st_ino;
}

// How messages name standard input.
QString shownName(const QString &file)
{
    return file == Dash ? Text::standardInput() : file;
}

// Reads a whole input: a file, or standard input for "-". A pipe gives its bytes as the
// producer writes them, so standard input is read until its end, not once.
Result<QByteArray> readInput(const QString &file, qint64 limit)
{
    const auto unreadable = [&file](const QString &why) {
        return Refusal { .reason = Reason::FileUnreadable, .file = shownName(file), .text = why };
    };
    if (file != Dash) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return unreadable(in.errorString());
        const QByteArray bytes = readAtMost(in, limit);
        if (in.error() != QFileDevice::NoError)
            return unreadable(in.errorString());
        return bytes;
    }
    QByteArray bytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        if (stopSignal() != 0)
            return unreadable(QString::fromLocal8Bit(std::strerror(EINTR)));
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    // One byte more than the limit tells the caller it is larger; the rest is not kept.
    if (bytes.size() > limit + 1)
        bytes.truncate(limit + 1);
    return bytes;
}

// The same file as `other`: device and inode, so that another name, a link or standard input
// redirected from it is found too.
bool sameFile(const QString &file, const QString &other)
{
    struct stat a = {};
    struct stat b = {};
    const bool statted = file == Dash ? ::fstat(STDIN_FILENO, &a) == 0
                                      : ::stat(QFile::encodeName(file).constData(), &a) == 0;
    if (!statted || ::stat(QFile::encodeName(other).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Refuses to write `output` when it is the input `file`: the input would be lost.
bool outputIsInput(const QString &file, const QString &output)
{
    if (isStandardOutput(output) || !sameFile(file, output))
        return false;
    warn({ Msg::outputIsInput(shownName(output)) });
    return true;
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

std::optional<Fixture> openForOutput(const QString &file, const QString &output)
{
    if (outputIsInput(file, output))
        return std::nullopt;
    Fixture fixture;
    const Outcome opened = openInput(fixture, file);
    warn(opened.messages());
    if (opened.refused())
        return std::nullopt;
    return fixture;
}

Exit writeOutput(const QString &output, const QByteArray &bytes)
{
    if (isStandardOutput(output))
        return flushOut() && writeStdout(bytes) ? Success : Failure;
    if (const std::optional<Refusal> refused = saveFileAtomically(output, bytes)) {
        warn({ refused->message() });
        return Failure;
    }
    return Success;
}

// Saves as "Save" does: to the file `output`, or for "-" to standard output.
Exit saveTo(Fixture &fixture, const QString &output)
{
    if (isStandardOutput(output)) {
        if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
            warn({ check.message() });
            return Failure;
        }
        return flushOut() && writeStdout(ProfileWriter::buildProfile(fixture)) ? Success : Failure;
    }
    ProfileFileState file { .path = output, .pathSet = true };
    ConsoleDialogs dialogs;
    const bool saved = ProfileCommands::saveProfile(fixture, file, dialogs);
    return saved && !dialogs.failed ? Success : Failure;
}

QString freeNameCandidate(const QString &base, int n)
{
    const QString suffix = (n == 1 ? QString() : u'-' + QString::number(n)) + u".LDF"_s;
    // A long base is cut to what a file system takes (NAME_MAX bytes of UTF-8), between two
    // characters, so that the number and the suffix always fit.
    const qsizetype room = NAME_MAX - suffix.size();
    qsizetype bytes = 0;
    qsizetype kept = 0;
    while (kept < base.size()) {
        const bool pair = base[kept].isHighSurrogate() && kept + 1 < base.size()
            && base[kept + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(base[kept], base[kept + 1])
                                : char32_t(base[kept].unicode());
        const int width = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + width > room)
            break;
        bytes += width;
        kept += pair ? 2 : 1;
    }
    return base.first(kept) + suffix;
}

FreeNameSave saveBytesUnderFreeName(const QByteArray &bytes, const QDir &folder,
    const QString &base, const std::function<bool(const QString &)> &claim)
{
    for (int n = 1; n <= MostFreeNameTries; ++n) {
        const QString name = freeNameCandidate(base, n);
        // Names this run made count as taken in any letter case, as on a file system that
        // does not tell them apart.
        if (!claim(name.toLower()))
            continue;
        const QString path = folder.filePath(name);
        bool taken = false;
        if (const std::optional<Refusal> refused = saveNewFile(path, bytes, taken); !taken) {
            if (refused)
                return { std::nullopt, refused->message() };
            return { path, QString() };
        }
    }
    return { std::nullopt, Msg::noFreeName(folder.filePath(base + u".LDF"_s), MostFreeNameTries) };
}

std::optional<QString> saveUnderFreeName(
    Fixture &fixture, const QDir &folder, const QString &base, QSet<QString> &used)
{
    if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
        warn(check.messages());
        return std::nullopt;
    }
    const FreeNameSave save = saveBytesUnderFreeName(
        ProfileWriter::buildProfile(fixture), folder, base, [&used](const QString &name) {
            if (used.contains(name))
                return false;
            used.insert(name);
            return true;
        });
    if (!save.path)
        warn({ save.failure });
    return save.path;
}

} // namespace qx7::cli
