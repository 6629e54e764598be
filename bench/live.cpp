// Live output: how long a channel moved in the editor takes to reach OLA's universe. The editor
// runs on the offscreen platform with typical.LDF live on; an olad of its own (the test's,
// tests/support/testolad.h: the dummy plugin only, on the loopback interface) holds the
// universe, and OLA's client reads it back. Each move is one Up key on channel 1's level after
// a pause, as a technician steps a channel; timed from the key to the universe holding the new
// level. The median of 41 moves is judged against 25 ms.
#include "summary.h"
#include "testolad.h"

#include "livepanel.h"
#include "mainwindow.h"
#include "qtuserdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSpinBox>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qx7;

namespace {

constexpr int Moves = 41;
constexpr double TargetMs = 25;
const char *const Figure = "a channel moved, to OLA's universe";

void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void pressUp(QWidget *box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

int notMeasured(const QString &why)
{
    std::printf("Live output: %s\n", qPrintable(why));
    bench::printTarget(Figure, -1, TargetMs, " ms", QString::fromLatin1(Figure));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::TestOlad olad;
    const QString why = olad.start();
    if (!why.isEmpty())
        return notMeasured(why);

    QtUserDialogs dialogs;
    MainWindow window(dialogs);
    window.show();
    if (!window.openNamedProfile(QStringLiteral(QX7_SOURCE_DIR "/tests/data/typical.LDF")))
        return notMeasured(QStringLiteral("typical.LDF did not open"));
    LivePanel *panel = window.livePanel();
    panel->show();
    panel->setPort(olad.port());
    window.findChild<QSpinBox *>(QStringLiteral("liveUniverse"))
        ->setValue(test::TestOlad::Universe);
    panel->setLive(true);
    if (olad.waitFor(test::slotsAt(1, test::TypicalDefaults))
        != test::slotsAt(1, test::TypicalDefaults))
        return notMeasured(QStringLiteral("the defaults did not reach the universe"));
    auto *level = window.findChild<QSpinBox *>(QStringLiteral("liveLevel1"));
    level->setFocus();

    std::vector<double> times;
    for (int move = 0; move < Moves + 1; ++move) {
        pause(60); // the technician looks at the fixture
        const char expected = char(level->value() + 1);
        QElapsedTimer timer;
        timer.start();
        pressUp(level);
        std::optional<QByteArray> held;
        do {
            held = olad.fetch();
        } while (held && held->at(0) != expected && timer.elapsed() < 2000);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!held || held->at(0) != expected)
            return notMeasured(QStringLiteral("a moved level never reached the universe"));
        if (move > 0) // the first move warms up
            times.push_back(ms);
    }
    panel->setLive(false);
    std::sort(times.begin(), times.end());
    std::printf("Live output through OLA (olad with the dummy plugin, %d moves)\n", Moves);
    std::printf("  fastest %.2f ms, slowest %.2f ms\n", times.front(), times.back());
    bench::printTarget(
        Figure, times[times.size() / 2], TargetMs, " ms", QString::fromLatin1(Figure));
    return 0;
}
