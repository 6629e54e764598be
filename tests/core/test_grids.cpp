#include "model/fixture.h"
#include "model/grids.h"
#include "model/messages.h"
#include "model/refusal.h"
#include "pagefixture.h"
#include "tables/pageentry.h"

#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

// The one description of the five grids, the refusals' messages, and page switching.
class TestGrids : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void columnsOfKinds();
    void pagesOfAttributes();
    void fileTables();
    void refusalMessages_data();
    void refusalMessages();
    void switchingEntersTheTarget();
    void switchingToARefusingPage();
};

void TestGrids::shapes_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<Page>("page");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("someCaptions"); // first and last

    QTest::newRow("colour mix") << Grid::ColourMix << Page::ColourMix << 24 << 24
                                << QStringList { u"R---1"_s, u"U---4"_s };
    QTest::newRow("gobo") << Grid::Gobo << Page::GoboShow << 5 << 24
                          << QStringList { u"Gobo1"_s, u"Gobo5"_s };
    QTest::newRow("show") << Grid::Shows << Page::GoboShow << 4 << 12
                          << QStringList { u"Show1"_s, u"Show4"_s };
    QTest::newRow("CMY") << Grid::Cmy << Page::CmyWheel << 12 << 24
                         << QStringList { u"C---1"_s, u"Y---4"_s };
    QTest::newRow("colour wheel") << Grid::ColourWheel << Page::CmyWheel << 4 << 24
                                  << QStringList { u"C_W1"_s, u"C_W4"_s };
}

void TestGrids::shapes()
{
    QFETCH(Grid, grid);
    QFETCH(Page, page);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QStringList, someCaptions);

    QCOMPARE(gridShape(grid).page, page);
    QCOMPARE(gridShape(grid).columns(), columns);
    QCOMPARE(gridShape(grid).rows, rows);
    QCOMPARE(gridCaption(grid, 0), someCaptions.first());
    QCOMPARE(gridCaption(grid, columns - 1), someCaptions.last());

    const Fixture f;
    const LevelTable &table = f.grid(grid);
    QCOMPARE(table.columnCount(), columns);
    QCOMPARE(table.rowCount(), rows);
    for (int column = 0; column < columns; ++column)
        QCOMPARE(table.caption(column), gridCaption(grid, column));
    QVERIFY(std::ranges::find(gridsOf(page), grid) != gridsOf(page).end());
}

void TestGrids::columnsOfKinds()
{
    // Every column belongs to exactly one kind and group, and back.
    for (Grid grid : AllGrids) {
        QList<int> seen;
        for (const GridKind &kind : kindsOf(grid)) {
            for (int group = 0; group < gridShape(grid).groups; ++group) {
                const int column = gridColumn(kind, group);
                QCOMPARE(kindOfColumn(grid, column).attribute, kind.attribute);
                QCOMPARE(groupOfColumn(grid, column), group);
                seen << column;
            }
        }
        std::ranges::sort(seen);
        QCOMPARE(seen.size(), gridShape(grid).columns());
        QCOMPARE(seen.first(), 0);
        QCOMPARE(seen.last(), gridShape(grid).columns() - 1);
    }
    // Channel columns as the writer and reader find them: group 2 of blue, of yellow, the third
    // colour wheel, the fifth gobo; nothing beyond a grid's groups or for other attributes.
    const auto columnOf = [](int attribute, int occurrence) {
        const std::optional<GridColumn> at = levelColumnOf(attribute, occurrence);
        return at ? std::pair { int(at->grid), at->column } : std::pair { -1, -1 };
    };
    QCOMPARE(columnOf(Attr::Blue, 2), (std::pair { int(Grid::ColourMix), 8 }));
    QCOMPARE(columnOf(Attr::Yellow, 2), (std::pair { int(Grid::Cmy), 5 }));
    QCOMPARE(columnOf(Attr::Color, 3), (std::pair { int(Grid::ColourWheel), 2 }));
    QCOMPARE(columnOf(Attr::Gobo, 5), (std::pair { int(Grid::Gobo), 4 }));
    QCOMPARE(columnOf(Attr::Red, 5), (std::pair { -1, -1 }));
    QCOMPARE(columnOf(Attr::Pan, 1), (std::pair { -1, -1 }));
}

void TestGrids::pagesOfAttributes()
{
    for (int attribute : ColourMixAttributes)
        QCOMPARE(pageOf(attribute), Page::ColourMix);
    for (int attribute : CmyWheelAttributes)
        QCOMPARE(pageOf(attribute), Page::CmyWheel);
    QCOMPARE(pageOf(Attr::Gobo), Page::GoboShow);
    QCOMPARE(pageOf(Attr::Show), Page::GoboShow);
    QCOMPARE(pageOf(Attr::ShutterStrobe), Page::Main);
    QCOMPARE(pageOf(Attr::GenericShowingLabel), Page::Main);
    QVERIFY(gridsOf(Page::Main).empty());
    // A page's kinds are bound in the order they are listed.
    for (Page page : DerivedPages) {
        int row = 0;
        for (const GridKind &kind : kindsOf(page))
            QCOMPARE(kind.binding, row++);
    }
}

void TestGrids::fileTables()
{
    QCOMPARE(fileTableShape(FileTable::Colour).channels, MaxColourRows);
    QCOMPARE(fileTableShape(FileTable::Colour).rows, 24);
    QCOMPARE(fileTableShape(FileTable::Gobo).channels, occurrenceLimit(Attr::Gobo));
    QCOMPARE(fileTableShape(FileTable::Gobo).rows, 24);
    QCOMPARE(fileTableShape(FileTable::Show).channels, occurrenceLimit(Attr::Show));
    QCOMPARE(fileTableShape(FileTable::Show).rows, 12);
}

void TestGrids::refusalMessages_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("message");

    const QString file = u"a.LDF"_s;
    QTest::newRow("colour rows") << Refusal { Reason::ColourRowsBeyondLimit }
                                 << Msg::colourBeyondLimit();
    QTest::newRow("rgb with cmy") << Refusal { Reason::RgbWithCmy } << Msg::rgbWithCmy();
    QTest::newRow("occurrence") << Refusal { Reason::OccurrenceBeyondLimit }
                                << Msg::propertyExceeded();
    QTest::newRow("text") << Refusal { .reason = Reason::TextNotStorable, .text = u"a\tb"_s }
                          << Msg::textNotEncodable(u"a\tb"_s);
    QTest::newRow("strobe record")
        << Refusal { .reason = Reason::NoStrobeRecord, .number = 5 } << Msg::noStrobeRecord(5);
    QTest::newRow("UV columns") << Refusal { .reason = Reason::PageColumnsExceeded,
        .attribute = Attr::UV } << Msg::colourLimit(5);
    QTest::newRow("wheel columns") << Refusal { .reason = Reason::PageColumnsExceeded,
        .attribute = Attr::Color } << Msg::cmyWheelLimit(3);
    QTest::newRow("gobo columns") << Refusal { .reason = Reason::PageColumnsExceeded,
        .attribute = Attr::Gobo } << Msg::goboLimit();
    QTest::newRow("show columns") << Refusal { .reason = Reason::PageColumnsExceeded,
        .attribute = Attr::Show } << Msg::showLimit();
    QTest::newRow("too many strobes")
        << Refusal { .reason = Reason::TooManyChannels, .attribute = Attr::ShutterStrobe }
        << Msg::tooManyChannels(u"Shutter/Strobe"_s, 4);
    QTest::newRow("show step") << Refusal { .reason = Reason::ShowStepEmpty, .number = 2 }
                               << Msg::showStepEmpty(2);
    QTest::newRow("enter CMY") << Refusal { .reason = Reason::PageNotEntered,
        .page = Page::CmyWheel }
                               << Msg::enterCmyWheel();
    QTest::newRow("parse only") << Refusal { .reason = Reason::NotAProfile, .text = u"why"_s }
                                << u"why"_s;
    QTest::newRow("file") << Refusal {
        .reason = Reason::NotAProfile, .file = file, .text = u"why"_s
    } << Msg::profileRefused(file, u"why"_s);
    // An import's message is written by the formats layer, which the model does not know.
    QTest::newRow("import") << Refusal {
        .reason = Reason::DefinitionInvalid, .file = file, .text = u"the whole message"_s
    } << u"the whole message"_s;
}

void TestGrids::refusalMessages()
{
    QFETCH(Refusal, refusal);
    QFETCH(QString, message);
    QCOMPARE(refusal.message(), message);
    const Outcome outcome(refusal);
    QVERIFY(outcome.refused());
    QCOMPARE(outcome.messages(), QStringList { message });
}

void TestGrids::switchingEntersTheTarget()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Red, Attr::Green, Attr::Blue, Attr::Gobo }));
    Result<Page> entry = switchPage(f, Page::Main, Page::ColourMix);
    QCOMPARE(entry.value, std::optional(Page::ColourMix));
    QVERIFY(!entry.refused());
    QVERIFY(anyColumnBound(f, Grid::ColourMix));

    entry = switchPage(f, Page::ColourMix, Page::GoboShow);
    QCOMPARE(entry.value, std::optional(Page::GoboShow));
    QCOMPARE(f.colourMix.cell(0, 0), u"255"_s);
    QVERIFY(isBound(f, Grid::Gobo, 0));

    // The page shown again: nothing to do.
    entry = switchPage(f, Page::GoboShow, Page::GoboShow);
    QCOMPARE(entry.value, std::optional(Page::GoboShow));
    QVERIFY(isBound(f, Grid::Gobo, 0));

    entry = switchPage(f, Page::GoboShow, Page::Main);
    QCOMPARE(entry.value, std::optional(Page::Main));
    QVERIFY(!f.hasPendingMarks());
}

void TestGrids::switchingToARefusingPage()
{
    Fixture f;
    QVERIFY(chooseAll(f, { Attr::Gobo }));
    QVERIFY(switchPage(f, Page::Main, Page::GoboShow).value);
    forceAttributes(f, repeated(Attr::Red, 5));

    const Result<Page> refused = switchPage(f, Page::GoboShow, Page::ColourMix);
    QVERIFY(!refused.value);
    QCOMPARE(refused.refusal->reason, Reason::PageColumnsExceeded);
    QCOMPARE(refused.refusal->attribute, int(Attr::Red));
    QCOMPARE(refused.message(), Msg::colourLimit(0));

    // The CMY and colour-wheel page opens all the same.
    forceAttributes(f, repeated(Attr::Cyan, 5));
    const Result<Page> opened = switchPage(f, Page::Main, Page::CmyWheel);
    QCOMPARE(opened.value, std::optional(Page::CmyWheel));
    QCOMPARE(opened.message(), Msg::cmyWheelLimit(0));
}

QTEST_APPLESS_MAIN(TestGrids)
#include "test_grids.moc"
