#pragma once

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QStaticText>
#include <QString>

namespace qx7 {

// Whether what was laid out in `before` still holds in `font`; a copy of the same font is
// told at once.
inline bool sameFont(const QFont &font, const QFont &before)
{
    return font.isCopyOf(before) || font == before;
}

// Where a text of `size` goes in `area` by `alignment`, as a painter places a line of text in a
// rectangle: left unless told otherwise, and at the top unless told otherwise.
QPointF alignedTopLeft(const QRect &area, const QSizeF &size, Qt::Alignment alignment);

// Texts laid out once for a font, for whatever paints the same few texts over and over: the
// levels of a grid, its headers, the captions of the channel table. Laying a text out costs far
// more than drawing it.
class TextCache
{
public:
    const QStaticText &text(const QString &text, const QFont &font);

private:
    QFont m_font;
    QHash<QString, QStaticText> m_texts;
};

} // namespace qx7
