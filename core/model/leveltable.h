#pragma once

#include "grids.h"
#include "result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qx7 {

// One grid of DMX levels of a derived page: the colour-mix, gobo, show, CMY or colour-wheel
// table. Cells are held column by column as the user typed them ("007" stays "007"). Which
// channel a column belongs to is the fixture's binding (Fixture::boundChannel); whether its
// cells can be edited is the page's look while it is shown.
class LevelTable
{
public:
    LevelTable() = default;
    // One of the five grids, shaped and captioned as grids.h describes it.
    explicit LevelTable(Grid grid);
    // A grid of any shape, with a caption per column.
    LevelTable(int columns, int rows, QStringList captions);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }

    const QString &cell(int column, int row) const { return m_cells[index(column, row)]; }
    bool hasValue(int column, int row) const { return !cell(column, row).isEmpty(); }
    // The cell's level modulo 1000 as the controller reads it; 0 for an empty cell.
    int number(int column, int row) const { return levelOf(cell(column, row)); }
    // The level a cell or value box text stands for: its digits modulo 1000, 0 when empty.
    static int levelOf(const QString &text);

    // A user's edit, through the cell rule: a level above 255 becomes "255"; emptying a cell
    // that has a filled cell below it in its column leaves "0", because the controller reads a
    // column as a run of steps from the top. Text that is not up to three digits is refused;
    // the text the cell already holds changes nothing. Returns whether the stored text changed.
    bool setCell(int column, int row, const QString &text);
    // A rebuild's or a loader's write: no rule applies.
    void setCellRaw(int column, int row, QString text)
    {
        m_cells[index(column, row)] = std::move(text);
    }

    // Second header line, the fixed column caption such as "R---1" or "Gobo1".
    const QString &caption(int column) const { return m_captions[column]; }

    // The text of a level as a rebuild or a loader writes it ("0", "37", "255").
    static QString levelText(int level) { return QString::number(level); }

    // A pasted cell or level field: a whole number from 0 to 255 with blanks around it allowed,
    // as its digits ("007" stays "007"); blanks alone are an empty cell. Nothing for anything
    // else: a paste never makes a number out of "3.7", "-1" or "12abc".
    static std::optional<QString> pastedLevel(const QString &cell);
    // Spreadsheet text as rows of cells (tab-separated lines; a last line end adds no row),
    // every cell read by pastedLevel. The first cell that is not a level refuses the whole text
    // (NotALevel, its row and column from 1).
    static Result<QList<QStringList>> pastedLevels(const QString &text);

    // Keeps digits only, at most three, as a value box or cell would let them in.
    static QString levelInput(const QString &typed);
    // The rule shared by value boxes and cells, for up to three digits 0 to 9: above 255
    // becomes "255".
    static QString clampLevel(const QString &digits);

    bool operator==(const LevelTable &other) const = default;

private:
    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(m_rows)
            + static_cast<std::size_t>(row);
    }

    int m_columns = 0;
    int m_rows = 0;
    std::vector<QString> m_cells;
    QStringList m_captions;
};

// First header line of a derived page's column for channel n; "CHX" for 0.
QString channelHeader(int channel);

} // namespace qx7
