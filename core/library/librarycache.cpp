#include "librarycache.h"

#include "librarymessages.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx7::LibraryCache {

namespace {

constexpr quint32 Magic = 0x51584c49; // "QXLI"
// Raise when an entry's layout or what the readers make of a file changes.
constexpr quint32 Version = 1;
// Magic, version and checksum; the entry count follows.
constexpr qint64 PrefixBytes = 10;
// More modes than any fixture has: the entry is damaged.
constexpr quint32 MaxModes = 4096;
// The fewest bytes a string takes in the stream (its length), and a mode (name and count).
constexpr qint64 MinStringBytes = 4;
constexpr qint64 MinModeBytes = 8;

void setVersion(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_6_4);
}

qint64 left(const QDataStream &in)
{
    return in.device()->bytesAvailable();
}

// A list's count is checked against the bytes left before anything is sized by it: a count of
// four thousand million in a few bytes would otherwise reserve a list of that many.
bool readCount(QDataStream &in, quint32 &count, quint32 most, qint64 minItemBytes)
{
    in >> count;
    if (in.status() == QDataStream::Ok && count <= most && count * minItemBytes <= left(in))
        return true;
    in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

void writeFile(QDataStream &out, const CachedFile &file)
{
    const LibraryEntry &e = file.entry;
    out << e.file << e.format << e.maker << e.model << quint32(e.categories.size());
    for (const QString &category : e.categories)
        out << category;
    out << e.size << e.modified << file.problem << quint32(e.modes.size());
    for (const LibraryMode &mode : e.modes)
        out << mode.name << qint32(mode.channelCount);
}

bool readFile(QDataStream &in, CachedFile &file)
{
    LibraryEntry &e = file.entry;
    in >> e.file >> e.format >> e.maker >> e.model;
    quint32 categories = 0;
    if (!readCount(in, categories, UINT32_MAX, MinStringBytes))
        return false;
    e.categories.resize(categories);
    for (QString &category : e.categories)
        in >> category;
    in >> e.size >> e.modified >> file.problem;
    quint32 modes = 0;
    if (!readCount(in, modes, MaxModes, MinModeBytes))
        return false;
    e.modes.resize(modes);
    for (LibraryMode &mode : e.modes) {
        qint32 count = 0;
        in >> mode.name >> count;
        mode.channelCount = count;
    }
    return in.status() == QDataStream::Ok;
}

bool isOurRegularFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// Renames whatever lies at `path` out of the way (a link itself, not its target); removes it
// when even that fails, as a folder left in its place keeps the cache from being written.
bool setAside(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::rename(name.constData(), QFile::encodeName(setAsidePath(path)).constData()) == 0)
        return true;
    return ::unlink(name.constData()) == 0;
}

bool readAll(int fd, char *to, qint64 size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, to, size_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        size -= got;
    }
    return true;
}

// Whether `folder` is a folder of the user's itself, not a link to one: the cache is read and
// written only in such a folder, as a link would put it wherever the link points.
enum class Folder { Missing, Ours, NotOurs };
Folder folderAt(const QString &folder)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return errno == ENOENT ? Folder::Missing : Folder::NotOurs;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() ? Folder::Ours : Folder::NotOurs;
}

// The bytes of the regular file at `path`, in a folder opened without following a link, opened
// itself without following a link or waiting on a FIFO, and read no further than its size
// allows; nothing when it is not a cache of a size we read (`hostile` then says whether it is
// anything but a regular file of ours).
std::optional<QByteArray> readBounded(const QString &path, bool &hostile)
{
    hostile = false;
    const QFileInfo where(path);
    const int folder = ::open(QFile::encodeName(where.absolutePath()).constData(),
        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return std::nullopt;
    const QByteArray name = QFile::encodeName(where.fileName());
    struct stat before = {};
    if (::fstatat(folder, name.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0) {
        ::close(folder);
        return std::nullopt;
    }
    // Not even opened otherwise: opening a device may do something.
    if (!isOurRegularFile(before)) {
        ::close(folder);
        hostile = true;
        return std::nullopt;
    }
    const int fd
        = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    ::close(folder);
    if (fd < 0) {
        hostile = errno == ELOOP;
        return std::nullopt;
    }
    std::optional<QByteArray> bytes;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !isOurRegularFile(info) || info.st_ino != before.st_ino
        || info.st_dev != before.st_dev) {
        hostile = true; // swapped since the look
    } else if (info.st_size >= HeaderBytes && info.st_size <= MaxBytes) {
        QByteArray head(HeaderBytes, Qt::Uninitialized);
        if (readAll(fd, head.data(), HeaderBytes) && sizeFits(head, info.st_size)) {
            QByteArray all(info.st_size, Qt::Uninitialized);
            std::copy(head.cbegin(), head.cend(), all.begin());
            if (readAll(fd, all.data() + HeaderBytes, info.st_size - HeaderBytes))
                bytes = std::move(all);
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace

bool sizeFits(const QByteArray &head, qint64 size)
{
    if (head.size() < HeaderBytes || size < HeaderBytes || size > MaxBytes)
        return false;
    QDataStream in(head.sliced(PrefixBytes, HeaderBytes - PrefixBytes));
    setVersion(in);
    qint32 count = 0;
    in >> count;
    return in.status() == QDataStream::Ok && count >= 0
        && size - HeaderBytes <= qint64(count) * MaxEntryBytes;
}

QByteArray encode(const QList<CachedFile> &files)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        setVersion(out);
        out << qint32(files.size());
        for (const CachedFile &file : files)
            writeFile(out, file);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    setVersion(out);
    out << Magic << Version << qChecksum(payload);
    out.writeRawData(payload.constData(), int(payload.size()));
    return bytes;
}

std::optional<QList<CachedFile>> decode(const QByteArray &bytes)
{
    if (!sizeFits(bytes, bytes.size()))
        return std::nullopt;
    QDataStream head(bytes.first(PrefixBytes));
    setVersion(head);
    quint32 magic = 0;
    quint32 version = 0;
    quint16 checksum = 0;
    head >> magic >> version >> checksum;
    const QByteArray payload = bytes.sliced(PrefixBytes);
    if (magic != Magic || version != Version || qChecksum(payload) != checksum)
        return std::nullopt;
    QDataStream in(payload);
    setVersion(in);
    qint32 count = 0;
    in >> count; // not negative: sizeFits() saw to that
    QList<CachedFile> files;
    for (qint32 i = 0; i < count; ++i) {
        CachedFile file;
        if (!readFile(in, file))
            return std::nullopt;
        files << std::move(file);
    }
    // Bytes after the last entry are damage too.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return files;
}

QString setAsidePath(const QString &path)
{
    return path + QStringLiteral(".set-aside");
}

Loaded read(const QString &path)
{
    Loaded loaded;
    if (path.isEmpty())
        return loaded;
    const QString folder = QFileInfo(path).absolutePath();
    if (folderAt(folder) == Folder::NotOurs) {
        if (setAside(folder))
            loaded.problem = LibraryMsg::cacheFolderNotOurs(folder, setAsidePath(folder));
        return loaded;
    }
    bool hostile = false;
    const std::optional<QByteArray> bytes = readBounded(path, hostile);
    std::optional<QList<CachedFile>> files;
    if (bytes)
        files = decode(*bytes);
    if (files) {
        loaded.files = std::move(*files);
        return loaded;
    }
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return loaded; // none yet
    if (setAside(path))
        loaded.problem = hostile ? LibraryMsg::cacheNotOurs(path, setAsidePath(path))
                                 : LibraryMsg::cacheDamaged(path, setAsidePath(path));
    return loaded;
}

bool write(const QString &path, const QList<CachedFile> &files)
{
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (folderAt(folder) == Folder::NotOurs && !setAside(folder))
        return false;
    if (!QDir().mkpath(folder) || folderAt(folder) != Folder::Ours)
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) == 0 && !isOurRegularFile(info) && !setAside(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encode(files));
    // QSaveFile writes to the target of a link at the path, so a link planted since the look
    // above must keep it from committing.
    if (::lstat(name.constData(), &info) == 0 && !isOurRegularFile(info)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace qx7::LibraryCache
