#pragma once

#include "formats/definition.h"

#include <QString>
#include <QStringView>

#include <optional>

// GDTF's predefined attributes in the neutral kinds: what a DMX channel of an attribute is, and
// what a channel function of one does over its range. docs/gdtf-import.md holds the same table
// in words.

namespace qx7::Import {

// An attribute name with "(n)" for each of its numbers ("Gobo2Pos" -> "Gobo(n)Pos"), as the
// table names the attribute families.
QString gdtfAttributePattern(QStringView attribute);

// What a GDTF attribute name (Pan, ColorAdd_R, Gobo2Pos, Shutter1Strobe …) stands for; Unknown
// for names GDTF does not predefine, which the mapping then judges by the channel's words.
struct GdtfKind
{
    ChannelKind kind = ChannelKind::Unknown;
    Emitter colour = Emitter::None;

    bool operator==(const GdtfKind &) const = default;
};
GdtfKind gdtfKindOf(QStringView attribute);

// What a channel function of `attribute` does over its range; `slotSet` when its sets choose
// slots of a wheel. Nothing for a plain shutter (Shutter(n)), which opens or closes as its
// names or physical values say.
std::optional<CapabilityKind> gdtfCapabilityKind(QStringView attribute, bool slotSet);

} // namespace qx7::Import
