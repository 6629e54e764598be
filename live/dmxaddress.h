#pragma once

#include <QString>

#include <optional>

// Where a fixture's channels go in a DMX universe, read strictly from what a user typed or
// gave on the command line: digits only, no sign, no blanks, no leading "+", within range.
namespace qx7::Live {

// A number read from text, or the message that says why it is none.
template <typename T> struct Reading
{
    std::optional<T> value;
    QString message;

    Reading(T read) : value(read) { }
    static Reading refused(QString why)
    {
        Reading reading;
        reading.message = std::move(why);
        return reading;
    }

private:
    Reading() = default;
};

constexpr int UniverseSlots = 512;
constexpr int HighestUniverse = 65535;
constexpr int DefaultOlaPort = 9010;

// The universe: 0 to HighestUniverse.
Reading<int> readUniverse(const QString &text);
// A start address, 1 to 512, at which `channels` channels fit within the universe.
Reading<int> readAddress(const QString &text, int channels);
// Whether `channels` channels starting at `address` lie within the universe's slots.
constexpr bool footprintFits(int address, int channels)
{
    return address >= 1 && address <= UniverseSlots && channels >= 0
        && address + channels - 1 <= UniverseSlots;
}
// The port olad's clients connect to, 1 to 65535.
Reading<int> readPort(const QString &text);

// "CH=LEVEL" of a fixture of `channels` channels: the channel 1 to `channels`, the level 0 to
// 255.
struct ChannelLevel
{
    int channel;
    int level;
};
Reading<ChannelLevel> readChannelLevel(const QString &text, int channels);

} // namespace qx7::Live
