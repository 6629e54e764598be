#include "librarysearch.h"

#include "searchtext.h"

#include "model/fixture.h"

#include <algorithm>

namespace qx7 {

namespace {

// Whether `word` is the start of the words of `field` from `at` on, read as one: "16ch" at
// ["16", "channel"], "claypaky" at ["clay", "paky"].
bool matchesFrom(const QStringList &field, qsizetype at, QStringView word)
{
    qsizetype done = 0;
    for (qsizetype i = at; i < field.size(); ++i) {
        const QStringView part(field[i]);
        const qsizetype n = std::min(part.size(), word.size() - done);
        if (part.first(n) != word.sliced(done, n))
            return false;
        done += n;
        if (done == word.size())
            return true;
    }
    return false;
}

bool matches(const QStringList &field, QStringView word)
{
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i].front() == word.front() && matchesFrom(field, i, word))
            return true;
    }
    return false;
}

// How well one search word matches a fixture as a whole; NoMatch when only a mode can match it.
enum Weight : int { NoMatch = -1, Elsewhere = 0, MakerWord = 1, ModelStart = 4, ModelWord = 8 };

} // namespace

LibrarySearch::LibrarySearch(QList<LibraryEntry> entries) : m_entries(std::move(entries))
{
    m_keys.reserve(m_entries.size());
    for (const LibraryEntry &entry : std::as_const(m_entries)) {
        Keys keys;
        keys.maker = searchWords(entry.maker);
        keys.model = searchWords(entry.model);
        for (const QString &category : entry.categories)
            keys.categories += searchWords(category);
        for (const LibraryMode &mode : entry.modes) {
            QStringList words = searchWords(mode.name);
            words << QString::number(mode.channelCount) + QStringLiteral("ch");
            keys.modes << words;
        }
        keys.order = keys.maker.join(u' ') + u'\t' + keys.model.join(u' ');
        m_keys << keys;
    }
}

bool LibrarySearch::fits(int channelCount)
{
    return channelCount >= 1 && channelCount <= MaxChannels;
}

QList<LibraryMatch> LibrarySearch::find(QStringView words, bool fitsOnly) const
{
    const QStringList query = queryWords(words);
    struct Scored
    {
        LibraryMatch match;
        int score = 0;
    };
    QList<Scored> found;
    QList<int> weights(query.size());
    QStringList modeWords; // the search words only a mode can match
    for (qsizetype e = 0; e < m_entries.size(); ++e) {
        const Keys &keys = m_keys[e];
        int score = 0;
        modeWords.clear();
        for (qsizetype q = 0; q < query.size(); ++q) {
            const QString &word = query[q];
            int weight = NoMatch;
            if (keys.model.contains(word))
                weight = ModelWord;
            else if (matches(keys.model, word))
                weight = ModelStart;
            else if (matches(keys.maker, word))
                weight = MakerWord;
            else if (matches(keys.categories, word))
                weight = Elsewhere;
            if (weight == NoMatch)
                modeWords << word;
            else
                score += weight;
        }
        LibraryMatch match { e, {} };
        const QList<LibraryMode> &modes = m_entries[e].modes;
        for (int m = 0; m < modes.size(); ++m) {
            if (fitsOnly && !fits(modes[m].channelCount))
                continue;
            const bool all = std::ranges::all_of(
                modeWords, [&](const QString &word) { return matches(keys.modes[m], word); });
            if (all)
                match.modes << m;
        }
        if (!match.modes.isEmpty())
            found << Scored { std::move(match), score };
    }
    std::stable_sort(found.begin(), found.end(), [this](const Scored &a, const Scored &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return m_keys[a.match.entry].order < m_keys[b.match.entry].order;
    });
    QList<LibraryMatch> out;
    out.reserve(found.size());
    for (Scored &scored : found)
        out << std::move(scored.match);
    return out;
}

} // namespace qx7
