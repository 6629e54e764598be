#pragma once

#include "formats/definition.h"

#include <QString>
#include <QStringView>

#include <span>

// The words of a DMX chart, in the languages manuals are written in: what kind of channel a
// name stands for, whether it is a fine byte, and what a range of values does. The tables live
// in chartwords.cpp, one row per kind with the words of every language; docs/chart-import.md
// says how to add a language.
//
// A word matches where it stands on its own ("rot" in "Gobo rot." but not in "Rotating"); one
// ending in '*' also matches longer words ("strob*" in "Strobing"); a word in Chinese (or any
// script written without blanks) matches anywhere in the text. Alternatives are separated by
// '|'; texts are compared in lower case after compatibility folding (full-width letters and
// digits become plain ones).

namespace qx7::Import::Chart {

// How sure a guess is, for the user's review.
enum class Sureness : unsigned char {
    None, // no word of any table: the mapping's own word rules decide (usually Generic)
    Weak, // a word that often means this but not always (a single letter, "speed", "mode")
    Sure, // a word that names this kind
};

struct KindWords
{
    ChannelKind kind;
    Emitter colour; // ColourIntensity: which emitter; otherwise None
    Sureness sureness;
    const char16_t *words;
    const char16_t *also; // nullptr: no second condition; otherwise one of these as well
    const char16_t *unless; // nullptr, or words that keep the row from deciding
};

// The rows in the order they are tried: the first whose words (and `also` words) the name has
// decides.
std::span<const KindWords> kindWords();

struct Guess
{
    ChannelKind kind = ChannelKind::Unknown;
    Emitter colour = Emitter::None;
    Sureness sureness = Sureness::None;
    bool fine = false; // "fine", "LSB", "16-bit" …: the low byte of the kind's value
};

// The text lower-cased and folded, as every table compares it.
QString folded(QStringView text);
// Whether `foldedText` holds one of the '|'-separated `alternatives`.
bool hasChartWord(QStringView foldedText, const char16_t *alternatives);

// The kind of channel a chart's name for it stands for.
Guess guessChannel(QStringView name);

// What one range of a channel does, from its text and the kind of its channel: a shutter's
// open, closed and strobe ranges (with their direction), a wheel's slots (with the colour a
// colour slot names), rotations, and so on. `marked` stays false: a chart only ever says it in
// words.
Capability guessRange(int min, int max, const QString &text, ChannelKind channel);

// Whether a line is a chart's header ("CH  Function  Value"): its words are all of the header
// table and it names at least the channel column.
bool isHeaderLine(QStringView foldedLine);
// Whether the words name a mode ("mode", "模式", "Modus" …).
bool namesMode(QStringView foldedText);

} // namespace qx7::Import::Chart
