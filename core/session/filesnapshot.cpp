/*
 * Records a file's size, UTC modification time and SHA-256, then later compares a path against
 * that record. The comparison reads the bytes again only when the size or the time differs.
 */
#include "filesnapshot.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace qx7 {

namespace {

// Streams the whole file into the hash. It gives nullopt when the file cannot be opened or read,
// which callers treat as the file being gone.
std::optional<QByteArray> checksumOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

} // namespace

FileSnapshot FileSnapshot::of(const QString &path)
{
    FileSnapshot snapshot;
    // The snapshot is known even when the file is missing, so a later matches() can report that a
    // file has appeared.
    snapshot.known = true;
    const QFileInfo info(path);
    if (!info.isFile())
        return snapshot;
    const std::optional<QByteArray> checksum = checksumOf(path);
    if (!checksum)
        return snapshot;
    snapshot.exists = true;
    snapshot.size = info.size();
    snapshot.modified = info.lastModified().toUTC();
    snapshot.checksum = *checksum;
    return snapshot;
}

bool FileSnapshot::matches(const QString &path) const
{
    if (!known)
        return true;
    const QFileInfo info(path);
    if (!info.isFile())
        return !exists;
    if (!exists)
        return false;
    if (info.size() == size && info.lastModified().toUTC() == modified)
        return true;
    // An unreadable file gives nullopt, which never equals a stored checksum, so it counts as
    // changed.
    return checksumOf(path) == checksum;
}

} // namespace qx7
