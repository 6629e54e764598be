#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qx7 {

namespace detail {

// "0" to "255" as static text. A QString over static data holds no reference count, so copying
// one into a cell, and dropping it again, never touches shared memory: the grids of a fixture
// are filled with these by the hundred.
struct LevelTexts
{
    char16_t text[256][3] = {};
    unsigned char length[256] = {};
};

constexpr LevelTexts makeLevelTexts()
{
    LevelTexts t;
    for (int n = 0; n < 256; ++n) {
        const int digits = n < 10 ? 1 : n < 100 ? 2 : 3;
        int rest = n;
        for (int i = digits - 1; i >= 0; --i) {
            t.text[n][i] = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        }
        t.length[n] = static_cast<unsigned char>(digits);
    }
    return t;
}

inline constexpr LevelTexts levelTexts = makeLevelTexts();

} // namespace detail

// One grid of DMX levels of a derived page: the colour-mix, gobo, show, CMY or colour-wheel
// table. Cells are held column by column as the user typed them ("007" stays "007"); a column
// is either idle or in use by one channel of the fixture.
class LevelTable
{
public:
    LevelTable() = default;
    LevelTable(int columns, int rows, QStringList captions);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }

    const QString &cell(int column, int row) const { return m_cells[index(column, row)]; }
    bool hasValue(int column, int row) const { return !cell(column, row).isEmpty(); }
    // The cell's level modulo 1000 as the controller reads it; 0 for an empty cell.
    int number(int column, int row) const { return levelOf(cell(column, row)); }
    // The level a cell or value box text stands for: its digits modulo 1000, 0 when empty.
    static int levelOf(const QString &text)
    {
        // Nearly always up to three ASCII digits; a profile reads some eight hundred of them.
        if (text.size() <= 3) {
            int n = 0;
            for (QChar c : text) {
                const unsigned digit = c.unicode() - unsigned(u'0');
                if (digit > 9)
                    return levelOfAnyText(text);
                n = n * 10 + static_cast<int>(digit);
            }
            return n;
        }
        return levelOfAnyText(text);
    }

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

    bool columnInUse(int column) const { return m_columnChannel[column] > 0; }
    // Channel number bound to the column while it is in use, else 0.
    int columnChannel(int column) const { return m_columnChannel[column]; }
    void bindColumn(int column, int channel);
    void idleColumn(int column);
    void idleAll();

    // First header line: "CHX" while idle, "CH7" while in use by channel 7.
    QString headerText(int column) const;
    // Second header line, the fixed column caption such as "R---1" or "Gobo1".
    const QString &caption(int column) const { return m_captions[column]; }

    // The text of a level from 0 to 255 as a rebuild or a loader writes it ("0", "37", "255"),
    // over static data instead of a new string per cell.
    static QString levelText(int level)
    {
        if (level < 0 || level > 255)
            return QString::number(level);
        // As QStringLiteral makes them: no header, so nothing to count or free.
        const auto n = static_cast<std::size_t>(level);
        return QString(QStringPrivate(nullptr, const_cast<char16_t *>(detail::levelTexts.text[n]),
                                      detail::levelTexts.length[n]));
    }

    // Keeps digits only, at most three, as a value box or cell would let them in.
    static QString levelInput(const QString &typed);
    // The rule shared by value boxes and cells: above 255 becomes "255".
    static QString clampLevel(const QString &digits);

    bool operator==(const LevelTable &other) const = default;

private:
    static int levelOfAnyText(const QString &text);

    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(m_rows)
               + static_cast<std::size_t>(row);
    }

    int m_columns = 0;
    int m_rows = 0;
    std::vector<QString> m_cells;
    std::vector<int> m_columnChannel;
    QStringList m_captions;
};

// First header line of a derived page's column for channel n; "CHX" for 0.
QString channelHeader(int channel);

} // namespace qx7
