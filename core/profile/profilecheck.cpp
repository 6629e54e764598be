#include "profilecheck.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"

#include <QStringList>

#include <tuple>

namespace qx7 {

namespace {

constexpr int ColourGroups = 4;
constexpr int GoboColumns = 5;
constexpr int ShowColumns = 4;
// Only the first three CMY groups are held to whole steps when saving.
constexpr int CheckedCmyGroups = 3;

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
    std::array<int, AttributeCount> seen {};
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.attributeOf(i);
        if (a < 0 || a >= AttributeCount)
            continue;
        if (isColourFamily(a) && ++colourRows == MaxColourRows + 1)
            out << onChannel(i, CheckField::Attribute, Msg::checkColourRoom());
        const int limit = occurrenceLimit(a);
        if (limit > 0 && ++seen[static_cast<std::size_t>(a)] == limit + 1) {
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

bool anyFirstGroup(const auto &binding, int kinds)
{
    for (int k = 0; k < kinds; ++k) {
        if (binding[static_cast<std::size_t>(k)][0] != 0)
            return true;
    }
    return false;
}

// A colour step gives all bound colours of its group a level or none. The colour-mix grid is
// checked when it has channels, else the CMY grid.
void colourSteps(const Fixture &f, QList<CheckProblem> &out)
{
    const bool colourMix = anyFirstGroup(f.colourMixChannels, 6);
    const bool cmy = !colourMix && anyFirstGroup(f.cmyWheelChannels, 3);
    if (!colourMix && !cmy)
        return;
    const int kinds = colourMix ? 6 : 3;
    const int groups = colourMix ? ColourGroups : CheckedCmyGroups;
    const LevelTable &grid = colourMix ? f.colourMix : f.cmy;
    const QString page = colourMix ? Msg::colourMixPage() : Msg::cmyWheelPage();
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int g = 0; g < groups; ++g) {
            int bound = 0;
            int filled = 0;
            int emptyColumn = -1;
            int emptyChannel = 0;
            for (int k = 0; k < kinds; ++k) {
                const auto kind = static_cast<std::size_t>(k);
                const int channel = colourMix ? f.colourMixChannels[kind][std::size_t(g)]
                                              : f.cmyWheelChannels[kind][std::size_t(g)];
                if (channel == 0)
                    continue;
                ++bound;
                const int column = g * kinds + k;
                if (grid.hasValue(column, r))
                    ++filled;
                else if (emptyColumn < 0)
                    std::tie(emptyColumn, emptyChannel) = std::pair(column, channel);
            }
            if (bound >= 2 && filled != 0 && filled != bound) {
                out << onCell(colourMix ? Grid::ColourMix : Grid::Cmy, emptyColumn, r,
                    Msg::checkColourStep(page, r + 1, g + 1, emptyChannel));
            }
        }
    }
}

// Gobo or show steps: read from step 1 on, each whole.
void steps(const LevelTable &grid, const std::array<int, 5> &binding, int columnLimit, Grid where,
    const QString &what, QList<CheckProblem> &out)
{
    int columns = 0;
    for (int j = 0; j < columnLimit; ++j)
        columns += binding[static_cast<std::size_t>(j)] != 0;
    if (columns == 0)
        return;
    int used = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        int filled = 0;
        int emptyColumn = -1;
        for (int j = 0; j < columns && j < grid.columnCount(); ++j) {
            if (grid.hasValue(j, r))
                ++filled;
            else if (emptyColumn < 0)
                emptyColumn = j;
        }
        if (filled == 0)
            continue;
        if (used != r) {
            out << onCell(where, 0, used, Msg::checkStepGap(what, used + 1));
            used = r;
        }
        ++used;
        if (filled != columns) {
            out << onCell(where, emptyColumn, r,
                Msg::checkStepIncomplete(
                    what, r + 1, binding[static_cast<std::size_t>(emptyColumn)]));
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
    steps(f.gobo, f.goboShowChannels[0], GoboColumns, Grid::Gobo, Msg::checkGoboStep(), problems);
    steps(f.shows, f.goboShowChannels[1], ShowColumns, Grid::Shows, Msg::checkShowStep(), problems);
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
