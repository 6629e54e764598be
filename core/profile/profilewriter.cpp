#include "profilewriter.h"

#include "profilecheck.h"
#include "profiletemplate.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/grids.h"
#include "text/gbktext.h"

#include <optional>
#include <span>
#include <vector>

namespace qx7::ProfileWriter {

namespace {

namespace T = ProfileTemplate;

// How many of the first columns of a gobo or show grid are bound.
int boundColumns(const Fixture &f, Grid grid)
{
    int bound = 0;
    for (int column = 0; column < gridShape(grid).columns(); ++column)
        bound += f.boundChannel(grid, column) != 0;
    return bound;
}

// Rows in which any of the first `columns` columns holds a value, ascending.
QList<int> usedRows(const LevelTable &table, int columns)
{
    QList<int> used;
    if (columns <= 0)
        return used;
    used.reserve(table.rowCount());
    for (int r = 0; r < table.rowCount(); ++r) {
        int filled = 0;
        for (int j = 0; j < columns && j < table.columnCount(); ++j)
            filled += table.hasValue(j, r);
        if (filled > 0)
            used << r;
    }
    return used;
}

ProfileTable colourTable(const Fixture &f)
{
    // The colour channels in channel order, each with the grid column of its attribute and
    // occurrence number (its group or wheel column).
    ProfileTable table;
    std::array<std::optional<GridColumn>, MaxChannels> sources;
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.rows[i].attribute;
        if (isColourFamily(a)) {
            sources[static_cast<std::size_t>(table.channels.size())]
                = levelColumnOf(a, f.occurrenceOf(i));
            table.channels << i + 1;
        }
    }
    const auto width = static_cast<std::size_t>(table.channels.size());
    // Every row up to the last one holding a level of any channel the table lists, so that
    // no level of the colour-mix, CMY or colour-wheel columns is left behind.
    const int rows = fileTableShape(FileTable::Colour).rows;
    std::vector<int> levels(static_cast<std::size_t>(rows) * width);
    int rowCount = 0;
    for (int r = 0; r < rows; ++r) {
        for (std::size_t j = 0; j < width; ++j) {
            if (!sources[j])
                continue;
            const QString &cell = f.grid(sources[j]->grid).cell(sources[j]->column, r);
            if (!cell.isEmpty()) {
                rowCount = r + 1;
                levels[static_cast<std::size_t>(r) * width + j] = LevelTable::levelOf(cell);
            }
        }
    }
    for (int r = 0; r < rowCount; ++r)
        table.appendRow(std::span(levels).subspan(static_cast<std::size_t>(r) * width, width));
    return table;
}

// The gobo or show table: the channels of its attribute in channel order, and each grid row that
// holds a level.
ProfileTable levelTable(const Fixture &f, Grid grid)
{
    const int attribute = kindsOf(grid).front().attribute;
    const LevelTable &cells = f.grid(grid);
    ProfileTable table;
    for (int i = 0; i < f.channelCount; ++i) {
        if (f.rows[i].attribute == attribute)
            table.channels << i + 1;
    }
    for (int r : usedRows(cells, boundColumns(f, grid))) {
        std::array<int, MaxChannels> row {};
        for (qsizetype j = 0; j < table.channels.size() && j < cells.columnCount(); ++j)
            row[static_cast<std::size_t>(j)] = cells.number(static_cast<int>(j), r);
        table.appendRow(std::span(row).first(static_cast<std::size_t>(table.channels.size())));
    }
    return table;
}

// --- layouts ---

// A level as a profile writes it; every number the writer puts down lies within 0 to 999.
int level(int n)
{
    return qBound(0, n, 999);
}

// Builds the profile line by line: a line starts as blanks, and its numbers and words are
// written over them at their columns; a write past the end of the line lengthens it.
class LineWriter
{
public:
    LineWriter() { m_out.reserve(12 * 1024); } // the largest profile takes some 8.5 kB

    QByteArray take() { return std::move(m_out); }

    // Starts a line of `width` blanks.
    void begin(int width = 0) { m_line = QByteArray(width, ' '); }
    void end()
    {
        m_out += m_line;
        m_out += ProfileTemplate::LineEnd;
    }

    int length() const { return static_cast<int>(m_line.size()); }
    void widen(int width)
    {
        if (length() < width)
            m_line.append(width - length(), ' ');
    }
    void putText(int column, QByteArrayView text)
    {
        widen(column + static_cast<int>(text.size()));
        m_line.replace(column, text.size(), text);
    }
    void putChar(int column, char c)
    {
        widen(column + 1);
        m_line[column] = c;
    }
    // A number from 0 to 999, starting at `column`.
    void putLeft(int column, int number) { putText(column, Decimal(number).view()); }
    // A number from 0 to 999, right-aligned so that its last digit lands in `lastColumn`.
    void putRight(int lastColumn, int number)
    {
        const Decimal digits(number);
        putText(lastColumn + 1 - static_cast<int>(digits.view().size()), digits.view());
    }
    void append(QByteArrayView bytes) { m_line += bytes; }
    // Text of a profile field, in the controller's encoding.
    void appendText(const QString &text) { append(Gbk::encode(text)); }
    // A whole line.
    void line(QByteArrayView bytes)
    {
        begin();
        append(bytes);
        end();
    }

private:
    // The decimal digits of a number from 0 to 999.
    class Decimal
    {
    public:
        explicit Decimal(int number)
        {
            Q_ASSERT(number >= 0 && number <= 999);
            do {
                m_digits[--m_first] = static_cast<char>('0' + number % 10);
                number /= 10;
            } while (number > 0);
        }
        QByteArrayView view() const { return QByteArrayView(m_digits + m_first, 3 - m_first); }

    private:
        char m_digits[3] = {};
        int m_first = 3;
    };

    QByteArray m_out;
    QByteArray m_line;
};

void channelRow(LineWriter &w, int channel, const ProfileChannel &c)
{
    namespace Row = T::Row;
    w.begin(Row::LabelColumn);
    w.putLeft(Row::NumberColumn, channel);
    // A row without attribute cannot pass the checks; it would still never carry a NUL.
    w.putChar(Row::CodeColumn, c.code == '\0' ? '0' : c.code);
    w.putRight(Row::ValueEnd, level(c.defaultValue));
    w.putChar(Row::OccurrenceColumn, static_cast<char>('0' + qBound(0, c.occurrence, 78)));
    w.appendText(c.label);
    const int tail = w.length();
    w.widen(tail + Row::TailWidth);
    if (c.code == attributeCode(Attr::ShutterStrobe)) {
        w.putRight(tail + Row::MinimumEnd, level(c.minimum));
        w.putRight(tail + Row::MaximumEnd, level(c.maximum));
    } else {
        w.putRight(tail + Row::IndexEnd, qBound(0, c.attribute.value_or(Attr::Generic), 99));
    }
    w.end();
}

void tableHeader(LineWriter &w, const T::TableLayout &layout, const ProfileTable &t)
{
    w.begin(layout.lineWidth);
    w.putText(0, layout.tag);
    w.putLeft(layout.countColumn, static_cast<int>(t.channels.size()));
    for (int j = 0; j < t.channels.size(); ++j) {
        if (layout.channelsLeft)
            w.putLeft(layout.levelEnd(j), t.channels[j]);
        else
            w.putRight(layout.levelEnd(j), t.channels[j]);
    }
    w.end();
}

void tableRow(LineWriter &w, const T::TableLayout &layout, std::span<const int> levels)
{
    w.begin(layout.lineWidth);
    for (std::size_t j = 0; j < levels.size(); ++j)
        w.putRight(layout.levelEnd(static_cast<int>(j)), level(levels[j]));
    w.end();
}

// A table the profile has, or the template's marker line that stands for its absence.
void table(LineWriter &w, const T::TableLayout &layout, const std::optional<ProfileTable> &t)
{
    if (!t) {
        w.line(T::line(layout.markerLine));
        return;
    }
    tableHeader(w, layout, *t);
    const qsizetype rows = layout.everyRow ? fileTableShape(layout.table).rows : t->rowCount;
    for (qsizetype r = 0; r < rows; ++r)
        tableRow(w, layout, r < t->rowCount ? t->row(r) : std::span<const int>());
}

} // namespace

Outcome validate(const Fixture &f)
{
    if (std::optional<Refusal> refusal = saveRefusal(f))
        return *std::move(refusal);
    return {};
}

Profile profileOf(const Fixture &f)
{
    Profile p;
    p.name = f.name;
    p.channels.reserve(f.channelCount);
    for (int i = 0; i < f.channelCount; ++i) {
        const ChannelRow &row = f.rows[i];
        const int a = row.attribute;
        ProfileChannel c;
        c.attribute = effectiveAttribute(a);
        c.code = attributeCode(a);
        c.defaultValue = LevelTable::levelOf(row.defaultValue);
        c.occurrence = f.occurrenceOf(i);
        c.label = row.label;
        if (a == Attr::ShutterStrobe) {
            // A fifth or later Shutter/Strobe row has no record: it gets the full range.
            if (const int record = f.strobeRecordOf(i); record < StrobeRecords) {
                c.minimum = f.strobeRanges[record].minimum;
                c.maximum = f.strobeRanges[record].maximum;
            }
        }
        p.channels << c;
    }
    if (f.bindsFirstGroup(kindsOf(Page::ColourMix)) || f.bindsFirstGroup(kindsOf(Page::CmyWheel)))
        p.colour = colourTable(f);
    if (f.boundChannel(Grid::Gobo, 0) != 0)
        p.gobo = levelTable(f, Grid::Gobo);
    if (f.boundChannel(Grid::Shows, 0) != 0)
        p.show = levelTable(f, Grid::Shows);
    // A table naming no channel reads back as absent; such a profile would change on a re-save.
    for (std::optional<ProfileTable> *table : { &p.colour, &p.gobo, &p.show }) {
        if (*table && (*table)->channels.isEmpty())
            table->reset();
    }
    return p;
}

QByteArray format(const Profile &p)
{
    LineWriter w;
    for (int n = 0; n < T::LineCount; ++n) {
        switch (n) {
        case T::DeviceLine:
            w.begin(T::NameColumn);
            w.putText(0, T::DeviceTag);
            w.appendText(p.name);
            w.end();
            break;
        case T::ChannelLine:
            w.begin(T::CountColumn);
            w.putText(0, T::ChannelTag);
            w.putLeft(T::CountColumn, static_cast<int>(p.channels.size()));
            w.end();
            break;
        case T::ColourMarkerLine:
            table(w, T::ColourTable, p.colour);
            break;
        case T::GoboMarkerLine:
            table(w, T::GoboTable, p.gobo);
            break;
        case T::ShowMarkerLine:
            table(w, T::ShowTable, p.show);
            break;
        default:
            w.line(T::line(n));
            break;
        }
        if (n == T::ChannelTableTag) {
            for (int i = 0; i < p.channels.size(); ++i)
                channelRow(w, i + 1, p.channels[i]);
        }
    }
    return w.take();
}

QByteArray buildProfile(const Fixture &fixture)
{
    return format(profileOf(fixture));
}

} // namespace qx7::ProfileWriter
