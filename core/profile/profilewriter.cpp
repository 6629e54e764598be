#include "profilewriter.h"

#include "gbktext.h"
#include "profiletemplate.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"

namespace qx7::ProfileWriter {

namespace {

constexpr int ColourLineWidth = 133;
constexpr int GoboLineWidth = 36;
constexpr int ShowLineWidth = 31;

// The level a value box or cell stands for: its digits modulo 1000, 0 when empty.
int levelNumber(const QString &text)
{
    int n = 0;
    for (QChar c : text) {
        if (c.isDigit())
            n = (n * 10 + c.digitValue()) % 1000;
    }
    return n;
}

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
    return anyBound(f.block_Color, 0, 5);
}

bool cmyWheelHasFirstChannel(const Fixture &f)
{
    return anyBound(f.block_ColorW_CMY, 0, 3);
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
    const bool cmy = anyBound(f.block_ColorW_CMY, 0, 2);
    for (int r = 0; r < 24; ++r) {
        for (int g = 0; g < 4; ++g) {
            int bound = 0;
            int filled = 0;
            if (colourMix) {
                for (int c = 0; c < 6; ++c) {
                    if (f.block_Color[c][g] == 0)
                        continue;
                    ++bound;
                    filled += f.MyList.hasValue(g * 6 + c, r);
                }
            } else if (cmy && g < 3) {
                for (int k = 0; k < 3; ++k) {
                    if (f.block_ColorW_CMY[k][g] == 0)
                        continue;
                    ++bound;
                    filled += f.MyList1.hasValue(g * 3 + k, r);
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
    for (int i = 0; i < f.value; ++i) {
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

// The cell that feeds the colour table for a colour channel, chosen by its attribute and its
// occurrence number (its group or wheel column); nullptr when there is none.
const QString *colourCell(const Fixture &f, int attribute, int occurrence, int row)
{
    if (occurrence < 1 || occurrence > 4)
        return nullptr;
    const int g = occurrence - 1;
    if (const int c = colourMixIndex(attribute); c >= 0)
        return &f.MyList.cell(g * 6 + c, row);
    const int k = cmyWheelKind(attribute);
    if (k >= 0 && k < 3)
        return &f.MyList1.cell(g * 3 + k, row);
    if (k == 3)
        return &f.MyList2.cell(g, row);
    return nullptr;
}

ProfileTable colourTable(const Fixture &f)
{
    struct Source
    {
        int attribute;
        int occurrence;
    };
    QList<Source> sources;
    ProfileTable table;
    for (int i = 0; i < f.value; ++i) {
        if (isColourFamily(f.ChannelAttr[i])) {
            table.channels << i + 1;
            sources << Source{f.ChannelAttr[i], f.ChannelOccurrence[i]};
        }
    }
    // Every row up to the last one holding a level of any channel the table lists, so that
    // no level of the colour-mix, CMY or colour-wheel columns is left behind.
    int rowCount = 0;
    for (int r = 0; r < ProfileLimits::ColourRows; ++r) {
        for (const Source &s : sources) {
            const QString *cell = colourCell(f, s.attribute, s.occurrence, r);
            if (cell && !cell->isEmpty())
                rowCount = r + 1;
        }
    }
    for (int r = 0; r < rowCount; ++r) {
        QList<int> levels;
        for (const Source &s : sources) {
            const QString *cell = colourCell(f, s.attribute, s.occurrence, r);
            levels << (cell ? levelNumber(*cell) : 0);
        }
        table.rows << levels;
    }
    return table;
}

// A gobo or show table: its channels in channel order, and each grid row holding a level.
ProfileTable levelTable(const Fixture &f, int attribute, const LevelTable &grid,
    const std::array<int, 5> &binding, int columns)
{
    ProfileTable table;
    for (int i = 0; i < f.value; ++i) {
        if (f.ChannelAttr[i] == attribute)
            table.channels << i + 1;
    }
    for (int r : usedRows(grid, boundColumns(binding, columns))) {
        QList<int> levels;
        for (int j = 0; j < table.channels.size(); ++j)
            levels << (j < grid.columnCount() ? grid.number(j, r) : 0);
        table.rows << levels;
    }
    return table;
}

// --- layouts ---

void putLeft(QByteArray &line, int column, int number)
{
    const QByteArray digits = QByteArray::number(number);
    if (line.size() < column + digits.size())
        line.resize(column + digits.size(), ' ');
    line.replace(column, digits.size(), digits);
}

// A number right-aligned so that its last digit lands in `lastColumn`.
void putRight(QByteArray &line, int lastColumn, int number)
{
    const QByteArray digits = QByteArray::number(number);
    putLeft(line, lastColumn + 1 - static_cast<int>(digits.size()), number);
}

int level(int n)
{
    return qBound(0, n, 999);
}

QByteArray channelRow(int channel, const ProfileChannel &c)
{
    QByteArray row(20, ' ');
    putLeft(row, 0, channel);
    // A row without attribute cannot pass the checks; it would still never carry a NUL.
    row[5] = c.code == '\0' ? '0' : c.code;
    putRight(row, 12, level(c.value));
    row[15] = static_cast<char>('0' + qBound(0, c.occurrence, 78));
    row += Gbk::encode(c.label);
    QByteArray tail(10, ' ');
    if (c.code == attributeCode(Attr::ShutterStrobe)) {
        putRight(tail, 4, level(c.minimum));
        putRight(tail, 9, level(c.maximum));
    } else {
        putRight(tail, 9, qBound(0, c.attribute.value_or(Attr::Generic), 99));
    }
    return row + tail;
}

QByteArray colourHeader(const ProfileTable &t)
{
    QByteArray line(ColourLineWidth, ' ');
    line.replace(0, 6, "COLOUR");
    putLeft(line, 8, static_cast<int>(t.channels.size()));
    for (int j = 0; j < t.channels.size(); ++j)
        putLeft(line, 13 + 5 * j, t.channels[j]);
    return line;
}

QByteArray colourRow(const QList<int> &levels)
{
    QByteArray line(ColourLineWidth, ' ');
    for (int j = 0; j < levels.size(); ++j)
        putRight(line, 13 + 5 * j, level(levels[j]));
    return line;
}

// GOBO and SHOW share one layout.
QByteArray levelHeader(const char *tag, int width, const ProfileTable &t)
{
    QByteArray line(width, ' ');
    line.replace(0, 4, tag);
    putLeft(line, 6, static_cast<int>(t.channels.size()));
    for (int j = 0; j < t.channels.size(); ++j)
        putRight(line, 11 + 5 * j, t.channels[j]);
    return line;
}

QByteArray levelRow(int width, const QList<int> &levels)
{
    QByteArray line(width, ' ');
    for (int j = 0; j < levels.size(); ++j)
        putRight(line, 11 + 5 * j, level(levels[j]));
    return line;
}

} // namespace

QString validate(const Fixture &f)
{
    if (f.name.isEmpty())
        return Msg::nameEmpty();
    if (f.value < 1)
        return Msg::countZero();

    // Every failing check replaces the message of an earlier one.
    QString message = limitMessage(f);
    for (int i = 0; i < f.value; ++i) {
        const ChannelRow &row = f.rows[i];
        if (row.attribute == Attr::None)
            message = Msg::attributeEmpty();
        if (row.value.isEmpty())
            message = Msg::valueEmpty();
        if (row.label.isEmpty())
            message = Msg::labelEmpty();
    }
    if (!colourStepsComplete(f))
        message = Msg::colourInputError();
    bool complete = true;
    const QList<int> goboRows = usedRows(f.MyLists, boundColumns(f.block_Gobo_Show[0], 5), &complete);
    if (const int gap = firstEmptyStep(goboRows))
        message = Msg::goboStepEmpty(gap);
    if (!complete)
        message = Msg::goboInputError();
    const QList<int> showRows = usedRows(f.MyListss, boundColumns(f.block_Gobo_Show[1], 4), &complete);
    if (const int gap = firstEmptyStep(showRows))
        message = Msg::showStepEmpty(gap);
    if (!complete)
        message = Msg::showInputError();
    for (int i = 0; i < f.value; ++i) {
        switch (f.color_gobo_show_falg[i]) {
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
    if (f.color_gobo_show_falg_1[ColourMixPage])
        message = Msg::enterColourMix();
    if (f.color_gobo_show_falg_1[CmyWheelPage])
        message = Msg::enterCmyWheel();
    if (f.color_gobo_show_falg_1[GoboShowPage])
        message = Msg::enterGoboShow();
    return message;
}

Profile profileOf(Fixture &f)
{
    Profile p;
    p.name = f.name;
    int strobe = 0;
    for (int i = 0; i < f.value; ++i) {
        const ChannelRow &row = f.rows[i];
        const int a = row.attribute;
        int occurrence = 1;
        if (a != Attr::None && a != Attr::Generic) {
            for (int j = 0; j < i; ++j)
                occurrence += f.rows[j].attribute == a;
        }
        f.ChannelAttr[i] = a;
        f.ChannelOccurrence[i] = occurrence;

        ProfileChannel c;
        c.attribute = effectiveAttribute(a);
        c.code = attributeCode(a);
        c.value = levelNumber(row.value);
        c.occurrence = occurrence;
        c.label = row.label;
        if (a == Attr::ShutterStrobe) {
            // A fifth or later Shutter/Strobe row has no record: it gets the full range.
            if (strobe < StrobeRecords) {
                c.minimum = f.min_max[strobe].minimum;
                c.maximum = f.min_max[strobe].maximum;
            }
            ++strobe;
        }
        p.channels << c;
    }
    if (colourMixHasFirstChannel(f) || cmyWheelHasFirstChannel(f))
        p.colour = colourTable(f);
    if (f.block_Gobo_Show[0][0] != 0)
        p.gobo = levelTable(f, Attr::Gobo, f.MyLists, f.block_Gobo_Show[0], 5);
    if (f.block_Gobo_Show[1][0] != 0)
        p.show = levelTable(f, Attr::Show, f.MyListss, f.block_Gobo_Show[1], 4);
    return p;
}

QByteArray format(const Profile &p)
{
    namespace T = ProfileTemplate;
    QByteArray out;
    out.reserve(8192);
    const auto put = [&out](const QByteArray &line) {
        out += line;
        out += T::LineEnd;
    };
    for (int n = 0; n < T::LineCount; ++n) {
        switch (n) {
        case T::DeviceLine:
            put("DEVICE  " + Gbk::encode(p.name));
            break;
        case T::ChannelLine:
            put("CHANNEL  " + QByteArray::number(p.channels.size()));
            break;
        case T::ColourMarkerLine:
            if (!p.colour) {
                put(T::line(n));
                break;
            }
            put(colourHeader(*p.colour));
            for (int r = 0; r < ProfileLimits::ColourRows; ++r)
                put(r < p.colour->rows.size() ? colourRow(p.colour->rows[r])
                                              : QByteArray(ColourLineWidth, ' '));
            break;
        case T::GoboMarkerLine:
            if (!p.gobo) {
                put(T::line(n));
                break;
            }
            put(levelHeader("GOBO", GoboLineWidth, *p.gobo));
            for (const QList<int> &levels : p.gobo->rows)
                put(levelRow(GoboLineWidth, levels));
            break;
        case T::ShowMarkerLine:
            if (!p.show) {
                put(T::line(n));
                break;
            }
            put(levelHeader("SHOW", ShowLineWidth, *p.show));
            for (const QList<int> &levels : p.show->rows)
                put(levelRow(ShowLineWidth, levels));
            break;
        default:
            put(T::line(n));
            break;
        }
        if (n == T::ChannelTableTag) {
            for (int i = 0; i < p.channels.size(); ++i)
                put(channelRow(i + 1, p.channels[i]));
        }
    }
    return out;
}

QByteArray buildProfile(Fixture &fixture)
{
    return format(profileOf(fixture));
}

} // namespace qx7::ProfileWriter
