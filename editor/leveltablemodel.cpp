/*
 * Presents one grid of the fixture's level table as a Qt table model. The model holds a reference
 * to the table and does not own it; whether a column can be edited is worked out on each call from
 * m_columnsInUse and the channel the fixture binds to that column. Reads go through shown(), and
 * edits go through setData, which checks the text and hands it to LevelTable::setCell; clearCells
 * and paste are built on setData and walk each column from the bottom up. The table can change
 * without the model knowing, so whoever rebuilds it must call tableChanged.
 */
#include "leveltablemodel.h"

#include "editortexts.h"
#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/leveltable.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace qx7 {

namespace {

// What a cell or a header section shows for `role`: its text (asked for only then) on its
// background, in the grid's text colour, centred.
template <typename Text> QVariant shown(int role, Text text, const QColor &background)
{
    // The text is passed as a callable and is called only for DisplayRole, so colour and alignment
    // queries build no strings.
    switch (role) {
    case Qt::DisplayRole:
        return text();
    case Qt::BackgroundRole:
        return background;
    case Qt::ForegroundRole:
        return GridLook::text();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

} // namespace

// m_table is bound once to the fixture's grid, so the fixture must outlive the model.
LevelTableModel::LevelTableModel(Fixture &fixture, Grid grid, QObject *parent)
    : QAbstractTableModel(parent), m_fixture(fixture), m_table(fixture.grid(grid)), m_grid(grid)
{ }

int LevelTableModel::columnChannel(int column) const
{
    // While the page is idle, every column reports channel 0, even a column the fixture binds.
    return m_columnsInUse ? m_fixture.boundChannel(m_grid, column) : 0;
}

int LevelTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int LevelTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant LevelTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return {};
    // EditRole is answered as DisplayRole, so an editor opens holding the cell's current text.
    return shown(
        role == Qt::EditRole ? int(Qt::DisplayRole) : role,
        [&] { return m_table.cell(index.column(), index.row()); },
        inUse(index) ? GridLook::inUseCell() : GridLook::idleCell());
}

bool LevelTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !isCell(index) || !inUse(index)) {
        return false;
    }
    const QString text = value.toString();
    // Text that levelInput would change is refused as a whole, and nothing is stored.
    if (LevelTable::levelInput(text) != text)
        return false;
    // dataChanged is emitted only when setCell reports a change, yet a valid level that changes
    // nothing still counts as accepted.
    if (m_table.setCell(index.column(), index.row(), text))
        emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
    return true;
}

Qt::ItemFlags LevelTableModel::flags(const QModelIndex &index) const
{
    if (!isCell(index))
        return Qt::NoItemFlags;
    // An idle cell keeps its level on screen but cannot be reached or changed.
    if (!inUse(index))
        return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QVariant LevelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Row labels count from 1, so row 0 shows "1".
        if (section < 0 || section >= m_table.rowCount())
            return {};
        return shown(
            role, [&] { return QString::number(section + 1); }, GridLook::caption());
    }
    if (section < 0 || section >= m_table.columnCount())
        return {};
    // Handled before shown(), which answers nothing for ToolTipRole.
    if (role == Qt::ToolTipRole)
        return gridColumnTip(m_grid, section, columnChannel(section));
    return shown(
        role,
        [&] { return channelHeader(columnChannel(section)) + u'\n' + m_table.caption(section); },
        columnInUse(section) ? GridLook::inUseHeader() : GridLook::caption());
}

void LevelTableModel::tableChanged()
{
    // For an empty table, index(0, 0) would be invalid, so nothing is signalled.
    if (m_table.rowCount() == 0 || m_table.columnCount() == 0)
        return;
    emit dataChanged(index(0, 0), index(m_table.rowCount() - 1, m_table.columnCount() - 1));
    // Headers are refreshed along with the cells, because the channel each column names may have
    // changed.
    emit headerDataChanged(Qt::Horizontal, 0, m_table.columnCount() - 1);
}

void LevelTableModel::clearCells(const QModelIndexList &indexes)
{
    // Rows of each column, bottom first.
    std::map<int, std::vector<int>> columns;
    for (const QModelIndex &index : indexes) {
        // Indexes from another model and idle cells are dropped; the map keeps the columns in
        // ascending order.
        if (index.model() == this && inUse(index))
            columns[index.column()].push_back(index.row());
    }
    for (auto &[column, rows] : columns) {
        // Rows 2, 5 and 3 are cleared as 5, 3, 2, so that each cell is emptied while nothing below
        // it is still filled.
        std::sort(rows.begin(), rows.end(), std::greater<>());
        for (int row : rows)
            setData(index(row, column), QString());
    }
}

QString LevelTableModel::copyText(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return {};
    // The bounds start at the opposite extremes, so the first index sets all four.
    int top = m_table.rowCount(), left = m_table.columnCount(), bottom = -1, right = -1;
    for (const QModelIndex &index : indexes) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    // For cells (row 1, col 2) and (row 3, col 4), the block is 3 rows by 3 columns, and the
    // unlisted cells stay empty.
    std::vector<QStringList> block(
        static_cast<std::size_t>(bottom - top + 1), QStringList(right - left + 1, QString()));
    for (const QModelIndex &index : indexes) {
        block[static_cast<std::size_t>(index.row() - top)][index.column() - left]
            = m_table.cell(index.column(), index.row());
    }
    QString text;
    for (const QStringList &row : block)
        text += row.join(u'\t') + u'\n';
    return text;
}

Result<QItemSelection> LevelTableModel::paste(const QModelIndex &topLeft, const QString &text)
{
    if (!isCell(topLeft))
        return QItemSelection();
    Result<QList<QStringList>> read = LevelTable::pastedLevels(text);
    // A refused text returns before any cell is touched.
    if (!read.value)
        return *read.refusal;
    const QList<QStringList> &rows = *read.value;
    if (rows.isEmpty())
        return QItemSelection();
    qsizetype width = 0;
    for (const QStringList &row : rows)
        width = std::max(width, row.size());
    // The block is clipped to the grid: with 24 rows, five lines pasted from row 22 reach only row
    // 23.
    const int bottom = std::min(m_table.rowCount(), topLeft.row() + int(rows.size())) - 1;
    const int right = std::min(m_table.columnCount(), topLeft.column() + int(width)) - 1;

    for (int column = topLeft.column(); column <= right; ++column) {
        // Each column is written bottom up, in line with clearCells.
        for (int row = bottom; row >= topLeft.row(); --row) {
            const QStringList &cells = rows[row - topLeft.row()];
            const qsizetype at = column - topLeft.column();
            // A short line leaves the rest of its row as it was.
            if (at < cells.size())
                setData(index(row, column), cells[at]);
        }
    }
    // The selection spans the clipped rectangle, including cells a short line left alone and idle
    // cells that setData refused.
    return QItemSelection(topLeft, index(bottom, right));
}

QString gridColumnTip(Grid grid, int column, int channel)
{
    const GridKind &kind = kindOfColumn(grid, column);
    const int number = groupOfColumn(grid, column) + 1;
    QString what;
    // In a grid with several kinds of column, the column is named by its kind and group; a
    // single-kind grid uses a numbered name, with its own wording for colour wheels.
    if (gridShape(grid).kinds > 1)
        what = Text::groupedColumn(attributeText(kind.attribute), number);
    else if (kind.attribute == Attr::Color)
        what = Text::numberedColumn(Text::colourWheelColumns(), number);
    else
        what = Text::numberedColumn(attributeText(kind.attribute), number);
    return channel > 0 ? Text::columnInUse(channelHeader(channel), what) : Text::columnIdle(what);
}

bool LevelTableModel::isCell(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < m_table.rowCount()
        && index.column() < m_table.columnCount();
}

bool LevelTableModel::inUse(const QModelIndex &index) const
{
    return columnInUse(index.column());
}

} // namespace qx7
