#pragma once

#include "model/catalogue.h"
#include "model/grids.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace qx7 {

// One channel row of a profile.
struct ProfileChannel
{
    // Catalogue index; a Generic Channel is 45. Nothing when the file's code is one that no
    // attribute carries.
    std::optional<int> attribute;
    char code = '0';
    int defaultValue = 0; // default value as the row gives it, 0..999
    int occurrence = 1; // written for the controller; a reader has no use for it
    QString label;
    // Speed range of a Shutter/Strobe channel, carried in the row's tail block.
    int minimum = 0;
    int maximum = MaxLevel;

    bool operator==(const ProfileChannel &) const = default;
};

// The COLOUR, GOBO or SHOW table: the channels its header names and one level per channel in
// each row (how many of each: fileTableShape() in model/grids.h). The rows' levels lie one row
// after the other in one list: a table is read and written as a whole.
struct ProfileTable
{
    QList<int> channels;
    QList<int> levels; // row after row, channels.size() levels each
    qsizetype rowCount = 0;

    std::span<const int> row(qsizetype r) const
    {
        const auto width = static_cast<std::size_t>(channels.size());
        return { levels.constData() + static_cast<std::size_t>(r) * width, width };
    }

    // Adds a row of channels.size() levels.
    void appendRow(std::span<const int> rowLevels)
    {
        const qsizetype at = levels.size();
        levels.resize(at + static_cast<qsizetype>(rowLevels.size()));
        std::copy(rowLevels.begin(), rowLevels.end(), levels.begin() + at);
        ++rowCount;
    }

    // Element by element: QList's own comparison hands an empty list without storage to
    // memcmp as a null pointer.
    bool operator==(const ProfileTable &other) const
    {
        return rowCount == other.rowCount && std::ranges::equal(channels, other.channels)
            && std::ranges::equal(levels, other.levels);
    }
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

    const std::optional<ProfileTable> &table(FileTable which) const
    {
        switch (which) {
        case FileTable::Colour:
            return colour;
        case FileTable::Gobo:
            return gobo;
        case FileTable::Show:
            return show;
        }
        Q_UNREACHABLE();
    }
    std::optional<ProfileTable> &table(FileTable which)
    {
        return const_cast<std::optional<ProfileTable> &>(std::as_const(*this).table(which));
    }

    bool operator==(const Profile &) const = default;
};

} // namespace qx7
