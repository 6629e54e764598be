#pragma once

#include "dmxaddress.h"
#include "model/fixture.h"
#include "model/grids.h"

#include <QByteArray>

#include <array>
#include <optional>

// What a universe carries while live is on: every channel of the fixture at its default, then
// what the technician touched: a channel's own level, or a step of a derived page chosen, which
// sets the channels bound to the step's columns to its levels.
namespace qx7::Live {

// The level a channel's default stands for: its value box's number, 0 when empty.
int defaultLevel(const ChannelRow &row);

// A channel that drives a smoke, haze or fog machine's output: it starts at 0, whatever its
// default, and is sent above 0 only once touched. Known by its label, since the catalogue has
// no such attribute: an import names it ("Fog", "Haze", "Pump", "Smoke", and the like).
bool isSmokeOutput(const ChannelRow &row);

// What to send when live ends.
enum class Closing { Defaults, Zeros };

class LiveLevels
{
public:
    // The fixture's channels as sent, channel 1 first: channelCount levels.
    QByteArray levels(const Fixture &fixture) const;
    // The defaults alone, with smoke outputs at 0: what live starts with.
    static QByteArray defaults(const Fixture &fixture);
    // The whole universe: `levels` at `address` (1-based), every other slot 0.
    static QByteArray universe(const QByteArray &levels, int address);
    // What live sends as it ends.
    static QByteArray closing(const Fixture &fixture, Closing closing);

    // A channel's level, set by its control.
    void setLevel(int row, int level);
    // A step of a grid chosen: each channel bound to a column of the grid takes the step's level
    // (0 for an empty cell).
    void chooseStep(const Fixture &fixture, Grid grid, int step);
    // Whether the technician set row's level; a row not touched follows its default.
    bool touched(int row) const { return m_set[row].has_value(); }
    // Every channel back to its default, as for another fixture.
    void clear() { m_set = {}; }

private:
    std::array<std::optional<int>, MaxChannels> m_set {};
};

} // namespace qx7::Live
