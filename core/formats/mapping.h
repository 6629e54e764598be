#pragma once

#include "definition.h"

#include "model/fixture.h"
#include "model/result.h"

// Turning one mode of a fixture definition into a fixture, whatever format it was read from:
// the attribute of each channel from its neutral kind, labels and the fixture's name, safe
// defaults, strobe ranges and wheel steps from its capabilities, and the report of everything
// of the source that did not reach the profile. Nothing here sees XML or JSON.

namespace qx7::Import {

// Turns one mode into a fixture: the model name shortened to 8 bytes as its name, then per
// channel in order the mapped attribute (chosen through the channel table's own check; a
// choice the check refuses becomes Generic Channel, reported), a label of at most 6 bytes that
// no other channel of the mode has, a safe default as its value, and for Shutter/Strobe its
// strobe range. More than MaxChannels channels, no channel, or no such mode: refused, the
// message naming the definition's file.
//
// The fixture is a fresh one with no remembered profile path. Its derived pages are entered as
// the loader enters them, and the colour-wheel and gobo steps are then typed into their
// columns, so it can be saved as it is. The result's notes are the report's lines; `report`,
// when given, receives the report itself.
Result<Fixture> importMode(const Definition &definition, int modeIndex, Report *report = nullptr);
Result<Fixture> importMode(
    const Definition &definition, const QString &modeName, Report *report = nullptr);

// The attribute a channel stands for, before the limits of one fixture: from its kind, colour
// and fine role; a channel of unknown kind by words of its name; Generic Channel when nothing
// fits.
int attributeOf(const Channel &channel);

// The levels of the slots of a colour wheel (the open slot first, then one colour each) or of a
// gobo wheel (each gobo and the open position), in DMX order, each slot once, at most 24: the
// middle of each slot's range, rounded down. Ranges that move the wheel are no slots.
QList<int> wheelSteps(const Channel &channel, int attribute);

// The model's name in at most 8 bytes: whole when it fits without blanks, otherwise its
// distinguishing words and numbers, so that models of one maker stay apart.
QString fixtureName(const Definition &definition);
// A channel name in at most 6 bytes: "(MSB)", "(LSB)", punctuation and filler words dropped,
// numbers kept, the words shortened to their first letters in turn.
QString labelAbbreviation(const QString &channelName);

} // namespace qx7::Import
