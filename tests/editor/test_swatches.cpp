/*
 * Checks the colour swatches shown beside level grids in three ways. A data-driven slot feeds
 * lists of levels through mixedColour for the colour mix and CMY grids and compares the RGB
 * results. A model slot builds SwatchModel over a LevelTableModel for a four-channel fixture and
 * checks that colours, tooltips and dataChanged follow the grid's numbers. A widget slot opens the
 * editor in a short window and checks that the swatch view scrolls in step with its grid and
 * paints each swatch framed.
 */
#include "checkpanel.h"
#include "editorharness.h"
#include "leveltablemodel.h"
#include "pagefixture.h"
#include "swatchview.h"
#include "tables/pageentry.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace qx7;
using namespace qx7::test;

// QTest calls each private slot in turn; mixes_data fills the rows that mixes then runs once each.
class TestSwatches : public QObject
{
    Q_OBJECT

private slots:
    void mixes_data();
    void mixes();
    void followTheLevels();
    void stayBesideTheirRowsInASmallWindow();
};

void TestSwatches::mixes_data()
{
    QTest::addColumn<Grid>("grid");
    // Levels are listed in the grid's column order: six for the colour mix, three for CMY.
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("nothing is black")
        << Grid::ColourMix << QList<int> { 0, 0, 0, 0, 0, 0 } << QColor(0, 0, 0);
    QTest::newRow("red and some green is orange")
        << Grid::ColourMix << QList<int> { 255, 100, 0, 0, 0, 0 } << QColor(255, 100, 0);
    // Worked: white 102 is added to each primary, so blue 51 + 102 gives 153, and red and green
    // give 102.
    QTest::newRow("white lifts all three")
        << Grid::ColourMix << QList<int> { 0, 0, 51, 102, 0, 0 } << QColor(102, 102, 153);
    QTest::newRow("amber") << Grid::ColourMix << QList<int> { 0, 0, 0, 0, 255, 0 }
                           << QColor(255, 191, 0);
    QTest::newRow("uv is violet") << Grid::ColourMix << QList<int> { 0, 0, 0, 0, 0, 255 }
                                  << QColor(128, 0, 255);
    // Sums past 255 are held at 255 rather than wrapping.
    QTest::newRow("full light clips")
        << Grid::ColourMix << QList<int> { 255, 255, 255, 255, 255, 255 } << QColor(255, 255, 255);
    // CMY is subtractive: each filter level takes its complement away from white, so 255 cyan
    // removes all red.
    QTest::newRow("no filter is white")
        << Grid::Cmy << QList<int> { 0, 0, 0 } << QColor(255, 255, 255);
    QTest::newRow("cyan takes red") << Grid::Cmy << QList<int> { 255, 0, 0 } << QColor(0, 255, 255);
    QTest::newRow("magenta and yellow make red")
        << Grid::Cmy << QList<int> { 0, 255, 255 } << QColor(255, 0, 0);
}

void TestSwatches::mixes()
{
    QFETCH(Grid, grid);
    QFETCH(QList<int>, levels);
    QFETCH(QColor, colour);
    const QColor mixed = mixedColour(grid, levels);
    // name() gives #rrggbb, so the check covers the 8-bit red, green and blue and ignores alpha
    // and how the colour was specified.
    QCOMPARE(mixed.toRgb().name(), colour.name());
}

void TestSwatches::followTheLevels()
{
    Fixture f;
    // Only one Red, Green and Blue channel is chosen, so only the first group of grid columns is
    // bound.
    QVERIFY(chooseAll(f, { Attr::Pan, Attr::Red, Attr::Green, Attr::Blue }));
    QVERIFY(!enterPage(f, Page::ColourMix, Origin::PageButton).refused());
    LevelTableModel levels(f, Grid::ColourMix);
    levels.setColumnsInUse(true);
    SwatchModel swatches(&levels, Grid::ColourMix);
    // The tester checks the model's structure and signals for the whole slot and fails through
    // QtTest on any breach.
    QAbstractItemModelTester tester(
        &swatches, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // One swatch column per group and one row per step, 24 steps.
    QCOMPARE(swatches.columnCount(), 4);
    QCOMPARE(swatches.rowCount(), 24);
    QVERIFY(swatches.groupInUse(0));
    QVERIFY(!swatches.groupInUse(1));
    // A group with no bound channels gives no background, so its swatch stays empty.
    QVERIFY(!swatches.index(0, 1).data(Qt::BackgroundRole).isValid());
    // The three-colour steps run from red through orange towards yellow.
    const auto colourAt = [&](int step) {
        return swatches.index(step, 0).data(Qt::BackgroundRole).value<QColor>().name();
    };
    const auto level = [&](int attribute, int step) {
        // Reads the grid number in the attribute's column of group 0 at the given step.
        return f.colourMix.number(gridColumn(*gridKindOf(attribute), 0), step);
    };
    QCOMPARE(colourAt(1),
        QColor(level(Attr::Red, 1), level(Attr::Green, 1), level(Attr::Blue, 1)).name());
    // Step index 1 mixes to 255, 50, 0.
    QCOMPARE(colourAt(1), QStringLiteral("#ff3200"));
    QCOMPARE(colourAt(0), QStringLiteral("#ff0000"));
    // The tooltip numbers steps and groups from 1, while indexes start at 0.
    QCOMPARE(swatches.index(0, 0).data(Qt::ToolTipRole).toString(),
        QStringLiteral("Step 1, group 1: R 255  G 0  B 0"));

    // A typed level changes the swatch at once.
    QSignalSpy changed(&swatches, &QAbstractItemModel::dataChanged);
    // Typing 255 into blue at step 0 turns pure red into 255, 0, 255.
    QVERIFY(levels.setData(
        levels.index(0, gridColumn(*gridKindOf(Attr::Blue), 0)), QStringLiteral("255")));
    // Without dataChanged a view showing the swatch would not repaint.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(colourAt(0), QStringLiteral("#ff00ff"));
}

// A low window with the check panel open: the grid scrolls within the page, so its headers stay
// in sight, and the swatches scroll with it, each beside its row and framed.
void TestSwatches::stayBesideTheirRowsInASmallWindow()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.chooseChannels({ Attr::Red, Attr::Green, Attr::Blue }));
    editor.find<CheckPanel>(QStringLiteral("checkPanel"))->setExpanded(true);
    // The narrowest width the layout allows and 420 pixels high, so the grid cannot show all 24
    // steps at once.
    const QSize small(editor.window.minimumSizeHint().width(), 420);
    editor.window.resize(small);
    // QTRY waits because the window system may apply the resize later.
    QTRY_COMPARE(editor.window.size(), small);
    // Ctrl+2 switches to the colour mix page.
    QTest::keyClick(&editor.window, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(editor.window.currentPage(), Page::ColourMix);

    LevelTableView *grid = editor.grid("colourMixGrid");
    auto *swatches = editor.find<SwatchView>(QStringLiteral("colourMixGridSwatches"));
    auto *scroller = editor.find<QScrollArea>(QStringLiteral("pageScroller"));
    QTRY_VERIFY(grid->verticalScrollBar()->maximum() > 0);
    // The page scroller has nothing to scroll, so the grid scrolls inside itself and its header
    // stays put.
    QTRY_COMPARE(scroller->verticalScrollBar()->maximum(), 0);
    const QRect seen = scroller->viewport()->rect();
    const auto inSight = [&](const QWidget *widget) {
        // True when the widget's whole rectangle, mapped into the viewport's coordinates, lies
        // within the visible area.
        return seen.contains(QRect(widget->mapTo(scroller->viewport(), QPoint()), widget->size()));
    };
    QVERIFY(inSight(grid->horizontalHeader()));
    QVERIFY(inSight(swatches));

    // The last step is white: full red, green and blue.
    const QModelIndex last = grid->model()->index(23, 0);
    grid->scrollTo(last);
    // The swatch view takes on the grid's scroll position, possibly only after the event loop
    // runs.
    QTRY_COMPARE(swatches->verticalScrollBar()->value(), grid->verticalScrollBar()->value());
    const QModelIndex lastSwatch = swatches->model()->index(23, 0);
    QCOMPARE(swatches->visualRect(lastSwatch).y(), grid->visualRect(last).y());
    QCOMPARE(lastSwatch.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    const QImage painted = swatches->viewport()->grab().toImage();
    // Inset 2 pixels at top and left and 3 at bottom and right; the left edge of the inset
    // rectangle is expected on the frame and its centre on the fill.
    const QRect swatch = swatches->visualRect(lastSwatch).adjusted(2, 2, -3, -3);
    QCOMPARE(painted.pixelColor(swatch.left(), swatch.center().y()), SwatchView::frameColour());
    QCOMPARE(painted.pixelColor(swatch.center()), QColor(Qt::white));
}

QTEST_MAIN(TestSwatches)
#include "test_swatches.moc"
