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
