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
    return (group - 1) * 3 + kind;
}

constexpr int C = 0, M = 1, Y = 2;

QStringList groupRow(const Fixture &f, int group, int row)
{
    return {f.MyList1.cell(col(group, C), row - 1), f.MyList1.cell(col(group, M), row - 1),
            f.MyList1.cell(col(group, Y), row - 1)};
}

} // namespace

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
    QVERIFY(chooseAll(f, {Attr::Cyan, Attr::Magenta, Attr::Yellow}));
    f.MyList1.setCellRaw(col(2, C), 0, u"9"_s);

    const PageEntry entry = enterCmyWheel(f, Origin::PageButton);
    QVERIFY(entry.show);
    QCOMPARE(entry.message, QString());
    QCOMPARE(headers(f.MyList1),
             idleHeadersExcept(f.MyList1, {{col(1, C), 1}, {col(1, M), 2}, {col(1, Y), 3}}));
    QCOMPARE(f.MyList1.caption(col(1, M)), u"M---1"_s);
    QCOMPARE(f.MyList2.caption(3), u"C_W4"_s);
    QCOMPARE(groupRow(f, 1, 1), (QStringList{u"255"_s, u"0"_s, u"0"_s}));
    QCOMPARE(groupRow(f, 1, 12), (QStringList{u"0"_s, u"255"_s, u"100"_s}));
    QCOMPARE(groupRow(f, 1, 24), (QStringList{u"255"_s, u"0"_s, u"255"_s}));
    QCOMPARE(columnTexts(f.MyList1, col(2, C)), sameTexts(f.MyList1, {}));
    QVERIFY(!anyColumnInUse(f.MyList2));
    QCOMPARE((std::array{f.C, f.M, f.Y, f.Color_W}), (std::array{1, 1, 1, 0}));
    QVERIFY(f.block_ColorW_CMY_list == f.block_ColorW_CMY);
}

void TestCmyWheelEntry::unchangedGroupKeepsEdits()
{
    Fixture f;
    QVERIFY(chooseAll(f, {Attr::Cyan, Attr::Magenta, Attr::Yellow}));
    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QVERIFY(f.MyList1.setCell(col(1, M), 4, u"77"_s));
    leaveCmyWheel(f);
    QVERIFY(!anyColumnInUse(f.MyList1));
    QCOMPARE(f.MyList1.headerText(col(1, C)), u"CHX"_s);

    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QCOMPARE(f.MyList1.cell(col(1, M), 4), u"77"_s);
    QCOMPARE(f.MyList1.headerText(col(1, M)), u"CH2"_s);
    leaveCmyWheel(f);

    // Yellow gone: cyan and magenta have no steps, and the yellow column loses its levels.
    QCOMPARE(f.chooseAttribute(2, Attr::Pan), QString());
    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QCOMPARE(columnTexts(f.MyList1, col(1, C)), sameTexts(f.MyList1, u"0"_s));
    QCOMPARE(columnTexts(f.MyList1, col(1, M)), sameTexts(f.MyList1, u"0"_s));
    QCOMPARE(columnTexts(f.MyList1, col(1, Y)), sameTexts(f.MyList1, {}));
    QVERIFY(!f.MyList1.columnInUse(col(1, Y)));
    QCOMPARE(f.block_ColorW_CMY[Y][0], 0);
}

void TestCmyWheelEntry::incompleteGroupsReadZero()
{
    Fixture f;
    QVERIFY(chooseAll(f, {Attr::Cyan, Attr::Cyan}));
    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QCOMPARE(headers(f.MyList1), idleHeadersExcept(f.MyList1, {{col(1, C), 1}, {col(2, C), 2}}));
    QCOMPARE(columnTexts(f.MyList1, col(1, C)), sameTexts(f.MyList1, u"0"_s));
    QCOMPARE(columnTexts(f.MyList1, col(2, C)), sameTexts(f.MyList1, u"0"_s));
}

void TestCmyWheelEntry::wheelColumnsKeepTheirLevels()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, {Cyan, Magenta, Yellow, Color, Pan}));
    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QCOMPARE(headers(f.MyList2), (QStringList{u"CH4"_s, u"CHX"_s, u"CHX"_s, u"CHX"_s}));
    QCOMPARE(columnTexts(f.MyList2, 0), sameTexts(f.MyList2, {})); // no default steps
    QVERIFY(f.MyList1.setCell(col(1, C), 0, u"12"_s));
    QVERIFY(f.MyList2.setCell(0, 0, u"40"_s));
    leaveCmyWheel(f);

    // The wheel moves and a second one joins: the CMY group is not touched.
    QCOMPARE(f.chooseAttribute(3, Pan), QString());
    QCOMPARE(f.chooseAttribute(4, Color), QString());
    QVERIFY(f.applyCount(6));
    QCOMPARE(f.chooseAttribute(5, Color), QString());
    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QCOMPARE(headers(f.MyList2), (QStringList{u"CH5"_s, u"CH6"_s, u"CHX"_s, u"CHX"_s}));
    QCOMPARE(f.MyList2.cell(0, 0), u"40"_s);
    QCOMPARE(columnTexts(f.MyList2, 1), sameTexts(f.MyList2, {}));
    QCOMPARE(f.MyList1.cell(col(1, C), 0), u"12"_s);
    QCOMPARE(f.block_ColorW_CMY_list[3], (std::array<int, 4>{5, 6, 0, 0}));
}

void TestCmyWheelEntry::limitMessages_data()
{
    QTest::addColumn<QList<int>>("attributes");
    QTest::addColumn<QString>("message");

    using namespace Attr;
    QTest::newRow("five cyan") << repeated(Cyan, 5) << u"Cyan 属性超出最大数量"_s;
    QTest::newRow("five wheels and five magenta: magenta first")
        << repeated(Color, 5) + repeated(Magenta, 5) << u"Magenta 属性超出最大数量"_s;
    QTest::newRow("five yellow") << repeated(Yellow, 5) << u"Yellow 属性超出最大数量"_s;
    QTest::newRow("five wheels") << repeated(Color, 5) << u"Color 属性超出最大数量"_s;
}

void TestCmyWheelEntry::limitMessages()
{
    QFETCH(QList<int>, attributes);
    QFETCH(QString, message);

    Fixture f;
    forceAttributes(f, attributes);
    Fixture viaLoader = f;

    const PageEntry entry = enterCmyWheel(f, Origin::PageButton);
    QVERIFY(entry.show);
    QCOMPARE(entry.message, message);

    const PageEntry loaded = enterCmyWheel(viaLoader, Origin::Loader);
    QVERIFY(!loaded.show);
    QCOMPARE(loaded.message, message);
    QVERIFY(viaLoader == f);
}

void TestCmyWheelEntry::refusalOpensPageUntouched()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, {Cyan, Magenta, Yellow, Color}));
    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QVERIFY(f.MyList1.setCell(col(1, C), 0, u"12"_s));
    QVERIFY(f.MyList2.setCell(0, 0, u"40"_s));
    leaveCmyWheel(f);
    const Fixture left = f;

    // Channel 1 gives up its Cyan to five later ones: group 1 changes, and the entry is refused.
    forceAttributes(f, QList<int>{Pan, Magenta, Yellow, Pan} + repeated(Cyan, 5));
    f.color_gobo_show_falg_1[CmyWheelPage] = 1;
    const PageEntry entry = enterCmyWheel(f, Origin::PageButton);
    QVERIFY(entry.show);
    QCOMPARE(entry.message, u"Cyan 属性超出最大数量"_s);
    QVERIFY(f.MyList1 == left.MyList1);
    QVERIFY(f.MyList2 == left.MyList2);
    QCOMPARE(f.C, 5);
    QCOMPARE(f.block_ColorW_CMY[C], (std::array<int, 4>{5, 6, 7, 8}));
    QCOMPARE(f.color_gobo_show_falg_1[CmyWheelPage], 0);
    for (int kind : {C, M, Y})
        QCOMPARE(f.block_ColorW_CMY_list[kind][0], 0);
    QCOMPARE(f.block_ColorW_CMY_list[3][0], 4); // the wheel is no part of a group

    // Set back as it was: the group still counts as changed and gets its defaults again.
    forceAttributes(f, {Cyan, Magenta, Yellow, Color});
    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QCOMPARE(f.MyList1.cell(col(1, C), 0), u"255"_s);
    QCOMPARE(f.MyList2.cell(0, 0), u"40"_s);
}

void TestCmyWheelEntry::clearsOwnMarksOnly()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, {Cyan, Gobo, Color, Yellow}));
    QVERIFY(f.applyCount(3)); // removes a Yellow
    QCOMPARE(f.color_gobo_show_falg_1, (std::array<unsigned char, 3>{0, 1, 0}));
    f.color_gobo_show_falg_1[GoboShowPage] = 1;

    const PageEntry entry = enterCmyWheel(f, Origin::Loader);
    QVERIFY(!entry.show);
    QCOMPARE(f.color_gobo_show_falg[0], NoPending);
    QCOMPARE(f.color_gobo_show_falg[1], GoboShowPending);
    QCOMPARE(f.color_gobo_show_falg[2], NoPending);
    QCOMPARE(f.color_gobo_show_falg_1, (std::array<unsigned char, 3>{0, 0, 1}));
    QCOMPARE(f.MyList1.headerText(col(1, C)), u"CH1"_s);
}

void TestCmyWheelEntry::noChannelsKeepsPageMark()
{
    Fixture f;
    QVERIFY(chooseAll(f, {Attr::Cyan, Attr::Color}));
    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QVERIFY(f.MyList2.setCell(0, 3, u"40"_s));
    leaveCmyWheel(f);
    QVERIFY(f.applyCount(0));
    QCOMPARE(f.color_gobo_show_falg_1[CmyWheelPage], 1);

    QVERIFY(enterCmyWheel(f, Origin::PageButton).show);
    QCOMPARE(f.color_gobo_show_falg_1[CmyWheelPage], 1);
    QCOMPARE(columnTexts(f.MyList1, col(1, C)), sameTexts(f.MyList1, {}));
    QCOMPARE(columnTexts(f.MyList2, 0), sameTexts(f.MyList2, {}));
    QVERIFY(f.block_ColorW_CMY == (Binding<4, 4>{}));
}

QTEST_GUILESS_MAIN(TestCmyWheelEntry)
#include "test_cmywheelentry.moc"
