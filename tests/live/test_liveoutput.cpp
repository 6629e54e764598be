// Live output against a real olad of the test's own (testolad.h: the dummy plugin only, on the
// loopback interface), reading back with OLA's client what the sender and `ldf send` sent.
#include "files.h"
#include "ldfprocess.h"
#include "testolad.h"

#include "dmxaddress.h"
#include "liveframe.h"
#include "livesender.h"
#include "profile/profilefile.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace qx7;
using namespace qx7::Live;

using test::TypicalDefaults;

namespace {

// Shorthand for test::slotsAt; its result is compared with the universe fetched from olad, with
// the levels placed at the 1-based address.
QByteArray at(int address, const QByteArray &levels)
{
    return test::slotsAt(address, levels);
}

} // namespace

// One olad serves every slot: it is started once in initTestCase and stopped in cleanupTestCase,
// so each slot starts with the universe the one before left. Slots run in declaration order, which
// is why the slot that stops the daemon comes last.
class TestLiveOutput : public QObject
{
    Q_OBJECT

    test::TestOlad m_olad;

    // Its result is compared with expected afterwards, so a mismatch shows both universes.
    QByteArray waitFor(const QByteArray &expected) { return m_olad.waitFor(expected); }

    // Every run names typical.LDF and the test olad's port ahead of the given options.
    test::Run send(const QStringList &arguments)
    {
        return test::ldf(QStringList { QStringLiteral("send"), test::dataPath("typical.LDF"),
                             QStringLiteral("--ola-port"), QString::number(m_olad.port()) }
            + arguments);
    }

private slots:
    void initTestCase() { QX7_START_TEST_OLAD(m_olad); }
    void cleanupTestCase() { m_olad.stop(); }

    void ldfSendsTheDefaultsWithTheSettings_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("universe");
        QTest::addColumn<QString>("said");
        // The test universe as text for the --universe option.
        const QString u = QString::number(test::TestOlad::Universe);
        QTest::newRow("defaults at 1") << QStringList { "--universe", u, "--address", "1" }
                                       << at(1, TypicalDefaults) << "slots 1 to 6 of universe";
        // Worked: 507 + 6 - 1 = 512, so the six channels end on the last slot.
        QTest::newRow("defaults at the last address that fits") << QStringList { "--universe", u,
            "--address", "507" } << at(507, TypicalDefaults) << "slots 507 to 512";
        // Zero-based indexes: channel 1 to 0, channel 3 to its last setting 255 (the 7 is
        // overridden), channel 6 to 40.
        QByteArray set = TypicalDefaults;
        set[0] = char(0);
        set[2] = char(255);
        set[5] = char(40);
        QTest::newRow("channels set, the last one given wins") << QStringList { "--universe", u,
            "--address", "100", "--set", "1=0", "--set", "3=7", "--set", "3=255", "--set",
            "6=40" } << at(100, set) << "slots 100 to 105";
        // Earlier rows left levels at slot 100 and from 507 on, yet a whole zero universe is
        // expected, so each send replaces the whole universe; zeroing channels 1 and 2 alone is
        // enough, so the other defaults are 0.
        QTest::newRow("every channel at 0")
            << QStringList { "--universe", u, "--address", "1", "--set", "1=0", "--set", "2=0" }
            << QByteArray(512, '\0') << "slots 1 to 6";
    }
    void ldfSendsTheDefaultsWithTheSettings()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, universe);
        QFETCH(QString, said);
        const test::Run run = send(arguments);
        // Nothing on stderr, and stdout names the slots used.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(said), qPrintable(run.out));
        QCOMPARE(waitFor(universe), universe);
    }

    // A refused option sends nothing: the universe keeps what it had.
    void ldfRefusesBadOptionsAndSendsNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString u = QString::number(test::TestOlad::Universe);
        QTest::newRow("universe with a sign")
            << QStringList { "--universe", "+1", "--address", "1" } << "universe \"+1\"";
        QTest::newRow("universe too high")
            << QStringList { "--universe", "65536", "--address", "1" } << "universe \"65536\"";
        QTest::newRow("address 0")
            << QStringList { "--universe", u, "--address", "0" } << "start address \"0\"";
        QTest::newRow("address 513")
            << QStringList { "--universe", u, "--address", "513" } << "start address \"513\"";
        // Worked: 508 + 6 - 1 = 513, one slot past the universe.
        QTest::newRow("footprint past 512")
            << QStringList { "--universe", u, "--address", "508" } << "would end at slot 513";
        QTest::newRow("channel beyond the fixture")
            << QStringList { "--universe", u, "--address", "1", "--set", "7=1" } << "from 1 to 6";
        QTest::newRow("level above 255") << QStringList { "--universe", u, "--address", "1",
            "--set", "1=256" } << "from 0 to 255";
        QTest::newRow("no equals sign") << QStringList { "--universe", u, "--address", "1", "--set",
            "1:5" } << "not CHANNEL=LEVEL";
        // A blank after the equals sign is refused with the level's range message.
        QTest::newRow("blank around the level") << QStringList { "--universe", u, "--address", "1",
            "--set", "1= 5" } << "from 0 to 255";
        QTest::newRow("address missing") << QStringList { "--universe", u } << "--address";
    }
    void ldfRefusesBadOptionsAndSendsNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // The universe before the run, empty when nothing can be fetched.
        const QByteArray before = m_olad.fetch().value_or(QByteArray());
        const test::Run run = send(arguments);
        // Exit code 2 marks a refused option.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        // Gives any frame sent by mistake time to reach olad before the universe is compared.
        QTest::qWait(100);
        QCOMPARE(m_olad.fetch().value_or(QByteArray()), before);
    }

    // Live on sends the defaults at the start address; one channel moved changes its slot
    // alone; live off sends the defaults once more and sends nothing after.
    void senderFollowsTheFixtureAndStops()
    {
        Fixture fixture;
        QVERIFY(!openProfileFile(fixture, test::dataPath("typical.LDF")).refused());
        LiveLevels levels;
        // The sender talks to the test daemon's port.
        LiveSender sender(m_olad.port());
        QSignalSpy reports(&sender, &LiveSender::reported);
        // Test universe, start address 20, and the fixture's current levels, here its defaults.
        sender.start(int(test::TestOlad::Universe), 20, levels.levels(fixture));
        QCOMPARE(waitFor(at(20, TypicalDefaults)), at(20, TypicalDefaults));

        levels.setLevel(1, 33);
        sender.update(levels.levels(fixture));
        QByteArray moved = at(20, TypicalDefaults);
        // Worked: channel 1, counted from 0, at address 20 sits at index 20 - 1 + 1 = 20.
        moved[20] = char(33);
        QCOMPARE(waitFor(moved), moved);

        // A chosen colour step sends its levels on the channels bound to its columns.
        levels.chooseStep(fixture, Grid::ColourMix, 1); // step 2: 255 50 0
        sender.update(levels.levels(fixture));
        QByteArray step = moved;
        // Step 2's levels go to channels 3 to 5, at indexes 21 to 23; channel 1 keeps the 33
        // touched earlier.
        step[21] = char(255);
        step[22] = char(50);
        step[23] = char(0);
        QCOMPARE(waitFor(step), step);
        // reported carries a LiveReport as its first argument; the latest one must say Sending.
        QTRY_VERIFY(!reports.isEmpty());
        const auto last = reports.last().first().value<LiveReport>();
        QCOMPARE(last.state, LiveReport::State::Sending);

        sender.stop(LiveLevels::closing(fixture, Closing::Defaults));
        // wait returns true once the sender has stopped within three seconds.
        QVERIFY(sender.wait(std::chrono::seconds(3)));
        // Closing with defaults puts the touched channel and the step's channels back to the
        // profile defaults.
        QCOMPARE(waitFor(at(20, TypicalDefaults)), at(20, TypicalDefaults));
        QTRY_COMPARE(reports.last().first().value<LiveReport>().state, LiveReport::State::Off);

        // Stopped: another source's frame stays beyond a keep-alive's time.
        const test::Run other = send({ "--universe", QString::number(test::TestOlad::Universe),
            "--address", "1", "--set", "1=9" });
        QCOMPARE(other.exitCode, 0);
        QByteArray others = at(1, TypicalDefaults);
        others[0] = char(9);
        QCOMPARE(waitFor(others), others);
        // One keep-alive period with 300 ms to spare; a stopped sender must not resend its frame
        // over the other source's frame.
        QTest::qWait(int(LiveSender::KeepAlive.count()) + 300);
        QCOMPARE(m_olad.fetch().value_or(QByteArray()), others);
    }

    // Zeros, where the setting asks for them, on every channel of the fixture.
    void senderEndsWithZerosWhenAsked()
    {
        Fixture fixture;
        QVERIFY(!openProfileFile(fixture, test::dataPath("typical.LDF")).refused());
        LiveSender sender(m_olad.port());
        sender.start(int(test::TestOlad::Universe), 1, LiveLevels::defaults(fixture));
        QCOMPARE(waitFor(at(1, TypicalDefaults)), at(1, TypicalDefaults));
        sender.stop(LiveLevels::closing(fixture, Closing::Zeros));
        QVERIFY(sender.wait(std::chrono::seconds(3)));

        // The whole universe must end at zero, the fixture's six slots included.
        QCOMPARE(waitFor(QByteArray(512, '\0')), QByteArray(512, '\0'));
    }

    // Changes faster than frames go out at most 40 frames a second, the last change included;
    // then the same frame again once a second while nothing changes.
    void senderKeepsToItsFrameRate()
    {
        Fixture fixture;
        QVERIFY(!openProfileFile(fixture, test::dataPath("typical.LDF")).refused());
        LiveSender sender(m_olad.port());
        QSignalSpy reports(&sender, &LiveSender::reported);
        LiveLevels levels;
        sender.start(int(test::TestOlad::Universe), 1, levels.levels(fixture));
        QCOMPARE(waitFor(at(1, TypicalDefaults)), at(1, TypicalDefaults));
        // The frame count from the latest report, or 0 before any report.
        const auto frames = [&] {
            return reports.isEmpty() ? 0 : reports.last().first().value<LiveReport>().frames;
        };
        const quint64 before = frames();
        QElapsedTimer timer;
        timer.start();
        int level = 0;
        // For about a second the level changes every 2 ms, well above the frame rate.
        while (timer.elapsed() < 1000) {
            // Wraps the level at 256 so that it stays a byte.
            levels.setLevel(0, ++level % 256);
            sender.update(levels.levels(fixture));
            QTest::qWait(2);
        }
        const qint64 spent = timer.elapsed();
        QByteArray last = TypicalDefaults;
        // The last level set must be the one that arrives.
        last[0] = char(level % 256);
        QCOMPARE(waitFor(at(1, last)), at(1, last));
        const quint64 during = frames() - before;
        // At most one frame per FrameTime of elapsed time, plus two for the frames at either end;
        // at 40 frames a second over 1000 ms that is about 42.
        QVERIFY2(during <= quint64(spent / LiveSender::FrameTime.count() + 2),
            qPrintable(QString::number(during)));
        QVERIFY(during >= 5); // it did send while changes came

        const quint64 settled = frames();
        // Two keep-alive periods plus 500 ms with nothing changing; one to three repeats allow for
        // timing at the edges.
        QTest::qWait(int(LiveSender::KeepAlive.count()) * 2 + 500);
        QVERIFY2(frames() - settled >= 1 && frames() - settled <= 3,
            qPrintable(QString::number(frames() - settled)));
    }

    // The last test: the daemon goes away mid-session; the sender says so, goes on once it is
    // back, and never hangs; ldf gives up at once.
    void olaGoneIsReportedWithoutHanging()
    {
        Fixture fixture;
        QVERIFY(!openProfileFile(fixture, test::dataPath("typical.LDF")).refused());
        LiveSender sender(m_olad.port());
        QSignalSpy reports(&sender, &LiveSender::reported);
        sender.start(int(test::TestOlad::Universe), 1, LiveLevels::defaults(fixture));
        QCOMPARE(waitFor(at(1, TypicalDefaults)), at(1, TypicalDefaults));
        // Takes the daemon away while the sender is running.
        m_olad.stop();
        const auto state = [&] {
            // No report yet counts as Off.
            return reports.isEmpty() ? LiveReport::State::Off
                                     : reports.last().first().value<LiveReport>().state;
        };
        // Up to five seconds for the sender to notice and report Lost; its message tells the user
        // to start olad.
        QTRY_COMPARE_WITH_TIMEOUT(state(), LiveReport::State::Lost, 5000);
        QVERIFY(reports.last().first().value<LiveReport>().message.contains("Start olad"));

        // olad back on its port: sending goes on by itself.
        QCOMPARE(m_olad.start(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(state(), LiveReport::State::Sending, 5000);
        QCOMPARE(waitFor(at(1, TypicalDefaults)), at(1, TypicalDefaults));
        m_olad.stop();
        QTRY_COMPARE_WITH_TIMEOUT(state(), LiveReport::State::Lost, 5000);

        QElapsedTimer timer;
        timer.start();
        // Stopping while the daemon is gone must not block on it.
        sender.stop(LiveLevels::defaults(fixture));
        QVERIFY(sender.wait(std::chrono::seconds(2)));
        QVERIFY(timer.elapsed() < 2000);

        timer.restart();
        // With olad stopped, ldf cannot connect and must fail with exit code 1 within five
        // seconds.
        const test::Run run = send({ "--universe", "1", "--address", "1" });
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("cannot be reached"));
        QVERIFY(timer.elapsed() < 5000);
    }
};

QTEST_GUILESS_MAIN(TestLiveOutput)
#include "test_liveoutput.moc"
