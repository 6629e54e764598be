#include "textcache.h"

#include <QTransform>

namespace qx7 {

const QStaticText &TextCache::text(const QString &text, const QFont &font)
{
    if (!font.isCopyOf(m_font) && font != m_font) {
        m_texts.clear();
        m_font = font;
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = m_texts.insert(text, laidOut);
    }
    return *found;
}

} // namespace qx7
