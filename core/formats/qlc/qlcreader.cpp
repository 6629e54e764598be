#include "qlcreader.h"

#include "formats/mapping.h"
#include "formats/words.h"

#include "formats/importmessages.h"
#include "model/catalogue.h"
#include "model/messages.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace qx7::Import {

namespace {

// ------------------------------------------------------------------------------------------
// Reading a .qxf file. Elements are matched by their local name, so files with and without
// the QLC+ namespace read the same; elements we do not use are skipped whole.

std::optional<int> numberAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name)
{
    if (!attributes.hasAttribute(name))
        return std::nullopt;
    bool ok = false;
    const int number = attributes.value(name).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

int level(int number)
{
    return std::clamp(number, 0, 255);
}

// The text of the current element without the elements inside it; a capability may hold
// <Alias> elements after its description, which go to `aliases`.
QString ownText(QXmlStreamReader &xml, QList<QlcCapability::Alias> &aliases)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            if (xml.name() == u"Alias") {
                const QXmlStreamAttributes attributes = xml.attributes();
                aliases.append({ attributes.value("Mode"_L1).toString(),
                    attributes.value("Channel"_L1).toString(),
                    attributes.value("With"_L1).toString() });
            }
            xml.skipCurrentElement();
        } else if (xml.isEndElement()) {
            break;
        }
    }
    return text.simplified();
}

QlcCapability readCapability(QXmlStreamReader &xml)
{
    QlcCapability capability;
    const QXmlStreamAttributes attributes = xml.attributes();
    if (const auto min = numberAttribute(attributes, "Min"_L1))
        capability.min = level(*min);
    if (const auto max = numberAttribute(attributes, "Max"_L1))
        capability.max = level(*max);
    capability.preset = attributes.value("Preset"_L1).trimmed().toString();
    // Files of QLC+ 4.12 keep the colour in Res1, older ones in Color.
    for (QLatin1StringView name : { "Res1"_L1, "Color"_L1 }) {
        const QStringView value = attributes.value(name).trimmed();
        if (value.startsWith(u'#') && capability.colour.isEmpty())
            capability.colour = value.toString();
    }
    for (QLatin1StringView name : { "Res2"_L1, "Color2"_L1 }) {
        const QStringView value = attributes.value(name).trimmed();
        if (value.startsWith(u'#')) {
            capability.twoColours = true;
            if (capability.colour2.isEmpty())
                capability.colour2 = value.toString();
        }
    }
    capability.value1 = attributes.value("Res1"_L1).trimmed().toDouble();
    capability.value2 = attributes.value("Res2"_L1).trimmed().toDouble();
    capability.text = ownText(xml, capability.aliases);
    return capability;
}

QlcChannel readChannel(QXmlStreamReader &xml)
{
    QlcChannel channel;
    const QXmlStreamAttributes attributes = xml.attributes();
    channel.name = attributes.value("Name"_L1).toString();
    channel.preset = attributes.value("Preset"_L1).trimmed().toString();
    if (const auto value = numberAttribute(attributes, "Default"_L1))
        channel.defaultValue = level(*value);
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Group") {
            channel.byte = numberAttribute(xml.attributes(), "Byte"_L1).value_or(0) > 0 ? 1 : 0;
            channel.group = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (xml.name() == u"Colour") {
            channel.colour = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else if (xml.name() == u"Capability") {
            channel.capabilities.append(readCapability(xml));
        } else {
            xml.skipCurrentElement();
        }
    }
    return channel;
}

struct QlcMode
{
    QString name;
    QStringList channels; // channel names in DMX order
};

QlcMode readMode(QXmlStreamReader &xml)
{
    QlcMode mode;
    mode.name = xml.attributes().value("Name"_L1).toString();
    struct Numbered
    {
        int number;
        QString name;
    };
    QList<Numbered> channels;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Channel") {
            // The number is the DMX offset; a channel without one goes after the numbered ones.
            const int number = numberAttribute(xml.attributes(), "Number"_L1)
                                   .value_or(std::numeric_limits<int>::max());
            channels.append({ number, xml.readElementText(QXmlStreamReader::SkipChildElements) });
        } else {
            xml.skipCurrentElement();
        }
    }
    std::stable_sort(channels.begin(), channels.end(),
        [](const Numbered &a, const Numbered &b) { return a.number < b.number; });
    for (const Numbered &channel : channels)
        mode.channels.append(channel.name);
    return mode;
}

// ------------------------------------------------------------------------------------------
// The kind of a QLC+ channel. Every channel is looked up by its preset first, then by its
// group (with its byte, the colour of an intensity channel and words of its name); within a
// stage the first matching row wins. A channel no row matches is of unknown kind, and the
// mapping's word rules decide. Keep docs/qlc-import.md in step.

enum class By { Preset, Group };

constexpr int AnyByte = -1;
constexpr int GroupByte = -2; // the byte of the channel's group

struct KindRow
{
    By by;
    const char *key; // Preset: the preset; Group: the group, nullptr for any group
    int byte; // Group: 0 coarse, 1 fine, AnyByte; Preset: the byte it stands for
    const char *colour; // Group: <Colour> of the channel; "" none, nullptr any
    const char *words; // one of these words must be in the name; nullptr: no condition
    const char *also; // and one of these as well
    bool colours; // Group: the capabilities show colours
    ChannelKind kind; // Unknown for a fine channel of a group: the group's own kind
    Emitter emitter;
};

constexpr KindRow preset(
    const char *name, ChannelKind kind, int byte = 0, Emitter emitter = Emitter::None)
{
    return { By::Preset, name, byte, nullptr, nullptr, nullptr, false, kind, emitter };
}

constexpr KindRow group(const char *name, int byte, ChannelKind kind, const char *words = nullptr,
    const char *also = nullptr)
{
    return { By::Group, name, byte, nullptr, words, also, false, kind, Emitter::None };
}

constexpr KindRow intensity(const char *colour, Emitter emitter)
{
    return { By::Group, "Intensity", GroupByte, colour, nullptr, nullptr, false,
        emitter == Emitter::None ? ChannelKind::Intensity : ChannelKind::ColourIntensity, emitter };
}

constexpr KindRow colourSelection(ChannelKind kind)
{
    return { By::Group, "Colour", 0, nullptr, nullptr, nullptr, true, kind, Emitter::None };
}

using K = ChannelKind;
using E = Emitter;

constexpr auto KindTable = std::to_array<KindRow>({
    // --- presets ---
    preset("PositionPan", K::Pan),
    preset("PositionPanFine", K::Pan, 1),
    preset("PositionTilt", K::Tilt),
    preset("PositionTiltFine", K::Tilt, 1),
    preset("SpeedPanTiltSlowFast", K::PanTiltSpeed),
    preset("SpeedPanTiltFastSlow", K::PanTiltSpeed),
    preset("SpeedPanSlowFast", K::PanTiltSpeed),
    preset("SpeedPanFastSlow", K::PanTiltSpeed),
    preset("SpeedTiltSlowFast", K::PanTiltSpeed),
    preset("SpeedTiltFastSlow", K::PanTiltSpeed),
    preset("IntensityMasterDimmer", K::Intensity),
    preset("IntensityMasterDimmerFine", K::Intensity, 1),
    preset("IntensityDimmer", K::Intensity),
    preset("IntensityDimmerFine", K::Intensity, 1),
    preset("IntensityRed", K::ColourIntensity, 0, E::Red),
    preset("IntensityRedFine", K::ColourIntensity, 1, E::Red),
    preset("IntensityGreen", K::ColourIntensity, 0, E::Green),
    preset("IntensityGreenFine", K::ColourIntensity, 1, E::Green),
    preset("IntensityBlue", K::ColourIntensity, 0, E::Blue),
    preset("IntensityBlueFine", K::ColourIntensity, 1, E::Blue),
    preset("IntensityAmber", K::ColourIntensity, 0, E::Amber),
    preset("IntensityAmberFine", K::ColourIntensity, 1, E::Amber),
    preset("IntensityWhite", K::ColourIntensity, 0, E::White),
    preset("IntensityWhiteFine", K::ColourIntensity, 1, E::White),
    preset("IntensityUV", K::ColourIntensity, 0, E::UV),
    preset("IntensityUVFine", K::ColourIntensity, 1, E::UV),
    preset("IntensityCyan", K::ColourIntensity, 0, E::Cyan),
    preset("IntensityCyanFine", K::ColourIntensity, 1, E::Cyan),
    preset("IntensityMagenta", K::ColourIntensity, 0, E::Magenta),
    preset("IntensityMagentaFine", K::ColourIntensity, 1, E::Magenta),
    preset("IntensityYellow", K::ColourIntensity, 0, E::Yellow),
    preset("IntensityYellowFine", K::ColourIntensity, 1, E::Yellow),
    preset("IntensityLime", K::ColourIntensity, 0, E::Lime),
    preset("IntensityIndigo", K::ColourIntensity, 0, E::Indigo),
    preset("IntensityHue", K::ColourMixer),
    preset("IntensityHueFine", K::ColourMixer, 1),
    preset("IntensitySaturation", K::ColourMixer),
    preset("IntensitySaturationFine", K::ColourMixer, 1),
    preset("IntensityLightness", K::ColourMixer),
    preset("IntensityLightnessFine", K::ColourMixer, 1),
    preset("IntensityValue", K::ColourMixer),
    preset("IntensityValueFine", K::ColourMixer, 1),
    preset("ColorWheel", K::ColourWheel),
    preset("ColorWheelFine", K::ColourWheel, 1),
    preset("ColorMacro", K::ColourMacro),
    preset("ColorRGBMixer", K::ColourMixer),
    preset("ColorCTOMixer", K::ColourMixer),
    preset("ColorCTCMixer", K::ColourMixer),
    preset("ColorCTBMixer", K::ColourMixer),
    preset("GoboWheel", K::GoboWheel),
    preset("GoboWheelFine", K::GoboWheel, 1),
    preset("GoboIndex", K::GoboRotation),
    preset("GoboIndexFine", K::GoboRotation, 1),
    preset("ShutterStrobeSlowFast", K::Shutter),
    preset("ShutterStrobeFastSlow", K::Shutter),
    preset("ShutterIrisMinToMax", K::Iris),
    preset("ShutterIrisMaxToMin", K::Iris),
    preset("ShutterIrisFine", K::Iris, 1),
    preset("BeamFocusNearFar", K::Focus),
    preset("BeamFocusFarNear", K::Focus),
    preset("BeamFocusFine", K::Focus, 1),
    preset("BeamZoomSmallBig", K::Zoom),
    preset("BeamZoomBigSmall", K::Zoom),
    preset("BeamZoomFine", K::Zoom, 1),
    preset("PrismRotationSlowFast", K::PrismRotation),
    preset("PrismRotationFastSlow", K::PrismRotation),
    preset("NoFunction", K::Nothing),

    // --- groups ---
    group("Pan", GroupByte, K::Pan),
    group("Tilt", GroupByte, K::Tilt),
    intensity("Red", E::Red),
    intensity("Green", E::Green),
    intensity("Blue", E::Blue),
    intensity("Amber", E::Amber),
    intensity("White", E::White),
    intensity("UV", E::UV),
    intensity("Cyan", E::Cyan),
    intensity("Magenta", E::Magenta),
    intensity("Yellow", E::Yellow),
    intensity("Lime", E::Lime),
    intensity("Indigo", E::Indigo),
    intensity("", E::None),
    intensity(nullptr, E::Other),
    // Every other fine channel keeps its group's kind; the mapping has no fine attribute for it.
    group(nullptr, 1, K::Unknown),
    group("Colour", 0, K::ColourMacro, "macro|macros|preset|presets"),
    group("Colour", 0, K::ColourWheel, "wheel"),
    colourSelection(K::ColourWheel),
    group("Gobo", 0, K::GoboRotation, Words::GoboRotation),
    group("Gobo", 0, K::GoboWheel),
    group("Shutter", 0, K::Blade, "blade|blades"),
    group("Shutter", 0, K::Iris, "iris"),
    group("Shutter", 0, K::Shutter),
    group("Prism", 0, K::PrismRotation, Words::Rotation),
    group("Prism", 0, K::Prism),
    group("Speed", 0, K::StrobeSpeed, "strob*"),
    group("Speed", 0, K::PanTiltSpeed, Words::Movement),
    group("Speed", 0, K::GoboRotation, "gobo"),
    group("Speed", 0, K::LaserRotation, Words::Laser, Words::Rotation),
    group("Speed", 0, K::Speed), // program, chase, fan speeds …
    group("Effect", 0, K::EffectSpeed, "speed|sensitivity"),
    group("Effect", 0, K::PanTiltMacro, Words::PanTilt, Words::Macro),
    group("Effect", 0, K::PanTiltMacro, Words::MovementOnly),
    group("Effect", 0, K::EffectMacro, Words::Macro),
    group("Effect", 0, K::Frost, "frost"),
    group("Effect", 0, K::LaserRotation, Words::Laser, Words::Rotation),
    group("Effect", 0, K::EffectRotation, Words::Rotation),
    group("Effect", 0, K::Program, Words::Program),
    group("Effect", 0, K::Show, Words::Show),
    group("Effect", 0, K::Effect),
    group("Maintenance", 0, K::PanTiltMacro, Words::Movement, Words::Macro),
    group("Maintenance", 0, K::PanTiltSpeed, Words::PanTilt, "speed"),
    // Reset, lamp and settings channels: no catalogue default (255 for a dimmer) may fire them.
    group("Maintenance", AnyByte, K::Maintenance),
});

// The kind a fine channel of a group keeps: what the group stands for.
ChannelKind groupKind(const QString &group)
{
    static const QHash<QString, ChannelKind> kinds { { u"colour"_s, K::ColourWheel },
        { u"gobo"_s, K::GoboWheel }, { u"shutter"_s, K::Shutter }, { u"prism"_s, K::Prism },
        { u"speed"_s, K::Speed }, { u"effect"_s, K::Effect }, { u"maintenance"_s, K::Maintenance },
        { u"nothing"_s, K::Nothing } };
    return kinds.value(group.toLower(), K::Unknown);
}

bool equalsIgnoringCase(const QString &text, const char *key)
{
    return text.compare(QLatin1StringView(key), Qt::CaseInsensitive) == 0;
}

// A colour wheel or a colour selection: at least two ranges show a colour (by preset,
// colour value or name).
bool showsColours(const QlcChannel &channel)
{
    int colours = 0;
    for (const QlcCapability &capability : channel.capabilities) {
        if (capability.preset.startsWith(QLatin1StringView("Color")) || !capability.colour.isEmpty()
            || hasWord(capability.text.toLower(), Words::Colours))
            ++colours;
    }
    return colours >= 2;
}

bool matches(const KindRow &row, const QlcChannel &channel, QStringView lowerName)
{
    switch (row.by) {
    case By::Preset:
        if (!equalsIgnoringCase(channel.preset, row.key))
            return false;
        break;
    case By::Group:
        if (channel.group.isEmpty() || (row.key && !equalsIgnoringCase(channel.group, row.key)))
            return false;
        if (row.byte >= 0 && channel.byte != row.byte)
            return false;
        if (row.colour && !equalsIgnoringCase(channel.colour, row.colour))
            return false;
        if (row.colours && !showsColours(channel))
            return false;
        break;
    }
    return (!row.words || hasWord(lowerName, row.words))
        && (!row.also || hasWord(lowerName, row.also));
}

const KindRow *kindRowOf(const QlcChannel &channel)
{
    const QString lowerName = channel.name.toLower();
    for (By stage : { By::Preset, By::Group }) {
        for (const KindRow &row : KindTable) {
            if (row.by == stage && matches(row, channel, lowerName))
                return &row;
        }
    }
    return nullptr;
}

// ------------------------------------------------------------------------------------------
// Capabilities in neutral words. Presets are the file's own marks; a capability without one is
// read from its text, and such a guess is never marked.

bool isWheel(ChannelKind kind)
{
    return kind == K::ColourWheel || kind == K::GoboWheel;
}

std::optional<Rgb> colourOf(const QString &text)
{
    if (!text.startsWith(u'#') || text.size() != 7)
        return std::nullopt;
    bool ok = false;
    const uint rgb = QStringView(text).sliced(1).toUInt(&ok, 16);
    return ok ? std::optional<Rgb>(rgb) : std::nullopt;
}

Speed speedOfPreset(const QString &preset)
{
    if (preset.endsWith(u"SlowToFast"_s, Qt::CaseInsensitive)
        || preset.endsWith(u"SlowFast"_s, Qt::CaseInsensitive))
        return Speed::SlowToFast;
    if (preset.endsWith(u"FastToSlow"_s, Qt::CaseInsensitive)
        || preset.endsWith(u"FastSlow"_s, Qt::CaseInsensitive))
        return Speed::FastToSlow;
    return Speed::Unspecified;
}

constexpr const char *WheelMoves = "rotation|rotate|rotating|rot|spin|spinning|shake|shaking|"
                                   "scroll|scrolling|random|rainbow|strob*|flash*|cw|ccw|speed|"
                                   "bounce|stop|wobble|vibrat*|index*|continuous|cycle|cycling|"
                                   "auto";

// A colour wheel's open position: named open, or white and showing no other colour.
bool isOpenSlotText(const QString &text, const QList<Rgb> &colours)
{
    const QString lower = text.toLower();
    if (hasWord(lower, "open"))
        return true;
    const bool white = colours.isEmpty() || colours.first() == 0xffffff;
    return white && lower == u"white";
}

// A range that moves a wheel, read from its text.
CapabilityKind wheelMovement(const QString &lowerText)
{
    if (hasWord(lowerText, "shake|shaking"))
        return CapabilityKind::WheelShake;
    if (hasWord(lowerText, "scroll|scrolling|rainbow"))
        return CapabilityKind::WheelScroll;
    if (hasWord(lowerText, "random"))
        return CapabilityKind::WheelRandom;
    if (hasWord(lowerText, "strob*|flash*"))
        return CapabilityKind::Strobe;
    if (hasWord(lowerText, "rotation|rotate|rotating|rot|spin|spinning|cw|ccw|continuous"))
        return CapabilityKind::WheelRotation;
    return CapabilityKind::Unknown;
}

// A capability with a preset: what the preset says.
void fromPreset(Capability &c, const QlcCapability &raw, ChannelKind channelKind)
{
    const QString preset = raw.preset;
    const QString lower = preset.toLower();
    c.marked = true;
    c.speed = speedOfPreset(preset);
    if (equalsIgnoringCase(preset, "ShutterOpen")) {
        c.kind = isWheel(channelKind) ? CapabilityKind::WheelSlot : CapabilityKind::ShutterOpen;
        c.open = isWheel(channelKind);
    } else if (equalsIgnoringCase(preset, "ShutterClose")) {
        c.kind = CapabilityKind::ShutterClosed;
    } else if (equalsIgnoringCase(preset, "StrobeFreqRange")) {
        c.kind = CapabilityKind::Strobe;
        c.frequencyAtMin = raw.value1;
        c.frequencyAtMax = raw.value2;
        if (raw.value1 > 0 && raw.value2 > 0 && raw.value1 != raw.value2)
            c.speed = raw.value1 < raw.value2 ? Speed::SlowToFast : Speed::FastToSlow;
    } else if (equalsIgnoringCase(preset, "StrobeFrequency")) {
        c.kind = CapabilityKind::Strobe;
        c.speed = Speed::Constant;
        c.frequencyAtMin = c.frequencyAtMax = raw.value1;
    } else if (lower.startsWith(u"strobe")) {
        c.kind = CapabilityKind::Strobe;
        c.random = lower.contains(u"random");
    } else if (lower.startsWith(u"pulse") || lower.startsWith(u"ramp")) {
        c.kind = CapabilityKind::Pulse;
    } else if (equalsIgnoringCase(preset, "SlowToFast")
        || equalsIgnoringCase(preset, "FastToSlow")) {
        c.kind = CapabilityKind::Speed;
    } else if (equalsIgnoringCase(preset, "ColorMacro")
        || equalsIgnoringCase(preset, "ColorDoubleMacro")) {
        c.kind = channelKind == K::ColourWheel ? CapabilityKind::WheelSlot
                                               : CapabilityKind::ColourPreset;
        if (const auto first = colourOf(raw.colour))
            c.colours << *first;
        if (const auto second = colourOf(raw.colour2))
            c.colours << *second;
        // A split slot whose second colour the file does not give still shows two.
        if ((raw.twoColours || equalsIgnoringCase(preset, "ColorDoubleMacro"))
            && c.colours.size() < 2)
            c.colours << c.colours.value(0, 0);
        c.open = !c.isSplit() && isOpenSlotText(raw.text, c.colours);
    } else if (equalsIgnoringCase(preset, "GoboMacro")) {
        c.kind = isWheel(channelKind) ? CapabilityKind::WheelSlot : CapabilityKind::Unknown;
        c.open = hasWord(raw.text.toLower(), "open");
    } else if (lower.contains(u"shake")) {
        c.kind = CapabilityKind::WheelShake;
    } else if (lower.contains(u"rotation") || lower.contains(u"clockwise")) {
        c.kind = isWheel(channelKind) ? CapabilityKind::WheelRotation : CapabilityKind::Rotation;
    } else if (lower.contains(u"random")) {
        c.kind = CapabilityKind::WheelRandom;
    } else if (lower.contains(u"scroll")) {
        c.kind = CapabilityKind::WheelScroll;
    } else {
        c.kind = CapabilityKind::Unknown;
        c.marked = false;
    }
}

// The speed a strobe's text gives: "slow to fast", "fast - slow", "5 Hz" (one speed), "1 Hz -
// 20 Hz" (a sweep).
void readFrequencies(Capability &c, const QString &lowerText)
{
    static const QRegularExpression hertz(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*hz\\b"));
    QList<double> found;
    for (const QRegularExpressionMatch &match : hertz.globalMatch(lowerText))
        found << match.captured(1).replace(u',', u'.').toDouble();
    if (found.size() == 1) {
        c.speed = Speed::Constant;
        c.frequencyAtMin = c.frequencyAtMax = found.first();
    } else if (found.size() == 2 && found[0] != found[1]) {
        c.frequencyAtMin = found[0];
        c.frequencyAtMax = found[1];
        c.speed = found[0] < found[1] ? Speed::SlowToFast : Speed::FastToSlow;
    } else if (hasWord(lowerText, "slow") && hasWord(lowerText, "fast")) {
        c.speed = lowerText.indexOf(u"slow") < lowerText.indexOf(u"fast") ? Speed::SlowToFast
                                                                          : Speed::FastToSlow;
    }
}

// A capability without a preset: what its text says, never marked.
void fromText(Capability &c, const QlcCapability &raw, ChannelKind channelKind)
{
    const QString text = raw.text.toLower();
    if (isWheel(channelKind)) {
        if (hasWord(text, WheelMoves)) {
            c.kind = wheelMovement(text);
            return;
        }
        if (const auto first = colourOf(raw.colour))
            c.colours << *first;
        if (const auto second = colourOf(raw.colour2))
            c.colours << *second;
        if (raw.twoColours && c.colours.size() < 2)
            c.colours << c.colours.value(0, 0);
        if (channelKind == K::GoboWheel) {
            // Files without presets name their gobos freely: "Dots", "Flame".
            c.kind = CapabilityKind::WheelSlot;
            c.open = hasWord(text, "open");
        } else if (!c.colours.isEmpty() || isOpenSlotText(raw.text, c.colours)) {
            c.kind = CapabilityKind::WheelSlot;
            c.open = !c.isSplit() && isOpenSlotText(raw.text, c.colours);
        }
        return;
    }
    if (hasWord(text, "open")
        && !hasWord(text, "close|closed|strob*|flash*|pulse*|random|blackout|ramp*")) {
        c.kind = CapabilityKind::ShutterOpen;
    } else if (hasWord(text, "strob*|flash*")
        && !hasWord(text, "open|close|closed|off|no|blackout")) {
        c.kind = CapabilityKind::Strobe;
        c.random = hasWord(text, "random");
        readFrequencies(c, text);
    } else if (hasWord(text, "close|closed|blackout") && !hasWord(text, "open|strob*|flash*")) {
        c.kind = CapabilityKind::ShutterClosed;
    }
}

Capability neutralCapability(const QlcCapability &raw, ChannelKind channelKind)
{
    Capability c;
    if (raw.min >= 0 && raw.max >= 0) {
        c.min = std::min(raw.min, raw.max);
        c.max = std::max(raw.min, raw.max);
    }
    c.text = raw.text;
    const bool movesWheel = isWheel(channelKind) && hasWord(raw.text.toLower(), WheelMoves);
    if (!raw.preset.isEmpty() && !movesWheel)
        fromPreset(c, raw, channelKind);
    else
        fromText(c, raw, channelKind);
    return c;
}

// Channels of a mode name channels of the definition; a name with stray blanks still finds
// its channel. The first channel of a name wins, as QLC+ keeps names unique.
class ChannelIndex
{
public:
    explicit ChannelIndex(const QList<QlcChannel> &channels)
    {
        for (int i = 0; i < channels.size(); ++i) {
            const QString &name = channels[i].name;
            if (!m_exact.contains(name))
                m_exact.insert(name, i);
            const QString loose = name.simplified();
            if (!m_loose.contains(loose))
                m_loose.insert(loose, i);
        }
    }

    int find(const QString &name) const
    {
        const int exact = m_exact.value(name, -1);
        return exact >= 0 ? exact : m_loose.value(name.simplified(), -1);
    }

private:
    QHash<QString, int> m_exact;
    QHash<QString, int> m_loose;
};

// A channel of a mode that another channel switches (<Alias>) keeps its own meaning in the
// profile; the meanings it takes in the switching channel's ranges are reported once, at the
// channel's first slot in the mode.
void reportAliases(const QList<QlcChannel> &channels, const QlcMode &mode, int modeIndex,
    QList<ReportEntry> &losses)
{
    QStringList switched; // the mode's switched channels, in the order the file names them
    QHash<QString, QString> triggerOf;
    QHash<QString, QStringList> meaningsOf;
    for (const QlcChannel &trigger : channels) {
        for (const QlcCapability &capability : trigger.capabilities) {
            for (const QlcCapability::Alias &alias : capability.aliases) {
                if (alias.mode != mode.name || alias.with.isEmpty() || alias.with == alias.channel)
                    continue;
                if (!triggerOf.contains(alias.channel)) {
                    switched << alias.channel;
                    triggerOf.insert(alias.channel, trigger.name);
                }
                QStringList &meanings = meaningsOf[alias.channel];
                if (!meanings.contains(alias.with))
                    meanings << alias.with;
            }
        }
    }
    for (const QString &channel : std::as_const(switched)) {
        const qsizetype slot = mode.channels.indexOf(channel);
        if (slot < 0)
            continue;
        losses << ReportEntry { ReportEntry::What::SourceLoss, int(slot) + 1, channel, 0,
            Msg::switchingMeanings(
                int(slot) + 1, channel, triggerOf.value(channel), {}, meaningsOf.value(channel)),
            modeIndex };
    }
}

Result<Definition> readDefinition(QXmlStreamReader &xml, const QString &fileName)
{
    Definition definition;
    definition.fileName = fileName;
    QList<QlcChannel> channels;
    QList<QlcMode> modes;

    const bool isDefinition = xml.readNextStartElement() && xml.name() == u"FixtureDefinition";
    if (isDefinition) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"Manufacturer")
                definition.manufacturer
                    = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (xml.name() == u"Model")
                definition.model
                    = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (xml.name() == u"Type")
                definition.categories
                    << xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (xml.name() == u"Channel")
                channels.append(readChannel(xml));
            else if (xml.name() == u"Mode")
                modes.append(readMode(xml));
            else
                xml.skipCurrentElement();
        }
    }
    // The whole document must be well-formed, not just the part we use.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        return Refusal { .reason = Reason::QlcNotXml,
            .number = xml.lineNumber(),
            .count = xml.columnNumber(),
            .file = fileName,
            .text = xml.errorString() };
    }
    if (!isDefinition)
        return Refusal { .reason = Reason::QlcNotDefinition, .file = fileName };
    if (modes.isEmpty())
        return Refusal { .reason = Reason::QlcNoMode, .file = fileName };

    for (const QlcChannel &channel : std::as_const(channels))
        definition.channels << neutralChannel(channel);
    const ChannelIndex index(channels);
    for (const QlcMode &qlcMode : std::as_const(modes)) {
        Mode mode;
        mode.name = qlcMode.name;
        for (const QString &reference : qlcMode.channels)
            mode.channels << ModeSlot { index.find(reference), reference };
        reportAliases(channels, qlcMode, int(definition.modes.size()), definition.losses);
        definition.modes << mode;
    }
    return definition;
}

} // namespace

bool looksLikeQlcDefinition(QByteArrayView firstBytes)
{
    return firstBytes.contains(QByteArrayView("<FixtureDefinition"));
}

Result<Definition> readQlcDefinition(const QByteArray &bytes, const QString &fileName)
{
    QXmlStreamReader xml(bytes);
    return readDefinition(xml, fileName);
}

Channel neutralChannel(const QlcChannel &qlc)
{
    Channel channel;
    channel.key = qlc.name;
    channel.name = qlc.name;
    channel.defaultValue = qlc.defaultValue;
    channel.sourceKind = qlc.preset.isEmpty() ? qlc.group : qlc.preset;
    if (const KindRow *row = kindRowOf(qlc)) {
        channel.kind
            = row->kind == K::Unknown && row->by == By::Group ? groupKind(qlc.group) : row->kind;
        channel.colour = row->emitter;
        channel.fine.byte = row->by == By::Preset ? row->byte : qlc.byte;
    } else {
        channel.fine.byte = qlc.byte;
        // A fine byte no row took (Beam, Nothing …) is still a fine byte.
    }
    for (const QlcCapability &capability : qlc.capabilities)
        channel.capabilities << neutralCapability(capability, channel.kind);
    // A strobe preset on the channel itself stands for the whole channel, unless a range of it
    // says more.
    if (qlc.preset.startsWith(u"ShutterStrobe"_s, Qt::CaseInsensitive)) {
        const bool described = std::any_of(
            channel.capabilities.begin(), channel.capabilities.end(), [](const Capability &c) {
                return c.kind == CapabilityKind::Strobe
                    || (c.kind == CapabilityKind::Speed && c.marked);
            });
        if (!described) {
            Capability whole;
            whole.min = 0;
            whole.max = 255;
            whole.kind = CapabilityKind::Strobe;
            whole.marked = true;
            whole.speed = speedOfPreset(qlc.preset);
            channel.capabilities << whole;
        }
    }
    return channel;
}

int qlcAttributeOf(const QlcChannel &channel)
{
    return attributeOf(neutralChannel(channel));
}

QList<QlcChannel> qlcChannelsFor(int attribute, const QString &name)
{
    QList<QlcChannel> channels;
    if (attribute == Attr::None || effectiveAttribute(attribute) == Attr::Generic)
        return channels;
    // The first of a row's alternative words, when `name` has none of them.
    const auto wordFor = [&name](const char *alternatives) {
        if (!alternatives || hasWord(name.toLower(), alternatives))
            return QString();
        const QLatin1StringView all(alternatives);
        QLatin1StringView first = all.first(all.contains(u'|') ? all.indexOf(u'|') : all.size());
        if (first.endsWith(u'*'))
            first.chop(1);
        return QString(u' ' + first);
    };
    const auto keep = [&](const QlcChannel &channel) {
        if (qlcAttributeOf(channel) == attribute)
            channels << channel;
    };
    for (By stage : { By::Preset, By::Group }) {
        for (const KindRow &row : KindTable) {
            if (row.by != stage || row.colours || (row.by == By::Group && !row.key))
                continue;
            QlcChannel channel;
            channel.name = (name + wordFor(row.words) + wordFor(row.also)).trimmed();
            if (row.by == By::Preset) {
                channel.preset = QLatin1StringView(row.key);
            } else {
                channel.group = QLatin1StringView(row.key);
                channel.byte = row.byte < 0 ? 0 : row.byte;
                channel.colour = QLatin1StringView(row.colour ? row.colour : "");
            }
            keep(channel);
            // A group row of either byte: its fine channel too.
            if (row.by == By::Group && row.byte == GroupByte) {
                channel.byte = 1;
                keep(channel);
            }
        }
    }
    // The word rules, for channels of a group no row of the group stage names.
    for (const WordRule &rule : wordRules()) {
        QlcChannel channel;
        channel.name = (name + wordFor(rule.words) + wordFor(rule.also)).trimmed();
        channel.group = QStringLiteral("Beam");
        keep(channel);
    }
    return channels;
}

} // namespace qx7::Import
