/*
 * Performs every channel-table operation the same way: the current rows become a list of Slots,
 * the list is edited by an insert, removal, swap or inserted copies, and arrange rebuilds the
 * table from it. arrange builds the new rows, pending marks and strobe ranges in local arrays,
 * runs attributeCheck over them and writes them into the Fixture only when it passes, so a refused
 * operation changes nothing. channelsToText and channelsFromText convert ChannelCopy lists to and
 * from tab-separated lines.
 */
#include "channeloperations.h"

#include "text/gbktext.h"

#include <QStringList>

namespace qx7 {

namespace {

// A row of the table after the operation: an existing row moved (from >= 0) or a new one.
struct Slot
{
    // Index into the fixture's current rows, or -1 for a row built from made.
    int from = -1;
    ChannelCopy made;
};

// A new row as choosing its attribute makes it, with the copied label and value.
ChannelRow madeRow(const ChannelCopy &copy, Page &mark)
{
    ChannelRow row;
    const int a = effectiveAttribute(copy.attribute);
    row.attribute = a;
    row.label = copy.label;
    mark = Page::Main;
    // Unlike choosing an attribute, the copied label and value are kept rather than the
    // catalogue's; only a fixed level is forced to "0", marking the row pending for the page that
    // supplies it.
    switch (attributeInfo(a).kind) {
    case ValueBoxKind::Fixed:
        row.defaultValue = QStringLiteral("0");
        mark = pageOf(a);
        break;
    case ValueBoxKind::Range:
        row.defaultValue = LevelTable::clampLevel(LevelTable::levelInput(copy.defaultValue));
        break;
    case ValueBoxKind::Editable:
        row.defaultValue = LevelTable::clampLevel(LevelTable::levelInput(copy.defaultValue));
        break;
    }
    // A Generic Channel's box shows its label.
    if (a == Attr::Generic)
        row.attribute = Attr::GenericShowingLabel;
    return row;
}

// The channels of a derived page's kinds, as (channel number, attribute) in table order.
QList<std::pair<int, int>> channelsOfPage(
    const std::array<ChannelRow, MaxChannels> &rows, int count, Page page)
{
    // Channel numbers are 1-based, so for a page listing Red a row that only moves changes the
    // list: Red moving from channel 3 to channel 4 turns (3, 13) into (4, 13).
    QList<std::pair<int, int>> channels;
    for (int i = 0; i < count; ++i) {
        if (pageOf(rows[i].attribute) == page)
            channels.append({ i + 1, rows[i].attribute });
    }
    return channels;
}

Outcome arrange(Fixture &f, const QList<Slot> &order)
{
    if (order.size() > MaxChannels)
        return Refusal { Reason::ChannelsBeyondLimit };
    const int count = static_cast<int>(order.size());

    std::array<ChannelRow, MaxChannels> rows {};
    std::array<Page, MaxChannels> marks {};
    std::array<std::optional<StrobeRecord>, MaxChannels> ranges {};
    for (int i = 0; i < count; ++i) {
        const Slot &slot = order[i];
        if (slot.from >= 0) {
            rows[i] = f.rows[slot.from];
            marks[i] = f.pendingMarks[slot.from];
            // Counted in the old table, still in f.rows; a Shutter/Strobe row beyond the last
            // record brings no range.
            const int record = f.strobeRecordOf(slot.from);
            if (rows[i].attribute == Attr::ShutterStrobe && record < StrobeRecords)
                ranges[i] = f.strobeRanges[record];
        } else {
            rows[i] = madeRow(slot.made, marks[i]);
            if (rows[i].attribute == Attr::ShutterStrobe) {
                StrobeRecord start;
                start.defaultLevel = rows[i].defaultValue.toInt();
                // A pasted range wins; otherwise the range starts from the row's own default
                // value.
                ranges[i] = slot.made.strobeRange.value_or(start);
            }
        }
    }
    if (const std::optional<AttributeClash> clash
        = attributeCheck(std::span(rows).first(static_cast<std::size_t>(count)), -1))
        return Refusal { clash->reason };

    for (Page page : DerivedPages) {
        // f.rows is still the old table here, so this comparison must stay ahead of the
        // write-back.
        if (channelsOfPage(f.rows, f.channelCount, page) != channelsOfPage(rows, count, page))
            f.pagePending[page] = true;
    }

    // Strobe records belong to the Shutter/Strobe rows by position: give each its own again.
    int strobeRows = 0;
    for (int i = 0; i < count && strobeRows < StrobeRecords; ++i) {
        if (rows[i].attribute != Attr::ShutterStrobe)
            continue;
        // Example, with at least two records: Shutter/Strobe rows 1 and 4 own records 0 and 1;
        // removing row 1 writes row 4's range into record 0 and the loop below clears record 1.
        f.strobeRanges[strobeRows++] = ranges[i].value_or(StrobeRecord {});
    }
    // Still counts the old rows, giving how many records were in use before.
    const int strobeRowsBefore = f.strobeRecordOf(f.channelCount);
    for (int r = strobeRows; r < qMin(strobeRowsBefore, StrobeRecords); ++r)
        f.strobeRanges[r] = StrobeRecord {};

    f.rows = rows;
    f.pendingMarks = marks;
    f.channelCount = count;
    return {};
}

QList<Slot> currentSlots(const Fixture &f)
{
    QList<Slot> order;
    for (int i = 0; i < f.channelCount; ++i)
        order.append(Slot { i, {} });
    return order;
}

bool isRow(const Fixture &f, int row)
{
    return row >= 0 && row < f.channelCount;
}

} // namespace

Outcome insertChannel(Fixture &fixture, int row)
{
    // row may equal channelCount to append; any other row returns the empty Outcome, as a success
    // does, and changes nothing.
    if (row < 0 || row > fixture.channelCount)
        return {};
    QList<Slot> order = currentSlots(fixture);
    order.insert(row, Slot {});
    return arrange(fixture, order);
}

Outcome removeChannel(Fixture &fixture, int row)
{
    if (!isRow(fixture, row))
        return {};
    QList<Slot> order = currentSlots(fixture);
    order.removeAt(row);
    return arrange(fixture, order);
}

Outcome moveChannel(Fixture &fixture, int row, int offset)
{
    const int other = row + offset;
    // Any offset works while both rows exist; an offset of 0 does nothing.
    if (!isRow(fixture, row) || !isRow(fixture, other) || other == row)
        return {};
    QList<Slot> order = currentSlots(fixture);
    order.swapItemsAt(row, other);
    return arrange(fixture, order);
}

Outcome duplicateChannel(Fixture &fixture, int row)
{
    if (!isRow(fixture, row))
        return {};
    QList<Slot> order = currentSlots(fixture);
    // The source row is listed twice, so the copy takes its label, mark and strobe range; a fifth
    // Pan row would be refused by Pan's limit of 4.
    order.insert(row + 1, Slot { row, {} });
    return arrange(fixture, order);
}

ChannelCopy copyChannel(const Fixture &fixture, int row)
{
    if (!isRow(fixture, row))
        return {};
    const ChannelRow &r = fixture.rows[row];
    // A Generic Channel showing its label is copied as 45.
    ChannelCopy copy { effectiveAttribute(r.attribute), r.label, r.defaultValue, std::nullopt };
    const int record = fixture.strobeRecordOf(row);
    if (r.attribute == Attr::ShutterStrobe && record < StrobeRecords)
        copy.strobeRange = fixture.strobeRanges[record];
    return copy;
}

Outcome pasteChannels(Fixture &fixture, int row, const QList<ChannelCopy> &channels)
{
    if (row < 0 || row > fixture.channelCount || channels.isEmpty())
        return {};
    QList<Slot> order = currentSlots(fixture);
    for (qsizetype i = 0; i < channels.size(); ++i)
        order.insert(row + i, Slot { -1, channels[i] });
    return arrange(fixture, order);
}

QString channelsToText(const QList<ChannelCopy> &channels)
{
    QStringList lines;
    for (const ChannelCopy &c : channels) {
        QStringList fields = { QString(attributeText(c.attribute)), c.label, c.defaultValue };
        if (effectiveAttribute(c.attribute) == Attr::ShutterStrobe) {
            const StrobeRecord range = c.strobeRange.value_or(StrobeRecord {});
            fields << QString::number(range.minimum) << QString::number(range.defaultLevel)
                   << QString::number(range.maximum);
        }
        lines << fields.join(u'\t');
    }
    // Each line, the last included, ends in a newline; a freshly chosen Pan row gives "Pan", "Pan
    // " and "128" joined by tabs.
    return lines.join(u'\n') + u'\n';
}

Result<QList<ChannelCopy>> channelsFromText(const QString &text)
{
    QList<ChannelCopy> channels;
    const QStringList lines = text.split(u'\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        QString line = lines[at];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // The reported row is the line number in the text, blank lines included.
        const qint64 row = at + 1;
        const QStringList fields = line.split(u'\t');
        std::optional<int> attribute;
        for (int a = 0; a < AttributeCount; ++a) {
            // Only the first field is trimmed; "----------" matches entry 0, so empty channels
            // paste too.
            if (attributeText(a) == fields.front().trimmed())
                attribute = a;
        }
        if (!attribute)
            return Refusal {
                .reason = Reason::PastedNoAttribute, .number = row, .text = fields.front().trimmed()
            };
        const bool strobe = *attribute == Attr::ShutterStrobe;
        // A three-field Shutter/Strobe line is accepted without a range; arrange then starts one
        // from its default value.
        if (fields.size() != 3 && !(strobe && fields.size() == 6))
            return Refusal {
                .reason = Reason::PastedFieldCount, .number = row, .count = fields.size()
            };
        switch (Gbk::checkField(fields[1], FieldBytes::Label)) {
        case Gbk::FieldCheck::Fits:
            break;
        case Gbk::FieldCheck::TooLong:
            return Refusal {
                .reason = Reason::PastedLabelTooLong, .number = row, .text = fields[1]
            };
        case Gbk::FieldCheck::NotStorable:
            return Refusal {
                .reason = Reason::PastedLabelNotStored, .number = row, .text = fields[1]
            };
        }
        // The default value and the range are levels: never made out of other text.
        std::array<QString, 6> levels;
        for (qsizetype field = 2; field < fields.size(); ++field) {
            const std::optional<QString> level = LevelTable::pastedLevel(fields[field]);
            if (!level)
                return Refusal { .reason = Reason::NotALevel,
                    .number = row,
                    .count = field + 1,
                    .text = fields[field].trimmed() };
            // Indexed by field, so levels[2] is the default value and 3 to 5 the range; count
            // names the failing column from 1.
            levels[static_cast<std::size_t>(field)] = *level;
        }
        ChannelCopy copy { *attribute, fields[1], levels[2], std::nullopt };
        if (fields.size() == 6) {
            // An empty box of the range is 0, as in its dialog.
            const auto level
                = [&](std::size_t field) { return Fixture::strobeBoxText(levels[field]).toInt(); };
            // Fields 3, 4 and 5 hold minimum, default level and maximum as channelsToText writes
            // them; the brace list fills StrobeRecord's members in declaration order with fields
            // 3, 5 and 4.
            copy.strobeRange = StrobeRecord { level(3), level(5), level(4) };
        }
        channels.append(copy);
    }
    if (channels.isEmpty())
        return Refusal { Reason::PastedNoChannels };
    return channels;
}

} // namespace qx7
