#include "bulkwriter.h"

#include "profile/savefile.h"

namespace qx7::cli {

namespace {

// Writers at once: enough for the journal to commit many files together; the work itself is
// small.
constexpr int Writers = 16;

} // namespace

BulkWriter::BulkWriter()
{
    m_pool.setMaxThreadCount(Writers);
}

BulkWriter::~BulkWriter()
{
    finish(true);
}

void BulkWriter::write(const QString &path, QByteArray bytes, Done done)
{
    auto write = std::make_shared<Write>();
    write->done = std::move(done);
    m_queued.push_back(write);
    m_pool.start([write, path, bytes = std::move(bytes)] {
        write->refusal = saveFileAtomically(path, bytes);
        write->finished.store(true, std::memory_order_release);
    });
}

void BulkWriter::finish(bool wait)
{
    if (wait)
        m_pool.waitForDone();
    while (!m_queued.empty() && m_queued.front()->finished.load(std::memory_order_acquire)) {
        const std::shared_ptr<Write> write = m_queued.front();
        m_queued.pop_front();
        write->done(write->refusal);
    }
}

} // namespace qx7::cli
