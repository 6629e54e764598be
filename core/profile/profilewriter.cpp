#include "profilewriter.h"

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

constexpr int ColourLineWidth = 133;
constexpr int GoboLineWidth = 36;
constexpr int ShowLineWidth = 31;

// Whether a page has a first channel of any of its kinds (of the given grid only, when named).
bool hasFirstChannel(const Fixture &f, Page page, std::optional<Grid> grid = std::nullopt)
{
    for (const GridKind &kind : kindsOf(page)) {
        if ((!grid || kind.grid == *grid) && f.binding(kind, 0) != 0)
            return true;
    }
    return false;
}

// How many of the first columns of a gobo or show grid are bound.
int boundColumns(const Fixture &f, Grid grid)
{
    int bound = 0;
    for (int column = 0; column < gridShape(grid).columns(); ++column)
        bound += f.boundChannel(grid, column) != 0;
    return bound;
}

// Rows in which any of the first `columns` columns holds a value, ascending; `complete` is
// cleared when such a row leaves one of those columns empty.
QList<int> usedRows(const LevelTable &table, int columns, bool *complete = nullptr)
{
    QList<int> used;
    if (complete)
        *complete = true;
    if (columns <= 0)
        return used;
    used.reserve(table.rowCount());
    for (int r = 0; r < table.rowCount(); ++r) {
        int filled = 0;
        for (int j = 0; j < columns && j < table.columnCount(); ++j)
            filled += table.hasValue(j, r);
        if (filled > 0)
            used << r;
        if (complete && filled != 0 && filled != columns)
            *complete = false;
    }
    return used;
}

// The gobo and show tables list only their filled steps, so the controller reads them from
// step 1 on: a filled step below an empty one would come back moved up. Returns the first such
// empty step (1-based), or 0.
int firstEmptyStep(const QList<int> &usedRows)
{
    for (int i = 0; i < usedRows.size(); ++i) {
        if (usedRows[i] != i)
            return i + 1;
    }
    return 0;
}

// Within one colour group a colour step gives all its bound colours a level or none.
bool colourStepsComplete(const Fixture &f)
{
    const std::optional<WholeColourSteps> checked = wholeColourSteps(f);
    if (!checked)
        return true;
    const Grid grid = checked->grid;
    const LevelTable &table = f.grid(grid);
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int g = 0; g < checked->groups; ++g) {
            int bound = 0;
            int filled = 0;
            for (const GridKind &kind : kindsOf(grid)) {
                if (f.binding(kind, g) == 0)
                    continue;
                ++bound;
                filled += table.hasValue(gridColumn(kind, g), r);
            }
            if (bound >= 2 && filled != 0 && filled != bound)
                return false;
        }
    }
    return true;
}

// The channel table of a fixture opened from a file may break limits the attribute check keeps
// while editing; the profile has no room for more.
std::optional<Refusal> limitRefusal(const Fixture &f)
{
    std::optional<Refusal> refusal;
    int colourRows = 0;
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.attributeOf(i);
        colourRows += isColourFamily(a);
        const int limit = occurrenceLimit(a);
        if (limit > 0 && f.occurrenceOf(i) == limit + 1)
            refusal = Refusal{.reason = Reason::TooManyChannels, .attribute = a};
    }
    if (colourRows > MaxColourRows)
        refusal = Refusal{Reason::ColourRowsBeyondLimit};
    return refusal;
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
        std::array<int, MaxChannels> row{};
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
    w.begin(20);
    w.putLeft(0, channel);
    // A row without attribute cannot pass the checks; it would still never carry a NUL.
    w.putChar(5, c.code == '\0' ? '0' : c.code);
    w.putRight(12, level(c.defaultValue));
    w.putChar(15, static_cast<char>('0' + qBound(0, c.occurrence, 78)));
    w.appendText(c.label);
    const int tail = w.length();
    w.widen(tail + 10);
    if (c.code == attributeCode(Attr::ShutterStrobe)) {
        w.putRight(tail + 4, level(c.minimum));
        w.putRight(tail + 9, level(c.maximum));
    } else {
        w.putRight(tail + 9, qBound(0, c.attribute.value_or(Attr::Generic), 99));
    }
    w.end();
}

void colourHeader(LineWriter &w, const ProfileTable &t)
{
    w.begin(ColourLineWidth);
    w.putText(0, "COLOUR");
    w.putLeft(8, static_cast<int>(t.channels.size()));
    for (int j = 0; j < t.channels.size(); ++j)
        w.putLeft(13 + 5 * j, t.channels[j]);
    w.end();
}

void colourRow(LineWriter &w, std::span<const int> levels)
{
    w.begin(ColourLineWidth);
    for (std::size_t j = 0; j < levels.size(); ++j)
        w.putRight(13 + 5 * static_cast<int>(j), level(levels[j]));
    w.end();
}

// GOBO and SHOW share one layout.
void levelHeader(LineWriter &w, const char *tag, int width, const ProfileTable &t)
{
    w.begin(width);
    w.putText(0, tag);
    w.putLeft(6, static_cast<int>(t.channels.size()));
    for (int j = 0; j < t.channels.size(); ++j)
        w.putRight(11 + 5 * j, t.channels[j]);
    w.end();
}

void levelRow(LineWriter &w, int width, std::span<const int> levels)
{
    w.begin(width);
    for (std::size_t j = 0; j < levels.size(); ++j)
        w.putRight(11 + 5 * static_cast<int>(j), level(levels[j]));
    w.end();
}

} // namespace

std::optional<WholeColourSteps> wholeColourSteps(const Fixture &f)
{
    if (hasFirstChannel(f, Page::ColourMix))
        return WholeColourSteps{Grid::ColourMix, gridShape(Grid::ColourMix).groups};
    if (hasFirstChannel(f, Page::CmyWheel, Grid::Cmy))
        return WholeColourSteps{Grid::Cmy, 3};
    return std::nullopt;
}

Outcome validate(const Fixture &f)
{
    if (f.name.isEmpty())
        return Refusal{Reason::NameEmpty};
    if (f.channelCount < 1)
        return Refusal{Reason::CountZero};

    // Every failing check replaces the refusal of an earlier one.
    std::optional<Refusal> refusal = limitRefusal(f);
    const auto refuse = [&refusal](Refusal why) { refusal = std::move(why); };
    for (int i = 0; i < f.channelCount; ++i) {
        const ChannelRow &row = f.rows[i];
        if (row.attribute == Attr::None)
            refuse({Reason::AttributeEmpty});
        if (row.defaultValue.isEmpty())
            refuse({Reason::ValueEmpty});
        if (row.label.isEmpty())
            refuse({Reason::LabelEmpty});
    }
    if (!colourStepsComplete(f))
        refuse({Reason::ColourStepIncomplete});
    bool complete = true;
    const QList<int> goboRows = usedRows(f.gobo, boundColumns(f, Grid::Gobo), &complete);
    if (const int gap = firstEmptyStep(goboRows))
        refuse({.reason = Reason::GoboStepEmpty, .number = gap});
    if (!complete)
        refuse({Reason::GoboStepIncomplete});
    const QList<int> showRows = usedRows(f.shows, boundColumns(f, Grid::Shows), &complete);
    if (const int gap = firstEmptyStep(showRows))
        refuse({.reason = Reason::ShowStepEmpty, .number = gap});
    if (!complete)
        refuse({Reason::ShowStepIncomplete});
    for (int i = 0; i < f.channelCount; ++i) {
        if (f.pendingMarks[i] != Page::Main)
            refuse({.reason = Reason::PageNotEntered, .page = f.pendingMarks[i]});
    }
    for (Page page : DerivedPages) {
        if (f.pagePending[page])
            refuse({.reason = Reason::PageNotEntered, .page = page});
    }
    if (refusal)
        return *refusal;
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
    if (hasFirstChannel(f, Page::ColourMix) || hasFirstChannel(f, Page::CmyWheel))
        p.colour = colourTable(f);
    if (f.boundChannel(Grid::Gobo, 0) != 0)
        p.gobo = levelTable(f, Grid::Gobo);
    if (f.boundChannel(Grid::Shows, 0) != 0)
        p.show = levelTable(f, Grid::Shows);
    // A table naming no channel reads back as absent; such a profile would change on a re-save.
    for (std::optional<ProfileTable> *table : {&p.colour, &p.gobo, &p.show}) {
        if (*table && (*table)->channels.isEmpty())
            table->reset();
    }
    return p;
}

QByteArray format(const Profile &p)
{
    namespace T = ProfileTemplate;
    LineWriter w;
    for (int n = 0; n < T::LineCount; ++n) {
        switch (n) {
        case T::DeviceLine:
            w.begin();
            w.append("DEVICE  ");
            w.appendText(p.name);
            w.end();
            break;
        case T::ChannelLine:
            w.begin();
            w.append("CHANNEL  ");
            w.putLeft(w.length(), static_cast<int>(p.channels.size()));
            w.end();
            break;
        case T::ColourMarkerLine:
            if (!p.colour) {
                w.line(T::line(n));
                break;
            }
            colourHeader(w, *p.colour);
            for (int r = 0; r < fileTableShape(FileTable::Colour).rows; ++r)
                colourRow(w, r < p.colour->rowCount ? p.colour->row(r) : std::span<const int>());
            break;
        case T::GoboMarkerLine:
            if (!p.gobo) {
                w.line(T::line(n));
                break;
            }
            levelHeader(w, "GOBO", GoboLineWidth, *p.gobo);
            for (qsizetype r = 0; r < p.gobo->rowCount; ++r)
                levelRow(w, GoboLineWidth, p.gobo->row(r));
            break;
        case T::ShowMarkerLine:
            if (!p.show) {
                w.line(T::line(n));
                break;
            }
            levelHeader(w, "SHOW", ShowLineWidth, *p.show);
            for (qsizetype r = 0; r < p.show->rowCount; ++r)
                levelRow(w, ShowLineWidth, p.show->row(r));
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
