#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <span>

// Words in names and descriptions. A word matches where it stands on its own: "rot" is found in
// "Gobo rot." and "p/t" in "P/T speed", but not "rot" in "Rotating"; a word ending in '*' also
// matches longer words ("strob*" in "Strobing"). Alternatives are separated by '|'; texts are
// compared in lower case.

namespace qx7::Import {

bool hasWord(QStringView lowerText, const char *alternatives);

namespace Words {
constexpr const char *Rotation = "rotation|rotate|rot|spin";
constexpr const char *PanTilt = "pan|tilt|p/t";
constexpr const char *MovementOnly = "movement|movements|move|moving|motion";
constexpr const char *Movement = "pan|tilt|p/t|movement|movements|move|moving|motion";
constexpr const char *GoboRotation = "rotation|rotate|rot|spin|index|indexing";
constexpr const char *Macro = "macro|macros";
constexpr const char *Laser = "laser|lasers";
constexpr const char *Program = "program|programs|programm|prog";
constexpr const char *Show = "show|shows";
// A wheel's range that moves it: no slot, whatever the source calls it ("Fw Wheel <<<",
// "Rndm Selection Audio").
constexpr const char *WheelMoves
    = "shake|shaking|spin|spinning|scroll|scrolling|rainbow|rotation|rotating|rotate|random|"
      "rndm|sound|audio|music|cw|ccw|continuous|bounce|wobble|<<|>>";
// A strobe that is not a plain regular flashing.
constexpr const char *IrregularStrobe = "random|rndm|irregular";
constexpr const char *StrobeEffect = "puls*|ramp*|fade*|lightning|burst*|sound|audio|music|"
                                     "thunder|sparkl*|chase*|program*|macro*";
// Ranges that reset the fixture or switch its lamp: no fader may reach them.
constexpr const char *Control
    = "reset|lamp on|lamp off|lamps on|lamps off|lamp strike|lamp ignition|lamp power";
constexpr const char *Colours = "red|green|blue|cyan|magenta|yellow|amber|white|orange|pink|"
                                "purple|violet|uv|lime|lavender|turquoise";
} // namespace Words

// The last stage of choosing an attribute: words of a channel's name, for a channel whose kind
// nothing else decided. The first rule whose words (and `also` words) the name has wins.
struct WordRule
{
    const char *words;
    const char *also; // nullptr: no second condition
    int attribute;
};
std::span<const WordRule> wordRules();
// The attribute the word rules give a name; Generic Channel when no rule matches.
int attributeByWords(QStringView lowerName);

} // namespace qx7::Import
