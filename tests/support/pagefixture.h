#pragma once

#include "model/fixture.h"

#include <QList>
#include <QStringList>

// Helpers shared by the tests of the derived pages.
namespace qx7::test {

// Builds the channel table as the user does: applies the count, then chooses each attribute in
// channel order. False when the count or any choice is refused.
inline bool chooseAll(Fixture &fixture, const QList<int> &attributes)
{
    if (!fixture.applyCount(int(attributes.size())))
        return false;
    for (int row = 0; row < attributes.size(); ++row) {
        if (fixture.chooseAttribute(row, attributes[row]).refused())
            return false;
    }
    return true;
}

// Sets attributes past the attribute check, as a loaded file can: more than four of one kind.
inline void forceAttributes(Fixture &fixture, const QList<int> &attributes)
{
    fixture.applyCount(int(attributes.size()));
    for (int row = 0; row < attributes.size(); ++row)
        fixture.rows[row].attribute = attributes[row];
}

inline QList<int> repeated(int attribute, int times)
{
    return QList<int>(times, attribute);
}

inline QStringList columnTexts(const LevelTable &table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.cell(column, row);
    return texts;
}

inline QStringList sameTexts(const LevelTable &table, const QString &text)
{
    return QStringList(table.rowCount(), text);
}

// The header each column of a grid shows while its page is shown: its bound channel.
inline QString boundHeader(const Fixture &fixture, Grid grid, int column)
{
    return channelHeader(fixture.boundChannel(grid, column));
}

inline QStringList headers(const Fixture &fixture, Grid grid)
{
    QStringList texts;
    for (int column = 0; column < fixture.grid(grid).columnCount(); ++column)
        texts << boundHeader(fixture, grid, column);
    return texts;
}

inline bool isBound(const Fixture &fixture, Grid grid, int column)
{
    return fixture.boundChannel(grid, column) > 0;
}

// Headers of an idle grid, with the given columns in use.
inline QStringList idleHeadersExcept(
    const LevelTable &table, const QList<std::pair<int, int>> &columnChannels)
{
    QStringList texts(table.columnCount(), QStringLiteral("CHX"));
    for (const auto &[column, channel] : columnChannels)
        texts[column] = QStringLiteral("CH%1").arg(channel);
    return texts;
}

inline bool anyColumnBound(const Fixture &fixture, Grid grid)
{
    for (int column = 0; column < fixture.grid(grid).columnCount(); ++column) {
        if (isBound(fixture, grid, column))
            return true;
    }
    return false;
}

} // namespace qx7::test
