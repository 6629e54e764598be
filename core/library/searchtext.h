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

} // namespace qx7
