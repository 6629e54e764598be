/*
 * Paints its one line of plain text from the QStaticText that m_texts returns for the current text
 * and font. Both size hints are built from that text's size plus the contents margins, so size
 * questions and paints share one layout.
 */
#include "captionlabel.h"

#include <QPainter>

#include <cmath>

namespace qx7 {

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

const QStaticText &CaptionLabel::laidOut() const
{
    return m_texts.text(text(), font());
}

QSize CaptionLabel::sizeHint() const
{
    const QSizeF size = laidOut().size();
    const QMargins margins = contentsMargins();
    // Widths and heights are rounded up so the hint never cuts the text. The height is at least
    // the font's line height, so an empty caption still takes a full line.
    return QSize(int(std::ceil(size.width())) + margins.left() + margins.right(),
                 std::max(int(std::ceil(size.height())), fontMetrics().height()) + margins.top()
                     + margins.bottom());
}

QSize CaptionLabel::minimumSizeHint() const
{
    return sizeHint();
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    const QStaticText &text = laidOut();
    const QPointF topLeft = alignedTopLeft(contentsRect(), text.size(), alignment());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawStaticText(QPointF(std::round(topLeft.x()), std::round(topLeft.y())), text);
}

} // namespace qx7
