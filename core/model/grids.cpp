/*
 * Works out, from the GridKinds table, which kinds each grid and each page owns, and maps an
 * attribute to its kind, page, column and caption. kindsWhere assumes that the kinds of one grid
 * or page sit next to each other in GridKinds. A compile-time check proves this, and also proves
 * that positions and bindings count up from 0. Within a group, columns take the kinds in turn, so
 * gridColumn is undone by kindOfColumn together with groupOfColumn.
 */
#include "grids.h"

namespace qx7 {

namespace {

constexpr std::array<Grid, 1> ColourMixGrids = { Grid::ColourMix };
constexpr std::array<Grid, 2> CmyWheelGrids = { Grid::Cmy, Grid::ColourWheel };
constexpr std::array<Grid, 2> GoboShowGrids = { Grid::Gobo, Grid::Shows };

// The kinds of a page or grid lie next to each other in GridKinds.
template <typename Belongs> constexpr std::span<const GridKind> kindsWhere(Belongs belongs)
{
    // When no kind matches, first ends at size() and last equals first, so the span is empty
    // rather than out of range.
    std::size_t first = 0;
    while (first < GridKinds.size() && !belongs(GridKinds[first]))
        ++first;
    std::size_t last = first;
    while (last < GridKinds.size() && belongs(GridKinds[last]))
        ++last;
    return std::span(GridKinds).subspan(first, last - first);
}

// What the rest of the core relies on: a grid's kinds fill its groups in position order, every
// kind of a grid allows as many channels as the grid has groups, and a page's kinds are bound in
// the order they are listed.
constexpr bool kindsAgreeWithShapes()
{
    for (Grid grid : AllGrids) {
        const GridShape &shape = gridShape(grid);
        const std::span<const GridKind> kinds
            = kindsWhere([grid](const GridKind &kind) { return kind.grid == grid; });
        // A grid whose kinds were split apart in GridKinds would give a span that stops at the
        // gap, so the count check catches it.
        if (static_cast<int>(kinds.size()) != shape.kinds)
            return false;
        for (int i = 0; i < shape.kinds; ++i) {
            // Each kind sits at its own place in the group, and its attribute may occupy exactly
            // as many channels as the grid has groups.
            if (kinds[static_cast<std::size_t>(i)].position != i
                || occurrenceLimit(kinds[static_cast<std::size_t>(i)].attribute) != shape.groups)
                return false;
        }
    }
    for (Page page : DerivedPages) {
        const std::span<const GridKind> kinds = kindsWhere(
            [page](const GridKind &kind) { return gridShape(kind.grid).page == page; });
        // A page's bindings must run 0, 1, 2… in list order, for example C M Y and the colour
        // wheel as 0 to 3.
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i].binding != static_cast<int>(i))
                return false;
        }
    }
    return true;
}
static_assert(kindsAgreeWithShapes());

} // namespace

std::span<const GridKind> kindsOf(Grid grid)
{
    return kindsWhere([grid](const GridKind &kind) { return kind.grid == grid; });
}

std::span<const GridKind> kindsOf(Page page)
{
    return kindsWhere([page](const GridKind &kind) { return gridShape(kind.grid).page == page; });
}

std::span<const Grid> gridsOf(Page page)
{
    switch (page) {
    case Page::ColourMix:
        return ColourMixGrids;
    case Page::CmyWheel:
        return CmyWheelGrids;
    case Page::GoboShow:
        return GoboShowGrids;
    case Page::Main:
        break;
    }
    return {};
}

const GridKind *gridKindOf(int attribute)
{
    for (const GridKind &kind : GridKinds) {
        if (kind.attribute == attribute)
            return &kind;
    }
    return nullptr;
}

Page pageOf(int attribute)
{
    const GridKind *kind = gridKindOf(attribute);
    // An attribute without a grid belongs to the channel table only.
    return kind ? gridShape(kind->grid).page : Page::Main;
}

bool isColourFamily(int attribute)
{
    const GridKind *kind = gridKindOf(attribute);
    return kind && gridShape(kind->grid).table == FileTable::Colour;
}

int gridColumn(const GridKind &kind, int group)
{
    // For example, magenta on the CMY grid (3 kinds, position 1) in group 2 gives column 2*3+1 =
    // 7. Then 7 % 3 = 1 gives back magenta and 7 / 3 = 2 gives back the group.
    return group * gridShape(kind.grid).kinds + kind.position;
}

const GridKind &kindOfColumn(Grid grid, int column)
{
    return kindsOf(grid)[static_cast<std::size_t>(column % gridShape(grid).kinds)];
}

int groupOfColumn(Grid grid, int column)
{
    return column / gridShape(grid).kinds;
}

std::optional<GridColumn> levelColumnOf(int attribute, int occurrence)
{
    const GridKind *kind = gridKindOf(attribute);
    // Occurrences count from 1, while groups count from 0. A channel beyond the grid's groups has
    // no column.
    if (!kind || occurrence < 1 || occurrence > gridShape(kind->grid).groups)
        return std::nullopt;
    return GridColumn { kind->grid, gridColumn(*kind, occurrence - 1) };
}

QString gridCaption(Grid grid, int column)
{
    // Group numbers are shown from 1, so CMY column 7 reads "M---3".
    return QLatin1StringView(kindOfColumn(grid, column).caption)
        + QString::number(groupOfColumn(grid, column) + 1);
}

} // namespace qx7
