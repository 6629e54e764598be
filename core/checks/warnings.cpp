#include "warnings.h"

#include "checkmessages.h"

#include "formats/formats.h"
#include "formats/mapping.h"
#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"
#include "tables/pageentry.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace qx7 {

namespace {

using R = WarningRule;

constexpr auto Rules = std::to_array<WarningRuleInfo>({
    { R::FineWithoutCoarse, QLatin1StringView("fine-without-coarse") },
    { R::StrobeAtStart, QLatin1StringView("strobe-at-start") },
    { R::LabelNamesOther, QLatin1StringView("label-names-other-attribute") },
    { R::GenericNamesAttribute, QLatin1StringView("generic-names-attribute") },
    { R::RepeatedLabel, QLatin1StringView("repeated-label") },
    { R::WheelStepOrder, QLatin1StringView("wheel-step-order") },
    { R::BlackColourStep, QLatin1StringView("black-colour-step") },
});

QString attributeName(int attribute)
{
    return QString(attributeText(attribute)).trimmed();
}

// Each fine attribute and the coarse one whose low byte it is.
constexpr std::array<std::array<int, 2>, 12> FinePairs = { {
    { Attr::PanFine, Attr::Pan },
    { Attr::TiltFine, Attr::Tilt },
    { Attr::DimmerFine, Attr::Dimmer },
    { Attr::RedFine, Attr::Red },
    { Attr::GreenFine, Attr::Green },
    { Attr::BlueFine, Attr::Blue },
    { Attr::AmberFine, Attr::Amber },
    { Attr::WhiteFine, Attr::White },
    { Attr::UVFine, Attr::UV },
    { Attr::CyanFine, Attr::Cyan },
    { Attr::MagentaFine, Attr::Magenta },
    { Attr::YellowFine, Attr::Yellow },
} };

// The coarse attribute of a fine one; the attribute itself otherwise.
int coarseOf(int attribute)
{
    for (const auto &[fine, coarse] : FinePairs) {
        if (fine == attribute)
            return coarse;
    }
    return attribute;
}

// What a label may name without contradicting the channel's attribute: its coarse attribute,
// and for a few attributes the neighbours the libraries name alike (a colour macro is often
// called "Color", a show an "Effect", a prism macro a "Prism").
int familyOf(int attribute)
{
    switch (attribute = coarseOf(attribute)) {
    case Attr::ColorMacro:
        return Attr::Color;
    case Attr::EffectRotate:
    case Attr::EffectMacro:
    case Attr::Program:
    case Attr::Show:
        return Attr::Effect;
    case Attr::GoboRotate: // "GoboR1", "Gobo 1 Pos": a wheel's rotation is named by its wheel
        return Attr::Gobo;
    case Attr::PrismMacro:
        return Attr::Prism;
    case Attr::LaserRotate:
        return Attr::Laser;
    case Attr::PanTiltMacro:
        return Attr::PanTiltSpeed;
    default:
        return attribute;
    }
}

// The attribute a label names for sure, Generic Channel when none. A label is at most six
// characters, and the panel checks on every edit: the answers are kept per label.
int namedAttribute(const QString &label)
{
    thread_local QHash<QString, int> known;
    if (const auto found = known.constFind(label); found != known.cend())
        return *found;
    const Import::Channel channel = Import::channelNamed(label);
    const int named = channel.kind == Import::ChannelKind::Unknown ? Attr::Generic
                                                                   : Import::attributeOf(channel);
    if (known.size() > 4096) // labels typed one character at a time: keep it small
        known.clear();
    known.insert(label, named);
    return named;
}

class Warnings
{
public:
    void onChannel(R rule, int row, CheckField field, QString text,
        std::optional<WarningFix> fix = std::nullopt)
    {
        CheckWarning &w = m_list.emplace_back(CheckWarning { rule, {}, std::move(fix) });
        w.where.text = std::move(text);
        w.where.channel = row + 1;
        w.where.field = field;
    }
    void onCell(R rule, Grid grid, int column, int row, QString text,
        std::optional<WarningFix> fix = std::nullopt)
    {
        CheckWarning &w = m_list.emplace_back(CheckWarning { rule, {}, std::move(fix) });
        w.where.text = std::move(text);
        w.where.grid = grid;
        w.where.column = column;
        w.where.row = row;
    }
    QList<CheckWarning> &list() { return m_list; }

private:
    QList<CheckWarning> m_list;
};

// A fine channel is the low byte of the coarse channel of its kind: the n-th fine one needs an
// n-th coarse one above it. Fixtures that put all fine bytes after all coarse ones ("Pan, Tilt,
// Pan Fine, Tilt Fine") are right as they are, so the fine one need not follow at once.
void fineWithoutCoarse(const Fixture &f, Warnings &out)
{
    std::array<int, AttributeCount> seen {};
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.attributeOf(i);
        if (a < 0 || a >= AttributeCount)
            continue;
        ++seen[a];
        const int coarse = coarseOf(a);
        if (coarse != a && seen[coarse] < seen[a]) {
            out.onChannel(R::FineWithoutCoarse, i, CheckField::Attribute,
                CheckText::fineWithoutCoarse(i + 1, attributeName(a), attributeName(coarse)));
        }
    }
}

// A strobe range still at its start values (the whole of 0 to 255) was never set: it says
// nothing of where the strobe lies. A default of 0 is left alone: where a definition puts a
// strobe at 0, the channel chooses a function whose speed another channel sets.
void strobeAtStart(const Fixture &f, Warnings &out)
{
    for (int i = 0; i < f.channelCount; ++i) {
        if (f.attributeOf(i) != Attr::ShutterStrobe || f.rows[i].defaultValue.isEmpty())
            continue;
        const int record = f.strobeRecordOf(i);
        if (record >= StrobeRecords)
            continue;
        const StrobeRecord &range = f.strobeRanges[record];
        if (range.minimum <= 0 && range.maximum >= MaxLevel)
            continue;
        const int low = std::min(range.minimum, range.maximum);
        const int high = std::max(range.minimum, range.maximum);
        const int level = LevelTable::levelOf(f.rows[i].defaultValue);
        if (level > 0 && level >= low && level <= high) {
            out.onChannel(R::StrobeAtStart, i, CheckField::Value,
                CheckText::strobeAtStart(i + 1, level, low, high));
        }
    }
}

// The fix that makes channel `row` the attribute its label names, when the attribute check
// lets it.
std::optional<WarningFix> chooseFix(const Fixture &f, int row, int attribute)
{
    std::array<ChannelRow, MaxChannels> rows = f.rows;
    rows[row].attribute = attribute;
    if (attributeCheck(std::span(rows).first(f.channelCount), row))
        return std::nullopt;
    return WarningFix {
        .kind = WarningFix::Kind::ChooseAttribute, .row = row, .attribute = attribute
    };
}

// The attributes a Generic Channel's label is trusted to name: each does one thing the desk
// drives. Pan and Tilt are left out (a continuous rotation is rightly Generic, as the desk
// positions Pan and Tilt), so are Color (the colour-mode setting of a panel or projector) and
// the catch-alls Effect, Show and Program.
bool namesPlainly(int attribute)
{
    switch (attribute) {
    case Attr::Gobo:
    case Attr::ShutterStrobe:
    case Attr::Dimmer:
    case Attr::Red:
    case Attr::Green:
    case Attr::Blue:
    case Attr::Amber:
    case Attr::White:
    case Attr::UV:
    case Attr::Cyan:
    case Attr::Magenta:
    case Attr::Yellow:
    case Attr::Prism:
    case Attr::Iris:
    case Attr::Focus:
    case Attr::Frost:
        return true;
    default:
        return false;
    }
}

bool hasAttribute(const Fixture &f, int attribute)
{
    for (int i = 0; i < f.channelCount; ++i) {
        if (f.attributeOf(i) == attribute)
            return true;
    }
    return false;
}

void labels(const Fixture &f, Warnings &out)
{
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.attributeOf(i);
        const QString label = f.rows[i].label.trimmed();
        if (a == Attr::None || label.isEmpty())
            continue;
        if (a != Attr::Generic && label == QString(attributeLabel(a)).trimmed())
            continue;
        const int named = namedAttribute(label);
        if (named == Attr::Generic || named == Attr::None)
            continue;
        if (a == Attr::Generic) {
            // Only where the fixture has none of the attribute yet, and room for it: a second
            // "Dim" beside the dimmer, or a fifth red, is Generic because it must be.
            if (!namesPlainly(named) || hasAttribute(f, named))
                continue;
            if (std::optional<WarningFix> fix = chooseFix(f, i, named))
                out.onChannel(R::GenericNamesAttribute, i, CheckField::Attribute,
                    CheckText::genericNamesAttribute(i + 1, label, attributeName(named)),
                    std::move(fix));
        } else if (a != Attr::Effect && familyOf(named) != familyOf(a)) {
            // Effect is where the libraries put what has several functions (a prism with
            // macros, colour presets, a blade switch): its label names one of them rightly.
            out.onChannel(R::LabelNamesOther, i, CheckField::Label,
                CheckText::labelNamesOther(i + 1, label, attributeName(a), attributeName(named)));
        }
    }
}

// Labels the desk shows alike: the same but for letter case and blanks.
void repeatedLabels(const Fixture &f, Warnings &out)
{
    std::array<QString, MaxChannels> keys;
    for (int i = 0; i < f.channelCount; ++i) {
        QString key = f.rows[i].label.toCaseFolded();
        key.removeIf([](QChar c) { return c.isSpace(); });
        keys[i] = key;
        if (key.isEmpty())
            continue;
        for (int j = 0; j < i; ++j) {
            if (keys[j] == key) {
                out.onChannel(R::RepeatedLabel, i, CheckField::Label,
                    CheckText::repeatedLabel(i + 1, f.rows[i].label.trimmed(), j + 1));
                break;
            }
        }
    }
}

// The import puts a wheel's open position first, wherever its range lies, so the order is
// looked at from the second step on.

// Whether a column's steps stand on their own: every colour-wheel column, and the gobo column
// when it is the only one bound (with several, a step is the levels of all of them at once).
bool stepsOfOwn(const Fixture &f, Grid grid)
{
    if (grid == Grid::ColourWheel)
        return true;
    int bound = 0;
    for (int j = 0; j < gridShape(grid).columns(); ++j)
        bound += f.boundChannel(grid, j) != 0;
    return bound == 1;
}

void wheelSteps(const Fixture &f, Grid grid, Warnings &out)
{
    if (!stepsOfOwn(f, grid))
        return;
    const LevelTable &table = f.grid(grid);
    const QString page = Msg::pageName(gridShape(grid).page);
    for (int j = 0; j < table.columnCount(); ++j) {
        const int channel = f.boundChannel(grid, j);
        if (channel == 0)
            continue;
        const WarningFix fix { .kind = WarningFix::Kind::SortSteps, .grid = grid, .column = j };
        std::array<int, MaxLevel + 1> firstStep {};
        int previous = -1;
        for (int r = 0; r < table.rowCount() && table.hasValue(j, r); ++r) {
            const int level = std::min(table.number(j, r), MaxLevel);
            if (firstStep[level] != 0) {
                out.onCell(R::WheelStepOrder, grid, j, r,
                    CheckText::wheelStepRepeated(page, r + 1, channel, firstStep[level]), fix);
            } else if (level < previous && r > 1) {
                out.onCell(R::WheelStepOrder, grid, j, r,
                    CheckText::wheelStepOutOfOrder(page, r + 1, channel), fix);
            }
            if (firstStep[level] == 0)
                firstStep[level] = r + 1;
            previous = level;
        }
    }
}

// A colour-mix step whose bound colours are all at 0 shows nothing. A group of one colour is
// no mix: its steps are that colour's levels, and 0 is simply off.
void blackSteps(const Fixture &f, Warnings &out)
{
    const LevelTable &table = f.colourMix;
    const GridShape &shape = gridShape(Grid::ColourMix);
    for (int g = 0; g < shape.groups; ++g) {
        std::array<int, ColourMixAttributes.size()> columns {};
        int bound = 0;
        for (const GridKind &kind : kindsOf(Grid::ColourMix)) {
            if (f.binding(kind, g) != 0)
                columns[bound++] = gridColumn(kind, g);
        }
        if (bound < 2)
            continue;
        int first = -1;
        int count = 0;
        for (int r = 0; r < table.rowCount(); ++r) {
            const bool black = std::all_of(columns.begin(), columns.begin() + bound,
                [&](int c) { return table.hasValue(c, r) && table.number(c, r) == 0; });
            if (black && count++ == 0)
                first = r;
        }
        if (count > 0) {
            out.onCell(R::BlackColourStep, Grid::ColourMix, columns[0], first,
                CheckText::blackColourSteps(first + 1, g + 1, count));
        }
    }
}

} // namespace

std::span<const WarningRuleInfo> warningRules()
{
    return Rules;
}

QLatin1StringView warningRuleName(WarningRule rule)
{
    return Rules[static_cast<std::size_t>(rule)].name;
}

std::optional<WarningRule> warningRuleNamed(QStringView name)
{
    for (const WarningRuleInfo &info : Rules) {
        if (name == info.name)
            return info.rule;
    }
    return std::nullopt;
}

QList<CheckWarning> checkWarnings(const Fixture &f)
{
    Warnings found;
    fineWithoutCoarse(f, found);
    strobeAtStart(f, found);
    labels(f, found);
    repeatedLabels(f, found);
    wheelSteps(f, Grid::ColourWheel, found);
    wheelSteps(f, Grid::Gobo, found);
    blackSteps(f, found);
    // In the order of the rule table; within a rule, as found.
    std::ranges::stable_sort(found.list(), {}, [](const CheckWarning &w) { return w.rule; });
    return std::move(found.list());
}

QString fixText(const WarningFix &fix)
{
    switch (fix.kind) {
    case WarningFix::Kind::ChooseAttribute:
        return CheckText::fixChooseAttribute(attributeName(fix.attribute));
    case WarningFix::Kind::SortSteps:
        return CheckText::fixSortSteps();
    }
    Q_UNREACHABLE();
}

bool applyFix(Fixture &f, const WarningFix &fix)
{
    switch (fix.kind) {
    case WarningFix::Kind::ChooseAttribute: {
        if (fix.row < 0 || fix.row >= f.channelCount || !chooseFix(f, fix.row, fix.attribute))
            return false;
        const QString label = f.rows[fix.row].label;
        Fixture changed = f;
        if (changed.chooseAttribute(fix.row, fix.attribute).refused())
            return false;
        changed.writeLabel(fix.row, label);
        if (const Page page = changed.pendingMarks[fix.row]; page != Page::Main)
            (void)enterPage(changed, page, Origin::Loader);
        f = std::move(changed);
        return true;
    }
    case WarningFix::Kind::SortSteps: {
        if (fix.column < 0 || fix.column >= gridShape(fix.grid).columns()
            || f.boundChannel(fix.grid, fix.column) == 0)
            return false;
        LevelTable &table = f.grid(fix.grid);
        QList<int> levels;
        int r = 0;
        for (; r < table.rowCount() && table.hasValue(fix.column, r); ++r)
            levels << std::min(table.number(fix.column, r), MaxLevel);
        std::ranges::sort(levels);
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        for (int row = 0; row < r; ++row) {
            table.setCellRaw(fix.column, row,
                row < levels.size() ? LevelTable::levelText(levels[row]) : QString());
        }
        return true;
    }
    }
    return false;
}

} // namespace qx7
