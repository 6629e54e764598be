#pragma once

#include "model/refusal.h"

#include <QByteArray>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace qx7::cli {

// Writes the profiles of a bulk import. Each file is written as "Save" writes it (whole, synced
// and renamed into place, see savefile.h); several are written at once, so that the waits for
// the disk to confirm each file overlap instead of adding up. What follows a write (its output
// line) runs on the caller's thread, in the order the writes were queued.
class BulkWriter
{
public:
    using Done = std::function<void(const std::optional<Refusal> &)>;

    BulkWriter();
    ~BulkWriter();
    BulkWriter(const BulkWriter &) = delete;
    BulkWriter &operator=(const BulkWriter &) = delete;

    void write(const QString &path, QByteArray bytes, Done done);
    // Runs `done` of the writes finished so far, up to the first still running; with `wait`,
    // waits for all of them.
    void finish(bool wait);

private:
    struct Write
    {
        std::optional<Refusal> refusal;
        std::atomic<bool> finished = false;
        Done done;
    };

    QThreadPool m_pool;
    std::deque<std::shared_ptr<Write>> m_queued;
};

} // namespace qx7::cli
