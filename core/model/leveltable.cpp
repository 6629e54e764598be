#include "leveltable.h"

#include "catalogue.h"

namespace qx7 {

LevelTable::LevelTable(int columns, int rows, QStringList captions)
    : m_columns(columns)
    , m_rows(rows)
    , m_cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
    , m_captions(std::move(captions))
{ }

namespace {

// The captions of a grid, made once: every fixture, and every profile opened, shares them.
const QStringList &captionsOf(Grid grid)
{
    static const std::array<QStringList, AllGrids.size()> captions = [] {
        std::array<QStringList, AllGrids.size()> all;
        for (Grid g : AllGrids) {
            QStringList &list = all[static_cast<std::size_t>(g)];
            for (int column = 0; column < gridShape(g).columns(); ++column)
                list << gridCaption(g, column);
        }
        return all;
    }();
    return captions[static_cast<std::size_t>(grid)];
}

} // namespace

LevelTable::LevelTable(Grid grid)
    : LevelTable(gridShape(grid).columns(), gridShape(grid).rows, captionsOf(grid))
{ }

int LevelTable::levelOf(const QString &text)
{
    // The last LevelDigits digits count, as a cell holds no more.
    constexpr int beyond = [] {
        int n = 1;
        for (int i = 0; i < LevelDigits; ++i)
            n *= 10;
        return n;
    }();
    int n = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            n = (n * 10 + (c.unicode() - u'0')) % beyond;
    }
    return n;
}

namespace {

// Empty, or up to three digits 0 to 9: what a cell can hold.
bool isCellText(const QString &text)
{
    if (text.size() > LevelDigits)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

bool LevelTable::setCell(int column, int row, const QString &text)
{
    if (!isCellText(text))
        return false;
    // Only a change of the text runs the rule: committing an empty cell unchanged must not
    // turn it into "0" because a later row holds a level.
    if (text == cell(column, row))
        return false;
    QString stored = clampLevel(text);
    if (stored.isEmpty()) {
        for (int below = row + 1; below < m_rows; ++below) {
            if (hasValue(column, below)) {
                stored = QStringLiteral("0");
                break;
            }
        }
    }
    QString &target = m_cells[index(column, row)];
    if (target == stored)
        return false;
    target = stored;
    return true;
}

QString channelHeader(int channel)
{
    return channel > 0 ? QStringLiteral("CH%1").arg(channel) : QStringLiteral("CHX");
}

QString LevelTable::levelInput(const QString &typed)
{
    QString digits;
    digits.reserve(LevelDigits);
    for (QChar c : typed) {
        if (c >= u'0' && c <= u'9' && digits.size() < LevelDigits)
            digits.append(c);
    }
    return digits;
}

std::optional<QString> LevelTable::pastedLevel(const QString &cell)
{
    const QString trimmed = cell.trimmed();
    if (trimmed.isEmpty())
        return QString();
    int level = 0;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        level = level * 10 + (c.unicode() - u'0');
        if (level > MaxLevel)
            return std::nullopt;
    }
    // Leading zeros beyond the three digits a cell holds are dropped.
    return trimmed.size() <= LevelDigits ? trimmed : levelText(level);
}

Result<QList<QStringList>> LevelTable::pastedLevels(const QString &text)
{
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<QStringList> rows;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        QString line = lines[row];
        if (line.endsWith(u'\r'))
            line.chop(1);
        QStringList cells = line.split(u'\t');
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const std::optional<QString> level = pastedLevel(cells[column]);
            if (!level)
                return Refusal { .reason = Reason::NotALevel,
                    .number = row + 1,
                    .count = column + 1,
                    .text = cells[column].trimmed() };
            cells[column] = *level;
        }
        rows << cells;
    }
    return rows;
}

QString LevelTable::clampLevel(const QString &digits)
{
    return levelOf(digits) > MaxLevel ? QString::number(MaxLevel) : digits;
}

} // namespace qx7
