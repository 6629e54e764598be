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

QStringList words(QStringView text, bool cutAtDigits)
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
    QString word;
    CharClass previous = CharClass::Separator;
    for (const QChar c : plain) {
        const CharClass now = classOf(c);
        if (now == CharClass::Separator || (cutAtDigits && now != previous)) {
            if (!word.isEmpty())
                out << word;
            word.clear();
        }
        if (now != CharClass::Separator)
            word += c;
        previous = now;
    }
    if (!word.isEmpty())
        out << word;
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

} // namespace qx7
