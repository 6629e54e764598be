#pragma once

#include "formats/definition.h"

#include "model/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The QLC+ fixture definition format (.qxf, XML). Reading keeps the file's own words in the
// plain structures below, then translates them into the neutral description: the channel's
// preset, group, byte, colour and words of its name give its kind (the attribute table,
// qlcattributes.h, docs/qlc-import.md), the capabilities' presets and texts their meaning.

namespace qx7::Import {

// One range of DMX values of a QLC+ channel, as the file says it.
struct QlcCapability
{
    int min = -1; // -1 when the file gives no readable number
    int max = -1;
    QString preset; // e.g. "StrobeSlowToFast"; empty when the file names none
    QString colour; // "#rrggbb" when the range shows a colour
    bool twoColours = false; // a split slot: the range shows a second colour as well
    QString text; // the description, blanks simplified
    QString colour2; // "#rrggbb", the second colour of a split slot when the file gives it
    double value1 = 0; // Res1 as a number (a strobe's frequency in Hz), 0 when none
    double value2 = 0; // Res2 as a number
    // <Alias>: in mode `mode`, while this channel is in this range, the channel `channel` of
    // the mode stands for `with`. The import keeps the mode's own channel and reports the rest.
    struct Alias
    {
        QString mode;
        QString channel;
        QString with;

        bool operator==(const Alias &) const = default;
    };
    QList<Alias> aliases {};

    bool operator==(const QlcCapability &) const = default;
};

struct QlcChannel
{
    QString name;
    QString preset; // channel preset, e.g. "PositionPan"; such channels carry no group
    QString group; // "Intensity", "Colour", "Gobo", "Shutter", "Effect" ...
    int byte = 0; // of the group: 0 coarse, 1 fine
    QString colour; // <Colour> of an intensity channel: "Red", "White" ...
    std::optional<int> defaultValue; // the Default attribute, clamped to 0..MaxLevel
    QList<QlcCapability> capabilities;

    bool operator==(const QlcChannel &) const = default;
};

// Whether the first bytes look like a QLC+ fixture definition.
bool looksLikeQlcDefinition(QByteArrayView firstBytes);

// A file that is not well-formed XML, is not a fixture definition or describes no mode is
// refused; the refusal names it as `fileName`.
Result<Definition> readQlcDefinition(const QByteArray &bytes, const QString &fileName);

// A QLC+ channel in neutral words.
Channel neutralChannel(const QlcChannel &channel);

} // namespace qx7::Import
