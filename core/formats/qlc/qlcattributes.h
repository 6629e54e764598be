#pragma once

#include "qlcreader.h"

#include "formats/definition.h"

#include <QList>
#include <QString>

// The attribute table of the QLC+ format: what kind of channel each channel preset, and each
// group (with its byte, the colour of an intensity channel and words of its name), stands for.
// The reader reads it forwards, the export backwards. docs/qlc-import.md shows it as attributes;
// keep the two in step.

namespace qx7::Import {

// What the table says of a channel: its kind, the emitter of a colour intensity, and its byte
// (0 coarse, 1 fine). A channel no row matches is of unknown kind, and the mapping's word rules
// decide.
struct QlcKind
{
    ChannelKind kind = ChannelKind::Unknown;
    Emitter emitter = Emitter::None;
    int byte = 0;
};
QlcKind qlcKindOf(const QlcChannel &channel);

// The attribute the import gives a QLC+ channel, before the limits of one fixture.
int qlcAttributeOf(const QlcChannel &channel);

// The table read backwards, for writing a QLC+ channel of `attribute`: for each row that gives
// the attribute, in table order, a channel that qlcAttributeOf() turns into it again: the row's
// preset, or its group, byte and colour, named `name` with the words the row looks for added
// when `name` lacks them. Rows that ask for capabilities showing colours are left out. Empty for
// None and Generic Channel, which the table gives to whatever matches nothing.
QList<QlcChannel> qlcChannelsFor(int attribute, const QString &name);

// Whether a preset or group of the file is `key`: QLC+ names them ignoring letter case.
bool equalsIgnoringCase(const QString &text, const char *key);

} // namespace qx7::Import
