/*
 * Checks, with a data-driven Qt test, that checkFixture lists every problem of a built fixture in
 * the expected order, and that ProfileWriter::validate refuses a fixture exactly when that list is
 * non-empty. Each data row pairs a function that builds a Fixture with the problems it should
 * produce. The helpers in the anonymous namespace build CheckProblem values for a channel field, a
 * grid cell, or a whole page awaiting entry. The test slot builds the fixture, runs the check,
 * then compares the texts before comparing the full problems.
 */
#include "model/catalogue.h"
#include "model/messages.h"
#include "pagefixture.h"
#include "profile/profilecheck.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QTest>

#include <functional>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

using Build = std::function<Fixture()>;

// Gives a problem tied to a channel number and field, with no grid and cell -1, -1. The
// initializer order is text, number, field, grid, column, row.
CheckProblem channel(int number, CheckField field, const QString &text)
{
    return { text, number, field, std::nullopt, -1, -1 };
}

// Gives a problem at one grid cell, with channel number 0 and CheckField::None.
CheckProblem cell(Grid grid, int column, int row, const QString &text)
{
    return { text, 0, CheckField::None, grid, column, row };
}

// Gives a problem for a whole grid page, using the page-pending message and no cell.
CheckProblem page(Grid grid, const QString &name)
{
    return { Msg::checkPagePending(name), 0, CheckField::None, grid, -1, -1 };
}

// The typical fixture: SPOT with Pan, Tilt, Red, Green, Blue and Gobo, both pages entered and
// three gobo steps typed. It can be saved.
Fixture spot()
{
    using namespace Attr;
    Fixture f;
    f.setName(u"SPOT"_s);
    chooseAll(f, { Pan, Tilt, Red, Green, Blue, Gobo });
    switchPage(f, Page::Main, Page::ColourMix);
    switchPage(f, Page::ColourMix, Page::GoboShow);
    // Column 0 gets "10", "20" and "30" for steps 0 to 2.
    for (int step = 0; step < 3; ++step)
        f.gobo.setCell(0, step, QString::number(10 * (step + 1)));
    return f;
}

} // namespace

class TestProfileCheck : public QObject
{
    Q_OBJECT

private slots:
    void listsEveryProblem_data();
    void listsEveryProblem();
};

void TestProfileCheck::listsEveryProblem_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QList<CheckProblem>>("problems");

    // The spot fixture passes every check, so no problems are expected.
    QTest::newRow("clean") << Build(spot) << QList<CheckProblem> {};

    // A default Fixture yields exactly two problems, the name one before the count one.
    QTest::newRow("new fixture") << Build([] { return Fixture(); })
                                 << QList<CheckProblem> { { Msg::checkNameEmpty(), 0,
                                                              CheckField::Name, std::nullopt, -1,
                                                              -1 },
                                        { Msg::checkCountZero(), 0, CheckField::Count, std::nullopt,
                                            -1, -1 } };

    // The limit comes first, though "Save" names the label, the last check that fails.
    QTest::newRow("five reds and an empty row")
        << Build([] {
               using namespace Attr;
               Fixture f;
               f.setName(u"WASH"_s);
               // Five of the six attributes are Red. The expected list flags channel 5 with a
               // limit of 4, so the fifth Red is the first one past the room.
               forceAttributes(f, { Red, Red, Red, Red, Red, Pan });
               // Rows 0 to 4 are filled and row 5 (channel 6) is left blank. This gives the
               // channel 6 problems, value before label.
               for (int row = 0; row < 5; ++row) {
                   f.rows[row].label = u"R"_s;
                   f.rows[row].defaultValue = u"0"_s;
               }
               return f;
           })
        << QList<CheckProblem> { channel(5, CheckField::Attribute,
                                     Msg::checkChannelRoom(
                                         5, QString(attributeText(Attr::Red)), 4)),
               channel(6, CheckField::Value, Msg::checkValueEmpty(6)),
               channel(6, CheckField::Label, Msg::checkLabelEmpty(6)) };

    QTest::newRow("row, colour step and gobo gap")
        << Build([] {
               Fixture f = spot();
               // Row index 1 is channel 2, hence checkLabelEmpty(2).
               f.rows[1].label.clear();
               f.colourMix.setCellRaw(1, 2, QString()); // green of step 3
               // Steps 2 and 3 keep their values, so emptying step 1 leaves a gap.
               f.gobo.setCellRaw(0, 0, QString());
               return f;
           })
        << QList<CheckProblem> { channel(2, CheckField::Label, Msg::checkLabelEmpty(2)),
               cell(Grid::ColourMix, 1, 2, Msg::checkColourStep(Msg::colourMixPage(), 3, 1, 4)),
               cell(Grid::Gobo, 0, 0, Msg::checkGoboStepGap(1)) };

    QTest::newRow("show step and a page not entered")
        << Build([] {
               using namespace Attr;
               Fixture f;
               f.setName(u"FX"_s);
               // Only GoboShow is entered, so each of the CMY channels 3, 4 and 5 reports its page
               // as not entered.
               chooseAll(f, { Show, Show, Cyan, Magenta, Yellow });
               enterPage(f, Page::GoboShow, Origin::PageButton);
               f.shows.setCell(0, 0, u"1"_s);
               f.shows.setCell(0, 1, u"2"_s);
               // Row 1 fills both columns, while row 0 fills only column 0. This is why column 1
               // of row 0 is flagged.
               f.shows.setCell(1, 1, u"3"_s);
               return f;
           })
        << QList<CheckProblem> { cell(Grid::Shows, 1, 0, Msg::checkShowStepIncomplete(1, 2)),
               { Msg::checkEnterPage(3, Msg::cmyWheelPage()), 3, CheckField::Attribute, Grid::Cmy,
                   -1, -1 },
               { Msg::checkEnterPage(4, Msg::cmyWheelPage()), 4, CheckField::Attribute, Grid::Cmy,
                   -1, -1 },
               { Msg::checkEnterPage(5, Msg::cmyWheelPage()), 5, CheckField::Attribute, Grid::Cmy,
                   -1, -1 } };

    QTest::newRow("bound channels changed and removed")
        << Build([] {
               Fixture f = spot();
               // Both pages were entered before these changes, so the expected list reports both
               // as pending again.
               f.chooseAttribute(4, Attr::Pan);
               f.applyCount(5);
               return f;
           })
        << QList<CheckProblem> { page(Grid::ColourMix, Msg::colourMixPage()),
               page(Grid::Gobo, Msg::goboShowPage()) };
}

void TestProfileCheck::listsEveryProblem()
{
    QFETCH(Build, build);
    QFETCH(QList<CheckProblem>, problems);
    const Fixture f = build();
    const QList<CheckProblem> found = checkFixture(f);
    // Comparing the texts first gives a readable failure when the messages differ.
    QCOMPARE(problemTexts(found), problemTexts(problems));
    QCOMPARE(found, problems);
    // "Save" refuses exactly the fixtures the list finds a problem in.
    QCOMPARE(ProfileWriter::validate(f).refused(), !problems.isEmpty());
}

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TestProfileCheck)
#include "test_profilecheck.moc"
