#include "qlcimport.h"

#include "model/messages.h"
#include "text/gbktext.h"

#include <QFile>
#include <QHash>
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
                definition.model =
                    xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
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
    group("Speed", 0, Attr::PanTiltSpeed, PanTilt),
    group("Speed", 0, Attr::GoboRotate, "gobo"),
    group("Speed", 0, Attr::LaserRotate, "laser|lasers", Rotation),
    group("Speed", 0, Attr::Generic), // program, chase, fan speeds …
    group("Effect", 0, Attr::Effect, "speed|sensitivity"),
    group("Effect", 0, Attr::PanTiltMacro, PanTilt, "macro|macros"),
    group("Effect", 0, Attr::EffectMacro, "macro|macros"),
    group("Effect", 0, Attr::Frost, "frost"),
    group("Effect", 0, Attr::LaserRotate, "laser|lasers", Rotation),
    group("Effect", 0, Attr::EffectRotate, Rotation),
    group("Effect", 0, Attr::Program, "program|programs|programm|prog"),
    group("Effect", 0, Attr::Show, "show|shows"),
    group("Effect", 0, Attr::Effect),
    group("Maintenance", 0, Attr::PanTiltMacro, PanTilt, "macro|macros"),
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

// A QLC+ name made to fit a field of the profile. When the whole name does not fit, its blanks
// go first, as the controller's own labels do ("PanFin"): "Robin 100 LEDBeam" becomes
// "Robin100" rather than "Robin 10", and "Blue 10" becomes "Blue10" rather than "Blue 1".
QString fittedName(const QString &name, qsizetype maxBytes)
{
    const QString whole = Gbk::fitField(name, std::numeric_limits<qsizetype>::max());
    if (Gbk::byteLength(whole) <= maxBytes)
        return whole;
    QString compact = whole;
    compact.remove(u' ');
    return Gbk::fitField(compact, maxBytes);
}

void applyStrobeRange(Fixture &fixture, int row, const QlcChannel &channel, QStringList &notes)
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
    if (channel.defaultValue)
        texts.defaultValue = QString::number(*channel.defaultValue);
    fixture.acceptStrobeRange(texts);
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
    const QString name = fittedName(definition.model, FieldBytes::Name);
    if (name.isEmpty() || fixture.setName(name).refused())
        notes << Msg::qlcNoName(definition.fileName);

    // Row by row, as a user fills the channel table: the count, then each row's attribute
    // through the table's own check, its label and its value.
    fixture.applyCount(count);
    const ChannelIndex index(definition.channels);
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

        const QString label = fittedName(shownName, FieldBytes::Label);
        if (!label.isEmpty())
            fixture.setLabel(row, label);

        switch (attributeInfo(attribute).kind) {
        case ValueBoxKind::Editable:
            if (channel && channel->defaultValue)
                fixture.setValue(row, QString::number(*channel->defaultValue));
            break;
        case ValueBoxKind::Range:
            applyStrobeRange(fixture, row, *channel, notes);
            break;
        case ValueBoxKind::Fixed:
            break; // the level comes from the derived page, as for a user's choice
        }
    }
    return result;
}

} // namespace qx7
