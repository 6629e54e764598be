#include "pageentry.h"

#include "model/defaulttables.h"
#include "model/fixture.h"
#include "model/grids.h"

namespace qx7 {

namespace {

using Defaults::Steps;

// The steps of a group that lacks red, green or blue (or cyan, magenta or yellow): all "0".
constexpr Steps NoSteps {};

// Default steps of one colour (a MixColour) of a colour-mix group, chosen by the group's make-up;
// the tables below are indexed by MixColour.
const Steps &colourMixDefault(const Fixture &fixture, int group, int colour)
{
    const auto has = [&](int c) {
        return fixture
                   .colourMixChannels[static_cast<std::size_t>(c)][static_cast<std::size_t>(group)]
            != 0;
    };
    if (!has(MixRed) || !has(MixGreen) || !has(MixBlue))
        return NoSteps;

    using namespace Defaults;
    switch (int(has(MixWhite)) + int(has(MixAmber)) + int(has(MixUV))) {
    case 3: {
        static const Steps *const six[6] = { &sixColoursRed, &sixColoursGreen, &sixColoursBlue,
            &sixColoursWhite, &sixColoursAmber, &sixColoursUv };
        return *six[colour];
    }
    case 2: {
        // White takes the fifth colour's white steps and amber its amber steps; UV takes
        // whichever of the two is left.
        static const Steps *const five[5] = { &fiveColoursRed, &fiveColoursGreen, &fiveColoursBlue,
            &fiveColoursWhite, &fiveColoursAmber };
        if (colour == MixUV)
            return has(MixWhite) ? fiveColoursAmber : fiveColoursWhite;
        return *five[colour];
    }
    case 1: {
        static const Steps *const four[3]
            = { &fourColoursRed, &fourColoursGreen, &fourColoursBlue };
        return colour < MixWhite ? *four[colour] : fourColoursWhite;
    }
    default: {
        static const Steps *const three[3]
            = { &threeColoursRed, &threeColoursGreen, &threeColoursBlue };
        return colour < MixWhite ? *three[colour] : NoSteps;
    }
    }
}

// Default steps of cyan, magenta or yellow of a CMY group: only a complete group has any.
const Steps &cmyDefault(const Fixture &fixture, int group, int kind)
{
    const auto g = static_cast<std::size_t>(group);
    const auto &block = fixture.cmyWheelChannels;
    if (block[0][g] == 0 || block[1][g] == 0 || block[2][g] == 0)
        return NoSteps;
    static const Steps *const tables[3]
        = { &Defaults::cmyCyan, &Defaults::cmyMagenta, &Defaults::cmyYellow };
    return *tables[kind];
}

// The grid of a page whose new or changed groups get default steps. Such a page rebinds from
// nothing and remembers its bindings as of its last completed entry. The gobo and show page has
// none: a binding keeps its old channel until the walk gives it another, so that a refused entry
// leaves those beyond the channels found as they were.
std::optional<Grid> gridWithDefaults(Page page)
{
    switch (page) {
    case Page::ColourMix:
        return Grid::ColourMix;
    case Page::CmyWheel:
        return Grid::Cmy;
    case Page::GoboShow:
    case Page::Main:
        return std::nullopt;
    }
    Q_UNREACHABLE();
}

// Refused, the CMY and colour-wheel page opens all the same, with its grids as they were left.
bool opensWhenRefused(Page page)
{
    return page == Page::CmyWheel;
}

const Steps &defaultSteps(const Fixture &fixture, const GridKind &kind, int group)
{
    return kind.grid == Grid::ColourMix ? colourMixDefault(fixture, group, kind.position)
                                        : cmyDefault(fixture, group, kind.position);
}

// The binding as of the page's last completed entry.
int &enteredBinding(Fixture &fixture, const GridKind &kind, int group)
{
    const auto k = static_cast<std::size_t>(kind.binding);
    const auto g = static_cast<std::size_t>(group);
    return gridShape(kind.grid).page == Page::ColourMix ? fixture.enteredColourMixChannels[k][g]
                                                        : fixture.enteredCmyWheelChannels[k][g];
}

// Every binding of a page: each kind with each group of its grid.
template <typename Visit> void forEachBinding(Page page, Visit visit)
{
    for (const GridKind &kind : kindsOf(page)) {
        for (int group = 0; group < gridShape(kind.grid).groups; ++group)
            visit(kind, group);
    }
}

// A group whose channels differ from those of the last completed entry forgets them, so that it
// receives its defaults at the next completed entry even if set back meanwhile.
void forgetChangedGroups(Fixture &fixture, Grid grid)
{
    for (int group = 0; group < gridShape(grid).groups; ++group) {
        bool changed = false;
        for (const GridKind &kind : kindsOf(grid)) {
            changed
                = changed || fixture.binding(kind, group) != enteredBinding(fixture, kind, group);
        }
        if (changed) {
            for (const GridKind &kind : kindsOf(grid))
                enteredBinding(fixture, kind, group) = 0;
        }
    }
}

void fillColumn(LevelTable &table, int column, const Steps &steps)
{
    for (int row = 0; row < table.rowCount(); ++row)
        table.setCellRaw(column, row, LevelTable::levelText(steps[static_cast<std::size_t>(row)]));
}

// A column that lost its channel loses its levels.
void emptyColumn(LevelTable &table, int column)
{
    for (int row = 0; row < table.rowCount(); ++row)
        table.setCellRaw(column, row, QString());
}

// Channels of each kind, by the kind's binding row.
using KindCounts = std::array<int, GridKinds.size()>;

// The first of a page's kinds with more channels than groups.
const GridKind *overfullOf(Page page, const KindCounts &counts)
{
    for (const GridKind &kind : kindsOf(page)) {
        if (counts[static_cast<std::size_t>(kind.binding)] > gridShape(kind.grid).groups)
            return &kind;
    }
    return nullptr;
}

Result<Page> shown(Origin origin, Page page)
{
    return origin == Origin::PageButton ? Result<Page>(page) : Result<Page>();
}

} // namespace

Result<Page> enterPage(Fixture &fixture, Page page, Origin origin)
{
    if (page == Page::Main)
        return shown(origin, page);
    const std::optional<Grid> defaults = gridWithDefaults(page);
    if (defaults) {
        forEachBinding(
            page, [&](const GridKind &kind, int group) { fixture.binding(kind, group) = 0; });
    }

    // Each channel of the page's kinds, in channel order, takes the next group of its kind; the
    // count goes on beyond the groups so that the limit check sees every channel. Every channel
    // drops its mark for this page, and the page-pending mark goes with the first one: with no
    // channels it stays set.
    KindCounts counts {};
    for (int row = 0; row < fixture.channelCount; ++row) {
        const GridKind *kind = gridKindOf(fixture.attributeOf(row));
        if (kind && gridShape(kind->grid).page == page) {
            int &count = counts[static_cast<std::size_t>(kind->binding)];
            if (count < gridShape(kind->grid).groups)
                fixture.binding(*kind, count) = row + 1;
            ++count;
        }
        if (fixture.pendingMarks[row] == page)
            fixture.pendingMarks[row] = Page::Main;
    }
    if (fixture.channelCount > 0)
        fixture.pagePending[page] = false;

    if (defaults)
        forgetChangedGroups(fixture, *defaults);

    if (const GridKind *overfull = overfullOf(page, counts)) {
        Result<Page> refused(
            Refusal { .reason = Reason::PageColumnsExceeded, .attribute = overfull->attribute });
        if (opensWhenRefused(page))
            refused.value = shown(origin, page).value;
        return refused;
    }

    // The groups with channels keep them, and are filled with default steps when new or
    // changed; the others are emptied and their bindings zeroed.
    forEachBinding(page, [&](const GridKind &kind, int group) {
        LevelTable &grid = fixture.grid(kind.grid);
        const int column = gridColumn(kind, group);
        int &channel = fixture.binding(kind, group);
        if (group < counts[static_cast<std::size_t>(kind.binding)]) {
            if (kind.grid == defaults && channel != enteredBinding(fixture, kind, group))
                fillColumn(grid, column, defaultSteps(fixture, kind, group));
        } else {
            emptyColumn(grid, column);
            channel = 0;
        }
    });

    if (defaults) {
        forEachBinding(page, [&](const GridKind &kind, int group) {
            enteredBinding(fixture, kind, group) = fixture.binding(kind, group);
        });
    }
    return shown(origin, page);
}

Result<Page> switchPage(Fixture &fixture, Page current, Page target)
{
    if (target == current)
        return target;
    return enterPage(fixture, target, Origin::PageButton);
}

const GridKind *overfullKind(const Fixture &fixture, Page page)
{
    KindCounts counts {};
    for (int row = 0; row < fixture.channelCount; ++row) {
        const GridKind *kind = gridKindOf(fixture.attributeOf(row));
        if (kind && gridShape(kind->grid).page == page)
            ++counts[static_cast<std::size_t>(kind->binding)];
    }
    return overfullOf(page, counts);
}

QList<Refusal> enterDerivedPages(Fixture &fixture)
{
    QList<Refusal> refusals;
    for (Page page : DerivedPages) {
        if (const Result<Page> entry = enterPage(fixture, page, Origin::Loader); entry.refusal)
            refusals << *entry.refusal;
    }
    return refusals;
}

} // namespace qx7
