#include "profilecheck.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"
#include "model/refusal.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <span>

namespace qx7 {

namespace {

// One problem as the check list shows it, and the refusal "Save" gives for it.
struct Finding
{
    CheckProblem problem;
    Refusal refusal;
};

using Findings = QList<Finding>;

Finding onChannel(int row, CheckField field, const QString &what, Refusal refusal)
{
    CheckProblem p;
    p.text = Msg::checkChannel(row + 1, what);
    p.channel = row + 1;
    p.field = field;
    return { std::move(p), std::move(refusal) };
}

Finding onFixture(CheckField field, const QString &text, Refusal refusal)
{
    CheckProblem p;
    p.text = text;
    p.field = field;
    return { std::move(p), std::move(refusal) };
}

Finding onCell(Grid grid, int column, int row, const QString &text, Refusal refusal)
{
    CheckProblem p;
    p.text = text;
    p.grid = grid;
    p.column = column;
    p.row = row;
    return { std::move(p), std::move(refusal) };
}

// Channels beyond what a profile can carry, at the first channel over each limit.
void limits(const Fixture &f, Findings &out)
{
    int colourRows = 0;
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.attributeOf(i);
        if (isColourFamily(a) && ++colourRows == MaxColourRows + 1)
            out << onChannel(i, CheckField::Attribute, Msg::checkColourRoom(),
                { Reason::ColourRowsBeyondLimit });
        const int limit = occurrenceLimit(a);
        if (limit > 0 && f.occurrenceOf(i) == limit + 1) {
            out << onChannel(i, CheckField::Attribute,
                Msg::checkChannelRoom(QString(attributeText(a)), limit),
                { .reason = Reason::TooManyChannels, .attribute = a });
        }
    }
}

void rows(const Fixture &f, Findings &out)
{
    for (int i = 0; i < f.channelCount; ++i) {
        const ChannelRow &row = f.rows[i];
        if (row.attribute == Attr::None)
            out << onChannel(
                i, CheckField::Attribute, Msg::checkAttributeEmpty(), { Reason::AttributeEmpty });
        if (row.defaultValue.isEmpty())
            out << onChannel(i, CheckField::Value, Msg::checkValueEmpty(), { Reason::ValueEmpty });
        if (row.label.isEmpty())
            out << onChannel(i, CheckField::Label, Msg::checkLabelEmpty(), { Reason::LabelEmpty });
    }
}

} // namespace

std::optional<WholeColourSteps> wholeColourSteps(const Fixture &f)
{
    if (f.bindsFirstGroup(kindsOf(Grid::ColourMix)))
        return WholeColourSteps { Grid::ColourMix, gridShape(Grid::ColourMix).groups };
    if (f.bindsFirstGroup(kindsOf(Grid::Cmy)))
        return WholeColourSteps { Grid::Cmy, CmyWholeStepGroups };
    return std::nullopt;
}

namespace {

// The most groups a colour grid has, and the most kinds in one group.
constexpr int MaxGroups = gridShape(Grid::ColourMix).groups;
constexpr int MaxKindsInGroup = static_cast<int>(ColourMixAttributes.size());

// A colour step gives all bound colours of its group a level or none: the first empty one of
// a step that is neither is the problem.
void colourSteps(const Fixture &f, Findings &out)
{
    const std::optional<WholeColourSteps> checked = wholeColourSteps(f);
    if (!checked)
        return;
    const Grid grid = checked->grid;
    const LevelTable &table = f.grid(grid);
    const QString page = Msg::pageName(gridShape(grid).page);
    // The bound columns of each group, with their channels: the same for every step.
    struct Bound
    {
        int column;
        int channel;
    };
    std::array<std::array<Bound, MaxKindsInGroup>, MaxGroups> bound {};
    std::array<int, MaxGroups> boundCount {};
    for (int g = 0; g < checked->groups; ++g) {
        for (const GridKind &kind : kindsOf(grid)) {
            if (const int channel = f.binding(kind, g); channel != 0)
                bound[g][boundCount[g]++] = { gridColumn(kind, g), channel };
        }
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int g = 0; g < checked->groups; ++g) {
            const std::span<const Bound> columns = std::span(bound[g]).first(boundCount[g]);
            int filled = 0;
            for (const Bound &b : columns)
                filled += table.hasValue(b.column, r);
            if (columns.size() < 2 || filled == 0 || filled == int(columns.size()))
                continue;
            const Bound &empty = *std::ranges::find_if(
                columns, [&](const Bound &b) { return !table.hasValue(b.column, r); });
            out << onCell(grid, empty.column, r,
                Msg::checkColourStep(page, r + 1, g + 1, empty.channel),
                { Reason::ColourStepIncomplete });
        }
    }
}

// Gobo or show steps: read from step 1 on, each whole.
void steps(const Fixture &f, Grid grid, Findings &out)
{
    const bool gobo = grid == Grid::Gobo;
    const QString what = gobo ? Msg::checkGoboStep() : Msg::checkShowStep();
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
            out << onCell(grid, 0, used, Msg::checkStepGap(what, used + 1),
                { .reason = gobo ? Reason::GoboStepEmpty : Reason::ShowStepEmpty,
                    .number = used + 1 });
            used = r;
        }
        ++used;
        if (filled != columns) {
            out << onCell(grid, emptyColumn, r,
                Msg::checkStepIncomplete(what, r + 1, f.boundChannel(grid, emptyColumn)),
                { gobo ? Reason::GoboStepIncomplete : Reason::ShowStepIncomplete });
        }
    }
}

void pending(const Fixture &f, Findings &out)
{
    // A problem of a page goes to its first grid.
    const auto firstGrid = [](Page page) { return gridsOf(page).front(); };
    for (int i = 0; i < f.channelCount; ++i) {
        const Page page = f.pendingMarks[i];
        if (page == Page::Main)
            continue;
        Finding found
            = onChannel(i, CheckField::Attribute, Msg::checkEnterPage(Msg::pageName(page)),
                { .reason = Reason::PageNotEntered, .page = page });
        found.problem.grid = firstGrid(page);
        out << found;
    }
    for (Page page : DerivedPages) {
        if (!f.pagePending[page])
            continue;
        Finding found = onFixture(CheckField::None, Msg::checkPagePending(Msg::pageName(page)),
            { .reason = Reason::PageNotEntered, .page = page });
        found.problem.grid = firstGrid(page);
        out << found;
    }
}

// Every rule, in the order of the check list.
Findings findings(const Fixture &f)
{
    Findings found;
    limits(f, found);
    if (f.name.isEmpty())
        found << onFixture(CheckField::Name, Msg::checkNameEmpty(), { Reason::NameEmpty });
    if (f.channelCount < 1)
        found << onFixture(CheckField::Count, Msg::checkCountZero(), { Reason::CountZero });
    rows(f, found);
    colourSteps(f, found);
    steps(f, Grid::Gobo, found);
    steps(f, Grid::Shows, found);
    pending(f, found);
    return found;
}

// Which refusal "Save" shows when there are several: the one of the rule furthest down this
// list, so an empty name, then a count of 0, before anything. The three rules of a channel row
// weigh the same. Among refusals of one rule the last one found wins, except that a step gap
// names the first gap, where the mending starts.
constexpr std::array<Reason, 11> SaveOrder = { Reason::TooManyChannels,
    Reason::ColourRowsBeyondLimit, Reason::AttributeEmpty, Reason::ColourStepIncomplete,
    Reason::GoboStepEmpty, Reason::GoboStepIncomplete, Reason::ShowStepEmpty,
    Reason::ShowStepIncomplete, Reason::PageNotEntered, Reason::CountZero, Reason::NameEmpty };

int saveRank(Reason reason)
{
    if (reason == Reason::ValueEmpty || reason == Reason::LabelEmpty)
        reason = Reason::AttributeEmpty;
    return static_cast<int>(std::ranges::find(SaveOrder, reason) - SaveOrder.begin());
}

} // namespace

QList<CheckProblem> checkFixture(const Fixture &f)
{
    QList<CheckProblem> problems;
    for (Finding &found : findings(f))
        problems << std::move(found.problem);
    return problems;
}

std::optional<Refusal> saveRefusal(const Fixture &f)
{
    std::optional<Refusal> chosen;
    for (Finding &found : findings(f)) {
        const Reason reason = found.refusal.reason;
        const bool firstWins = reason == Reason::GoboStepEmpty || reason == Reason::ShowStepEmpty;
        const int rank = saveRank(reason);
        if (!chosen || rank > saveRank(chosen->reason)
            || (rank == saveRank(chosen->reason) && !firstWins))
            chosen = std::move(found.refusal);
    }
    return chosen;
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
