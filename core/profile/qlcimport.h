#pragma once

#include "model/fixture.h"
#include "model/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Starting a fixture from a QLC+ fixture definition (.qxf). Reading gives a plain description
// of the file; importing turns one of its modes into a fixture as a user would type it in the
// channel table. The editor's "Open . . ." and `ldf import` both go through these functions.

namespace qx7 {

// One range of DMX values of a QLC+ channel and what the fixture does there.
struct QlcCapability
{
    int min = -1; // -1 when the file gives no readable number
    int max = -1;
    QString preset; // e.g. "StrobeSlowToFast"; empty when the file names none
    QString colour; // "#rrggbb" when the range shows a colour
    QString text;   // the description, blanks simplified

    bool operator==(const QlcCapability &) const = default;
};

struct QlcChannel
{
    QString name;
    QString preset; // channel preset, e.g. "PositionPan"; such channels carry no group
    QString group;  // "Intensity", "Colour", "Gobo", "Shutter", "Effect" ...
    int byte = 0;   // of the group: 0 coarse, 1 fine
    QString colour; // <Colour> of an intensity channel: "Red", "White" ...
    std::optional<int> defaultValue; // the Default attribute, clamped to 0..255
    QList<QlcCapability> capabilities;

    bool operator==(const QlcChannel &) const = default;
};

struct QlcMode
{
    QString name;
    QStringList channels; // channel names in DMX order

    bool operator==(const QlcMode &) const = default;
};

// What a .qxf file describes, before any mapping to the controller's attributes.
struct QlcDefinition
{
    QString fileName; // as named in every message about the file
    QString manufacturer;
    QString model;
    QList<QlcChannel> channels; // in file order
    QList<QlcMode> modes;       // in file order; never empty

    bool operator==(const QlcDefinition &) const = default;
};

// A file that cannot be opened, is not well-formed XML, is not a fixture definition or
// describes no mode is refused; the refusal names it.
Result<QlcDefinition> readQlcDefinition(const QString &path);
// The same from bytes already read; `fileName` is what the messages call the file.
Result<QlcDefinition> readQlcDefinition(const QByteArray &bytes, const QString &fileName);

QStringList modeNames(const QlcDefinition &definition);
// Position of the mode called `modeName`, or -1.
int modeIndex(const QlcDefinition &definition, const QString &modeName);

// Turns one mode into a fixture: the model name fitted to 8 bytes as its name, then per
// channel in order the mapped attribute (chosen through the channel table's own check; a
// choice the check refuses becomes Generic Channel, with a note), the channel's name fitted to
// 6 bytes as its label, its default as its value, and for Shutter/Strobe its strobe range.
// More than 36 channels, no channel, or no such mode: refused.
//
// The fixture is a fresh one: no remembered profile path, derived tables empty, and the pending
// marks the choices left, so the derived pages must be entered before it can be saved. The
// notes tell what the user must know even though the import went through: channels that became
// Generic Channel and why, strobe channels without a range.
Result<Fixture> importMode(const QlcDefinition &definition, int modeIndex);
Result<Fixture> importMode(const QlcDefinition &definition, const QString &modeName);

// The attribute a channel stands for, before the limits of one fixture: the import table
// (preset first, then group with byte, colour and words of the name, then words alone);
// Generic Channel when nothing fits.
int qlcAttributeOf(const QlcChannel &channel);

// The import table read backwards, for writing a QLC+ channel of `attribute`: for each row that
// gives the attribute, in table order, a channel that qlcAttributeOf() turns into it again: the
// row's preset, or its group, byte and colour, named `name` with the words the row looks for
// added when `name` lacks them. Rows that ask for capabilities showing colours are left out.
// Empty for None and Generic Channel, which the table gives to whatever matches nothing.
QList<QlcChannel> qlcChannelsFor(int attribute, const QString &name);

} // namespace qx7
