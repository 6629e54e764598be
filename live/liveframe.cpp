/*
 * Builds the byte frames that live output sends. Each channel takes the technician's setting or
 * else its default, smoke outputs are held at 0 until set, and the result is placed into a
 * 512-slot universe.
 */
#include "liveframe.h"

#include "model/leveltable.h"

#include <QRegularExpression>

#include <algorithm>

namespace qx7::Live {

namespace {

char slot(int level)
{
    // Clamps before the byte cast, so 300 is sent as 255 rather than wrapping to 44.
    return static_cast<char>(static_cast<unsigned char>(std::clamp(level, 0, 255)));
}

} // namespace

int defaultLevel(const ChannelRow &row)
{
    return std::min(LevelTable::levelOf(row.defaultValue), 255);
}

bool isSmokeOutput(const ChannelRow &row)
{
    // Compiled once and matched anywhere in the label, so a label that merely contains one of the
    // words also counts.
    static const QRegularExpression words(
        QStringLiteral("fog|haze|hazer|smoke|pump"), QRegularExpression::CaseInsensitiveOption);
    return words.match(row.label).hasMatch();
}

QByteArray LiveLevels::levels(const Fixture &fixture) const
{
    QByteArray levels(fixture.channelCount, '\0');
    for (int row = 0; row < fixture.channelCount; ++row) {
        const ChannelRow &channel = fixture.rows[row];
        // A set level wins over the default, whether or not the channel is a smoke output.
        if (m_set[row])
            levels[row] = slot(*m_set[row]);
        else
            levels[row] = slot(isSmokeOutput(channel) ? 0 : defaultLevel(channel));
    }
    return levels;
}

QByteArray LiveLevels::defaults(const Fixture &fixture)
{
    return LiveLevels().levels(fixture);
}

QByteArray LiveLevels::universe(const QByteArray &levels, int address)
{
    QByteArray dmx(UniverseSlots, '\0');
    // Clips levels that would run past slot 512: address 510 with 8 levels copies only the first
    // 3.
    const qsizetype fits = std::clamp<qsizetype>(UniverseSlots - (address - 1), 0, levels.size());
    std::copy_n(levels.begin(), fits, dmx.begin() + (address - 1));
    return dmx;
}

QByteArray LiveLevels::closing(const Fixture &fixture, Closing closing)
{
    return closing == Closing::Zeros ? QByteArray(fixture.channelCount, '\0') : defaults(fixture);
}

void LiveLevels::setLevel(int row, int level)
{
    m_set[row] = std::clamp(level, 0, 255);
}

void LiveLevels::chooseStep(const Fixture &fixture, Grid grid, int step)
{
    const LevelTable &table = fixture.grid(grid);
    if (step < 0 || step >= gridShape(grid).rows)
        return;
    for (int column = 0; column < gridShape(grid).columns(); ++column) {
        // Columns without a bound channel in 1 to channelCount are skipped.
        const int channel = fixture.boundChannel(grid, column);
        if (channel >= 1 && channel <= fixture.channelCount)
            m_set[channel - 1] = std::min(table.number(column, step), 255);
    }
}

} // namespace qx7::Live
