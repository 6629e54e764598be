/*
 * Maps GDTF attribute names to a channel kind with its emitter colour, and to the kind of a
 * channel's ranges. Each name is first turned into a pattern by replacing its numbers with "(n)",
 * so "Gobo2WheelSpin" and "Gobo1WheelSpin" both become "Gobo(n)WheelSpin" and share one row.
 * gdtfKindOf tries exact rows, then prefix rows, then rules on how the name ends;
 * gdtfCapabilityKind applies its own name rules first and falls back to the channel kind that
 * gdtfKindOf gives. Row order matters in both tables, since the first match is taken.
 */
#include "gdtfattributes.h"

#include <QRegularExpression>

namespace qx7::Import {

namespace {

// One table row: a pattern in the "(n)" form that gdtfAttributePattern produces, and what it maps
// to.
struct KindRow
{
    const char16_t *pattern;
    ChannelKind kind;
    // Only colour-mixing rows name an emitter; every other row keeps None.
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
    // Autofocus settings, not a focus a fader moves: the fixture's Focus is Focus(n) itself.
    { u"Focus(n)Adjust", K::Maintenance },
    { u"Focus(n)Distance", K::Maintenance },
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
    { u"AnimationWheel(n)SelectEffects", K::EffectMacro },
    { u"AnimationWheel(n)Macro", K::EffectMacro },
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

// Applied to the pattern, so "Gobo(n)MSpeed" and "TiltMTime" count as speeds.
bool isSpeed(QStringView n)
{
    return n.endsWith(u"MSpeed") || n.endsWith(u"MTime");
}

// A range of a channel of `kind`, when its attribute says no more.
CapabilityKind rangeKindOf(ChannelKind kind)
{
    // Kinds not listed, such as ColourWheel or GoboWheel, give Unknown, so their ranges must be
    // named by the attribute itself.
    switch (kind) {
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

} // namespace

QString gdtfAttributePattern(QStringView attribute)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    // Every run of digits is replaced, so "Effects12Rate" becomes "Effects(n)Rate" and a name
    // without digits, like "ColorAdd_R", is unchanged.
    return attribute.toString().replace(digits, QStringLiteral("(n)"));
}

GdtfKind gdtfKindOf(QStringView attribute)
{
    const QString n = gdtfAttributePattern(attribute);
    // Exact rows come before prefixes so that specific names such as "AnimationWheel(n)Macro" get
    // EffectMacro instead of the family's Effect.
    for (const KindRow &row : KindRows) {
        if (n == QStringView(row.pattern))
            return { row.kind, row.colour };
    }
    // The first prefix that matches wins, e.g. "Shutter(n)StrobeRandom" gives Shutter and
    // "Blade(n)A" gives Blade.
    for (const KindRow &row : PrefixRows) {
        if (n.startsWith(QStringView(row.pattern)))
            return { row.kind, row.colour };
    }
    // A speed of movement is told apart by how the name starts: "TiltMSpeed" gives PanTiltSpeed,
    // "Gobo(n)MSpeed" gives Speed.
    if (isSpeed(n))
        return { n.startsWith(u"Position") || n.startsWith(u"Pan") || n.startsWith(u"Tilt")
                ? ChannelKind::PanTiltSpeed
                : ChannelKind::Speed,
            Emitter::None };
    // Any remaining name ending in "Mode" or "Reset", such as "ColorMixMode", is treated as a
    // maintenance control.
    if (n.endsWith(u"Mode") || n.endsWith(u"Reset"))
        return { ChannelKind::Maintenance, Emitter::None };
    // A name no rule recognises yields the default-constructed GdtfKind.
    return {};
}

std::optional<CapabilityKind> gdtfCapabilityKind(QStringView attribute, bool slotSet)
{
    const QString n = gdtfAttributePattern(attribute);
    // These two mean the range does nothing, whatever slotSet says.
    if (n == u"NoFeature" || n == u"Dummy")
        return CapabilityKind::Nothing;
    // A bare "Shutter(n)" gives no kind, while its strobe variants are handled just below.
    if (n == u"Shutter(n)")
        return std::nullopt;
    if (n.startsWith(u"Shutter(n)Strobe") || n.startsWith(u"StrobeMode")) {
        // Only plain or random strobing counts as Strobe; other strobe variants, e.g.
        // "Shutter(n)StrobePulseOpen", give Pulse.
        const bool plain = n == u"Shutter(n)Strobe" || n == u"Shutter(n)StrobeRandom"
            || n == u"StrobeModeStrobe" || n == u"StrobeModeRandom";
        return plain ? CapabilityKind::Strobe : CapabilityKind::Pulse;
    }
    // With slotSet true, any attribute not handled above becomes a wheel slot unless it names
    // shaking or spinning, so "Gobo(n)" gives WheelSlot.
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
    // Without a slot, "Gobo(n)SelectSpin" still gives Rotation, the same as with one.
    if (n.endsWith(u"PosRotate") || n.endsWith(u"SelectSpin") || n.endsWith(u"Rotate"))
        return CapabilityKind::Rotation;
    // Checked before the colour names, so "ColorMacro(n)Rate" is a speed rather than a colour
    // preset.
    if (isSpeed(n) || n.endsWith(u"Rate") || n == u"StrobeFrequency")
        return CapabilityKind::Speed;
    if (n == u"CTO" || n == u"CTC" || n == u"CTB" || n == u"Tint")
        return CapabilityKind::ColourTemperature;
    if (n == u"ColorMacro(n)")
        return CapabilityKind::ColourPreset;
    if (n == u"Fog(n)" || n == u"Haze(n)")
        return CapabilityKind::FogOutput;
    // The fallback uses the channel kind, so "Pan" gives Position and "Dimmer" gives Intensity,
    // while "Color(n)" without a slot ends as Unknown because ColourWheel has no case in
    // rangeKindOf.
    return rangeKindOf(gdtfKindOf(attribute).kind);
}

} // namespace qx7::Import
