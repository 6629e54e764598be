/*
 * Tests for ProfileWriter, which turns a Fixture into profile bytes (buildProfile) and checks it
 * first (validate). The profile tests compare whole profiles, template lines, channel rows and the
 * colour, gobo and show tables against exact text. They build each case from spotFixture or an
 * empty Fixture, using the profilefixtures.h helpers that choose attributes, enter pages and fill
 * table columns. The validation tests run a chain of setup steps on the spot example and check
 * which one message wins when several faults are present, and that validate leaves the fixture
 * unchanged.
 */
#include "model/messages.h"
#include "profile/profiletemplate.h"
#include "profile/profilewriter.h"
#include "profilefixtures.h"

#include <QMap>
#include <QTest>

#include <functional>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

using Setup = std::function<void(Fixture &)>;
// Registers the std::function type so QTest::addColumn<Setup> and QFETCH can carry a build step as
// a data column.
Q_DECLARE_METATYPE(Setup)
using Lines = QMap<int, QByteArray>;

namespace {

// The lines of a colour table: header and 24 lines, starting at the header.
QByteArrayList linesStartingAt(const QByteArray &bytes, const char *tag, qsizetype count)
{
    // Returns up to count lines from the first line that begins with tag; mid clamps, so a table
    // near the end yields fewer lines than asked for.
    const QByteArrayList lines = profileLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(tag))
            return lines.mid(i, count);
    }
    // An absent tag gives an empty list, so callers' size checks fail cleanly instead of indexing
    // past the end.
    return {};
}

// The lines of a colour table: header and 24 lines, starting at the header.
QByteArrayList colourLines(const QByteArray &bytes)
{
    // 25 lines: the COLOUR header and the 24 level rows that follow it.
    return linesStartingAt(bytes, "COLOUR", 25);
}

// Twelve channels that pin the layout of a channel row.
Fixture rowLayoutFixture()
{
    Fixture f;
    f.setName(u"ROWS"_s);
    // Ten Generic channels, so the tenth has occurrence 10, written in its row as ':'.
    QList<int> attributes(10, Attr::Generic);
    attributes << Attr::ShutterStrobe << Attr::ShutterStrobe << Attr::Pan;
    chooseAll(f, attributes);
    f.setLabel(0, u"Foggy"_s);
    // Channel 11 gets a strobe range of 0, 0, 0, which channelRows expects as "T 0 ... 0 0".
    f.openStrobeRange(10);
    f.acceptStrobeRange(10, { u"0"_s, u"0"_s, u"0"_s });
    f.setLabel(11, u"Strobe"_s);
    f.openStrobeRange(11);
    // Channel 12's range 100, 100, 200 fills the level column and the two tail columns of its row.
    f.acceptStrobeRange(11, { u"100"_s, u"100"_s, u"200"_s });
    f.setLabel(12, u"红光"_s);
    // "007" is written as the level 7, and the GBK label keeps its byte width in the row.
    f.setValue(12, u"007"_s);
    return f;
}

} // namespace

// QTest runs each private slot as a test function; a slot named X_data supplies the rows for slot
// X.
class TestProfileWriter : public QObject
{
    Q_OBJECT

private slots:
    void exampleByteForByte();
    void fixtureWithoutTablesKeepsTheTemplate();
    void channelRows_data();
    void channelRows();
    void colourTable_data();
    void colourTable();
    void goboRowsOnlyThoseHoldingLevels();
    void validationOrder_data();
    void validationOrder();
};

void TestProfileWriter::exampleByteForByte()
{
    const QByteArray expected = spotBytes();
    QVERIFY(!expected.isEmpty());
    Fixture f = spotFixture();
    QCOMPARE(ProfileWriter::validate(f).message(), QString());
    const QByteArray written = ProfileWriter::buildProfile(f);
    // The spot example profile has exactly 143 lines.
    QCOMPARE(profileLines(written).size(), 143);
    // Line by line first, so that a failure names the line.
    const QByteArrayList got = profileLines(written);
    const QByteArrayList want = profileLines(expected);
    // Compares only up to the shorter list so a mismatch reports its line; the whole-array
    // comparison after it catches extra lines and any byte the split does not compare.
    for (qsizetype i = 0; i < qMin(got.size(), want.size()); ++i)
        QCOMPARE(got[i], want[i]);
    QCOMPARE(written, expected);
}

void TestProfileWriter::fixtureWithoutTablesKeepsTheTemplate()
{
    Fixture f;
    f.setName(u"灯A"_s);
    chooseAll(f, { Attr::Pan, Attr::Dimmer });
    const QByteArray written = ProfileWriter::buildProfile(f);

    // Every newline must belong to a CRLF pair.
    QCOMPARE(written.count("\r\n"), written.count('\n'));
    // The file ends with the GBK-encoded end marker, then an empty line.
    QVERIFY(written.endsWith(gbk(u";文件结束"_s) + "\r\n\r\n"));
    const QByteArrayList lines = profileLines(written);
    // With no tables the output is the template's 105 lines plus one row for each of the two
    // channels.
    QCOMPARE(lines.size(), 105 + 2);
    QCOMPARE(lines[7], "DEVICE  " + gbk(u"灯A"_s));
    QCOMPARE(lines[11], "CHANNEL  2");
    QCOMPARE(lines[48], "1    K    128  1    Pan            1");
    QCOMPARE(lines[49], "2    S    255  1    Dimmer        11");
    // The markers of the three absent tables, moved down by the two rows.
    QCOMPARE(lines[59 + 2], ";COLOUR   ;Colour ");
    QCOMPARE(lines[71 + 2], "GOBO  1    1   ;GOBO" + QByteArray(34, ' '));
    QCOMPARE(lines[82 + 2],
        ";SHOW ;show" + QByteArray(22, ' ') + gbk(u"如果没有SHOW功能,就在SHOW前面加;号"_s)
            + QByteArray(9, ' '));
    // Each template line except the device and channel-count lines must appear unchanged; lines
    // after the channel table tag are shifted down by the two rows.
    for (int n = 0; n < ProfileTemplate::LineCount; ++n) {
        if (n != ProfileTemplate::DeviceLine && n != ProfileTemplate::ChannelLine)
            QCOMPARE(
                lines[n <= ProfileTemplate::ChannelTableTag ? n : n + 2], ProfileTemplate::line(n));
    }
}

void TestProfileWriter::channelRows_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QByteArray>("row");

    // Row 1 shows its own label "Foggy"; rows 2 to 10 fall back to "Genric".
    QTest::newRow("generic showing its label")
        << 1 << QByteArray("1    0      0  1    Foggy        45");
    QTest::newRow("ninth of one attribute")
        << 9 << QByteArray("9    0      0  9    Genric        45");
    // The occurrence column is one character wide, so occurrence 10 becomes ':'.
    QTest::newRow("tenth: channel 10, occurrence ':'")
        << 10 << QByteArray("10   0      0  :    Genric        45");
    QTest::newRow("strobe range 0 to 0")
        << 11 << QByteArray("11   T      0  1    Shuttr    0    0");
    QTest::newRow("6-byte label, then the tail")
        << 12 << QByteArray("12   T    100  2    Strobe  100  200");
    QTest::newRow("GBK label, level as its number")
        << 13 << "13   K      7  1    " + gbk(u"红光"_s) + "         1";
}

void TestProfileWriter::channelRows()
{
    QFETCH(int, channel);
    QFETCH(QByteArray, row);
    Fixture f = rowLayoutFixture();
    QCOMPARE(ProfileWriter::validate(f).message(), QString());
    QCOMPARE(profileLines(ProfileWriter::buildProfile(f)).value(47 + channel), row);
    // Building the profile also leaves the tenth row's attribute as GenericShowingLabel and its
    // occurrence as 10.
    QCOMPARE(f.rows[9].attribute, Attr::GenericShowingLabel);
    QCOMPARE(f.occurrenceOf(9), 10);
}

void TestProfileWriter::colourTable_data()
{
    QTest::addColumn<Setup>("build");
    QTest::addColumn<Lines>("expected"); // line of the table (0: its header) -> its text

    // Every colour-table line is padded to 133 bytes; a row without levels is all spaces.
    const QByteArray blank(133, ' ');
    const auto line = [](const char *text) { return padded(text, 133); };

    // Header: three colour channels, numbered 2, 3 and 4, since the dimmer takes channel 1.
    Lines empty { { 0, line("COLOUR  3    2    3    4") } };
    for (int r = 1; r <= 24; ++r)
        empty.insert(r, blank);
    QTest::newRow("columns without levels") << Setup([](Fixture &f) {
        f.setName(u"RGB"_s);
        chooseAll(f, { Attr::Dimmer, Attr::Red, Attr::Green, Attr::Blue });
        enterPage(f, Page::ColourMix, Origin::PageButton);
        for (int column = 0; column < 3; ++column)
            fillColumn(f.colourMix, column, {});
    }) << empty;

    // Two RGB groups: columns 0 to 2 hold three levels, columns 6 to 8 one. Rows run to the
    // longest group (3), and the shorter group is padded with 0 (e.g. row 2 ends "0 0 0"). Row 4
    // stays blank.
    QTest::newRow("rows follow the longest group") << Setup([](Fixture &f) {
        f.setName(u"TWO"_s);
        chooseAll(f, { Attr::Red, Attr::Green, Attr::Blue, Attr::Red, Attr::Green, Attr::Blue });
        enterPage(f, Page::ColourMix, Origin::PageButton);
        fillColumn(f.colourMix, 0, { u"1"_s, u"2"_s, u"3"_s });
        fillColumn(f.colourMix, 1, { u"4"_s, u"5"_s, u"6"_s });
        fillColumn(f.colourMix, 2, { u"7"_s, u"8"_s, u"999"_s });
        fillColumn(f.colourMix, 6, { u"10"_s });
        fillColumn(f.colourMix, 7, { u"11"_s });
        fillColumn(f.colourMix, 8, { u"12"_s });
    })
                                                   << Lines { { 0,
                                                                  line("COLOUR  6    1    2    3   "
                                                                       " 4    5    6") },
                                                          { 1,
                                                              line("             1    4    7   10  "
                                                                   " 11   12") },
                                                          { 2,
                                                              line("             2    5    8    0  "
                                                                   "  0    0") },
                                                          { 3,
                                                              line("             3    6  999    0  "
                                                                   "  0    0") },
                                                          { 4, blank } };

    // The wheel column comes after the mix columns; its four levels outrun the two mix rows, so
    // mix columns read 0 in rows 3 and 4.
    QTest::newRow("colour-wheel levels beyond the colour-mix rows")
        << Setup([](Fixture &f) {
               f.setName(u"WHEEL"_s);
               chooseAll(f, { Attr::Red, Attr::Green, Attr::Blue, Attr::Color });
               enterPage(f, Page::ColourMix, Origin::PageButton);
               enterPage(f, Page::CmyWheel, Origin::PageButton);
               fillColumn(f.colourMix, 0, { u"255"_s, u"0"_s });
               fillColumn(f.colourMix, 1, { u"0"_s, u"255"_s });
               fillColumn(f.colourMix, 2, { u"0"_s, u"0"_s });
               fillColumn(f.colourWheel, 0, { u"10"_s, u"20"_s, u"30"_s, u"40"_s });
           })
        << Lines { { 0, line("COLOUR  4    1    2    3    4") },
               { 1, line("           255    0    0   10") },
               { 2, line("             0  255    0   20") },
               { 3, line("             0    0    0   30") },
               { 4, line("             0    0    0   40") }, { 5, blank } };

    // The CMY defaults fill all 24 rows.
    QTest::newRow("CMY without colour mix")
        << Setup([](Fixture &f) {
               // No colour-mix levels are entered; only rows 1, 12 and 24 of the CMY defaults are
               // sampled.
               f.setName(u"CMY"_s);
               chooseAll(f, { Attr::Cyan, Attr::Magenta, Attr::Yellow });
               enterPage(f, Page::CmyWheel, Origin::PageButton);
           })
        << Lines { { 0, line("COLOUR  3    1    2    3") }, { 1, line("           255    0    0") },
               { 12, line("             0  255  100") }, { 24, line("           255    0  255") } };
}

void TestProfileWriter::colourTable()
{
    QFETCH(Setup, build);
    QFETCH(Lines, expected);
    // Starts from an empty fixture, not the spot example, so only the row's setup shapes the
    // table.
    Fixture f;
    build(f);
    const QByteArrayList lines = colourLines(ProfileWriter::buildProfile(f));
    // A missing or short table fails here, before the keyed comparisons index into it.
    QCOMPARE(lines.size(), 25);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(lines[it.key()], it.value());
}

void TestProfileWriter::goboRowsOnlyThoseHoldingLevels()
{
    // Twelve channels: gobo at 3 and 12, show at 9.
    const QList<int> attributes = { Attr::Pan, Attr::Tilt, Attr::Gobo, Attr::Dimmer, Attr::Focus,
        Attr::Iris, Attr::Prism, Attr::Frost, Attr::Show, Attr::Effect, Attr::Laser, Attr::Gobo };
    Fixture f;
    f.setName(u"GOBO"_s);
    chooseAll(f, attributes);
    enterPage(f, Page::GoboShow, Origin::PageButton);
    fillColumn(f.gobo, 0, { u"5"_s, u"6"_s });
    fillColumn(f.gobo, 1, { u"255"_s, u"0"_s });
    // The show column is entered but left without levels.
    fillColumn(f.shows, 0, {});

    const QByteArray written = ProfileWriter::buildProfile(f);
    // Header "GOBO 2 3 12" gives the count and both channel numbers; only the two rows holding
    // levels follow, each padded to 36 bytes, then GEND.
    QCOMPARE(linesStartingAt(written, "GOBO", 4),
        (QByteArrayList { padded("GOBO  2    3   12", 36), padded("           5  255", 36),
            padded("           6    0", 36), "GEND" }));
    // A show channel whose column holds no level: the header alone.
    QCOMPARE(linesStartingAt(written, "SHOW", 2),
        (QByteArrayList { padded("SHOW  1    9", 31), "SHEND" }));
}

void TestProfileWriter::validationOrder_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("message");

    // Each helper takes a row index and returns a step that breaks that row of the spot example.
    const auto clearLabel
        = [](int row) { return [row](Fixture &f) { f.rows[row].label.clear(); }; };
    const auto clearValue
        = [](int row) { return [row](Fixture &f) { f.rows[row].defaultValue.clear(); }; };
    const auto noAttribute
        = [](int row) { return [row](Fixture &f) { f.rows[row].attribute = Attr::None; }; };
    // Runs the given steps in order as one Setup, so a data row can combine several faults.
    const auto all = [](QList<Setup> steps) {
        return Setup([steps](Fixture &f) {
            for (const Setup &step : steps)
                step(f);
        });
    };
    // Colour-mix group 1 gives red a level in row 5 but not green and blue.
    const Setup partialColour = [](Fixture &f) { f.colourMix.setCellRaw(0, 4, u"9"_s); };
    // Channel 1 becomes a second gobo channel; giving it one level against two in the other column
    // makes the second gobo row partial.
    const Setup partialGobo = [](Fixture &f) {
        f.chooseAttribute(0, Attr::Gobo);
        enterPage(f, Page::GoboShow, Origin::PageButton);
        fillColumn(f.gobo, 0, { u"1"_s });
        fillColumn(f.gobo, 1, { u"1"_s, u"2"_s });
    };
    // Channel 2 becomes a show channel with one level in the second show column.
    const Setup partialShow = [](Fixture &f) {
        f.chooseAttribute(1, Attr::Show);
        enterPage(f, Page::GoboShow, Origin::PageButton);
        fillColumn(f.shows, 1, { u"1"_s });
    };
    // Marks a channel as still needing the given page, and pageMark marks a whole page; validate
    // reports these as "enter page" messages.
    const auto mark
        = [](int row, Page m) { return [row, m](Fixture &f) { f.pendingMarks[row] = m; }; };
    const auto pageMark
        = [](Page page) { return [page](Fixture &f) { f.pagePending[page] = true; }; };

    // The spot example alone validates with no message.
    QTest::newRow("savable") << Setup([](Fixture &) {}) << QString();
    QTest::newRow("name empty beats count 0") << Setup([](Fixture &f) {
        f.name.clear();
        f.applyCount(0);
    }) << Msg::nameEmpty();
    QTest::newRow("count 0") << Setup([](Fixture &f) { f.applyCount(0); }) << Msg::countZero();
    // In each pair below, the expected message shows which fault validate reports first.
    QTest::newRow("channel 2 no attribute, channel 5 no label")
        << all({ noAttribute(1), clearLabel(4) }) << Msg::labelEmpty();
    QTest::newRow("channel 2 no label, channel 5 no value")
        << all({ clearLabel(1), clearValue(4) }) << Msg::valueEmpty();
    QTest::newRow("one channel: attribute and value")
        << all({ noAttribute(2), clearValue(2) }) << Msg::valueEmpty();
    QTest::newRow("one channel: all three")
        << all({ clearLabel(2), noAttribute(2), clearValue(2) }) << Msg::labelEmpty();
    QTest::newRow("generic showing its label passes")
        << Setup([](Fixture &f) { f.chooseAttribute(0, Attr::Generic); }) << QString();
    QTest::newRow("colour after the rows")
        << all({ clearLabel(8), partialColour }) << Msg::colourInputError();
    QTest::newRow("gobo after colour")
        << all({ partialColour, partialGobo }) << Msg::goboInputError();
    QTest::newRow("show after gobo") << all({ partialGobo, partialShow }) << Msg::showInputError();
    // Only filled steps are written, so a step below an empty one would reopen moved up.
    // The example's gobo steps 1 to 3 and shows 1 and 2, with the first of each emptied.
    const Setup goboGap = [](Fixture &f) { f.gobo.setCellRaw(0, 0, {}); };
    const Setup showGap = [](Fixture &f) { f.shows.setCellRaw(0, 0, {}); };
    QTest::newRow("gobo step empty above a filled one") << goboGap << Msg::goboStepEmpty(1);
    QTest::newRow("show empty above a filled one") << showGap << Msg::showStepEmpty(1);
    QTest::newRow("partial gobo row beats its gap")
        << all({ goboGap, partialGobo }) << Msg::goboInputError();
    // Channels 6 and 7 become Pan, leaving one colour channel bound; its two levels alone give no
    // error.
    QTest::newRow("one bound colour is never partial") << Setup([](Fixture &f) {
        f.chooseAttribute(5, Attr::Pan);
        f.chooseAttribute(6, Attr::Pan);
        enterPage(f, Page::ColourMix, Origin::PageButton);
        fillColumn(f.colourMix, 0, { u"1"_s, u"2"_s });
    }) << QString();
    // Amber and UV column lengths of 2 and 1 make a partial colour row.
    QTest::newRow("amber and UV group") << Setup([](Fixture &f) {
        f.chooseAttribute(4, Attr::Amber);
        f.chooseAttribute(5, Attr::UV);
        f.chooseAttribute(6, Attr::Pan);
        enterPage(f, Page::ColourMix, Origin::PageButton);
        fillColumn(f.colourMix, 4, { u"1"_s, u"2"_s });
        fillColumn(f.colourMix, 5, { u"1"_s });
    }) << Msg::colourInputError();
    QTest::newRow("CMY group") << Setup([](Fixture &f) {
        f.chooseAttribute(4, Attr::Pan);
        f.chooseAttribute(5, Attr::Pan);
        f.chooseAttribute(6, Attr::Pan);
        enterPage(f, Page::ColourMix, Origin::PageButton);
        f.chooseAttribute(0, Attr::Cyan);
        f.chooseAttribute(1, Attr::Magenta);
        enterPage(f, Page::CmyWheel, Origin::PageButton);
        // Emptying the last CMY row of the magenta column leaves that row partial.
        f.cmy.setCellRaw(1, 23, {});
    }) << Msg::colourInputError();
    // In the mark rows the reported page is the one found last: a later channel over an earlier
    // one, page marks over channel marks, and among page marks colour mix, then CMY wheel, then
    // gobo/show.
    QTest::newRow("a pending mark beats everything")
        << all({ clearLabel(0), partialColour, partialGobo, partialShow, mark(6, Page::ColourMix) })
        << Msg::enterColourMix();
    QTest::newRow("the later channel's mark")
        << all({ mark(2, Page::GoboShow), mark(6, Page::ColourMix) }) << Msg::enterColourMix();
    QTest::newRow("CMY mark") << all({ mark(6, Page::ColourMix), mark(7, Page::CmyWheel) })
                              << Msg::enterCmyWheel();
    QTest::newRow("page marks after channel marks")
        << all({ mark(7, Page::CmyWheel), pageMark(Page::ColourMix) }) << Msg::enterColourMix();
    QTest::newRow("page marks: colour mix, then CMY")
        << all({ pageMark(Page::ColourMix), pageMark(Page::CmyWheel) }) << Msg::enterCmyWheel();
    QTest::newRow("page marks: gobo and show last")
        << all({ pageMark(Page::GoboShow), pageMark(Page::CmyWheel), pageMark(Page::ColourMix) })
        << Msg::enterGoboShow();
    // A fixture opened from a file can carry more channels of a kind than a profile holds.
    QTest::newRow("five Shutter/Strobe channels") << Setup([](Fixture &f) {
        // Five Shutter/Strobe channels where the limit passed to the message is 4.
        for (int row : { 0, 1, 2, 5, 6 })
            f.rows[row].attribute = Attr::ShutterStrobe;
    }) << Msg::tooManyChannels(u"Shutter/Strobe"_s, 4);
    QTest::newRow("a too-large table comes before the rows") << Setup([](Fixture &f) {
        for (int row : { 0, 1, 2, 5, 6 })
            f.rows[row].attribute = Attr::ShutterStrobe;
        // With the same five channels plus an empty label, the empty label is the message
        // expected.
        f.rows[3].label.clear();
    }) << Msg::labelEmpty();
    QTest::newRow("25 colour channels") << Setup([](Fixture &f) {
        // Six colour attributes four times each plus one Color makes 25 colour channels.
        forceAttributes(f,
            repeated(Attr::Red, 4) + repeated(Attr::Green, 4) + repeated(Attr::Blue, 4)
                + repeated(Attr::White, 4) + repeated(Attr::Amber, 4) + repeated(Attr::UV, 4)
                + QList<int> { Attr::Color });
        // Every row gets a label and a value so that only the colour limit can fail.
        for (int row = 0; row < f.channelCount; ++row) {
            f.rows[row].label = u"C"_s;
            f.rows[row].defaultValue = u"0"_s;
        }
    }) << Msg::colourBeyondLimit();
}

void TestProfileWriter::validationOrder()
{
    QFETCH(Setup, setup);
    QFETCH(QString, message);
    // Each row starts from the spot example, which validates cleanly.
    Fixture f = spotFixture();
    setup(f);
    const Fixture before = f;
    QCOMPARE(ProfileWriter::validate(f).message(), message);
    // validate must not modify the fixture it checks.
    QVERIFY(f == before);
}

// Generates main with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestProfileWriter)
#include "test_profilewriter.moc"
