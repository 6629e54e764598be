/*
 * Checks LevelTableModel over a fixture's level tables. GoboModel holds a fixture whose first gobo
 * column is bound to channel 7, a model over its gobo grid with columns in use, and a reference to
 * the fixture's gobo table. Tests can then edit through the model or the table and compare both.
 * They cover Qt's model tester over each kind of change, header texts and colours, which cells may
 * be edited, how setData stores, clamps or refuses text, and the column tooltips of each grid
 * kind.
 */
#include "leveltablemodel.h"

#include "model/fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qx7;
using namespace Qt::StringLiterals;

// Lets Grid be a column type for QTest::addColumn and QFETCH in columnTips_data.
Q_DECLARE_METATYPE(qx7::Grid)

namespace {

// A fixture whose first gobo column belongs to channel 7 and the others to none.
Fixture goboFixture()
{
    Fixture fixture;
    fixture.goboShowChannels[0][0] = 7;
    return fixture;
}

// The gobo grid as a shown page shows it after an entry: its bound columns in use.
struct GoboModel
{
    // Members are built in declaration order, so the fixture exists before the model is built over
    // it and before table refers into it.
    Fixture fixture = goboFixture();
    LevelTableModel model { fixture, Grid::Gobo };
    LevelTable &table = fixture.gobo;

    // Without this the bound column shows idle and refuses edits, as headersAndLooks shows after
    // setting it false.
    GoboModel() { model.setColumnsInUse(true); }
};

} // namespace

class TestLevelTableModel : public QObject
{
    Q_OBJECT

private slots:
    void passesTheModelTester();
    void headersAndLooks();
    void setData_data();
    void setData();
    void columnTips_data();
    void columnTips();
    void headerTipFollowsTheBinding();
};

void TestLevelTableModel::passesTheModelTester()
{
    GoboModel gobo;
    LevelTableModel &model = gobo.model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Every way the grid changes: an edit, a rebuild behind the model's back, a cleared block
    // and a pasted one, the page left.
    QVERIFY(model.setData(model.index(3, 0), QStringLiteral("12")));
    // The binding is changed in the fixture itself, so the model learns of it only through
    // tableChanged.
    gobo.fixture.goboShowChannels[0][1] = 9;
    model.tableChanged();
    model.clearCells({ model.index(3, 0), model.index(2, 1) });
    model.paste(model.index(0, 0), QStringLiteral("1\t2\n3\t4\n"));
    model.setColumnsInUse(false);
    model.tableChanged();
    // None of the changes alter the shape: 24 level rows and 5 gobo columns.
    QCOMPARE(model.rowCount(), 24);
    QCOMPARE(model.columnCount(), 5);
}

void TestLevelTableModel::headersAndLooks()
{
    GoboModel gobo;
    LevelTableModel &model = gobo.model;

    // A header is the bound channel, or CHX when none, over the column's name.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("CH7\nGobo1"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("CHX\nGobo2"));
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    QCOMPARE(model.headerData(23, Qt::Vertical).toString(), QStringLiteral("24"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
        GridLook::inUseHeader());
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
        GridLook::caption());

    const QModelIndex used = model.index(0, 0);
    const QModelIndex idle = model.index(0, 1);
    QVERIFY(used.flags().testFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable));
    QVERIFY(!idle.flags().testAnyFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable));
    QCOMPARE(used.data(Qt::BackgroundRole).value<QColor>(), GridLook::inUseCell());
    QCOMPARE(idle.data(Qt::BackgroundRole).value<QColor>(), GridLook::idleCell());
    QVERIFY(GridLook::inUseCell() != GridLook::idleCell());

    // The page left: the column keeps its channel but shows idle, and cannot be edited.
    model.setColumnsInUse(false);
    // Leaving the page shows CHX though the fixture still binds channel 7, as the last line
    // checks.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("CHX\nGobo1"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
        GridLook::caption());
    QVERIFY(!used.flags().testAnyFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable));
    QVERIFY(!model.setData(used, QStringLiteral("12")));
    QCOMPARE(gobo.fixture.boundChannel(Grid::Gobo, 0), 7);
}

void TestLevelTableModel::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("changes");

    // Row 3 holds "40" and row 5 "9" before each edit of row 3.
    QTest::newRow("a level") << 0 << QStringLiteral("007") << true << QStringLiteral("007") << 1;
    // Above 255 is accepted and clamped, unlike a fourth digit, which is refused.
    QTest::newRow("above 255") << 0 << QStringLiteral("300") << true << QStringLiteral("255") << 1;
    QTest::newRow("emptied above a level") << 0 << QString() << true << QStringLiteral("0") << 1;
    // The same text is accepted but emits no dataChanged.
    QTest::newRow("the same text")
        << 0 << QStringLiteral("40") << true << QStringLiteral("40") << 0;
    QTest::newRow("not digits") << 0 << QStringLiteral("4a") << false << QStringLiteral("40") << 0;
    QTest::newRow("four digits") << 0 << QStringLiteral("1234") << false << QStringLiteral("40")
                                 << 0;
    // Column 1 has no channel bound, so it refuses the edit and keeps its 40.
    QTest::newRow("idle column") << 1 << QStringLiteral("12") << false << QStringLiteral("40") << 0;
}

void TestLevelTableModel::setData()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QFETCH(int, changes);

    GoboModel gobo;
    LevelTable &table = gobo.table;
    // Both columns get the same cells, so a refused edit in either leaves "40" to compare.
    for (int c : { 0, 1 }) {
        table.setCellRaw(c, 3, QStringLiteral("40"));
        table.setCellRaw(c, 5, QStringLiteral("9"));
    }
    LevelTableModel &model = gobo.model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex cell = model.index(3, column);
    QCOMPARE(model.setData(cell, typed), accepted);
    QCOMPARE(cell.data().toString(), stored);
    // The table takes column first, the model index row first.
    QCOMPARE(table.cell(column, 3), stored);
    QCOMPARE(changed.size(), changes);
    // The first argument of dataChanged is its top-left index, which must be the edited cell.
    if (changes)
        QCOMPARE(changed.front().front().value<QModelIndex>(), cell);
}

void TestLevelTableModel::columnTips_data()
{
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("tip");

    // Groups of several kinds: the kind of the column and its group, counted from 1.
    QTest::newRow("red of group 2") << Grid::ColourMix << 6 << 7 << u"CH7 · Red, group 2"_s;
    QTest::newRow("UV of group 1") << Grid::ColourMix << 5 << 12 << u"CH12 · UV, group 1"_s;
    // Channel 0 means no binding: no CH prefix and "not in use" instead.
    QTest::newRow("idle amber") << Grid::ColourMix << 22 << 0 << u"Amber, group 4 · not in use"_s;
    // CMY groups span three columns: column 8 is 2*3+2, Yellow of group 3.
    QTest::newRow("yellow of group 3") << Grid::Cmy << 8 << 3 << u"CH3 · Yellow, group 3"_s;
    QTest::newRow("idle magenta") << Grid::Cmy << 1 << 0 << u"Magenta, group 1 · not in use"_s;
    // One kind per column: numbered like the column's caption.
    QTest::newRow("gobo 1") << Grid::Gobo << 0 << 8 << u"CH8 · Gobo 1"_s;
    QTest::newRow("last gobo") << Grid::Gobo << 4 << 36 << u"CH36 · Gobo 5"_s;
    QTest::newRow("idle show") << Grid::Shows << 3 << 0 << u"Show 4 · not in use"_s;
    QTest::newRow("colour wheel") << Grid::ColourWheel << 1 << 20 << u"CH20 · Color wheel 2"_s;
}

void TestLevelTableModel::columnTips()
{
    QFETCH(Grid, grid);
    QFETCH(int, column);
    QFETCH(int, channel);
    QFETCH(QString, tip);
    QCOMPARE(gridColumnTip(grid, column, channel), tip);
}

void TestLevelTableModel::headerTipFollowsTheBinding()
{
    Fixture fixture;
    // Green of group 2 is column 1*6+1 = 7 of the colour-mix grid.
    fixture.colourMixChannels[MixGreen][1] = 9;
    LevelTableModel model(fixture, Grid::ColourMix);
    model.setColumnsInUse(true);
    QCOMPARE(
        model.headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString(), u"CH9 · Green, group 2"_s);
    QCOMPARE(model.headerData(8, Qt::Horizontal, Qt::ToolTipRole).toString(),
        u"Blue, group 2 · not in use"_s);
    // The binding is cleared without tableChanged, yet the tip changes at once, so the header
    // reads the fixture on each call.
    fixture.colourMixChannels[MixGreen][1] = 0;
    QCOMPARE(model.headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString(),
        u"Green, group 2 · not in use"_s);
    // The rows carry no tooltip.
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
}

QTEST_MAIN(TestLevelTableModel)
#include "test_leveltablemodel.moc"
