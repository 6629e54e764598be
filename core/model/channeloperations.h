#pragma once

#include "fixture.h"
#include "result.h"

#include <QList>
#include <QString>

#include <optional>

// Working with whole channels of the channel table: inserting, removing, moving, duplicating
// and pasting rows. Each operation keeps the table's rules: the limits of the attribute check
// hold afterwards, or the operation is refused with the check's own reason and nothing
// changes. A row takes its label, default value, pending mark and (for Shutter/Strobe) its
// speed range with it. A derived page whose channels gain, lose or change their number or
// order is left pending, as lowering the count leaves it; its levels stay with their columns.
namespace qx7 {

// One channel as copied: what a clipboard or another fixture carries of it.
struct ChannelCopy
{
    int attribute = Attr::None; // -1 (a Generic Channel showing its label) reads as 45
    QString label;
    QString defaultValue;
    std::optional<StrobeRecord> strobeRange; // a Shutter/Strobe row's speed range

    bool operator==(const ChannelCopy &) const = default;
};

// An empty channel ("----------") at `row`, 0 .. channelCount; the rows from there move down.
Outcome insertChannel(Fixture &fixture, int row);
// Removes the channel of `row`; the rows below move up and the count drops by one.
Outcome removeChannel(Fixture &fixture, int row);
// Swaps the channel of `row` with the one above (offset -1) or below (+1). At the top or the
// bottom nothing happens.
Outcome moveChannel(Fixture &fixture, int row, int offset);
// A copy of the channel of `row` right below it.
Outcome duplicateChannel(Fixture &fixture, int row);

ChannelCopy copyChannel(const Fixture &fixture, int row);
// The channels at `row`, 0 .. channelCount, as choosing their attributes would make them, with
// the given labels and default values (a fixed level stays "0").
Outcome pasteChannels(Fixture &fixture, int row, const QList<ChannelCopy> &channels);

// Tab-separated lines of attribute text, label and default value, so that a spreadsheet reads
// and writes them too; a Shutter/Strobe line adds its minimum, default level and maximum.
QString channelsToText(const QList<ChannelCopy> &channels);
// Blank lines are skipped. Refused, naming the first row (from 1) at fault, when a line names no
// attribute, has a number of fields other than three (or six for Shutter/Strobe), a label the
// controller cannot store, or a level field that is not empty or a whole number from 0 to 255;
// also when there is no channel at all.
Result<QList<ChannelCopy>> channelsFromText(const QString &text);

} // namespace qx7
