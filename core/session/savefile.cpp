#include "savefile.h"

#include "model/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qx7 {

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a node that is no regular file is; nothing for a regular file.
std::optional<NodeKind> nodeKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return NodeKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return NodeKind::Device;
    if (S_ISSOCK(mode))
        return NodeKind::Socket;
    return std::nullopt;
}

// Writes all of `bytes`; a short write is retried so that the failing one gives its reason.
int writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n
            = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += n;
    }
    return 0;
}

// A new, empty file in `folder` for the bytes before they take the target's name. Its name is
// short whatever the target's: a target name the file system accepts is always savable.
int createTemporary(const QString &folder, QByteArray &temporary)
{
    const QByteArray prefix = QFile::encodeName(folder + QStringLiteral("/.qx7-"));
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary
            = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // 0666 less the umask, as for any new file.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

// Gives the new file `to` the extended attributes of `from`, and so its POSIX ACL, which is the
// attribute system.posix_acl_access. One the file system or the process may not set (another
// file system, a security label) is left out: the bytes matter more than it.
void copyAttributes(const QByteArray &from, int to)
{
    QByteArray names;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = ::listxattr(from.constData(), nullptr, 0);
        if (size <= 0)
            return;
        names.resize(size);
        const ssize_t listed = ::listxattr(from.constData(), names.data(), size_t(size));
        if (listed >= 0) {
            names.truncate(listed);
            break;
        }
        names.clear();
        if (errno != ERANGE) // ERANGE: an attribute came meanwhile
            return;
    }
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t size = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        if (size < 0)
            continue;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got
            = ::getxattr(from.constData(), name.constData(), value.data(), size_t(size));
        if (got >= 0)
            (void)::fsetxattr(to, name.constData(), value.constData(), size_t(got), 0);
    }
}

// Whether the process could write the existing file in place. Replacing it takes only the
// folder's permission, so another user's file in a folder anyone may write would become this
// user's; its owner may change the permissions anyway.
bool writableInPlace(const QByteArray &target, const struct stat &old)
{
    if (old.st_uid == ::geteuid())
        return true;
    return ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

// linkUnnamed() could not make a file without a name: the caller takes a named temporary.
constexpr int NoUnnamedFile = -1;

// Writes the bytes into a file of `folder` that has no name yet (O_TMPFILE), syncs it, and
// only then links it as `name`: the name never shows a part of the file, and a crash before the
// link leaves nothing in the folder. Without the temporary's name to create and remove, a bulk
// import takes the folder's lock once a file instead of three times. Returns the error of the
// write or the link, or NoUnnamedFile where the file system or a missing /proc allows no such
// file; `linked` tells whether `name` is the file's now.
int linkUnnamed(
    const QString &folder, const QByteArray &name, const QByteArray &bytes, bool &linked)
{
    linked = false;
    // 0666 less the umask, as for any new file.
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? NoUnnamedFile : errno;
    int error = writeAll(fd, bytes);
    // A full disk may show only when the data reaches it.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (error == 0) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        linked = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW)
            == 0;
        if (!linked)
            error = errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0 ? NoUnnamedFile : errno;
    }
    // Once linked, the bytes were synced: a failing close cannot take them away.
    ::close(fd);
    return error;
}

// Creates `path` only where no name is (O_EXCL, which fails on a link too) and writes the bytes
// into it; a failed write leaves no part of a file behind.
int writeExclusively(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd
        = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(name.constData());
    return error;
}

} // namespace

std::optional<Refusal> saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString shown = QDir::toNativeSeparators(path);
    bool existed = false;
    const auto failed = [&](const QString &why) {
        return Refusal { .reason = existed ? Reason::SaveFailed : Reason::SaveFailedNoFile,
            .file = shown,
            .text = why };
    };

    // A link is followed to the file it names: that file is replaced, the link stays.
    QByteArray target = QFile::encodeName(path);
    struct stat old = {};
    if (::lstat(target.constData(), &old) == 0) {
        const bool link = S_ISLNK(old.st_mode);
        if (link && ::stat(target.constData(), &old) != 0)
            return failed(Msg::linkLeadsNowhere(systemText(errno)));
        if (S_ISDIR(old.st_mode))
            return failed(systemText(EISDIR));
        // Renaming over a FIFO, a device or a socket would put a file in place of the node that
        // something else reads or writes. Told before the link is resolved: a pipe's link
        // (/dev/stdout) leads to no name.
        if (const std::optional<NodeKind> kind = nodeKind(old.st_mode))
            return Refusal { .reason = Reason::SaveTargetNotFile,
                .number = static_cast<qint64>(*kind),
                .file = shown };
        if (link) {
            char *real = ::realpath(target.constData(), nullptr);
            if (!real)
                return failed(systemText(errno));
            target = real;
            std::free(real);
        }
        existed = true;
    } else if (errno == EACCES) {
        // A folder on the way may not be searched: nothing can be written into it either.
        const QString folder = QFileInfo(path).absolutePath();
        return failed(Msg::folderNotWritable(QDir::toNativeSeparators(folder), systemText(EACCES)));
    } else if (errno != ENOENT) {
        return failed(systemText(errno));
    }

    if (existed && !writableInPlace(target, old))
        return failed(Msg::fileNotWritable(systemText(EACCES)));

    const QString targetPath = QFile::decodeName(target);
    const QString folder = QFileInfo(targetPath).absolutePath();
    QByteArray temporary;
    const int fd = createTemporary(folder, temporary);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EROFS)
            return failed(
                Msg::folderNotWritable(QDir::toNativeSeparators(folder), systemText(error)));
        return failed(systemText(error));
    }

    int error = writeAll(fd, bytes);
    if (error == 0 && existed) {
        // Owner and group only where the process may give them (root, or a group it is in);
        // the permissions after, as a change of owner may clear set-id bits.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            error = errno;
        // After the permissions: an ACL sets the group's bits again, to the same values.
        if (error == 0)
            copyAttributes(target, fd);
    }
    // A full disk may show only when the data reaches it.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return failed(systemText(error));
    }
    return std::nullopt;
}

std::optional<Refusal> saveNewFile(const QString &path, const QByteArray &bytes, bool &taken)
{
    taken = false;
    const QString shown = QDir::toNativeSeparators(path);
    const auto failed = [&](int error) {
        return Refusal {
            .reason = Reason::SaveFailedNoFile, .file = shown, .text = systemText(error)
        };
    };
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray name = QFile::encodeName(path);
    // A hard link is made only where no name is: never over a file, and never through a link,
    // not even one that leads nowhere.
    bool linked = false;
    int error = linkUnnamed(folder, name, bytes, linked);
    if (error == NoUnnamedFile) {
        QByteArray temporary;
        const int fd = createTemporary(folder, temporary);
        if (fd < 0)
            return failed(errno);
        error = writeAll(fd, bytes);
        if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
            error = errno;
        if (::close(fd) != 0 && error == 0)
            error = errno;
        linked = error == 0 && ::link(temporary.constData(), name.constData()) == 0;
        if (error == 0 && !linked)
            error = errno;
        ::unlink(temporary.constData());
    }
    if (!linked && (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP))
        error = writeExclusively(path, bytes); // a file system without hard links
    if (error == EEXIST) {
        taken = true;
        return failed(error);
    }
    if (error != 0)
        return failed(error);
    return std::nullopt;
}

} // namespace qx7
