#pragma once

#include <QByteArray>

#include <array>

namespace qx7::ProfileTemplate {

// The controller's profile is its fixed template of 105 lines with the fixture's lines put in.
constexpr int LineCount = 105;

// Lines that carry the fixture's data.
constexpr int DeviceLine = 7; // replaced by "DEVICE  " and the name
constexpr int ChannelLine = 11; // replaced by "CHANNEL  " and the count
constexpr int ChannelTableTag = 47; // "DMX" and 16 spaces; the channel rows follow it
constexpr int ColourMarkerLine = 59; // absent colour table, else the COLOUR header and 24 lines
constexpr int GoboMarkerLine = 71; // absent gobo table, else the GOBO header and rows
constexpr int ShowMarkerLine = 82; // absent show table, else the SHOW header and rows

// Line n of the template in the controller's encoding (GBK), without its line end. Encoded once;
// throws when the GBK codec is missing, since no correct profile could be written then.
const QByteArray &line(int n);

// Every line of a profile ends with this, the last one included.
inline constexpr char LineEnd[] = "\r\n";

} // namespace qx7::ProfileTemplate
