#include "profilereader.h"

#include "lineends.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/grids.h"
#include "model/messages.h"
#include "tables/pageentry.h"
#include "text/gbktext.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <span>

namespace qx7::ProfileReader {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A few bytes of the file as the user may see them in a message.
QString shown(QByteArrayView bytes)
{
    QString text;
    for (char c : bytes.first(qMin<qsizetype>(bytes.size(), 16)))
        text += (c >= 0x20 && c < 0x7f) ? QChar::fromLatin1(c) : QChar(u'?');
    return text;
}

// The longest start of `bytes` that ends on a character boundary of GBK and takes at most
// `limit` bytes, so that a field cut to its width never splits a Chinese character.
QByteArrayView fitBytes(QByteArrayView bytes, qsizetype limit)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const bool twoBytes = lead >= 0x81 && lead <= 0xfe;
        // Half a character at the field's end holds no text: it is cut, as a character the
        // width does not hold, so that the user is told.
        if (twoBytes && i + 1 == bytes.size())
            break;
        const qsizetype width = twoBytes ? 2 : 1;
        if (i + width > limit)
            break;
        i += width;
    }
    return bytes.first(i);
}

// Whether bytes a field lost to its width held more than blanks.
bool cutsText(QByteArrayView whole, QByteArrayView kept)
{
    for (char c : whole.sliced(kept.size())) {
        if (!isBlank(c))
            return true;
    }
    return false;
}

// A three-character number field read right-aligned, as the strobe range is written.
std::optional<int> rightAligned(QByteArrayView field)
{
    qsizetype first = 0;
    while (first < 2 && field[first] == ' ')
        ++first;
    int n = 0;
    for (qsizetype i = first; i < 3; ++i) {
        if (!isDigit(field[i]))
            return std::nullopt;
        n = n * 10 + (field[i] - '0');
    }
    return n;
}

struct TableKind
{
    FileTable table;
    const char *tag; // also the table's name in messages
    const char *tagSpace; // the tag as searched: with its space
    const char *marker; // the comment that stands for an absent table
    const char *endMarker;
};

constexpr TableKind ColourKind { FileTable::Colour, "COLOUR", "COLOUR ", ";COLOUR ", "CEND" };
constexpr TableKind GoboKind { FileTable::Gobo, "GOBO", "GOBO ", ";GOBO ", "GEND" };
constexpr TableKind ShowKind { FileTable::Show, "SHOW", "SHOW ", ";SHOW ", "SHEND" };

// The most channels any table lists.
constexpr int MostTableChannels = std::max({fileTableShape(FileTable::Colour).channels,
                                            fileTableShape(FileTable::Gobo).channels,
                                            fileTableShape(FileTable::Show).channels});

class Parser
{
public:
    explicit Parser(QByteArrayView text) : m_text(text) { }

    bool run(Profile &profile)
    {
        return readDevice(profile) && readCount(profile) && readChannelTable(profile)
            && readTable(ColourKind, profile.colour, profile)
            && readTable(GoboKind, profile.gobo, profile)
            && readTable(ShowKind, profile.show, profile);
    }

    const QString &error() const { return m_error; }
    // Where reading stopped: after the last table's end marker once run() succeeded.
    qsizetype position() const { return m_pos; }
    // The fields read cut to the width the controller stores, in file order.
    const QStringList &cutFields() const { return m_cut; }

private:
    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }

    // The line that continues at `at`: its content runs up to `cr`, the next line starts at
    // `next`. False when the line does not end with CR LF.
    bool lineFrom(qsizetype at, qsizetype &cr, qsizetype &next) const
    {
        const qsizetype lf = m_text.indexOf('\n', at);
        if (lf <= at || m_text[lf - 1] != '\r')
            return false;
        cr = lf - 1;
        next = lf + 1;
        return true;
    }

    QByteArrayView between(qsizetype from, qsizetype to) const
    {
        return from < to ? m_text.sliced(from, to - from) : QByteArrayView();
    }

    // The first `needle` that starts at or after `from` and before `end`, or -1.
    qsizetype findBefore(const char *needle, qsizetype from, qsizetype end) const
    {
        const QByteArrayView n(needle);
        const qsizetype to = qMin(m_text.size(), end + n.size() - 1);
        const qsizetype at = between(from, to).indexOf(n);
        return at < 0 ? -1 : from + at;
    }

    // The first character at or after `from` that is not part of a comment: a search for a
    // tag starts there, so that a comment line is never taken for data.
    qsizetype outsideComment(qsizetype from) const
    {
        while (from < m_text.size() && m_text[from] == ';') {
            const qsizetype lf = m_text.indexOf('\n', from);
            from = lf < 0 ? m_text.size() : lf + 1;
        }
        return from;
    }

    bool readDevice(Profile &profile)
    {
        const qsizetype tag = m_text.indexOf("DEVICE", outsideComment(0));
        if (tag < 0)
            return fail(Msg::notAProfile());
        qsizetype cr = 0;
        if (!lineFrom(tag, cr, m_pos))
            return fail(Msg::profileLineEndMissing(QStringLiteral("the fixture name")));
        const QByteArrayView whole = between(tag + 8, cr);
        const QByteArrayView bytes = fitBytes(whole, FieldBytes::Name);
        if (cutsText(whole, bytes))
            m_cut << Msg::cutName();
        profile.name = Gbk::decode(bytes);
        if (!Gbk::isStorable(profile.name))
            return fail(Msg::profileBadText(QStringLiteral("the fixture name")));
        return true;
    }

    bool readCount(Profile &profile)
    {
        const qsizetype tag = m_text.indexOf("CHANNEL", outsideComment(m_pos));
        if (tag < 0)
            return fail(Msg::profileTagMissing("CHANNEL"));
        qsizetype cr = 0;
        if (!lineFrom(tag, cr, m_pos))
            return fail(Msg::profileLineEndMissing(QStringLiteral("the channel count")));
        QByteArrayView digits = between(tag + 7, cr);
        while (!digits.isEmpty() && digits.front() == ' ')
            digits = digits.sliced(1);
        while (!digits.isEmpty() && digits.back() == ' ')
            digits.chop(1);
        int count = 0;
        for (char c : digits.first(qMin<qsizetype>(digits.size(), 3)))
            count = isDigit(c) && count >= 0 ? count * 10 + (c - '0') : -1;
        if (digits.isEmpty() || digits.size() > 2 || count < 1 || count > MaxChannels)
            return fail(Msg::profileBadCount(shown(digits)));
        profile.channels.resize(count);
        return true;
    }

    bool readChannelTable(Profile &profile)
    {
        const qsizetype tag = m_text.indexOf("DMX ", outsideComment(m_pos));
        if (tag < 0)
            return fail(Msg::profileTagMissing("DMX"));
        const qsizetype tagEnd = m_text.indexOf('\n', tag);
        if (tagEnd < 0)
            return fail(Msg::profileLineEndMissing(QStringLiteral("the channel table tag")));
        const int count = static_cast<int>(profile.channels.size());
        int expected = 1;
        // Channel rows are the lines that begin with a channel number 1 to 36; any other line
        // is skipped, up to the line that begins with "DMXEND".
        for (qsizetype at = tagEnd + 1;;) {
            if (at >= m_text.size()) {
                return fail(expected <= count ? Msg::profileRowMissing(expected)
                                              : Msg::profileEndMissing("DMXEND"));
            }
            const qsizetype lf = m_text.indexOf('\n', at);
            const qsizetype lineEnd = lf < 0 ? m_text.size() : lf;
            const QByteArrayView line = between(at, lineEnd);
            if (line.startsWith("DMXEND")) {
                if (expected <= count)
                    return fail(Msg::profileRowMissing(expected));
                m_pos = lineEnd;
                return true;
            }
            qsizetype digits = 0;
            int channel = 0;
            while (digits < line.size() && isDigit(line[digits]) && digits < 3)
                channel = channel * 10 + (line[digits++] - '0');
            if (channel >= 1 && channel <= MaxChannels) {
                if (expected > count)
                    return fail(Msg::profileExtraRow(channel, count));
                if (channel != expected || digits >= line.size() || line[digits] != ' ')
                    return fail(Msg::profileRowMissing(expected));
                if (lf < 0 || line.back() != '\r')
                    return fail(
                        Msg::profileLineEndMissing(QStringLiteral("channel %1").arg(channel)));
                if (!readRow(line.chopped(1), digits, channel, profile.channels[channel - 1]))
                    return false;
                ++expected;
            }
            at = lineEnd + 1;
        }
    }

    // One channel row: code, default value and occurrence as space-separated tokens, then the
    // label up to the tail block, the last ten characters.
    bool readRow(QByteArrayView row, qsizetype i, int channel, ProfileChannel &c)
    {
        const auto skipSpaces = [&] {
            while (i < row.size() && row[i] == ' ')
                ++i;
        };
        const auto bad = [&](const char *field) {
            return fail(Msg::profileBadRow(channel, QLatin1StringView(field)));
        };
        skipSpaces();
        if (i + 1 >= row.size() || row[i + 1] != ' ')
            return bad("attribute code");
        c.code = row[i++];
        skipSpaces();
        const qsizetype valueStart = i;
        c.defaultValue = 0;
        while (i < row.size() && isDigit(row[i]) && i - valueStart < 4)
            c.defaultValue = c.defaultValue * 10 + (row[i++] - '0');
        if (i == valueStart || i - valueStart > 3 || i >= row.size() || row[i] != ' ')
            return bad("default value");
        skipSpaces();
        if (i >= row.size())
            return bad("occurrence");
        ++i; // the occurrence is the controller's business
        const qsizetype tail = row.size() - 10;
        if (tail < i)
            return bad("tail block");

        // The writer puts four spaces before the label; blanks beyond them are the label's own,
        // and so are blanks at its end: the label comes back exactly as it was typed.
        for (int gap = 0; gap < 4 && i < tail && row[i] == ' '; ++gap)
            ++i;
        const QByteArrayView labelField = row.sliced(i, tail - i);
        const QByteArrayView labelBytes = fitBytes(labelField, FieldBytes::Label);
        if (cutsText(labelField, labelBytes))
            m_cut << Msg::cutLabel(channel);
        c.label = Gbk::decode(labelBytes);
        if (!Gbk::isStorable(c.label))
            return fail(
                Msg::profileBadText(QStringLiteral("the label of channel %1").arg(channel)));

        const QByteArrayView block = row.sliced(tail);
        if (c.code == attributeCode(Attr::ShutterStrobe)) {
            c.attribute = Attr::ShutterStrobe;
            const std::optional<int> minimum = rightAligned(block.sliced(2, 3));
            const std::optional<int> maximum = rightAligned(block.sliced(7, 3));
            if (!minimum || !maximum)
                return bad("strobe range");
            c.minimum = *minimum;
            c.maximum = *maximum;
        } else if (c.code == '0') {
            // The code "0" is shared; the index in the tail block tells the attribute, and a
            // blank or unknown index reads as Generic Channel.
            const char tens = block[8];
            const char units = block[9];
            if (tens == ' ' && units == ' ') {
                c.attribute = Attr::Generic;
            } else if (tens == ' ' && isDigit(units)) {
                c.attribute = units - '0';
            } else if (isDigit(tens) && isDigit(units)) {
                c.attribute = qMin((tens - '0') * 10 + (units - '0'), int(Attr::Generic));
            } else {
                return bad("attribute index");
            }
        } else {
            c.attribute = attributeIndexOfCode(c.code);
        }
        return true;
    }

    // The COLOUR, GOBO or SHOW table, or its marker, between here and its end marker.
    bool readTable(const TableKind &kind, std::optional<ProfileTable> &out, const Profile &profile)
    {
        const qsizetype end = m_text.indexOf(kind.endMarker, m_pos);
        if (end < 0)
            return fail(Msg::profileEndMissing(kind.endMarker));
        const qsizetype sectionStart = m_pos;
        m_pos = end + qstrlen(kind.endMarker);
        const qsizetype marker = findBefore(kind.marker, sectionStart, end);
        if (marker >= 0)
            return true;

        const qsizetype tag = findBefore(kind.tagSpace, sectionStart, end);
        if (tag < 0)
            return fail(Msg::profileTagMissing(kind.tag));
        qsizetype cr = 0;
        qsizetype next = 0;
        if (!lineFrom(tag, cr, next) || next > end) {
            return fail(Msg::profileLineEndMissing(
                QStringLiteral("the %1 header").arg(QLatin1StringView(kind.tag))));
        }
        const auto bad
            = [&](const QString &what) { return fail(Msg::profileBadTable(kind.tag, what)); };

        // The count, then its channels; a header naming more than the table can take is
        // refused for its count before the rest is looked at.
        const FileTableShape limits = fileTableShape(kind.table);
        std::array<int, 1 + MostTableChannels> header {};
        qsizetype headerSize = 0;
        if (!numbers(between(tag + qstrlen(kind.tagSpace), cr), 2, header, headerSize)
            || headerSize == 0)
            return bad(QStringLiteral("its header is not a count and channel numbers"));
        const int count = header[0];
        const qsizetype named = headerSize - 1;
        if (count > limits.channels)
            return fail(Msg::profileTableTooLarge(kind.tag, limits.channels, "channels"));
        if (named != count)
            return bad(QStringLiteral("its header names %1 channels for a count of %2")
                           .arg(named)
                           .arg(count));
        ProfileTable table;
        table.channels.reserve(count);
        for (int channel : std::span(header).subspan(1, static_cast<std::size_t>(count))) {
            if (channel < 1 || channel > profile.channels.size())
                return bad(QStringLiteral("it names channel %1, which the fixture does not have")
                               .arg(channel));
            if (table.channels.contains(channel))
                return bad(QStringLiteral("it names channel %1 twice").arg(channel));
            table.channels << channel;
        }

        // Rows: lines of levels; lines without digits add no row.
        std::array<int, MostTableChannels> row {};
        const std::span<int> levels = std::span(row).first(static_cast<std::size_t>(count));
        for (qsizetype at = next; at < end;) {
            const qsizetype lf = lineFeed(at, end);
            const bool ended = lf >= 0;
            const qsizetype lineEnd = ended ? lf : end;
            QByteArrayView line = between(at, lineEnd);
            at = lineEnd + 1;
            if (ended) {
                if (line.isEmpty() || line.back() != '\r')
                    return fail(Msg::profileLineEndMissing(
                        QStringLiteral("a %1 table row").arg(QLatin1StringView(kind.tag))));
                line.chop(1);
            }
            qsizetype found = 0;
            if (!numbers(line, 3, levels, found))
                return bad(QStringLiteral("a row holds something other than levels"));
            if (found == 0)
                continue;
            if (!ended)
                return fail(Msg::profileLineEndMissing(
                    QStringLiteral("a %1 table row").arg(QLatin1StringView(kind.tag))));
            if (found != count)
                return bad(
                    QStringLiteral("a row gives %1 levels for %2 channels").arg(found).arg(count));
            if (table.rowCount == limits.rows)
                return fail(Msg::profileTableTooLarge(kind.tag, limits.rows, "rows"));
            table.appendRow(levels);
        }
        out = std::move(table);
        return true;
    }

    // The first line feed at or after `from` and before `end`, or -1.
    qsizetype lineFeed(qsizetype from, qsizetype end) const
    {
        const qsizetype lf = between(from, end).indexOf('\n');
        return lf < 0 ? -1 : from + lf;
    }

    // Blank-separated numbers of at most `maxDigits` digits; false on anything else. `found`
    // tells how many there are; the first ones, as many as fit, go to `out`.
    static bool numbers(QByteArrayView text, int maxDigits, std::span<int> out, qsizetype &found)
    {
        found = 0;
        qsizetype i = 0;
        for (;;) {
            while (i < text.size() && isBlank(text[i]))
                ++i;
            if (i == text.size())
                return true;
            const qsizetype first = i;
            int n = 0;
            for (; i < text.size() && isDigit(text[i]); ++i) {
                if (i - first == maxDigits)
                    return false;
                n = n * 10 + (text[i] - '0');
            }
            if (i == first)
                return false;
            if (found < static_cast<qsizetype>(out.size()))
                out[static_cast<std::size_t>(found)] = n;
            ++found;
        }
    }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
    QString m_error;
    QStringList m_cut;
};

// --- applying ---

// Puts a table's levels into the grid columns bound to its channels, and reports the channels
// whose levels found no column.
class TableFiller
{
public:
    explicit TableFiller(const ProfileTable &table)
        : m_table(table), m_placed(table.channels.size(), false)
    { }

    // Fills `column` from every working column of the table whose channel is `channel`, each
    // level through the cell rule (above 255 becomes "255"). From the last row up, so that the
    // rule sees the rows below already as read: the rows beyond the table are emptied, and
    // nothing filled lies below them to leave a "0".
    void fill(LevelTable &grid, int column, int channel)
    {
        if (channel == 0)
            return;
        for (int w = 0; w < m_table.channels.size(); ++w) {
            if (m_table.channels[w] != channel)
                continue;
            for (int r = grid.rowCount() - 1; r >= 0; --r) {
                grid.setCell(column, r,
                    r < m_table.rowCount ? QString::number(m_table.row(r)[w]) : QString());
            }
            m_placed[w] = true;
        }
    }

    void reportUnplaced(const char *tag, QStringList &messages) const
    {
        // A channel named twice is placed in both working columns or in neither.
        for (int w = 0; w < m_table.channels.size(); ++w) {
            if (!m_placed[w])
                messages << Msg::tableChannelUnused(tag, m_table.channels[w]);
        }
    }

private:
    const ProfileTable &m_table;
    QList<bool> m_placed; // per working column
};

} // namespace

Result<Profile> parse(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return Refusal { .reason = Reason::NotAProfile, .text = Msg::profileEmpty() };
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArrayView text = QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
    // Lines that end in LF alone, as a Unix editor or a checkout may leave them, read as CR LF.
    const QByteArray lines = withCrLf(text);
    Parser parser(lines);
    Profile profile;
    if (!parser.run(profile))
        return Refusal { .reason = Reason::NotAProfile,
            .text = nul < 0 ? parser.error() : Msg::profileEndsAtNul(parser.error(), nul) };
    Result<Profile> result(std::move(profile));
    if (!parser.cutFields().isEmpty())
        result.notes << Msg::fieldsCut(parser.cutFields());
    // What follows the tables holds nothing the editor reads, but a file without its FEND line
    // was cut on the way; the controller may read it all the same, so it is only said.
    const QByteArrayView rest = QByteArrayView(lines).sliced(parser.position());
    if (!rest.startsWith("FEND") && !rest.contains("\nFEND"))
        result.notes << Msg::profileEndsEarly();
    return result;
}

QStringList applyProfile(Fixture &fixture, const Profile &profile)
{
    QStringList messages;
    // Nothing of the fixture edited before survives except the remembered file: bindings or
    // levels of channels the profile does not have would otherwise reach the next save.
    Fixture f;
    f.file = fixture.file;
    f.name = profile.name;
    f.applyCount(static_cast<int>(profile.channels.size()));

    for (int i = 0; i < f.channelCount; ++i) {
        const ProfileChannel &c = profile.channels[i];
        ChannelRow &row = f.rows[i];
        if (c.attribute)
            row.attribute = *c.attribute;
        else
            messages << Msg::unknownAttributeCode(i + 1, QString(QChar::fromLatin1(c.code)));
        row.defaultButton = row.attribute == Attr::ShutterStrobe;
        // The file's default as the value box takes it: above 255 becomes "255".
        f.setValue(i, QString::number(c.defaultValue));
        if (row.attribute == Attr::ShutterStrobe) {
            if (const int record = f.strobeRecordOf(i); record < StrobeRecords) {
                f.strobeRanges[record] = {c.minimum, c.maximum, row.defaultValue.toInt(), i};
            } else {
                messages << Msg::strobeRangeNotKept(i + 1, c.minimum, c.maximum);
            }
        }
        f.writeLabel(i, c.label);
        if (attributeInfo(row.attribute).kind == ValueBoxKind::Fixed) {
            row.defaultValue = QStringLiteral("0");
            row.look = ValueLook::Fixed;
        } else if (row.attribute != Attr::ShutterStrobe) {
            row.look = ValueLook::Editable;
        }
    }

    // Each table the file has: the derived pages that show its grids are entered without being
    // shown (each once: the gobo and show page binds both of its tables), then the levels go
    // into the columns bound to the table's channels.
    PageMarks entered;
    for (const TableKind *kind : { &ColourKind, &GoboKind, &ShowKind }) {
        const std::optional<ProfileTable> &table = profile.table(kind->table);
        if (!table)
            continue;
        for (Page page : DerivedPages) {
            bool hasTable = false;
            for (Grid grid : gridsOf(page))
                hasTable = hasTable || gridShape(grid).table == kind->table;
            if (!hasTable || entered[page])
                continue;
            entered[page] = true;
            if (const Result<Page> entry = enterPage(f, page, Origin::Loader); entry.refused())
                messages << entry.message();
        }
        TableFiller filler(*table);
        for (Grid grid : AllGrids) {
            if (gridShape(grid).table != kind->table)
                continue;
            for (int column = 0; column < gridShape(grid).columns(); ++column)
                filler.fill(f.grid(grid), column, f.boundChannel(grid, column));
        }
        filler.reportUnplaced(kind->tag, messages);
    }
    fixture = std::move(f);
    return messages;
}

} // namespace qx7::ProfileReader
