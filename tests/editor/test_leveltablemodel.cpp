#include "leveltablemodel.h"

#include "model/leveltable.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qx7;

namespace {

// A gobo-sized table: column 0 in use by channel 7, column 1 idle.
LevelTable goboTable()
{
    LevelTable table(5, 24,
                     {QStringLiteral("Gobo1"), QStringLiteral("Gobo2"), QStringLiteral("Gobo3"),
                      QStringLiteral("Gobo4"), QStringLiteral("Gobo5")});
    table.bindColumn(0, 7);
    return table;
}

} // namespace

class TestLevelTableModel : public QObject
{
    Q_OBJECT

private slots:
    void passesTheModelTester();
    void headersAndLooks();
    void setData_data();
    void setData();
};

void TestLevelTableModel::passesTheModelTester()
{
    LevelTable table = goboTable();
    LevelTableModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Every way the grid changes: an edit, a rebuild behind the model's back, a cleared block
    // and a pasted one.
    QVERIFY(model.setData(model.index(3, 0), QStringLiteral("12")));
    table.bindColumn(1, 9);
    model.tableChanged();
    model.clearCells({model.index(3, 0), model.index(2, 1)});
    model.paste(model.index(0, 0), QStringLiteral("1\t2\n3\t4\n"));
    table.idleAll();
    model.tableChanged();
    QCOMPARE(model.rowCount(), 24);
    QCOMPARE(model.columnCount(), 5);
}

void TestLevelTableModel::headersAndLooks()
{
    LevelTable table = goboTable();
    const LevelTableModel model(table);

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
    QTest::newRow("above 255") << 0 << QStringLiteral("300") << true << QStringLiteral("255") << 1;
    QTest::newRow("emptied above a level")
        << 0 << QString() << true << QStringLiteral("0") << 1;
    QTest::newRow("the same text") << 0 << QStringLiteral("40") << true << QStringLiteral("40")
                                   << 0;
    QTest::newRow("not digits") << 0 << QStringLiteral("4a") << false << QStringLiteral("40")
                                << 0;
    QTest::newRow("four digits") << 0 << QStringLiteral("1234") << false
                                 << QStringLiteral("40") << 0;
    QTest::newRow("idle column") << 1 << QStringLiteral("12") << false << QStringLiteral("40")
                                 << 0;
}

void TestLevelTableModel::setData()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QFETCH(int, changes);

    LevelTable table = goboTable();
    for (int c : {0, 1}) {
        table.setCellRaw(c, 3, QStringLiteral("40"));
        table.setCellRaw(c, 5, QStringLiteral("9"));
    }
    LevelTableModel model(table);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex cell = model.index(3, column);
    QCOMPARE(model.setData(cell, typed), accepted);
    QCOMPARE(cell.data().toString(), stored);
    QCOMPARE(table.cell(column, 3), stored);
    QCOMPARE(changed.size(), changes);
    if (changes)
        QCOMPARE(changed.front().front().value<QModelIndex>(), cell);
}

QTEST_MAIN(TestLevelTableModel)
#include "test_leveltablemodel.moc"
