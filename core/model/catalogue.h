#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

namespace qx7 {

// What a channel's default-value box becomes when an attribute is chosen.
enum class ValueBoxKind {
    Editable, // white, enabled, the catalogue default
    Fixed,    // grey, disabled "0": the level comes from a derived page
    Range,    // "Default" button over the box: a strobe speed range
};

// The derived page that must be entered again before the fixture can be saved.
enum PendingMark : unsigned char {
    NoPending = 0,
    ColourMixPending = 1,
    GoboShowPending = 2,
    CmyWheelPending = 3,
};

// Page-pending marks: set when lowering the count removed a channel of that page's kind.
enum PagePendingIndex { ColourMixPage = 0, CmyWheelPage = 1, GoboShowPage = 2 };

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
    const char *text;         // as listed in the attribute box
    char code;                // file code; '\0' for "----------"
    const char *label;        // label set on choice, trailing blanks included
    const char *defaultValue; // value set on choice
    ValueBoxKind kind;
    int pendingMark; // PendingMark, or -1: the choice leaves the row's mark as it was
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

bool isColourFamily(int index); // counts against the limit of 24 colour rows
bool isRgb(int index);
bool isCmy(int index);
bool isColourMixColour(int index); // R G B W A U
bool isCmyWheelKind(int index);    // C M Y and the colour wheel

// How many rows of one fixture may carry the attribute; 0 means no limit.
int occurrenceLimit(int index);

constexpr int MaxColourRows = 24;

// Colour index of the colour-mix page (R 0, G 1, B 2, W 3, A 4, U 5), or -1.
int colourMixIndex(int attribute);
// Kind of the CMY page (C 0, M 1, Y 2, colour wheel 3), or -1.
int cmyWheelKind(int attribute);

constexpr int ColourMixAttributes[6] = {Attr::Red,   Attr::Green, Attr::Blue,
                                        Attr::White, Attr::Amber, Attr::UV};
constexpr int CmyWheelAttributes[4] = {Attr::Cyan, Attr::Magenta, Attr::Yellow, Attr::Color};

} // namespace qx7
