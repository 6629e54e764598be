#include "qlcreader.h"

#include "qlcattributes.h"
#include "qlcmessages.h"

#include "formats/formats.h"
#include "formats/importmessages.h"
#include "formats/words.h"
#include "model/catalogue.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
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
    return std::clamp(number, 0, MaxLevel);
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
// Capabilities in neutral words. Presets are the file's own marks; a capability without one is
// read from its text, and such a guess is never marked.

using K = ChannelKind;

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

// "Red", "Light blue", "Cyan 2": a colour's name, not a mix, a fade or a chase of colours.
bool namesOneColour(const QString &lowerText)
{
    int words = 0;
    int colours = 0;
    for (const auto word : QStringView(lowerText).tokenize(u' ', Qt::SkipEmptyParts)) {
        ++words;
        colours += hasWord(word, Words::Colours) ? 1 : 0;
    }
    return colours == 1 && words <= 3
        && !hasWord(lowerText, "fade*|jump*|chase*|strob*|pulse*|mix*|change*|auto|sound|speed");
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
    // A range that names one colour and nothing more selects a preset colour.
    if (const auto colour = colourOf(raw.colour); colour && raw.colour2.isEmpty()) {
        c.kind = CapabilityKind::ColourPreset;
        c.colours << *colour;
        return;
    }
    if (namesOneColour(text)) {
        c.kind = CapabilityKind::ColourPreset;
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
    const QString lower = raw.text.toLower();
    const bool movesWheel = isWheel(channelKind) && hasWord(lower, WheelMoves);
    // "Strobe, slow to fast" under an open or closed preset: the file's words say what it is.
    const bool strobeWords = !isWheel(channelKind) && hasWord(lower, "strob*")
        && hasWord(lower, "slow|fast|hz|speed") && !hasWord(lower, "open|close|closed");
    const bool shutterPreset = equalsIgnoringCase(raw.preset, "ShutterOpen")
        || equalsIgnoringCase(raw.preset, "ShutterClose");
    if (!raw.preset.isEmpty() && !movesWheel && !(shutterPreset && strobeWords))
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
// A channel that another channel switches in one mode, with the meanings it takes there.
struct SwitchedChannel
{
    QString channel;
    QString trigger;
    QStringList meanings;
};

// Every mode's switched channels, found in one pass over the channels so that many modes of
// many channels cost no more than their sum; a few tables for the whole file, not some per mode.
class Aliases
{
public:
    explicit Aliases(const QList<QlcChannel> &channels)
    {
        for (const QlcChannel &trigger : channels) {
            for (const QlcCapability &capability : trigger.capabilities) {
                for (const QlcCapability::Alias &alias : capability.aliases) {
                    if (!alias.with.isEmpty() && alias.with != alias.channel)
                        add(trigger, alias);
                }
            }
        }
    }

    // The mode's switched channels, in the order the file names them.
    QList<const SwitchedChannel *> of(const QString &mode) const
    {
        QList<const SwitchedChannel *> switched;
        for (const qsizetype index : m_byMode.value(mode))
            switched << &m_switched[index];
        return switched;
    }

private:
    void add(const QlcChannel &trigger, const QlcCapability::Alias &alias)
    {
        auto found = m_find.constFind({ alias.mode, alias.channel });
        if (found == m_find.cend()) {
            found = m_find.insert({ alias.mode, alias.channel }, m_switched.size());
            m_byMode[alias.mode] << m_switched.size();
            m_switched << SwitchedChannel { alias.channel, trigger.name, {} };
        }
        if (!m_meanings.contains({ *found, alias.with })) {
            m_meanings.insert({ *found, alias.with });
            m_switched[*found].meanings << alias.with;
        }
    }

    QList<SwitchedChannel> m_switched;
    QHash<QString, QList<qsizetype>> m_byMode; // mode → its switched channels
    QHash<std::pair<QString, QString>, qsizetype> m_find; // mode, channel → switched channel
    QSet<std::pair<qsizetype, QString>> m_meanings; // switched channel, meaning
};

void reportAliases(
    const Aliases &aliases, const QlcMode &mode, int modeIndex, QList<ReportEntry> &losses)
{
    const QList<const SwitchedChannel *> switched = aliases.of(mode.name);
    if (switched.isEmpty())
        return;
    QHash<QString, qsizetype> slotOf; // the first slot of each channel the mode names
    for (qsizetype slot = mode.channels.size() - 1; slot >= 0; --slot)
        slotOf[mode.channels[slot]] = slot;
    for (const SwitchedChannel *channel : switched) {
        const qsizetype slot = slotOf.value(channel->channel, -1);
        if (slot < 0)
            continue;
        losses << ReportEntry { ReportEntry::What::SourceLoss, int(slot) + 1, channel->channel, 0,
            Msg::switchingMeanings(
                int(slot) + 1, channel->channel, channel->trigger, {}, channel->meanings),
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
        return Refusal { .reason = Reason::DefinitionInvalid,
            .file = fileName,
            .text
            = Msg::qlcNotXml(fileName, xml.errorString(), xml.lineNumber(), xml.columnNumber()) };
    }
    if (!isDefinition) {
        return Refusal { .reason = Reason::DefinitionInvalid,
            .file = fileName,
            .text = Msg::qlcNotDefinition(fileName) };
    }
    if (modes.isEmpty()) {
        return Refusal { .reason = Reason::DefinitionNoMode,
            .file = fileName,
            .text = Msg::definitionNoMode(fileName) };
    }

    for (const QlcChannel &channel : std::as_const(channels))
        definition.channels << neutralChannel(channel);
    const ChannelIndex index(channels);
    const Aliases aliases(channels);
    for (const QlcMode &qlcMode : std::as_const(modes)) {
        Mode mode;
        mode.name = qlcMode.name;
        for (const QString &reference : qlcMode.channels)
            mode.channels << ModeSlot { index.find(reference), reference };
        reportAliases(aliases, qlcMode, int(definition.modes.size()), definition.losses);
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
    if (mostXmlAttributes(bytes) > MaxXmlAttributes) {
        return Refusal { .reason = Reason::DefinitionInvalid,
            .file = fileName,
            .text = Msg::qlcTooManyAttributes(fileName, MaxXmlAttributes) };
    }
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
    const QlcKind kind = qlcKindOf(qlc);
    channel.kind = kind.kind;
    channel.colour = kind.emitter;
    channel.fine.byte = kind.byte;
    for (const QlcCapability &capability : qlc.capabilities)
        channel.capabilities << neutralCapability(capability, channel.kind);
    // On a shutter named for its strobe, "Speed range" or "Slow - fast" is the strobe's speed.
    if (channel.kind == K::Shutter && hasWord(qlc.name.toLower(), "strob*")) {
        for (Capability &c : channel.capabilities) {
            const QString lower = c.text.toLower();
            if (c.kind == CapabilityKind::Unknown && hasWord(lower, "speed|rate|slow|fast")
                && !hasWord(lower, "random|no|off|sound|macro*|program*|open|close|closed")) {
                c.kind = CapabilityKind::Strobe;
                readFrequencies(c, lower);
            }
        }
    }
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
            whole.max = MaxLevel;
            whole.kind = CapabilityKind::Strobe;
            whole.marked = true;
            whole.speed = speedOfPreset(qlc.preset);
            channel.capabilities << whole;
        }
    }
    return channel;
}

} // namespace qx7::Import
