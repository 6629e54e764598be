#include "qlcimport.h"

#include "model/messages.h"
#include "tables/pageentry.h"
#include "text/gbktext.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace qx7 {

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

// The text of the current element without the elements inside it (a capability may hold
// <Alias> elements after its description).
QString ownText(QXmlStreamReader &xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement())
            xml.skipCurrentElement();
        else if (xml.isEndElement())
            break;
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
    for (QLatin1StringView name : {"Res1"_L1, "Color"_L1}) {
        const QStringView value = attributes.value(name).trimmed();
        if (value.startsWith(u'#') && capability.colour.isEmpty())
            capability.colour = value.toString();
    }
    for (QLatin1StringView name : { "Res2"_L1, "Color2"_L1 }) {
        if (attributes.value(name).trimmed().startsWith(u'#'))
            capability.twoColours = true;
    }
    capability.text = ownText(xml);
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
            channels.append({number, xml.readElementText(QXmlStreamReader::SkipChildElements)});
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

Result<QlcDefinition> readDefinition(QXmlStreamReader &xml, const QString &fileName)
{
    QlcDefinition definition;
    definition.fileName = fileName;

    const bool isDefinition = xml.readNextStartElement() && xml.name() == u"FixtureDefinition";
    if (isDefinition) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"Manufacturer")
                definition.manufacturer =
                    xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (xml.name() == u"Model")
                definition.model
                    = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (xml.name() == u"Type")
                definition.type
                    = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            else if (xml.name() == u"Channel")
                definition.channels.append(readChannel(xml));
            else if (xml.name() == u"Mode")
                definition.modes.append(readMode(xml));
            else
                xml.skipCurrentElement();
        }
    }
    // The whole document must be well-formed, not just the part we use.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        return Refusal{.reason = Reason::QlcNotXml,
                       .number = xml.lineNumber(),
                       .count = xml.columnNumber(),
                       .file = fileName,
                       .text = xml.errorString()};
    }
    if (!isDefinition)
        return Refusal{.reason = Reason::QlcNotDefinition, .file = fileName};
    if (definition.modes.isEmpty())
        return Refusal{.reason = Reason::QlcNoMode, .file = fileName};
    return definition;
}

// ------------------------------------------------------------------------------------------
// Words in names. A word matches where it stands on its own: "rot" is found in "Gobo rot." and
// "p/t" in "P/T speed", but not "rot" in "Rotating"; a word ending in '*' also matches longer
// words ("strob*" in "Strobing"). Names are compared in lower case.

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

bool hasWord(QStringView lowerText, const char *alternatives)
{
    const QLatin1StringView all(alternatives);
    qsizetype start = 0;
    while (start <= all.size()) {
        qsizetype end = all.indexOf(u'|', start);
        if (end < 0)
            end = all.size();
        QLatin1StringView word = all.sliced(start, end - start);
        start = end + 1;
        const bool prefix = word.endsWith(u'*');
        if (prefix)
            word.chop(1);
        for (qsizetype at = lowerText.indexOf(word); at >= 0;
             at = lowerText.indexOf(word, at + 1)) {
            const qsizetype after = at + word.size();
            const bool freeBefore = at == 0 || !isWordCharacter(lowerText[at - 1]);
            const bool freeAfter =
                prefix || after == lowerText.size() || !isWordCharacter(lowerText[after]);
            if (freeBefore && freeAfter)
                return true;
        }
    }
    return false;
}

constexpr const char *Rotation = "rotation|rotate|rot|spin";
constexpr const char *PanTilt = "pan|tilt|p/t";
constexpr const char *MovementOnly = "movement|movements|move|moving|motion";
constexpr const char *Movement = "pan|tilt|p/t|movement|movements|move|moving|motion";
constexpr const char *GoboRotation = "rotation|rotate|rot|spin|index|indexing";
constexpr const char *ColourWords = "red|green|blue|cyan|magenta|yellow|amber|white|orange|pink|"
                                    "purple|violet|uv|lime|lavender|turquoise";

// A colour wheel or a colour selection: at least two ranges show a colour (by preset,
// colour value or name).
bool showsColours(const QlcChannel &channel)
{
    int colours = 0;
    for (const QlcCapability &capability : channel.capabilities) {
        if (capability.preset.startsWith(QLatin1StringView("Color")) || !capability.colour.isEmpty()
            || hasWord(capability.text.toLower(), ColourWords))
            ++colours;
    }
    return colours >= 2;
}

// ------------------------------------------------------------------------------------------
// The import table: what each QLC+ channel becomes. Every channel is looked up by its preset
// first, then by its group (with its byte, the colour of an intensity channel and words of its
// name), then by words of its name alone; within a stage the first matching row wins. A
// channel that matches nothing becomes Generic Channel. Keep docs/qlc-import.md in step.

enum class By { Preset, Group, Words };

constexpr int AnyByte = -1;

struct MappingRow
{
    By by;
    const char *key;    // Preset: the preset; Group: the group, nullptr for any group
    int byte;           // Group: 0 coarse, 1 fine, AnyByte
    const char *colour; // Group: <Colour> of the channel; "" none, nullptr any
    const char *words;  // one of these words must be in the name; nullptr: no condition
    const char *also;   // and one of these as well
    bool colours;       // Group: the capabilities show colours
    int attribute;
};

constexpr MappingRow preset(const char *name, int attribute)
{
    return {By::Preset, name, AnyByte, nullptr, nullptr, nullptr, false, attribute};
}

constexpr MappingRow group(const char *name, int byte, int attribute, const char *words = nullptr,
                           const char *also = nullptr)
{
    return {By::Group, name, byte, nullptr, words, also, false, attribute};
}

constexpr MappingRow intensity(const char *colour, int byte, int attribute)
{
    return {By::Group, "Intensity", byte, colour, nullptr, nullptr, false, attribute};
}

constexpr MappingRow colourSelection(int attribute)
{
    return {By::Group, "Colour", 0, nullptr, nullptr, nullptr, true, attribute};
}

constexpr MappingRow words(const char *words, int attribute, const char *also = nullptr)
{
    return {By::Words, nullptr, AnyByte, nullptr, words, also, false, attribute};
}

constexpr auto ImportTable = std::to_array<MappingRow>({
    // --- presets ---
    preset("PositionPan", Attr::Pan),
    preset("PositionPanFine", Attr::PanFine),
    preset("PositionTilt", Attr::Tilt),
    preset("PositionTiltFine", Attr::TiltFine),
    preset("SpeedPanTiltSlowFast", Attr::PanTiltSpeed),
    preset("SpeedPanTiltFastSlow", Attr::PanTiltSpeed),
    preset("SpeedPanSlowFast", Attr::PanTiltSpeed),
    preset("SpeedPanFastSlow", Attr::PanTiltSpeed),
    preset("SpeedTiltSlowFast", Attr::PanTiltSpeed),
    preset("SpeedTiltFastSlow", Attr::PanTiltSpeed),
    preset("IntensityMasterDimmer", Attr::Dimmer),
    preset("IntensityMasterDimmerFine", Attr::DimmerFine),
    preset("IntensityDimmer", Attr::Dimmer),
    preset("IntensityDimmerFine", Attr::DimmerFine),
    preset("IntensityRed", Attr::Red),
    preset("IntensityRedFine", Attr::RedFine),
    preset("IntensityGreen", Attr::Green),
    preset("IntensityGreenFine", Attr::GreenFine),
    preset("IntensityBlue", Attr::Blue),
    preset("IntensityBlueFine", Attr::BlueFine),
    preset("IntensityAmber", Attr::Amber),
    preset("IntensityAmberFine", Attr::AmberFine),
    preset("IntensityWhite", Attr::White),
    preset("IntensityWhiteFine", Attr::WhiteFine),
    preset("IntensityUV", Attr::UV),
    preset("IntensityUVFine", Attr::UVFine),
    preset("IntensityCyan", Attr::Cyan),
    preset("IntensityCyanFine", Attr::CyanFine),
    preset("IntensityMagenta", Attr::Magenta),
    preset("IntensityMagentaFine", Attr::MagentaFine),
    preset("IntensityYellow", Attr::Yellow),
    preset("IntensityYellowFine", Attr::YellowFine),
    preset("ColorWheel", Attr::Color),
    preset("ColorMacro", Attr::ColorMacro),
    preset("GoboWheel", Attr::Gobo),
    preset("GoboIndex", Attr::GoboRotate),
    preset("ShutterStrobeSlowFast", Attr::ShutterStrobe),
    preset("ShutterStrobeFastSlow", Attr::ShutterStrobe),
    preset("ShutterIrisMinToMax", Attr::Iris),
    preset("ShutterIrisMaxToMin", Attr::Iris),
    preset("BeamFocusNearFar", Attr::Focus),
    preset("BeamFocusFarNear", Attr::Focus),
    preset("PrismRotationSlowFast", Attr::PrismMacro),
    preset("PrismRotationFastSlow", Attr::PrismMacro),
    // Presets the controller has no attribute for; named here so that no word of the channel's
    // name can make them something else ("Focus fine" is not a Focus channel).
    preset("IntensityLime", Attr::Generic),
    preset("IntensityIndigo", Attr::Generic),
    preset("IntensityHue", Attr::Generic),
    preset("IntensityHueFine", Attr::Generic),
    preset("IntensitySaturation", Attr::Generic),
    preset("IntensitySaturationFine", Attr::Generic),
    preset("IntensityLightness", Attr::Generic),
    preset("IntensityLightnessFine", Attr::Generic),
    preset("IntensityValue", Attr::Generic),
    preset("IntensityValueFine", Attr::Generic),
    preset("ColorWheelFine", Attr::Generic),
    preset("ColorRGBMixer", Attr::Generic),
    preset("ColorCTOMixer", Attr::Generic),
    preset("ColorCTCMixer", Attr::Generic),
    preset("ColorCTBMixer", Attr::Generic),
    preset("GoboWheelFine", Attr::Generic),
    preset("GoboIndexFine", Attr::Generic),
    preset("ShutterIrisFine", Attr::Generic),
    preset("BeamFocusFine", Attr::Generic),
    preset("BeamZoomSmallBig", Attr::Generic),
    preset("BeamZoomBigSmall", Attr::Generic),
    preset("BeamZoomFine", Attr::Generic),
    preset("NoFunction", Attr::Generic),

    // --- groups ---
    group("Pan", 0, Attr::Pan),
    group("Pan", 1, Attr::PanFine),
    group("Tilt", 0, Attr::Tilt),
    group("Tilt", 1, Attr::TiltFine),
    intensity("Red", 0, Attr::Red),
    intensity("Red", 1, Attr::RedFine),
    intensity("Green", 0, Attr::Green),
    intensity("Green", 1, Attr::GreenFine),
    intensity("Blue", 0, Attr::Blue),
    intensity("Blue", 1, Attr::BlueFine),
    intensity("Amber", 0, Attr::Amber),
    intensity("Amber", 1, Attr::AmberFine),
    intensity("White", 0, Attr::White),
    intensity("White", 1, Attr::WhiteFine),
    intensity("UV", 0, Attr::UV),
    intensity("UV", 1, Attr::UVFine),
    intensity("Cyan", 0, Attr::Cyan),
    intensity("Cyan", 1, Attr::CyanFine),
    intensity("Magenta", 0, Attr::Magenta),
    intensity("Magenta", 1, Attr::MagentaFine),
    intensity("Yellow", 0, Attr::Yellow),
    intensity("Yellow", 1, Attr::YellowFine),
    intensity("", 0, Attr::Dimmer),
    intensity("", 1, Attr::DimmerFine),
    intensity(nullptr, AnyByte, Attr::Generic), // lime, indigo …
    // Every other fine channel: the controller has no fine attribute for it, and the coarse
    // attribute would count against the fixture's limits twice.
    group(nullptr, 1, Attr::Generic),
    group("Colour", 0, Attr::ColorMacro, "macro|macros|preset|presets"),
    group("Colour", 0, Attr::Color, "wheel"),
    colourSelection(Attr::Color),
    group("Gobo", 0, Attr::GoboRotate, GoboRotation),
    group("Gobo", 0, Attr::Gobo),
    group("Shutter", 0, Attr::Blade, "blade|blades"),
    group("Shutter", 0, Attr::Iris, "iris"),
    group("Shutter", 0, Attr::ShutterStrobe),
    group("Prism", 0, Attr::PrismMacro, Rotation),
    group("Prism", 0, Attr::Prism),
    group("Speed", 0, Attr::ShutterStrobe, "strob*"),
    group("Speed", 0, Attr::PanTiltSpeed, Movement),
    group("Speed", 0, Attr::GoboRotate, "gobo"),
    group("Speed", 0, Attr::LaserRotate, "laser|lasers", Rotation),
    group("Speed", 0, Attr::Generic), // program, chase, fan speeds …
    group("Effect", 0, Attr::Effect, "speed|sensitivity"),
    group("Effect", 0, Attr::PanTiltMacro, PanTilt, "macro|macros"),
    group("Effect", 0, Attr::PanTiltMacro, MovementOnly),
    group("Effect", 0, Attr::EffectMacro, "macro|macros"),
    group("Effect", 0, Attr::Frost, "frost"),
    group("Effect", 0, Attr::LaserRotate, "laser|lasers", Rotation),
    group("Effect", 0, Attr::EffectRotate, Rotation),
    group("Effect", 0, Attr::Program, "program|programs|programm|prog"),
    group("Effect", 0, Attr::Show, "show|shows"),
    group("Effect", 0, Attr::Effect),
    group("Maintenance", 0, Attr::PanTiltMacro, Movement, "macro|macros"),
    group("Maintenance", 0, Attr::PanTiltSpeed, PanTilt, "speed"),
    // Reset, lamp and settings channels: no catalogue default (255 for a dimmer) may fire them.
    group("Maintenance", AnyByte, Attr::Generic),

    // --- words of the name (for channels no preset or group decided: beam, nothing …) ---
    words("fine", Attr::Generic),
    words(PanTilt, Attr::PanTiltMacro, "macro|macros"),
    words("laser|lasers", Attr::LaserRotate, Rotation),
    words("laser|lasers", Attr::Laser),
    words("prism", Attr::PrismMacro, Rotation),
    words("prism", Attr::Prism),
    words("frost", Attr::Frost),
    words("iris", Attr::Iris),
    words("focus", Attr::Focus),
    words("blade|blades", Attr::Blade),
    words("program|programs|programm|prog", Attr::Program),
    words("show|shows", Attr::Show),
});

bool equalsIgnoringCase(const QString &text, const char *key)
{
    return text.compare(QLatin1StringView(key), Qt::CaseInsensitive) == 0;
}

bool matches(const MappingRow &row, const QlcChannel &channel, QStringView lowerName)
{
    switch (row.by) {
    case By::Preset:
        if (!equalsIgnoringCase(channel.preset, row.key))
            return false;
        break;
    case By::Group:
        if (channel.group.isEmpty() || (row.key && !equalsIgnoringCase(channel.group, row.key)))
            return false;
        if (row.byte != AnyByte && channel.byte != row.byte)
            return false;
        if (row.colour && !equalsIgnoringCase(channel.colour, row.colour))
            return false;
        if (row.colours && !showsColours(channel))
            return false;
        break;
    case By::Words:
        break;
    }
    return (!row.words || hasWord(lowerName, row.words))
           && (!row.also || hasWord(lowerName, row.also));
}

// ------------------------------------------------------------------------------------------
// The strobe range of a Shutter/Strobe channel: the capability that best describes a plain
// strobe from slow to fast. Lower rank is better; within a rank the first in the file wins.

struct StrobeRank
{
    const char *preset;
    int rank;
};

constexpr auto StrobeRanks = std::to_array<StrobeRank>({
    {"StrobeFreqRange", 0},
    {"StrobeSlowToFast", 1},
    {"StrobeFastToSlow", 1},
    {"StrobeFrequency", 2},
    {"StrobeRandomSlowToFast", 3},
    {"StrobeRandomFastToSlow", 3},
    {"StrobeRandom", 4},
    {"SlowToFast", 5},
    {"FastToSlow", 5},
});

constexpr int TextStrobeRank = 2;
constexpr int TextRandomStrobeRank = 4;

// -1: not a strobe range.
int strobeRank(const QlcCapability &capability)
{
    if (capability.min < 0 || capability.max < 0)
        return -1;
    if (!capability.preset.isEmpty()) {
        for (const StrobeRank &entry : StrobeRanks) {
            if (equalsIgnoringCase(capability.preset, entry.preset))
                return entry.rank;
        }
        return -1; // shutter open, closed, pulse, ramp …
    }
    const QString text = capability.text.toLower();
    if (!hasWord(text, "strob*|flash*") || hasWord(text, "open|close|closed|off|no|blackout"))
        return -1;
    return hasWord(text, "random") ? TextRandomStrobeRank : TextStrobeRank;
}

struct LevelRange
{
    int minimum;
    int maximum;
};

std::optional<LevelRange> strobeRange(const QlcChannel &channel)
{
    const QlcCapability *best = nullptr;
    int bestRank = std::numeric_limits<int>::max();
    for (const QlcCapability &capability : channel.capabilities) {
        const int rank = strobeRank(capability);
        if (rank >= 0 && rank < bestRank) {
            best = &capability;
            bestRank = rank;
        }
    }
    if (best)
        return LevelRange{std::min(best->min, best->max), std::max(best->min, best->max)};
    // A strobe preset on the channel itself: the whole channel is the range.
    if (channel.preset.startsWith(QLatin1StringView("ShutterStrobe"), Qt::CaseInsensitive))
        return LevelRange{0, 255};
    return std::nullopt;
}

// ------------------------------------------------------------------------------------------

// Why the attribute check refused a channel, in the words of an import's note.
QString surplusReason(const Refusal &refusal, int attribute)
{
    switch (refusal.reason) {
    case Reason::OccurrenceBeyondLimit:
        return Msg::qlcOccurrenceWhy(QString(attributeText(attribute)).trimmed(),
                                     occurrenceLimit(attribute));
    case Reason::ColourRowsBeyondLimit:
        return Msg::qlcColourWhy();
    case Reason::RgbWithCmy:
        return Msg::qlcRgbCmyWhy();
    default:
        return refusal.message();
    }
}

// Channels of a mode name channels of the definition; a name with stray blanks still finds
// its channel. The first channel of a name wins, as QLC+ keeps names unique.
class ChannelIndex
{
public:
    explicit ChannelIndex(const QList<QlcChannel> &channels)
    {
        for (const QlcChannel &channel : channels) {
            if (!m_exact.contains(channel.name))
                m_exact.insert(channel.name, &channel);
            const QString loose = channel.name.simplified();
            if (!m_loose.contains(loose))
                m_loose.insert(loose, &channel);
        }
    }

    const QlcChannel *find(const QString &name) const
    {
        if (const QlcChannel *channel = m_exact.value(name))
            return channel;
        return m_loose.value(name.simplified());
    }

private:
    QHash<QString, const QlcChannel *> m_exact;
    QHash<QString, const QlcChannel *> m_loose;
};

// ------------------------------------------------------------------------------------------
// Short names. A name or label that fits is kept as it is; one that fits without its blanks
// keeps all its words ("Blue 10" gives "Blue10"); a longer one keeps its numbers whole and shares
// the bytes left among its words, first letters first, so that what tells two channels or two
// models apart survives.

struct Word
{
    QString text;
    bool number; // holds a digit: kept whole
};

bool isFiller(const QString &lowerWord, const char *fillers)
{
    return fillers && hasWord(lowerWord, fillers);
}

QList<Word> wordsOf(const QString &text, const char *fillers)
{
    QList<Word> words;
    QString current;
    const auto finish = [&] {
        if (current.isEmpty())
            return;
        bool number = false;
        for (QChar c : std::as_const(current))
            number = number || c.isDigit();
        if (!isFiller(current.toLower(), fillers))
            words.append({ current, number });
        current.clear();
    };
    const QString storable = Gbk::fitField(text, std::numeric_limits<qsizetype>::max());
    for (QChar c : storable) {
        if (isWordCharacter(c))
            current.append(c);
        else
            finish();
    }
    finish();
    return words;
}

// The words in at most `maxBytes`: whole when they fit; otherwise numbers whole, the first word
// up to `lead` characters, then one more character per word in turn.
QString shortened(const QString &text, const QList<Word> &words, qsizetype maxBytes, int lead)
{
    const QString asIs = Gbk::fitField(text, std::numeric_limits<qsizetype>::max());
    if (Gbk::byteLength(asIs) <= maxBytes)
        return asIs;
    QString whole;
    for (const Word &word : words)
        whole += word.text.left(1).toUpper() + word.text.mid(1);
    if (Gbk::byteLength(whole) <= maxBytes)
        return whole;

    qsizetype budget = maxBytes;
    for (const Word &word : words) {
        if (word.number)
            budget -= Gbk::byteLength(word.text);
    }
    if (budget < 0) {
        QString numbers;
        for (const Word &word : words)
            numbers += word.number ? word.text : QString();
        return Gbk::fitField(numbers, maxBytes);
    }
    QList<int> taken(words.size(), 0);
    const auto give = [&](int i) {
        const Word &word = words[i];
        if (word.number || taken[i] >= word.text.size())
            return false;
        const qsizetype bytes = Gbk::byteLength(word.text.mid(taken[i], 1));
        if (bytes > budget)
            return false;
        budget -= bytes;
        ++taken[i];
        return true;
    };
    int first = 0;
    while (first < words.size() && words[first].number)
        ++first;
    for (int n = 0; n < lead && first < words.size(); ++n)
        give(first);
    for (int i = 0; i < words.size(); ++i) {
        if (taken[i] == 0)
            give(i);
    }
    for (bool gave = true; gave && budget > 0;) {
        gave = false;
        for (int i = 0; i < words.size(); ++i)
            gave = give(i) || gave;
    }
    QString result;
    for (int i = 0; i < words.size(); ++i) {
        const Word &word = words[i];
        if (word.number)
            result += word.text;
        else if (taken[i] > 0)
            result += word.text.left(1).toUpper() + word.text.mid(1, taken[i] - 1);
    }
    return Gbk::fitField(result, maxBytes);
}

// Steps of a colour-wheel or gobo column.
constexpr int StepsPerWheel = gridShape(Grid::ColourWheel).rows;
// Characters of a model's first word kept before the other words get theirs.
constexpr int NameLead = 3;

constexpr const char *LabelFillers = "the|and|of|for|to|a|an|with|in|on|at|by|ch|channel";

// The label a channel of the mode starts from, before repeats are numbered: the catalogue's
// label for a channel that is plainly its attribute, else the channel's own name shortened.
// Generic Channel and the Effect group's catch-all say less than the name does.
QString baseLabel(const QString &channelName, int attribute)
{
    if (attribute != Attr::Generic && attribute != Attr::Effect)
        return QString(attributeLabel(attribute)).trimmed();
    return qlcLabelAbbreviation(channelName);
}

// Labels made unique within the mode: a label more than one channel would have gets a number
// in channel order ("Red1" … "Red4"), skipping any number another channel already shows.
QStringList uniqueLabels(const QStringList &bases)
{
    QHash<QString, int> uses;
    for (const QString &base : bases)
        ++uses[base];
    QSet<QString> taken;
    for (const QString &base : bases) {
        if (uses.value(base) == 1)
            taken.insert(base);
    }
    QHash<QString, int> next;
    QStringList labels;
    for (const QString &base : bases) {
        if (uses.value(base) == 1) {
            labels << base;
            continue;
        }
        QString label;
        do {
            const QString number = QString::number(++next[base]);
            label = Gbk::fitField(base, FieldBytes::Label - number.size()) + number;
        } while (taken.contains(label));
        taken.insert(label);
        labels << label;
    }
    return labels;
}

// ------------------------------------------------------------------------------------------
// Safe defaults. A shutter starts inside its first open range, and the outputs of a smoke, haze
// or fog machine start at 0: nothing is dark or fogging merely because the profile was loaded.
// The file's own default stays only when it is safe by the same rules.

bool isSmokeMachine(const QlcDefinition &definition)
{
    return hasWord(definition.type.toLower(), "smoke|hazer|haze|fog|fogger");
}

bool isSmokeOutput(const QlcDefinition &definition, const QlcChannel &channel)
{
    return isSmokeMachine(definition)
        && hasWord(channel.name.toLower(), "pump|pumps|fan|fans|fog|smoke|haze|hazer|output");
}

bool isShutter(const QlcChannel &channel, int attribute)
{
    return attribute == Attr::ShutterStrobe || equalsIgnoringCase(channel.group, "Shutter")
        || channel.preset.startsWith(QLatin1StringView("ShutterStrobe"), Qt::CaseInsensitive);
}

bool isOpenRange(const QlcCapability &capability)
{
    if (capability.min < 0 || capability.max < 0)
        return false;
    if (!capability.preset.isEmpty())
        return equalsIgnoringCase(capability.preset, "ShutterOpen");
    const QString text = capability.text.toLower();
    return hasWord(text, "open")
        && !hasWord(text, "close|closed|strob*|flash*|pulse*|random|blackout|ramp*");
}

// The open ranges of a shutter, in DMX order.
QList<LevelRange> openRanges(const QlcChannel &channel)
{
    QList<LevelRange> ranges;
    for (const QlcCapability &capability : channel.capabilities) {
        if (isOpenRange(capability))
            ranges.append({ std::min(capability.min, capability.max),
                std::max(capability.min, capability.max) });
    }
    std::stable_sort(ranges.begin(), ranges.end(),
        [](const LevelRange &a, const LevelRange &b) { return a.minimum < b.minimum; });
    return ranges;
}

int middle(const LevelRange &range)
{
    return (range.minimum + range.maximum) / 2;
}

// The value a channel starts with; nothing keeps the attribute's default.
std::optional<int> safeDefault(
    const QlcDefinition &definition, const QlcChannel &channel, int attribute)
{
    if (isSmokeOutput(definition, channel))
        return 0;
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

bool movesTheWheel(const QlcCapability &capability)
{
    const QString preset = capability.preset.toLower();
    if (preset.contains(u"shake") || preset.contains(u"rotation") || preset.contains(u"random")
        || preset.contains(u"scroll") || preset.contains(u"strobe"))
        return true;
    return hasWord(capability.text.toLower(),
        "rotation|rotate|rotating|rot|spin|spinning|shake|shaking|scroll|scrolling|"
        "random|rainbow|strob*|flash*|cw|ccw|speed|bounce|stop|wobble|vibrat*|"
        "index*|continuous|cycle|cycling|auto");
}

bool isColourSlot(const QlcCapability &capability)
{
    if (capability.twoColours || movesTheWheel(capability))
        return false;
    if (!capability.preset.isEmpty())
        return equalsIgnoringCase(capability.preset, "ColorMacro");
    return !capability.colour.isEmpty();
}

bool isGoboSlot(const QlcCapability &capability)
{
    if (movesTheWheel(capability))
        return false;
    if (!capability.preset.isEmpty())
        return equalsIgnoringCase(capability.preset, "GoboMacro")
            || equalsIgnoringCase(capability.preset, "ShutterOpen");
    return true; // files without presets name their gobos freely: "Dots", "Flame"
}

// The level of a gobo wheel's open position, when it names one among its slots.
std::optional<int> openSlotLevel(const QlcChannel &channel)
{
    const QlcCapability *open = nullptr;
    for (const QlcCapability &capability : channel.capabilities) {
        const bool isOpen = isGoboSlot(capability) && capability.min >= 0 && capability.max >= 0
            && (equalsIgnoringCase(capability.preset, "ShutterOpen")
                || hasWord(capability.text.toLower(), "open"));
        if (isOpen && (!open || capability.min < open->min))
            open = &capability;
    }
    if (!open)
        return std::nullopt;
    return (std::min(open->min, open->max) + std::max(open->min, open->max)) / 2;
}

// Levels typed from the top of the column bound to the channel in `row`, at most a column's
// steps, as a user types them.
void typeSteps(LevelTable &table, int row, const QList<int> &levels)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.columnChannel(column) != row + 1)
            continue;
        for (int step = 0; step < levels.size() && step < table.rowCount(); ++step)
            table.setCell(column, step, LevelTable::levelText(levels[step]));
    }
}

void applyStrobeRange(Fixture &fixture, int row, const QlcChannel &channel,
    std::optional<int> defaultLevel, QStringList &notes)
{
    const Result<StrobeRangeTexts> dialog = fixture.openStrobeRange(row);
    if (!dialog.value)
        return; // beyond the four strobe records; the attribute check never lets this happen
    StrobeRangeTexts texts = *dialog.value;
    if (const auto range = strobeRange(channel)) {
        texts.minimum = QString::number(range->minimum);
        texts.maximum = QString::number(range->maximum);
    } else {
        notes << Msg::qlcNoStrobeRange(row + 1, channel.name.simplified());
    }
    if (defaultLevel)
        texts.defaultValue = QString::number(*defaultLevel);
    fixture.acceptStrobeRange(row, texts);
}

} // namespace

Result<QlcDefinition> readQlcDefinition(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refusal{.reason = Reason::QlcCannotOpen, .file = path, .text = file.errorString()};
    QXmlStreamReader xml(&file);
    return readDefinition(xml, path);
}

Result<QlcDefinition> readQlcDefinition(const QByteArray &bytes, const QString &fileName)
{
    QXmlStreamReader xml(bytes);
    return readDefinition(xml, fileName);
}

QStringList modeNames(const QlcDefinition &definition)
{
    QStringList names;
    for (const QlcMode &mode : definition.modes)
        names << mode.name;
    return names;
}

int modeIndex(const QlcDefinition &definition, const QString &modeName)
{
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int i = 0; i < definition.modes.size(); ++i) {
            if (definition.modes[i].name.compare(modeName, cs) == 0)
                return i;
        }
    }
    return -1;
}

int firstFittingMode(const QlcDefinition &definition)
{
    for (int i = 0; i < definition.modes.size(); ++i) {
        const qsizetype count = definition.modes[i].channels.size();
        if (count > 0 && count <= MaxChannels)
            return i;
    }
    return -1;
}

QList<int> qlcWheelSteps(const QlcChannel &channel, int attribute)
{
    QList<LevelRange> found;
    for (const QlcCapability &capability : channel.capabilities) {
        if (capability.min < 0 || capability.max < 0)
            continue;
        const bool slot = attribute == Attr::Color ? isColourSlot(capability)
            : attribute == Attr::Gobo              ? isGoboSlot(capability)
                                                   : false;
        if (slot)
            found.append({ std::min(capability.min, capability.max),
                std::max(capability.min, capability.max) });
    }
    std::stable_sort(found.begin(), found.end(),
        [](const LevelRange &a, const LevelRange &b) { return a.minimum < b.minimum; });
    QList<int> steps;
    for (const LevelRange &range : std::as_const(found)) {
        if (steps.size() < StepsPerWheel)
            steps << middle(range);
    }
    return steps;
}

QString qlcFixtureName(const QlcDefinition &definition)
{
    // The maker's own name in the model tells nothing apart.
    const QList<Word> maker = wordsOf(definition.manufacturer, nullptr);
    QList<Word> words;
    for (const Word &word : wordsOf(definition.model, nullptr)) {
        const bool isMaker = std::any_of(maker.begin(), maker.end(),
            [&](const Word &m) { return m.text.compare(word.text, Qt::CaseInsensitive) == 0; });
        if (!isMaker)
            words << word;
    }
    if (words.isEmpty())
        words = wordsOf(definition.model, nullptr);
    return shortened(definition.model, words, FieldBytes::Name, NameLead);
}

QString qlcLabelAbbreviation(const QString &channelName)
{
    static const QRegularExpression byteMarks(
        QStringLiteral("\\((msb|lsb|coarse)\\)"), QRegularExpression::CaseInsensitiveOption);
    QString name = channelName;
    name.remove(byteMarks);
    QList<Word> words = wordsOf(name, LabelFillers);
    if (words.isEmpty())
        words = wordsOf(name, nullptr);
    return shortened(name, words, FieldBytes::Label, 0);
}

int qlcAttributeOf(const QlcChannel &channel)
{
    const QString lowerName = channel.name.toLower();
    for (By stage : {By::Preset, By::Group, By::Words}) {
        for (const MappingRow &row : ImportTable) {
            if (row.by == stage && matches(row, channel, lowerName))
                return row.attribute;
        }
    }
    return Attr::Generic;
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
    for (By stage : {By::Preset, By::Group, By::Words}) {
        for (const MappingRow &row : ImportTable) {
            if (row.by != stage || row.attribute != attribute || row.colours
                || (row.by == By::Group && !row.key))
                continue;
            QlcChannel channel;
            channel.name = (name + wordFor(row.words) + wordFor(row.also)).trimmed();
            if (row.by == By::Preset) {
                channel.preset = QLatin1StringView(row.key);
            } else if (row.by == By::Group) {
                channel.group = QLatin1StringView(row.key);
                channel.byte = row.byte == AnyByte ? 0 : row.byte;
                channel.colour = QLatin1StringView(row.colour ? row.colour : "");
            } else {
                // A group no row of the group stage names, so that the words decide.
                channel.group = QStringLiteral("Beam");
            }
            if (qlcAttributeOf(channel) == attribute)
                channels << channel;
        }
    }
    return channels;
}

Result<Fixture> importMode(const QlcDefinition &definition, const QString &modeName)
{
    const int index = modeIndex(definition, modeName);
    if (index < 0) {
        return Refusal{
            .reason = Reason::QlcNoSuchMode, .file = definition.fileName, .text = modeName};
    }
    return importMode(definition, index);
}

Result<Fixture> importMode(const QlcDefinition &definition, int modeIndex)
{
    if (modeIndex < 0 || modeIndex >= definition.modes.size()) {
        return Refusal{.reason = Reason::QlcNoModeNumber,
                       .number = modeIndex + 1,
                       .count = definition.modes.size(),
                       .file = definition.fileName};
    }
    const QlcMode &mode = definition.modes[modeIndex];
    if (mode.channels.isEmpty())
        return Refusal{
            .reason = Reason::QlcModeEmpty, .file = definition.fileName, .text = mode.name};
    if (mode.channels.size() > MaxChannels) {
        return Refusal{.reason = Reason::QlcTooManyChannels,
                       .count = mode.channels.size(),
                       .file = definition.fileName,
                       .text = mode.name};
    }
    const int count = int(mode.channels.size());

    Result<Fixture> result{Fixture()};
    Fixture &fixture = *result.value;
    QStringList &notes = result.notes;
    const QString name = qlcFixtureName(definition);
    if (name.isEmpty() || fixture.setName(name).refused())
        notes << Msg::qlcNoName(definition.fileName);

    // Row by row, as a user fills the channel table: the count, then each row's attribute
    // through the table's own check and its value; the labels once every attribute is known.
    fixture.applyCount(count);
    const ChannelIndex index(definition.channels);
    QStringList labels;
    QList<QList<int>> steps(count);
    QList<int> restLevels(count, 0);
    for (int row = 0; row < count; ++row) {
        const QString &reference = mode.channels[row];
        const QlcChannel *channel = index.find(reference);
        const QString shownName = reference.simplified();
        int attribute = channel ? qlcAttributeOf(*channel) : Attr::Generic;
        if (!channel)
            notes << Msg::qlcUndescribed(row + 1, shownName);
        else if (attribute == Attr::Generic)
            notes << Msg::qlcNoCounterpart(row + 1, shownName);

        if (const Outcome choice = fixture.chooseAttribute(row, attribute); choice.refused()) {
            const QString wanted = QString(attributeText(attribute)).trimmed();
            notes << Msg::qlcSurplus(row + 1, shownName, wanted,
                                     surplusReason(*choice.refusal, attribute));
            attribute = Attr::Generic;
            // Generic Channel has no limit and belongs to no group, so the check takes it.
            fixture.chooseAttribute(row, attribute);
        }
        labels << baseLabel(shownName, attribute);

        const std::optional<int> level
            = channel ? safeDefault(definition, *channel, attribute) : std::nullopt;
        switch (attributeInfo(attribute).kind) {
        case ValueBoxKind::Editable:
            if (level)
                fixture.setValue(row, QString::number(*level));
            break;
        case ValueBoxKind::Range:
            applyStrobeRange(fixture, row, *channel, level, notes);
            break;
        case ValueBoxKind::Fixed:
            // The level comes from the derived page; a wheel's slots become its steps there.
            if (channel) {
                steps[row] = qlcWheelSteps(*channel, attribute);
                restLevels[row] = openSlotLevel(*channel).value_or(steps[row].value(0, 0));
            }
            break;
        }
    }
    labels = uniqueLabels(labels);
    for (int row = 0; row < count; ++row) {
        if (!labels[row].isEmpty())
            fixture.setLabel(row, labels[row]);
    }

    // The pages entered as opening a profile enters them, then the wheel steps typed into the
    // columns of their channels, so that later entries keep them as they keep a user's levels.
    if (const QList<Refusal> refusals = enterDerivedPages(fixture); !refusals.isEmpty()) {
        for (const Refusal &refusal : refusals)
            notes << refusal.message();
        return result;
    }
    // A colour wheel's column holds its own steps.
    for (int row = 0; row < count; ++row) {
        if (fixture.attributeOf(row) == Attr::Color)
            typeSteps(fixture.grid(Grid::ColourWheel), row, steps[row]);
    }
    // A gobo step sets every gobo channel, so the wheels take turns: each slot of one wheel while
    // the others rest at their open position, wheel after wheel, in channel order.
    QList<int> goboRows;
    for (int row = 0; row < count; ++row) {
        if (fixture.attributeOf(row) == Attr::Gobo)
            goboRows << row;
    }
    QList<QList<int>> goboColumns(goboRows.size());
    bool allOpenTaken = false;
    for (qsizetype wheel = 0; wheel < goboRows.size(); ++wheel) {
        const QlcChannel *channel = index.find(mode.channels[goboRows[wheel]]);
        const int open = channel ? openSlotLevel(*channel).value_or(-1) : -1;
        for (int level : std::as_const(steps[goboRows[wheel]])) {
            if (level == open && allOpenTaken)
                continue;
            allOpenTaken = allOpenTaken || level == open;
            for (qsizetype other = 0; other < goboRows.size(); ++other)
                goboColumns[other] << (other == wheel ? level : restLevels[goboRows[other]]);
        }
    }
    for (qsizetype wheel = 0; wheel < goboRows.size(); ++wheel)
        typeSteps(fixture.grid(Grid::Gobo), goboRows[wheel], goboColumns[wheel]);
    return result;
}

} // namespace qx7
