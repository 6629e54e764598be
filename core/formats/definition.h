#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a fixture definition from a fixture library says, in words of its own: no XML, no JSON,
// no attribute of the controller. Each reader (formats.h) turns one source format into this
// description; one mapping (mapping.h) turns a mode of it into a fixture. A reader translates
// its source's vocabulary into the kinds below and keeps the source's own words in the text
// fields, so that the mapping can choose well and the import report can name what it dropped.
//
// Levels are DMX values of one byte, 0..255. A reader of a 16-bit source gives the coarse
// byte's values (the high byte) and says so by the channel's fine role.

namespace qx7::Import {

// A colour in sRGB, 0xRRGGBB.
using Rgb = quint32;

// What a channel does, as a whole. Readers choose the most specific kind their source supports;
// Unknown leaves the decision to the words of the channel's name (the mapping's last stage).
enum class ChannelKind : unsigned char {
    Unknown, // nothing known: the name (and the capabilities) say what it is
    Nothing, // no function: a DMX slot the fixture ignores

    // Position
    Pan,
    Tilt,
    PanTiltSpeed, // speed of pan and tilt movement
    PanTiltMacro, // movement patterns, pan/tilt macros

    // Light
    Intensity, // dimmer, master dimmer
    ColourIntensity, // one emitter colour; Channel::colour says which
    ColourMixer, // hue, saturation, CTO/CTB/CTC, colour temperature: no single emitter
    ColourWheel, // a wheel of colour filters (slots)
    ColourMacro, // preset colours made by mixing the emitters

    // Beam
    Shutter, // shutter and strobe (open, closed, strobe, pulse …)
    StrobeSpeed, // only the speed of a strobe chosen elsewhere
    Iris,
    Focus,
    Zoom,
    Frost,
    Prism,
    PrismRotation,
    Blade, // framing blades, their insertion or rotation

    // Wheels
    GoboWheel, // a wheel of gobos (slots)
    GoboRotation, // turning or indexing the gobo in its slot
    WheelRotation, // turning a wheel other than a gobo's own rotation (animation, effect wheel)

    // Effects
    Effect, // an effect, its parameter or its speed when nothing more is known
    EffectSpeed, // speed of effects, of built-in programs, sound sensitivity
    EffectMacro, // built-in effect macros
    EffectRotation, // rotating effect (mirror drum, effect wheel)
    Program, // built-in programs, auto/sound modes, chases
    Show, // built-in shows
    Laser, // a laser's pattern or output
    LaserRotation, // a laser's rotation
    Speed, // some other speed (program, chase …): no counterpart

    // Machines
    FogOutput, // smoke, haze or fog output (pump): must never start above 0
    Fan, // a smoke or haze machine's fan
    FogType, // choosing smoke or haze, heater settings

    // Control
    Maintenance, // reset, lamp on/off, settings, fan modes: no default may fire it
};

// The colour of an emitter (ColourIntensity), in the union of the libraries' vocabularies.
enum class Emitter : unsigned char {
    None,
    Red,
    Green,
    Blue,
    Amber,
    White,
    WarmWhite,
    ColdWhite,
    UV,
    Cyan,
    Magenta,
    Yellow,
    Lime,
    Indigo,
    Other, // any other colour; the channel's name says which
};

// Which byte of a value a channel carries. A 16-bit value is a coarse channel (byte 0) and a
// fine one (byte 1); 24-bit adds byte 2. A reader turns every alias a source gives for a finer
// byte (OFL's fineChannelAliases, GDTF's DMX offsets) into a channel of its own whose `coarse`
// names the coarse channel's key and whose kind is the coarse channel's.
struct FineRole
{
    int byte = 0; // 0 coarse, 1 fine, 2 the byte after that …
    QString coarse; // key of the coarse channel; empty for byte 0 or when the source does not say

    bool operator==(const FineRole &) const = default;
};

// What one range of DMX values does.
enum class CapabilityKind : unsigned char {
    Unknown, // only the text says what it does
    Nothing, // no function in this range

    // Shutter and strobe
    ShutterOpen,
    ShutterClosed,
    Strobe, // flashing; `speed` and `frequency` say how fast, `random` whether irregular
    Pulse, // a pulse, ramp, lightning, burst …: a shutter effect other than a plain strobe

    // Wheels (colour, gobo, effect wheels)
    WheelSlot, // the wheel stands at a slot: `name`, `colours`, `open`; two colours: split
    WheelRotation, // the wheel turns continuously (`speed`, `text` for the direction)
    WheelShake, // a slot shakes
    WheelScroll, // the wheel scrolls through its slots or a rainbow
    WheelRandom, // the wheel moves at random

    // Light and colour
    Intensity, // a dimmer's range (or an emitter's)
    ColourPreset, // a mixed colour: `colours`
    ColourTemperature,

    // Other movements and effects
    Rotation, // a gobo, prism or effect turns (`speed` for its speed)
    Speed, // the speed of something (pan/tilt, effects, programs)
    Effect, // an effect, program, macro or sound mode; `name` says which
    Position, // pan, tilt, focus, zoom, iris, frost … between two ends

    // Machines and control
    FogOutput, // the amount of smoke or haze
    Maintenance, // reset, lamp on/off, settings
};

// How a range runs from its lower to its higher DMX value.
enum class Speed : unsigned char {
    Unspecified,
    SlowToFast,
    FastToSlow,
    Constant, // the whole range is one speed (a step such as "5 Hz")
};

struct Capability
{
    int min = -1; // the range, 0..255 with min <= max; -1 when the source gives no number
    int max = -1;
    CapabilityKind kind = CapabilityKind::Unknown;
    // The source marked the kind itself (a preset, a type); false when the reader only guessed
    // it from the text. The mapping prefers marked capabilities ("Open" by preset beats a text
    // that merely begins with "Open").
    bool marked = false;
    Speed speed = Speed::Unspecified;
    // Frequencies in Hz at min and at max, when the source gives them (0 when it does not).
    double frequencyAtMin = 0;
    double frequencyAtMax = 0;
    bool random = false; // irregular strobe or movement
    // A wheel slot that is the open position (no filter, no gobo; white on a colour wheel).
    bool open = false;
    // The colours shown in this range, sRGB: one for a slot or a preset colour, two for a split
    // slot; empty when the source names none.
    QList<Rgb> colours;
    QString name; // the slot's or effect's name when the source gives one apart from the text
    QString text; // the source's own description, blanks simplified

    bool isSplit() const { return colours.size() > 1; }
    bool operator==(const Capability &) const = default;
};

struct Channel
{
    // Unique within the definition: how modes and fine roles refer to the channel. Readers use
    // the source's own channel key (QLC+ and OFL: the channel's name; OFL templates: the
    // expanded name).
    QString key;
    QString name; // as the user reads it; usually the key
    ChannelKind kind = ChannelKind::Unknown;
    Emitter colour = Emitter::None; // ColourIntensity: the emitter; otherwise None
    FineRole fine;
    std::optional<int> defaultValue; // 0..255, when the source gives one
    QList<Capability> capabilities; // in the source's order
    // The source's own words for the channel's kind ("Shutter", "ShutterStrobe", "Gobo …"),
    // for the report and for word rules; not used to decide anything else.
    QString sourceKind;

    bool operator==(const Channel &) const = default;
};

// One DMX slot of a mode.
struct ModeSlot
{
    // Position of the channel in Definition::channels; -1 when the mode names a channel the
    // source does not describe (the mapping makes it Generic Channel and reports it). A slot
    // that the source leaves empty (OFL's null) refers to a channel of kind Nothing.
    int channel = -1;
    QString reference; // how the mode names the channel

    bool operator==(const ModeSlot &) const = default;
};

// A mode lists its slots in DMX order. Modes share channels: two modes refer to the same
// channel by its position. One mode may refer to one channel more than once (a source that
// repeats a channel in two DMX slots); each slot becomes a channel of its own.
struct Mode
{
    QString name;
    QList<ModeSlot> channels;

    bool operator==(const Mode &) const = default;
};

// What did not reach the profile, and why: every part of the source the import had to change
// or leave out, one entry each, in channel order (entries of the whole fixture first).
struct ReportEntry
{
    enum class What : unsigned char {
        NoName, // the model's name cannot be stored
        Undescribed, // the mode names a channel the source does not describe: Generic
        NoCounterpart, // nothing of the controller fits the channel: Generic
        Surplus, // a limit of the fixture refused the attribute: Generic; detail: the line
        NoStrobeRange, // a shutter with no strobe range: 0 to MaxLevel
        SlotsBeyondTable, // wheel slots beyond the steps of a table; count: how many
        SlotsNotFitted, // a further gobo wheel's slots that found no step; count: how many
        SplitSlotSkipped, // split colours: not a step; detail: the slot's text
        MeaningNotHeld, // a capability the profile cannot hold; detail: its text
        NoStep, // a wheel's ranges that hold no slot still; detail: their texts, quoted
        StrobeTaken, // the strobe range taken where there was a choice; detail: its text,
                     // minimum and maximum its levels; why: Random or Effect when no plain
                     // strobe was left to take
        StrobePassedOver, // a strobe range not taken; detail: its text; why: the reason
        ControlKept, // a channel that resets or switches the lamp: Generic, no fader reaches it
        SourceLoss, // a reader's own: what the source says that the description cannot;
                    // detail: the whole line
        PageRefused, // a derived page could not be entered; detail: the refusal's message
    };

    // Why a strobe range was passed over, or what kind of strobe was taken for lack of a plain
    // one.
    enum class Why : unsigned char {
        None,
        Random, // it strobes at random
        Effect, // a pulse, a ramp or an effect rather than a plain strobe
        LessPlain, // another range describes the strobe more exactly, or comes first
    };

    What what;
    int channel = 0; // 1-based channel of the mode; 0 for the whole fixture
    QString channelName; // as the mode names it
    int count = 0;
    QString detail;
    // In Definition::losses: the position of the mode the entry concerns (its `channel` is a
    // channel of that mode), or -1 when it concerns every mode.
    int mode = -1;
    Why why = Why::None;
    int minimum = -1; // StrobeTaken: the range's levels
    int maximum = -1;

    bool operator==(const ReportEntry &) const = default;
};

// What a fixture library file describes. A reader's result has at least one mode; every mode
// slot refers to a channel of this definition or to none (-1).
struct Definition
{
    QString fileName; // as every message about the file names it
    QString format; // the reader's format name (formats.h), e.g. "QLC+"
    QString manufacturer;
    QString model;
    QString shortName; // the source's own short name for the model, when it gives one
    QStringList categories; // the source's types or categories: "Moving Head", "Hazer" …
    QList<Channel> channels;
    QList<Mode> modes;
    // What the reader could not carry into this description (a switching channel's other
    // meanings, a DMX break left out …), as SourceLoss entries; the mapping puts those of the
    // whole fixture (`mode` -1, `channel` 0) at the head of every mode's report and those of
    // one mode (`mode` its position, `channel` its channel there or 0) into that mode's.
    QList<ReportEntry> losses;

    bool operator==(const Definition &) const = default;
};

struct Report
{
    QString fileName;
    QString mode;
    QList<ReportEntry> entries;

    bool isEmpty() const { return entries.isEmpty(); }
    // One line per entry, as the user reads it.
    QStringList lines() const;
};

// Position of the mode called `modeName` (exact first, then ignoring letter case), or -1.
int modeIndex(const Definition &definition, const QString &modeName);
// Position of the first mode a fixture can take (1 to MaxChannels channels), or -1.
int firstFittingMode(const Definition &definition);
// "Maker Model", or the file's name when the source names neither.
QString displayName(const Definition &definition);

} // namespace qx7::Import
