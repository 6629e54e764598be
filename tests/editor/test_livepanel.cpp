// The editor's live output against a real olad of the test's own (testolad.h: the dummy plugin
// only, on the loopback interface): what the window sends is read back with OLA's client.
#include "editorharness.h"
#include "files.h"
#include "ldfprocess.h"
#include "testolad.h"

#include "livepanel.h"
#include "livesender.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSpinBox>

using namespace qx7;
using test::slotsAt;
using test::TypicalDefaults;

class TestLivePanel : public QObject
{
    Q_OBJECT

    test::TestOlad m_olad;

    // The window with typical.LDF open and the panel shown, set to the test's universe and
    // `address`, live still off.
    static bool prepare(Editor &editor, int port, int address)
    {
        if (!editor.ok || !editor.window.openNamedProfile(test::dataPath("typical.LDF")))
            return false;
        QTest::keyClick(&editor.window, Qt::Key_F9);
        LivePanel *panel = editor.window.livePanel();
        panel->setPort(port);
        editor.find<QSpinBox>(QStringLiteral("liveUniverse"))->setValue(test::TestOlad::Universe);
        editor.find<QSpinBox>(QStringLiteral("liveAddress"))->setValue(address);
        return panel->isVisible() && !panel->isLive();
    }

    static void clickLive(Editor &editor)
    {
        QTest::mouseClick(editor.find<QPushButton>(QStringLiteral("liveToggle")), Qt::LeftButton);
    }

    // Another client's frame stays in the universe past a keep-alive's time: live sends
    // nothing more.
    void checkNothingMoreIsSent()
    {
        const test::Run other = test::ldf({ "send", test::dataPath("typical.LDF"), "--ola-port",
            QString::number(m_olad.port()), "--universe", QString::number(test::TestOlad::Universe),
            "--address", "300", "--set", "2=77" });
        QCOMPARE(other.exitCode, 0);
        QByteArray others = TypicalDefaults;
        others[1] = char(77);
        QCOMPARE(m_olad.waitFor(slotsAt(300, others)), slotsAt(300, others));
        QTest::qWait(int(Live::LiveSender::KeepAlive.count()) + 300);
        QCOMPARE(m_olad.fetch().value_or(QByteArray()), slotsAt(300, others));
    }

private slots:
    void initTestCase() { QX7_START_TEST_OLAD(m_olad); }
    void cleanupTestCase() { m_olad.stop(); }

    // The footprint is shown before anything is sent, nothing is sent before live is on, and
    // live on, from the keyboard, sends the defaults at the start address.
    void liveOnSendsTheDefaultsAtTheStartAddress()
    {
        const QByteArray before = m_olad.fetch().value_or(QByteArray());
        Editor editor;
        QVERIFY(prepare(editor, m_olad.port(), 10));
        QCOMPARE(editor.find<QLabel>(QStringLiteral("liveFootprint"))->text(),
            QStringLiteral("Universe 7, slots 10 to 15 (6 channels)."));
        QTest::qWait(200);
        QCOMPARE(m_olad.fetch().value_or(QByteArray()), before);

        // F9 put the keyboard on the switch: Space turns live on.
        auto *toggle = editor.find<QPushButton>(QStringLiteral("liveToggle"));
        QCOMPARE(QApplication::focusWidget(), toggle);
        QTest::keyClick(toggle, Qt::Key_Space);
        QVERIFY(editor.window.livePanel()->isLive());
        QCOMPARE(m_olad.waitFor(slotsAt(10, TypicalDefaults)), slotsAt(10, TypicalDefaults));
        QTRY_VERIFY(editor.window.livePanel()->statusText().contains("OLA took"));
        QTRY_COMPARE(editor.find<QLabel>(QStringLiteral("liveLevels"))->text(),
            QStringLiteral("Sent: 1:128  2:128  3:0  4:0  5:0  6:0"));
    }

    // A footprint past slot 512 cannot go live, and says why.
    void footprintPastTheUniverseCannotStart()
    {
        Editor editor;
        QVERIFY(prepare(editor, m_olad.port(), 508));
        QVERIFY(editor.find<QLabel>(QStringLiteral("liveFootprint"))
                    ->text()
                    .contains("would end at slot 513"));
        QVERIFY(!editor.find<QPushButton>(QStringLiteral("liveToggle"))->isEnabled());
        editor.window.livePanel()->setLive(true);
        QVERIFY(!editor.window.livePanel()->isLive());
    }

    // The row's level follows Up and Page Up and is sent at once, one slot alone; the profile
    // keeps its default and the work stays unmodified.
    void movedLevelChangesOneSlot()
    {
        Editor editor;
        QVERIFY(prepare(editor, m_olad.port(), 1));
        clickLive(editor);
        QCOMPARE(m_olad.waitFor(slotsAt(1, TypicalDefaults)), slotsAt(1, TypicalDefaults));
        auto *level = editor.row<QSpinBox>("liveLevel", 2);
        QVERIFY(level && level->isVisible());
        QCOMPARE(level->value(), 128);
        level->setFocus();
        QTest::keyClick(level, Qt::Key_Up);
        QTest::keyClick(level, Qt::Key_PageUp);
        QByteArray moved = TypicalDefaults;
        moved[1] = char(139);
        QCOMPARE(m_olad.waitFor(slotsAt(1, moved)), slotsAt(1, moved));
        QTest::keyClick(level, Qt::Key_Down);
        moved[1] = char(138);
        QCOMPARE(m_olad.waitFor(slotsAt(1, moved)), slotsAt(1, moved));
        QCOMPARE(editor.window.fixture().rows[1].defaultValue, QStringLiteral("128"));
        QVERIFY(!editor.window.isModified());
    }

    // Walking the colour steps walks the fixture: each step's levels go to its channels.
    void chosenColourStepSendsItsLevels()
    {
        Editor editor;
        QVERIFY(prepare(editor, m_olad.port(), 1));
        clickLive(editor);
        QCOMPARE(m_olad.waitFor(slotsAt(1, TypicalDefaults)), slotsAt(1, TypicalDefaults));
        QTest::keyClick(&editor.window, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(editor.window.currentPage(), Page::ColourMix);
        LevelTableView *grid = editor.grid("colourMixGrid");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 0)); // step 2: 255 50 0
        QByteArray step = TypicalDefaults;
        step[2] = char(255);
        step[3] = char(50);
        QCOMPARE(m_olad.waitFor(slotsAt(1, step)), slotsAt(1, step));
        QTest::keyClick(grid, Qt::Key_Down); // step 3: 255 100 0
        step[3] = char(100);
        QCOMPARE(m_olad.waitFor(slotsAt(1, step)), slotsAt(1, step));
    }

    // Live off, another fixture opened and the editor closed each send the closing frame for
    // the fixture that was live (its defaults, or every channel at 0), and then nothing.
    void liveEndsWithTheClosingFrame_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("closing"); // the entry of the setting
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("turned off, defaults") << "off" << 0 << slotsAt(40, TypicalDefaults);
        QTest::newRow("turned off, zeros") << "off" << 1 << QByteArray(512, '\0');
        QTest::newRow("another fixture opened") << "open" << 0 << slotsAt(40, TypicalDefaults);
        QTest::newRow("editor closed") << "close" << 0 << slotsAt(40, TypicalDefaults);
    }
    void liveEndsWithTheClosingFrame()
    {
        QFETCH(QString, how);
        QFETCH(int, closing);
        QFETCH(QByteArray, expected);
        Editor editor;
        QVERIFY(prepare(editor, m_olad.port(), 40));
        editor.find<QComboBox>(QStringLiteral("liveClosing"))->setCurrentIndex(closing);
        clickLive(editor);
        auto *level = editor.row<QSpinBox>("liveLevel", 1);
        level->setFocus();
        QTest::keyClick(level, Qt::Key_PageDown);
        QByteArray moved = TypicalDefaults;
        moved[0] = char(118);
        QCOMPARE(m_olad.waitFor(slotsAt(40, moved)), slotsAt(40, moved));

        if (how == "off")
            clickLive(editor);
        else if (how == "open")
            QVERIFY(editor.window.openNamedProfile(test::dataPath("spot.LDF")));
        else
            QVERIFY(editor.window.close());
        QVERIFY(!editor.window.livePanel()->isLive());
        QCOMPARE(m_olad.waitFor(expected), expected);
        QVERIFY(!level->isVisible());
        checkNothingMoreIsSent();
    }

    // Last: olad goes away mid-session. The panel says so and what to do, and the editor goes
    // on: the keys still move the level, and live turns off at once.
    void olaGoneIsShownWithoutHanging()
    {
        Editor editor;
        QVERIFY(prepare(editor, m_olad.port(), 1));
        clickLive(editor);
        QCOMPARE(m_olad.waitFor(slotsAt(1, TypicalDefaults)), slotsAt(1, TypicalDefaults));
        m_olad.stop();
        auto *level = editor.row<QSpinBox>("liveLevel", 1);
        level->setFocus();
        QElapsedTimer timer;
        timer.start();
        for (int key = 0; key < 20; ++key)
            QTest::keyClick(level, Qt::Key_Up);
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(level->value(), 148);
        QTRY_VERIFY_WITH_TIMEOUT(
            editor.window.livePanel()->statusText().contains("Start olad"), 5000);
        timer.restart();
        clickLive(editor);
        QVERIFY(!editor.window.livePanel()->isLive());
        QVERIFY(timer.elapsed() < 1000);
    }
};

QTEST_MAIN(TestLivePanel)
#include "test_livepanel.moc"
