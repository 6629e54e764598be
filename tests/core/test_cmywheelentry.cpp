/*
 * Checks how entering the CMY-and-wheel page through enterPage binds channels to the CMY grid and
 * the colour-wheel grid, and how it fills their default levels. Each test builds a Fixture, sets
 * the channel attributes with chooseAll, chooseAttribute or forceAttributes, and enters the page
 * from the page button or from the loader. It then compares headers, cell texts, the
 * cmyWheelChannels binding and its entered snapshot. Cyan, Magenta and Yellow channels are ranked
 * in channel order, so the nth channel of a kind lands in group n, while Color channels fill the
 * wheel columns in channel order. The cases cover kept edits, refilled groups, per-kind limit
 * messages and pending page marks.
 */
#include "model/fixture.h"
#include "pagefixture.h"
#include "tables/pageentry.h"

#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Column of the CMY grid: group 1..4, kind C M Y = 0..2.
int col(int group, int kind)
{
    // Three columns per group, so col(2, M) is 3 + 1 = 4 and col(4, Y) is 9 + 2 = 11.
    return (group - 1) * 3 + kind;
}

// These kind indices serve both as col() offsets and as the first index of the Binding tables,
// where index 3 is the wheel.
constexpr int C = 0, M = 1, Y = 2;

// Takes a 1-based row and passes row - 1, so row 1 reads grid row index 0.
QStringList groupRow(const Fixture &f, int group, int row)
{
    return { f.cmy.cell(col(group, C), row - 1), f.cmy.cell(col(group, M), row - 1),
        f.cmy.cell(col(group, Y), row - 1) };
}

} // namespace

// Qt Test runs each private slot as one case, and each _data slot supplies the rows for the slot
// of the same name.
class TestCmyWheelEntry : public QObject
{
    Q_OBJECT

private slots:
    void completeGroupGetsDefaults();
    void unchangedGroupKeepsEdits();
    void incompleteGroupsReadZero();
    void wheelColumnsKeepTheirLevels();
    void limitMessages_data();
    void limitMessages();
    void refusalOpensPageUntouched();
    void clearsOwnMarksOnly();
    void noChannelsKeepsPageMark();
};

void TestCmyWheelEntry::completeGroupGetsDefaults()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Cyan, Attr::Magenta, Attr::Yellow }));
    // This stray text sits in group 2's cyan column, which no channel binds; the check below
    // expects the entry to empty it.
    f.cmy.setCellRaw(col(2, C), 0, u"9"_s);

    const Result<Page> entry = enterPage(f, Page::CmyWheel, Origin::PageButton);
    QVERIFY(entry.value);
    QCOMPARE(entry.message(), QString());
    // Only group 1 is bound, to channels 1 to 3 in the order chosen; every other column keeps its
    // idle header.
    QCOMPARE(headers(f, Grid::Cmy),
        idleHeadersExcept(f.cmy, { { col(1, C), 1 }, { col(1, M), 2 }, { col(1, Y), 3 } }));
    QCOMPARE(f.cmy.caption(col(1, M)), u"M---1"_s);
    QCOMPARE(f.colourWheel.caption(3), u"C_W4"_s);
    QCOMPARE(groupRow(f, 1, 1), (QStringList { u"255"_s, u"0"_s, u"0"_s }));
    QCOMPARE(groupRow(f, 1, 12), (QStringList { u"0"_s, u"255"_s, u"100"_s }));
    QCOMPARE(groupRow(f, 1, 24), (QStringList { u"255"_s, u"0"_s, u"255"_s }));
    QCOMPARE(columnTexts(f.cmy, col(2, C)), sameTexts(f.cmy, {}));
    // No Color attribute was chosen, so no wheel column is bound.
    QVERIFY(!anyColumnBound(f, Grid::ColourWheel));
    // Rows are C, M, Y and the wheel, and columns are the four groups; 0 means no channel.
    QCOMPARE(f.cmyWheelChannels,
        (Binding<4, 4> { { { 1, 0, 0, 0 }, { 2, 0, 0, 0 }, { 3, 0, 0, 0 }, {} } }));
    // A successful entry records the binding it applied; later entries compare against this record
    // to tell which groups changed.
    QVERIFY(f.enteredCmyWheelChannels == f.cmyWheelChannels);
}

void TestCmyWheelEntry::unchangedGroupKeepsEdits()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Cyan, Attr::Magenta, Attr::Yellow }));
    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    // Row index 4 of group 1's magenta column; the re-entry below keeps it because the bindings
    // are the same.
    QVERIFY(f.cmy.setCell(col(1, M), 4, u"77"_s));

    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    QCOMPARE(f.cmy.cell(col(1, M), 4), u"77"_s);
    QCOMPARE(boundHeader(f, Grid::Cmy, col(1, M)), u"CH2"_s);

    // Yellow gone: cyan and magenta have no steps, and the yellow column loses its levels.
    QCOMPARE(f.chooseAttribute(2, Attr::Pan).message(), QString());
    // chooseAttribute takes a 0-based index, so index 2 above is channel 3, the Yellow one, which
    // makes group 1 count as changed.
    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    QCOMPARE(columnTexts(f.cmy, col(1, C)), sameTexts(f.cmy, u"0"_s));
    QCOMPARE(columnTexts(f.cmy, col(1, M)), sameTexts(f.cmy, u"0"_s));
    QCOMPARE(columnTexts(f.cmy, col(1, Y)), sameTexts(f.cmy, {}));
    QVERIFY(!isBound(f, Grid::Cmy, col(1, Y)));
    // The binding table drops the yellow channel as well.
    QCOMPARE(f.cmyWheelChannels[Y][0], 0);
}

void TestCmyWheelEntry::incompleteGroupsReadZero()
{
    Fixture f;
    // The first Cyan goes to group 1 and the second to group 2, and neither group has magenta or
    // yellow.
    QVERIFY(chooseAll(f, { Attr::Cyan, Attr::Cyan }));
    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    QCOMPARE(
        headers(f, Grid::Cmy), idleHeadersExcept(f.cmy, { { col(1, C), 1 }, { col(2, C), 2 } }));
    // A group that lacks any of C, M or Y gets no steps, so its bound columns read "0" on every
    // row.
    QCOMPARE(columnTexts(f.cmy, col(1, C)), sameTexts(f.cmy, u"0"_s));
    QCOMPARE(columnTexts(f.cmy, col(2, C)), sameTexts(f.cmy, u"0"_s));
}

void TestCmyWheelEntry::wheelColumnsKeepTheirLevels()
{
    using namespace Attr;
    Fixture f;
    // Color on channel 4 is the only wheel channel; Pan on channel 5 binds nothing.
    QVERIFY(chooseAll(f, { Cyan, Magenta, Yellow, Color, Pan }));
    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    // Unbound wheel columns show CHX.
    QCOMPARE(
        headers(f, Grid::ColourWheel), (QStringList { u"CH4"_s, u"CHX"_s, u"CHX"_s, u"CHX"_s }));
    QCOMPARE(columnTexts(f.colourWheel, 0), sameTexts(f.colourWheel, {})); // no default steps
    QVERIFY(f.cmy.setCell(col(1, C), 0, u"12"_s));
    QVERIFY(f.colourWheel.setCell(0, 0, u"40"_s));

    // The wheel moves and a second one joins: the CMY group is not touched.
    QCOMPARE(f.chooseAttribute(3, Pan).message(), QString());
    // Index 3 is channel 4 and index 4 is channel 5, so the wheel moves from channel 4 to channel
    // 5; once the count is six, channel 6 adds a second wheel.
    QCOMPARE(f.chooseAttribute(4, Color).message(), QString());
    QVERIFY(f.applyCount(6));
    QCOMPARE(f.chooseAttribute(5, Color).message(), QString());
    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    QCOMPARE(
        headers(f, Grid::ColourWheel), (QStringList { u"CH5"_s, u"CH6"_s, u"CHX"_s, u"CHX"_s }));
    // Wheel column 0 keeps "40" although its channel changed from 4 to 5, so moving a wheel does
    // not reset its levels.
    QCOMPARE(f.colourWheel.cell(0, 0), u"40"_s);
    QCOMPARE(columnTexts(f.colourWheel, 1), sameTexts(f.colourWheel, {}));
    QCOMPARE(f.cmy.cell(col(1, C), 0), u"12"_s);
    // The entered wheel row now lists channels 5 and 6.
    QCOMPARE(f.enteredCmyWheelChannels[3], (std::array<int, 4> { 5, 6, 0, 0 }));
}

void TestCmyWheelEntry::limitMessages_data()
{
    // Each row gives the attributes for channels 1 onward and the limit message expected on entry.
    QTest::addColumn<QList<int>>("attributes");
    QTest::addColumn<QString>("message");

    using namespace Attr;
    QTest::newRow("five cyan") << repeated(Cyan, 5) << u"Cyan 属性超出最大数量"_s;
    // The Colors come first in channel order, yet Magenta is named, so the CMY kinds are checked
    // before the wheel.
    QTest::newRow("five wheels and five magenta: magenta first")
        << repeated(Color, 5) + repeated(Magenta, 5) << u"Magenta 属性超出最大数量"_s;
    QTest::newRow("five yellow") << repeated(Yellow, 5) << u"Yellow 属性超出最大数量"_s;
    // Five of one kind is one more than the four groups or wheel columns.
    QTest::newRow("five wheels") << repeated(Color, 5) << u"Color 属性超出最大数量"_s;
}

void TestCmyWheelEntry::limitMessages()
{
    QFETCH(QList<int>, attributes);
    QFETCH(QString, message);

    Fixture f;
    // The over-limit channel lists are put in place first, and the copy lets both origins start
    // from the same state.
    forceAttributes(f, attributes);
    Fixture viaLoader = f;

    const Result<Page> entry = enterPage(f, Page::CmyWheel, Origin::PageButton);
    // From the page button the CMY page still opens and only reports the limit.
    QVERIFY(entry.value);
    QCOMPARE(entry.message(), message);

    const Result<Page> loaded = enterPage(viaLoader, Page::CmyWheel, Origin::Loader);
    // From the loader the same limit refuses entry, and both fixtures end equal, so the origin
    // changes only the returned value.
    QVERIFY(!loaded.value);
    QCOMPARE(loaded.message(), message);
    QVERIFY(viaLoader == f);
}

void TestCmyWheelEntry::refusalOpensPageUntouched()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, { Cyan, Magenta, Yellow, Color }));
    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    QVERIFY(f.cmy.setCell(col(1, C), 0, u"12"_s));
    QVERIFY(f.colourWheel.setCell(0, 0, u"40"_s));
    // This snapshot of the tables and bindings after the good entry is compared after the refused
    // one.
    const Fixture left = f;

    // Channel 1 gives up its Cyan to five later ones: group 1 changes, and the entry is refused.
    forceAttributes(f, QList<int> { Pan, Magenta, Yellow, Pan } + repeated(Cyan, 5));
    // The mark is set by hand so the test can see the refused entry clear it.
    f.pagePending[Page::CmyWheel] = true;
    const Result<Page> entry = enterPage(f, Page::CmyWheel, Origin::PageButton);
    // The page opens with the Cyan limit message, yet neither grid changes.
    QVERIFY(entry.value);
    QCOMPARE(entry.message(), u"Cyan 属性超出最大数量"_s);
    QVERIFY(f.cmy == left.cmy);
    QVERIFY(f.colourWheel == left.colourWheel);
    // Cyan channels 5 to 9 exceed four groups, and only the first four are recorded.
    QCOMPARE(f.cmyWheelChannels[C], (std::array<int, 4> { 5, 6, 7, 8 }));
    QVERIFY(!f.pagePending[Page::CmyWheel]);
    // The refused entry zeroes group 1 in the entered snapshot, which forces defaults at the next
    // entry.
    for (int kind : { C, M, Y })
        QCOMPARE(f.enteredCmyWheelChannels[kind][0], 0);
    QCOMPARE(f.enteredCmyWheelChannels[3][0], 4); // the wheel is no part of a group

    // Set back as it was: the group still counts as changed and gets its defaults again.
    forceAttributes(f, { Cyan, Magenta, Yellow, Color });
    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    QCOMPARE(f.cmy.cell(col(1, C), 0), u"255"_s);
    // The wheel edit survives, because only the CMY groups are reset.
    QCOMPARE(f.colourWheel.cell(0, 0), u"40"_s);
}

void TestCmyWheelEntry::clearsOwnMarksOnly()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, { Cyan, Gobo, Color, Yellow }));
    QVERIFY(f.applyCount(3)); // removes a Yellow
    // Shrinking the count marked only the CMY page; GoboShow is marked by hand to check that it
    // survives.
    QCOMPARE(f.pagePending, (PageMarks { Page::CmyWheel }));
    f.pagePending[Page::GoboShow] = true;

    // A loader entry returns no page, yet it still clears the CMY mark and binds the remaining
    // cyan.
    const Result<Page> entry = enterPage(f, Page::CmyWheel, Origin::Loader);
    QVERIFY(!entry.value);
    // Only the CMY mark is cleared, and the GoboShow mark set by hand remains in both pendingMarks
    // and pagePending.
    QCOMPARE(f.pendingMarks[0], Page::Main);
    QCOMPARE(f.pendingMarks[1], Page::GoboShow);
    QCOMPARE(f.pendingMarks[2], Page::Main);
    QCOMPARE(f.pagePending, (PageMarks { Page::GoboShow }));
    QCOMPARE(boundHeader(f, Grid::Cmy, col(1, C)), u"CH1"_s);
}

void TestCmyWheelEntry::noChannelsKeepsPageMark()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Cyan, Attr::Color }));
    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    QVERIFY(f.colourWheel.setCell(0, 3, u"40"_s));
    // A count of zero removes every channel and marks the page pending.
    QVERIFY(f.applyCount(0));
    QVERIFY(f.pagePending[Page::CmyWheel]);

    // With no channels the page still opens but keeps its pending mark, and every column and
    // binding is cleared, including the wheel edit at row index 3.
    QVERIFY(enterPage(f, Page::CmyWheel, Origin::PageButton).value);
    QVERIFY(f.pagePending[Page::CmyWheel]);
    QCOMPARE(columnTexts(f.cmy, col(1, C)), sameTexts(f.cmy, {}));
    QCOMPARE(columnTexts(f.colourWheel, 0), sameTexts(f.colourWheel, {}));
    QVERIFY(f.cmyWheelChannels == (Binding<4, 4> {}));
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application, and the .moc include provides the
// Q_OBJECT code.
QTEST_GUILESS_MAIN(TestCmyWheelEntry)
#include "test_cmywheelentry.moc"
