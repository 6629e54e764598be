#include "leveltable.h"

namespace qx7 {

LevelTable::LevelTable(int columns, int rows, QStringList captions)
    : m_columns(columns)
    , m_rows(rows)
    , m_cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
    , m_columnChannel(static_cast<std::size_t>(columns), 0)
    , m_captions(std::move(captions))
{
}

int LevelTable::levelOfAnyText(const QString &text)
{
    int n = 0;
    for (QChar c : text) {
        if (c.isDigit())
            n = (n * 10 + c.digitValue()) % 1000;
    }
    return n;
}

bool LevelTable::setCell(int column, int row, const QString &text)
{
    if (text.size() > 3 || levelInput(text) != text)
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

void LevelTable::bindColumn(int column, int channel)
{
    m_columnChannel[column] = channel;
}

void LevelTable::idleColumn(int column)
{
    m_columnChannel[column] = 0;
}

void LevelTable::idleAll()
{
    std::fill(m_columnChannel.begin(), m_columnChannel.end(), 0);
}

QString channelHeader(int channel)
{
    return channel > 0 ? QStringLiteral("CH%1").arg(channel) : QStringLiteral("CHX");
}

QString LevelTable::headerText(int column) const
{
    return channelHeader(columnChannel(column));
}

QString LevelTable::levelInput(const QString &typed)
{
    QString digits;
    for (QChar c : typed) {
        if (c >= u'0' && c <= u'9' && digits.size() < 3)
            digits.append(c);
    }
    return digits;
}

QString LevelTable::clampLevel(const QString &digits)
{
    if (digits.isEmpty())
        return digits;
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && n > 255 ? QStringLiteral("255") : digits;
}

} // namespace qx7
