#pragma once

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <functional>

namespace qx7 {

// Runs `work` for every index below `count` on every core, one index at a time from a shared
// counter, so that a slow index does not hold up one thread's share. The calling thread works
// too, and helpers are taken only from the threads that are free at once: a call never waits
// for a thread, so calls from several threads, or from within a `work`, cannot hold each other
// up. The threads are kept between calls, as a warm start makes some twenty such calls and
// starting fifteen threads for each cost more than some of them.
inline void forEachOnEveryCore(qsizetype count, const std::function<void(qsizetype)> &work)
{
    static QThreadPool pool;
    std::atomic<qsizetype> next = 0;
    const auto share = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    QSemaphore finished;
    int helpers = 0;
    const int wanted = std::min<qsizetype>(QThread::idealThreadCount(), count) - 1;
    while (helpers < wanted && pool.tryStart([&] {
        share();
        finished.release();
    }))
        ++helpers;
    share();
    finished.acquire(helpers);
}

} // namespace qx7
