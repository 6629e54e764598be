#include "bulkwriter.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <fcntl.h>
#include <unistd.h>

namespace qx7::cli {

namespace {

// Writers at once: enough for the journal to commit many files together; the work itself is
// small.
constexpr int Writers = 16;

// Whether anything has the name: a file, a folder, or a link, even one that leads nowhere.
bool nameInUse(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

BulkWriter::BulkWriter()
{
    m_pool.setMaxThreadCount(Writers);
}

BulkWriter::~BulkWriter()
{
    finish(true);
}

bool BulkWriter::claim(const QString &name)
{
    const QMutexLocker lock(&m_namesLock);
    if (m_names.contains(name))
        return false;
    m_names.insert(name);
    return true;
}

void BulkWriter::writeNew(const QDir &folder, const QString &base, QByteArray bytes, Done done)
{
    // The first name this write tries is chosen here, in the order of the calls: the first that
    // no earlier write of the run has and nothing in the folder holds now. Should the folder
    // change meanwhile, the write goes on to the next free name (saveNewFile() decides).
    QString first;
    for (int n = 1; n <= MostFreeNameTries && first.isEmpty(); ++n) {
        const QString name = freeNameCandidate(base, n);
        if (!nameInUse(folder.filePath(name)) && claim(name.toLower()))
            first = name.toLower();
    }
    m_folders.insert(folder.absolutePath());
    auto write = std::make_shared<Write>();
    write->done = std::move(done);
    m_queued.push_back(write);
    m_pool.start([this, write, folder, base, first, bytes = std::move(bytes)] {
        write->save = saveBytesUnderFreeName(bytes, folder, base,
            [this, &first](const QString &name) { return name == first || claim(name); });
        write->finished.store(true, std::memory_order_release);
    });
}

void BulkWriter::finish(bool wait)
{
    if (wait) {
        m_pool.waitForDone();
        // Each file was synced before it took its name; the names are the folder's, synced
        // once for the whole run instead of once a file.
        for (const QString &path : std::as_const(m_folders)) {
            const int fd
                = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) {
                (void)::fsync(fd);
                ::close(fd);
            }
        }
        m_folders.clear();
    }
    while (!m_queued.empty() && m_queued.front()->finished.load(std::memory_order_acquire)) {
        const std::shared_ptr<Write> write = m_queued.front();
        m_queued.pop_front();
        write->done(write->save);
    }
}

} // namespace qx7::cli
