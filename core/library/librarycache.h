#pragma once

#include "libraryindex.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The library's cache: what each file of the sources gave when last read, so that the next run
// reads only the files that changed. It lies in the user's cache folder, where anything may have
// been put in its place, so it is read only when it is a regular file of the user's of a size its
// entries can have, and replaced by a whole new file, never through a link.

namespace qx7 {

// A file as the cache remembers it: what it gave, or why it could not be read.
struct CachedFile
{
    LibraryEntry entry; // `source` is not kept; an empty format is a file that is no fixture
    QString problem; // empty unless the file failed: then it is named again, not read again

    bool operator==(const CachedFile &) const = default;
};

namespace LibraryCache {

// Magic, version, checksum of the rest, entry count.
inline constexpr qint64 HeaderBytes = 20;
// Far more than the largest library needs (some 2 KB an entry); a larger file is not read.
inline constexpr qint64 MaxBytes = 64 * 1024 * 1024;
inline constexpr qint64 MaxEntryBytes = 64 * 1024;

QByteArray encode(const QList<CachedFile> &files);
// The checksum the header holds of the bytes after it.
quint64 checksum(QByteArrayView bytes);
// The files of a cache's bytes; nothing when the bytes are of another version, damaged, or more
// than their entry count can take.
std::optional<QList<CachedFile>> decode(const QByteArray &bytes);
// Whether a cache of `size` bytes whose first bytes are `head` may be read at all.
bool sizeFits(const QByteArray &head, qint64 size);

struct Loaded
{
    QList<CachedFile> files;
    // One line when what lay at the path could not be used and was set aside; else empty.
    QString problem;
};

// The cache at `path`. Anything there that is not a usable cache of ours (a link, a FIFO, a
// device, a folder, another user's file, a file too large or damaged) is renamed to
// setAsidePath() (a link is renamed, its target untouched) and nothing is returned.
Loaded read(const QString &path);
// Replaces the cache at `path` atomically with a file beside it; false when it cannot.
bool write(const QString &path, const QList<CachedFile> &files);
QString setAsidePath(const QString &path);

} // namespace LibraryCache

} // namespace qx7
