#include "qlcattributes.h"

#include "formats/mapping.h"
#include "formats/words.h"

#include "model/catalogue.h"

#include <QHash>

#include <array>

using namespace Qt::StringLiterals;

namespace qx7::Import {

namespace {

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

} // namespace

QlcKind qlcKindOf(const QlcChannel &channel)
{
    const KindRow *row = kindRowOf(channel);
    // A fine byte no row took (Beam, Nothing …) is still a fine byte.
    if (!row)
        return { .byte = channel.byte };
    return {
        .kind
        = row->kind == K::Unknown && row->by == By::Group ? groupKind(channel.group) : row->kind,
        .emitter = row->emitter,
        .byte = row->by == By::Preset ? row->byte : channel.byte,
    };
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

bool equalsIgnoringCase(const QString &text, const char *key)
{
    return text.compare(QLatin1StringView(key), Qt::CaseInsensitive) == 0;
}

} // namespace qx7::Import
