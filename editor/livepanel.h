#pragma once

#include "liveframe.h"
#include "livesender.h"

#include <QGroupBox>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace qx7 {

class ChannelPage;
class DerivedPage;

// The live output panel (F9, and "Live" on the page bar): while live is on, the fixture's
// levels go to a DMX universe at the start address: every channel at its default, then what the
// technician touches, a channel's level on the channel page or a step chosen on a derived page.
// The footprint is shown before live starts and must fit the universe; nothing is sent before.
// Turning live off, another fixture and closing the editor send the defaults (or every channel
// at 0, as chosen) once more, and then nothing. The sending runs in a thread of its own
// (livesender.h): the panel only shows what OLA took, or why it did not.
class LivePanel : public QGroupBox
{
    Q_OBJECT

public:
    LivePanel(const Fixture &fixture, QWidget *parent = nullptr);
    ~LivePanel() override;

    // The channel page's level controls and the derived pages' grids report to the panel.
    void attach(ChannelPage *channels, const QList<DerivedPage *> &pages);

    // F9: shows the panel with the keyboard on its switch, or hides it (live goes on).
    void showOrHide();

    bool isLive() const { return m_sender->isLive(); }
    void setLive(bool on);
    // The port olad takes clients on (tests run a daemon of their own).
    void setPort(int port);
    const Live::LiveSender &sender() const { return *m_sender; }
    // The line that tells whether OLA took the last frame, or what to do.
    QString statusText() const;

    // The fixture changed: what changed is sent.
    void fixtureChanged();
    // Another fixture replaced it (opened, imported, New, a recovery copy): live ends as for the
    // fixture that was there.
    void fixtureReplaced();
    // The editor closes: live ends.
    void endLive();

signals:
    // The levels sent now, channel 1 first; empty while live is off.
    void levelsShown(const QByteArray &levels);

private:
    void toggled();
    void addressChanged();
    void reported(const Live::LiveReport &report);
    void levelChosen(int row, int level);
    void stepChosen(Grid grid, int step);
    void send();
    // The panel's look while live is off.
    void showOff();
    void makeSender(int port);
    Live::Closing closing() const;

    const Fixture &m_fixture;
    Live::LiveLevels m_levels;
    std::unique_ptr<Live::LiveSender> m_sender;
    QByteArray m_closingFrame; // the closing frame of the fixture as last sent
    QSpinBox *m_universe = nullptr;
    QSpinBox *m_address = nullptr;
    QLabel *m_footprint = nullptr;
    QComboBox *m_closing = nullptr;
    QPushButton *m_toggle = nullptr;
    QLabel *m_sent = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace qx7
