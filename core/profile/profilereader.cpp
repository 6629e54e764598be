#include "profilereader.h"

#include "lineends.h"
#include "profiletemplate.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/grids.h"
#include "model/messages.h"
#include "text/gbktext.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <span>

namespace qx7::ProfileReader {

namespace {

using ProfileTemplate::TableLayout;
namespace Row = ProfileTemplate::Row;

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

// A number field of Row::NumberWidth characters ending at `end`, read right-aligned as the
// writer puts it: leading blanks, then digits only.
std::optional<int> rightAligned(QByteArrayView block, int end)
{
    const QByteArrayView field = block.sliced(end + 1 - Row::NumberWidth, Row::NumberWidth);
    qsizetype first = 0;
    while (first < Row::NumberWidth - 1 && field[first] == ' ')
        ++first;
    int n = 0;
    for (qsizetype i = first; i < Row::NumberWidth; ++i) {
        if (!isDigit(field[i]))
            return std::nullopt;
        n = n * 10 + (field[i] - '0');
    }
    return n;
}

// Blank-separated numbers of at most `maxDigits` digits; false on anything else. `found` tells
// how many there are; the first ones, as many as fit, go to `out`.
bool numbers(QByteArrayView text, int maxDigits, std::span<int> out, qsizetype &found)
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

// The most channels any table lists.
constexpr int MostTableChannels = std::max({ fileTableShape(FileTable::Colour).channels,
    fileTableShape(FileTable::Gobo).channels, fileTableShape(FileTable::Show).channels });

// The bytes of a profile and the ways of moving through them that every section needs.
class ProfileText
{
public:
    explicit ProfileText(QByteArrayView text) : m_text(text) { }

    qsizetype size() const { return m_text.size(); }
    qsizetype indexOf(QByteArrayView needle, qsizetype from) const
    {
        return m_text.indexOf(needle, from);
    }
    qsizetype indexOf(char c, qsizetype from) const { return m_text.indexOf(c, from); }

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

    // The first line feed at or after `from` and before `end`, or -1.
    qsizetype lineFeed(qsizetype from, qsizetype end) const
    {
        const qsizetype lf = between(from, end).indexOf('\n');
        return lf < 0 ? -1 : from + lf;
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

private:
    QByteArrayView m_text;
};

// One channel row without its line end, read from `i`, just after the channel number: code,
// default value and occurrence as blank-separated tokens, then the label up to the tail block.
// Labels cut to their width are added to `cut`. Returns why the row is not one, or nothing.
std::optional<QString> readChannelRow(
    QByteArrayView row, qsizetype i, int channel, ProfileChannel &c, QStringList &cut)
{
    const auto skipSpaces = [&] {
        while (i < row.size() && row[i] == ' ')
            ++i;
    };
    const auto bad = [channel](Msg::RowField field) { return Msg::profileBadRow(channel, field); };
    skipSpaces();
    if (i + 1 >= row.size() || row[i + 1] != ' ')
        return bad(Msg::RowField::AttributeCode);
    c.code = row[i++];
    skipSpaces();
    const qsizetype valueStart = i;
    c.defaultValue = 0;
    while (i < row.size() && isDigit(row[i]) && i - valueStart <= Row::NumberWidth)
        c.defaultValue = c.defaultValue * 10 + (row[i++] - '0');
    if (i == valueStart || i - valueStart > Row::NumberWidth || i >= row.size() || row[i] != ' ')
        return bad(Msg::RowField::DefaultValue);
    skipSpaces();
    if (i >= row.size())
        return bad(Msg::RowField::Occurrence);
    ++i; // the occurrence is the controller's business
    const qsizetype tail = row.size() - Row::TailWidth;
    if (tail < i)
        return bad(Msg::RowField::TailBlock);

    // Blanks beyond the writer's gap are the label's own, and so are blanks at its end: the
    // label comes back exactly as it was typed.
    for (int gap = 0; gap < Row::LabelGap && i < tail && row[i] == ' '; ++gap)
        ++i;
    const QByteArrayView labelField = row.sliced(i, tail - i);
    const QByteArrayView labelBytes = fitBytes(labelField, FieldBytes::Label);
    if (cutsText(labelField, labelBytes))
        cut << Msg::cutLabel(channel);
    c.label = Gbk::decode(labelBytes);
    if (!Gbk::isStorable(c.label))
        return Msg::profileLabelNotStorable(channel);

    const QByteArrayView block = row.sliced(tail);
    if (c.code == attributeCode(Attr::ShutterStrobe)) {
        c.attribute = Attr::ShutterStrobe;
        const std::optional<int> minimum = rightAligned(block, Row::MinimumEnd);
        const std::optional<int> maximum = rightAligned(block, Row::MaximumEnd);
        if (!minimum || !maximum)
            return bad(Msg::RowField::StrobeRange);
        c.minimum = *minimum;
        c.maximum = *maximum;
    } else if (c.code == '0') {
        // The code "0" is shared; the index in the tail block tells the attribute, and a
        // blank or unknown index reads as Generic Channel.
        const char tens = block[Row::IndexEnd - 1];
        const char units = block[Row::IndexEnd];
        if (tens == ' ' && units == ' ') {
            c.attribute = Attr::Generic;
        } else if (tens == ' ' && isDigit(units)) {
            c.attribute = units - '0';
        } else if (isDigit(tens) && isDigit(units)) {
            c.attribute = qMin((tens - '0') * 10 + (units - '0'), int(Attr::Generic));
        } else {
            return bad(Msg::RowField::AttributeIndex);
        }
    } else {
        c.attribute = attributeIndexOfCode(c.code);
    }
    return std::nullopt;
}

// The sections of a profile in file order, each searched from where the previous one ended.
class Parser
{
public:
    explicit Parser(QByteArrayView text) : m_text(text) { }

    bool run(Profile &profile)
    {
        if (!readDevice(profile) || !readCount(profile) || !readChannelTable(profile))
            return false;
        for (const TableLayout *layout : ProfileTemplate::Tables) {
            if (!readTable(*layout, profile))
                return false;
        }
        return true;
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

    bool readDevice(Profile &profile)
    {
        const qsizetype tag = m_text.indexOf(ProfileTemplate::DeviceTag, m_text.outsideComment(0));
        if (tag < 0)
            return fail(Msg::notAProfile());
        qsizetype cr = 0;
        if (!m_text.lineFrom(tag, cr, m_pos))
            return fail(Msg::profileNameLineEnd());
        const QByteArrayView whole = m_text.between(tag + ProfileTemplate::NameColumn, cr);
        const QByteArrayView bytes = fitBytes(whole, FieldBytes::Name);
        if (cutsText(whole, bytes))
            m_cut << Msg::cutName();
        profile.name = Gbk::decode(bytes);
        if (!Gbk::isStorable(profile.name))
            return fail(Msg::profileNameNotStorable());
        return true;
    }

    bool readCount(Profile &profile)
    {
        const QByteArrayView channelTag(ProfileTemplate::ChannelTag);
        const qsizetype tag = m_text.indexOf(channelTag, m_text.outsideComment(m_pos));
        if (tag < 0)
            return fail(Msg::profileTagMissing(ProfileTemplate::ChannelTag));
        qsizetype cr = 0;
        if (!m_text.lineFrom(tag, cr, m_pos))
            return fail(Msg::profileCountLineEnd());
        QByteArrayView digits = m_text.between(tag + channelTag.size(), cr);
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

    // Channel rows are the lines that begin with a channel number 1 to MaxChannels; any other line
    // is skipped, up to the line that begins with the table's end.
    bool readChannelTable(Profile &profile)
    {
        const qsizetype tag
            = m_text.indexOf(ProfileTemplate::ChannelTableTagText, m_text.outsideComment(m_pos));
        if (tag < 0)
            return fail(Msg::profileTagMissing("DMX"));
        const qsizetype tagEnd = m_text.indexOf('\n', tag);
        if (tagEnd < 0)
            return fail(Msg::profileTableTagLineEnd());
        const int count = static_cast<int>(profile.channels.size());
        int expected = 1;
        for (qsizetype at = tagEnd + 1;;) {
            if (at >= m_text.size()) {
                return fail(expected <= count
                        ? Msg::profileRowMissing(expected)
                        : Msg::profileEndMissing(ProfileTemplate::ChannelTableEnd));
            }
            const qsizetype lf = m_text.indexOf('\n', at);
            const qsizetype lineEnd = lf < 0 ? m_text.size() : lf;
            const QByteArrayView line = m_text.between(at, lineEnd);
            if (line.startsWith(ProfileTemplate::ChannelTableEnd)) {
                if (expected <= count)
                    return fail(Msg::profileRowMissing(expected));
                m_pos = lineEnd;
                return true;
            }
            qsizetype digits = 0;
            int channel = 0;
            while (digits < line.size() && isDigit(line[digits]) && digits < Row::NumberWidth)
                channel = channel * 10 + (line[digits++] - '0');
            if (channel >= 1 && channel <= MaxChannels) {
                if (expected > count)
                    return fail(Msg::profileExtraRow(channel, count));
                if (channel != expected || digits >= line.size() || line[digits] != ' ')
                    return fail(Msg::profileRowMissing(expected));
                if (lf < 0 || line.back() != '\r')
                    return fail(Msg::profileChannelLineEnd(channel));
                if (const std::optional<QString> why = readChannelRow(
                        line.chopped(1), digits, channel, profile.channels[channel - 1], m_cut))
                    return fail(*why);
                ++expected;
            }
            at = lineEnd + 1;
        }
    }

    // The COLOUR, GOBO or SHOW table, or its marker, between here and its end marker.
    bool readTable(const TableLayout &layout, Profile &profile)
    {
        const qsizetype end = m_text.indexOf(layout.endMarker, m_pos);
        if (end < 0)
            return fail(Msg::profileEndMissing(layout.endMarker));
        const qsizetype sectionStart = m_pos;
        m_pos = end + qstrlen(layout.endMarker);
        if (m_text.findBefore(layout.marker, sectionStart, end) >= 0)
            return true;

        const qsizetype tag = m_text.findBefore(layout.tagSpace, sectionStart, end);
        if (tag < 0)
            return fail(Msg::profileTagMissing(layout.tag));
        qsizetype cr = 0;
        qsizetype next = 0;
        if (!m_text.lineFrom(tag, cr, next) || next > end)
            return fail(Msg::profileHeaderLineEnd(layout.tag));
        ProfileTable table;
        if (!readTableHeader(layout, m_text.between(tag + qstrlen(layout.tagSpace), cr),
                static_cast<int>(profile.channels.size()), table)
            || !readTableRows(layout, next, end, table))
            return false;
        profile.table(layout.table) = std::move(table);
        return true;
    }

    // The count, then its channels; a header naming more than the table can take is refused
    // for its count before the rest is looked at.
    bool readTableHeader(
        const TableLayout &layout, QByteArrayView fields, int channelCount, ProfileTable &table)
    {
        const FileTableShape limits = fileTableShape(layout.table);
        std::array<int, 1 + MostTableChannels> header {};
        qsizetype headerSize = 0;
        if (!numbers(fields, 2, header, headerSize) || headerSize == 0)
            return fail(Msg::profileTableBadHeader(layout.tag));
        const int count = header[0];
        const qsizetype named = headerSize - 1;
        if (count > limits.channels)
            return fail(
                Msg::profileTableTooManyChannels(QLatin1StringView(layout.tag), limits.channels));
        if (named != count)
            return fail(Msg::profileTableHeaderCount(layout.tag, named, count));
        table.channels.reserve(count);
        for (int channel : std::span(header).subspan(1, static_cast<std::size_t>(count))) {
            if (channel < 1 || channel > channelCount)
                return fail(Msg::profileTableForeignChannel(layout.tag, channel));
            if (table.channels.contains(channel))
                return fail(Msg::profileTableChannelTwice(layout.tag, channel));
            table.channels << channel;
        }
        return true;
    }

    // Rows from `at` to the end marker: lines of levels; lines without digits add no row.
    bool readTableRows(const TableLayout &layout, qsizetype at, qsizetype end, ProfileTable &table)
    {
        const auto lineEndMissing = [&] { return fail(Msg::profileTableRowLineEnd(layout.tag)); };
        const qsizetype count = table.channels.size();
        std::array<int, MostTableChannels> row {};
        const std::span<int> levels = std::span(row).first(static_cast<std::size_t>(count));
        while (at < end) {
            const qsizetype lf = m_text.lineFeed(at, end);
            const bool ended = lf >= 0;
            const qsizetype lineEnd = ended ? lf : end;
            QByteArrayView line = m_text.between(at, lineEnd);
            at = lineEnd + 1;
            if (ended) {
                if (line.isEmpty() || line.back() != '\r')
                    return lineEndMissing();
                line.chop(1);
            }
            qsizetype found = 0;
            if (!numbers(line, Row::NumberWidth, levels, found))
                return fail(Msg::profileTableNotLevels(layout.tag));
            if (found == 0)
                continue;
            if (!ended)
                return lineEndMissing();
            if (found != count)
                return fail(Msg::profileTableRowWidth(layout.tag, found, count));
            if (table.rowCount == fileTableShape(layout.table).rows)
                return fail(Msg::profileTableTooManyRows(
                    QLatin1StringView(layout.tag), fileTableShape(layout.table).rows));
            table.appendRow(levels);
        }
        return true;
    }

    ProfileText m_text;
    qsizetype m_pos = 0;
    QString m_error;
    QStringList m_cut;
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

} // namespace qx7::ProfileReader
