#pragma once

#include "model/grids.h"

#include <QByteArray>
#include <QByteArrayView>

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

// --- the layout of the fixture's lines, written by the writer and read back by the reader ---

// "DEVICE", two blanks, then the name from column 8 to the line end.
inline constexpr char DeviceTag[] = "DEVICE";
constexpr int NameColumn = 8;
// "CHANNEL", two blanks, then the count; the reader takes the count from anywhere on the line.
inline constexpr char ChannelTag[] = "CHANNEL";
constexpr int CountColumn = 9;
// The channel table's tag as searched for (line ChannelTableTag), and the line that closes it.
inline constexpr char ChannelTableTagText[] = "DMX ";
inline constexpr char ChannelTableEnd[] = "DMXEND";

// One channel row: blank-separated fields at fixed columns, then the label, then the tail block,
// the row's last TailWidth characters. Numbers take up to three digits.
namespace Row {
constexpr int NumberColumn = 0; // the channel number, 1 to 36, left-aligned
constexpr int CodeColumn = 5; // the attribute's one-character code
constexpr int ValueEnd = 12; // the default value, right-aligned to end here
constexpr int OccurrenceColumn = 15; // one character: '0' plus the occurrence
constexpr int LabelColumn = 20; // the label, in GBK, up to the tail block
constexpr int LabelGap = LabelColumn - OccurrenceColumn - 1; // blanks the writer puts before it
constexpr int TailWidth = 10;
// In the tail block, from its start: a Shutter/Strobe row's minimum and maximum speed, each
// right-aligned in three characters; any other row's catalogue index, right-aligned in two.
constexpr int MinimumEnd = 4;
constexpr int MaximumEnd = 9;
constexpr int IndexEnd = 9;
constexpr int NumberWidth = 3;
} // namespace Row

// One of the three level tables: the comment line that stands for it when absent (its marker
// line in the template), or its header (tag, count, channel numbers) and rows of levels, then
// its end marker. Every field is a number of up to three digits in a five-column step from
// `firstColumn`; the reader takes them as blank-separated numbers wherever they stand.
struct TableLayout
{
    FileTable table;
    const char *tag; // also the table's name in messages
    const char *tagSpace; // the tag as searched: with its blank
    const char *marker; // the comment that stands for an absent table
    const char *endMarker;
    int markerLine;
    int lineWidth; // every header and row line is padded with blanks to this width
    int countColumn; // the header's count, left-aligned
    int firstColumn; // where the first channel and level column lies
    bool channelsLeft; // header channels left-aligned at their column, else right-aligned
    bool everyRow; // all rows of the table are written, empty ones as blank lines
    static constexpr int Step = 5;

    // The column a level of working column `j` ends in (right-aligned).
    constexpr int levelEnd(int j) const { return firstColumn + Step * j; }
};

inline constexpr TableLayout ColourTable { FileTable::Colour, "COLOUR", "COLOUR ", ";COLOUR ",
    "CEND", ColourMarkerLine, 133, 8, 13, true, true };
inline constexpr TableLayout GoboTable { FileTable::Gobo, "GOBO", "GOBO ", ";GOBO ", "GEND",
    GoboMarkerLine, 36, 6, 11, false, false };
inline constexpr TableLayout ShowTable { FileTable::Show, "SHOW", "SHOW ", ";SHOW ", "SHEND",
    ShowMarkerLine, 31, 6, 11, false, false };
// In file order.
inline constexpr std::array<const TableLayout *, 3> Tables
    = { &ColourTable, &GoboTable, &ShowTable };

} // namespace qx7::ProfileTemplate
