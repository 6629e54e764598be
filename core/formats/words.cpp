/*
 * Finds whole words of lower-case text among '|'-separated alternatives, and gives a channel name
 * its attribute through the ordered rule table. attributeByWords tries each rule in turn with
 * hasWord and returns the first rule's attribute that matches, so the table's order decides
 * between rules.
 */
#include "words.h"

#include "model/catalogue.h"

#include <array>

namespace qx7::Import {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// Keep docs/import.md in step.
constexpr auto Rules = std::to_array<WordRule>({
    { "fine", nullptr, Attr::Generic },
    { Words::PanTilt, Words::Macro, Attr::PanTiltMacro },
    { Words::Laser, Words::Rotation, Attr::LaserRotate },
    { Words::Laser, nullptr, Attr::Laser },
    { "prism", Words::Rotation, Attr::PrismMacro },
    { "prism", nullptr, Attr::Prism },
    { "frost", nullptr, Attr::Frost },
    { "iris", nullptr, Attr::Iris },
    { "focus", nullptr, Attr::Focus },
    { "blade|blades", nullptr, Attr::Blade },
    { Words::Program, nullptr, Attr::Program },
    { Words::Show, nullptr, Attr::Show },
});

} // namespace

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
        // A trailing '*' lifts only the boundary check after the match, so "strob*" matches
        // "strobing" but still needs a boundary before it.
        const bool prefix = word.endsWith(u'*');
        if (prefix)
            word.chop(1);
        // Every occurrence is tried, not just the first: in "rotating rot", "rot" at 0 fails
        // because 't' follows, and the one at 9 matches.
        for (qsizetype at = lowerText.indexOf(word); at >= 0;
             at = lowerText.indexOf(word, at + 1)) {
            const qsizetype after = at + word.size();
            const bool freeBefore = at == 0 || !isWordCharacter(lowerText[at - 1]);
            const bool freeAfter
                = prefix || after == lowerText.size() || !isWordCharacter(lowerText[after]);
            if (freeBefore && freeAfter)
                return true;
        }
    }
    return false;
}

std::span<const WordRule> wordRules()
{
    return Rules;
}

int attributeByWords(QStringView lowerName)
{
    // Because the first match wins, "prism rot" gives PrismMacro before the plain prism rule is
    // reached, and a name with "fine" stays Generic whatever else it says.
    for (const WordRule &rule : Rules) {
        if (hasWord(lowerName, rule.words) && (!rule.also || hasWord(lowerName, rule.also)))
            return rule.attribute;
    }
    return Attr::Generic;
}

} // namespace qx7::Import
