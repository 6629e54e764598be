/*
 * A one-line label: setStatus stores an escaped copy of the text, and paintEvent draws it cut with
 * an ellipsis to the current width. updateTip, run on each new text and each resize, puts the
 * whole text in the tooltip only when the shown text was cut.
 */
#include "statusline.h"

#include "text/printable.h"

#include <QPainter>
#include <QStyle>

namespace qx7 {

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // A long notice must neither widen the window nor wrap.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void StatusLine::setStatus(const QString &text)
{
    setText(printable(text));
    updateTip();
}

QSize StatusLine::minimumSizeHint() const
{
    // Zero width, so a layout may shrink the line freely; the height is one text line plus the
    // margins.
    return { 0, fontMetrics().height() + 2 * margin() };
}

QString StatusLine::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void StatusLine::updateTip()
{
    // No tooltip while the whole text fits.
    setToolTip(shownText() == text() ? QString() : text());
}

void StatusLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine,
        palette(), isEnabled(), shownText(), foregroundRole());
}

void StatusLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateTip();
}

} // namespace qx7
