#pragma once

#include "filesnapshot.h"
#include "model/fixture.h"
#include "model/page.h"
#include "profilecommands.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QLockFile;

namespace qx7 {

// The whole work of an editor as a recovery copy holds it: the fixture as the editor holds it,
// where "Save" writes and the page shown.
struct RecoveredWork
{
    Fixture fixture;
    ProfileFileState file;
    FileSnapshot disk; // what the editor last read or wrote of file.target()
    Page page = Page::Main;
    QDateTime changed; // the last change, UTC

    bool operator==(const RecoveredWork &) const = default;
};

namespace Recovery {

// The copy's bytes: a small versioned JSON document.
QByteArray encode(const RecoveredWork &work);
// Reads a copy strictly: anything that does not describe a valid work (another version, cut
// short, a value out of range, someone else's file) gives nothing.
std::optional<RecoveredWork> decode(const QByteArray &bytes);

} // namespace Recovery

// The recovery copies of one user: each running editor keeps its own copy in `folder`, guarded
// by a lock its process holds, so that a copy is offered to another editor only once the one
// that wrote it is no longer running.
class RecoveryStore
{
public:
    // `folder` is created when the first copy is written.
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // The user's data folder's "recovery" folder.
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    // This editor's copy, written or not.
    QString copyPath() const;

    // Replaces this editor's copy with `work` in one piece; false when it could not be written.
    bool write(const RecoveredWork &work);
    // The same with the copy's bytes made already (Recovery::encode), so that the slow part,
    // the write and its sync, can run away from the window's thread. write(), writeBytes() and
    // remove() are for one thread at a time.
    bool writeBytes(const QByteArray &bytes);
    // The work was saved or discarded: the copy goes.
    void remove();

    // A copy left by an editor that is no longer running, taken by this one until it is
    // restored, discarded or released.
    struct Leftover
    {
        QString path;
        RecoveredWork work;
    };
    // Every such copy, oldest change first. A copy that cannot be read is set aside (renamed to
    // end in ".damaged") with a message in `messages`, and never offered. The locks that editors
    // no longer running left without a copy go on the way.
    QList<Leftover> takeLeftovers(QStringList &messages);
    // Restored or discarded: the copy and its lock go.
    void dropLeftover(const QString &path);
    // "Later": the copy stays for a later start.
    void releaseLeftover(const QString &path);

    // The profile this editor has open, so that another editor opening it can tell; an empty
    // path for none. One at a time: holding another lets the previous one go. While another
    // editor holds the same file, each call tries again to take it over.
    void holdOpen(const QString &path);
    // Whether this editor holds the profile of the last holdOpen(): false while another editor
    // that had it first still does.
    bool holdsOpen() const { return m_openLock != nullptr; }
    // Whether another running editor of this user holds `path` open.
    bool heldElsewhere(const QString &path) const;

private:
    // Makes the folder, for its owner only, where it is missing.
    bool makeFolder() const;
    void removeDeadLocks();

    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock; // held from the first write on
    std::vector<std::pair<QString, std::unique_ptr<QLockFile>>> m_taken;
    QString m_openPath;
    std::unique_ptr<QLockFile> m_openLock;
};

} // namespace qx7
