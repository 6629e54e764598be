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

// The findings of one run of the rules. Texts are made only for the check list, which shows
// them; "Save" needs the refusals alone, and each text costs a translation lookup. A text is
// given as a function that makes it.
class Findings
{
public:
    explicit Findings(bool texts) : m_texts(texts) { }

    template <typename Text>
    Finding &onChannel(int row, CheckField field, const Text &text, Refusal refusal)
    {
        Finding &found = add(text, std::move(refusal));
        found.problem.channel = row + 1;
        found.problem.field = field;
        return found;
    }

    template <typename Text> Finding &onFixture(CheckField field, const Text &text, Refusal refusal)
    {
        Finding &found = add(text, std::move(refusal));
        found.problem.field = field;
        return found;
    }

    template <typename Text>
    void onCell(Grid grid, int column, int row, const Text &text, Refusal refusal)
    {
        Finding &found = add(text, std::move(refusal));
        found.problem.grid = grid;
        found.problem.column = column;
        found.problem.row = row;
    }

    QList<Finding> &list() { return m_list; }

private:
    template <typename Text> Finding &add(const Text &text, Refusal refusal)
    {
        Finding &found = m_list.emplace_back(Finding { {}, std::move(refusal) });
        if (m_texts)
            found.problem.text = text();
        return found;
    }

    bool m_texts;
    QList<Finding> m_list;
};

// Channels beyond what a profile can carry, at the first channel over each limit.
void limits(const Fixture &f, Findings &out)
{
    int colourRows = 0;
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.attributeOf(i);
        if (isColourFamily(a) && ++colourRows == MaxColourRows + 1)
            out.onChannel(i, CheckField::Attribute, [i] { return Msg::checkColourRoom(i + 1); },
                { Reason::ColourRowsBeyondLimit });
        const int limit = occurrenceLimit(a);
        if (limit > 0 && f.occurrenceOf(i) == limit + 1) {
            out.onChannel(i, CheckField::Attribute,
                [=] { return Msg::checkChannelRoom(i + 1, QString(attributeText(a)), limit); },
                { .reason = Reason::TooManyChannels, .attribute = a });
        }
    }
}

void rows(const Fixture &f, Findings &out)
{
    for (int i = 0; i < f.channelCount; ++i) {
        const ChannelRow &row = f.rows[i];
        if (row.attribute == Attr::None)
            out.onChannel(i, CheckField::Attribute, [i] { return Msg::checkAttributeEmpty(i + 1); },
                { Reason::AttributeEmpty });
        if (row.defaultValue.isEmpty())
            out.onChannel(i, CheckField::Value, [i] { return Msg::checkValueEmpty(i + 1); },
                { Reason::ValueEmpty });
        if (row.label.isEmpty())
            out.onChannel(i, CheckField::Label, [i] { return Msg::checkLabelEmpty(i + 1); },
                { Reason::LabelEmpty });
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
    const Page page = gridShape(grid).page;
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
            out.onCell(grid, empty.column, r,
                [&] {
                    return Msg::checkColourStep(Msg::pageName(page), r + 1, g + 1, empty.channel);
                },
                { Reason::ColourStepIncomplete });
        }
    }
}

// Gobo or show steps: read from step 1 on, each whole.
void steps(const Fixture &f, Grid grid, Findings &out)
{
    const bool gobo = grid == Grid::Gobo;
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
            const int step = used + 1;
            out.onCell(grid, 0, used,
                [=] { return gobo ? Msg::checkGoboStepGap(step) : Msg::checkShowStepGap(step); },
                { .reason = gobo ? Reason::GoboStepEmpty : Reason::ShowStepEmpty, .number = step });
            used = r;
        }
        ++used;
        if (filled != columns) {
            const int channel = f.boundChannel(grid, emptyColumn);
            out.onCell(grid, emptyColumn, r,
                [=] {
                    return gobo ? Msg::checkGoboStepIncomplete(r + 1, channel)
                                : Msg::checkShowStepIncomplete(r + 1, channel);
                },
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
        out.onChannel(i, CheckField::Attribute,
               [=] { return Msg::checkEnterPage(i + 1, Msg::pageName(page)); },
               { .reason = Reason::PageNotEntered, .page = page })
            .problem.grid
            = firstGrid(page);
    }
    for (Page page : DerivedPages) {
        if (!f.pagePending[page])
            continue;
        out.onFixture(CheckField::None, [=] { return Msg::checkPagePending(Msg::pageName(page)); },
               { .reason = Reason::PageNotEntered, .page = page })
            .problem.grid
            = firstGrid(page);
    }
}

// Every rule, in the order of the check list; with their texts when `texts`.
QList<Finding> findings(const Fixture &f, bool texts)
{
    Findings found(texts);
    limits(f, found);
    if (f.name.isEmpty())
        found.onFixture(CheckField::Name, &Msg::checkNameEmpty, { Reason::NameEmpty });
    if (f.channelCount < 1)
        found.onFixture(CheckField::Count, &Msg::checkCountZero, { Reason::CountZero });
    rows(f, found);
    colourSteps(f, found);
    steps(f, Grid::Gobo, found);
    steps(f, Grid::Shows, found);
    pending(f, found);
    return std::move(found.list());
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
    for (Finding &found : findings(f, true))
        problems << std::move(found.problem);
    return problems;
}

QList<Reason> checkReasons(const Fixture &f)
{
    QList<Reason> reasons;
    for (const Finding &found : findings(f, false))
        reasons << found.refusal.reason;
    return reasons;
}

std::optional<Refusal> saveRefusal(const Fixture &f)
{
    std::optional<Refusal> chosen;
    for (Finding &found : findings(f, false)) {
        const Reason reason = found.refusal.reason;
        const bool firstWins = reason == Reason::GoboStepEmpty || reason == Reason::ShowStepEmpty;
        const int rank = saveRank(reason);
        if (!chosen || rank > saveRank(chosen->reason)
            || (rank == saveRank(chosen->reason) && !firstWins))
            chosen = std::move(found.refusal);
    }
    return chosen;
}

QLatin1StringView problemRuleName(Reason reason)
{
    switch (reason) {
    case Reason::NameEmpty:
        return QLatin1StringView("name-empty");
    case Reason::CountZero:
        return QLatin1StringView("count-zero");
    case Reason::AttributeEmpty:
        return QLatin1StringView("attribute-empty");
    case Reason::ValueEmpty:
        return QLatin1StringView("value-empty");
    case Reason::LabelEmpty:
        return QLatin1StringView("label-empty");
    case Reason::TooManyChannels:
        return QLatin1StringView("too-many-channels");
    case Reason::ColourRowsBeyondLimit:
        return QLatin1StringView("too-many-colour-channels");
    case Reason::ColourStepIncomplete:
        return QLatin1StringView("colour-step-incomplete");
    case Reason::GoboStepIncomplete:
        return QLatin1StringView("gobo-step-incomplete");
    case Reason::ShowStepIncomplete:
        return QLatin1StringView("show-step-incomplete");
    case Reason::GoboStepEmpty:
        return QLatin1StringView("gobo-step-gap");
    case Reason::ShowStepEmpty:
        return QLatin1StringView("show-step-gap");
    case Reason::PageNotEntered:
        return QLatin1StringView("page-not-entered");
    default:
        return QLatin1StringView("problem");
    }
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
