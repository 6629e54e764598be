#pragma once

#include "model/grids.h"
#include "model/result.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QItemSelection>
#include <QModelIndexList>

#include <optional>

namespace qx7 {

struct Fixture;
class LevelTable;

// Colours of a derived page's grid. A column in use is white under a lime header naming its
// channel; an idle one is grey under a header in the caption colour that reads "CHX", so the
// text tells the two apart as well as the colour. Under a dark palette (a dark desktop, or the
// editor's dark stage look) the same meanings are drawn from the palette's roles: a column in
// use takes the colour of a text box, an idle one a deeper shade, the headers a green and a
// blue dimmed towards it, and the text the palette's text colour.
namespace GridLook {
QColor inUseCell();
QColor idleCell();
QColor inUseHeader();
QColor caption();
QColor text();
} // namespace GridLook

// One grid of a derived page (colour mix, gobo, show, CMY or colour wheel) over the fixture's
// level table. While the page is shown after an entry, the columns bound to channels are in
// use; only their cells can be edited, and every edit goes through the table's cell rule.
class LevelTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // One of the five grids: its column headers also say what each column holds.
    LevelTableModel(Fixture &fixture, Grid grid, QObject *parent = nullptr);
    Grid grid() const { return m_grid; }

    const LevelTable &table() const { return m_table; }

    // The page's look: its columns bound to channels are in use, or all are idle (a page left,
    // or one whose entry was refused). tableChanged() shows it.
    void setColumnsInUse(bool inUse) { m_columnsInUse = inUse; }
    // The channel of a column in use; 0 for an idle column.
    int columnChannel(int column) const;
    bool columnInUse(int column) const { return columnChannel(column) > 0; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Refuses an idle cell and anything but up to three digits; a level above 255 is stored as
    // "255", and emptying a cell above a filled one leaves "0".
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Two lines over each column, "CH7" (or "CHX") over the caption; "1".."24" beside the rows.
    // A grid's column header has a tooltip as well (gridColumnTip).
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The table was rebuilt behind the model's back (a page entered or left, a profile opened).
    void tableChanged();

    // Empties the cells, each column from its last row up, so that a cleared block leaves no
    // "0" behind; a single cell above a filled one still becomes "0". Idle cells stay.
    void clearCells(const QModelIndexList &indexes);
    // The cells as spreadsheet text: the rows of their bounding block, cells separated by tabs;
    // cells of the block that are not listed are empty.
    QString copyText(const QModelIndexList &indexes) const;
    // Spreadsheet text from `topLeft` on, each cell a level from 0 to 255 or empty: every column
    // from its last row up, so that the block arrives as given and an empty cell in it becomes
    // "0" only above a filled one. What falls on idle cells or beyond the grid is dropped.
    // Returns the block of cells the text covered within the grid; a cell that is not a level
    // refuses the whole text and changes nothing.
    Result<QItemSelection> paste(const QModelIndex &topLeft, const QString &text);

private:
    bool isCell(const QModelIndex &index) const;
    bool inUse(const QModelIndex &index) const;

    Fixture &m_fixture;
    LevelTable &m_table;
    Grid m_grid;
    bool m_columnsInUse = false;
};

// The tooltip of a grid's column header: "CH7 · Red, group 2" while channel 7 uses it,
// "Red, group 2 · not in use" while idle (channel 0); "CH8 · Gobo 1" in a grid of one kind.
QString gridColumnTip(Grid grid, int column, int channel);

} // namespace qx7
