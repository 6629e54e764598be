#pragma once

#include "libraryindex.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Searching the library as the user types: every word of the search must match the start of a
// word of the maker, the model, a category or a mode, in any order, any letter case, with
// accents and punctuation ignored. A search word may run over several words of the fixture
// ("16ch" matches "16 Channel", "claypaky" matches "Clay Paky"), and each mode also answers to
// its channel count ("16ch"). Fixtures whose model has a search word as a whole word come first.

namespace qx7 {

struct LibraryMatch
{
    qsizetype entry = 0; // position in LibrarySearch::entries()
    QList<int> modes; // positions of the entry's modes that match, in the entry's order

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
        QStringList maker;
        QStringList model;
        QStringList categories; // of all categories, one after the other
        QList<QStringList> modes;
        QString order; // maker and model folded, for sorting
    };

    QList<LibraryEntry> m_entries;
    QList<Keys> m_keys;
};

} // namespace qx7
