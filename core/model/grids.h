#pragma once

#include "catalogue.h"
#include "page.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

// The five grids of levels of the derived pages, described once: their shapes, which attribute
// each column belongs to, their header captions, the page that shows them and the table of
// the profile their levels go to. The fixture, the page entries, the writer, the reader and the
// editor all read them from here.
namespace qx7 {

enum class Grid : unsigned char {
    ColourMix, // "RGBWAU": four groups of R G B W A U, 24 steps
    Gobo, // five gobo columns, 24 steps
    Shows, // four show columns, 12 steps
    Cmy, // four groups of C M Y, 24 steps
    ColourWheel, // four colour-wheel columns, 24 steps
};

constexpr std::array<Grid, 5> AllGrids
    = { Grid::ColourMix, Grid::Gobo, Grid::Shows, Grid::Cmy, Grid::ColourWheel };

// The tables of a profile file that carry the grids' levels.
enum class FileTable : unsigned char { Colour, Gobo, Show };

// An attribute whose channels take columns of a grid: the n-th channel of the attribute
// (counted from 0 in channel order) takes the kind's column in group n of its grid.
struct GridKind
{
    int attribute;
    Grid grid;
    int position; // place of the kind within a group of its grid
    int binding; // row of the kind in its page's bindings (Fixture::binding)
    const char *caption; // column caption before the group number: "R---" gives "R---1"
};

// The colours of the colour-mix page in the order of their columns within a group and of their
// bindings, R G B W A U; every table indexed by a colour-mix colour follows it.
enum MixColour : unsigned char { MixRed, MixGreen, MixBlue, MixWhite, MixAmber, MixUV };

// Every kind, page by page in the order of the page bar, each page's grids in the order the
// page shows them.
inline constexpr std::array<GridKind, 12> GridKinds = { {
    { Attr::Red, Grid::ColourMix, MixRed, MixRed, "R---" },
    { Attr::Green, Grid::ColourMix, MixGreen, MixGreen, "G---" },
    { Attr::Blue, Grid::ColourMix, MixBlue, MixBlue, "B---" },
    { Attr::White, Grid::ColourMix, MixWhite, MixWhite, "W---" },
    { Attr::Amber, Grid::ColourMix, MixAmber, MixAmber, "A---" },
    { Attr::UV, Grid::ColourMix, MixUV, MixUV, "U---" },
    { Attr::Cyan, Grid::Cmy, 0, 0, "C---" },
    { Attr::Magenta, Grid::Cmy, 1, 1, "M---" },
    { Attr::Yellow, Grid::Cmy, 2, 2, "Y---" },
    { Attr::Color, Grid::ColourWheel, 0, 3, "C_W" },
    { Attr::Gobo, Grid::Gobo, 0, 0, "Gobo" },
    { Attr::Show, Grid::Shows, 0, 1, "Show" },
} };

struct GridShape
{
    Page page; // the derived page that shows the grid
    FileTable table; // the profile table its levels go to
    int kinds; // columns in a group
    int groups; // groups: as many as one kind allows channels (occurrenceLimit)
    int rows; // steps

    constexpr int columns() const { return kinds * groups; }
};

// In the order of Grid.
inline constexpr std::array<GridShape, 5> GridShapes = { {
    { Page::ColourMix, FileTable::Colour, 6, occurrenceLimit(Attr::Red), 24 },
    { Page::GoboShow, FileTable::Gobo, 1, occurrenceLimit(Attr::Gobo), 24 },
    { Page::GoboShow, FileTable::Show, 1, occurrenceLimit(Attr::Show), 12 },
    { Page::CmyWheel, FileTable::Colour, 3, occurrenceLimit(Attr::Cyan), 24 },
    { Page::CmyWheel, FileTable::Colour, 1, occurrenceLimit(Attr::Color), 24 },
} };

constexpr const GridShape &gridShape(Grid grid)
{
    return GridShapes[static_cast<std::size_t>(grid)];
}

// The most channels and rows a table of a profile file carries: as many channels as the
// attribute check allows (MaxColourRows for the colour table), as many rows as the grids have.
struct FileTableShape
{
    int channels;
    int rows;
};

constexpr FileTableShape fileTableShape(FileTable table)
{
    switch (table) {
    case FileTable::Colour:
        return { MaxColourRows, gridShape(Grid::ColourMix).rows };
    case FileTable::Gobo:
        return { gridShape(Grid::Gobo).columns(), gridShape(Grid::Gobo).rows };
    case FileTable::Show:
        return { gridShape(Grid::Shows).columns(), gridShape(Grid::Shows).rows };
    }
    Q_UNREACHABLE();
}

namespace detail {
template <std::size_t Count> constexpr std::array<int, Count> attributesFrom(std::size_t first)
{
    std::array<int, Count> attributes {};
    for (std::size_t i = 0; i < Count; ++i)
        attributes[i] = GridKinds[first + i].attribute;
    return attributes;
}
} // namespace detail

// The colours of the colour-mix page (R G B W A U) and the kinds of the CMY page (C M Y and the
// colour wheel), in the order of their bindings.
inline constexpr std::array<int, 6> ColourMixAttributes = detail::attributesFrom<6>(0);
inline constexpr std::array<int, 4> CmyWheelAttributes = detail::attributesFrom<4>(6);

// The kinds of a grid, or of a page, in column and binding order.
std::span<const GridKind> kindsOf(Grid grid);
std::span<const GridKind> kindsOf(Page page);
// The grids a derived page shows, in the order it shows them; none for the channel table.
std::span<const Grid> gridsOf(Page page);

// The kind an attribute is, or nothing for an attribute without a grid.
const GridKind *gridKindOf(int attribute);
// The page whose entry binds the attribute's channels, Page::Main for one without a grid.
Page pageOf(int attribute);
// Counts against the limit of MaxColourRows: the colours, C M Y and the colour wheel, whose
// levels go to the colour table of a profile.
bool isColourFamily(int attribute);

// The column of `group` (from 0) of a kind, and the other way round.
int gridColumn(const GridKind &kind, int group);
const GridKind &kindOfColumn(Grid grid, int column);
int groupOfColumn(Grid grid, int column);

// The column that holds the levels of a channel: its attribute's kind, in the group of its
// occurrence number (from 1). Nothing for an attribute without a grid or an occurrence beyond
// the grid's groups.
struct GridColumn
{
    Grid grid;
    int column;
};
std::optional<GridColumn> levelColumnOf(int attribute, int occurrence);

// Second header line of a column, such as "R---1", "Gobo5" or "C_W4".
QString gridCaption(Grid grid, int column);

} // namespace qx7
