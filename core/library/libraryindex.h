#pragma once

#include "librarysources.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The index of the fixture library: for every definition and profile of every source, its
// maker, model, categories and modes with their channel counts, and where it lies. Reading a few
// thousand files takes a while, so the index is kept in the user's cache folder and, on the next
// run, only files whose size or time changed are read again.

namespace qx7 {

struct LibraryMode
{
    QString name; // empty for a profile, which has one
    int channelCount = 0;

    bool operator==(const LibraryMode &) const = default;
};

struct LibraryEntry
{
    QString source; // the source's name
    QString file; // absolute path
    QString format; // the format's name ("QLC+", "OFL" …), or "Profile"
    QString maker; // empty for a profile
    QString model; // a profile's fixture name
    QStringList categories;
    QList<LibraryMode> modes;
    // Not kept in the cache, made when the index is built: the other names of the maker, and
    // the other files of the same library that hold the same fixture (shown once).
    QStringList makerAliases;
    QStringList otherFiles;
    // What the cache compares: a file whose size or time differs is read again.
    qint64 size = -1;
    qint64 modified = 0; // ms since the epoch, UTC

    bool isProfile() const;
    bool operator==(const LibraryEntry &) const = default;
};

class LibraryIndex
{
public:
    // How the last build came about.
    struct Counts
    {
        int read = 0; // files read (new or changed)
        int reused = 0; // files taken from the cache
    };

    // The cache of the user's index: `library-index` in the user's cache folder.
    static QString defaultCachePath();
    // The cache of an index of these folders alone (`ldf find --in`): one per set of folders,
    // beside the user's index, so that neither replaces the other.
    static QString folderCachePath(const QList<LibrarySource> &sources);

    // Told now and then while the files are read, on the thread that builds: how many of how
    // many are done, and the fixtures found so far, as entries() will give them.
    using Progress = std::function<void(int done, int total, const QList<LibraryEntry> &found)>;

    // Walks the sources, takes unchanged files from the cache at `cachePath` (none when empty or
    // unreadable), reads the others through the fixture formats' readers (profiles through the
    // profile reader), and writes the cache back when anything changed. A source that does not
    // exist is skipped without a word; one that is not a readable folder, each file that looks
    // like a definition but cannot be read (read once, then named from the cache until it
    // changes), and a cache that had to be set aside (librarycache.h) are named once in
    // problems().
    // The files are read on every core; `progress`, when given, is told as they are.
    void build(const QList<LibrarySource> &sources, const QString &cachePath,
        const Progress &progress = {});

    const QList<LibraryEntry> &entries() const { return m_entries; }
    // One message for a cache set aside, then one per source that cannot be read and per broken
    // file, in the order found.
    const QStringList &problems() const { return m_problems; }
    Counts counts() const { return m_counts; }

private:
    QList<LibraryEntry> m_entries;
    QStringList m_problems;
    Counts m_counts;
};

} // namespace qx7
