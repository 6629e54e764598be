/*
 * Paints an unfocused entry's frame and plain, left-aligned text directly, drawing a laid-out text
 * that m_texts returns for the current text and font. Any state where this shortcut could look
 * different from the stock painting goes back to QLineEdit::paintEvent.
 */
#include "entrybox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace qx7 {

void EntryBox::paintEvent(QPaintEvent *event)
{
    const QString shown = text();
    // Focus, masked echo, empty text, a selection, a cursor away from the end or another alignment
    // each change what the stock paint shows, so only the plain case goes on.
    if (hasFocus() || echoMode() != Normal || shown.isEmpty() || hasSelectedText()
        || cursorPosition() != shown.size()
        || (alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignLeft) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QStaticText &laidOut = m_texts.text(shown, font());
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    // A line edit keeps its text two pixels from the sides and centres its line.
    constexpr int SideMargin = 2;
    // Text wider than the room would be scrolled by the stock paint, so it paints it instead.
    if (laidOut.size().width() > area.width() - 2 * SideMargin) {
        QLineEdit::paintEvent(event);
        return;
    }
    const int lineHeight = fontMetrics().height();
    // Centres the line, rounding up: area height 24 and line height 17 give (24 - 17 + 1) / 2 = 4.
    const int top = area.y() + (area.height() - lineHeight + 1) / 2;
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawStaticText(QPointF(area.x() + SideMargin, top), laidOut);
}

} // namespace qx7
