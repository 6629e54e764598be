/*
 * Tests the rule that LevelTable::setCell keeps for typed cell text, and that setCellRaw and
 * number do not apply it. Typed numbers above 255 become "255", leading zeros stay, and letters, a
 * minus or four digits are refused with the cell unchanged. Emptying a cell leaves "0" when a
 * later row of the same column holds a value, and leaves it empty otherwise.
 */
#include "model/leveltable.h"

#include <QTest>

using namespace qx7;
using namespace Qt::StringLiterals;

namespace {

// A column under test and its neighbour.
LevelTable gridOf(int rows)
{
    return LevelTable(2, rows, { u"A"_s, u"B"_s });
}

} // namespace

class TestLevelTable : public QObject
{
    Q_OBJECT

private slots:
    void cellRule_data();
    void cellRule();
    void neighbourColumnDoesNotHoldACellAtZero();
    void rawWritesIgnoreTheRule();
    void number();
};

void TestLevelTable::cellRule_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row"); // 0-based
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("levelBelow"); // row holding a level further down, or -1
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");

    // Row 3 of 24 starts empty and "300" is typed: the cell holds "255", and setCell returns true
    // because the text changed.
    QTest::newRow("300 becomes 255") << 24 << 3 << QString() << -1 << u"300"_s << u"255"_s << true;
    QTest::newRow("256 becomes 255") << 24 << 3 << QString() << -1 << u"256"_s << u"255"_s << true;
    QTest::newRow("255 stays") << 24 << 3 << QString() << -1 << u"255"_s << u"255"_s << true;
    QTest::newRow("leading zeros stay")
        << 24 << 3 << QString() << -1 << u"007"_s << u"007"_s << true;
    // Row 3 holds "12" and row 19 holds "1". Typing nothing stores "0" rather than an empty cell,
    // because a level lies below.
    QTest::newRow("emptied above a level leaves 0")
        << 24 << 3 << u"12"_s << 19 << QString() << u"0"_s << true;
    QTest::newRow("emptied right above a level leaves 0")
        << 24 << 3 << u"12"_s << 4 << QString() << u"0"_s << true;
    QTest::newRow("emptied with nothing below")
        << 24 << 3 << u"12"_s << -1 << QString() << QString() << true;
    // Row 23 is the last of 24 rows, so no row lies below it and the cell may be left empty.
    QTest::newRow("gobo row 24 empties freely")
        << 24 << 23 << u"12"_s << -1 << QString() << QString() << true;
    QTest::newRow("show row 12 empties freely")
        << 12 << 11 << u"12"_s << -1 << QString() << QString() << true;
    QTest::newRow("show row 11 above row 12")
        << 12 << 10 << u"12"_s << 11 << QString() << u"0"_s << true;
    // An empty cell above a level stays empty when nothing was typed into it.
    QTest::newRow("empty cell committed unchanged")
        << 24 << 3 << QString() << 10 << QString() << QString() << false;
    // A refused entry returns false and keeps the earlier "12".
    QTest::newRow("letters refused") << 24 << 3 << u"12"_s << -1 << u"1a"_s << u"12"_s << false;
    QTest::newRow("four digits refused")
        << 24 << 3 << u"12"_s << -1 << u"1234"_s << u"12"_s << false;
    QTest::newRow("minus refused") << 24 << 3 << u"12"_s << -1 << u"-1"_s << u"12"_s << false;
}

void TestLevelTable::cellRule()
{
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(QString, before);
    QFETCH(int, levelBelow);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, changed);

    LevelTable table = gridOf(rows);
    // A level above never matters: only the rows below are looked at.
    if (row > 0)
        table.setCellRaw(0, row - 1, u"9"_s);
    // The value below is written after the cell itself, so the two raw writes never touch the same
    // row in these cases.
    table.setCellRaw(0, row, before);
    if (levelBelow >= 0)
        table.setCellRaw(0, levelBelow, u"1"_s);

    // The return value says whether the stored text changed, not whether the input was accepted as
    // typed.
    QCOMPARE(table.setCell(0, row, typed), changed);
    QCOMPARE(table.cell(0, row), after);
}

void TestLevelTable::neighbourColumnDoesNotHoldACellAtZero()
{
    LevelTable table = gridOf(24);
    table.setCellRaw(0, 4, u"12"_s);
    // A level in the neighbouring column at row 19 does not count for column 0, so the cell
    // empties.
    table.setCellRaw(1, 19, u"1"_s);
    QVERIFY(table.setCell(0, 4, QString()));
    QCOMPARE(table.cell(0, 4), QString());
}

void TestLevelTable::rawWritesIgnoreTheRule()
{
    LevelTable table = gridOf(24);
    table.setCellRaw(0, 10, u"1"_s);
    table.setCellRaw(0, 2, QString());
    table.setCellRaw(0, 3, u"300"_s);
    QCOMPARE(table.cell(0, 2), QString());
    QCOMPARE(table.cell(0, 3), u"300"_s);
    // An empty cell has no value even with a level further down, because the raw write skipped the
    // rule.
    QVERIFY(!table.hasValue(0, 2));
}

void TestLevelTable::number()
{
    LevelTable table = gridOf(24);
    table.setCellRaw(0, 0, u"007"_s);
    // "007" reads as 7, and an empty cell reads as 0.
    QCOMPARE(table.number(0, 0), 7);
    QCOMPARE(table.number(0, 1), 0);
}

QTEST_GUILESS_MAIN(TestLevelTable)
#include "test_leveltable.moc"
