/*
 * Turns chart text into modes, channels and value ranges, then into a Definition. parseChart runs
 * a Reader over the text: each line is tried as a value range for the last channel, then as a mode
 * heading, then as a channel line, then as the header line, and is otherwise kept as unread. After
 * reading, settle guesses each channel's kind with the chartwords functions and types its ranges.
 * definitionOf names the modes, keys channels as mode.number, links fine channels to their coarse
 * ones and turns skipped numbers and unread lines into losses.
 */
#include "chartreader.h"

#include "chartmessages.h"

#include "formats/formats.h"
#include "text/gbktext.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace qx7::Import::Chart {

namespace {

// The highest channel number a chart line may give: a DMX universe.
constexpr int MaxNumber = 512;
// The report names at most this many unread lines one by one, then counts the rest.
constexpr int UnreadShown = 40;

// The names a chart gives its fixture, its modes and the channels it skips are data, not
// messages: a profile keeps them, `--mode` and scripts name them, so they are the same in
// every language.
QString chartModeName()
{
    return u"Chart"_s;
}
QString chartNumberedModeName(int number)
{
    return u"Chart %1"_s.arg(number);
}
QString chartPageModeName(int page)
{
    return u"page %1"_s.arg(page);
}
QString chartPageNumberedModeName(int page, int number)
{
    return u"page %1, chart %2"_s.arg(page).arg(number);
}
QString chartUnnamedChannel(int number)
{
    return u"Channel %1"_s.arg(number);
}

// Captures the low and high value and the rest of the line as the range's text; the range must
// open the line, so 'CH1 Pan 0-255' does not match, and a fourth digit after the second number
// ('0-2550') makes no match either.
const QRegularExpression &rangeLine()
{
    // "000-009 No function", "10 - 255: Strobe", "0~9 白色", "200 to 255 open"
    static const QRegularExpression re(
        uR"(^[\s(\[]*(\d{1,3})\s*(?:-|–|—|~|～|\.\.|to|bis|至|到)\s*(\d{1,3})(?!\d)\s*(?:dmx)?[\s)\]]*[:：=.,;|\-–]?\s*(.*)$)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The lookbehind keeps the first number off decimals and longer numbers; the lookahead refuses a
// range followed by %, °, Hz or a k or s unit, so in 'Strobe 1-20 Hz' or 'Dimmer 0-100%' the
// numbers stay part of the name.
const QRegularExpression &rangeInside()
{
    static const QRegularExpression re(
        uR"((?<![\d.,])(\d{1,3})\s*(?:-|–|—|~|～)\s*(\d{1,3})(?![\d.,]*\s*(?:%|°|hz|k\b|s\b)))"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Group 1 is the number, perhaps after a prefix such as 'ch', 'dmx' or '第' and before 'ch' or
// '通道'; group 2 runs to the last non-blank. A separator or blank must follow the number, so '10W
// lamp' starts no channel.
const QRegularExpression &channelLine()
{
    // "CH1 Pan", "1. Red", "DMX 5 Intensity", "Kanal 3 Farbrad", "1<tab>Pan", "3,Blue", "8 颜色",
    // "第1通道 调光"
    static const QRegularExpression re(
        uR"(^\s*(?:(?:ch|chn|chan|channel|kanal|canal|canale|dmx|通道|第)\s*[.:#]?\s*)?(\d{1,3})(?:(?:ch|通道|路)(?![a-z]))?(?:\s*[.:：)\]、,;|\-–]\s*|\s+)(.*\S)\s*$)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Matches only the start: a channel count ('13CH', '7-channel', '9 channels'), perhaps after a
// mode word and up to three word characters; takeHeading judges what follows.
const QRegularExpression &modeHeading()
{
    // "13CH mode", "Mode 2: 9 channels", "7-channel", "7通道模式"
    static const QRegularExpression re(
        uR"(^\W*(?:(?:dmx|mode|modus|modo|模式)\s*\w{0,3}\s*[:.\-]?\s*)?\d{1,3}\s*-?\s*(?:ch|chs|chan|channel|channels|通道|kanal|kanäle|canaux|canales|canali)(?![a-z]))"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

bool hasLetter(QStringView text)
{
    for (QChar c : text) {
        if (c.isLetter())
            return true;
    }
    return false;
}

bool hasLetterOrDigit(QStringView text)
{
    for (QChar c : text) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

// Strips separators and blanks at both ends and collapses inner blanks: ' : Strobe - ' gives
// 'Strobe'.
QString trimmedField(QString text)
{
    static const QRegularExpression edges(uR"(^[\s:：,;|\-–]+|[\s:：,;|\-–]+$)"_s);
    return text.remove(edges).simplified();
}

// The fields of a tab- or comma-separated line, quotes removed, as one line of blanks:
// "3,Blue,0-255,dimming" reads as "3  Blue  0-255  dimming".
QString unfielded(const QString &line)
{
    // Tab wins when present, else semicolon when semicolons outnumber commas, else comma: '1;Red,
    // deep;0-255' splits only at its two semicolons.
    QChar separator = u',';
    if (line.contains(u'\t'))
        separator = u'\t';
    else if (line.count(u';') > line.count(u','))
        separator = u';';
    QStringList fields;
    QString field;
    bool quoted = false;
    for (QChar c : line) {
        // Quotes toggle a quoted state and are dropped, so in '3,"Strobe, slow",0-255' the middle
        // field stays whole.
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field.trimmed();
    // Empty fields vanish, so ',,Pan' reads as 'Pan'.
    fields.removeAll(QString());
    return fields.join(u"  "_s);
}

// A comma inside a name ("Strobe, slow to fast") is no field separator: only a line whose first
// field is a number or a range is taken apart at its commas.
QString fieldsOf(const QString &line)
{
    // A tab separates fields whatever the first field holds.
    if (line.contains(u'\t'))
        return unfielded(line);
    static const QRegularExpression csv(
        uR"(^\s*"?\s*(?:ch\s*)?\d{1,3}(?:\s*-\s*\d{1,3})?\s*"?\s*[,;])"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression emptyFirst(uR"(^\s*[,;])"_s);
    // csv takes a first field that is a number, a 'ch' number or a range, quoted or not, before a
    // comma or semicolon; emptyFirst a line starting with an empty field. 'Strobe, slow to fast'
    // matches neither and stays as written.
    if (csv.match(line).hasMatch() || emptyFirst.match(line).hasMatch())
        return unfielded(line);
    return line;
}

Capability rangeOf(int min, int max, const QString &text)
{
    Capability range;
    range.min = min;
    range.max = max;
    range.text = text;
    return range;
}

ReportEntry lossOf(int mode, int channel, const QString &detail)
{
    ReportEntry entry;
    entry.what = ReportEntry::What::SourceLoss;
    entry.channel = channel;
    entry.detail = detail;
    entry.mode = mode;
    return entry;
}

bool isLevel(int value)
{
    return value >= 0 && value <= MaxLevel;
}

// The state of one pass over a text; read offers each line to the take steps in a fixed order, and
// the step that accepts it updates chart and the fields below.
struct Reader
{
    ParsedChart chart;
    // Number of the open mode's last channel; 0 right after a mode starts, so gap filling begins
    // at 1.
    int lastNumber = 0;
    // Channels made across all modes, gap placeholders included, held against MaxChartChannels.
    int channelsInAll = 0;
    // Set by a heading, cleared when a channel starts its mode or prose shows it was no heading;
    // while set, range lines are not taken.
    bool headingPending = false;
    QString pendingName;
    int pendingLine = 0;

    // The last mode is the open one: every channel and range goes to it.
    ChartMode *openMode() { return chart.modes.isEmpty() ? nullptr : &chart.modes.last(); }

    void startMode(const QString &name, int line)
    {
        ChartMode mode;
        mode.name = name;
        mode.line = line;
        chart.modes << mode;
        lastNumber = 0;
    }

    void unread(int line, const QString &text)
    {
        // The mode index is the open mode's, -1 before any mode; chartOfPages uses it to drop
        // prose outside a chart.
        chart.unread.append({ line, text.simplified(), int(chart.modes.size()) - 1 });
    }

    bool takeRange(const QString &text, int line)
    {
        const QRegularExpressionMatch m = rangeLine().match(text);
        if (!m.hasMatch())
            return false;
        const int min = m.captured(1).toInt();
        const int max = m.captured(2).toInt();
        ChartMode *mode = openMode();
        // Refused when an end lies outside 0..MaxLevel, the ends are reversed ('200-100'), no
        // channel exists yet, or a heading awaits its first channel; the line then goes on to the
        // other steps.
        if (!isLevel(min) || !isLevel(max) || min > max || !mode || mode->channels.isEmpty()
            || headingPending)
            return false;
        // A range line belongs to the channel above it, the open mode's last.
        mode->channels.last().ranges << rangeOf(min, max, m.captured(3));
        mode->lastLine = line;
        return true;
    }

    bool takeHeading(const QString &text, const QString &foldedText)
    {
        const QRegularExpressionMatch counted = modeHeading().match(text);
        // "13CH mode", "7CH"; or "Mode 2" when it is not a channel named so ("5 Mode").
        const bool heading = counted.hasMatch()
            ? namesMode(foldedText) || !hasLetter(QStringView(text).sliced(counted.capturedEnd()))
            : namesMode(foldedText) && text.size() <= 60 && !channelLine().match(text).hasMatch();
        if (!heading)
            return false;
        // The heading starts no mode itself; the next channel line does, taking pendingName.
        headingPending = true;
        pendingName = text.simplified();
        pendingLine = 0;
        return true;
    }

    bool takeChannel(const QString &text, int line, const QString &source)
    {
        // A range with no channel above it is no channel "10" named "255 Strobe".
        if (rangeLine().match(text).hasMatch())
            return false;
        const QRegularExpressionMatch m = channelLine().match(text);
        if (!m.hasMatch())
            return false;
        const int number = m.captured(1).toInt();
        QString rest = m.captured(2);
        // A number outside 1..MaxNumber ('600 Pan') or a rest without letters ('3 0-255') is no
        // channel.
        if (number < 1 || number > MaxNumber || !hasLetter(rest))
            return false;
        ChartChannel channel;
        channel.line = line;
        channel.source = source;
        channel.number = number;
        const QRegularExpressionMatch range = rangeInside().match(rest);
        // A range splits the rest: text before it names the channel, text after describes the
        // range; with nothing before, the text after is the name and the range gets none. '3  Blue
        // 0-255  dimming' gives name 'Blue' and range 0..255 'dimming'.
        if (range.hasMatch() && isLevel(range.captured(1).toInt())
            && isLevel(range.captured(2).toInt())
            && range.captured(1).toInt() <= range.captured(2).toInt()) {
            const QString before = trimmedField(rest.first(range.capturedStart()));
            const QString after = trimmedField(rest.sliced(range.capturedEnd()));
            channel.name = before.isEmpty() ? after : before;
            channel.ranges << rangeOf(range.captured(1).toInt(), range.captured(2).toInt(),
                before.isEmpty() ? QString() : after);
        } else {
            channel.name = trimmedField(rest);
        }
        // The name must still hold a letter once the range is cut out.
        if (!hasLetter(channel.name))
            return false;
        // A new mode starts after a heading, at the first channel, or when numbering does not
        // rise: '1 Pan … 8 Dimmer' then '1 Pan' opens a second mode. A new mode counts from 1, the
        // open one from lastNumber + 1.
        const bool newMode = headingPending || !openMode() || number <= lastNumber;
        const int first = newMode ? 1 : lastNumber + 1;
        // At a limit the line counts as taken and read stops at its next line. Example: with 8190
        // channels so far, a new mode whose first line is channel 5 needs 5 more (1..5) and
        // overflows.
        if (newMode && chart.modes.size() >= MaxCharts) {
            chart.overflow = ParsedChart::Overflow::Charts;
            return true;
        }
        if (channelsInAll + (number - first + 1) > MaxChartChannels) {
            chart.overflow = ParsedChart::Overflow::Channels;
            return true;
        }
        channelsInAll += number - first + 1;
        if (newMode) {
            startMode(headingPending ? pendingName : QString(), line);
            headingPending = false;
        }
        ChartMode &mode = *openMode();
        // Skipped numbers become placeholder channels listed as missing, keeping one channel per
        // DMX number: after channel 2, a line for 5 adds 3 and 4 first.
        for (int skipped = lastNumber + 1; skipped < number; ++skipped) {
            ChartChannel gap;
            gap.number = skipped;
            gap.name = chartUnnamedChannel(skipped);
            mode.channels << gap;
            mode.missing << skipped;
        }
        mode.channels << channel;
        mode.lastLine = line;
        lastNumber = number;
        return true;
    }

    void read(QStringView text)
    {
        int line = 0;
        // Lines count from 1, blank ones included, so numbers match the text as shown; the CR of
        // CRLF text is dropped.
        for (QStringView raw : text.tokenize(u'\n')) {
            if (chart.overflow != ParsedChart::Overflow::None)
                break;
            ++line;
            if (raw.endsWith(u'\r'))
                raw.chop(1);
            const QString source = raw.toString();
            // Blank lines and rules of dashes are skipped without a report.
            if (!hasLetterOrDigit(source))
                continue;
            // NFKC turns full-width digits and letters into plain ones for matching; the untouched
            // line stays the channel's source and the unread text.
            const QString normal = fieldsOf(source.normalized(QString::NormalizationForm_KC));
            const QString foldedText = normal.toLower();
            if (takeRange(normal, line))
                continue;
            if (takeHeading(normal, foldedText))
                continue;
            if (takeChannel(normal, line, source))
                continue;
            // Only the first header line is taken; later ones are unread. Slashes become blanks so
            // 'ch/function' reads as two words.
            if (chart.headerLine == 0 && isHeaderLine(QString(foldedText).replace(u'/', u' '))) {
                chart.headerLine = line;
                continue;
            }
            if (headingPending) {
                // A heading followed by prose was a sentence, not a heading.
                headingPending = false;
                // The pending heading is reported as unread along with the prose line.
                chart.unread.append({ line - 1, pendingName, int(chart.modes.size()) - 1 });
            }
            unread(line, source);
        }
    }
};

// The kind of a channel: its name's, else its ranges' words ("0-9 white, 10-19 red" is a
// colour wheel), else a fine byte's coarse channel's.
void settle(ChartChannel &channel, const ChartChannel *previous)
{
    // The name decides first; the ranges' joined text is asked only when the name gives Unknown,
    // and a Nothing from it (reserved slots) is ignored. A kind taken from ranges or from the
    // previous channel is Weak.
    channel.guess = guessChannel(channel.name);
    if (channel.guess.kind == ChannelKind::Unknown && !channel.ranges.isEmpty()) {
        QString words;
        for (const Capability &range : channel.ranges)
            words += range.text + u' ';
        const Guess byRanges = guessChannel(words);
        if (byRanges.kind != ChannelKind::Unknown && byRanges.kind != ChannelKind::Nothing) {
            channel.guess.kind = byRanges.kind;
            channel.guess.colour = byRanges.colour;
            channel.guess.sureness = Sureness::Weak;
        }
    }
    // A fine channel whose name says nothing else ('Fine', 'LSB') copies the channel before it:
    // 'Pan' then 'Fine' makes the second a weak Pan.
    if (channel.guess.fine && channel.guess.kind == ChannelKind::Unknown && previous) {
        channel.guess.kind = previous->guess.kind;
        channel.guess.colour = previous->guess.colour;
        channel.guess.sureness = Sureness::Weak;
    }
    // Ranges are retyped with the channel's final kind, so the kind must be settled first.
    for (Capability &range : channel.ranges)
        range = guessRange(range.min, range.max, range.text, channel.guess.kind);
}

bool takesFineByte(ChannelKind kind)
{
    // Only a known kind, not Nothing, gets a fine byte in definitionOf.
    return kind != ChannelKind::Unknown && kind != ChannelKind::Nothing;
}

QString modeNameOf(const ChartMode &mode, int number, int modesOnPage, int modesInAll)
{
    // PDF modes are named by page, numbered within it only when it holds several, with any heading
    // after a colon: 'page 7, chart 2: 13CH mode'. Text modes use their heading, else 'Chart', or
    // 'Chart N' when there are several.
    if (mode.page > 0) {
        const QString page = modesOnPage > 1 ? chartPageNumberedModeName(mode.page, number)
                                             : chartPageModeName(mode.page);
        return mode.name.isEmpty() ? page : page + u": "_s + mode.name;
    }
    if (!mode.name.isEmpty())
        return mode.name;
    return modesInAll > 1 ? chartNumberedModeName(number) : chartModeName();
}

} // namespace

ParsedChart parseChart(QStringView text)
{
    Reader reader;
    reader.read(text);
    if (reader.headingPending)
        reader.chart.unread.append({ 0, reader.pendingName, int(reader.chart.modes.size()) - 1 });
    // Settling runs after reading, so each channel's previous neighbour, gap placeholders
    // included, is final.
    for (ChartMode &mode : reader.chart.modes) {
        for (qsizetype i = 0; i < mode.channels.size(); ++i)
            settle(mode.channels[i], i > 0 ? &mode.channels[i - 1] : nullptr);
    }
    return reader.chart;
}

QString decodeChart(QByteArrayView bytes)
{
    // A byte-order mark in either byte order selects UTF-16; otherwise UTF-8 is tried and any
    // decoding error falls back to GBK.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16, QStringDecoder::Flag::Stateless);
        return utf16(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return Gbk::decode(bytes);
}

Definition definitionOf(const ParsedChart &chart, const QString &fileName)
{
    Definition definition;
    definition.fileName = fileName;
    // A chart names no model; a file's name may ("spot60.txt"), standard input and a pasted
    // chart do not, and the fixture is then called "Chart" until the user names it.
    const QFileInfo file(fileName);
    definition.model = file.suffix().isEmpty() ? chartModeName() : file.completeBaseName();
    for (qsizetype m = 0; m < chart.modes.size(); ++m) {
        const ChartMode &chartMode = chart.modes[m];
        int onPage = 0;
        int numberOnPage = 0;
        // onPage counts modes sharing this mode's page, numberOnPage its 1-based place among them;
        // text modes all have page 0, so there both span every mode.
        for (qsizetype o = 0; o < chart.modes.size(); ++o) {
            if (chart.modes[o].page == chartMode.page) {
                ++onPage;
                if (o <= m)
                    ++numberOnPage;
            }
        }
        Mode mode;
        mode.name = modeNameOf(chartMode, chartMode.page > 0 ? numberOnPage : int(m) + 1, onPage,
            int(chart.modes.size()));
        for (qsizetype i = 0; i < chartMode.channels.size(); ++i) {
            const ChartChannel &line = chartMode.channels[i];
            Channel channel;
            // Keys are mode and channel number, both 1-based: channel 5 of the second mode is
            // '2.5'; a fine channel names its coarse one by the same key.
            channel.key = QString::number(m + 1) + u'.' + QString::number(line.number);
            channel.name = line.name;
            channel.kind = line.guess.kind;
            channel.colour = line.guess.colour;
            channel.capabilities = line.ranges;
            if (line.guess.fine && takesFineByte(channel.kind)) {
                channel.fine.byte = 1;
                // Searches backwards for the nearest non-fine channel of the same kind and colour;
                // with none, the byte is set but no coarse key.
                for (qsizetype j = i - 1; j >= 0; --j) {
                    const ChartChannel &before = chartMode.channels[j];
                    if (!before.guess.fine && before.guess.kind == line.guess.kind
                        && before.guess.colour == line.guess.colour) {
                        channel.fine.coarse
                            = QString::number(m + 1) + u'.' + QString::number(before.number);
                        break;
                    }
                }
            }
            // The report names a channel as the chart does.
            mode.channels.append({ int(definition.channels.size()), channel.name });
            definition.channels << channel;
        }
        // Each number the chart skipped is a loss of that mode.
        for (int number : chartMode.missing) {
            definition.losses << lossOf(int(m), number, Msg::chartChannelMissing(number));
        }
        definition.modes << mode;
    }
    int shown = 0;
    for (const UnreadLine &unread : chart.unread) {
        // With 55 unread lines, the first 40 are listed and one more loss, of mode -1, counts the
        // other 15.
        if (++shown > UnreadShown)
            break;
        const QString detail = unread.page > 0
            ? Msg::chartPageLineUnread(unread.page, unread.line, unread.text)
            : Msg::chartLineUnread(unread.line, unread.text);
        definition.losses << lossOf(unread.mode, 0, detail);
    }
    if (chart.unread.size() > UnreadShown) {
        definition.losses << lossOf(
            -1, 0, Msg::chartMoreLinesUnread(int(chart.unread.size()) - UnreadShown));
    }
    return definition;
}

QString overflowMessage(const ParsedChart &chart)
{
    switch (chart.overflow) {
    case ParsedChart::Overflow::None:
        break;
    case ParsedChart::Overflow::Charts:
        return Msg::chartTooManyCharts(MaxCharts);
    case ParsedChart::Overflow::Channels:
        return Msg::chartTooManyChannels(MaxChartChannels);
    }
    return {};
}

bool looksLikeChartText(QByteArrayView bytes)
{
    // NUL bytes mean binary data unless a UTF-16 mark starts the bytes; otherwise text is a chart
    // when parsing yields at least one mode.
    if (bytes.contains('\0') && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF"))
        return false;
    return !parseChart(decodeChart(bytes)).modes.isEmpty();
}

} // namespace qx7::Import::Chart

namespace qx7::Import {

bool looksLikeChart(QByteArrayView)
{
    return false;
}

Result<Definition> readChartText(const QByteArray &bytes, const QString &fileName)
{
    // Overflow is checked first: modes read before the limit are not imported.
    const Chart::ParsedChart chart = Chart::parseChart(Chart::decodeChart(bytes));
    if (const QString overflow = Chart::overflowMessage(chart); !overflow.isEmpty())
        return invalidDefinition(fileName, overflow);
    if (chart.modes.isEmpty())
        return invalidDefinition(fileName, Msg::chartNoChannel());
    return Chart::definitionOf(chart, fileName);
}

} // namespace qx7::Import
