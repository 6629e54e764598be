#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

namespace qx7 {

// A DMX level runs from 0 to MaxLevel; a level typed or stored as text has at most LevelDigits
// digits.
constexpr int MaxLevel = 255;
constexpr int LevelDigits = 3;

// What a channel's default-value box becomes when an attribute is chosen.
enum class ValueBoxKind {
    Editable, // white, enabled, the catalogue default
    Fixed, // grey, disabled "0": the level comes from a derived page
    Range, // "Default" button over the box: a strobe speed range
};

// Catalogue indices. Profiles store them (catalogue.cpp), so each value is fixed by the format.
namespace Attr {
constexpr int GenericShowingLabel = -1; // a Generic Channel whose box shows its label
constexpr int None = 0;
constexpr int Pan = 1;
constexpr int PanFine = 2;
constexpr int Tilt = 3;
constexpr int TiltFine = 4;
constexpr int PanTiltSpeed = 5;
constexpr int PanTiltMacro = 6;
constexpr int Color = 7; // the colour wheel
constexpr int Gobo = 8;
constexpr int GoboRotate = 9;
constexpr int ShutterStrobe = 10;
constexpr int Dimmer = 11;
constexpr int DimmerFine = 12;
constexpr int Red = 13;
constexpr int RedFine = 14;
constexpr int Green = 15;
constexpr int GreenFine = 16;
constexpr int Blue = 17;
constexpr int BlueFine = 18;
constexpr int Amber = 19;
constexpr int AmberFine = 20;
constexpr int White = 21;
constexpr int WhiteFine = 22;
constexpr int UV = 23;
constexpr int UVFine = 24;
constexpr int Cyan = 25;
constexpr int CyanFine = 26;
constexpr int Magenta = 27;
constexpr int MagentaFine = 28;
constexpr int Yellow = 29;
constexpr int YellowFine = 30;
constexpr int Show = 31;
constexpr int Focus = 32;
constexpr int Frost = 33;
constexpr int Iris = 34;
constexpr int Effect = 35;
constexpr int EffectRotate = 36;
constexpr int EffectMacro = 37;
constexpr int Prism = 38;
constexpr int PrismMacro = 39;
constexpr int ColorMacro = 40;
constexpr int Laser = 41;
constexpr int LaserRotate = 42;
constexpr int Program = 43;
constexpr int Blade = 44;
constexpr int Generic = 45;
} // namespace Attr

constexpr int AttributeCount = 46;

struct AttributeInfo
{
    const char *text; // as listed in the attribute box
    char code; // file code; '\0' for "----------"
    const char *label; // label set on choice, trailing blanks included
    const char *defaultValue; // value set on choice
    ValueBoxKind kind;
};

// Entry of an attribute index; -1 (a Generic Channel showing its label) reads as 45.
const AttributeInfo &attributeInfo(int index);

QLatin1StringView attributeText(int index);
QLatin1StringView attributeLabel(int index);
char attributeCode(int index);

// The first index 1..45 whose code is `code`. "0" is shared by 18 entries and never resolves.
std::optional<int> attributeIndexOfCode(char code);

// -1 counts as Generic Channel everywhere.
constexpr int effectiveAttribute(int index)
{
    return index == Attr::GenericShowingLabel ? Attr::Generic : index;
}

bool isRgb(int index);
bool isCmy(int index);

// The limits of one fixture, checked when an attribute is chosen, when a derived page is
// entered and before a profile is written; the derived pages have a column for each channel
// they allow.

// How many rows of one fixture may carry the attribute; 0 means no limit. -1 counts as
// Generic Channel.
constexpr int occurrenceLimit(int index)
{
    switch (effectiveAttribute(index)) {
    case Attr::None:
    case Attr::Generic:
        return 0;
    case Attr::Gobo:
        return 5;
    default:
        return 4;
    }
}

// How many rows may carry an attribute of the colour family (isColourFamily, grids.h): the
// colour table of a profile has no room for more.
constexpr int MaxColourRows = 24;

} // namespace qx7
