#pragma once

#include "chartwords.h"

#include "formats/definition.h"
#include "model/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// A DMX chart as a manual prints it, pasted as text, saved from a spreadsheet or taken from a
// PDF's pages: one line per channel ("CH1 Pan", "1. Red", "DMX 5  Intensity (MSB)",
// "1<tab>Pan<tab>0-255", "3,Blue,0-255,dimming", "8  颜色"), perhaps a header line above them,
// and the value ranges under or beside each channel ("000-009 No function"). Each channel's
// kind is guessed from its words (chartwords.h); the mapping does the rest as for every other
// format. docs/chart-import.md describes the shapes read.

namespace qx7::Import::Chart {

// One channel line of the chart and what was made of it.
struct ChartChannel
{
    int line = 0; // 1-based line of the text
    QString source; // the line as written
    int number = 0; // the channel's number in the chart
    QString name;
    Guess guess; // from the name, or from the ranges' words when the name says nothing
    QList<Capability> ranges; // beside or under the channel, in the chart's order
};

struct ChartMode
{
    QString name; // a heading the chart gives ("13CH mode"), or empty
    int line = 0; // the heading's line, or the first channel's
    QList<ChartChannel> channels; // in DMX order, one per number (a gap is filled)
    QList<int> missing; // numbers the chart skipped, filled with unnamed channels
    int page = 0; // the PDF page it was read from, 0 for a text
    int lastLine = 0; // the line of its last channel or range
};

struct UnreadLine
{
    int line = 0;
    QString text;
    int mode = -1; // the mode it lies in, -1 before the first
    int page = 0; // the PDF page, 0 for a text
};

// A text holds at most this many charts, and they hold at most this many channels together
// (the numbers they skip included): a manual has a few modes of a few dozen channels.
constexpr int MaxCharts = 256;
constexpr int MaxChartChannels = 8192;

struct ParsedChart
{
    QList<ChartMode> modes; // a chart whose numbering starts again is a mode of its own
    QList<UnreadLine> unread; // lines that are neither channel, range, header nor heading
    int headerLine = 0; // 0 when there is none
    // Reading stopped at a limit: the text would make more charts or channels than the limits
    // above. The modes read so far stay, but an import refuses the text.
    enum class Overflow : unsigned char { None, Charts, Channels };
    Overflow overflow = Overflow::None;
};

// The refusal of a chart that overflowed, as chartmessages.h words it; empty when none.
QString overflowMessage(const ParsedChart &chart);

// Reads the channel lines of a text. Never fails: a text without any gives no mode.
ParsedChart parseChart(QStringView text);

// The text of chart bytes: UTF-8 (or UTF-16 with its byte-order mark), else GBK as Chinese
// manuals' text files are.
QString decodeChart(QByteArrayView bytes);

// The neutral description of a parsed chart: a mode per chart, named by its heading or its page,
// and the unread lines of each as its report's first lines. The model is the file's base name
// when the name has a suffix (a file), else "Chart" (standard input, a pasted chart).
Definition definitionOf(const ParsedChart &chart, const QString &fileName);

// Whether the bytes look like a chart as they stand: text whose lines include channel lines
// (for standard input, which no other format claims).
bool looksLikeChartText(QByteArrayView bytes);

} // namespace qx7::Import::Chart

namespace qx7::Import {

// The format table's row for charts in text (.txt, .csv, .tsv). Its sniff claims nothing, so
// a library folder's notes are never taken for charts; the suffix or the caller chooses it.
bool looksLikeChart(QByteArrayView firstBytes);
// Refused when no line is a channel line; the refusal names the file as `fileName`.
Result<Definition> readChartText(const QByteArray &bytes, const QString &fileName);

} // namespace qx7::Import
