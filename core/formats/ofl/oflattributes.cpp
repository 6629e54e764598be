/*
 * Translates the Open Fixture Library's capability types, shutter effects and colour names into
 * the neutral kinds by plain string comparison, holding no state but a constant emitter table.
 * oflCapabilityKind gives what one capability does over its range, and for Prism it depends on a
 * speed, so callers read the speed first. oflChannelKind gives the channel kind a capability votes
 * for, and it takes the wheel's kind and whether the channel chooses slots, both worked out by the
 * caller. oflEmitter names the emitter of a colour intensity.
 */
#include "oflattributes.h"

#include <QHash>

namespace qx7::Import {

// The tests run in order and the first match wins; any type not listed falls through to Effect,
// while Generic alone gives Unknown.
CapabilityKind oflCapabilityKind(QStringView type, QStringView shutterEffect, Speed speed)
{
    if (type == u"NoFunction")
        return CapabilityKind::Nothing;
    if (type == u"ShutterStrobe") {
        // Any shutter effect other than Open, Closed or Strobe, an empty one included, becomes
        // Pulse: "RampUp" gives Pulse.
        return shutterEffect == u"Open"  ? CapabilityKind::ShutterOpen
            : shutterEffect == u"Closed" ? CapabilityKind::ShutterClosed
            : shutterEffect == u"Strobe" ? CapabilityKind::Strobe
                                         : CapabilityKind::Pulse;
    }
    if (type == u"Intensity" || type == u"ColorIntensity")
        return CapabilityKind::Intensity;
    if (type == u"ColorPreset")
        return CapabilityKind::ColourPreset;
    if (type == u"ColorTemperature")
        return CapabilityKind::ColourTemperature;
    if (type == u"WheelSlot")
        return CapabilityKind::WheelSlot;
    if (type == u"WheelShake")
        return CapabilityKind::WheelShake;
    if (type == u"WheelRotation")
        return CapabilityKind::WheelRotation;
    // Every turning thing is one Rotation kind here; oflChannelKind tells a gobo's or prism's
    // rotation apart.
    if (type == u"WheelSlotRotation" || type == u"PanContinuous" || type == u"TiltContinuous"
        || type == u"PrismRotation" || type == u"Rotation" || type == u"BladeSystemRotation")
        return CapabilityKind::Rotation;
    // Each speed type is a Speed capability, but as a channel only StrobeSpeed, PanTiltSpeed and
    // EffectSpeed get a kind of their own.
    if (type == u"StrobeSpeed" || type == u"PanTiltSpeed" || type == u"EffectSpeed"
        || type == u"Speed")
        return CapabilityKind::Speed;
    if (type == u"Effect")
        return CapabilityKind::Effect;
    // A prism turning while it is in is a rotation; otherwise the prism is simply in.
    if (type == u"Prism")
        return speed == Speed::Unspecified ? CapabilityKind::Effect : CapabilityKind::Rotation;
    // Every continuous beam or movement parameter is a Position; which one it is comes from
    // oflChannelKind.
    if (type == u"Pan" || type == u"Tilt" || type == u"Focus" || type == u"Zoom" || type == u"Iris"
        || type == u"Frost" || type == u"BeamAngle" || type == u"BeamPosition"
        || type == u"BladeInsertion" || type == u"BladeRotation")
        return CapabilityKind::Position;
    if (type == u"Fog" || type == u"FogOutput")
        return CapabilityKind::FogOutput;
    if (type == u"Maintenance")
        return CapabilityKind::Maintenance;
    // As a capability FogType is an effect, yet it still votes for the FogType channel kind.
    if (type == u"FogType")
        return CapabilityKind::Effect;
    if (type == u"Generic")
        return CapabilityKind::Unknown;
    // StrobeDuration, EffectDuration, EffectParameter, SoundSensitivity, IrisEffect,
    // FrostEffect, Time: a parameter of an effect.
    return CapabilityKind::Effect;
}

// What a channel does as a whole is the kind its capabilities give over most of its DMX range.
ChannelKind oflChannelKind(QStringView type, ChannelKind wheel, bool hasSlots)
{
    // Unlike oflCapabilityKind, the fallback here is Unknown, so types whose meaning only their
    // words give decide no channel kind.
    if (type == u"ShutterStrobe")
        return ChannelKind::Shutter;
    if (type == u"StrobeSpeed")
        return ChannelKind::StrobeSpeed;
    if (type == u"Intensity")
        return ChannelKind::Intensity;
    if (type == u"ColorIntensity")
        return ChannelKind::ColourIntensity;
    if (type == u"ColorPreset")
        return ChannelKind::ColourMacro;
    if (type == u"ColorTemperature")
        return ChannelKind::ColourMixer;
    if (type == u"Pan")
        return ChannelKind::Pan;
    if (type == u"Tilt")
        return ChannelKind::Tilt;
    if (type == u"PanTiltSpeed")
        return ChannelKind::PanTiltSpeed;
    // This prefix test comes before the Prism and PrismRotation tests. With hasSlots, every Wheel
    // type, WheelRotation included, votes for the wheel: a gobo channel with slots and a rotating
    // range votes GoboWheel for both.
    if (type.startsWith(u"Wheel")) {
        // Slots chosen on the channel make it the wheel; turning the slot alone makes it the
        // slot's rotation; turning the whole wheel alone is a wheel rotation.
        if (hasSlots)
            return wheel;
        if (type == u"WheelSlotRotation") {
            // A wheel whose slots match no known row has kind Unknown, and turning its slot then
            // votes EffectRotation.
            return wheel == ChannelKind::GoboWheel ? ChannelKind::GoboRotation
                : wheel == ChannelKind::Prism      ? ChannelKind::PrismRotation
                                                   : ChannelKind::EffectRotation;
        }
        return ChannelKind::WheelRotation;
    }
    if (type == u"Effect" || type == u"EffectParameter" || type == u"StrobeDuration")
        return ChannelKind::Effect;
    if (type == u"EffectSpeed" || type == u"EffectDuration" || type == u"SoundSensitivity")
        return ChannelKind::EffectSpeed;
    if (type == u"BeamAngle" || type == u"Zoom")
        return ChannelKind::Zoom;
    if (type == u"Focus")
        return ChannelKind::Focus;
    if (type == u"Iris" || type == u"IrisEffect")
        return ChannelKind::Iris;
    if (type == u"Frost" || type == u"FrostEffect")
        return ChannelKind::Frost;
    if (type == u"Prism")
        return ChannelKind::Prism;
    if (type == u"PrismRotation")
        return ChannelKind::PrismRotation;
    // The prefix covers BladeInsertion, BladeRotation and BladeSystemRotation alike.
    if (type.startsWith(u"Blade"))
        return ChannelKind::Blade;
    // Fog, of whatever type, is fog coming out.
    if (type == u"Fog" || type == u"FogOutput")
        return ChannelKind::FogOutput;
    if (type == u"FogType")
        return ChannelKind::FogType;
    if (type == u"Maintenance")
        return ChannelKind::Maintenance;
    // Generic, Speed, Time, Rotation, PanContinuous, BeamPosition: the name says what it is.
    return ChannelKind::Unknown;
}

Emitter oflEmitter(const QString &colour)
{
    // A function-local static, built once on first use; the keys match case-sensitively.
    static const QHash<QString, Emitter> Emitters = {
        { QStringLiteral("Red"), Emitter::Red },
        { QStringLiteral("Green"), Emitter::Green },
        { QStringLiteral("Blue"), Emitter::Blue },
        { QStringLiteral("Cyan"), Emitter::Cyan },
        { QStringLiteral("Magenta"), Emitter::Magenta },
        { QStringLiteral("Yellow"), Emitter::Yellow },
        { QStringLiteral("Amber"), Emitter::Amber },
        { QStringLiteral("White"), Emitter::White },
        { QStringLiteral("Warm White"), Emitter::WarmWhite },
        { QStringLiteral("Cold White"), Emitter::ColdWhite },
        { QStringLiteral("UV"), Emitter::UV },
        { QStringLiteral("Lime"), Emitter::Lime },
        { QStringLiteral("Indigo"), Emitter::Indigo },
    };
    // Only the exact spelling matches, so "red" gives Other and an empty colour gives None.
    return colour.isEmpty() ? Emitter::None : Emitters.value(colour, Emitter::Other);
}

} // namespace qx7::Import
