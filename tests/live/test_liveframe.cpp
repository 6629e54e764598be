// What live output sends, worked out without a daemon: the levels of a fixture, and the strict
// reading of universe, address, port and CHANNEL=LEVEL.
#include "files.h"
#include "ldfprocess.h"
#include "pagefixture.h"

#include "dmxaddress.h"
#include "dmxoutput.h"
#include "liveframe.h"
#include "profile/profilefile.h"

#include <QTest>

using namespace qx7;
using namespace qx7::Live;

// Every slot but the last works on LiveLevels and the readers directly; the last runs the ldf tool
// as a process.
class TestLiveFrame : public QObject
{
    Q_OBJECT

private slots:
    // Defaults, an empty value box as 0, smoke outputs at 0 until touched, a touched channel at
    // its level.
    void levelsFollowDefaultsAndTouches()
    {
        Fixture fixture;
        QVERIFY(
            test::chooseAll(fixture, { Attr::Dimmer, Attr::Generic, Attr::Pan, Attr::Generic }));
        fixture.setValue(0, QStringLiteral("200"));
        QVERIFY(!fixture.setLabel(1, QStringLiteral("Fog")).refused());
        fixture.setValue(1, QStringLiteral("180"));
        fixture.setValue(2, QString());
        // HAZE in capitals is treated the same as Fog.
        QVERIFY(!fixture.setLabel(3, QStringLiteral("HAZE")).refused());
        fixture.setValue(3, QStringLiteral("90"));

        LiveLevels levels;
        // Worked: 0xc8 is the 200 typed on channel 0; the emptied pan box and both smoke outputs
        // give 0.
        QCOMPARE(levels.levels(fixture), QByteArray("\xc8\0\0\0", 4));
        QCOMPARE(LiveLevels::defaults(fixture), QByteArray("\xc8\0\0\0", 4));
        levels.setLevel(1, 60);
        levels.setLevel(0, 300); // beyond a level: the highest
        // Touching channel 1 sends its 60 (0x3c) even though it is a smoke output, and 300 is held
        // at 255.
        QCOMPARE(levels.levels(fixture), QByteArray("\xff\x3c\0\0", 4));
        QVERIFY(levels.touched(1));
        QVERIFY(!levels.touched(3));
        // A Zeros closing ignores both the defaults and the touches.
        QCOMPARE(LiveLevels::closing(fixture, Closing::Zeros), QByteArray(4, '\0'));
        levels.clear();
        // clear forgets the touches, so the levels fall back to the defaults.
        QCOMPARE(levels.levels(fixture), LiveLevels::defaults(fixture));
    }

    // A colour step sets the channels bound to the step's columns, an empty cell to 0; a step
    // outside the grid changes nothing.
    void chosenStepSetsBoundChannels()
    {
        Fixture fixture;
        QVERIFY(!openProfileFile(fixture, test::dataPath("typical.LDF")).refused());
        LiveLevels levels;
        // Steps count from 0; this step's 255, 100 and 0 land on channels 3 to 5, while channels 1
        // and 2 keep their defaults of 128 (0x80).
        levels.chooseStep(fixture, Grid::ColourMix, 2); // 255 100 0
        QCOMPARE(levels.levels(fixture), QByteArray("\x80\x80\xff\x64\0\0", 6));
        // Empties one cell of step 5; the channel bound to that column then gets 0 rather than
        // keeping the level it had.
        fixture.colourMix.setCellRaw(1, 5, QString());
        levels.chooseStep(fixture, Grid::ColourMix, 5);
        QCOMPARE(levels.levels(fixture), QByteArray("\x80\x80\xff\0\0\0", 6));
        // Index 24 is past the last step, so the levels stay as the previous step left them.
        levels.chooseStep(fixture, Grid::ColourMix, 24);
        QCOMPARE(levels.levels(fixture), QByteArray("\x80\x80\xff\0\0\0", 6));
    }

    void universePlacesLevelsAtTheAddress()
    {
        const QByteArray levels("\1\2\3", 3);
        QByteArray expected(512, '\0');
        expected[509] = 1;
        expected[510] = 2;
        expected[511] = 3;
        // Addresses are 1-based: 510 puts the three levels at indexes 509 to 511, the last slots
        // of 512.
        QCOMPARE(LiveLevels::universe(levels, 510), expected);
        // The result is a full universe with zeros around the levels.
        QCOMPARE(LiveLevels::universe(levels, 1).first(4), QByteArray("\1\2\3\0", 4));
    }

    // For settings the expected value packs channel * 1000 + level into one int.
    void readersAreStrict_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("read"); // -1: refused
        QTest::newRow("universe 0") << "universe"
                                    << "0" << 0 << 0;
        QTest::newRow("universe highest") << "universe"
                                          << "65535" << 0 << 65535;
        QTest::newRow("universe beyond") << "universe"
                                         << "65536" << 0 << -1;
        QTest::newRow("universe sign") << "universe"
                                       << "-1" << 0 << -1;
        // A leading blank is refused rather than trimmed.
        QTest::newRow("universe blank") << "universe"
                                        << " 1" << 0 << -1;
        QTest::newRow("universe empty") << "universe"
                                        << "" << 0 << -1;
        QTest::newRow("universe other digits") << "universe"
                                               << "\u0661" << 0 << -1;
        // A place marker in what was given is shown as given, not filled.
        QTest::newRow("universe with %2") << "universe"
                                          << "1%2" << 0 << -1;
        QTest::newRow("address 1") << "address"
                                   << "1" << 36 << 1;
        QTest::newRow("address leading zeros") << "address"
                                               << "007" << 6 << 7;
        // Worked: 477 + 36 - 1 = 512, the last slot; 478 would end at 513.
        QTest::newRow("address last fit") << "address"
                                          << "477" << 36 << 477;
        QTest::newRow("address past the footprint") << "address"
                                                    << "478" << 36 << -1;
        // With no channels, address 512 still fits.
        QTest::newRow("address 512, no channels") << "address"
                                                  << "512" << 0 << 512;
        QTest::newRow("address 0") << "address"
                                   << "0" << 1 << -1;
        // Three digits with leading zeros pass, but four digits are refused.
        QTest::newRow("address four digits") << "address"
                                             << "0001" << 1 << -1;
        QTest::newRow("port") << "port"
                              << "9010" << 0 << 9010;
        QTest::newRow("port 0") << "port"
                                << "0" << 0 << -1;
        QTest::newRow("setting") << "setting"
                                 << "6=255" << 6 << 6 * 1000 + 255;
        QTest::newRow("setting channel 0") << "setting"
                                           << "0=1" << 6 << -1;
        QTest::newRow("setting beyond") << "setting"
                                        << "7=1" << 6 << -1;
        QTest::newRow("setting level 256") << "setting"
                                           << "1=256" << 6 << -1;
        // Exactly one equals sign is allowed.
        QTest::newRow("setting two equals") << "setting"
                                            << "1=2=3" << 6 << -1;
        QTest::newRow("setting empty level") << "setting"
                                             << "1=" << 6 << -1;
        QTest::newRow("setting with %2") << "setting"
                                         << "%2=1" << 6 << -1;
        // With no channels, no channel number a setting gives can be in range.
        QTest::newRow("setting no channels") << "setting"
                                             << "1=1" << 0 << -1;
    }
    void readersAreStrict()
    {
        QFETCH(QString, what);
        QFETCH(QString, text);
        QFETCH(int, channels);
        QFETCH(int, read);
        std::optional<int> value;
        QString message;
        if (what == "universe") {
            const Reading<int> r = readUniverse(text);
            value = r.value;
            message = r.message;
        } else if (what == "address") {
            const Reading<int> r = readAddress(text, channels);
            value = r.value;
            message = r.message;
        } else if (what == "port") {
            const Reading<int> r = readPort(text);
            value = r.value;
            message = r.message;
        } else {
            const Reading<ChannelLevel> r = readChannelLevel(text, channels);
            // Only a successful reading has a value to pack.
            if (r.value)
                value = r.value->channel * 1000 + r.value->level;
            message = r.message;
        }
        // value_or(-1) lets a refusal match the -1 rows.
        QCOMPARE(value.value_or(-1), read);
        // A refusal says what was given; a reading says nothing.
        QCOMPARE(message.isEmpty(), read >= 0);
        // Empty text is skipped because any message contains it; the %2 rows rely on this check to
        // find the text unfilled.
        if (read < 0 && !text.isEmpty())
            QVERIFY2(message.contains(text), qPrintable(message));
    }

    // Built without libola, ldf send says why it cannot and sends nothing.
    void sendWithoutOlaSaysSo()
    {
        // A build with OLA output is covered by test_liveoutput instead.
        if (outputAvailable())
            QSKIP("this build sends through OLA (test_liveoutput)");
        const test::Run run = test::ldf(
            { "send", test::dataPath("typical.LDF"), "--universe", "1", "--address", "1" });
        // Exit code 1 here, against 2 for a refused option in test_liveoutput.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("not available"), qPrintable(run.err));
    }
};

// A QCoreApplication is enough because no widgets are made.
QTEST_GUILESS_MAIN(TestLiveFrame)
#include "test_liveframe.moc"
