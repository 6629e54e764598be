/*
 * Runs the sending loop on a detached thread that shares one Shared block with the LiveSender
 * through a shared_ptr, so the block lives until both sides let go. The GUI side only changes
 * fields under the mutex and notifies `wake`. run() rereads them each turn, connects or retries,
 * paces frames and reports back through queued calls while `receiver` is set.
 */
#include "livesender.h"

#include "dmxoutput.h"
#include "liveframe.h"
#include "livetexts.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace qx7::Live {

using Clock = std::chrono::steady_clock;

// What the GUI thread and one sending thread share, under `mutex`. A thread that outlives its
// sender (a daemon stuck mid-write as the program ends) keeps it alive and reports to no one.
struct LiveSender::Shared
{
    std::mutex mutex;
    std::condition_variable wake;
    // Null once the owner lets go; report() then drops every report.
    LiveSender *receiver = nullptr;
    int port = DefaultOlaPort;
    int universe = 0;
    int address = 1;
    QByteArray levels;
    QByteArray closing;
    bool stopping = false;
    bool finished = false;

    // Called with `mutex` held.
    void report(const LiveReport &report)
    {
        if (LiveSender *to = receiver)
            QMetaObject::invokeMethod(
                to, [to, report] { emit to->reported(report); }, Qt::QueuedConnection);
    }

    void run();
};

void LiveSender::Shared::run()
{
    const std::unique_ptr<DmxOutput> output = makeOutput(port);
    std::unique_lock lock(mutex);
    bool connected = false;
    bool tried = false;
    Clock::time_point lastAttempt;
    Clock::time_point lastSend;
    QByteArray sent;
    bool sentOnce = false;
    bool closingSent = false;
    quint64 frames = 0;
    LiveReport::State state = LiveReport::State::Off;
    const auto tell = [&](LiveReport::State now, const QString &message) {
        state = now;
        report({ now, message, sent, frames });
    };

    for (;;) {
        const Clock::time_point now = Clock::now();
        if (!connected) {
            // After a failed try, waits Retry from the last attempt; a stop cuts the wait short
            // and gets one more try at once.
            if (tried && !stopping && now < lastAttempt + Retry) {
                wake.wait_until(lock, lastAttempt + Retry);
                continue;
            }
            tried = true;
            lastAttempt = now;
            QString why;
            // Connect and send run without the lock, so update() and stop() on the GUI thread
            // never wait on the daemon.
            lock.unlock();
            connected = output->connect(why);
            lock.lock();
            if (!connected) {
                if (!outputAvailable()) {
                    stopping = true; // nothing can ever be sent: the sender is not live
                    tell(LiveReport::State::Unavailable, why);
                    break;
                }
                // Once lost, the daemon stays "lost" in the panel until it answers again.
                if (state != LiveReport::State::Lost)
                    tell(LiveReport::State::Unreachable, why + u' ' + Text::retrying());
                // Stopping while unreachable ends without a closing frame, since nothing can take
                // it.
                if (stopping)
                    break;
                continue;
            }
        }
        const QByteArray want = stopping ? closing : levels;
        // A stop forces one more frame even when the closing levels equal what was last sent.
        const bool changed = !sentOnce || want != sent || (stopping && !closingSent);
        // lastSend starts at the clock's epoch, so the first frame is due at once. After that, a
        // change 10 ms after a send waits until 25 ms, and an unchanged frame is repeated 1000 ms
        // after the last.
        const Clock::time_point due = lastSend + (changed ? FrameTime : KeepAlive);
        if (now < due) {
            wake.wait_until(lock, due);
            continue;
        }
        const QByteArray dmx = LiveLevels::universe(want, address);
        const int to = universe;
        lock.unlock();
        const bool taken = output->send(to, dmx);
        lock.lock();
        lastSend = Clock::now();
        if (!taken) {
            output->disconnect();
            connected = false;
            lastAttempt = lastSend;
            tell(LiveReport::State::Lost, Text::lost(port));
            if (stopping)
                break;
            continue;
        }
        sent = want;
        sentOnce = true;
        ++frames;
        tell(LiveReport::State::Sending, Text::sending(universe, frames));
        if (stopping) {
            closingSent = true;
            break;
        }
    }
    lock.unlock();
    output->disconnect();
    lock.lock();
    tell(LiveReport::State::Off, Text::stopped());
    finished = true;
    wake.notify_all();
}

LiveSender::LiveSender(int port, QObject *parent) : QObject(parent), m_port(port)
{
    // Registers LiveReport so the queued `reported` signal can carry it across threads.
    qRegisterMetaType<LiveReport>();
}

LiveSender::~LiveSender()
{
    finish(std::chrono::milliseconds(2000));
}

void LiveSender::finish(std::chrono::milliseconds timeout)
{
    if (!m_shared)
        return;
    {
        const std::lock_guard lock(m_shared->mutex);
        if (!m_shared->stopping) {
            m_shared->stopping = true;
            // The destructor's stop repeats the levels last given as its closing frame.
            m_shared->closing = m_shared->levels;
        }
        m_shared->wake.notify_all();
    }
    wait(timeout);
    const std::lock_guard lock(m_shared->mutex);
    // If the wait timed out, the thread still runs; clearing the receiver keeps it from reporting
    // to this object.
    m_shared->receiver = nullptr;
    m_shared.reset();
}

void LiveSender::start(int universe, int address, const QByteArray &levels)
{
    if (m_shared) {
        {
            const std::lock_guard lock(m_shared->mutex);
            // Cut off before finish, so the old thread's last reports, its Off among them, do not
            // reach this object after the new start.
            m_shared->receiver = nullptr;
        }
        finish(std::chrono::milliseconds(2000));
    }
    m_shared = std::make_shared<Shared>();
    m_shared->receiver = this;
    m_shared->port = m_port;
    m_shared->universe = universe;
    m_shared->address = address;
    m_shared->levels = levels;
    // The lambda holds its own copy of the pointer, which is what lets the thread outlive the
    // sender.
    std::thread([shared = m_shared] { shared->run(); }).detach();
}

void LiveSender::update(const QByteArray &levels)
{
    if (!m_shared)
        return;
    const std::lock_guard lock(m_shared->mutex);
    if (m_shared->stopping || m_shared->levels == levels)
        return;
    m_shared->levels = levels;
    m_shared->wake.notify_all();
}

void LiveSender::stop(const QByteArray &closing)
{
    if (!m_shared)
        return;
    {
        const std::lock_guard lock(m_shared->mutex);
        if (!m_shared->stopping) {
            m_shared->stopping = true;
            m_shared->closing = closing;
            m_shared->wake.notify_all();
        }
    }
}

bool LiveSender::isLive() const
{
    if (!m_shared)
        return false;
    const std::lock_guard lock(m_shared->mutex);
    // False once a stop is asked, even while the closing frame is still on its way.
    return !m_shared->stopping;
}

bool LiveSender::wait(std::chrono::milliseconds timeout)
{
    if (!m_shared)
        return true;
    std::unique_lock lock(m_shared->mutex);
    // The predicate makes spurious wakes harmless; an already finished thread returns true at
    // once.
    return m_shared->wake.wait_for(lock, timeout, [this] { return m_shared->finished; });
}

} // namespace qx7::Live
