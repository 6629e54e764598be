#include "profilewriter.h"

#include "gbktext.h"
#include "profiletemplate.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"

#include <charconv>
#include <cstring>
#include <span>
#include <iterator>

namespace qx7::ProfileWriter {

namespace {

constexpr int ColourLineWidth = 133;
constexpr int GoboLineWidth = 36;
constexpr int ShowLineWidth = 31;


bool anyBound(const auto &binding, int first, int last)
{
    for (int k = first; k <= last; ++k) {
        if (binding[k][0] != 0)
            return true;
    }
    return false;
}

bool colourMixHasFirstChannel(const Fixture &f)
{
    return anyBound(f.colourMixChannels, 0, 5);
}

bool cmyWheelHasFirstChannel(const Fixture &f)
{
    return anyBound(f.cmyWheelChannels, 0, 3);
}

int boundColumns(const std::array<int, 5> &columns, int count)
{
    int bound = 0;
    for (int j = 0; j < count; ++j)
        bound += columns[j] != 0;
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
    const bool colourMix = colourMixHasFirstChannel(f);
    const bool cmy = anyBound(f.cmyWheelChannels, 0, 2);
    for (int r = 0; r < 24; ++r) {
        for (int g = 0; g < 4; ++g) {
            int bound = 0;
            int filled = 0;
            if (colourMix) {
                for (int c = 0; c < 6; ++c) {
                    if (f.colourMixChannels[c][g] == 0)
                        continue;
                    ++bound;
                    filled += f.colourMix.hasValue(g * 6 + c, r);
                }
            } else if (cmy && g < 3) {
                for (int k = 0; k < 3; ++k) {
                    if (f.cmyWheelChannels[k][g] == 0)
                        continue;
                    ++bound;
                    filled += f.cmy.hasValue(g * 3 + k, r);
                }
            } else {
                continue;
            }
            if (bound >= 2 && filled != 0 && filled != bound)
                return false;
        }
    }
    return true;
}

// The channel table of a fixture opened from a file may break limits the attribute check keeps
// while editing; the profile has no room for more.
QString limitMessage(const Fixture &f)
{
    QString message;
    int colourRows = 0;
    std::array<int, AttributeCount> seen{};
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.attributeOf(i);
        if (a < 0 || a >= AttributeCount)
            continue;
        colourRows += isColourFamily(a);
        const int limit = occurrenceLimit(a);
        if (limit > 0 && ++seen[static_cast<std::size_t>(a)] == limit + 1)
            message = Msg::tooManyChannels(QString(attributeText(a)), limit);
    }
    if (colourRows > MaxColourRows)
        message = Msg::colourBeyond24();
    return message;
}

// The grid column that feeds the colour table for a colour channel, chosen by its attribute and
// its occurrence number (its group or wheel column); no grid when there is none.
struct ColourSource
{
    const LevelTable *grid = nullptr;
    int column = 0;
};

ColourSource colourSource(const Fixture &f, int attribute, int occurrence)
{
    if (occurrence < 1 || occurrence > 4)
        return {};
    const int g = occurrence - 1;
    if (const int c = colourMixIndex(attribute); c >= 0)
        return {&f.colourMix, g * 6 + c};
    const int k = cmyWheelKind(attribute);
    if (k >= 0 && k < 3)
        return {&f.cmy, g * 3 + k};
    if (k == 3)
        return {&f.colourWheel, g};
    return {};
}

ProfileTable colourTable(const Fixture &f)
{
    ProfileTable table;
    table.channels.reserve(ProfileLimits::ColourChannels);
    std::array<ColourSource, MaxChannels> sourceList;
    int sourceCount = 0;
    for (int i = 0; i < f.channelCount; ++i) {
        if (isColourFamily(f.channelAttributes[i])) {
            table.channels << i + 1;
            sourceList[static_cast<std::size_t>(sourceCount++)]
                = colourSource(f, f.channelAttributes[i], f.channelOccurrences[i]);
        }
    }
    const std::span<const ColourSource> sources(sourceList.data(),
                                                static_cast<std::size_t>(sourceCount));
    // Every row up to the last one holding a level of any channel the table lists, so that
    // no level of the colour-mix, CMY or colour-wheel columns is left behind.
    std::array<std::array<int, MaxChannels>, ProfileLimits::ColourRows> levels;
    int rowCount = 0;
    for (int r = 0; r < ProfileLimits::ColourRows; ++r) {
        int *rowLevels = levels[static_cast<std::size_t>(r)].data();
        for (const ColourSource &s : sources) {
            int level = 0;
            if (s.grid) {
                const QString &cell = s.grid->cell(s.column, r);
                if (!cell.isEmpty()) {
                    rowCount = r + 1;
                    level = LevelTable::levelOf(cell);
                }
            }
            *rowLevels++ = level;
        }
    }
    table.levels.reserve(qsizetype(rowCount) * sourceCount);
    for (int r = 0; r < rowCount; ++r)
        table.appendRow(std::span(levels[static_cast<std::size_t>(r)]).first(sources.size()));
    return table;
}

// A gobo or show table: its channels in channel order, and each grid row holding a level.
ProfileTable levelTable(const Fixture &f, int attribute, const LevelTable &grid,
    const std::array<int, 5> &binding, int columns)
{
    ProfileTable table;
    table.channels.reserve(columns);
    for (int i = 0; i < f.channelCount; ++i) {
        if (f.channelAttributes[i] == attribute)
            table.channels << i + 1;
    }
    const QList<int> rows = usedRows(grid, boundColumns(binding, columns));
    const qsizetype width = table.channels.size();
    table.levels.resize(rows.size() * width);
    int *out = table.levels.data();
    for (int r : rows) {
        for (qsizetype j = 0; j < width; ++j)
            *out++ = j < grid.columnCount() ? grid.number(static_cast<int>(j), r) : 0;
    }
    table.rowCount = rows.size();
    return table;
}

// --- layouts ---

int level(int n)
{
    return qBound(0, n, 999);
}

// Writes the profile's lines one after the other into one buffer, in place: a line starts as
// blanks and its numbers and words are written over them. A profile holds some eight hundred
// numbers; none of them needs a string of its own.
class LineWriter
{
public:
    explicit LineWriter(qsizetype expectedSize)
        : m_out(expectedSize, Qt::Uninitialized)
        , m_data(m_out.data())
    {
    }

    QByteArray take()
    {
        m_out.truncate(m_end);
        return std::move(m_out);
    }

    // Starts a line of `width` blanks.
    void begin(int width = 0)
    {
        m_start = m_end;
        blanks(width);
    }
    void end()
    {
        static_assert(sizeof(ProfileTemplate::LineEnd) == 3);
        room(2);
        m_data[m_end++] = ProfileTemplate::LineEnd[0];
        m_data[m_end++] = ProfileTemplate::LineEnd[1];
    }

    // Columns count from the start of the line; the line grows when a write reaches past it.
    int length() const { return static_cast<int>(m_end - m_start); }
    void widen(int width)
    {
        if (length() < width)
            blanks(width - length());
    }
    void putText(int column, QByteArrayView text)
    {
        widen(column + static_cast<int>(text.size()));
        std::memcpy(m_data + m_start + column, text.data(), static_cast<std::size_t>(text.size()));
    }
    void putChar(int column, char c)
    {
        widen(column + 1);
        m_data[m_start + column] = c;
    }
    void putLeft(int column, int number) { putDigits(column, width(number), number); }
    // A number right-aligned so that its last digit lands in `lastColumn`.
    void putRight(int lastColumn, int number)
    {
        const int digits = width(number);
        putDigits(lastColumn + 1 - digits, digits, number);
    }
    void append(QByteArrayView bytes)
    {
        room(bytes.size());
        std::memcpy(m_data + m_end, bytes.data(), static_cast<std::size_t>(bytes.size()));
        m_end += bytes.size();
    }
    // Text of a profile field, in the controller's encoding.
    void appendText(const QString &text)
    {
        // ASCII is the same in GBK and needs no converter; the template's lines have already
        // made sure there is one for the other texts.
        for (QChar c : text) {
            if (c.unicode() >= 0x80) {
                append(QByteArrayView(Gbk::encode(text)));
                return;
            }
        }
        room(text.size());
        for (QChar c : text)
            m_data[m_end++] = static_cast<char>(c.unicode());
    }
    // A whole line.
    void line(QByteArrayView bytes)
    {
        begin();
        append(bytes);
        end();
    }

private:
    // Characters of a number in decimal, its sign included.
    static int width(int number)
    {
        if (number >= 0 && number < 1000)
            return number < 10 ? 1 : number < 100 ? 2 : 3;
        char buffer[16];
        return static_cast<int>(std::to_chars(buffer, std::end(buffer), number).ptr - buffer);
    }

    void putDigits(int column, int digits, int number)
    {
        widen(column + digits);
        char *first = m_data + m_start + column;
        if (number >= 0 && number < 1000) {
            const char *text = Decimals[static_cast<std::size_t>(number)].data() + 3 - digits;
            for (int i = 0; i < digits; ++i)
                first[i] = text[i];
            return;
        }
        std::to_chars(first, first + digits, number);
    }

    // "000" to "999": levels and channel numbers are copied from here.
    static constexpr std::array<std::array<char, 3>, 1000> Decimals = [] {
        std::array<std::array<char, 3>, 1000> table{};
        for (int n = 0; n < 1000; ++n) {
            table[static_cast<std::size_t>(n)] = {static_cast<char>('0' + n / 100),
                                                  static_cast<char>('0' + n / 10 % 10),
                                                  static_cast<char>('0' + n % 10)};
        }
        return table;
    }();

    void room(qsizetype count)
    {
        if (m_end + count > m_out.size()) {
            m_out.resize(qMax(2 * m_out.size(), m_end + count));
            m_data = m_out.data();
        }
    }

    void blanks(qsizetype count)
    {
        room(count);
        std::memset(m_data + m_end, ' ', static_cast<std::size_t>(count));
        m_end += count;
    }

    QByteArray m_out;
    char *m_data;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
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

QString validate(const Fixture &f)
{
    if (f.name.isEmpty())
        return Msg::nameEmpty();
    if (f.channelCount < 1)
        return Msg::countZero();

    // Every failing check replaces the message of an earlier one.
    QString message = limitMessage(f);
    for (int i = 0; i < f.channelCount; ++i) {
        const ChannelRow &row = f.rows[i];
        if (row.attribute == Attr::None)
            message = Msg::attributeEmpty();
        if (row.defaultValue.isEmpty())
            message = Msg::valueEmpty();
        if (row.label.isEmpty())
            message = Msg::labelEmpty();
    }
    if (!colourStepsComplete(f))
        message = Msg::colourInputError();
    bool complete = true;
    const QList<int> goboRows = usedRows(f.gobo, boundColumns(f.goboShowChannels[0], 5), &complete);
    if (const int gap = firstEmptyStep(goboRows))
        message = Msg::goboStepEmpty(gap);
    if (!complete)
        message = Msg::goboInputError();
    const QList<int> showRows = usedRows(f.shows, boundColumns(f.goboShowChannels[1], 4), &complete);
    if (const int gap = firstEmptyStep(showRows))
        message = Msg::showStepEmpty(gap);
    if (!complete)
        message = Msg::showInputError();
    for (int i = 0; i < f.channelCount; ++i) {
        switch (f.pendingMarks[i]) {
        case ColourMixPending:
            message = Msg::enterColourMix();
            break;
        case GoboShowPending:
            message = Msg::enterGoboShow();
            break;
        case CmyWheelPending:
            message = Msg::enterCmyWheel();
            break;
        default:
            break;
        }
    }
    if (f.pagePending[ColourMixPage])
        message = Msg::enterColourMix();
    if (f.pagePending[CmyWheelPage])
        message = Msg::enterCmyWheel();
    if (f.pagePending[GoboShowPage])
        message = Msg::enterGoboShow();
    return message;
}

Profile profileOf(Fixture &f)
{
    Profile p;
    p.name = f.name;
    p.channels.reserve(f.channelCount);
    int strobe = 0;
    for (int i = 0; i < f.channelCount; ++i) {
        const ChannelRow &row = f.rows[i];
        const int a = row.attribute;
        int occurrence = 1;
        if (a != Attr::None && a != Attr::Generic) {
            for (int j = 0; j < i; ++j)
                occurrence += f.rows[j].attribute == a;
        }
        f.channelAttributes[i] = a;
        f.channelOccurrences[i] = occurrence;

        ProfileChannel c;
        c.attribute = effectiveAttribute(a);
        c.code = attributeCode(a);
        c.defaultValue = LevelTable::levelOf(row.defaultValue);
        c.occurrence = occurrence;
        c.label = row.label;
        if (a == Attr::ShutterStrobe) {
            // A fifth or later Shutter/Strobe row has no record: it gets the full range.
            if (strobe < StrobeRecords) {
                c.minimum = f.strobeRanges[strobe].minimum;
                c.maximum = f.strobeRanges[strobe].maximum;
            }
            ++strobe;
        }
        p.channels << c;
    }
    if (colourMixHasFirstChannel(f) || cmyWheelHasFirstChannel(f))
        p.colour = colourTable(f);
    if (f.goboShowChannels[0][0] != 0)
        p.gobo = levelTable(f, Attr::Gobo, f.gobo, f.goboShowChannels[0], 5);
    if (f.goboShowChannels[1][0] != 0)
        p.show = levelTable(f, Attr::Show, f.shows, f.goboShowChannels[1], 4);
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
    // The largest profile takes some 8.5 kB.
    LineWriter w(12 * 1024);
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
            for (int r = 0; r < ProfileLimits::ColourRows; ++r)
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

QByteArray buildProfile(Fixture &fixture)
{
    return format(profileOf(fixture));
}

} // namespace qx7::ProfileWriter
