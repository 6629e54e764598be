#include "mapping.h"

#include "shortnames.h"
#include "words.h"

#include "formats/importmessages.h"
#include "tables/pageentry.h"

#include <algorithm>
#include <limits>

namespace qx7::Import {

namespace {

// Steps of a colour-wheel or gobo column.
constexpr int StepsPerWheel = gridShape(Grid::ColourWheel).rows;
// Preset colours that make a channel a colour macro: fewer may be a colour effect's ends.
constexpr int MinColourPresets = 3;

struct LevelRange
{
    int minimum;
    int maximum;
};

int middle(const LevelRange &range)
{
    return (range.minimum + range.maximum) / 2;
}

bool hasRange(const Capability &capability)
{
    return capability.min >= 0 && capability.max >= 0;
}

int emitterAttribute(Emitter emitter, bool fine)
{
    int coarse = Attr::Generic;
    switch (emitter) {
    case Emitter::Red:
        coarse = Attr::Red;
        break;
    case Emitter::Green:
        coarse = Attr::Green;
        break;
    case Emitter::Blue:
        coarse = Attr::Blue;
        break;
    case Emitter::Amber:
        coarse = Attr::Amber;
        break;
    case Emitter::White:
    case Emitter::WarmWhite:
    case Emitter::ColdWhite:
        coarse = Attr::White;
        break;
    case Emitter::UV:
        coarse = Attr::UV;
        break;
    case Emitter::Cyan:
        coarse = Attr::Cyan;
        break;
    case Emitter::Magenta:
        coarse = Attr::Magenta;
        break;
    case Emitter::Yellow:
        coarse = Attr::Yellow;
        break;
    case Emitter::None:
    case Emitter::Lime:
    case Emitter::Indigo:
    case Emitter::Other:
        return Attr::Generic;
    }
    // Each colour's fine attribute follows it in the catalogue.
    return fine ? coarse + 1 : coarse;
}

// The attribute of a coarse channel of each kind; Generic Channel where the controller has no
// counterpart. Keep docs/import.md in step.
int coarseAttribute(ChannelKind kind)
{
    using K = ChannelKind;
    switch (kind) {
    case K::Pan:
        return Attr::Pan;
    case K::Tilt:
        return Attr::Tilt;
    case K::PanTiltSpeed:
        return Attr::PanTiltSpeed;
    case K::PanTiltMacro:
        return Attr::PanTiltMacro;
    case K::Intensity:
        return Attr::Dimmer;
    case K::ColourWheel:
        return Attr::Color;
    case K::ColourMacro:
        return Attr::ColorMacro;
    case K::Shutter:
    case K::StrobeSpeed:
        return Attr::ShutterStrobe;
    case K::Iris:
        return Attr::Iris;
    case K::Focus:
        return Attr::Focus;
    case K::Frost:
        return Attr::Frost;
    case K::Prism:
        return Attr::Prism;
    case K::PrismRotation:
        return Attr::PrismMacro;
    case K::Blade:
        return Attr::Blade;
    case K::GoboWheel:
        return Attr::Gobo;
    case K::GoboRotation:
        return Attr::GoboRotate;
    case K::WheelRotation:
    case K::EffectRotation:
        return Attr::EffectRotate;
    case K::Effect:
    case K::EffectSpeed:
        return Attr::Effect;
    case K::EffectMacro:
        return Attr::EffectMacro;
    case K::Program:
        return Attr::Program;
    case K::Show:
        return Attr::Show;
    case K::Laser:
        return Attr::Laser;
    case K::LaserRotation:
        return Attr::LaserRotate;
    case K::Unknown:
    case K::Nothing:
    case K::ColourIntensity:
    case K::ColourMixer:
    case K::Zoom:
    case K::Speed:
    case K::FogOutput:
    case K::Fan:
    case K::FogType:
    case K::Maintenance:
        return Attr::Generic;
    }
    return Attr::Generic;
}

// ------------------------------------------------------------------------------------------
// Strobe runs. A shutter's strobe range is the run of adjacent strobe capabilities that best
// describes a plain strobe: lower rank is better, and among runs of one rank the one whose
// best member comes first in the source wins. A random strobe, a pulse, a ramp or a strobe
// effect ("Fade effect with dimmer") is taken only where the channel has no plain one.

constexpr int NoRank = std::numeric_limits<int>::max();
// Ranks from here on stand for strobes that are not plain.
constexpr int FirstIrregularRank = 4;

bool saysIrregular(const Capability &c)
{
    return c.random || hasWord(c.text.toLower(), Words::IrregularStrobe);
}

bool saysEffect(const Capability &c)
{
    return c.kind == CapabilityKind::Pulse || hasWord(c.text.toLower(), Words::StrobeEffect);
}

int strobeRank(const Capability &c)
{
    if (!hasRange(c))
        return NoRank;
    const bool directed = c.speed == Speed::SlowToFast || c.speed == Speed::FastToSlow;
    if (c.kind == CapabilityKind::Strobe || c.kind == CapabilityKind::Pulse) {
        if (saysEffect(c))
            return 6;
        if (saysIrregular(c))
            return directed ? 4 : 5;
        if (!c.marked || c.speed == Speed::Constant)
            return 2;
        const bool frequencyRange
            = c.frequencyAtMin > 0 && c.frequencyAtMax > 0 && c.frequencyAtMin != c.frequencyAtMax;
        if (frequencyRange || c.speed == Speed::Unspecified)
            return 0;
        return 1;
    }
    if (c.kind == CapabilityKind::Speed && c.marked && directed && !saysIrregular(c)
        && !saysEffect(c))
        return 3;
    return NoRank;
}

// Whether the second capability, right after the first in DMX order, goes on with its steps:
// both strobe at one speed each ("1 Hz", "1.39 Hz" …). Two sweeps side by side ("slow to fast
// in zone 1", "slow to fast in all zones") stay two runs.
bool continuesRun(const Capability &previous, const Capability &next)
{
    return next.min <= previous.max + 1 && next.kind == previous.kind
        && saysIrregular(next) == saysIrregular(previous) && previous.speed == Speed::Constant
        && next.speed == Speed::Constant;
}

Speed directionOf(const QList<const Capability *> &run)
{
    const Capability &first = *run.first();
    const Capability &last = *run.last();
    if (first.speed == Speed::SlowToFast || first.speed == Speed::FastToSlow)
        return first.speed;
    // Steps of one frequency each: the run's direction is how the frequencies go.
    if (first.frequencyAtMin > 0 && last.frequencyAtMax > 0 && run.size() > 1) {
        if (first.frequencyAtMin < last.frequencyAtMax)
            return Speed::SlowToFast;
        if (first.frequencyAtMin > last.frequencyAtMax)
            return Speed::FastToSlow;
    }
    return Speed::Unspecified;
}

struct Run
{
    QList<const Capability *> members;
    int rank = NoRank;
    qsizetype firstBest = 0; // position in the source of the run's best member
};

QList<Run> strobeRuns(const Channel &channel)
{
    QList<std::pair<const Capability *, qsizetype>> ordered;
    for (qsizetype i = 0; i < channel.capabilities.size(); ++i) {
        if (hasRange(channel.capabilities[i]))
            ordered.append({ &channel.capabilities[i], i });
    }
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto &a, const auto &b) { return a.first->min < b.first->min; });
    QList<Run> runs;
    Run current;
    const auto close = [&] {
        if (!current.members.isEmpty())
            runs << current;
        current = Run();
    };
    for (const auto &[capability, position] : std::as_const(ordered)) {
        const int rank = strobeRank(*capability);
        if (rank == NoRank) {
            close();
            continue;
        }
        if (!current.members.isEmpty() && !continuesRun(*current.members.last(), *capability))
            close();
        current.members << capability;
        if (rank < current.rank || (rank == current.rank && position < current.firstBest)) {
            current.rank = rank;
            current.firstBest = position;
        }
    }
    close();
    return runs;
}

bool betterRun(const Run &a, const Run &b)
{
    return a.rank != b.rank ? a.rank < b.rank : a.firstBest < b.firstBest;
}

// Why a run of strobes gave way to the one taken: it is random, it is a pulse or strobe effect,
// or it strobes as plainly but the one taken says more (a frequency, a direction) or comes first.
ReportEntry::Why passedOverBecause(const Run &run)
{
    if (run.rank >= 6)
        return ReportEntry::Why::Effect;
    if (run.rank >= FirstIrregularRank)
        return ReportEntry::Why::Random;
    return ReportEntry::Why::LessPlain;
}

QString runText(const Run &run)
{
    QStringList texts;
    for (const Capability *c : run.members) {
        if (!c->text.isEmpty() && !texts.contains(c->text))
            texts << c->text;
    }
    return texts.join(QStringLiteral(" … "));
}

// ------------------------------------------------------------------------------------------
// Safe defaults. A shutter starts inside an open range, and the outputs of a smoke, haze or fog
// machine start at 0: nothing is dark or fogging merely because the profile was loaded. The
// source's own default stays only when it is safe by the same rules.

bool isSmokeMachine(const Definition &definition)
{
    for (const QString &category : definition.categories) {
        if (hasWord(category.toLower(), "smoke|hazer|haze|fog|fogger"))
            return true;
    }
    return false;
}

bool isSmokeOutput(const Definition &definition, const Channel &channel)
{
    if (channel.kind == ChannelKind::FogOutput || channel.kind == ChannelKind::Fan)
        return true;
    return isSmokeMachine(definition)
        && hasWord(channel.name.toLower(), "pump|pumps|fan|fans|fog|smoke|haze|hazer|output");
}

bool isShutter(const Channel &channel, int attribute)
{
    using K = ChannelKind;
    return attribute == Attr::ShutterStrobe || channel.kind == K::Shutter || channel.kind == K::Iris
        || channel.kind == K::Blade;
}

// How plainly a capability says "open": marked by the source, a text that says nothing else
// ("Open", "Shutter open"), or a text that says more ("Open, auto shade gobos").
int openRank(const Capability &capability)
{
    if (capability.marked)
        return 0;
    const QString text = capability.text.toLower();
    for (const auto word : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts)) {
        QString plain;
        for (QChar c : word) {
            if (c.isLetter())
                plain += c;
        }
        if (!plain.isEmpty() && !hasWord(plain, "open|shutter|light|on|full|beam|output|lamp"))
            return 2;
    }
    return 1;
}

// The open ranges of a shutter that say "open" most plainly, in DMX order.
QList<LevelRange> openRanges(const Channel &channel)
{
    int best = NoRank;
    for (const Capability &c : channel.capabilities) {
        if (c.kind == CapabilityKind::ShutterOpen && hasRange(c))
            best = std::min(best, openRank(c));
    }
    QList<LevelRange> ranges;
    for (const Capability &c : channel.capabilities) {
        if (c.kind == CapabilityKind::ShutterOpen && hasRange(c) && openRank(c) == best)
            ranges.append({ c.min, c.max });
    }
    std::stable_sort(ranges.begin(), ranges.end(),
        [](const LevelRange &a, const LevelRange &b) { return a.minimum < b.minimum; });
    return ranges;
}

// The value a channel starts with; nothing keeps the attribute's default.
std::optional<int> safeDefault(const Definition &definition, const Channel &channel, int attribute)
{
    if (isSmokeOutput(definition, channel))
        return 0;
    // A Dimmer starts where choosing it by hand starts it, whatever the source's desk does: the
    // controller plays colours, gobos and strobes through the Dimmer's default level, so a
    // Dimmer at 0 would leave the fixture dark under every step (docs/import.md).
    if (attribute == Attr::Dimmer || attribute == Attr::DimmerFine)
        return std::nullopt;
    if (isShutter(channel, attribute)) {
        const QList<LevelRange> open = openRanges(channel);
        if (!open.isEmpty()) {
            const auto inside = [&](const LevelRange &range) {
                return channel.defaultValue && *channel.defaultValue >= range.minimum
                    && *channel.defaultValue <= range.maximum;
            };
            if (std::any_of(open.begin(), open.end(), inside))
                return channel.defaultValue;
            return middle(open.first());
        }
    }
    return channel.defaultValue;
}

// ------------------------------------------------------------------------------------------
// Wheel slots. A slot is a position the wheel stops at; rotation, shake, scroll and random
// ranges move the wheel and are no steps.

// A slot holds one colour or gobo still: a range whose words move the wheel ("Fw Wheel <<<",
// "Rndm Selection Audio", "Gobo 1 (rotation)") is none, whatever kind the reader gave it. The
// slot's own name says nothing of the kind: "Rotating Dots" is a gobo.
bool holdsStill(const Capability &c)
{
    if (c.kind != CapabilityKind::WheelSlot)
        return false;
    QString words = c.text;
    if (!c.name.isEmpty())
        words.remove(c.name, Qt::CaseInsensitive);
    return !hasWord(words.toLower(), Words::WheelMoves);
}

// A filter the source names without its colour ("CTF 3200K") is a slot all the same.
bool isColourSlot(const Capability &c)
{
    return holdsStill(c) && !c.isSplit();
}

bool isGoboSlot(const Capability &c)
{
    return holdsStill(c);
}

// A channel that resets the fixture or switches its lamp in some of its ranges ("Lamp off",
// GDTF's "PositionReset"); a setting such as a blackout mode is none.
QStringList controlRanges(const Channel &channel)
{
    QStringList found;
    for (const Capability &c : channel.capabilities) {
        const QString text = c.text.toLower();
        const bool control = hasWord(text, Words::Control)
            || (c.kind == CapabilityKind::Maintenance
                && (text.contains(QLatin1StringView("reset"))
                    || text.contains(QLatin1StringView("lamp"))));
        if (control)
            found << (c.text.isEmpty() ? c.name : c.text);
    }
    found.removeAll(QString());
    return found;
}

// Attributes whose level a user sets with a fader: a channel that resets or switches the lamp
// must not be one, or a fader at full fires it. Position and intensity keep their attribute:
// nothing else of the controller moves or lights the fixture.
bool fadersSweep(int attribute)
{
    if (attributeInfo(attribute).kind != ValueBoxKind::Editable)
        return false;
    switch (attribute) {
    case Attr::Pan:
    case Attr::PanFine:
    case Attr::Tilt:
    case Attr::TiltFine:
    case Attr::Dimmer:
    case Attr::DimmerFine:
    case Attr::Generic:
    case Attr::None:
        return false;
    default:
        return true;
    }
}

// "CMY Macros", "Colour presets": an effect channel named for the colours it calls up.
bool namedColourMacro(const Channel &channel)
{
    const QString name = channel.name.toLower();
    return (channel.kind == ChannelKind::Effect || channel.kind == ChannelKind::EffectMacro)
        && hasWord(name, "colour|color|colours|colors|cmy|rgb|rgbw")
        && hasWord(name, "macro|macros|preset|presets");
}

// What a channel is for, by the capabilities that give it its purpose rather than by the kind
// of its widest range: preset colours make a colour macro however wide its effect ranges are,
// strobes make the shutter, and a wheel channel that selects no slot turns or indexes the wheel.
ChannelKind purposeOf(const Channel &channel)
{
    using K = ChannelKind;
    using CK = CapabilityKind;
    int presets = 0;
    int ranged = 0;
    bool selects = false;
    bool turns = false;
    int strobes = 0;
    int plainStrobes = 0;
    int shutterStates = 0;
    for (const Capability &c : channel.capabilities) {
        if (!hasRange(c))
            continue;
        ++ranged;
        presets += c.kind == CK::ColourPreset ? 1 : 0;
        selects = selects || c.kind == CK::WheelSlot || c.kind == CK::WheelScroll
            || !c.colours.isEmpty();
        turns = turns || c.kind == CK::Rotation || c.kind == CK::WheelRotation
            || c.kind == CK::WheelRandom || c.kind == CK::WheelShake || c.kind == CK::Position;
        strobes += c.marked && (c.kind == CK::Strobe || c.kind == CK::Pulse) ? 1 : 0;
        plainStrobes += c.marked && c.kind == CK::Strobe && strobeRank(c) < FirstIrregularRank;
        shutterStates += c.marked && (c.kind == CK::ShutterOpen || c.kind == CK::ShutterClosed);
    }
    // A plain strobe beside an open or closed range or further strobes, all marked by the source:
    // the channel is the shutter, though the source files it under an effect or a mode
    // ("Effects1", "ColorMixMode").
    const bool shutter = plainStrobes >= 1 && (strobes >= 2 || shutterStates >= 1);
    turns = turns || hasWord(channel.name.toLower(), Words::GoboRotation);
    switch (channel.kind) {
    case K::Unknown:
    case K::Intensity: // a dimmer has no preset colours: at full it would pick the last one
    case K::Effect:
    case K::EffectMacro:
    case K::EffectSpeed:
    case K::Program:
    case K::Speed:
        if (presets >= MinColourPresets || namedColourMacro(channel))
            return K::ColourMacro;
        return shutter && channel.kind != K::Intensity && channel.kind != K::Program ? K::Shutter
                                                                                     : channel.kind;
    case K::Maintenance:
        return shutter ? K::Shutter : channel.kind;
    case K::GoboWheel:
        return ranged > 0 && turns && !selects ? K::GoboRotation : channel.kind;
    case K::ColourWheel:
        return ranged > 0 && turns && !selects ? K::WheelRotation : channel.kind;
    default:
        return channel.kind;
    }
}

// The slots of a wheel in the order they become steps, each once: a colour wheel's open slot
// first, then DMX order.
QList<const Capability *> wheelSlots(const Channel &channel, int attribute)
{
    QList<const Capability *> found;
    for (const Capability &c : channel.capabilities) {
        if (!hasRange(c))
            continue;
        if (attribute == Attr::Color ? isColourSlot(c) : attribute == Attr::Gobo && isGoboSlot(c))
            found << &c;
    }
    std::stable_sort(found.begin(), found.end(),
        [](const Capability *a, const Capability *b) { return a->min < b->min; });
    if (attribute == Attr::Color) {
        const auto open
            = std::find_if(found.begin(), found.end(), [](const Capability *c) { return c->open; });
        if (open != found.end())
            std::rotate(found.begin(), open, open + 1);
    }
    // A slot the wheel offers again (the open position at both ends, "Deep Red" once as an
    // index and once as a range) would be a step that shows nothing new. The source's name of
    // the slot tells, or else its words.
    const auto slotName = [](const Capability *c) { return c->name.isEmpty() ? c->text : c->name; };
    QList<const Capability *> once;
    for (const Capability *c : std::as_const(found)) {
        const bool again = std::any_of(once.begin(), once.end(), [&](const Capability *taken) {
            return (c->open && taken->open)
                || (!slotName(c).isEmpty() && slotName(c) == slotName(taken)
                    && c->colours == taken->colours);
        });
        if (!again)
            once << c;
    }
    return once;
}

// A colour wheel described only by its scroll ranges ("Red → Green", "Green → Blue"): a whole
// colour shows where a range from it begins, and at the end of the last.
QList<int> scrollPositions(const Channel &channel)
{
    QList<const Capability *> scrolls;
    for (const Capability &c : channel.capabilities) {
        if (hasRange(c) && c.colours.size() == 2
            && (c.kind == CapabilityKind::WheelScroll || c.kind == CapabilityKind::WheelSlot))
            scrolls << &c;
    }
    std::stable_sort(scrolls.begin(), scrolls.end(),
        [](const Capability *a, const Capability *b) { return a->min < b->min; });
    QList<int> levels;
    for (const Capability *c : std::as_const(scrolls)) {
        if (!levels.contains(c->min))
            levels << c->min;
    }
    if (!scrolls.isEmpty() && !levels.contains(scrolls.last()->max))
        levels << scrolls.last()->max;
    return levels.mid(0, StepsPerWheel);
}

// The level of a gobo wheel's open position, when it names one among its slots.
std::optional<int> openSlotLevel(const Channel &channel)
{
    const Capability *open = nullptr;
    for (const Capability &c : channel.capabilities) {
        if (isGoboSlot(c) && c.open && hasRange(c) && (!open || c.min < open->min))
            open = &c;
    }
    if (!open)
        return std::nullopt;
    return middle({ open->min, open->max });
}

// Levels typed from the top of the column bound to the channel in `row`, at most a column's
// steps, as a user types them.
void typeSteps(Fixture &fixture, Grid grid, int row, const QList<int> &levels)
{
    LevelTable &table = fixture.grid(grid);
    for (int column = 0; column < table.columnCount(); ++column) {
        if (fixture.boundChannel(grid, column) != row + 1)
            continue;
        for (int step = 0; step < levels.size() && step < table.rowCount(); ++step)
            table.setCell(column, step, LevelTable::levelText(levels[step]));
    }
}

// ------------------------------------------------------------------------------------------

// The report's line for a channel whose attribute the attribute check refused: which limit.
QString surplusLine(int channel, const QString &name, int attribute, Reason why)
{
    const QString wanted = QString(attributeText(attribute)).trimmed();
    switch (why) {
    case Reason::OccurrenceBeyondLimit:
        return Msg::importSurplusOccurrence(channel, name, wanted, occurrenceLimit(attribute));
    case Reason::ColourRowsBeyondLimit:
        return Msg::importSurplusColour(channel, name, wanted);
    case Reason::RgbWithCmy:
        return Msg::importSurplusRgbCmy(channel, name, wanted);
    default:
        // The check refuses for no other reason.
        return Msg::importSurplus(channel, name, wanted);
    }
}

// Imports one mode; `report` collects what did not reach the profile.
class ModeImport
{
public:
    ModeImport(const Definition &definition, int modeIndex, Report &report)
        : m_definition(definition)
        , m_modeIndex(modeIndex)
        , m_mode(definition.modes[modeIndex])
        , m_report(report)
        , m_count(int(m_mode.channels.size()))
        , m_steps(m_count)
        , m_restLevels(m_count, 0)
    { }

    Fixture run();

private:
    const Channel *channelAt(int row) const
    {
        const int index = m_mode.channels[row].channel;
        return index >= 0 && index < m_definition.channels.size() ? &m_definition.channels[index]
                                                                  : nullptr;
    }
    QString shownName(int row) const { return m_mode.channels[row].reference.simplified(); }
    void add(ReportEntry::What what, int row, int count = 0, const QString &detail = {})
    {
        m_report.entries << ReportEntry { what, row + 1, shownName(row), count, detail };
    }

    void chooseAttribute(int row);
    void applyStrobeRange(int row, const Channel &channel, std::optional<int> level);
    void reportUnheld(int row, const Channel &channel, int attribute, const Run *run,
        const QList<Run> &passedOver = {});
    bool reportStrobeChoice(int row, const QList<Run> &runs, const Run &best, int low, int high);
    void typeColourSteps();
    void typeWheelSteps();

    const Definition &m_definition;
    int m_modeIndex;
    const Mode &m_mode;
    Report &m_report;
    int m_count;
    Fixture m_fixture;
    QStringList m_labels;
    QList<QList<int>> m_steps;
    QList<int> m_restLevels;
};

void ModeImport::chooseAttribute(int row)
{
    const Channel *channel = channelAt(row);
    int attribute = channel ? attributeOf(*channel) : Attr::Generic;
    if (!channel)
        add(ReportEntry::What::Undescribed, row);
    else if (attribute == Attr::Generic)
        add(ReportEntry::What::NoCounterpart, row);
    if (channel && fadersSweep(attribute)) {
        if (const QStringList control = controlRanges(*channel); !control.isEmpty()) {
            add(ReportEntry::What::ControlKept, row, int(control.size()),
                Msg::quotedNames(control));
            attribute = Attr::Generic;
        }
    }

    if (const Outcome choice = m_fixture.chooseAttribute(row, attribute); choice.refused()) {
        add(ReportEntry::What::Surplus, row, 0,
            surplusLine(row + 1, shownName(row), attribute, choice.refusal->reason));
        attribute = Attr::Generic;
        // Generic Channel has no limit and belongs to no group, so the check takes it.
        m_fixture.chooseAttribute(row, attribute);
    }
    m_labels << baseLabel(shownName(row), attribute);

    if (!channel)
        return;
    const std::optional<int> level = safeDefault(m_definition, *channel, attribute);
    switch (attributeInfo(attribute).kind) {
    case ValueBoxKind::Editable:
        if (level)
            m_fixture.setValue(row, QString::number(*level));
        break;
    case ValueBoxKind::Range:
        applyStrobeRange(row, *channel, level);
        break;
    case ValueBoxKind::Fixed: {
        // The level comes from the derived page; a wheel's slots become its steps there.
        const QList<const Capability *> found = wheelSlots(*channel, attribute);
        for (const Capability *slot : found)
            m_steps[row] << middle({ slot->min, slot->max });
        if (found.isEmpty() && attribute == Attr::Color)
            m_steps[row] = scrollPositions(*channel);
        m_restLevels[row] = openSlotLevel(*channel).value_or(m_steps[row].value(0, 0));
        reportUnheld(row, *channel, attribute, nullptr);
        break;
    }
    }
}

void ModeImport::applyStrobeRange(int row, const Channel &channel, std::optional<int> level)
{
    const Result<StrobeRangeTexts> dialog = m_fixture.openStrobeRange(row);
    if (!dialog.value)
        return; // beyond the four strobe records; the attribute check never lets this happen
    StrobeRangeTexts texts = *dialog.value;
    const QList<Run> runs = strobeRuns(channel);
    const auto chosen = std::min_element(runs.begin(), runs.end(), betterRun);
    const std::optional<Run> best
        = chosen == runs.end() ? std::nullopt : std::optional<Run>(*chosen);
    bool choiceReported = false;
    if (best) {
        const int low = best->members.first()->min;
        const int high = best->members.last()->max;
        // The dialog's minimum is the slow end: a fast-to-slow run starts at its top.
        const bool fastToSlow = directionOf(best->members) == Speed::FastToSlow;
        texts.minimum = QString::number(fastToSlow ? high : low);
        texts.maximum = QString::number(fastToSlow ? low : high);
        choiceReported = reportStrobeChoice(row, runs, *best, low, high);
    } else {
        add(ReportEntry::What::NoStrobeRange, row);
    }
    if (level)
        texts.defaultValue = QString::number(*level);
    m_fixture.acceptStrobeRange(row, texts);
    // The runs passed over are named with their reason already.
    reportUnheld(row, channel, Attr::ShutterStrobe, best ? &*best : nullptr,
        choiceReported ? runs : QList<Run>());
}

// Where a channel offers more than one strobe, or only one that is not plain: which range
// became the strobe range, and why each other one was passed over. Whether it said so.
bool ModeImport::reportStrobeChoice(
    int row, const QList<Run> &runs, const Run &best, int low, int high)
{
    const bool plain = best.rank < FirstIrregularRank;
    if (runs.size() < 2 && plain)
        return false;
    ReportEntry taken { ReportEntry::What::StrobeTaken, row + 1, shownName(row), 0, runText(best) };
    if (!plain)
        taken.why = passedOverBecause(best);
    taken.minimum = low;
    taken.maximum = high;
    m_report.entries << taken;
    for (const Run &run : runs) {
        if (run.members == best.members)
            continue;
        ReportEntry passed { ReportEntry::What::StrobePassedOver, row + 1, shownName(row), 0,
            runText(run) };
        passed.why = passedOverBecause(run);
        m_report.entries << passed;
    }
    return true;
}

// What a shutter or a wheel does that the profile has no place for: a shutter keeps its open
// level and one strobe range, a wheel its slots.
void ModeImport::reportUnheld(
    int row, const Channel &channel, int attribute, const Run *run, const QList<Run> &passedOver)
{
    const auto named = [&passedOver](const Capability *c) {
        return std::any_of(passedOver.begin(), passedOver.end(),
            [c](const Run &other) { return other.members.contains(c); });
    };
    QStringList lost;
    QStringList noStep;
    for (const Capability &c : channel.capabilities) {
        if (c.kind == CapabilityKind::Nothing || c.text.isEmpty())
            continue;
        if (attribute == Attr::ShutterStrobe) {
            const bool held = c.kind == CapabilityKind::ShutterOpen
                || c.kind == CapabilityKind::ShutterClosed || (run && run->members.contains(&c))
                || named(&c);
            if (!held)
                lost << c.text;
        } else if (attribute == Attr::Color || attribute == Attr::Gobo) {
            if (c.kind == CapabilityKind::WheelSlot && c.isSplit() && attribute == Attr::Color)
                add(ReportEntry::What::SplitSlotSkipped, row, 0, c.text);
            else if (!holdsStill(c))
                noStep << c.text;
        }
    }
    if (!lost.isEmpty())
        add(ReportEntry::What::MeaningNotHeld, row, int(lost.size()), Msg::quotedNames(lost));
    if (!noStep.isEmpty())
        add(ReportEntry::What::NoStep, row, int(noStep.size()), Msg::quotedNames(noStep));
}

// The steps of several wheels that share one table, row by row: each slot of one wheel while
// the others rest at their open slot, wheel after wheel in channel order, and no row twice (the
// row with every wheel open comes once). `unfitted` receives, per wheel, its slots beyond the
// table's steps.
QList<QList<int>> takeTurns(
    const QList<QList<int>> &steps, const QList<int> &rest, int tableSteps, QList<int> &unfitted)
{
    QList<QList<int>> rows;
    unfitted = QList<int>(steps.size(), 0);
    for (qsizetype wheel = 0; wheel < steps.size(); ++wheel) {
        for (int level : steps[wheel]) {
            QList<int> row = rest;
            row[wheel] = level;
            if (rows.contains(row))
                continue;
            if (rows.size() >= tableSteps)
                ++unfitted[wheel];
            else
                rows << row;
        }
    }
    return rows;
}

// The bound columns of a grid, with their rows.
QList<std::pair<int, int>> boundColumns(const Fixture &fixture, Grid grid)
{
    QList<std::pair<int, int>> columns;
    for (int column = 0; column < fixture.grid(grid).columnCount(); ++column) {
        if (const int channel = fixture.boundChannel(grid, column); channel > 0)
            columns.append({ column, channel - 1 });
    }
    return columns;
}

// Writes whole columns from the bottom up, as the cell rule wants: `levels[i]` fills column
// `columns[i]` from the top, the rest of it is emptied.
void writeColumns(
    Fixture &fixture, Grid grid, const QList<int> &columns, const QList<QList<int>> &levels)
{
    LevelTable &table = fixture.grid(grid);
    for (int step = table.rowCount() - 1; step >= 0; --step) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QList<int> &column = levels[i];
            table.setCell(columns[i], step,
                step < column.size() ? LevelTable::levelText(column[step]) : QString());
        }
    }
}

// One colour of the colour table shows one thing: a slot of one wheel with every other wheel
// open and CMY at 0, or a CMY mix with every wheel open. The wheels' slots come first, then as
// many of the CMY page's default mixes as the table has steps left, spread over the sweep.
void ModeImport::typeColourSteps()
{
    const QList<std::pair<int, int>> wheels = boundColumns(m_fixture, Grid::ColourWheel);
    if (wheels.isEmpty())
        return;
    QList<QList<int>> steps;
    QList<int> rest;
    for (const auto &[column, row] : wheels) {
        steps << m_steps[row];
        rest << m_restLevels[row];
    }
    QList<int> unfitted;
    const QList<QList<int>> rows = takeTurns(steps, rest, StepsPerWheel, unfitted);
    for (qsizetype wheel = 0; wheel < wheels.size(); ++wheel) {
        if (unfitted[wheel] > 0)
            add(ReportEntry::What::SlotsBeyondTable, wheels[wheel].second, unfitted[wheel]);
    }

    // The mixes the CMY page gave its complete groups, each once and none all 0 (white).
    const QList<std::pair<int, int>> cmy = boundColumns(m_fixture, Grid::Cmy);
    const LevelTable &cmyTable = m_fixture.grid(Grid::Cmy);
    QList<QList<int>> mixes;
    for (int step = 0; step < cmyTable.rowCount(); ++step) {
        QList<int> mix;
        for (const auto &[column, row] : cmy)
            mix << cmyTable.number(column, step);
        if (std::any_of(mix.begin(), mix.end(), [](int level) { return level > 0; })
            && !mixes.contains(mix))
            mixes << mix;
    }
    const qsizetype room = std::max<qsizetype>(0, StepsPerWheel - rows.size());
    const qsizetype taken = std::min(room, mixes.size());

    QList<QList<int>> wheelLevels(wheels.size());
    QList<QList<int>> cmyLevels(cmy.size());
    for (const QList<int> &row : rows) {
        for (qsizetype w = 0; w < wheels.size(); ++w)
            wheelLevels[w] << row[w];
        for (qsizetype c = 0; c < cmy.size(); ++c)
            cmyLevels[c] << 0;
    }
    for (qsizetype i = 0; i < taken; ++i) {
        const QList<int> &mix = mixes[i * mixes.size() / taken];
        for (qsizetype w = 0; w < wheels.size(); ++w)
            wheelLevels[w] << rest[w];
        for (qsizetype c = 0; c < cmy.size(); ++c)
            cmyLevels[c] << mix[c];
    }
    // Beside a colour mix, whose steps give the table its rows, the wheels rest open in the
    // steps their slots do not fill.
    if (!boundColumns(m_fixture, Grid::ColourMix).isEmpty()) {
        for (qsizetype w = 0; w < wheels.size(); ++w) {
            while (wheelLevels[w].size() < StepsPerWheel)
                wheelLevels[w] << rest[w];
        }
    }
    QList<int> wheelColumns;
    for (const auto &[column, row] : wheels)
        wheelColumns << column;
    writeColumns(m_fixture, Grid::ColourWheel, wheelColumns, wheelLevels);
    QList<int> cmyColumns;
    for (const auto &[column, row] : cmy)
        cmyColumns << column;
    writeColumns(m_fixture, Grid::Cmy, cmyColumns, cmyLevels);
}

void ModeImport::typeWheelSteps()
{
    typeColourSteps();
    // A gobo step sets every gobo channel, so the wheels take turns as colour wheels do.
    QList<int> goboRows;
    QList<QList<int>> steps;
    QList<int> rest;
    for (int row = 0; row < m_count; ++row) {
        if (m_fixture.attributeOf(row) == Attr::Gobo) {
            goboRows << row;
            steps << m_steps[row];
            rest << m_restLevels[row];
        }
    }
    QList<int> unfitted;
    const QList<QList<int>> rows = takeTurns(steps, rest, StepsPerWheel, unfitted);
    for (qsizetype wheel = 0; wheel < goboRows.size(); ++wheel) {
        if (unfitted[wheel] > 0) {
            add(wheel == 0 ? ReportEntry::What::SlotsBeyondTable
                           : ReportEntry::What::SlotsNotFitted,
                goboRows[wheel], unfitted[wheel]);
        }
        QList<int> column;
        for (const QList<int> &row : rows)
            column << row[wheel];
        typeSteps(m_fixture, Grid::Gobo, goboRows[wheel], column);
    }
}

Fixture ModeImport::run()
{
    for (const ReportEntry &loss : m_definition.losses) {
        if (loss.mode < 0 || loss.mode == m_modeIndex)
            m_report.entries << loss;
    }
    const QString name = fixtureName(m_definition);
    if (name.isEmpty() || m_fixture.setName(name).refused())
        m_report.entries << ReportEntry { ReportEntry::What::NoName, 0, {}, 0, {} };

    // Row by row, as a user fills the channel table: the count, then each row's attribute
    // through the table's own check and its value; the labels once every attribute is known.
    m_fixture.applyCount(m_count);
    for (int row = 0; row < m_count; ++row)
        chooseAttribute(row);
    const QStringList labels = uniqueLabels(m_labels);
    for (int row = 0; row < m_count; ++row) {
        if (!labels[row].isEmpty())
            m_fixture.setLabel(row, labels[row]);
    }

    // The pages entered as opening a profile enters them, then the wheel steps typed into the
    // columns of their channels, so that later entries keep them as they keep a user's levels.
    if (const QList<Refusal> refusals = enterDerivedPages(m_fixture); !refusals.isEmpty()) {
        for (const Refusal &refusal : refusals)
            m_report.entries << ReportEntry { ReportEntry::What::PageRefused, 0, {}, 0,
                refusal.message() };
        return m_fixture;
    }
    typeWheelSteps();
    // The wheels are reported once all their steps are placed; the report reads by channel.
    std::stable_sort(m_report.entries.begin(), m_report.entries.end(),
        [](const ReportEntry &a, const ReportEntry &b) { return a.channel < b.channel; });
    return m_fixture;
}

} // namespace

int attributeOf(const Channel &channel)
{
    if (channel.fine.byte >= 2)
        return Attr::Generic;
    const bool fine = channel.fine.byte == 1;
    const ChannelKind kind = purposeOf(channel);
    switch (kind) {
    case ChannelKind::Unknown:
        return fine ? Attr::Generic : attributeByWords(channel.name.toLower());
    case ChannelKind::Pan:
        return fine ? Attr::PanFine : Attr::Pan;
    case ChannelKind::Tilt:
        return fine ? Attr::TiltFine : Attr::Tilt;
    case ChannelKind::Intensity:
        return fine ? Attr::DimmerFine : Attr::Dimmer;
    case ChannelKind::ColourIntensity:
        return emitterAttribute(channel.colour, fine);
    default:
        // The controller has no fine attribute for the rest, and the coarse attribute would
        // count against the fixture's limits twice.
        return fine ? Attr::Generic : coarseAttribute(kind);
    }
}

QList<int> wheelSteps(const Channel &channel, int attribute)
{
    QList<int> steps;
    for (const Capability *slot : wheelSlots(channel, attribute)) {
        if (steps.size() < StepsPerWheel)
            steps << middle({ slot->min, slot->max });
    }
    return steps;
}

Result<Fixture> importMode(const Definition &definition, const QString &modeName, Report *report)
{
    const int index = modeIndex(definition, modeName);
    if (index < 0) {
        return Refusal { .reason = Reason::ModeMissing,
            .file = definition.fileName,
            .text = Msg::modeMissing(definition.fileName, modeName) };
    }
    return importMode(definition, index, report);
}

Result<Fixture> importMode(const Definition &definition, int modeIndex, Report *report)
{
    const QString &file = definition.fileName;
    if (modeIndex < 0 || modeIndex >= definition.modes.size()) {
        return Refusal { .reason = Reason::ModeNumberMissing,
            .file = file,
            .text = Msg::modeNumberMissing(file, modeIndex + 1, definition.modes.size()) };
    }
    const Mode &mode = definition.modes[modeIndex];
    if (mode.channels.isEmpty()) {
        return Refusal {
            .reason = Reason::ModeEmpty, .file = file, .text = Msg::modeEmpty(file, mode.name)
        };
    }
    if (mode.channels.size() > MaxChannels) {
        return Refusal { .reason = Reason::ModeTooLarge,
            .file = file,
            .text = Msg::modeTooLarge(file, mode.name, mode.channels.size()) };
    }
    Report made { definition.fileName, mode.name, {} };
    Result<Fixture> result { ModeImport(definition, modeIndex, made).run() };
    result.notes = made.lines();
    if (report)
        *report = std::move(made);
    return result;
}

} // namespace qx7::Import
