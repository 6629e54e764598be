#include "printable.h"

using namespace Qt::StringLiterals;

namespace qx7 {

QString printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        // Control characters, line and paragraph separators, and the marks that turn or
        // isolate the direction of the text that follows.
        const QChar::Category category = c.category();
        const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        if (!hidden)
            shown += c;
        else if (c.unicode() < 0x100)
            shown += u"\\x"_s + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else
            shown += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
    }
    return shown;
}

} // namespace qx7
