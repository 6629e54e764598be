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
    bool twoColours = false; // a split slot: the range shows a second colour as well
    QString text; // the description, blanks simplified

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
    QString type; // "Moving Head", "Hazer", "Smoke" ...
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
// Position of the first mode a fixture can take (1 to 36 channels), or -1.
int firstFittingMode(const QlcDefinition &definition);

// Turns one mode into a fixture: the model name shortened to 8 bytes as its name, then per
// channel in order the mapped attribute (chosen through the channel table's own check; a
// choice the check refuses becomes Generic Channel, with a note), a label of at most 6 bytes
// that no other channel of the mode has, a safe default as its value, and for Shutter/Strobe
// its strobe range. More than 36 channels, no channel, or no such mode: refused.
//
// The fixture is a fresh one with no remembered profile path. Its derived pages are entered as
// the loader enters them, and the colour-wheel and gobo steps the file names are then typed
// into their columns, so it can be saved as it is. The notes tell what the user must know even
// though the import went through: channels that became Generic Channel and why, strobe
// channels without a range.
Result<Fixture> importMode(const QlcDefinition &definition, int modeIndex);
Result<Fixture> importMode(const QlcDefinition &definition, const QString &modeName);

// The attribute a channel stands for, before the limits of one fixture: the import table
// (preset first, then group with byte, colour and words of the name, then words alone);
// Generic Channel when nothing fits.
int qlcAttributeOf(const QlcChannel &channel);

// The levels of the slots of a colour wheel (one colour each) or of a gobo wheel (each gobo and
// the open position), in DMX order, at most 24: the middle of each slot's range, rounded down.
// Rotation, shake, scroll and random ranges are not slots.
QList<int> qlcWheelSteps(const QlcChannel &channel, int attribute);

// The model's name in at most 8 bytes: whole when it fits without blanks, otherwise its
// distinguishing words and numbers (words with digits whole, the first word's first letters,
// the initials of the others), so that models of one maker stay apart.
QString qlcFixtureName(const QlcDefinition &definition);
// A channel name in at most 6 bytes: "(MSB)", "(LSB)", punctuation and filler words dropped,
// numbers kept, the words shortened to their first letters in turn.
QString qlcLabelAbbreviation(const QString &channelName);

// The import table read backwards, for writing a QLC+ channel of `attribute`: for each row that
// gives the attribute, in table order, a channel that qlcAttributeOf() turns into it again: the
// row's preset, or its group, byte and colour, named `name` with the words the row looks for
// added when `name` lacks them. Rows that ask for capabilities showing colours are left out.
// Empty for None and Generic Channel, which the table gives to whatever matches nothing.
QList<QlcChannel> qlcChannelsFor(int attribute, const QString &name);

} // namespace qx7
