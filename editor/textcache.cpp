/*
 * Places text in a rectangle by alignment, and caches laid-out static texts per string for one
 * font at a time; a request in another font empties the cache and lays the text out anew.
 */
#include "textcache.h"

#include <QTransform>

namespace qx7 {

QPointF alignedTopLeft(const QRect &area, const QSizeF &size, Qt::Alignment alignment)
{
    qreal x = area.x();
    if (alignment & Qt::AlignHCenter)
        x += (area.width() - size.width()) / 2;
    else if (alignment & Qt::AlignRight)
        x += area.width() - size.width();
    qreal y = area.y();
    if (alignment & Qt::AlignVCenter)
        y += (area.height() - size.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y += area.height() - size.height();
    return QPointF(x, y);
}

const QStaticText &TextCache::text(const QString &text, const QFont &font)
{
    // A different font drops every entry, since their layouts no longer hold.
    if (!sameFont(font, m_font)) {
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
