#pragma once

#include "libraryindex.h"
#include "searchtext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Searching the library as the user types: every word of the search must match the start of a
// word of the maker (by any of its names), the model, a category or a mode, in any order, any
// letter case, with accents and punctuation ignored. A search word may run over several words of
// the fixture ("16ch" matches "16 Channel", "claypaky" matches "Clay Paky"), two search words may
// be one word of the fixture ("mega pointe" matches "MegaPointe"), and each mode also answers to
// its channel count ("16ch"). A word of five letters or more that begins no word of the library
// is taken for a typo of the nearest words ("sharpie" for "Sharpy"): what it finds is marked as a
// guess. Fixtures whose model has a search word as a whole word come first, then those whose
// model has it as a word's start, then by maker; guesses come last.

namespace qx7 {

struct LibraryMatch
{
    qsizetype entry = 0; // position in LibrarySearch::entries()
    QList<int> modes; // positions of the entry's modes that match, in the entry's order
    // For a guess, the search as it was taken ("clay sharpy" for "clay sharpie"); else empty.
    QString meant;

    bool isGuess() const { return !meant.isEmpty(); }
    bool operator==(const LibraryMatch &) const = default;
};

class LibrarySearch
{
public:
    LibrarySearch() = default;
    explicit LibrarySearch(QList<LibraryEntry> entries);

    const QList<LibraryEntry> &entries() const { return m_entries; }

    // The matches of `words`, best first. With `fitsOnly`, only modes the controller can take
    // (1 to 36 channels) count, and a fixture with none of them is left out. No words: every
    // fixture, by maker and model.
    QList<LibraryMatch> find(QStringView words, bool fitsOnly = true) const;

    // Whether a mode of so many channels fits the controller.
    static bool fits(int channelCount);

private:
    struct Keys
    {
        QList<SearchField> makers; // the shown name, then the others it is known by
        SearchField model;
        SearchField categories; // all categories, one after the other
        QList<SearchField> modes;
    };
    // A word of the library as the typo search compares it.
    struct Known
    {
        QString word;
        quint32 letters = 0; // which of 32 letter classes it holds, for a quick refusal
    };
    struct Scored;

    // The entries that may match `word`: those with a word whose first letters it begins with.
    std::vector<qint32> candidates(QStringView word) const;
    // Adds the matches of one reading of the search to `found`.
    void collect(const QStringList &words, bool fitsOnly, const QString &meant,
        std::vector<Scored> &found) const;
    bool isKnownStart(const QString &word) const;
    QStringList typoNeighbours(const QString &word) const;

    QList<LibraryEntry> m_entries;
    QList<Keys> m_keys;
    std::vector<qint32> m_order; // each entry's place by maker and model
    // (first letters packed, entry) for every word start of every entry, sorted.
    std::vector<std::pair<quint64, qint32>> m_starts;
    QStringList m_words; // every whole word of the makers, models, categories and modes, sorted
    std::vector<Known> m_known; // the same, for typos, by length
    std::vector<qsizetype> m_byLength; // where the words of each length begin in m_known
};

} // namespace qx7
