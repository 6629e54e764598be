#include "librarysearch.h"

#include "everycore.h"

#include "model/fixture.h"

#include <QHash>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

namespace qx7 {

namespace {

// How well one search word matches a fixture as a whole; NoMatch when only a mode can match it.
enum Weight : int { NoMatch = -1, Elsewhere = 0, MakerWord = 1, ModelStart = 4, ModelWord = 8 };

// The first letters of a word start that the candidate lookup compares, four UTF-16 units.
constexpr qsizetype PackedLetters = 4;

quint64 packed(QStringView text)
{
    quint64 key = 0;
    for (qsizetype i = 0; i < PackedLetters; ++i)
        key = (key << 16) | (i < text.size() ? text[i].unicode() : 0);
    return key;
}

// The first letters of the parts of `field` from `at` on, run together, packed.
quint64 packedFrom(const SearchField &field, qsizetype at)
{
    quint64 key = 0;
    qsizetype letters = 0;
    for (qsizetype i = at; i < field.parts.size() && letters < PackedLetters; ++i) {
        for (const QChar c : field.parts[i]) {
            if (letters == PackedLetters)
                break;
            key = (key << 16) | c.unicode();
            ++letters;
        }
    }
    return key << (16 * (PackedLetters - letters));
}

// The words of the text in `field` ("600e" from "600" and "e"), and each run together with the
// one after it ("claypaky", "megapointe").
void wholeWords(const SearchField &field, QStringList &out)
{
    QStringList words;
    for (qsizetype i = 0; i < field.parts.size(); ++i) {
        if (field.starts[i] || words.isEmpty())
            words << field.parts[i];
        else
            words.back() += field.parts[i];
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        out << words[i];
        if (i + 1 < words.size())
            out << words[i] + words[i + 1];
    }
}

quint32 letterClasses(QStringView word)
{
    quint32 classes = 0;
    for (const QChar c : word)
        classes |= 1u << (c.unicode() % 32);
    return classes;
}

// The edit distance of `a` and `b` (a letter left out, added, changed, or two swapped), or
// `most` + 1 when it is more than `most`.
int editDistance(QStringView a, QStringView b, int most)
{
    const qsizetype n = b.size();
    std::vector<int> rows(3 * (n + 1));
    int *before = rows.data();
    int *previous = before + n + 1;
    int *now = previous + n + 1;
    for (qsizetype j = 0; j <= n; ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        now[0] = int(i);
        int least = now[0];
        for (qsizetype j = 1; j <= n; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int d = std::min({ previous[j] + 1, now[j - 1] + 1, previous[j - 1] + cost });
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[j - 2] + 1);
            now[j] = d;
            least = std::min(least, d);
        }
        if (least > most)
            return most + 1;
        int *const oldest = before;
        before = previous;
        previous = now;
        now = oldest;
    }
    return std::min(previous[n], most + 1);
}

// Every reading of the search with neighbouring words run together where they begin a word of
// the library ("mega pointe" is also read as "megapointe"); the search as typed first.
void joinedReadings(const QStringList &words, qsizetype from, QStringList &reading,
    const std::function<bool(const QString &)> &known, QList<QStringList> &out)
{
    constexpr qsizetype MostReadings = 16;
    if (out.size() >= MostReadings)
        return;
    if (from == words.size()) {
        out << reading;
        return;
    }
    reading << words[from];
    joinedReadings(words, from + 1, reading, known, out);
    reading.removeLast();
    if (from + 1 < words.size()) {
        const QString joined = words[from] + words[from + 1];
        if (known(joined)) {
            reading << joined;
            joinedReadings(words, from + 2, reading, known, out);
            reading.removeLast();
        }
    }
}

// Merges the sorted runs of `items` between `bounds` into one sorted run, two runs at a time on
// every core; equal items keep their order.
template <typename List, typename Less = std::less<>>
void mergeRuns(List &items, std::vector<qsizetype> bounds, Less less = {})
{
    // Taken once: the list is not to be touched (detached) from several threads.
    const auto at = items.data();
    while (bounds.size() > 2) {
        const qsizetype pairs = qsizetype(bounds.size() - 1) / 2;
        forEachOnEveryCore(pairs, [&](qsizetype p) {
            std::inplace_merge(
                at + bounds[2 * p], at + bounds[2 * p + 1], at + bounds[2 * p + 2], less);
        });
        std::vector<qsizetype> merged;
        for (qsizetype i = 0; i < qsizetype(bounds.size()); i += 2)
            merged.push_back(bounds[i]);
        if (merged.back() != bounds.back())
            merged.push_back(bounds.back());
        bounds = std::move(merged);
    }
}

} // namespace

struct LibrarySearch::Scored
{
    qint32 entry = 0;
    int score = 0;
    QList<int> modes;
    QString meant;
};

LibrarySearch::LibrarySearch(QList<LibraryEntry> entries) : m_entries(std::move(entries))
{
    const qsizetype count = m_entries.size();
    m_keys.resize(count);
    QStringList orderKeys(count);
    // Folding the texts is most of the work (32 000 fixtures: some 160 ms on one core), so each
    // core takes one run of entries, with its own texts folded, word starts sorted and whole
    // words gathered, and the runs are merged after.
    struct Share
    {
        std::vector<std::pair<quint64, qint32>> starts;
        QStringList words;
    };
    constexpr qsizetype LeastShare = 512;
    const qsizetype shares
        = std::clamp<qsizetype>(count / LeastShare, 1, QThread::idealThreadCount());
    std::vector<Share> done(shares);
    const LibraryEntry *const source = m_entries.constData();
    Keys *const keysOut = m_keys.data();
    QString *const orderOut = orderKeys.data();
    // Each entry's place by maker and model, each run sorted by its own core, then merged.
    std::vector<qint32> byOrder(count);
    for (qsizetype e = 0; e < count; ++e)
        byOrder[e] = qint32(e);
    const auto byKey = [orderOut](qint32 a, qint32 b) { return orderOut[a] < orderOut[b]; };
    forEachOnEveryCore(shares, [&](qsizetype share) {
        // Libraries repeat their texts (makers, categories, mode names): each is folded once,
        // and its word starts and whole words found once.
        struct Folded
        {
            SearchField field;
            std::vector<quint64> starts;
        };
        QHash<QString, Folded> folded;
        QSet<QString> words;
        const auto fold = [&](const QString &text) -> const Folded & {
            auto found = folded.find(text);
            if (found == folded.end()) {
                Folded made;
                made.field.append(text);
                for (qsizetype i = 0; i < made.field.parts.size(); ++i)
                    made.starts.push_back(packedFrom(made.field, i));
                QStringList whole;
                wholeWords(made.field, whole);
                for (QString &word : whole)
                    words.insert(std::move(word));
                found = folded.insert(text, std::move(made));
            }
            return *found;
        };
        Share &out = done[share];
        std::vector<quint64> starts;
        for (qsizetype e = count * share / shares; e < count * (share + 1) / shares; ++e) {
            const LibraryEntry &entry = source[e];
            Keys &keys = keysOut[e];
            starts.clear();
            const auto take = [&](const Folded &one) {
                starts.insert(starts.end(), one.starts.begin(), one.starts.end());
                return one.field;
            };
            keys.makers.reserve(1 + entry.makerAliases.size());
            keys.makers << take(fold(entry.maker));
            for (const QString &alias : entry.makerAliases)
                keys.makers << take(fold(alias));
            keys.model = take(fold(entry.model));
            keys.categories = take(fold(entry.categories.join(u'\n')));
            keys.modes.reserve(entry.modes.size());
            for (const LibraryMode &mode : entry.modes)
                keys.modes << take(fold(
                    mode.name + u'\n' + QString::number(mode.channelCount) + QStringLiteral("ch")));
            std::sort(starts.begin(), starts.end());
            starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
            for (const quint64 start : starts)
                out.starts.emplace_back(start, qint32(e));
            orderOut[e] = keys.makers[0].parts.join(u' ') + u'\t' + keys.model.parts.join(u' ');
        }
        std::sort(out.starts.begin(), out.starts.end());
        std::stable_sort(byOrder.begin() + count * share / shares,
            byOrder.begin() + count * (share + 1) / shares, byKey);
        out.words = QStringList(words.cbegin(), words.cend());
        out.words.sort();
    });
    // The runs, each sorted, merged in pairs on every core until one is left.
    std::vector<qsizetype> startBounds { 0 };
    std::vector<qsizetype> wordBounds { 0 };
    for (Share &share : done) {
        m_starts.insert(m_starts.end(), share.starts.begin(), share.starts.end());
        startBounds.push_back(qsizetype(m_starts.size()));
        m_words += std::move(share.words);
        wordBounds.push_back(m_words.size());
    }
    mergeRuns(m_starts, startBounds);
    mergeRuns(m_words, wordBounds);
    m_words.erase(std::unique(m_words.begin(), m_words.end()), m_words.end());

    std::vector<qsizetype> orderBounds;
    for (qsizetype share = 0; share <= shares; ++share)
        orderBounds.push_back(count * share / shares);
    mergeRuns(byOrder, orderBounds, byKey);
    m_order.resize(count);
    for (qsizetype place = 0; place < count; ++place)
        m_order[byOrder[place]] = qint32(place);

    // By length, so that a typo is compared only with words of about its length.
    for (const QString &word : std::as_const(m_words))
        m_known.push_back(Known { word, letterClasses(word) });
    std::stable_sort(m_known.begin(), m_known.end(),
        [](const Known &a, const Known &b) { return a.word.size() < b.word.size(); });
    const qsizetype longest = m_known.empty() ? 0 : m_known.back().word.size();
    m_byLength.assign(longest + 2, qsizetype(m_known.size()));
    for (qsizetype i = qsizetype(m_known.size()) - 1; i >= 0; --i)
        m_byLength[m_known[i].word.size()] = i;
    for (qsizetype length = longest; length > 0; --length)
        m_byLength[length - 1] = std::min(m_byLength[length - 1], m_byLength[length]);
}

bool LibrarySearch::fits(int channelCount)
{
    return channelCount >= 1 && channelCount <= MaxChannels;
}

std::vector<qint32> LibrarySearch::candidates(QStringView word) const
{
    const qsizetype letters = std::min(word.size(), PackedLetters);
    const quint64 low = packed(word.first(letters));
    const quint64 high = low | ((quint64(1) << (16 * (PackedLetters - letters))) - 1);
    const auto from
        = std::lower_bound(m_starts.begin(), m_starts.end(), std::pair<quint64, qint32>(low, 0));
    const auto to
        = std::upper_bound(from, m_starts.end(), std::pair<quint64, qint32>(high, INT32_MAX));
    // In the entries' order, each once.
    std::vector<bool> seen(m_entries.size());
    for (auto it = from; it != to; ++it)
        seen[it->second] = true;
    std::vector<qint32> out;
    out.reserve(std::min<qsizetype>(to - from, m_entries.size()));
    for (qsizetype e = 0; e < m_entries.size(); ++e) {
        if (seen[e])
            out.push_back(qint32(e));
    }
    return out;
}

bool LibrarySearch::isKnownStart(const QString &word) const
{
    const auto found = std::lower_bound(m_words.cbegin(), m_words.cend(), word);
    return found != m_words.cend() && found->startsWith(word);
}

QStringList LibrarySearch::typoNeighbours(const QString &word) const
{
    // One slip in a word of five or six letters, two in a longer one; shorter words are left
    // alone, as too many words are a slip away from them.
    constexpr qsizetype Shortest = 5;
    if (word.size() < Shortest)
        return {};
    const int most = word.size() >= 7 ? 2 : 1;
    const quint32 classes = letterClasses(word);
    const qsizetype longest = qsizetype(m_byLength.size()) - 2;
    const qsizetype from = m_byLength[std::min(word.size() - most, longest + 1)];
    const qsizetype to = m_byLength[std::min(word.size() + most + 1, longest + 1)];
    QStringList nearest;
    int best = most;
    for (qsizetype i = from; i < to; ++i) {
        const Known &known = m_known[i];
        // Each slip adds or takes away at most two letters.
        if (std::popcount(known.letters ^ classes) > 2 * best)
            continue;
        const int distance = editDistance(word, known.word, best);
        if (distance > best)
            continue;
        if (distance < best) {
            nearest.clear();
            best = distance;
        }
        nearest << known.word;
    }
    return nearest;
}

void LibrarySearch::collect(
    const QStringList &words, bool fitsOnly, const QString &meant, std::vector<Scored> &found) const
{
    // The entries the rarest word may match; each is then weighed whole.
    std::vector<qint32> candidates;
    bool first = true;
    for (const QString &word : words) {
        std::vector<qint32> some = this->candidates(word);
        if (first || some.size() < candidates.size())
            candidates = std::move(some);
        first = false;
        if (candidates.empty())
            return;
    }
    QStringList modeWords; // the search words only a mode can match
    for (const qint32 e : candidates) {
        const Keys &keys = m_keys[e];
        int score = 0;
        modeWords.clear();
        for (const QString &word : words) {
            int weight = NoMatch;
            const FieldMatch model = matchField(keys.model, word);
            if (model == FieldMatch::Whole)
                weight = ModelWord;
            else if (model == FieldMatch::Start)
                weight = ModelStart;
            else if (std::ranges::any_of(keys.makers, [&](const SearchField &maker) {
                         return matchField(maker, word) != FieldMatch::None;
                     }))
                weight = MakerWord;
            else if (matchField(keys.categories, word) != FieldMatch::None)
                weight = Elsewhere;
            if (weight == NoMatch)
                modeWords << word;
            else
                score += weight;
        }
        Scored scored { e, score, {}, meant };
        const QList<LibraryMode> &modes = m_entries[e].modes;
        for (int m = 0; m < modes.size(); ++m) {
            if (fitsOnly && !fits(modes[m].channelCount))
                continue;
            const bool all = std::ranges::all_of(modeWords, [&](const QString &word) {
                return matchField(keys.modes[m], word) != FieldMatch::None;
            });
            if (all)
                scored.modes << m;
        }
        if (!scored.modes.isEmpty())
            found.push_back(std::move(scored));
    }
}

QList<LibraryMatch> LibrarySearch::find(QStringView words, bool fitsOnly) const
{
    const QStringList query = queryWords(words);
    std::vector<Scored> found;
    qsizetype readingsCount = 1; // each fixture matches once per reading
    if (query.isEmpty()) {
        for (qsizetype e = 0; e < m_entries.size(); ++e) {
            Scored scored { qint32(e), 0, {}, {} };
            const QList<LibraryMode> &modes = m_entries[e].modes;
            for (int m = 0; m < modes.size(); ++m) {
                if (!fitsOnly || fits(modes[m].channelCount))
                    scored.modes << m;
            }
            if (!scored.modes.isEmpty())
                found.push_back(std::move(scored));
        }
    } else {
        const auto known = [this](const QString &word) { return isKnownStart(word); };
        QList<QStringList> readings;
        QStringList reading;
        joinedReadings(query, 0, reading, known, readings);
        readingsCount = readings.size();
        for (const QStringList &read : std::as_const(readings))
            collect(read, fitsOnly, QString(), found);
        if (found.empty()) {
            // Nothing as typed: each word that begins no word of the library is taken for a
            // slip of its nearest words.
            QList<QStringList> guesses { {} };
            bool guessed = false;
            for (const QString &word : query) {
                QStringList nearest;
                if (!isKnownStart(word))
                    nearest = typoNeighbours(word);
                if (nearest.isEmpty())
                    nearest << word;
                else
                    guessed = true;
                QList<QStringList> longer;
                for (const QStringList &guess : std::as_const(guesses)) {
                    for (const QString &near : std::as_const(nearest)) {
                        if (longer.size() < 16)
                            longer << guess + QStringList { near };
                    }
                }
                guesses = std::move(longer);
            }
            if (guessed) {
                readingsCount = guesses.size();
                for (const QStringList &guess : std::as_const(guesses))
                    collect(guess, fitsOnly, guess.join(u' '), found);
            }
        }
    }

    // One match per fixture, its best reading; then best first. Positions are sorted, not the
    // matches: a one-letter search has tens of thousands.
    std::vector<qint32> chosen;
    chosen.reserve(found.size());
    if (readingsCount == 1) {
        for (qsizetype i = 0; i < qsizetype(found.size()); ++i)
            chosen.push_back(qint32(i));
    } else {
        std::vector<qint32> bestOf(m_entries.size(), -1);
        for (qsizetype i = 0; i < qsizetype(found.size()); ++i) {
            qint32 &at = bestOf[found[i].entry];
            if (at < 0) {
                at = qint32(chosen.size());
                chosen.push_back(qint32(i));
            } else if (found[i].score > found[chosen[at]].score) {
                chosen[at] = qint32(i);
            }
        }
    }
    std::sort(chosen.begin(), chosen.end(), [&](qint32 a, qint32 b) {
        const Scored &x = found[a];
        const Scored &y = found[b];
        if (x.score != y.score)
            return x.score > y.score;
        return m_order[x.entry] < m_order[y.entry];
    });
    QList<LibraryMatch> out;
    out.reserve(qsizetype(chosen.size()));
    for (const qint32 i : chosen) {
        Scored &scored = found[i];
        out << LibraryMatch { scored.entry, std::move(scored.modes), std::move(scored.meant) };
    }
    return out;
}

} // namespace qx7
