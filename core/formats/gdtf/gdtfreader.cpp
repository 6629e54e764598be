#include "gdtfreader.h"

#include "gdtfarchive.h"

#include "formats/formats.h"
#include "gdtfmessages.h"
#include "model/messages.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>

namespace qx7::Import {

namespace {

// DMX addresses of one break.
constexpr int Universe = 512;
// Values wider than this many bytes do not occur in fixtures; wider offsets lists are refused.
constexpr int MaxBytes = 4;

struct DmxText
{
    quint64 value = 0;
    int bytes = 1;
    bool shifting = false;
};

std::optional<DmxText> parseDmx(QStringView text)
{
    const qsizetype slash = text.indexOf(u'/');
    if (slash <= 0)
        return std::nullopt;
    QStringView count = text.mid(slash + 1).trimmed();
    DmxText dmx;
    if (count.endsWith(u's')) {
        dmx.shifting = true;
        count.chop(1);
    }
    bool okValue = false;
    bool okBytes = false;
    dmx.value = text.first(slash).trimmed().toULongLong(&okValue);
    dmx.bytes = count.toInt(&okBytes);
    if (!okValue || !okBytes || dmx.bytes < 1 || dmx.bytes > MaxBytes)
        return std::nullopt;
    return dmx;
}

quint64 maxOf(int bytes)
{
    return (quint64(1) << (8 * bytes)) - 1;
}

quint64 atResolution(const DmxText &dmx, int bytes)
{
    const quint64 value = std::min(dmx.value, maxOf(dmx.bytes));
    if (dmx.bytes == bytes)
        return value;
    if (dmx.shifting) {
        return dmx.bytes < bytes ? value << (8 * (bytes - dmx.bytes))
                                 : value >> (8 * (dmx.bytes - bytes));
    }
    // Mirroring scales the whole range: the top of one resolution is the top of the other.
    // Both factors are below 2^32, so the product fits.
    return value * maxOf(bytes) / maxOf(dmx.bytes);
}

QStringView value(const QXmlStreamReader &xml, const char *name)
{
    return xml.attributes().value(QLatin1StringView(name));
}

QString attr(const QXmlStreamReader &xml, QLatin1StringView name)
{
    return xml.attributes().value(name).toString();
}

// ---- what description.xml says, before it becomes the neutral description

struct RawSet
{
    QString name;
    std::optional<DmxText> from;
    int slot = 0; // 1-based wheel slot, 0 for none
    std::optional<double> physicalFrom;
    std::optional<double> physicalTo;
};

struct RawFunction
{
    QString name;
    QString attribute;
    QString wheel;
    std::optional<DmxText> from;
    std::optional<DmxText> defaultValue;
    bool modeMaster = false;
    double physicalFrom = 0;
    double physicalTo = 1;
    QList<RawSet> sets;
};

struct RawChannel
{
    QString dmxBreak;
    QString offset;
    QString defaultValue;
    QString geometry;
    QString initialFunction;
    QString attribute; // of the first logical channel
    int logicalChannels = 0;
    QList<RawFunction> functions; // of the first logical channel
    QStringList furtherAttributes; // of the logical channels after the first
};

struct RawMode
{
    QString name;
    QString geometry;
    QList<RawChannel> channels;
};

struct RawSlot
{
    QString name;
    std::optional<Rgb> colour;
};

struct RawReference
{
    QString top; // the top-level geometry it sits in
    QString geometry; // the top-level geometry it repeats
    QList<std::pair<int, int>> breaks; // DMX break, DMX offset
};

struct RawFixture
{
    bool seen = false;
    QString name;
    QString shortName;
    QString longName;
    QString manufacturer;
    QHash<QString, QList<RawSlot>> wheels;
    QHash<QString, QString> topOf; // geometry name → its top-level geometry
    QList<RawReference> references;
    QList<RawMode> modes;
};

double number(const QXmlStreamReader &xml, QLatin1StringView name, double fallback)
{
    bool ok = false;
    const double value = xml.attributes().value(name).toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

std::optional<Rgb> colourOf(QStringView text)
{
    const auto parts = text.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    std::array<double, 3> v {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v[i]))
            return std::nullopt;
    }
    return cieToRgb(v[0], v[1], v[2]);
}

// The elements the import reads; every other one is Other.
enum class Element : unsigned char {
    Other,
    Gdtf,
    FixtureType,
    Geometries,
    GeometryReference,
    Break,
    Wheels,
    Wheel,
    Slot,
    DmxModes,
    DmxMode,
    DmxChannels,
    DmxChannel,
    LogicalChannel,
    ChannelFunction,
    ChannelSet,
};

Element elementOf(QStringView name)
{
    static const std::pair<const char16_t *, Element> names[] = {
        { u"GDTF", Element::Gdtf },
        { u"FixtureType", Element::FixtureType },
        { u"Geometries", Element::Geometries },
        { u"GeometryReference", Element::GeometryReference },
        { u"Break", Element::Break },
        { u"Wheels", Element::Wheels },
        { u"Wheel", Element::Wheel },
        { u"Slot", Element::Slot },
        { u"DMXModes", Element::DmxModes },
        { u"DMXMode", Element::DmxMode },
        { u"DMXChannels", Element::DmxChannels },
        { u"DMXChannel", Element::DmxChannel },
        { u"LogicalChannel", Element::LogicalChannel },
        { u"ChannelFunction", Element::ChannelFunction },
        { u"ChannelSet", Element::ChannelSet },
    };
    for (const auto &[text, element] : names) {
        if (name == QStringView(text))
            return element;
    }
    return Element::Other;
}

// Reads the parts of description.xml the import uses; the rest is skipped unread. The element
// path decides what an element is: a <Slot> only counts inside <Wheels><Wheel>.
std::optional<QString> readRaw(const QByteArray &bytes, RawFixture &fixture)
{
    QXmlStreamReader xml(bytes);
    QList<Element> path; // the open elements, outermost first
    int geometriesDepth = -1;
    QString currentTop;
    QString currentWheel;
    int referenceDepth = -1;
    bool skipLogical = false;

    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return Msg::gdtfHasDtd();
        if (token == QXmlStreamReader::EndElement) {
            if (!path.isEmpty()) {
                if (path.size() == referenceDepth)
                    referenceDepth = -1;
                if (path.size() == geometriesDepth)
                    geometriesDepth = -1;
                path.removeLast();
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const Element element = elementOf(xml.name());
        const Element parent = path.isEmpty() ? Element::Other : path.last();
        path.append(element);
        const int depth = int(path.size());
        const auto inChannel = [&fixture] {
            return !fixture.modes.isEmpty() && !fixture.modes.last().channels.isEmpty();
        };

        if (depth == 1 && element != Element::Gdtf)
            return Msg::gdtfNotFixtureType();
        if (geometriesDepth > 0 && depth > geometriesDepth) {
            const QString geometryName = attr(xml, QLatin1StringView("Name"));
            if (depth == geometriesDepth + 1)
                currentTop = geometryName;
            if (element == Element::GeometryReference) {
                fixture.references.append({ .top = currentTop,
                    .geometry = attr(xml, QLatin1StringView("Geometry")),
                    .breaks = {} });
                referenceDepth = depth;
            } else if (element == Element::Break && referenceDepth > 0
                && depth == referenceDepth + 1) {
                bool okBreak = false;
                bool okOffset = false;
                const int dmxBreak = value(xml, "DMXBreak").toInt(&okBreak);
                const int offset = value(xml, "DMXOffset").toInt(&okOffset);
                fixture.references.last().breaks.append(
                    { okBreak ? dmxBreak : 1, okOffset ? offset : 1 });
            }
            if (!geometryName.isEmpty() && !fixture.topOf.contains(geometryName))
                fixture.topOf.insert(geometryName, currentTop);
            continue;
        }
        switch (element) {
        case Element::FixtureType:
            if (depth == 2 && !fixture.seen) {
                fixture.seen = true;
                fixture.name = attr(xml, QLatin1StringView("Name")).simplified();
                fixture.shortName = attr(xml, QLatin1StringView("ShortName")).simplified();
                fixture.longName = attr(xml, QLatin1StringView("LongName")).simplified();
                fixture.manufacturer = attr(xml, QLatin1StringView("Manufacturer")).simplified();
            }
            break;
        case Element::Geometries:
            if (parent == Element::FixtureType)
                geometriesDepth = depth;
            break;
        case Element::Wheel:
            if (parent == Element::Wheels) {
                currentWheel = attr(xml, QLatin1StringView("Name"));
                fixture.wheels.insert(currentWheel, {});
            }
            break;
        case Element::Slot:
            if (parent == Element::Wheel) {
                fixture.wheels[currentWheel].append(
                    { .name = attr(xml, QLatin1StringView("Name")).simplified(),
                        .colour = colourOf(value(xml, "Color")) });
            }
            break;
        case Element::DmxMode:
            if (parent == Element::DmxModes) {
                fixture.modes.append({ .name = attr(xml, QLatin1StringView("Name")).simplified(),
                    .geometry = attr(xml, QLatin1StringView("Geometry")),
                    .channels = {} });
            }
            break;
        case Element::DmxChannel:
            if (parent == Element::DmxChannels && !fixture.modes.isEmpty()) {
                fixture.modes.last().channels.append(
                    { .dmxBreak = attr(xml, QLatin1StringView("DMXBreak")),
                        .offset = attr(xml, QLatin1StringView("Offset")),
                        .defaultValue = attr(xml, QLatin1StringView("Default")),
                        .geometry = attr(xml, QLatin1StringView("Geometry")),
                        .initialFunction = attr(xml, QLatin1StringView("InitialFunction")),
                        .attribute = {},
                        .logicalChannels = 0,
                        .functions = {},
                        .furtherAttributes = {} });
            }
            break;
        case Element::LogicalChannel:
            if (parent == Element::DmxChannel && inChannel()) {
                RawChannel &channel = fixture.modes.last().channels.last();
                // Logical channels of one DMX channel exclude each other; the first is the
                // channel's own meaning.
                skipLogical = channel.logicalChannels++ > 0;
                if (!skipLogical)
                    channel.attribute = attr(xml, QLatin1StringView("Attribute"));
                else
                    channel.furtherAttributes << attr(xml, QLatin1StringView("Attribute"));
            }
            break;
        case Element::ChannelFunction:
            if (parent == Element::LogicalChannel && !skipLogical && inChannel()) {
                RawFunction function;
                function.name = attr(xml, QLatin1StringView("Name")).simplified();
                function.attribute = attr(xml, QLatin1StringView("Attribute"));
                function.wheel = attr(xml, QLatin1StringView("Wheel"));
                function.from = parseDmx(value(xml, "DMXFrom"));
                if (!xml.attributes().hasAttribute(QLatin1StringView("DMXFrom")))
                    function.from = DmxText {};
                function.defaultValue = parseDmx(value(xml, "Default"));
                function.modeMaster = !value(xml, "ModeMaster").isEmpty();
                function.physicalFrom = number(xml, QLatin1StringView("PhysicalFrom"), 0);
                function.physicalTo = number(xml, QLatin1StringView("PhysicalTo"), 1);
                fixture.modes.last().channels.last().functions.append(function);
            }
            break;
        case Element::ChannelSet:
            if (parent == Element::ChannelFunction && !skipLogical && inChannel()
                && !fixture.modes.last().channels.last().functions.isEmpty()) {
                bool okSlot = false;
                const int slot = value(xml, "WheelSlotIndex").toInt(&okSlot);
                RawSet set { .name = attr(xml, QLatin1StringView("Name")).simplified(),
                    .from = parseDmx(value(xml, "DMXFrom")),
                    .slot = okSlot && slot > 0 ? slot : 0,
                    .physicalFrom = {},
                    .physicalTo = {} };
                if (xml.attributes().hasAttribute(QLatin1StringView("PhysicalFrom")))
                    set.physicalFrom = number(xml, QLatin1StringView("PhysicalFrom"), 0);
                if (xml.attributes().hasAttribute(QLatin1StringView("PhysicalTo")))
                    set.physicalTo = number(xml, QLatin1StringView("PhysicalTo"), 1);
                fixture.modes.last().channels.last().functions.last().sets.append(set);
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return Msg::gdtfNotXml(xml.errorString(), xml.lineNumber(), xml.columnNumber());
    if (!fixture.seen)
        return Msg::gdtfNotFixtureType();
    return std::nullopt;
}

// ---- attribute names

QString normalised(QStringView attribute)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    return attribute.toString().replace(digits, QStringLiteral("(n)"));
}

struct KindRow
{
    const char16_t *pattern;
    ChannelKind kind;
    Emitter colour = Emitter::None;
};

using K = ChannelKind;
using E = Emitter;

// The predefined attributes of GDTF, with "(n)" for their numbers.
const KindRow KindRows[] = {
    { u"Pan", K::Pan },
    { u"Tilt", K::Tilt },
    { u"PanRotate", K::PanTiltSpeed },
    { u"TiltRotate", K::PanTiltSpeed },
    { u"PositionEffect", K::PanTiltMacro },
    { u"PositionEffectRate", K::PanTiltMacro },
    { u"PositionEffectFade", K::PanTiltMacro },
    { u"PositionMSpeed", K::PanTiltSpeed },
    { u"PositionMTime", K::PanTiltSpeed },
    { u"PanTiltMode", K::Maintenance },
    { u"Dimmer", K::Intensity },
    { u"ColorAdd_R", K::ColourIntensity, E::Red },
    { u"ColorAdd_G", K::ColourIntensity, E::Green },
    { u"ColorAdd_B", K::ColourIntensity, E::Blue },
    { u"ColorAdd_C", K::ColourIntensity, E::Cyan },
    { u"ColorAdd_M", K::ColourIntensity, E::Magenta },
    { u"ColorAdd_Y", K::ColourIntensity, E::Yellow },
    { u"ColorAdd_RY", K::ColourIntensity, E::Amber },
    { u"ColorAdd_GY", K::ColourIntensity, E::Lime },
    { u"ColorAdd_GC", K::ColourIntensity, E::Other },
    { u"ColorAdd_BC", K::ColourIntensity, E::Other },
    { u"ColorAdd_BM", K::ColourIntensity, E::Indigo },
    { u"ColorAdd_RM", K::ColourIntensity, E::Other },
    { u"ColorAdd_W", K::ColourIntensity, E::White },
    { u"ColorAdd_WW", K::ColourIntensity, E::WarmWhite },
    { u"ColorAdd_CW", K::ColourIntensity, E::ColdWhite },
    { u"ColorAdd_UV", K::ColourIntensity, E::UV },
    { u"ColorAdd_A", K::ColourIntensity, E::Amber },
    { u"ColorAdd_LG", K::ColourIntensity, E::Lime },
    { u"ColorAdd_O", K::ColourIntensity, E::Other },
    { u"ColorSub_C", K::ColourIntensity, E::Cyan },
    { u"ColorSub_M", K::ColourIntensity, E::Magenta },
    { u"ColorSub_Y", K::ColourIntensity, E::Yellow },
    { u"ColorSub_R", K::ColourMixer },
    { u"ColorSub_G", K::ColourMixer },
    { u"ColorSub_B", K::ColourMixer },
    { u"ColorRGB_Red", K::ColourIntensity, E::Red },
    { u"ColorRGB_Green", K::ColourIntensity, E::Green },
    { u"ColorRGB_Blue", K::ColourIntensity, E::Blue },
    { u"ColorRGB_Cyan", K::ColourIntensity, E::Cyan },
    { u"ColorRGB_Magenta", K::ColourIntensity, E::Magenta },
    { u"ColorRGB_Yellow", K::ColourIntensity, E::Yellow },
    { u"ColorRGB_Quality", K::ColourMixer },
    { u"CTO", K::ColourMixer },
    { u"CTC", K::ColourMixer },
    { u"CTB", K::ColourMixer },
    { u"Tint", K::ColourMixer },
    { u"HSB_Hue", K::ColourMixer },
    { u"HSB_Saturation", K::ColourMixer },
    { u"HSB_Brightness", K::ColourMixer },
    { u"HSB_Quality", K::ColourMixer },
    { u"CIE_X", K::ColourMixer },
    { u"CIE_Y", K::ColourMixer },
    { u"CIE_Brightness", K::ColourMixer },
    { u"Color(n)", K::ColourWheel },
    { u"Color(n)WheelIndex", K::ColourWheel },
    { u"Color(n)WheelSpin", K::WheelRotation },
    { u"Color(n)WheelRandom", K::WheelRotation },
    { u"Color(n)WheelAudio", K::WheelRotation },
    { u"ColorMacro(n)", K::ColourMacro },
    { u"ColorMacro(n)Rate", K::EffectSpeed },
    { u"ColorEffects(n)", K::ColourMacro },
    { u"Shutter(n)", K::Shutter },
    { u"StrobeFrequency", K::StrobeSpeed },
    { u"StrobeRate", K::StrobeSpeed },
    { u"StrobeDuration", K::Effect },
    { u"Iris", K::Iris },
    { u"Focus(n)", K::Focus },
    { u"Focus(n)Adjust", K::Focus },
    { u"Focus(n)Distance", K::Focus },
    { u"Zoom", K::Zoom },
    { u"ZoomModeSpot", K::Zoom },
    { u"ZoomModeBeam", K::Zoom },
    { u"Frost(n)", K::Frost },
    { u"Prism(n)", K::Prism },
    { u"Prism(n)SelectSpin", K::PrismRotation },
    { u"Prism(n)Pos", K::PrismRotation },
    { u"Prism(n)PosRotate", K::PrismRotation },
    { u"Gobo(n)", K::GoboWheel },
    { u"Gobo(n)SelectSpin", K::GoboWheel },
    { u"Gobo(n)SelectShake", K::GoboWheel },
    { u"Gobo(n)SelectEffects", K::GoboWheel },
    { u"Gobo(n)WheelIndex", K::GoboWheel },
    { u"Gobo(n)Pos", K::GoboRotation },
    { u"Gobo(n)PosRotate", K::GoboRotation },
    { u"Gobo(n)PosShake", K::GoboRotation },
    { u"Gobo(n)WheelSpin", K::WheelRotation },
    { u"Gobo(n)WheelShake", K::WheelRotation },
    { u"Gobo(n)WheelRandom", K::WheelRotation },
    { u"Gobo(n)WheelAudio", K::WheelRotation },
    { u"AnimationWheel(n)", K::Effect },
    { u"AnimationWheel(n)Pos", K::EffectRotation },
    { u"AnimationWheel(n)PosRotate", K::EffectRotation },
    { u"AnimationWheel(n)PosShake", K::EffectRotation },
    { u"AnimationIndexRotate", K::EffectRotation },
    { u"AnimationOffset", K::EffectRotation },
    { u"Effects(n)", K::Effect },
    { u"Effects(n)Rate", K::EffectSpeed },
    { u"Effects(n)Fade", K::Effect },
    { u"Effects(n)Pos", K::EffectRotation },
    { u"Effects(n)PosRotate", K::EffectRotation },
    { u"EffectsSync", K::Effect },
    { u"BeamShaper", K::Effect },
    { u"BeamShaperMacro", K::Effect },
    { u"BeamShaperPos", K::EffectRotation },
    { u"BeamShaperPosRotate", K::EffectRotation },
    { u"ShaperRot", K::Blade },
    { u"ShaperMacros", K::Blade },
    { u"ShaperMacrosSpeed", K::Speed },
    { u"Fog(n)", K::FogOutput },
    { u"Haze(n)", K::FogOutput },
    { u"Fan(n)", K::Fan },
    { u"Control(n)", K::Maintenance },
    { u"Function", K::Maintenance },
    { u"LampControl", K::Maintenance },
    { u"LampPowerMode", K::Maintenance },
    { u"DimmerCurve", K::Maintenance },
    { u"Playmode", K::Program },
    { u"PlayBegin", K::Program },
    { u"PlayEnd", K::Program },
    { u"NoFeature", K::Nothing },
    { u"Dummy", K::Nothing },
};

// Families named by how they begin, after the rows above.
const KindRow PrefixRows[] = {
    { u"Shutter(n)Strobe", K::Shutter },
    { u"Iris", K::Iris },
    { u"Frost(n)", K::Frost },
    { u"Blade", K::Blade },
    { u"KeyStone", K::Blade },
    { u"AnimationWheel(n)", K::Effect },
    { u"AnimationSystem", K::Effect },
    { u"Effects(n)Adjust", K::Effect },
    { u"Reset", K::Maintenance },
    { u"LEDFrequency", K::Maintenance },
    { u"Display", K::Maintenance },
    { u"Fixture", K::Maintenance },
};

bool isSpeed(QStringView n)
{
    return n.endsWith(u"MSpeed") || n.endsWith(u"MTime");
}

// ---- names the user reads

QString readableAttribute(const QString &attribute, const GdtfKind &kind)
{
    static const std::array<const char *, 15> emitterNames
        = { "", "Red", "Green", "Blue", "Amber", "White", "Warm White", "Cold White", "UV", "Cyan",
              "Magenta", "Yellow", "Lime", "Indigo", "" };
    if (kind.kind == ChannelKind::ColourIntensity && kind.colour != Emitter::Other) {
        const char *word = emitterNames[static_cast<size_t>(kind.colour)];
        if (*word)
            return QString::fromLatin1(word);
    }
    // "Gobo1PosRotate" → "Gobo 1 Pos Rotate"; "PositionMSpeed" → "Position Speed".
    QString text = attribute;
    text.replace(QStringLiteral("MSpeed"), QStringLiteral(" Speed"));
    text.replace(QStringLiteral("MTime"), QStringLiteral(" Time"));
    QString words;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'_') {
            words += u' ';
            continue;
        }
        if (i > 0) {
            const QChar before = text.at(i - 1);
            const bool acronymEnds = c.isUpper() && before.isUpper() && i + 1 < text.size()
                && text.at(i + 1).isLower();
            const bool boundary = (c.isUpper() && before.isLower()) || acronymEnds
                || (c.isDigit() && before.isLetter()) || (c.isLetter() && before.isDigit());
            if (boundary)
                words += u' ';
        }
        words += c;
    }
    return words.simplified();
}

// ---- capabilities

bool hasWord(const QString &text, QStringView word)
{
    const QString lower = text.toLower();
    qsizetype at = lower.indexOf(word);
    while (at >= 0) {
        const qsizetype end = at + word.size();
        const bool startOk = at == 0 || !lower.at(at - 1).isLetter();
        const bool endOk = end >= lower.size() || !lower.at(end).isLetter();
        if (startOk && endOk)
            return true;
        at = lower.indexOf(word, at + 1);
    }
    return false;
}

// Plain Shutter(n) ranges are open or closed: the names say which, else the physical value
// (0 closed, 1 open) when the range holds one.
std::optional<CapabilityKind> shutterWords(const QString &words)
{
    if (hasWord(words, u"closed") || hasWord(words, u"close") || hasWord(words, u"blackout")
        || hasWord(words, u"off"))
        return CapabilityKind::ShutterClosed;
    if (hasWord(words, u"open") || hasWord(words, u"on"))
        return CapabilityKind::ShutterOpen;
    return std::nullopt;
}

CapabilityKind shutterPhysical(double from, double to)
{
    if (from != to)
        return CapabilityKind::Unknown;
    return to == 0 ? CapabilityKind::ShutterClosed : CapabilityKind::ShutterOpen;
}

CapabilityKind shutterState(const RawFunction &function)
{
    QString words = function.name;
    for (const RawSet &set : function.sets)
        words += u' ' + set.name;
    if (const auto byName = shutterWords(words))
        return *byName;
    return shutterPhysical(function.physicalFrom, function.physicalTo);
}

CapabilityKind shutterState(const RawFunction &function, const RawSet &set)
{
    if (const auto byName = shutterWords(set.name))
        return *byName;
    if (const auto byFunction = shutterWords(function.name))
        return *byFunction;
    return shutterPhysical(set.physicalFrom.value_or(function.physicalFrom),
        set.physicalTo.value_or(function.physicalTo));
}

CapabilityKind capabilityKindOf(const RawFunction &function, bool slotSet)
{
    const QString n = normalised(function.attribute);
    if (n == u"NoFeature" || n == u"Dummy")
        return CapabilityKind::Nothing;
    if (n == u"Shutter(n)")
        return shutterState(function);
    if (n.startsWith(u"Shutter(n)Strobe") || n.startsWith(u"StrobeMode")) {
        const bool plain = n == u"Shutter(n)Strobe" || n == u"Shutter(n)StrobeRandom"
            || n == u"StrobeModeStrobe" || n == u"StrobeModeRandom";
        return plain ? CapabilityKind::Strobe : CapabilityKind::Pulse;
    }
    if (slotSet) {
        if (n.endsWith(u"SelectShake") || n.endsWith(u"WheelShake"))
            return CapabilityKind::WheelShake;
        if (n.endsWith(u"SelectSpin"))
            return CapabilityKind::Rotation;
        return CapabilityKind::WheelSlot;
    }
    if (n.endsWith(u"WheelSpin"))
        return CapabilityKind::WheelRotation;
    if (n.endsWith(u"WheelRandom"))
        return CapabilityKind::WheelRandom;
    if (n.endsWith(u"WheelShake") || n.endsWith(u"SelectShake"))
        return CapabilityKind::WheelShake;
    if (n.endsWith(u"PosRotate") || n.endsWith(u"SelectSpin") || n.endsWith(u"Rotate"))
        return CapabilityKind::Rotation;
    if (isSpeed(n) || n.endsWith(u"Rate") || n == u"StrobeFrequency")
        return CapabilityKind::Speed;
    if (n == u"CTO" || n == u"CTC" || n == u"CTB" || n == u"Tint")
        return CapabilityKind::ColourTemperature;
    if (n == u"ColorMacro(n)")
        return CapabilityKind::ColourPreset;
    if (n == u"Fog(n)" || n == u"Haze(n)")
        return CapabilityKind::FogOutput;
    const GdtfKind kind = gdtfKindOf(function.attribute);
    switch (kind.kind) {
    case ChannelKind::Intensity:
    case ChannelKind::ColourIntensity:
        return CapabilityKind::Intensity;
    case ChannelKind::Pan:
    case ChannelKind::Tilt:
    case ChannelKind::Iris:
    case ChannelKind::Focus:
    case ChannelKind::Zoom:
    case ChannelKind::Frost:
    case ChannelKind::Blade:
    case ChannelKind::GoboRotation:
    case ChannelKind::PrismRotation:
        return CapabilityKind::Position;
    case ChannelKind::Effect:
    case ChannelKind::EffectMacro:
    case ChannelKind::Program:
    case ChannelKind::ColourMacro:
    case ChannelKind::Prism:
        return CapabilityKind::Effect;
    case ChannelKind::Maintenance:
        return CapabilityKind::Maintenance;
    case ChannelKind::Nothing:
        return CapabilityKind::Nothing;
    default:
        return CapabilityKind::Unknown;
    }
}

Speed speedOf(double from, double to)
{
    if (to > from)
        return Speed::SlowToFast;
    if (to < from)
        return Speed::FastToSlow;
    return Speed::Constant;
}

// A function's name unless it is the default one GDTF gives ("Dimmer 1"), then its attribute's.
QString functionText(const RawFunction &function)
{
    static const QRegularExpression defaultName(QStringLiteral("^(.*) \\d+$"));
    const auto match = defaultName.match(function.name);
    if (function.name.isEmpty() || (match.hasMatch() && match.captured(1) == function.attribute)
        || function.name == function.attribute)
        return readableAttribute(function.attribute, gdtfKindOf(function.attribute));
    return function.name;
}

bool isOpenSlot(const QString &name)
{
    return hasWord(name, u"open");
}

// Where set `s` of a function ends: before the next set that starts later, else where the
// function ends.
quint64 setEnd(const RawFunction &function, qsizetype s, quint64 setFrom, quint64 to, int bytes)
{
    for (qsizetype t = s + 1; t < function.sets.size(); ++t) {
        if (!function.sets[t].from)
            continue;
        const quint64 nextFrom = atResolution(*function.sets[t].from, bytes);
        if (nextFrom > setFrom)
            return std::min(to, nextFrom - 1);
    }
    return to;
}

// `repeated` receives the texts of the functions (other than no function) left out because an
// earlier one already describes their levels.
QList<Capability> capabilitiesOf(const RawChannel &channel, int bytes,
    const QHash<QString, QList<RawSlot>> &wheels, const GdtfKind &channelKind,
    QStringList *repeated = nullptr)
{
    const int shift = 8 * (bytes - 1);
    const quint64 top = maxOf(bytes);
    QList<Capability> capabilities;
    quint64 covered = 0; // every value below this has a capability
    bool any = false;
    for (qsizetype i = 0; i < channel.functions.size(); ++i) {
        const RawFunction &function = channel.functions[i];
        if (!function.from)
            continue;
        const quint64 from = std::min(atResolution(*function.from, bytes), top);
        // The range ends where the next function that starts later begins.
        quint64 to = top;
        for (qsizetype j = i + 1; j < channel.functions.size(); ++j) {
            const auto &next = channel.functions[j].from;
            if (!next)
                continue;
            const quint64 nextFrom = atResolution(*next, bytes);
            if (nextFrom > from) {
                to = nextFrom - 1;
                break;
            }
        }
        // Functions that switch with another channel (ModeMaster) repeat ranges already
        // described; the first description of a range stands.
        if (any && from < covered && (function.modeMaster || to < covered)) {
            // A range of no function loses nothing.
            if (repeated && gdtfKindOf(function.attribute).kind != ChannelKind::Nothing
                && !repeated->contains(functionText(function)))
                *repeated << functionText(function);
            continue;
        }
        any = true;
        covered = std::max(covered, to + 1);

        const auto found = wheels.constFind(function.wheel);
        const QList<RawSlot> *wheel = found == wheels.cend() ? nullptr : &*found;
        const bool slotSets = wheel
            && std::any_of(function.sets.begin(), function.sets.end(),
                [](const RawSet &set) { return set.slot > 0; });
        if (slotSets) {
            const CapabilityKind kind = capabilityKindOf(function, true);
            for (qsizetype s = 0; s < function.sets.size(); ++s) {
                const RawSet &set = function.sets[s];
                if (set.slot <= 0 || !set.from)
                    continue;
                const quint64 setFrom = std::clamp(atResolution(*set.from, bytes), from, to);
                const quint64 setTo = setEnd(function, s, setFrom, to, bytes);
                Capability capability;
                capability.min = int(setFrom >> shift);
                capability.max = int(setTo >> shift);
                capability.kind = kind;
                capability.marked = true;
                const RawSlot *slot = set.slot <= wheel->size() ? &(*wheel)[set.slot - 1] : nullptr;
                capability.name = slot && !slot->name.isEmpty() ? slot->name : set.name;
                capability.text = set.name.isEmpty() ? capability.name : set.name;
                if (kind == CapabilityKind::WheelSlot) {
                    capability.open = isOpenSlot(capability.name);
                    if (slot && slot->colour && channelKind.kind == ChannelKind::ColourWheel)
                        capability.colours = { *slot->colour };
                }
                capabilities.append(capability);
            }
            continue;
        }
        const QString n = normalised(function.attribute);
        if (n == u"Shutter(n)" && function.sets.size() > 1) {
            // A plain shutter range often holds a closed and an open part, one set each.
            for (qsizetype s = 0; s < function.sets.size(); ++s) {
                const RawSet &set = function.sets[s];
                if (!set.from)
                    continue;
                const quint64 setFrom = std::clamp(atResolution(*set.from, bytes), from, to);
                const quint64 setTo = setEnd(function, s, setFrom, to, bytes);
                Capability capability;
                capability.min = int(setFrom >> shift);
                capability.max = int(setTo >> shift);
                capability.kind = shutterState(function, set);
                capability.marked = capability.kind != CapabilityKind::Unknown;
                capability.text = set.name.isEmpty() ? functionText(function) : set.name;
                if (!capabilities.isEmpty() && capabilities.last().max >= capability.min)
                    continue;
                // Sets that only mark points of one state ("Closed" at 0, an unnamed set at 1)
                // are one range.
                if (!capabilities.isEmpty() && capabilities.last().kind == capability.kind
                    && capability.kind != CapabilityKind::Unknown
                    && capabilities.last().max + 1 == capability.min) {
                    capabilities.last().max = capability.max;
                    continue;
                }
                capabilities.append(capability);
            }
            continue;
        }
        Capability capability;
        capability.min = int(from >> shift);
        capability.max = int(to >> shift);
        capability.kind = capabilityKindOf(function, false);
        capability.marked = capability.kind != CapabilityKind::Unknown;
        capability.text = functionText(function);
        if (capability.kind == CapabilityKind::Strobe || capability.kind == CapabilityKind::Pulse) {
            // The physical values of a strobe are its frequency in Hz.
            capability.frequencyAtMin = std::max(0.0, function.physicalFrom);
            capability.frequencyAtMax = std::max(0.0, function.physicalTo);
            capability.speed = speedOf(function.physicalFrom, function.physicalTo);
            capability.random = n.contains(u"Random");
        } else if (capability.kind == CapabilityKind::Rotation
            || capability.kind == CapabilityKind::WheelRotation
            || capability.kind == CapabilityKind::Speed) {
            capability.speed
                = speedOf(std::abs(function.physicalFrom), std::abs(function.physicalTo));
        }
        capabilities.append(capability);
    }
    return capabilities;
}

// ---- modes in DMX order

struct Placed
{
    const RawChannel *channel = nullptr;
    int instance = 0; // 1-based repetition of a referenced geometry, 0 when not repeated
    int byte = 0;
    int bytes = 1;
    int coarseAddress = 0;
};

std::optional<QList<int>> offsetsOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == u"None")
        return std::nullopt;
    QList<int> offsets;
    for (const auto part : QStringView(trimmed).split(u',')) {
        bool ok = false;
        const int offset = part.trimmed().toInt(&ok);
        if (!ok || offset < 1 || offset > Universe)
            return std::nullopt;
        offsets.append(offset);
    }
    if (offsets.size() > MaxBytes)
        return std::nullopt;
    return offsets;
}

std::optional<quint64> defaultOf(const RawChannel &channel, int bytes)
{
    if (const auto given = parseDmx(channel.defaultValue))
        return std::min(atResolution(*given, bytes), maxOf(bytes));
    if (channel.functions.isEmpty())
        return std::nullopt;
    // The initial function ("Geometry_Attribute.Attribute.Function"), else the first one.
    const RawFunction *initial = &channel.functions.first();
    const QString wanted = channel.initialFunction.section(u'.', -1);
    for (const RawFunction &function : channel.functions) {
        if (!wanted.isEmpty() && function.name == wanted) {
            initial = &function;
            break;
        }
    }
    const auto value = initial->defaultValue ? initial->defaultValue : initial->from;
    if (!value)
        return std::nullopt;
    return std::min(atResolution(*value, bytes), maxOf(bytes));
}

QString fineSuffix(int byte)
{
    if (byte == 0)
        return {};
    return byte == 1 ? QStringLiteral(" fine") : QStringLiteral(" fine %1").arg(byte);
}

// The share of full output a mode's virtual master dimmer (a Dimmer without DMX address) gives
// by default; 1 when the mode has none. Converted files often default their emitters to full
// under such a dimmer at 0: without the dimmer, those emitters would start at full.
double virtualDimmerShare(const RawMode &mode)
{
    for (const RawChannel &channel : mode.channels) {
        if (offsetsOf(channel.offset) || normalised(channel.attribute) != u"Dimmer")
            continue;
        if (const auto value = defaultOf(channel, 2))
            return double(*value) / double(maxOf(2));
    }
    return 1;
}

// The name a channel's byte at `address` takes in the mode: its attribute in words, the
// repetition's number and the byte's suffix.
QString placedName(const Placed &p, int address)
{
    QString base = readableAttribute(p.channel->attribute, gdtfKindOf(p.channel->attribute));
    if (base.isEmpty())
        base = QStringLiteral("Channel %1").arg(address);
    if (p.instance > 0)
        base += u' ' + QString::number(p.instance);
    return base + fineSuffix(p.byte);
}

// The channel's attribute in words as a list of left-out channels names it.
QString attributeName(const QString &attribute)
{
    const QString words = readableAttribute(attribute, gdtfKindOf(attribute));
    return words.isEmpty() ? attribute : words;
}

void addMode(
    const RawFixture &fixture, const RawMode &mode, qsizetype modeNumber, Definition &definition)
{
    const double emitterShare = virtualDimmerShare(mode);
    const QString modeName
        = mode.name.isEmpty() ? QStringLiteral("Mode %1").arg(modeNumber + 1) : mode.name;
    QMap<int, Placed> placed;
    QList<std::pair<int, Placed>> overlapping; // a later claim of an address already taken
    QMap<int, QStringList> breakNames; // DMX break → names of its channels, left out
    QMap<int, int> breakCounts; // DMX break → how many of its channels were left out
    const auto place = [&placed, &overlapping](int address, const Placed &what) {
        if (address < 1 || address > Universe)
            return;
        if (placed.contains(address))
            overlapping.append({ address, what });
        else
            placed.insert(address, what);
    };
    const auto leaveOut = [&breakNames, &breakCounts](int dmxBreak, const RawChannel &channel) {
        ++breakCounts[dmxBreak];
        const QString name = attributeName(channel.attribute);
        if (!name.isEmpty() && !breakNames[dmxBreak].contains(name))
            breakNames[dmxBreak] << name;
    };
    for (const RawChannel &channel : mode.channels) {
        const auto offsets = offsetsOf(channel.offset);
        if (!offsets)
            continue; // virtual: no DMX address
        const bool overwrite = channel.dmxBreak.trimmed() == u"Overwrite";
        bool okBreak = false;
        int dmxBreak = channel.dmxBreak.toInt(&okBreak);
        if (!okBreak)
            dmxBreak = 1;
        const QString top = fixture.topOf.value(channel.geometry, channel.geometry);
        QList<const RawReference *> references;
        if (top != mode.geometry) {
            for (const RawReference &reference : fixture.references) {
                if (reference.geometry == top && reference.top == mode.geometry)
                    references.append(&reference);
            }
        }
        const int bytes = int(offsets->size());
        const auto placeAll = [&](int instance, int shift) {
            for (int b = 0; b < bytes; ++b) {
                place(offsets->at(b) + shift,
                    { .channel = &channel,
                        .instance = instance,
                        .byte = b,
                        .bytes = bytes,
                        .coarseAddress = offsets->first() + shift });
            }
        };
        if (references.isEmpty()) {
            if (overwrite || dmxBreak == 1)
                placeAll(0, 0);
            else
                leaveOut(dmxBreak, channel);
            continue;
        }
        // Each reference places the channel at its own offset; the repetitions are numbered
        // in DMX order.
        QList<int> shifts;
        for (const RawReference *reference : references) {
            std::optional<std::pair<int, int>> chosen;
            if (overwrite) {
                chosen
                    = reference->breaks.isEmpty() ? std::pair { 1, 1 } : reference->breaks.last();
            } else {
                for (const auto &b : reference->breaks) {
                    if (b.first == dmxBreak) {
                        chosen = b;
                        break;
                    }
                }
                if (!chosen && reference->breaks.isEmpty())
                    chosen = std::pair { dmxBreak, 1 };
            }
            // Only the first break reaches the controller's one start address.
            if (chosen && chosen->first == 1 && chosen->second >= 1 && chosen->second <= Universe)
                shifts.append(chosen->second - 1);
            else if (chosen && chosen->first != 1)
                leaveOut(chosen->first, channel);
        }
        std::sort(shifts.begin(), shifts.end());
        for (qsizetype r = 0; r < shifts.size(); ++r)
            placeAll(shifts.size() > 1 ? int(r) + 1 : 0, shifts[r]);
    }
    if (placed.isEmpty()) {
        if (!mode.channels.isEmpty()) {
            definition.losses << ReportEntry { ReportEntry::What::SourceLoss, 0, {}, 0,
                Msg::gdtfModeLeftOut(modeName) };
        }
        return;
    }

    const int modeIndex = int(definition.modes.size());
    QList<ReportEntry> losses;
    const auto lose = [&losses, modeIndex](int address, const QString &name, const QString &line) {
        losses << ReportEntry { ReportEntry::What::SourceLoss, address, name, 0, line, modeIndex };
    };
    // At most this many names of a left-out break's channels; the count says the rest.
    constexpr qsizetype NamesShown = 4;
    for (auto it = breakCounts.cbegin(); it != breakCounts.cend(); ++it) {
        const QStringList &names = breakNames[it.key()];
        lose(0, {},
            Msg::gdtfBreakLeftOut(it.key(), it.value(),
                names.first(std::min(names.size(), NamesShown)), names.size() > NamesShown));
    }

    Mode out;
    out.name = modeName;
    const int footprint = placed.lastKey();
    const QString prefix = QStringLiteral("%1/").arg(modeNumber + 1);
    for (int address = 1; address <= footprint; ++address) {
        Channel channel;
        channel.key = prefix + QString::number(address);
        const auto it = placed.constFind(address);
        if (it == placed.cend()) {
            channel.kind = ChannelKind::Nothing;
            channel.name = QStringLiteral("No function");
            out.channels.append(
                { .channel = int(definition.channels.size()), .reference = channel.name });
            definition.channels.append(channel);
            continue;
        }
        const Placed &p = *it;
        const GdtfKind kind = gdtfKindOf(p.channel->attribute);
        channel.name = placedName(p, address);
        channel.kind = kind.kind;
        channel.colour = kind.colour;
        channel.sourceKind = p.channel->attribute;
        channel.fine.byte = p.byte;
        if (p.byte > 0)
            channel.fine.coarse = prefix + QString::number(p.coarseAddress);
        if (auto value = defaultOf(*p.channel, p.bytes)) {
            if (kind.kind == ChannelKind::ColourIntensity && emitterShare < 1)
                *value = quint64(std::floor(double(*value) * emitterShare));
            channel.defaultValue = int((*value >> (8 * (p.bytes - 1 - p.byte))) & 0xff);
        }
        if (p.byte == 0) {
            QStringList repeated;
            channel.capabilities
                = capabilitiesOf(*p.channel, p.bytes, fixture.wheels, kind, &repeated);
            QStringList further;
            for (const QString &attribute : p.channel->furtherAttributes) {
                const QString name = attributeName(attribute);
                if (!further.contains(name))
                    further << name;
            }
            if (!further.isEmpty())
                lose(address, channel.name,
                    Msg::gdtfFurtherLogicalChannels(address, channel.name, further));
            if (!repeated.isEmpty())
                lose(address, channel.name,
                    Msg::gdtfRepeatedRanges(address, channel.name, repeated));
        }
        for (const auto &[at, other] : std::as_const(overlapping)) {
            if (at == address)
                lose(address, channel.name,
                    Msg::gdtfAddressTaken(address, channel.name, placedName(other, address)));
        }
        out.channels.append(
            { .channel = int(definition.channels.size()), .reference = channel.name });
        definition.channels.append(channel);
    }
    definition.modes.append(out);
    definition.losses << losses;
}

} // namespace

bool looksLikeGdtf(QByteArrayView head)
{
    // A local file header: signature, then the name's length at 26 and the name at 30.
    static constexpr QByteArrayView name("description.xml");
    if (head.size() < 30 + name.size() || !head.startsWith(QByteArrayView("PK\x03\x04", 4)))
        return false;
    const int length
        = static_cast<unsigned char>(head[26]) | (static_cast<unsigned char>(head[27]) << 8);
    return length == name.size() && head.sliced(30, name.size()) == name;
}

Result<Definition> readGdtfXml(const QByteArray &xml, const QString &fileName)
{
    const auto invalid
        = [&fileName](const QString &why) { return invalidDefinition(fileName, why); };
    RawFixture fixture;
    if (const auto error = readRaw(xml, fixture))
        return invalid(*error);

    Definition definition;
    definition.fileName = fileName;
    definition.manufacturer = fixture.manufacturer;
    definition.model = !fixture.name.isEmpty() ? fixture.name : fixture.longName;
    definition.shortName = fixture.shortName;
    for (qsizetype m = 0; m < fixture.modes.size(); ++m)
        addMode(fixture, fixture.modes[m], m, definition);
    if (definition.modes.isEmpty())
        return invalid(Msg::gdtfNoMode());
    return definition;
}

Result<Definition> readGdtfDefinition(const QByteArray &bytes, const QString &fileName)
{
    const GdtfArchiveRead archive = readGdtfDescription(bytes);
    if (!archive.ok())
        return invalidDefinition(fileName, archive.error);
    return readGdtfXml(archive.description, fileName);
}

GdtfKind gdtfKindOf(QStringView attribute)
{
    const QString n = normalised(attribute);
    for (const KindRow &row : KindRows) {
        if (n == QStringView(row.pattern))
            return { row.kind, row.colour };
    }
    for (const KindRow &row : PrefixRows) {
        if (n.startsWith(QStringView(row.pattern)))
            return { row.kind, row.colour };
    }
    if (isSpeed(n))
        return { n.startsWith(u"Position") || n.startsWith(u"Pan") || n.startsWith(u"Tilt")
                ? ChannelKind::PanTiltSpeed
                : ChannelKind::Speed,
            Emitter::None };
    if (n.endsWith(u"Mode") || n.endsWith(u"Reset"))
        return { ChannelKind::Maintenance, Emitter::None };
    return {};
}

std::optional<Rgb> cieToRgb(double x, double y, double luminance)
{
    if (!(y > 0) || !(luminance > 0) || !std::isfinite(x) || !std::isfinite(y) || x < 0
        || x + y > 1)
        return std::nullopt;
    // xyY to XYZ at Y = 1, then to linear sRGB (IEC 61966-2-1, D65).
    const double X = x / y;
    const double Z = (1 - x - y) / y;
    std::array<double, 3> rgb = {
        3.2406 * X - 1.5372 - 0.4986 * Z,
        -0.9689 * X + 1.8758 + 0.0415 * Z,
        0.0557 * X - 0.2040 + 1.0570 * Z,
    };
    for (double &c : rgb)
        c = std::max(c, 0.0);
    const double brightest = std::max({ rgb[0], rgb[1], rgb[2] });
    if (!(brightest > 0))
        return std::nullopt;
    Rgb out = 0;
    for (double c : rgb) {
        c /= brightest;
        const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
        out = (out << 8) | Rgb(std::lround(std::clamp(encoded, 0.0, 1.0) * 255));
    }
    return out;
}

std::optional<quint64> gdtfDmxValue(QStringView text, int bytes)
{
    const auto dmx = parseDmx(text);
    if (!dmx || bytes < 1 || bytes > MaxBytes)
        return std::nullopt;
    return atResolution(*dmx, bytes);
}

} // namespace qx7::Import
