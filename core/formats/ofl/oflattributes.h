#pragma once

#include "formats/definition.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// The Open Fixture Library's vocabulary in the neutral kinds: what a capability type does over
// its range, what it makes of its channel as a whole, the emitter of a colour, the kind of a
// wheel by its slots. docs/ofl-import.md holds the same tables in words.

namespace qx7::Import {

// The kind of one capability of `type`. A ShutterStrobe's kind is its `shutterEffect`; a Prism
// that turns while it is in (it has a speed) is a rotation. Generic, whose meaning only its
// words give, is Unknown.
CapabilityKind oflCapabilityKind(QStringView type, QStringView shutterEffect, Speed speed);

// The kind of channel a capability of `type` votes for. A wheel capability (a type beginning
// with "Wheel") votes for `wheel`, the kind of the wheel it names, when the channel chooses slots
// (`hasSlots`), else for the rotation of what it turns. Types whose meaning only their words
// give (Generic, Speed, Time …) vote Unknown.
ChannelKind oflChannelKind(QStringView type, ChannelKind wheel, bool hasSlots);

// The emitter of a ColorIntensity's `color`: None for no colour, Other for one the neutral
// description has no emitter for.
Emitter oflEmitter(const QString &colour);

// A wheel is the kind of the first row any of its slot types begins with.
struct OflWheelRow
{
    QLatin1StringView slotType;
    ChannelKind kind;
};
inline constexpr OflWheelRow OflWheelRows[] = {
    { QLatin1StringView("Color"), ChannelKind::ColourWheel },
    { QLatin1StringView("Gobo"), ChannelKind::GoboWheel },
    { QLatin1StringView("AnimationGobo"), ChannelKind::GoboWheel },
    { QLatin1StringView("Prism"), ChannelKind::Prism },
    { QLatin1StringView("Iris"), ChannelKind::Iris },
    { QLatin1StringView("Frost"), ChannelKind::Frost },
};

} // namespace qx7::Import
