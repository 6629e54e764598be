#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

// Sends a fixture's levels to a universe from a thread of its own, so that the editor never
// waits on the DMX stack: a change goes out within a frame's time, at most FramesPerSecond a
// second, and the last frame is sent again every KeepAlive while nothing changes. A daemon that
// does not answer, or goes away, is reported and tried again every Retry; the editor goes on.
namespace qx7::Live {

struct LiveReport
{
    enum class State {
        Off, // nothing is sent
        Sending, // the daemon took the last frame
        Unreachable, // no daemon answers yet
        Lost, // the daemon went away
        Unavailable, // this build cannot send at all
    };
    State state = State::Off;
    QString message;
    QByteArray levels; // the fixture's levels the daemon last took
    quint64 frames = 0; // frames it took since live was turned on
};

class LiveSender : public QObject
{
    Q_OBJECT

public:
    static constexpr int FramesPerSecond = 40;
    static constexpr std::chrono::milliseconds FrameTime { 1000 / FramesPerSecond };
    static constexpr std::chrono::milliseconds KeepAlive { 1000 };
    static constexpr std::chrono::milliseconds Retry { 1000 };

    // Sends through the daemon's client port `port` on this machine.
    explicit LiveSender(int port, QObject *parent = nullptr);
    // Ends as stop() with the levels last given, waiting a moment for the last frame at most.
    ~LiveSender() override;

    int port() const { return m_port; }
    // Sends `levels` to `universe` from `address` (1-based) on; a sender already live sends its
    // levels once more and stops first.
    void start(int universe, int address, const QByteArray &levels);
    // The fixture's levels changed.
    void update(const QByteArray &levels);
    // Sends `closing` once more, then stops. Returns at once; the report of state Off follows.
    void stop(const QByteArray &closing);
    bool isLive() const;
    // Waits until the sending thread has ended, at most `timeout`; true when it has.
    bool wait(std::chrono::milliseconds timeout);

signals:
    // From the sending thread, queued: each frame the daemon took and each change of state.
    void reported(const qx7::Live::LiveReport &report);

private:
    struct Shared;
    void finish(std::chrono::milliseconds timeout);

    int m_port;
    std::shared_ptr<Shared> m_shared;
};

} // namespace qx7::Live

Q_DECLARE_METATYPE(qx7::Live::LiveReport)
