#pragma once

#include <QObject>

class QSocketNotifier;

namespace qx7 {

// Turns SIGINT, SIGTERM and SIGHUP (a logout, a shutdown, kill, Ctrl+C in the terminal) into a
// Qt signal on the thread that made it, so that the editor ends as it chooses, after what it is
// doing, instead of in the middle of a save. One at a time: the handlers are the process's.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // Whether the handlers are in place (the pipe they write to could be made).
    bool isActive() const { return m_notifier != nullptr; }

signals:
    void stopRequested(int signal);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace qx7
