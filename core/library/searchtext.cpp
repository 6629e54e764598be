#include "searchtext.h"

namespace qx7 {

namespace {

// Lower case without accents: the canonical decomposition puts each accent in a mark of its
// own, which is dropped. Letters that do not decompose (ø, ł) stay as they are.
QString folded(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        out += c;
    }
    return out.toCaseFolded();
}

enum class CharClass { Separator, Letter, Digit };

CharClass classOf(QChar c)
{
    if (c.isDigit())
        return CharClass::Digit;
    if (c.isLetterOrNumber())
        return CharClass::Letter;
    return CharClass::Separator;
}

QStringList words(QStringView text, bool cutAtDigits, QList<bool> *starts = nullptr)
{
    // Plain ASCII needs no decomposition: most of the library is.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    const QString plain = ascii ? text.toString().toLower() : folded(text);
    QStringList out;
    qsizetype from = -1; // where the word being gathered begins
    bool wordStarts = true; // whether it begins a word of the text
    CharClass previous = CharClass::Separator;
    const auto close = [&](qsizetype at) {
        if (from < 0)
            return;
        if (starts)
            starts->append(wordStarts);
        out << plain.sliced(from, at - from);
        from = -1;
    };
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const CharClass now = classOf(plain[i]);
        if (now == CharClass::Separator) {
            close(i);
            wordStarts = true;
        } else if (cutAtDigits && now != previous && from >= 0) {
            close(i);
            wordStarts = false;
        }
        if (now != CharClass::Separator && from < 0)
            from = i;
        previous = now;
    }
    close(plain.size());
    return out;
}

} // namespace

QStringList searchWords(QStringView text)
{
    return words(text, true);
}

QStringList queryWords(QStringView text)
{
    return words(text, false);
}

namespace {

quint32 frontClass(QChar c)
{
    return 1u << (c.unicode() % 32);
}

} // namespace

void SearchField::append(QStringView text)
{
    const qsizetype from = parts.size();
    parts += words(text, true, &starts);
    for (qsizetype i = from; i < parts.size(); ++i)
        fronts |= frontClass(parts[i].front());
}

FieldMatch matchField(const SearchField &field, QStringView word)
{
    FieldMatch best = FieldMatch::None;
    if (!(field.fronts & frontClass(word.front())))
        return best;
    const qsizetype count = field.parts.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (field.parts[i].front() != word.front())
            continue;
        // The word read over the parts from here on.
        qsizetype done = 0;
        for (qsizetype j = i; j < count; ++j) {
            const QStringView part(field.parts[j]);
            const qsizetype n = std::min(part.size(), word.size() - done);
            if (part.first(n) != word.sliced(done, n))
                break;
            done += n;
            if (done == word.size()) {
                const bool endsWord = n == part.size() && (j + 1 == count || field.starts[j + 1]);
                if (field.starts[i] && endsWord)
                    return FieldMatch::Whole;
                best = FieldMatch::Start;
                break;
            }
        }
    }
    return best;
}

} // namespace qx7
