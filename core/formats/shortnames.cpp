#include "shortnames.h"

#include "mapping.h"
#include "words.h"

#include "model/catalogue.h"
#include "text/gbktext.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>

namespace qx7::Import {

namespace {

// ------------------------------------------------------------------------------------------
// Short names. A name or label that fits is kept as it is; one that fits without its blanks
// keeps all its words ("Blue 10" gives "Blue10"); a longer one keeps its numbers whole and shares
// the bytes left among its words, first letters first, so that what tells two channels or two
// models apart survives.

struct Word
{
    QString text;
    bool number; // holds a digit: kept whole
};

bool isFiller(const QString &lowerWord, const char *fillers)
{
    return fillers && hasWord(lowerWord, fillers);
}

QList<Word> wordsOf(const QString &text, const char *fillers)
{
    QList<Word> words;
    QString current;
    const auto finish = [&] {
        if (current.isEmpty())
            return;
        bool number = false;
        for (QChar c : std::as_const(current))
            number = number || c.isDigit();
        if (!isFiller(current.toLower(), fillers))
            words.append({ current, number });
        current.clear();
    };
    const QString storable = Gbk::fitField(text, std::numeric_limits<qsizetype>::max());
    for (QChar c : storable) {
        if (c.isLetterOrNumber())
            current.append(c);
        else
            finish();
    }
    finish();
    return words;
}

// The words in at most `maxBytes`: whole when they fit; otherwise numbers whole, the first word
// up to `lead` characters, then one more character per word in turn.
QString shortened(const QString &text, const QList<Word> &words, qsizetype maxBytes, int lead)
{
    const QString asIs = Gbk::fitField(text, std::numeric_limits<qsizetype>::max());
    if (Gbk::byteLength(asIs) <= maxBytes)
        return asIs;
    QString whole;
    for (const Word &word : words)
        whole += word.text.left(1).toUpper() + word.text.mid(1);
    if (Gbk::byteLength(whole) <= maxBytes)
        return whole;

    qsizetype budget = maxBytes;
    for (const Word &word : words) {
        if (word.number)
            budget -= Gbk::byteLength(word.text);
    }
    if (budget < 0) {
        QString numbers;
        for (const Word &word : words)
            numbers += word.number ? word.text : QString();
        return Gbk::fitField(numbers, maxBytes);
    }
    QList<int> taken(words.size(), 0);
    const auto give = [&](int i) {
        const Word &word = words[i];
        if (word.number || taken[i] >= word.text.size())
            return false;
        const qsizetype bytes = Gbk::byteLength(word.text.mid(taken[i], 1));
        if (bytes > budget)
            return false;
        budget -= bytes;
        ++taken[i];
        return true;
    };
    int first = 0;
    while (first < words.size() && words[first].number)
        ++first;
    for (int n = 0; n < lead && first < words.size(); ++n)
        give(first);
    for (int i = 0; i < words.size(); ++i) {
        if (taken[i] == 0)
            give(i);
    }
    for (bool gave = true; gave && budget > 0;) {
        gave = false;
        for (int i = 0; i < words.size(); ++i)
            gave = give(i) || gave;
    }
    QString result;
    for (int i = 0; i < words.size(); ++i) {
        const Word &word = words[i];
        if (word.number)
            result += word.text;
        else if (taken[i] > 0)
            result += word.text.left(1).toUpper() + word.text.mid(1, taken[i] - 1);
    }
    return Gbk::fitField(result, maxBytes);
}

// Characters of a model's first word kept before the other words get theirs.
constexpr int NameLead = 3;

// Of a name or label, only so many characters are looked at: no real name is longer, and a
// huge one from a broken file must not cost more than a short one.
constexpr qsizetype MaxNameCharacters = 256;

constexpr const char *LabelFillers = "the|and|of|for|to|a|an|with|in|on|at|by|ch|channel";

} // namespace

// Generic Channel and the Effect group's catch-all say less than the name does.
QString baseLabel(const QString &channelName, int attribute)
{
    if (attribute != Attr::Generic && attribute != Attr::Effect)
        return QString(attributeLabel(attribute)).trimmed();
    return labelAbbreviation(channelName);
}

QStringList uniqueLabels(const QStringList &bases)
{
    QHash<QString, int> uses;
    for (const QString &base : bases)
        ++uses[base];
    QSet<QString> taken;
    for (const QString &base : bases) {
        if (uses.value(base) == 1)
            taken.insert(base);
    }
    QHash<QString, int> next;
    QStringList labels;
    for (const QString &base : bases) {
        if (uses.value(base) == 1) {
            labels << base;
            continue;
        }
        QString label;
        do {
            const QString number = QString::number(++next[base]);
            label = Gbk::fitField(base, FieldBytes::Label - number.size()) + number;
        } while (taken.contains(label));
        taken.insert(label);
        labels << label;
    }
    return labels;
}

QString fixtureName(const Definition &definition)
{
    // The maker's own name in the model tells nothing apart.
    QSet<QString> maker;
    for (const Word &word : wordsOf(definition.manufacturer.left(MaxNameCharacters), nullptr))
        maker.insert(word.text.toLower());
    const QString model = definition.model.left(MaxNameCharacters);
    QList<Word> words;
    for (const Word &word : wordsOf(model, nullptr)) {
        if (!maker.contains(word.text.toLower()))
            words << word;
    }
    if (words.isEmpty())
        words = wordsOf(model, nullptr);
    return shortened(model, words, FieldBytes::Name, NameLead);
}

QString labelAbbreviation(const QString &channelName)
{
    static const QRegularExpression byteMarks(
        QStringLiteral("\\((msb|lsb|coarse)\\)"), QRegularExpression::CaseInsensitiveOption);
    QString name = channelName.left(MaxNameCharacters);
    name.remove(byteMarks);
    QList<Word> words = wordsOf(name, LabelFillers);
    if (words.isEmpty())
        words = wordsOf(name, nullptr);
    return shortened(name, words, FieldBytes::Label, 0);
}

} // namespace qx7::Import
