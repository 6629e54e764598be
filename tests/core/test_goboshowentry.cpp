/*
 * Exercises entering the GoboShow page on a Fixture. Each test sets channel attributes with
 * chooseAll or forceAttributes and calls enterPage from a page button or from the loader. It then
 * checks the grid headers, the goboShowChannels binding (row 0 for gobo, row 1 for show) and the
 * cell texts. Gobo channels bind in channel order to at most five columns and show channels to at
 * most four. Too many of either yields a message, and the gobo check wins over the show check.
 */
#include "model/fixture.h"
#include "pagefixture.h"
#include "tables/pageentry.h"

#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

class TestGoboShowEntry : public QObject
{
    Q_OBJECT

private slots:
    void goboColumnsFollowChannelOrder();
    void showColumnsAndGoboRotate();
    void limits_data();
    void limits();
    void refusalKeepsEarlierBindingsBeyondTheFound();
    void clearsOwnMarksOnly();
    void noChannelsKeepsPageMark();
    void loaderNeverShows();
};

void TestGoboShowEntry::goboColumnsFollowChannelOrder()
{
    // Twelve channels, with Gobo at indices 2, 8 and 11, so channels 3, 9 and 12 take three of the
    // five gobo columns and two columns stay CHX.
    QList<int> attributes = repeated(Attr::Generic, 12);
    attributes[2] = attributes[8] = attributes[11] = Attr::Gobo;
    Fixture f;
    QVERIFY(chooseAll(f, attributes));
    // Levels left in columns that will find no channel.
    f.gobo.setCellRaw(3, 0, u"5"_s);
    f.gobo.setCellRaw(4, 23, u"6"_s);

    QVERIFY(enterPage(f, Page::GoboShow, Origin::PageButton).value);
    QCOMPARE(headers(f, Grid::Gobo),
        (QStringList { u"CH3"_s, u"CH9"_s, u"CH12"_s, u"CHX"_s, u"CHX"_s }));
    // An unbound column holds channel 0 in the binding.
    QCOMPARE(f.goboShowChannels[0], (std::array<int, 5> { 3, 9, 12, 0, 0 }));
    // Columns 3 and 4 are expected to equal sameTexts built from nothing, so the raw levels
    // written before entry do not survive in unbound columns.
    QCOMPARE(columnTexts(f.gobo, 3), sameTexts(f.gobo, {}));
    QCOMPARE(columnTexts(f.gobo, 4), sameTexts(f.gobo, {}));
    QCOMPARE(columnTexts(f.gobo, 1), sameTexts(f.gobo, {})); // gobo columns get no defaults

    // The first argument is the column: column 1 belongs to CH9 here, column 2 to CH12.
    QVERIFY(f.gobo.setCell(1, 2, u"30"_s));
    QVERIFY(f.gobo.setCell(1, 0, u"10"_s));
    QVERIFY(f.gobo.setCell(2, 0, u"99"_s));

    // Channel 9 gives up its Gobo: the levels stay with the column positions.
    QCOMPARE(f.chooseAttribute(8, Attr::Pan).message(), QString());
    QVERIFY(enterPage(f, Page::GoboShow, Origin::PageButton).value);
    QCOMPARE(headers(f, Grid::Gobo),
        (QStringList { u"CH3"_s, u"CH12"_s, u"CHX"_s, u"CHX"_s, u"CHX"_s }));
    // Column 1 now shows CH12 but still holds the levels written under CH9, while column 2, now
    // CHX, loses the 30 and 99 written into it.
    QCOMPARE(f.gobo.cell(1, 0), u"10"_s);
    QCOMPARE(f.gobo.cell(1, 2), u"30"_s);
    QCOMPARE(columnTexts(f.gobo, 2), sameTexts(f.gobo, {}));
    QCOMPARE(f.goboShowChannels[0], (std::array<int, 5> { 3, 12, 0, 0, 0 }));
}

void TestGoboShowEntry::showColumnsAndGoboRotate()
{
    Fixture f;
    // GoboRotate does not count as Gobo, so no gobo column binds; show channels 2 and 5 take the
    // first two of the four show columns.
    QVERIFY(chooseAll(f, { Attr::GoboRotate, Attr::Show, Attr::Pan, Attr::Pan, Attr::Show }));
    f.shows.setCellRaw(2, 11, u"7"_s);

    QVERIFY(enterPage(f, Page::GoboShow, Origin::PageButton).value);
    QCOMPARE(headers(f, Grid::Shows), (QStringList { u"CH2"_s, u"CH5"_s, u"CHX"_s, u"CHX"_s }));
    QCOMPARE(f.goboShowChannels[1], (std::array<int, 5> { 2, 5, 0, 0, 0 }));
    QCOMPARE(columnTexts(f.shows, 2), sameTexts(f.shows, {}));
    // The show grid keeps twelve rows, and the level at column 2 row 11 is cleared because that
    // column is unbound.
    QCOMPARE(f.shows.rowCount(), 12);

    QCOMPARE(f.goboShowChannels[0], (std::array<int, 5> {}));
    QVERIFY(!anyColumnBound(f, Grid::Gobo));
}

void TestGoboShowEntry::limits_data()
{
    QTest::addColumn<int>("gobos");
    QTest::addColumn<int>("shows");
    QTest::addColumn<QString>("message");

    QTest::newRow("five gobos, four shows") << 5 << 4 << QString();
    // Both limits are exceeded, and only the gobo message is expected.
    QTest::newRow("six gobos, five shows: gobo first") << 6 << 5 << u"Gobo 属性超出最大数量"_s;
    QTest::newRow("six gobos") << 6 << 0 << u"Gobo 属性超出最大数量"_s;
    QTest::newRow("four gobos, five shows") << 4 << 5 << u"Show 属性超出最大数量"_s;
}

void TestGoboShowEntry::limits()
{
    QFETCH(int, gobos);
    QFETCH(int, shows);
    QFETCH(QString, message);

    Fixture f;
    f.gobo.setCellRaw(4, 0, u"1"_s);
    f.shows.setCellRaw(3, 0, u"2"_s);
    // Shows first: the gobo message must win even when the show channels come earlier.
    forceAttributes(f, repeated(Attr::Show, shows) + repeated(Attr::Gobo, gobos));
    // viaLoader replays the same entry from the loader; before keeps the grids to compare against
    // after a refusal.
    Fixture viaLoader = f;
    const Fixture before = f;

    const Result<Page> entry = enterPage(f, Page::GoboShow, Origin::PageButton);
    QCOMPARE(entry.message(), message);
    // Refused or not, the channels found are bound as far as there are columns.
    const auto bound = [](const std::array<int, 5> &channels) {
        return int(std::count_if(channels.begin(), channels.end(), [](int c) { return c > 0; }));
    };
    // The column counts cap the binding even on refusal; for example, six gobos bind five.
    QCOMPARE(bound(f.goboShowChannels[0]), std::min(gobos, 5));
    QCOMPARE(bound(f.goboShowChannels[1]), std::min(shows, 4));
    if (message.isEmpty()) {
        QVERIFY(entry.value);
        // Shows come first, so channels 1–4 are shows and 5–9 are gobos.
        QCOMPARE(headers(f, Grid::Shows), (QStringList { u"CH1"_s, u"CH2"_s, u"CH3"_s, u"CH4"_s }));
        QCOMPARE(headers(f, Grid::Gobo),
            (QStringList { u"CH5"_s, u"CH6"_s, u"CH7"_s, u"CH8"_s, u"CH9"_s }));
        // The raw level in gobo column 4 stays because CH9 binds that column.
        QCOMPARE(f.gobo.cell(4, 0), u"1"_s);
    } else {
        QVERIFY(!entry.value);
        // A refused entry leaves both grids as they were before the call.
        QVERIFY(f.gobo == before.gobo);
        QVERIFY(f.shows == before.shows);
    }

    // Loader entry never returns the page, but it reports the same message and ends in the same
    // state as the page-button entry.
    const Result<Page> loaded = enterPage(viaLoader, Page::GoboShow, Origin::Loader);
    QVERIFY(!loaded.value);
    QCOMPARE(loaded.message(), message);
    QVERIFY(viaLoader == f);
}

void TestGoboShowEntry::refusalKeepsEarlierBindingsBeyondTheFound()
{
    Fixture f;
    // Channels 5–9 are Gobo and fill all five gobo columns.
    QVERIFY(chooseAll(f, repeated(Attr::Pan, 4) + repeated(Attr::Gobo, 5)));
    QVERIFY(enterPage(f, Page::GoboShow, Origin::PageButton).value);
    QCOMPARE(f.goboShowChannels[0], (std::array<int, 5> { 5, 6, 7, 8, 9 }));

    // Five shows exceed the four show columns, so entry is refused. The found channels are still
    // rebound: the four gobos take slots 0–3, slot 4 keeps the earlier 9, and the shows take 5–8.
    forceAttributes(f, repeated(Attr::Gobo, 4) + repeated(Attr::Show, 5));
    QVERIFY(!enterPage(f, Page::GoboShow, Origin::PageButton).value);
    QCOMPARE(f.goboShowChannels[0], (std::array<int, 5> { 1, 2, 3, 4, 9 }));
    QCOMPARE(f.goboShowChannels[1], (std::array<int, 5> { 5, 6, 7, 8, 0 }));
}

void TestGoboShowEntry::clearsOwnMarksOnly()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, { Gobo, Red, Show, Color, Gobo }));
    QVERIFY(f.applyCount(4)); // removes a Gobo
    QCOMPARE(f.pagePending, (PageMarks { Page::GoboShow }));
    // Marked by hand to check that entering GoboShow leaves other pages' marks alone.
    f.pagePending[Page::ColourMix] = true;

    QVERIFY(enterPage(f, Page::GoboShow, Origin::PageButton).value);
    QCOMPARE(f.pendingMarks[0], Page::Main);
    QCOMPARE(f.pendingMarks[1], Page::ColourMix);
    QCOMPARE(f.pendingMarks[2], Page::Main);
    QCOMPARE(f.pendingMarks[3], Page::CmyWheel);
    // Only GoboShow's own mark is cleared.
    QCOMPARE(f.pagePending, (PageMarks { Page::ColourMix }));
}

void TestGoboShowEntry::noChannelsKeepsPageMark()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Gobo, Attr::Show }));
    QVERIFY(enterPage(f, Page::GoboShow, Origin::PageButton).value);
    QVERIFY(f.gobo.setCell(0, 0, u"10"_s));
    QVERIFY(f.shows.setCell(0, 11, u"20"_s));
    // Removing every channel marks GoboShow pending.
    QVERIFY(f.applyCount(0));
    QVERIFY(f.pagePending[Page::GoboShow]);

    // Entry with no channels still succeeds. It keeps the mark, empties the levels written above
    // and leaves every binding at zero.
    QVERIFY(enterPage(f, Page::GoboShow, Origin::PageButton).value);
    QVERIFY(f.pagePending[Page::GoboShow]);
    QCOMPARE(columnTexts(f.gobo, 0), sameTexts(f.gobo, {}));
    QCOMPARE(columnTexts(f.shows, 0), sameTexts(f.shows, {}));
    QCOMPARE(f.goboShowChannels, (Binding<2, 5> {}));
}

void TestGoboShowEntry::loaderNeverShows()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Show, Attr::Gobo }));
    // Loader entry returns no page and no message, yet the columns still bind: gobo column 0 to
    // CH2 and show column 0 to CH1.
    const Result<Page> entry = enterPage(f, Page::GoboShow, Origin::Loader);
    QVERIFY(!entry.value);
    QCOMPARE(entry.message(), QString());
    QCOMPARE(boundHeader(f, Grid::Gobo, 0), u"CH2"_s);
    QCOMPARE(boundHeader(f, Grid::Shows, 0), u"CH1"_s);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestGoboShowEntry)
#include "test_goboshowentry.moc"
