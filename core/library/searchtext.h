#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Text as the library search compares it: letter case, accents and punctuation do not count, so
// "Clay Paky", "clay-paky" and "CLAY PAKY" are the same words, and "Façade" is "facade".

namespace qx7 {

// The words of `text`, folded: lower case, accents dropped, every character that is neither a
// letter nor a digit a separator. A word that turns from letters to digits or back is cut there
// too ("MAC700" gives "mac" and "700"), so that a search may name either part.
QStringList searchWords(QStringView text);

// The words of a search as typed: folded as searchWords() folds them, but kept whole where
// letters meet digits ("16ch" stays one word, matched against "16 channel").
QStringList queryWords(QStringView text);

// A field of a fixture as the search reads it: the words searchWords() gives, and where each
// word of the text itself begins, so that "600" of "600E" is told from a word "600".
struct SearchField
{
    QStringList parts;
    QList<bool> starts; // whether a word of the text begins at this part
    // Which of 32 classes the parts' first letters fall in: most fields of most fixtures are
    // refused by it at once, and a one-letter search weighs nearly every fixture.
    quint32 fronts = 0;

    // Adds the words of `text` after those already there.
    void append(QStringView text);
    bool isEmpty() const { return parts.isEmpty(); }
};

enum class FieldMatch : unsigned char {
    None,
    Start, // the start of a word, or of words read as one ("shar", "claypa", "600" of "600E")
    Whole, // whole words of the text, alone or read as one ("sharpy", "claypaky", "600e")
};

// How `word` (folded, as queryWords() gives it) matches the field at best.
FieldMatch matchField(const SearchField &field, QStringView word);

} // namespace qx7
