#include "catalogue.h"

#include <array>

namespace qx7 {

namespace {

using K = ValueBoxKind;
constexpr int Unchanged = -1;

// The controller's attribute catalogue, in the order of the attribute box.
constexpr std::array<AttributeInfo, AttributeCount> Catalogue = {{
    {"----------", '\0', "----------", "0", K::Editable, NoPending},
    {"Pan", 'K', "Pan   ", "128", K::Editable, NoPending},
    {"Pan Fine", 'M', "PanFin", "128", K::Editable, NoPending},
    {"Tilt", 'L', "Tilt  ", "128", K::Editable, NoPending},
    {"Tilt Fine", 'N', "TiltFi", "128", K::Editable, NoPending},
    {"Pan/Tilt Speed", 'X', "P-Tspd", "0", K::Editable, NoPending},
    {"Pan/Tilt Macro", 'Z', "P-Tmac", "0", K::Editable, NoPending},
    {"Color", 'I', "Color", "0", K::Fixed, CmyWheelPending},
    {"Gobo", 'O', "Gobo", "0", K::Fixed, GoboShowPending},
    {"Gobo Rotate", 'P', "GoboRt", "0", K::Editable, NoPending},
    {"Shutter/Strobe", 'T', "Shuttr", "0", K::Range, Unchanged},
    {"Dimmer", 'S', "Dimmer", "255", K::Editable, NoPending},
    {"Dimmer Fine", 'Y', "DimFin", "0", K::Editable, NoPending},
    {"Red", 'A', "Red", "0", K::Fixed, ColourMixPending},
    {"Red Fine", '0', "RedFin", "0", K::Editable, NoPending},
    {"Green", 'B', "Green", "0", K::Fixed, ColourMixPending},
    {"Green Fine", '0', "GrnFin", "0", K::Editable, NoPending},
    {"Blue", 'C', "Blue", "0", K::Fixed, ColourMixPending},
    {"Blue Fine", '0', "BlueFi", "0", K::Editable, NoPending},
    {"Amber", 'D', "Amber", "0", K::Fixed, ColourMixPending},
    {"Amber Fine", '0', "AmbrFi", "0", K::Editable, NoPending},
    {"White", 'E', "White", "0", K::Fixed, ColourMixPending},
    {"White Fine", '0', "WhtFin", "0", K::Editable, NoPending},
    {"UV", 'a', "UV", "0", K::Fixed, ColourMixPending},
    {"UV Fine", '0', "UVFine", "0", K::Editable, NoPending},
    {"Cyan", 'F', "Cyan", "0", K::Fixed, CmyWheelPending},
    {"Cyan Fine", '0', "CynFin", "0", K::Editable, NoPending},
    {"Magenta", 'G', "Magnta", "0", K::Fixed, CmyWheelPending},
    {"Magenta Fine", '0', "MgntFi", "0", K::Editable, NoPending},
    {"Yellow", 'H', "Yellow", "0", K::Fixed, CmyWheelPending},
    {"Yellow Fine", '0', "YelFin", "0", K::Editable, NoPending},
    {"Show", 'b', "Show", "0", K::Fixed, GoboShowPending},
    {"Focus", 'R', "Focus", "0", K::Editable, NoPending},
    {"Frost", 'Q', "Frost", "0", K::Editable, NoPending},
    {"Iris", 'J', "Iris", "0", K::Editable, NoPending},
    {"Effect", '0', "Effect", "0", K::Editable, NoPending},
    {"Effect Rotate", 'W', "EffRot", "0", K::Editable, NoPending},
    {"Effect Macro", '0', "EffMac", "0", K::Editable, NoPending},
    {"Prism", 'U', "Prism", "0", K::Editable, NoPending},
    {"Prism Macro", '0', "PrsmMc", "0", K::Editable, NoPending},
    {"Color Macro", '0', "ClrMac", "0", K::Editable, NoPending},
    {"Laser", '0', "Laser", "0", K::Editable, NoPending},
    {"Laser Rotate", '0', "LasRot", "0", K::Editable, NoPending},
    {"Program ", '0', "Prog  ", "0", K::Editable, NoPending},
    {"Blade", '0', "Blade", "0", K::Editable, NoPending},
    {"Generic Channel", '0', "Genric", "0", K::Editable, NoPending},
}};

} // namespace

const AttributeInfo &attributeInfo(int index)
{
    index = effectiveAttribute(index);
    if (index < 0 || index >= AttributeCount)
        index = Attr::Generic;
    return Catalogue[static_cast<std::size_t>(index)];
}

QLatin1StringView attributeText(int index)
{
    return QLatin1StringView(attributeInfo(index).text);
}

QLatin1StringView attributeLabel(int index)
{
    return QLatin1StringView(attributeInfo(index).label);
}

char attributeCode(int index)
{
    return attributeInfo(index).code;
}

std::optional<int> attributeIndexOfCode(char code)
{
    if (code == '0' || code == '\0')
        return std::nullopt;
    for (int i = 1; i < AttributeCount; ++i) {
        if (Catalogue[static_cast<std::size_t>(i)].code == code)
            return i;
    }
    return std::nullopt;
}

bool isColourFamily(int index)
{
    return colourMixIndex(index) >= 0 || cmyWheelKind(index) >= 0;
}

bool isRgb(int index)
{
    return index == Attr::Red || index == Attr::Green || index == Attr::Blue;
}

bool isCmy(int index)
{
    return index == Attr::Cyan || index == Attr::Magenta || index == Attr::Yellow;
}

bool isColourMixColour(int index)
{
    return colourMixIndex(index) >= 0;
}

bool isCmyWheelKind(int index)
{
    return cmyWheelKind(index) >= 0;
}

int occurrenceLimit(int index)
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

int colourMixIndex(int attribute)
{
    for (int c = 0; c < 6; ++c) {
        if (ColourMixAttributes[c] == attribute)
            return c;
    }
    return -1;
}

int cmyWheelKind(int attribute)
{
    for (int k = 0; k < 4; ++k) {
        if (CmyWheelAttributes[k] == attribute)
            return k;
    }
    return -1;
}

} // namespace qx7
