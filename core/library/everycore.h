#pragma once

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <functional>

namespace qx7 {

// Runs `work` for every index below `count` on every core, one index at a time from a shared
// counter, so that a slow index does not hold up one thread's share.
inline void forEachOnEveryCore(qsizetype count, const std::function<void(qsizetype)> &work)
{
    QThreadPool pool;
    std::atomic<qsizetype> next = 0;
    const int threads = std::max(1, std::min<int>(QThread::idealThreadCount(), int(count)));
    for (int t = 0; t < threads; ++t) {
        pool.start([&] {
            for (qsizetype i = next++; i < count; i = next++)
                work(i);
        });
    }
    pool.waitForDone();
}

} // namespace qx7
