#pragma once

#include "console.h"

#include "model/refusal.h"

#include <QByteArray>
#include <QDir>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace qx7::cli {

// Writes the profiles of a bulk import. Each file is written as "Save" writes it (whole, synced,
// see savefile.h) under a name nothing held before: several are written at once, so that the
// waits for the disk to confirm each file overlap instead of adding up. What follows a write
// (its output line) runs on the caller's thread, in the order the writes were queued.
class BulkWriter
{
public:
    using Done = std::function<void(const FreeNameSave &)>;

    BulkWriter();
    ~BulkWriter();
    BulkWriter(const BulkWriter &) = delete;
    BulkWriter &operator=(const BulkWriter &) = delete;

    // Writes `bytes` into `folder` as BASE.LDF or the first free BASE-2.LDF, BASE-3.LDF …
    // (saveBytesUnderFreeName()): nothing there, not even a link, is replaced or followed.
    // The names are handed out in the order of the calls, so that a run into an unchanging
    // folder always gives the same names.
    void writeNew(const QDir &folder, const QString &base, QByteArray bytes, Done done);
    // Runs `done` of the writes finished so far, up to the first still running; with `wait`,
    // waits for all of them and syncs the folders, so that their new names are on the disk too.
    void finish(bool wait);

private:
    struct Write
    {
        FreeNameSave save;
        std::atomic<bool> finished = false;
        Done done;
    };

    // Grants `name` (lower case) to one write of this run; false when another has it.
    bool claim(const QString &name);

    QThreadPool m_pool;
    std::deque<std::shared_ptr<Write>> m_queued;
    QMutex m_namesLock;
    QSet<QString> m_names; // the names this run's writes have tried or written, lower case
    QSet<QString> m_folders; // the folders written into
};

} // namespace qx7::cli
