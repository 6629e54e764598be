/*
 * Checks how entering the colour-mix page through enterPage binds Red, Green, Blue, White, Amber
 * and UV channels to the colour-mix grid, and how it fills default levels. The channels of each
 * colour are ranked in channel order, so the nth channel of a colour lands in group n. The colours
 * present in a group decide which default steps it gets, and a group without all of red, green and
 * blue gets none. Each test builds a Fixture, sets channel attributes, enters from the page button
 * or the loader, and then compares headers, cells, colourMixChannels and its entered snapshot. The
 * cases cover kept edits, refilled groups, limit refusals, page marks and loader entries, which
 * prepare columns without showing the page.
 */
#include "model/fixture.h"
#include "pagefixture.h"
#include "tables/pageentry.h"

#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Column of the colour-mix grid: group 1..4, colour R G B W A U = 0..5.
int col(int group, int colour)
{
    // Six columns per group, so col(2, G) is 6 + 1 = 7 and col(4, U) is 18 + 5 = 23.
    return (group - 1) * 6 + colour;
}

// These colour indices also index the first dimension of colourMixChannels.
constexpr int R = 0, G = 1, B = 2, W = 3, A = 4, U = 5;

// Texts of one row (1-based) across the six columns of a group.
QStringList groupRow(const Fixture &f, int group, int row)
{
    // Passes row - 1 to cell, so row 1 reads grid row index 0.
    QStringList texts;
    for (int colour = 0; colour < 6; ++colour)
        texts << f.colourMix.cell(col(group, colour), row - 1);
    return texts;
}

} // namespace

class TestColourMixEntry : public QObject
{
    Q_OBJECT

private slots:
    void groupsByRankInChannelOrder();
    void defaultsFollowMakeUp_data();
    void defaultsFollowMakeUp();
    void unchangedGroupKeepsEdits();
    void movedChannelResetsItsGroup();
    void newWhiteRefillsOnlyItsGroup();
    void limitRefusal_data();
    void limitRefusal();
    void refusalStillForgetsChangedGroups();
    void clearsOwnMarksOnly();
    void noChannelsKeepsPageMark();
    void loaderNeverShows();
    void loaderEntryIdlesColumnsThatLostTheirChannel();
};

void TestColourMixEntry::groupsByRankInChannelOrder()
{
    Fixture f;
    // Channels 1 to 3 form group 1 and channels 4 to 6 form group 2, because the second of each
    // colour ranks second.
    QVERIFY(
        chooseAll(f, { Attr::Red, Attr::Green, Attr::Blue, Attr::Red, Attr::Green, Attr::Blue }));

    const Result<Page> entry = enterPage(f, Page::ColourMix, Origin::PageButton);
    QVERIFY(entry.value);
    QCOMPARE(entry.message(), QString());

    QCOMPARE(headers(f, Grid::ColourMix),
        idleHeadersExcept(f.colourMix,
            { { col(1, R), 1 }, { col(1, G), 2 }, { col(1, B), 3 }, { col(2, R), 4 },
                { col(2, G), 5 }, { col(2, B), 6 } }));
    // Captions name the colour and group even for unbound columns, as U---4 shows.
    QCOMPARE(f.colourMix.caption(col(1, R)), QStringLiteral("R---1"));
    QCOMPARE(f.colourMix.caption(col(1, B)), QStringLiteral("B---1"));
    QCOMPARE(f.colourMix.caption(col(2, G)), QStringLiteral("G---2"));
    QCOMPARE(f.colourMix.caption(col(4, U)), QStringLiteral("U---4"));
    QVERIFY(isBound(f, Grid::ColourMix, col(2, B)));
    QVERIFY(!isBound(f, Grid::ColourMix, col(1, W)));

    // One row per colour and one entry per group; White has no channel, so its row stays all
    // zeros.
    QCOMPARE(f.colourMixChannels[R], (std::array<int, 4> { 1, 4, 0, 0 }));
    QCOMPARE(f.colourMixChannels[B], (std::array<int, 4> { 3, 6, 0, 0 }));
    QCOMPARE(f.colourMixChannels[W], (std::array<int, 4> {}));
    QVERIFY(f.enteredColourMixChannels == f.colourMixChannels);

    // Both groups are three-colour groups.
    for (int group : { 1, 2 }) {
        // The unbound W, A and U columns stay empty.
        QCOMPARE(groupRow(f, group, 2), (QStringList { u"255"_s, u"50"_s, u"0"_s, {}, {}, {} }));
        QCOMPARE(groupRow(f, group, 23), (QStringList { u"255"_s, u"0"_s, u"255"_s, {}, {}, {} }));
    }
    // Group 3 has no channels, so its columns stay empty.
    QCOMPARE(columnTexts(f.colourMix, col(3, R)), sameTexts(f.colourMix, {}));
}

void TestColourMixEntry::defaultsFollowMakeUp_data()
{
    QTest::addColumn<QList<int>>("attributes");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("levels"); // group 1, columns R G B W A U

    using namespace Attr;
    // Pan and RedFine sit among the colours without taking any of group 1's six columns, and the
    // colours bind by kind whatever their list order.
    const QList<int> rgbwau { UV, Amber, Pan, Red, RedFine, White, Blue, Green };
    const QList<int> rgbwa { Red, Green, Blue, White, Amber };
    const QList<int> rgbwu { Red, Green, Blue, White, UV };
    const QList<int> rgbau { UV, Red, Green, Blue, Amber };
    const QList<int> rgbw { White, Red, Green, Blue };
    const QList<int> rgba { Red, Green, Blue, Amber };
    const QList<int> rgbu { Red, Green, Blue, UV };
    const QList<int> rgb { Blue, Green, Red };
    const QString x; // the group has no such column

    // Row 17 tells the four families apart; the later rows show where each extra colour went.
    QTest::newRow("RGBWAU row 17")
        << rgbwau << 17 << QStringList { u"150"_s, u"0"_s, u"255"_s, u"0"_s, u"0"_s, u"0"_s };
    QTest::newRow("RGBWAU row 23: UV alone")
        << rgbwau << 23 << QStringList { u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"255"_s };
    QTest::newRow("RGBWAU row 24")
        << rgbwau << 24 << QStringList { u"255"_s, u"255"_s, u"255"_s, u"255"_s, u"0"_s, u"0"_s };
    // Row 17 differs by family: red reads 150 for RGBWAU, 100 for RGBWA and 0 for RGBW, while RGB
    // has red 0 and green 150.
    QTest::newRow("RGBWA row 17") << rgbwa << 17
                                  << QStringList { u"100"_s, u"0"_s, u"255"_s, u"0"_s, u"0"_s, x };
    QTest::newRow("RGBWA row 22: white")
        << rgbwa << 22 << QStringList { u"0"_s, u"0"_s, u"0"_s, u"255"_s, u"0"_s, x };
    QTest::newRow("RGBWA row 23: amber")
        << rgbwa << 23 << QStringList { u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"255"_s, x };
    QTest::newRow("RGBWU row 22: white")
        << rgbwu << 22 << QStringList { u"0"_s, u"0"_s, u"0"_s, u"255"_s, x, u"0"_s };
    // With no amber, UV takes amber's row 23; in the RGBAU rows below, with no white, UV takes
    // white's row 22.
    QTest::newRow("RGBWU row 23: UV takes the amber steps")
        << rgbwu << 23 << QStringList { u"0"_s, u"0"_s, u"0"_s, u"0"_s, x, u"255"_s };
    QTest::newRow("RGBAU row 22: UV takes the white steps")
        << rgbau << 22 << QStringList { u"0"_s, u"0"_s, u"0"_s, x, u"0"_s, u"255"_s };
    QTest::newRow("RGBAU row 23: amber")
        << rgbau << 23 << QStringList { u"0"_s, u"0"_s, u"0"_s, x, u"255"_s, u"0"_s };
    QTest::newRow("RGBAU row 24") << rgbau << 24
                                  << QStringList { u"255"_s, u"255"_s, u"255"_s, x, u"0"_s,
                                         u"255"_s };
    QTest::newRow("RGBW row 17") << rgbw << 17
                                 << QStringList { u"0"_s, u"0"_s, u"255"_s, u"0"_s, x, x };
    QTest::newRow("RGBW row 23: white")
        << rgbw << 23 << QStringList { u"0"_s, u"0"_s, u"0"_s, u"255"_s, x, x };
    QTest::newRow("RGBA row 23: amber")
        << rgba << 23 << QStringList { u"0"_s, u"0"_s, u"0"_s, x, u"255"_s, x };
    QTest::newRow("RGBU row 24") << rgbu << 24
                                 << QStringList { u"255"_s, u"255"_s, u"255"_s, x, x, u"255"_s };
    QTest::newRow("RGB row 17") << rgb << 17 << QStringList { u"0"_s, u"150"_s, u"255"_s, x, x, x };
    QTest::newRow("RGB row 23") << rgb << 23 << QStringList { u"255"_s, u"0"_s, u"255"_s, x, x, x };

    // Without red, green and blue a group has no steps: every column reads "0".
    QTest::newRow("RGW lacks blue") << QList<int> { Red, Green, White } << 24
                                    << QStringList { u"0"_s, u"0"_s, x, u"0"_s, x, x };
    QTest::newRow("GBAU lacks red") << QList<int> { Green, Blue, Amber, UV } << 22
                                    << QStringList { x, u"0"_s, u"0"_s, x, u"0"_s, u"0"_s };
    QTest::newRow("RBWAU lacks green") << QList<int> { Red, Blue, White, Amber, UV } << 1
                                       << QStringList { u"0"_s, x, u"0"_s, u"0"_s, u"0"_s, u"0"_s };
    // Pan on channel 1 puts White on channel 2, which is bound but reads "0".
    QTest::newRow("white alone") << QList<int> { Pan, White } << 21
                                 << QStringList { x, x, x, u"0"_s, x, x };
}

void TestColourMixEntry::defaultsFollowMakeUp()
{
    QFETCH(QList<int>, attributes);
    QFETCH(int, row);
    QFETCH(QStringList, levels);

    Fixture f;
    QVERIFY(chooseAll(f, attributes));
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    QCOMPARE(groupRow(f, 1, row), levels);
    // A column must be bound exactly when its expected text is non-empty, so x marks a column that
    // is both empty and unbound.
    for (int colour = 0; colour < 6; ++colour)
        QCOMPARE(isBound(f, Grid::ColourMix, col(1, colour)), !levels[colour].isEmpty());
}

void TestColourMixEntry::unchangedGroupKeepsEdits()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Red, Attr::Green, Attr::Blue }));
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    // Row indices 0 and 23 are rows 1 and 24; both edits must survive a re-entry with the same
    // channels.
    QVERIFY(f.colourMix.setCell(col(1, R), 0, u"12"_s));
    QVERIFY(f.colourMix.setCell(col(1, B), 23, u"7"_s));

    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    QCOMPARE(f.colourMix.cell(col(1, R), 0), u"12"_s);
    QCOMPARE(f.colourMix.cell(col(1, B), 23), u"7"_s);
    // The binding is unchanged as well: group 1's blue stays on channel 3.
    QCOMPARE(boundHeader(f, Grid::ColourMix, col(1, B)), u"CH3"_s);
}

void TestColourMixEntry::movedChannelResetsItsGroup()
{
    using namespace Attr;
    Fixture f;
    // Pan on channel 7 leaves room for the second Blue to move there.
    QVERIFY(chooseAll(f, { Red, Green, Blue, Red, Green, Blue, Pan }));
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    QVERIFY(f.colourMix.setCell(col(1, R), 0, u"12"_s));
    QVERIFY(f.colourMix.setCell(col(2, G), 0, u"34"_s));

    // The second Blue moves from channel 6 to channel 7.
    QCOMPARE(f.chooseAttribute(5, Pan).message(), QString());
    QCOMPARE(f.chooseAttribute(6, Blue).message(), QString());
    // Index 5 is channel 6 and index 6 is channel 7, so group 2's blue channel changes and the
    // whole group counts as changed.
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);

    QCOMPARE(boundHeader(f, Grid::ColourMix, col(2, B)), u"CH7"_s);
    QCOMPARE(f.colourMix.cell(col(2, G), 0), u"0"_s); // refilled, though green did not move
    // Group 1 did not change, so its edit stays.
    QCOMPARE(f.colourMix.cell(col(1, R), 0), u"12"_s);
}

void TestColourMixEntry::newWhiteRefillsOnlyItsGroup()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, { Red, Green, Blue, Red, Green, Blue }));
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    QVERIFY(f.colourMix.setCell(col(1, G), 22, u"12"_s));
    QVERIFY(f.colourMix.setCell(col(2, G), 22, u"34"_s));

    QVERIFY(f.applyCount(7));
    // Index 6 makes channel 7 a White; as the first White it joins group 1.
    QCOMPARE(f.chooseAttribute(6, White).message(), QString());
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);

    QCOMPARE(boundHeader(f, Grid::ColourMix, col(1, W)), u"CH7"_s);
    // Group 1 now has R, G, B and W, so its row 23 is white alone and the green edit of 12 is
    // overwritten.
    QCOMPARE(groupRow(f, 1, 23), (QStringList { u"0"_s, u"0"_s, u"0"_s, u"255"_s, {}, {} }));
    QCOMPARE(f.colourMix.cell(col(1, R), 16), u"0"_s); // four-colour steps, not three
    // Group 2 is unchanged: its green edit stays, and its red keeps the three-colour row 23 value
    // of 255.
    QCOMPARE(f.colourMix.cell(col(2, G), 22), u"34"_s);
    QCOMPARE(f.colourMix.cell(col(2, R), 22), u"255"_s);

    // Without its red, group 2 has no steps: green and blue read "0", red's column is emptied.
    QCOMPARE(f.chooseAttribute(3, Pan).message(), QString());
    // Index 3 is channel 4, group 2's Red.
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    QCOMPARE(columnTexts(f.colourMix, col(2, R)), sameTexts(f.colourMix, {}));
    QVERIFY(!isBound(f, Grid::ColourMix, col(2, R)));
    QCOMPARE(columnTexts(f.colourMix, col(2, G)), sameTexts(f.colourMix, u"0"_s));
    QCOMPARE(columnTexts(f.colourMix, col(2, B)), sameTexts(f.colourMix, u"0"_s));
    // Only group 1 still has a red channel.
    QCOMPARE(f.colourMixChannels[R], (std::array<int, 4> { 1, 0, 0, 0 }));
}

void TestColourMixEntry::limitRefusal_data()
{
    QTest::addColumn<QList<int>>("extra"); // after channels 1-3 Red, Green, Blue
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("counts"); // R G B W A U

    using namespace Attr;
    // Four extra Reds give five in all, one more than the four groups.
    QTest::newRow("five Red") << repeated(Red, 4) << u"Red 属性超出最大数量"_s
                              << QList<int> { 5, 1, 1, 0, 0, 0 };
    // The UV channels come first, yet Red is named, so colours are checked in R, G, B, W, A, U
    // order rather than channel order.
    QTest::newRow("five Red and five UV: Red first")
        << repeated(UV, 5) + repeated(Red, 4) << u"Red 属性超出最大数量"_s
        << QList<int> { 5, 1, 1, 0, 0, 5 };
    QTest::newRow("five Green") << repeated(Green, 4) << u"Green 属性超出最大数量"_s
                                << QList<int> { 1, 5, 1, 0, 0, 0 };
    // Five extra Blues give six Blues in all.
    QTest::newRow("six Blue") << repeated(Blue, 5) << u"Blue 属性超出最大数量"_s
                              << QList<int> { 1, 1, 6, 0, 0, 0 };
    QTest::newRow("five White before five Amber")
        << repeated(Amber, 5) + repeated(White, 5) << u"White 属性超出最大数量"_s
        << QList<int> { 1, 1, 1, 5, 5, 0 };
    QTest::newRow("five Amber") << repeated(Amber, 5) << u"Amber 属性超出最大数量"_s
                                << QList<int> { 1, 1, 1, 0, 5, 0 };
    // The UV limit message names Violet.
    QTest::newRow("five UV") << repeated(UV, 5) << u"Violet 属性超出最大数量"_s
                             << QList<int> { 1, 1, 1, 0, 0, 5 };
}

void TestColourMixEntry::limitRefusal()
{
    QFETCH(QList<int>, extra);
    QFETCH(QString, message);
    QFETCH(QList<int>, counts);

    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Red, Attr::Green, Attr::Blue }));
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    QVERIFY(f.colourMix.setCell(col(1, R), 0, u"12"_s));
    // A copy of the grid after the first entry; the refused entry must leave the grid equal to it.
    const LevelTable left = f.colourMix;

    forceAttributes(f, QList<int> { Attr::Red, Attr::Green, Attr::Blue } + extra);
    f.pagePending[Page::ColourMix] = true;
    // Copied after the mark is set, so the loader entry starts from the same state.
    Fixture viaLoader = f;

    const Result<Page> entry = enterPage(f, Page::ColourMix, Origin::PageButton);
    // Unlike the CMY page, the colour-mix page does not open when a colour is over its limit.
    QVERIFY(!entry.value);
    QCOMPARE(entry.message(), message);
    QVERIFY(f.colourMix == left);
    // The pending mark is cleared even when entry is refused.
    QVERIFY(!f.pagePending[Page::ColourMix]);
    // The first four of each colour are recorded all the same.
    for (int colour = 0; colour < 6; ++colour) {
        // Counts the non-zero channels of one colour; six Blues give min(6, 4) = 4.
        const int bound = int(std::count_if(f.colourMixChannels[colour].begin(),
            f.colourMixChannels[colour].end(), [](int channel) { return channel > 0; }));
        QCOMPARE(bound, std::min(counts[colour], 4));
    }

    // The loader gets the same refusal and message, and it ends in the same state as the
    // page-button path.
    const Result<Page> loaded = enterPage(viaLoader, Page::ColourMix, Origin::Loader);
    QVERIFY(!loaded.value);
    QCOMPARE(loaded.message(), message);
    QVERIFY(viaLoader == f);
}

void TestColourMixEntry::refusalStillForgetsChangedGroups()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, { Red, Green, Blue }));
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    QVERIFY(f.colourMix.setCell(col(1, R), 0, u"12"_s));

    // Channel 1 gives up its Red to five later ones: group 1 changes, and the entry is refused.
    forceAttributes(f, QList<int> { Pan, Green, Blue } + repeated(Red, 5));
    // Refused because of the five Reds on channels 4 to 8.
    QVERIFY(!enterPage(f, Page::ColourMix, Origin::PageButton).value);
    // Group 1 is zeroed in the entered snapshot for every colour, not only for Red.
    for (int colour = 0; colour < 6; ++colour)
        QCOMPARE(f.enteredColourMixChannels[colour][0], 0);

    // Set back as it was: the group still counts as changed and gets its defaults again.
    forceAttributes(f, { Red, Green, Blue });
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    // The zeroed snapshot makes group 1 count as changed, so the edit of 12 gives way to the
    // default 255.
    QCOMPARE(f.colourMix.cell(col(1, R), 0), u"255"_s);
}

void TestColourMixEntry::clearsOwnMarksOnly()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, { Red, Gobo, Color, Green, Show }));
    QVERIFY(f.applyCount(3)); // removes a Green and a Show: two pages pending
    QCOMPARE(f.pendingMarks[0], Page::ColourMix);
    QCOMPARE(f.pagePending, (PageMarks { Page::ColourMix, Page::GoboShow }));

    // Entry clears only the colour-mix mark, and GoboShow stays pending.
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    QCOMPARE(f.pendingMarks[0], Page::Main);
    QCOMPARE(f.pendingMarks[1], Page::GoboShow);
    QCOMPARE(f.pendingMarks[2], Page::CmyWheel);
    QCOMPARE(f.pagePending, (PageMarks { Page::GoboShow }));
}

void TestColourMixEntry::noChannelsKeepsPageMark()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Red, Attr::Green, Attr::Blue }));
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);
    // A count of zero removes every channel and marks the page pending.
    QVERIFY(f.applyCount(0));
    QVERIFY(f.pagePending[Page::ColourMix]);

    // With no channels the page opens and keeps its mark, and every column is unbound and emptied.
    const Result<Page> entry = enterPage(f, Page::ColourMix, Origin::PageButton);
    QVERIFY(entry.value);
    QVERIFY(f.pagePending[Page::ColourMix]);
    QVERIFY(!anyColumnBound(f, Grid::ColourMix));
    for (int column = 0; column < f.colourMix.columnCount(); ++column)
        QCOMPARE(columnTexts(f.colourMix, column), sameTexts(f.colourMix, {}));
    // The entered snapshot is all zeros, matching the lack of channels.
    QVERIFY(f.enteredColourMixChannels == (Binding<6, 4> {}));
}

void TestColourMixEntry::loaderNeverShows()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Red, Attr::Green, Attr::Blue }));
    // A loader entry never returns a page, and here it gives no message.
    const Result<Page> entry = enterPage(f, Page::ColourMix, Origin::Loader);
    QVERIFY(!entry.value);
    QCOMPARE(entry.message(), QString());
    // The columns are prepared for the loader's levels all the same.
    QCOMPARE(boundHeader(f, Grid::ColourMix, col(1, G)), u"CH2"_s);
    // Group 1 gets the three-colour defaults even though the page is not shown.
    QCOMPARE(f.colourMix.cell(col(1, R), 0), u"255"_s);
    QCOMPARE(f.pendingMarks[0], Page::Main);
}

void TestColourMixEntry::loaderEntryIdlesColumnsThatLostTheirChannel()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, { Red, Green, Blue, Red, Green, Blue }));
    // A page-button entry first binds both groups.
    QVERIFY(enterPage(f, Page::ColourMix, Origin::PageButton).value);

    // The page stays on screen while the loader rebuilds it.
    QCOMPARE(f.chooseAttribute(3, Pan).message(), QString());
    // Index 3 is channel 4, the second Red; the loader entry sets group 2's red column back to
    // idle CHX while its green keeps channel 5.
    QVERIFY(!enterPage(f, Page::ColourMix, Origin::Loader).value);
    QVERIFY(!isBound(f, Grid::ColourMix, col(2, R)));
    QCOMPARE(boundHeader(f, Grid::ColourMix, col(2, R)), u"CHX"_s);
    QCOMPARE(boundHeader(f, Grid::ColourMix, col(2, G)), u"CH5"_s);
    // Group 1 is untouched.
    QCOMPARE(boundHeader(f, Grid::ColourMix, col(1, R)), u"CH1"_s);
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application, and the .moc include provides the
// Q_OBJECT code.
QTEST_GUILESS_MAIN(TestColourMixEntry)
#include "test_colourmixentry.moc"
