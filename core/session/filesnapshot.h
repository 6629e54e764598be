#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace qx7 {

// What the editor last read or wrote of a file: enough to tell, before writing over it, whether
// someone else changed it since or it went away.
struct FileSnapshot
{
    bool known = false; // false: nothing was read or written yet, so nothing is checked
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray checksum; // SHA-256 of the bytes

    // The file at `path` as it is now; a file that cannot be read counts as gone.
    static FileSnapshot of(const QString &path);

    // Whether the file at `path` still holds what this snapshot saw. Size and time alone settle
    // an unchanged file cheaply; when either differs the bytes decide, so a file touched or
    // written again with the same bytes is not someone else's work. Always true when unknown.
    bool matches(const QString &path) const;

    bool operator==(const FileSnapshot &) const = default;
};

// What an editor last read or wrote of each file, by path: undoing an open brings back the file
// "Save" wrote before, and with it what this editor knows of that file.
class KnownFiles
{
public:
    // The file at `path` as it is now, right after reading or writing it.
    void remember(const QString &path) { m_files.insert(path, FileSnapshot::of(path)); }
    void set(const QString &path, const FileSnapshot &snapshot) { m_files.insert(path, snapshot); }
    // What was last seen of `path`; unknown when never read or written.
    FileSnapshot snapshot(const QString &path) const { return m_files.value(path); }
    // Whether the file no longer holds what was last read or written: changed, or gone. A file
    // never read or written here has nothing to compare with.
    bool changedOnDisk(const QString &path) const { return !snapshot(path).matches(path); }

private:
    QHash<QString, FileSnapshot> m_files;
};

} // namespace qx7
