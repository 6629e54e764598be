#include "gdtfreader.h"

#include "gdtfarchive.h"
#include "gdtfattributes.h"

#include "formats/formats.h"
#include "gdtfmessages.h"
#include "model/messages.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qx7::Import {

namespace {

// DMX addresses of one break.
constexpr int Universe = 512;
// Values wider than this many bytes do not occur in fixtures; wider offsets lists are refused.
constexpr int MaxBytes = 4;

using namespace GdtfLimits;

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
class RawReader
{
public:
    RawReader(const QByteArray &bytes, RawFixture &fixture) : m_xml(bytes), m_fixture(fixture) { }

    // Why the file was refused; nothing when it was read.
    std::optional<QString> read();

private:
    void endElement();
    // False when the outermost element is no <GDTF>.
    bool startElement();
    void readGeometry(Element element, int depth);
    void readElement(Element element, Element parent, int depth);
    void readFixtureType();
    void readDmxChannel();
    void readLogicalChannel();
    void readChannelFunction();
    void readChannelSet();
    bool inChannel() const
    {
        return !m_fixture.modes.isEmpty() && !m_fixture.modes.last().channels.isEmpty();
    }
    RawChannel &channel() { return m_fixture.modes.last().channels.last(); }

    QXmlStreamReader m_xml;
    RawFixture &m_fixture;
    QList<Element> m_path; // the open elements, outermost first
    int m_geometriesDepth = -1;
    QString m_currentTop;
    QString m_currentWheel;
    int m_referenceDepth = -1;
    bool m_skipLogical = false;
    std::optional<QString> m_tooMany; // the limit the description went over
};

std::optional<QString> RawReader::read()
{
    while (!m_xml.atEnd()) {
        const auto token = m_xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return Msg::gdtfHasDtd();
        if (token == QXmlStreamReader::EndElement)
            endElement();
        else if (token == QXmlStreamReader::StartElement && !startElement())
            return Msg::gdtfNotFixtureType();
        if (m_tooMany)
            return m_tooMany;
    }
    if (m_xml.hasError())
        return Msg::gdtfNotXml(m_xml.errorString(), m_xml.lineNumber(), m_xml.columnNumber());
    if (!m_fixture.seen)
        return Msg::gdtfNotFixtureType();
    return std::nullopt;
}

void RawReader::endElement()
{
    if (m_path.isEmpty())
        return;
    if (m_path.size() == m_referenceDepth)
        m_referenceDepth = -1;
    if (m_path.size() == m_geometriesDepth)
        m_geometriesDepth = -1;
    m_path.removeLast();
}

bool RawReader::startElement()
{
    const Element element = elementOf(m_xml.name());
    const Element parent = m_path.isEmpty() ? Element::Other : m_path.last();
    m_path.append(element);
    const int depth = int(m_path.size());
    if (depth == 1 && element != Element::Gdtf)
        return false;
    if (m_geometriesDepth > 0 && depth > m_geometriesDepth)
        readGeometry(element, depth);
    else
        readElement(element, parent, depth);
    return true;
}

// Inside <Geometries>: which top-level geometry each geometry sits in, and the references that
// repeat a geometry at offsets of their own.
void RawReader::readGeometry(Element element, int depth)
{
    const QString geometryName = attr(m_xml, QLatin1StringView("Name"));
    if (depth == m_geometriesDepth + 1)
        m_currentTop = geometryName;
    if (element == Element::GeometryReference) {
        if (m_fixture.references.size() >= MaxReferences) {
            m_tooMany = Msg::gdtfTooManyReferences(MaxReferences);
            return;
        }
        m_fixture.references.append({ .top = m_currentTop,
            .geometry = attr(m_xml, QLatin1StringView("Geometry")),
            .breaks = {} });
        m_referenceDepth = depth;
    } else if (element == Element::Break && m_referenceDepth > 0 && depth == m_referenceDepth + 1) {
        bool okBreak = false;
        bool okOffset = false;
        const int dmxBreak = value(m_xml, "DMXBreak").toInt(&okBreak);
        const int offset = value(m_xml, "DMXOffset").toInt(&okOffset);
        m_fixture.references.last().breaks.append(
            { okBreak ? dmxBreak : 1, okOffset ? offset : 1 });
    }
    if (!geometryName.isEmpty() && !m_fixture.topOf.contains(geometryName))
        m_fixture.topOf.insert(geometryName, m_currentTop);
}

void RawReader::readElement(Element element, Element parent, int depth)
{
    switch (element) {
    case Element::FixtureType:
        if (depth == 2 && !m_fixture.seen)
            readFixtureType();
        break;
    case Element::Geometries:
        if (parent == Element::FixtureType)
            m_geometriesDepth = depth;
        break;
    case Element::Wheel:
        if (parent == Element::Wheels) {
            m_currentWheel = attr(m_xml, QLatin1StringView("Name"));
            m_fixture.wheels.insert(m_currentWheel, {});
        }
        break;
    case Element::Slot:
        if (parent == Element::Wheel) {
            m_fixture.wheels[m_currentWheel].append(
                { .name = attr(m_xml, QLatin1StringView("Name")).simplified(),
                    .colour = colourOf(value(m_xml, "Color")) });
        }
        break;
    case Element::DmxMode:
        if (parent == Element::DmxModes) {
            if (m_fixture.modes.size() >= MaxModes) {
                m_tooMany = Msg::gdtfTooManyModes(MaxModes);
                break;
            }
            m_fixture.modes.append({ .name = attr(m_xml, QLatin1StringView("Name")).simplified(),
                .geometry = attr(m_xml, QLatin1StringView("Geometry")),
                .channels = {} });
        }
        break;
    case Element::DmxChannel:
        if (parent == Element::DmxChannels && !m_fixture.modes.isEmpty())
            readDmxChannel();
        break;
    case Element::LogicalChannel:
        if (parent == Element::DmxChannel && inChannel())
            readLogicalChannel();
        break;
    case Element::ChannelFunction:
        if (parent == Element::LogicalChannel && !m_skipLogical && inChannel())
            readChannelFunction();
        break;
    case Element::ChannelSet:
        if (parent == Element::ChannelFunction && !m_skipLogical && inChannel()
            && !channel().functions.isEmpty())
            readChannelSet();
        break;
    default:
        break;
    }
}

void RawReader::readFixtureType()
{
    m_fixture.seen = true;
    m_fixture.name = attr(m_xml, QLatin1StringView("Name")).simplified();
    m_fixture.shortName = attr(m_xml, QLatin1StringView("ShortName")).simplified();
    m_fixture.longName = attr(m_xml, QLatin1StringView("LongName")).simplified();
    m_fixture.manufacturer = attr(m_xml, QLatin1StringView("Manufacturer")).simplified();
}

void RawReader::readDmxChannel()
{
    if (m_fixture.modes.last().channels.size() >= MaxChannelsPerMode) {
        m_tooMany = Msg::gdtfTooManyChannels(MaxChannelsPerMode);
        return;
    }
    m_fixture.modes.last().channels.append({ .dmxBreak = attr(m_xml, QLatin1StringView("DMXBreak")),
        .offset = attr(m_xml, QLatin1StringView("Offset")),
        .defaultValue = attr(m_xml, QLatin1StringView("Default")),
        .geometry = attr(m_xml, QLatin1StringView("Geometry")),
        .initialFunction = attr(m_xml, QLatin1StringView("InitialFunction")),
        .attribute = {},
        .logicalChannels = 0,
        .functions = {},
        .furtherAttributes = {} });
}

// Logical channels of one DMX channel exclude each other; the first is the channel's own
// meaning.
void RawReader::readLogicalChannel()
{
    RawChannel &raw = channel();
    m_skipLogical = raw.logicalChannels++ > 0;
    if (!m_skipLogical)
        raw.attribute = attr(m_xml, QLatin1StringView("Attribute"));
    else
        raw.furtherAttributes << attr(m_xml, QLatin1StringView("Attribute"));
}

void RawReader::readChannelFunction()
{
    if (channel().functions.size() >= MaxFunctionsPerChannel) {
        m_tooMany = Msg::gdtfTooManyFunctions(MaxFunctionsPerChannel);
        return;
    }
    RawFunction function;
    function.name = attr(m_xml, QLatin1StringView("Name")).simplified();
    function.attribute = attr(m_xml, QLatin1StringView("Attribute"));
    function.wheel = attr(m_xml, QLatin1StringView("Wheel"));
    function.from = parseDmx(value(m_xml, "DMXFrom"));
    if (!m_xml.attributes().hasAttribute(QLatin1StringView("DMXFrom")))
        function.from = DmxText {};
    function.defaultValue = parseDmx(value(m_xml, "Default"));
    function.modeMaster = !value(m_xml, "ModeMaster").isEmpty();
    function.physicalFrom = number(m_xml, QLatin1StringView("PhysicalFrom"), 0);
    function.physicalTo = number(m_xml, QLatin1StringView("PhysicalTo"), 1);
    channel().functions.append(function);
}

void RawReader::readChannelSet()
{
    bool okSlot = false;
    const int slot = value(m_xml, "WheelSlotIndex").toInt(&okSlot);
    RawSet set { .name = attr(m_xml, QLatin1StringView("Name")).simplified(),
        .from = parseDmx(value(m_xml, "DMXFrom")),
        .slot = okSlot && slot > 0 ? slot : 0,
        .physicalFrom = {},
        .physicalTo = {} };
    if (m_xml.attributes().hasAttribute(QLatin1StringView("PhysicalFrom")))
        set.physicalFrom = number(m_xml, QLatin1StringView("PhysicalFrom"), 0);
    if (m_xml.attributes().hasAttribute(QLatin1StringView("PhysicalTo")))
        set.physicalTo = number(m_xml, QLatin1StringView("PhysicalTo"), 1);
    QList<RawSet> &sets = channel().functions.last().sets;
    if (sets.size() >= MaxSetsPerFunction) {
        m_tooMany = Msg::gdtfTooManySets(MaxSetsPerFunction);
        return;
    }
    sets.append(set);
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
    if (const auto kind = gdtfCapabilityKind(function.attribute, slotSet))
        return *kind;
    return shutterState(function);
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

// For each start, the first later one above its bound (-1 for none). Where set `s` of a
// function ends: before the next set that starts later; function `i` of a channel likewise.
// Only the starts above all between them and the one asked about can answer, a falling row
// kept on a stack, so each answer is a binary search there and thousands of ranges stay cheap.
std::vector<qsizetype> firstLaterAbove(
    const std::vector<std::optional<quint64>> &starts, const std::vector<quint64> &bounds)
{
    std::vector<qsizetype> next(starts.size(), -1);
    std::vector<qsizetype> rising; // nearest last; each start above those after it
    for (qsizetype i = qsizetype(starts.size()) - 1; i >= 0; --i) {
        if (!starts[i])
            continue;
        const auto above = std::partition_point(
            rising.begin(), rising.end(), [&](qsizetype j) { return *starts[j] > bounds[i]; });
        if (above != rising.begin())
            next[i] = *(above - 1);
        while (!rising.empty() && *starts[rising.back()] <= *starts[i])
            rising.pop_back();
        rising.push_back(i);
    }
    return next;
}

// The DMX values a function covers, at the channel's resolution.
struct FunctionRange
{
    quint64 from = 0;
    quint64 to = 0;
    int bytes = 1;

    // Down to the coarse byte, which the neutral description keeps.
    int coarse(quint64 value) const { return int(value >> (8 * (bytes - 1))); }

    // Where each set of `function` ends: before the next set that starts later, else where the
    // function ends.
    std::vector<quint64> setEnds(const RawFunction &function) const
    {
        std::vector<std::optional<quint64>> starts;
        std::vector<quint64> bounds;
        for (const RawSet &set : function.sets) {
            starts.push_back(
                set.from ? std::optional(atResolution(*set.from, bytes)) : std::nullopt);
            bounds.push_back(starts.back() ? std::clamp(*starts.back(), from, to) : 0);
        }
        const std::vector<qsizetype> next = firstLaterAbove(starts, bounds);
        std::vector<quint64> ends(starts.size(), to);
        for (size_t s = 0; s < next.size(); ++s) {
            if (next[s] >= 0)
                ends[s] = std::min(to, *starts[size_t(next[s])] - 1);
        }
        return ends;
    }

    // A capability over set `s` of `function` (which has a start), up to `end`.
    Capability setCapability(const RawFunction &function, qsizetype s, quint64 end) const
    {
        const quint64 setFrom = std::clamp(atResolution(*function.sets[s].from, bytes), from, to);
        Capability capability;
        capability.min = coarse(setFrom);
        capability.max = coarse(end);
        return capability;
    }
};

// A function whose sets choose slots of its wheel: a capability per slot.
void addSlotCapabilities(const RawFunction &function, const FunctionRange &range,
    const QList<RawSlot> &wheel, const GdtfKind &channelKind, QList<Capability> &capabilities)
{
    const CapabilityKind kind = capabilityKindOf(function, true);
    const std::vector<quint64> ends = range.setEnds(function);
    for (qsizetype s = 0; s < function.sets.size(); ++s) {
        const RawSet &set = function.sets[s];
        if (set.slot <= 0 || !set.from)
            continue;
        Capability capability = range.setCapability(function, s, ends[size_t(s)]);
        capability.kind = kind;
        capability.marked = true;
        const RawSlot *slot = set.slot <= wheel.size() ? &wheel[set.slot - 1] : nullptr;
        capability.name = slot && !slot->name.isEmpty() ? slot->name : set.name;
        capability.text = set.name.isEmpty() ? capability.name : set.name;
        if (kind == CapabilityKind::WheelSlot) {
            capability.open = isOpenSlot(capability.name);
            if (slot && slot->colour && channelKind.kind == ChannelKind::ColourWheel)
                capability.colours = { *slot->colour };
        }
        capabilities.append(capability);
    }
}

// A plain shutter range often holds a closed and an open part, one set each.
void addShutterCapabilities(
    const RawFunction &function, const FunctionRange &range, QList<Capability> &capabilities)
{
    const std::vector<quint64> ends = range.setEnds(function);
    for (qsizetype s = 0; s < function.sets.size(); ++s) {
        const RawSet &set = function.sets[s];
        if (!set.from)
            continue;
        Capability capability = range.setCapability(function, s, ends[size_t(s)]);
        capability.kind = shutterState(function, set);
        capability.marked = capability.kind != CapabilityKind::Unknown;
        capability.text = set.name.isEmpty() ? functionText(function) : set.name;
        if (!capabilities.isEmpty() && capabilities.last().max >= capability.min)
            continue;
        // Sets that only mark points of one state ("Closed" at 0, an unnamed set at 1) are one
        // range.
        if (!capabilities.isEmpty() && capabilities.last().kind == capability.kind
            && capability.kind != CapabilityKind::Unknown
            && capabilities.last().max + 1 == capability.min) {
            capabilities.last().max = capability.max;
            continue;
        }
        capabilities.append(capability);
    }
}

// A function as one range; `pattern` is its attribute's (gdtfAttributePattern).
Capability functionCapability(
    const RawFunction &function, const FunctionRange &range, const QString &pattern)
{
    Capability capability;
    capability.min = range.coarse(range.from);
    capability.max = range.coarse(range.to);
    capability.kind = capabilityKindOf(function, false);
    capability.marked = capability.kind != CapabilityKind::Unknown;
    capability.text = functionText(function);
    if (capability.kind == CapabilityKind::Strobe || capability.kind == CapabilityKind::Pulse) {
        // The physical values of a strobe are its frequency in Hz.
        capability.frequencyAtMin = std::max(0.0, function.physicalFrom);
        capability.frequencyAtMax = std::max(0.0, function.physicalTo);
        capability.speed = speedOf(function.physicalFrom, function.physicalTo);
        capability.random = pattern.contains(u"Random");
    } else if (capability.kind == CapabilityKind::Rotation
        || capability.kind == CapabilityKind::WheelRotation
        || capability.kind == CapabilityKind::Speed) {
        capability.speed = speedOf(std::abs(function.physicalFrom), std::abs(function.physicalTo));
    }
    return capability;
}

void addCapabilities(const RawFunction &function, const FunctionRange &range,
    const QHash<QString, QList<RawSlot>> &wheels, const GdtfKind &channelKind,
    QList<Capability> &capabilities)
{
    const auto wheel = wheels.constFind(function.wheel);
    const bool slotSets = wheel != wheels.cend()
        && std::any_of(function.sets.begin(), function.sets.end(),
            [](const RawSet &set) { return set.slot > 0; });
    if (slotSets) {
        addSlotCapabilities(function, range, *wheel, channelKind, capabilities);
        return;
    }
    const QString pattern = gdtfAttributePattern(function.attribute);
    if (pattern == u"Shutter(n)" && function.sets.size() > 1)
        addShutterCapabilities(function, range, capabilities);
    else
        capabilities.append(functionCapability(function, range, pattern));
}

// `repeated` receives the texts of the functions (other than no function) left out because an
// earlier one already describes their levels.
QList<Capability> capabilitiesOf(const RawChannel &channel, int bytes,
    const QHash<QString, QList<RawSlot>> &wheels, const GdtfKind &channelKind,
    QStringList *repeated = nullptr)
{
    QList<Capability> capabilities;
    // Function `i` ends before the next function that starts later, else at the channel's top.
    std::vector<std::optional<quint64>> starts;
    std::vector<quint64> bounds;
    for (const RawFunction &function : channel.functions) {
        starts.push_back(
            function.from ? std::optional(atResolution(*function.from, bytes)) : std::nullopt);
        bounds.push_back(starts.back() ? std::min(*starts.back(), maxOf(bytes)) : 0);
    }
    const std::vector<qsizetype> next = firstLaterAbove(starts, bounds);
    QSet<QString> repeatedSeen;
    quint64 covered = 0; // every value below this has a capability
    bool any = false;
    for (qsizetype i = 0; i < channel.functions.size(); ++i) {
        const RawFunction &function = channel.functions[i];
        if (!function.from)
            continue;
        const quint64 from = bounds[size_t(i)];
        const quint64 to
            = next[size_t(i)] < 0 ? maxOf(bytes) : *starts[size_t(next[size_t(i)])] - 1;
        // Functions that switch with another channel (ModeMaster) repeat ranges already
        // described; the first description of a range stands.
        if (any && from < covered && (function.modeMaster || to < covered)) {
            // A range of no function loses nothing.
            if (repeated && gdtfKindOf(function.attribute).kind != ChannelKind::Nothing) {
                const QString text = functionText(function);
                if (!repeatedSeen.contains(text)) {
                    repeatedSeen.insert(text);
                    *repeated << text;
                }
            }
            continue;
        }
        any = true;
        covered = std::max(covered, to + 1);
        addCapabilities(function, { from, to, bytes }, wheels, channelKind, capabilities);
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
        if (offsetsOf(channel.offset) || gdtfAttributePattern(channel.attribute) != u"Dimmer")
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

// Where a mode's channels land: the channel's byte at each DMX address, later claims of an
// address already taken, and the channels of further DMX breaks, which are left out.
struct ModePlacement
{
    ModePlacement(const RawFixture &inFixture, const RawMode &inMode)
        : fixture(inFixture), mode(inMode)
    {
        for (const RawReference &reference : fixture.references) {
            if (reference.top == mode.geometry)
                m_references[reference.geometry].append(&reference);
        }
    }

    const RawFixture &fixture;
    const RawMode &mode;
    QMap<int, Placed> placed;
    QMap<int, QList<Placed>> overlapping; // later claims of an address already taken
    bool tooMany = false; // the mode places more than MaxPlacementsPerMode bytes
    QMap<int, QStringList> breakNames; // DMX break → names of its channels, left out
    QMap<int, int> breakCounts; // DMX break → how many of its channels were left out

    void placeChannel(const RawChannel &channel);

private:
    void place(int address, const Placed &what);
    void placeAll(const RawChannel &channel, const QList<int> &offsets, int instance, int shift);
    void leaveOut(int dmxBreak, const RawChannel &channel);
    QList<const RawReference *> referencesOf(const RawChannel &channel) const;
    QList<int> shiftsOf(const RawChannel &channel, const QList<const RawReference *> &references,
        bool overwrite, int dmxBreak);

    QHash<QString, QList<const RawReference *>> m_references; // of the mode's geometry, by what
                                                              // they repeat
    qsizetype m_placements = 0;
};

void ModePlacement::place(int address, const Placed &what)
{
    if (++m_placements > MaxPlacementsPerMode) {
        tooMany = true;
        return;
    }
    if (address < 1 || address > Universe)
        return;
    if (placed.contains(address))
        overlapping[address].append(what);
    else
        placed.insert(address, what);
}

void ModePlacement::placeAll(
    const RawChannel &channel, const QList<int> &offsets, int instance, int shift)
{
    const int bytes = int(offsets.size());
    for (int b = 0; b < bytes && !tooMany; ++b) {
        place(offsets.at(b) + shift,
            { .channel = &channel,
                .instance = instance,
                .byte = b,
                .bytes = bytes,
                .coarseAddress = offsets.first() + shift });
    }
}

void ModePlacement::leaveOut(int dmxBreak, const RawChannel &channel)
{
    ++breakCounts[dmxBreak];
    const QString name = attributeName(channel.attribute);
    if (!name.isEmpty() && !breakNames[dmxBreak].contains(name))
        breakNames[dmxBreak] << name;
}

// The references of the mode's geometry that repeat the channel's geometry.
QList<const RawReference *> ModePlacement::referencesOf(const RawChannel &channel) const
{
    const QString top = fixture.topOf.value(channel.geometry, channel.geometry);
    if (top == mode.geometry)
        return {};
    return m_references.value(top);
}

// Each reference places the channel at its own offset, in DMX order; only the first break
// reaches the controller's one start address.
QList<int> ModePlacement::shiftsOf(const RawChannel &channel,
    const QList<const RawReference *> &references, bool overwrite, int dmxBreak)
{
    QList<int> shifts;
    for (const RawReference *reference : references) {
        std::optional<std::pair<int, int>> chosen;
        if (overwrite) {
            chosen = reference->breaks.isEmpty() ? std::pair { 1, 1 } : reference->breaks.last();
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
        if (chosen && chosen->first == 1 && chosen->second >= 1 && chosen->second <= Universe)
            shifts.append(chosen->second - 1);
        else if (chosen && chosen->first != 1 && ++m_placements <= MaxPlacementsPerMode)
            leaveOut(chosen->first, channel);
    }
    std::sort(shifts.begin(), shifts.end());
    return shifts;
}

void ModePlacement::placeChannel(const RawChannel &channel)
{
    const auto offsets = offsetsOf(channel.offset);
    if (!offsets || tooMany)
        return; // virtual: no DMX address
    const bool overwrite = channel.dmxBreak.trimmed() == u"Overwrite";
    bool okBreak = false;
    int dmxBreak = channel.dmxBreak.toInt(&okBreak);
    if (!okBreak)
        dmxBreak = 1;
    const QList<const RawReference *> references = referencesOf(channel);
    if (references.isEmpty()) {
        if (overwrite || dmxBreak == 1)
            placeAll(channel, *offsets, 0, 0);
        else
            leaveOut(dmxBreak, channel);
        return;
    }
    // The repetitions are numbered in DMX order.
    const QList<int> shifts = shiftsOf(channel, references, overwrite, dmxBreak);
    for (qsizetype r = 0; r < shifts.size() && !tooMany; ++r)
        placeAll(channel, *offsets, shifts.size() > 1 ? int(r) + 1 : 0, shifts[r]);
}

// A placed mode's channels in DMX order, with what each of them lost; addresses nobody claims
// are channels without function.
class ModeBuilder
{
public:
    ModeBuilder(const ModePlacement &placement, qsizetype modeNumber, Definition &definition)
        : m_placement(placement)
        , m_definition(definition)
        , m_modeIndex(int(definition.modes.size()))
        , m_prefix(QStringLiteral("%1/").arg(modeNumber + 1))
        , m_emitterShare(virtualDimmerShare(placement.mode))
    { }

    void build(const QString &modeName);

private:
    void lose(int address, const QString &name, const QString &line)
    {
        m_losses << ReportEntry { ReportEntry::What::SourceLoss, address, name, 0, line,
            m_modeIndex };
    }
    void reportBreaks();
    Channel placedChannel(int address, const Placed &p);
    void reportLogicalChannels(int address, const Channel &channel, const Placed &p);
    void append(const Channel &channel);

    const ModePlacement &m_placement;
    Definition &m_definition;
    int m_modeIndex;
    QString m_prefix; // of the channels' keys
    double m_emitterShare;
    Mode m_mode;
    QList<ReportEntry> m_losses;
};

void ModeBuilder::build(const QString &modeName)
{
    reportBreaks();
    m_mode.name = modeName;
    const int footprint = m_placement.placed.lastKey();
    for (int address = 1; address <= footprint; ++address) {
        const auto it = m_placement.placed.constFind(address);
        if (it == m_placement.placed.cend()) {
            Channel channel;
            channel.key = m_prefix + QString::number(address);
            channel.kind = ChannelKind::Nothing;
            channel.name = QStringLiteral("No function");
            append(channel);
            continue;
        }
        const Channel channel = placedChannel(address, *it);
        for (const Placed &other : m_placement.overlapping.value(address))
            lose(address, channel.name,
                Msg::gdtfAddressTaken(address, channel.name, placedName(other, address)));
        append(channel);
    }
    m_definition.modes.append(m_mode);
    m_definition.losses << m_losses;
}

void ModeBuilder::reportBreaks()
{
    // At most this many names of a left-out break's channels; the count says the rest.
    constexpr qsizetype NamesShown = 4;
    for (auto it = m_placement.breakCounts.cbegin(); it != m_placement.breakCounts.cend(); ++it) {
        const QStringList names = m_placement.breakNames.value(it.key());
        lose(0, {},
            Msg::gdtfBreakLeftOut(it.key(), it.value(),
                names.first(std::min(names.size(), NamesShown)), names.size() > NamesShown));
    }
}

Channel ModeBuilder::placedChannel(int address, const Placed &p)
{
    Channel channel;
    channel.key = m_prefix + QString::number(address);
    const GdtfKind kind = gdtfKindOf(p.channel->attribute);
    channel.name = placedName(p, address);
    channel.kind = kind.kind;
    channel.colour = kind.colour;
    channel.sourceKind = p.channel->attribute;
    channel.fine.byte = p.byte;
    if (p.byte > 0)
        channel.fine.coarse = m_prefix + QString::number(p.coarseAddress);
    if (auto value = defaultOf(*p.channel, p.bytes)) {
        if (kind.kind == ChannelKind::ColourIntensity && m_emitterShare < 1)
            *value = quint64(std::floor(double(*value) * m_emitterShare));
        channel.defaultValue = int((*value >> (8 * (p.bytes - 1 - p.byte))) & 0xff);
    }
    if (p.byte == 0) {
        QStringList repeated;
        channel.capabilities
            = capabilitiesOf(*p.channel, p.bytes, m_placement.fixture.wheels, kind, &repeated);
        reportLogicalChannels(address, channel, p);
        if (!repeated.isEmpty())
            lose(address, channel.name, Msg::gdtfRepeatedRanges(address, channel.name, repeated));
    }
    return channel;
}

void ModeBuilder::reportLogicalChannels(int address, const Channel &channel, const Placed &p)
{
    QStringList further;
    for (const QString &attribute : p.channel->furtherAttributes) {
        const QString name = attributeName(attribute);
        if (!further.contains(name))
            further << name;
    }
    if (!further.isEmpty())
        lose(
            address, channel.name, Msg::gdtfFurtherLogicalChannels(address, channel.name, further));
}

void ModeBuilder::append(const Channel &channel)
{
    m_mode.channels.append(
        { .channel = int(m_definition.channels.size()), .reference = channel.name });
    m_definition.channels.append(channel);
}

// Why the mode cannot be read; nothing when it was added or left out.
std::optional<QString> addMode(
    const RawFixture &fixture, const RawMode &mode, qsizetype modeNumber, Definition &definition)
{
    const QString modeName
        = mode.name.isEmpty() ? QStringLiteral("Mode %1").arg(modeNumber + 1) : mode.name;
    ModePlacement placement(fixture, mode);
    for (const RawChannel &channel : mode.channels)
        placement.placeChannel(channel);
    if (placement.tooMany)
        return Msg::gdtfTooManyPlacements(modeName, MaxPlacementsPerMode);
    if (placement.placed.isEmpty()) {
        if (!mode.channels.isEmpty()) {
            definition.losses << ReportEntry { ReportEntry::What::SourceLoss, 0, {}, 0,
                Msg::gdtfModeLeftOut(modeName) };
        }
        return std::nullopt;
    }
    ModeBuilder(placement, modeNumber, definition).build(modeName);
    return std::nullopt;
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
    if (mostXmlAttributes(xml) > MaxXmlAttributes)
        return invalid(Msg::gdtfTooManyAttributes(MaxXmlAttributes));
    RawFixture fixture;
    if (const auto error = RawReader(xml, fixture).read())
        return invalid(*error);

    Definition definition;
    definition.fileName = fileName;
    definition.manufacturer = fixture.manufacturer;
    definition.model = !fixture.name.isEmpty() ? fixture.name : fixture.longName;
    definition.shortName = fixture.shortName;
    for (qsizetype m = 0; m < fixture.modes.size(); ++m) {
        if (const auto error = addMode(fixture, fixture.modes[m], m, definition))
            return invalid(*error);
    }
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
