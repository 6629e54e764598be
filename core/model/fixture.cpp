/*
 * Keeps the rules of one fixture's channel table and links it to its derived pages. attributeCheck
 * is the limit check run both by chooseAttribute and by the channel operations; the text setters
 * refuse, through fieldRefusal, what the controller cannot store; a Shutter/Strobe row finds its
 * speed-range record by counting the Shutter/Strobe rows above it. A change that breaks a derived
 * page's view of the table sets pagePending or a row's pending mark, and grid and binding map a
 * Grid or GridKind to the member holding it.
 */
#include "fixture.h"

#include "text/gbktext.h"

#include <algorithm>

namespace qx7 {

namespace {

// A derived page that has bound the channel no longer matches the channel table once the
// channel's attribute changes or the channel goes: its tables are rebuilt only by entering it
// again, so it stays pending until then.
void pendPagesBinding(Fixture &f, int channel)
{
    // channel is 1-based, as callers pass row + 1, and a binding of 0 is unbound, so it never
    // matches; every group of every kind is checked.
    for (const GridKind &kind : GridKinds) {
        const GridShape &shape = gridShape(kind.grid);
        for (int group = 0; group < shape.groups; ++group) {
            if (f.binding(kind, group) == channel)
                f.pagePending[shape.page] = true;
        }
    }
}

} // namespace

std::optional<AttributeClash> attributeCheck(std::span<const ChannelRow> rows, int chosen)
{
    // Skipping the chosen row here puts a family clash on the choice: with Cyan on row 2 and Red
    // chosen on row 5 the clash is row 5, while with chosen -1 the same table gives row 2.
    bool rgb = false;
    bool cmy = false;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        if (static_cast<int>(n) == chosen)
            continue;
        rgb = rgb || isRgb(rows[n].attribute);
        cmy = cmy || isCmy(rows[n].attribute);
    }
    std::array<int, AttributeCount> seen {};
    int colourRows = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = static_cast<int>(k);
        const int a = rows[k].attribute;
        // Counted from the top, so the 25th colour-family row is the one refused.
        if (isColourFamily(a) && ++colourRows > MaxColourRows)
            return AttributeClash { row, Reason::ColourRowsBeyondLimit };
        if ((isRgb(a) && cmy) || (isCmy(a) && rgb))
            return AttributeClash { row, Reason::RgbWithCmy };
        // Only attributes 1 to 44 have a limit; a Generic Channel (-1 or 45) has none.
        const int limit = occurrenceLimit(a);
        // A fifth Pan row breaks Pan's limit of 4, while Gobo allows a fifth.
        if (limit > 0 && ++seen[static_cast<std::size_t>(a)] > limit)
            return AttributeClash { row, Reason::OccurrenceBeyondLimit };
    }
    return std::nullopt;
}

Fixture::Fixture()
    : colourMix(Grid::ColourMix)
    , gobo(Grid::Gobo)
    , shows(Grid::Shows)
    , cmy(Grid::Cmy)
    , colourWheel(Grid::ColourWheel)
{ }

bool Fixture::applyCount(int count)
{
    if (count < 0 || count > MaxChannels)
        return false;
    for (int i = channelCount; i < count; ++i)
        rows[i].attribute = Attr::None;
    // Removed from the bottom up; a Shutter/Strobe row's record is found by counting the rows
    // above it, which are still in place.
    for (int i = channelCount - 1; i >= count; --i) {
        const int a = rows[i].attribute;
        pendPagesBinding(*this, i + 1);
        if (const Page page = pageOf(a); page != Page::Main) {
            pagePending[page] = true;
        } else if (a == Attr::ShutterStrobe) {
            if (const int record = strobeRecordOf(i); record < StrobeRecords)
                strobeRanges[record] = StrobeRecord {};
        }
        // The page-pending mark now stands for the removed row.
        pendingMarks[i] = Page::Main;
        rows[i] = ChannelRow {};
    }
    channelCount = count;
    return true;
}

Outcome Fixture::chooseAttribute(int s, int a)
{
    if (s < 0 || s >= channelCount || a < 0 || a >= AttributeCount)
        return {};
    const int before = rows[s].attribute;
    // Set before the check so that it sees the table as the choice would leave it.
    rows[s].attribute = a;

    const std::optional<AttributeClash> clash
        = attributeCheck(std::span(rows).first(static_cast<std::size_t>(channelCount)), s);
    // Rows above the choice passed; a clash further down comes after the choice took effect.
    if (!clash || clash->row > s) {
        ChannelRow &row = rows[s];
        const AttributeInfo &info = attributeInfo(a);
        switch (info.kind) {
        case ValueBoxKind::Fixed:
            row.defaultValue = QStringLiteral("0");
            writeLabel(s, QLatin1StringView(info.label));
            pendingMarks[s] = pageOf(a);
            break;
        case ValueBoxKind::Range:
            row.defaultValue = QStringLiteral("0");
            writeLabel(s, QLatin1StringView(info.label));
            break;
        case ValueBoxKind::Editable:
            pendingMarks[s] = Page::Main;
            // writeLabel runs after the attribute is set, so choosing Generic Channel (45) ends
            // with -1.
            writeLabel(s, QLatin1StringView(info.label));
            row.defaultValue = QLatin1StringView(info.defaultValue);
            break;
        }
    }
    ChannelRow &row = rows[s];
    if (clash) {
        row.defaultValue.clear();
        row.attribute = Attr::None;
    }
    // Re-choosing Generic Channel on a row already at -1, or a refused choice on a None row,
    // leaves the attribute as before and pends no page.
    if (row.attribute != before)
        pendPagesBinding(*this, s + 1);
    if (clash)
        return Refusal { clash->reason };
    return {};
}

namespace {

// Why a text cannot go into a field of `maxBytes`, with `tooLong` for a text that is too long.
std::optional<Refusal> fieldRefusal(const QString &text, qsizetype maxBytes, Reason tooLong)
{
    switch (Gbk::checkField(text, maxBytes)) {
    case Gbk::FieldCheck::Fits:
        break;
    case Gbk::FieldCheck::NotStorable:
        return Refusal { .reason = Reason::TextNotStorable, .text = text };
    case Gbk::FieldCheck::TooLong:
        return Refusal { tooLong };
    }
    return std::nullopt;
}

} // namespace

Outcome Fixture::setName(const QString &text)
{
    if (auto refusal = fieldRefusal(text, FieldBytes::Name, Reason::NameTooLong))
        return *refusal;
    name = text;
    return {};
}

Outcome Fixture::setLabel(int row, const QString &text)
{
    if (row < 0 || row >= channelCount)
        return {};
    if (auto refusal = fieldRefusal(text, FieldBytes::Label, Reason::LabelTooLong))
        return *refusal;
    writeLabel(row, text);
    return {};
}

void Fixture::writeLabel(int row, const QString &text)
{
    // No byte check here: setLabel checks first, and chooseAttribute passes catalogue labels.
    ChannelRow &r = rows[row];
    r.label = text;
    // A Generic Channel's attribute box shows its label; it then reads as no entry (-1).
    if (r.attribute == Attr::Generic || r.attribute == Attr::GenericShowingLabel)
        r.attribute = Attr::GenericShowingLabel;
}

void Fixture::setValue(int row, const QString &text)
{
    if (row < 0 || row >= channelCount)
        return;
    rows[row].defaultValue = LevelTable::clampLevel(LevelTable::levelInput(text));
}

int Fixture::strobeRecordOf(int row) const
{
    int record = 0;
    // With Shutter/Strobe rows at 0 and 3, row 3 uses record 1, and row == channelCount gives the
    // number of such rows.
    for (int j = 0; j < row; ++j)
        record += rows[j].attribute == Attr::ShutterStrobe;
    return record;
}

Result<StrobeRangeTexts> Fixture::openStrobeRange(int row)
{
    if (row < 0 || row >= channelCount || rows[row].attribute != Attr::ShutterStrobe)
        return {};
    const int record = strobeRecordOf(row);
    if (record >= StrobeRecords)
        return Refusal { .reason = Reason::NoStrobeRecord, .number = row + 1 };
    const StrobeRecord &r = strobeRanges[record];
    return StrobeRangeTexts { QString::number(r.minimum), QString::number(r.defaultLevel),
        QString::number(r.maximum) };
}

void Fixture::acceptStrobeRange(int row, const StrobeRangeTexts &texts)
{
    if (row < 0 || row >= channelCount || rows[row].attribute != Attr::ShutterStrobe)
        return;
    const int record = strobeRecordOf(row);
    if (record >= StrobeRecords)
        return;
    StrobeRecord &r = strobeRanges[record];
    r.minimum = strobeBoxText(texts.minimum).toInt();
    r.defaultLevel = strobeBoxText(texts.defaultValue).toInt();
    r.maximum = strobeBoxText(texts.maximum).toInt();
    // The row's default value box follows the range's default level.
    setValue(row, QString::number(r.defaultLevel));
}

QString Fixture::strobeBoxText(const QString &typed)
{
    QString digits;
    for (QChar c : typed) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.isEmpty())
        return QStringLiteral("0");
    // These boxes have no length limit, so compare without the leading zeros.
    QStringView significant(digits);
    while (significant.size() > 1 && significant.front() == u'0')
        significant = significant.mid(1);
    // Example: "0007" is returned as "0007", as its significant "7" is at most 255; "1000", with
    // four significant digits, and "00300", which is 300, both give "255".
    return significant.size() > LevelDigits || significant.toInt() > MaxLevel
        ? QString::number(MaxLevel)
        : digits;
}

int Fixture::occurrenceOf(int row) const
{
    const int a = rows[row].attribute;
    int occurrence = 1;
    // None and Generic Channel (45) always get 1, while a -1 row counts the -1 rows above it; Pan
    // on rows 0, 2 and 5 gives row 5 occurrence 3.
    if (a != Attr::None && a != Attr::Generic) {
        for (int above = 0; above < row; ++above)
            occurrence += rows[above].attribute == a;
    }
    return occurrence;
}

bool Fixture::hasPendingMarks() const
{
    for (int i = 0; i < channelCount; ++i) {
        if (pendingMarks[i] != Page::Main)
            return true;
    }
    // pagePending also holds the pages whose marks went with removed rows.
    return pagePending.any();
}

LevelTable &Fixture::grid(Grid which)
{
    switch (which) {
    case Grid::ColourMix:
        return colourMix;
    case Grid::Gobo:
        return gobo;
    case Grid::Shows:
        return shows;
    case Grid::Cmy:
        return cmy;
    case Grid::ColourWheel:
        return colourWheel;
    }
    Q_UNREACHABLE();
}

const LevelTable &Fixture::grid(Grid which) const
{
    // The non-const version only selects a member, so casting away const changes nothing.
    return const_cast<Fixture *>(this)->grid(which);
}

int &Fixture::binding(const GridKind &kind, int group)
{
    const auto k = static_cast<std::size_t>(kind.binding);
    const auto g = static_cast<std::size_t>(group);
    // The table is chosen by the grid's page and indexed by binding slot, then group; writing
    // through the reference sets a binding.
    switch (gridShape(kind.grid).page) {
    case Page::ColourMix:
        return colourMixChannels[k][g];
    case Page::CmyWheel:
        return cmyWheelChannels[k][g];
    case Page::GoboShow:
        return goboShowChannels[k][g];
    case Page::Main:
        break; // every grid lies on a derived page
    }
    Q_UNREACHABLE();
}

int Fixture::binding(const GridKind &kind, int group) const
{
    return const_cast<Fixture *>(this)->binding(kind, group);
}

int Fixture::boundChannel(Grid which, int column) const
{
    return binding(kindOfColumn(which, column), groupOfColumn(which, column));
}

bool Fixture::bindsFirstGroup(std::span<const GridKind> kinds) const
{
    // A binding of 0 is unbound, so this is true when any given kind has a channel in group 0.
    return std::ranges::any_of(
        kinds, [this](const GridKind &kind) { return binding(kind, 0) != 0; });
}

} // namespace qx7
