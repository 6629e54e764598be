#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

namespace qx7 {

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
