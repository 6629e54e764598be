#include "profilecheck.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"
#include "profilewriter.h"

#include <QStringList>

namespace qx7 {

namespace {

CheckProblem onChannel(int row, CheckField field, const QString &what)
{
    CheckProblem p;
    p.text = Msg::checkChannel(row + 1, what);
    p.channel = row + 1;
    p.field = field;
    return p;
}

CheckProblem onFixture(CheckField field, const QString &text)
{
    CheckProblem p;
    p.text = text;
    p.field = field;
    return p;
}

CheckProblem onCell(Grid grid, int column, int row, const QString &text)
{
    CheckProblem p;
    p.text = text;
    p.grid = grid;
    p.column = column;
    p.row = row;
    return p;
}

// Channels beyond what a profile can carry, at the first channel over each limit.
void limits(const Fixture &f, QList<CheckProblem> &out)
{
    int colourRows = 0;
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.attributeOf(i);
        if (isColourFamily(a) && ++colourRows == MaxColourRows + 1)
            out << onChannel(i, CheckField::Attribute, Msg::checkColourRoom());
        const int limit = occurrenceLimit(a);
        if (limit > 0 && f.occurrenceOf(i) == limit + 1) {
            out << onChannel(
                i, CheckField::Attribute, Msg::checkChannelRoom(QString(attributeText(a)), limit));
        }
    }
}

void rows(const Fixture &f, QList<CheckProblem> &out)
{
    for (int i = 0; i < f.channelCount; ++i) {
        const ChannelRow &row = f.rows[i];
        if (row.attribute == Attr::None)
            out << onChannel(i, CheckField::Attribute, Msg::checkAttributeEmpty());
        if (row.defaultValue.isEmpty())
            out << onChannel(i, CheckField::Value, Msg::checkValueEmpty());
        if (row.label.isEmpty())
            out << onChannel(i, CheckField::Label, Msg::checkLabelEmpty());
    }
}

// A colour step gives all bound colours of its group a level or none: the first empty one of
// a step that is neither is the problem.
void colourSteps(const Fixture &f, QList<CheckProblem> &out)
{
    const std::optional<ProfileWriter::WholeColourSteps> checked
        = ProfileWriter::wholeColourSteps(f);
    if (!checked)
        return;
    const Grid grid = checked->grid;
    const LevelTable &table = f.grid(grid);
    const QString page = Msg::pageName(gridShape(grid).page);
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int g = 0; g < checked->groups; ++g) {
            int bound = 0;
            int filled = 0;
            int emptyColumn = -1;
            int emptyChannel = 0;
            for (const GridKind &kind : kindsOf(grid)) {
                const int channel = f.binding(kind, g);
                if (channel == 0)
                    continue;
                ++bound;
                const int column = gridColumn(kind, g);
                if (table.hasValue(column, r)) {
                    ++filled;
                } else if (emptyColumn < 0) {
                    emptyColumn = column;
                    emptyChannel = channel;
                }
            }
            if (bound >= 2 && filled != 0 && filled != bound) {
                out << onCell(grid, emptyColumn, r,
                    Msg::checkColourStep(page, r + 1, g + 1, emptyChannel));
            }
        }
    }
}

// Gobo or show steps: read from step 1 on, each whole.
void steps(const Fixture &f, Grid grid, const QString &what, QList<CheckProblem> &out)
{
    const LevelTable &table = f.grid(grid);
    int columns = 0;
    for (int j = 0; j < gridShape(grid).columns(); ++j)
        columns += f.boundChannel(grid, j) != 0;
    if (columns == 0)
        return;
    int used = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        int filled = 0;
        int emptyColumn = -1;
        for (int j = 0; j < columns && j < table.columnCount(); ++j) {
            if (table.hasValue(j, r))
                ++filled;
            else if (emptyColumn < 0)
                emptyColumn = j;
        }
        if (filled == 0)
            continue;
        if (used != r) {
            out << onCell(grid, 0, used, Msg::checkStepGap(what, used + 1));
            used = r;
        }
        ++used;
        if (filled != columns) {
            out << onCell(grid, emptyColumn, r,
                Msg::checkStepIncomplete(what, r + 1, f.boundChannel(grid, emptyColumn)));
        }
    }
}

void pending(const Fixture &f, QList<CheckProblem> &out)
{
    // A problem of a page goes to its first grid.
    const auto firstGrid = [](Page page) { return gridsOf(page).front(); };
    for (int i = 0; i < f.channelCount; ++i) {
        const Page page = f.pendingMarks[i];
        if (page == Page::Main)
            continue;
        CheckProblem p
            = onChannel(i, CheckField::Attribute, Msg::checkEnterPage(Msg::pageName(page)));
        p.grid = firstGrid(page);
        out << p;
    }
    for (Page page : DerivedPages) {
        if (!f.pagePending[page])
            continue;
        CheckProblem p;
        p.text = Msg::checkPagePending(Msg::pageName(page));
        p.grid = firstGrid(page);
        out << p;
    }
}

} // namespace

QList<CheckProblem> checkFixture(const Fixture &f)
{
    QList<CheckProblem> problems;
    limits(f, problems);
    if (f.name.isEmpty())
        problems << onFixture(CheckField::Name, Msg::checkNameEmpty());
    if (f.channelCount < 1)
        problems << onFixture(CheckField::Count, Msg::checkCountZero());
    rows(f, problems);
    colourSteps(f, problems);
    steps(f, Grid::Gobo, Msg::checkGoboStep(), problems);
    steps(f, Grid::Shows, Msg::checkShowStep(), problems);
    pending(f, problems);
    return problems;
}

QStringList problemTexts(const QList<CheckProblem> &problems)
{
    QStringList texts;
    texts.reserve(problems.size());
    for (const CheckProblem &p : problems)
        texts << p.text;
    return texts;
}

} // namespace qx7
