#pragma once

#include <QByteArray>

namespace qx7 {

struct Fixture;

// The fixture as a QLC+ fixture definition (.qxf), in QLC+'s fixture namespace: one mode with the
// channels in order. Each channel is what the attribute table (qlcattributes.h) turns back into
// its attribute; it is named by its label and carries its default value. A Shutter/Strobe
// channel carries its strobe range as a strobe capability; a colour-wheel or gobo channel carries
// its steps, one slot capability per level. docs/qlc-export.md says what an import cannot give
// back.
QByteArray exportQlcDefinition(const Fixture &fixture);

} // namespace qx7
