/*
 * Looks up the controller's attributes in a constant table of 46 entries indexed by attribute
 * number: the box text, the one-character file code, the label and default value written into a
 * row on choice, and the kind of value box. Every accessor goes through attributeInfo, and
 * attributeIndexOfCode is the reverse lookup from a file code.
 */
#include "catalogue.h"

#include <array>

namespace qx7 {

namespace {

using K = ValueBoxKind;

// The controller's attribute catalogue, in the order of the attribute box. The order is part of
// the profile format: a row's tail block stores the attribute's index (Generic Channel is 45),
// so no entry may be added, removed or moved without every stored profile changing meaning.
constexpr std::array<AttributeInfo, AttributeCount> Catalogue = { {
    { "----------", '\0', "----------", "0", K::Editable },
    { "Pan", 'K', "Pan   ", "128", K::Editable },
    { "Pan Fine", 'M', "PanFin", "128", K::Editable },
    { "Tilt", 'L', "Tilt  ", "128", K::Editable },
    { "Tilt Fine", 'N', "TiltFi", "128", K::Editable },
    { "Pan/Tilt Speed", 'X', "P-Tspd", "0", K::Editable },
    { "Pan/Tilt Macro", 'Z', "P-Tmac", "0", K::Editable },
    { "Color", 'I', "Color", "0", K::Fixed },
    { "Gobo", 'O', "Gobo", "0", K::Fixed },
    { "Gobo Rotate", 'P', "GoboRt", "0", K::Editable },
    { "Shutter/Strobe", 'T', "Shuttr", "0", K::Range },
    { "Dimmer", 'S', "Dimmer", "255", K::Editable },
    { "Dimmer Fine", 'Y', "DimFin", "0", K::Editable },
    { "Red", 'A', "Red", "0", K::Fixed },
    { "Red Fine", '0', "RedFin", "0", K::Editable },
    { "Green", 'B', "Green", "0", K::Fixed },
    { "Green Fine", '0', "GrnFin", "0", K::Editable },
    { "Blue", 'C', "Blue", "0", K::Fixed },
    { "Blue Fine", '0', "BlueFi", "0", K::Editable },
    { "Amber", 'D', "Amber", "0", K::Fixed },
    { "Amber Fine", '0', "AmbrFi", "0", K::Editable },
    { "White", 'E', "White", "0", K::Fixed },
    { "White Fine", '0', "WhtFin", "0", K::Editable },
    { "UV", 'a', "UV", "0", K::Fixed },
    { "UV Fine", '0', "UVFine", "0", K::Editable },
    { "Cyan", 'F', "Cyan", "0", K::Fixed },
    { "Cyan Fine", '0', "CynFin", "0", K::Editable },
    { "Magenta", 'G', "Magnta", "0", K::Fixed },
    { "Magenta Fine", '0', "MgntFi", "0", K::Editable },
    { "Yellow", 'H', "Yellow", "0", K::Fixed },
    { "Yellow Fine", '0', "YelFin", "0", K::Editable },
    { "Show", 'b', "Show", "0", K::Fixed },
    { "Focus", 'R', "Focus", "0", K::Editable },
    { "Frost", 'Q', "Frost", "0", K::Editable },
    { "Iris", 'J', "Iris", "0", K::Editable },
    { "Effect", '0', "Effect", "0", K::Editable },
    { "Effect Rotate", 'W', "EffRot", "0", K::Editable },
    { "Effect Macro", '0', "EffMac", "0", K::Editable },
    { "Prism", 'U', "Prism", "0", K::Editable },
    { "Prism Macro", '0', "PrsmMc", "0", K::Editable },
    { "Color Macro", '0', "ClrMac", "0", K::Editable },
    { "Laser", '0', "Laser", "0", K::Editable },
    { "Laser Rotate", '0', "LasRot", "0", K::Editable },
    { "Program ", '0', "Prog  ", "0", K::Editable },
    { "Blade", '0', "Blade", "0", K::Editable },
    { "Generic Channel", '0', "Genric", "0", K::Editable },
} };

} // namespace

const AttributeInfo &attributeInfo(int index)
{
    // -1 is mapped first, then any index still outside 0..45 falls back to Generic Channel as
    // well, so attributeInfo(-1) and attributeInfo(99) both return the "Genric" entry and the
    // reference never points outside the table.
    index = effectiveAttribute(index);
    if (index < 0 || index >= AttributeCount)
        index = Attr::Generic;
    return Catalogue[static_cast<std::size_t>(index)];
}

QLatin1StringView attributeText(int index)
{
    // The entries are string literals, so the view stays valid for the whole program; its length
    // runs to the terminating zero.
    return QLatin1StringView(attributeInfo(index).text);
}

QLatin1StringView attributeLabel(int index)
{
    // Trailing blanks are kept, so Pan gives the six characters "Pan   ".
    return QLatin1StringView(attributeInfo(index).label);
}

char attributeCode(int index)
{
    return attributeInfo(index).code;
}

std::optional<int> attributeIndexOfCode(char code)
{
    // One code is shared and the other belongs to the empty entry, so neither can name one
    // attribute.
    if (code == '0' || code == '\0')
        return std::nullopt;
    // Starts past the empty entry; the remaining codes are distinct and compared case-sensitively,
    // so 'a' gives UV (23) and 'A' gives Red (13).
    for (int i = 1; i < AttributeCount; ++i) {
        if (Catalogue[static_cast<std::size_t>(i)].code == code)
            return i;
    }
    return std::nullopt;
}

bool isRgb(int index)
{
    // Only the coarse entries count: Red Fine (14) or a -1 index is neither RGB nor CMY, so fine
    // channels never take part in the RGB-with-CMY clash.
    return index == Attr::Red || index == Attr::Green || index == Attr::Blue;
}

bool isCmy(int index)
{
    return index == Attr::Cyan || index == Attr::Magenta || index == Attr::Yellow;
}

} // namespace qx7
