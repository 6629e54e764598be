#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace qx7 {

// One channel row of a profile.
struct ProfileChannel
{
    // Catalogue index; a Generic Channel is 45. Nothing when the file's code is one that no
    // attribute carries.
    std::optional<int> attribute;
    char code = '0';
    int value = 0; // default value as the row gives it, 0..999
    int occurrence = 1; // written for the controller; a reader has no use for it
    QString label;
    // Speed range of a Shutter/Strobe channel, carried in the row's tail block.
    int minimum = 0;
    int maximum = 255;

    bool operator==(const ProfileChannel &) const = default;
};

// The COLOUR, GOBO or SHOW table: the channels its header names and one level per channel in
// each row.
struct ProfileTable
{
    QList<int> channels;
    QList<QList<int>> rows;

    bool operator==(const ProfileTable &) const = default;
};

// What a profile file holds, as plain data: the writer makes one from a fixture and formats it,
// the reader parses one from bytes before anything of the fixture is touched.
struct Profile
{
    QString name;
    QList<ProfileChannel> channels; // channel 1 first; the count is their number
    std::optional<ProfileTable> colour;
    std::optional<ProfileTable> gobo;
    std::optional<ProfileTable> show;

    bool operator==(const Profile &) const = default;
};

// Limits of the tables a profile can carry.
namespace ProfileLimits {
constexpr int ColourChannels = 24;
constexpr int ColourRows = 24;
constexpr int GoboChannels = 5;
constexpr int GoboRows = 24;
constexpr int ShowChannels = 4;
constexpr int ShowRows = 12;
constexpr int NameBytes = 8;
constexpr int LabelBytes = 6;
} // namespace ProfileLimits

} // namespace qx7
