#include "classicstyle.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace qx7 {

namespace {

struct Bevel
{
    QColor outerTopLeft;
    QColor outerBottomRight;
    QColor innerTopLeft;
    QColor innerBottomRight;
};

// Two bevels, one inside the other: each colours the top and left edges with its first colour
// and the bottom and right edges with its second. The top and left strips stop one pixel short
// of the far corner, which the bottom and right strips take.
void drawBevel(QPainter *painter, const QRect &r, const Bevel &bevel)
{
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    painter->fillRect(QRect(x, y, w - 1, 1), bevel.outerTopLeft);
    painter->fillRect(QRect(x, y, 1, h - 1), bevel.outerTopLeft);
    painter->fillRect(QRect(x, y + h - 1, w, 1), bevel.outerBottomRight);
    painter->fillRect(QRect(x + w - 1, y, 1, h), bevel.outerBottomRight);
    if (w > 4 && h > 4) {
        painter->fillRect(QRect(x + 1, y + 1, w - 3, 1), bevel.innerTopLeft);
        painter->fillRect(QRect(x + 1, y + 1, 1, h - 3), bevel.innerTopLeft);
        painter->fillRect(QRect(x + 1, y + h - 2, w - 2, 1), bevel.innerBottomRight);
        painter->fillRect(QRect(x + w - 2, y + 1, 1, h - 2), bevel.innerBottomRight);
    }
}

// The sunken box of a line edit, a combo box or a grid.
Bevel sunken(const QPalette &palette)
{
    return {palette.color(QPalette::Dark), palette.color(QPalette::Light),
            palette.color(QPalette::Shadow), palette.color(QPalette::Button)};
}

// The strips cover exactly one pixel of the screen only at the plain pixel ratio.
bool plainPixels(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    return device && device->devicePixelRatio() == 1.0;
}

} // namespace

ClassicStyle::ClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    const QRect r = option->rect;
    const QPalette &palette = option->palette;
    if (plainPixels(painter) && r.width() > 1 && r.height() > 1) {
        switch (element) {
        case PE_PanelLineEdit:
            if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
                frame && frame->lineWidth > 0) {
                // A sunken box on the base colour.
                drawBevel(painter, r, sunken(palette));
                if (r.width() > 4 && r.height() > 4)
                    painter->fillRect(r.adjusted(2, 2, -2, -2), palette.brush(QPalette::Base));
                return;
            }
            break;
        case PE_Frame:
            if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
                frame && (option->state & State_Sunken)) {
                // The sunken frame of a grid.
                drawBevel(painter, r, sunken(palette));
                return;
            }
            break;
        case PE_FrameGroupBox:
            if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
                frame && frame->lineWidth == 1 && frame->midLineWidth == 0
                && !(frame->features & QStyleOptionFrame::Flat)) {
                // An etched rectangle: a dark one with a light one a pixel down and right.
                const int x = r.x();
                const int y = r.y();
                const int w = r.width();
                const int h = r.height();
                const QColor light = palette.color(QPalette::Light);
                const QColor dark = palette.color(QPalette::Dark);
                painter->fillRect(QRect(x, y + h - 1, w, 1), light);
                painter->fillRect(QRect(x + w - 1, y, 1, h), light);
                painter->fillRect(QRect(x + 1, y + 1, w - 3, 1), light);
                painter->fillRect(QRect(x + 1, y + 1, 1, h - 3), light);
                painter->fillRect(QRect(x, y, w - 1, 1), dark);
                painter->fillRect(QRect(x, y, 1, h - 1), dark);
                painter->fillRect(QRect(x, y + h - 2, w - 1, 1), dark);
                painter->fillRect(QRect(x + w - 2, y, 1, h - 1), dark);
                return;
            }
            break;
        case PE_PanelButtonCommand:
            if (!(option->state & State_On)) {
                // A raised button, or a pressed one.
                const bool down = option->state & State_Sunken;
                const QColor light = palette.color(QPalette::Light);
                const QColor shadow = palette.color(QPalette::Shadow);
                const QColor dark = palette.color(QPalette::Dark);
                const QColor button = palette.color(QPalette::Button);
                drawBevel(painter, r,
                          down ? Bevel{shadow, light, dark, button}
                               : Bevel{light, shadow, button, dark});
                if (r.width() > 4 && r.height() > 4)
                    painter->fillRect(r.adjusted(2, 2, -2, -2), palette.brush(QPalette::Button));
                return;
            }
            break;
        default:
            break;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ComboBox && plainPixels(painter)) {
        // A pressed arrow button and the box with the keyboard (one at a time) are drawn the
        // Windows style's way.
        const bool pressed = (option->state & State_Sunken)
                             && (option->activeSubControls & SC_ComboBoxArrow);
        const bool special = pressed || (option->state & State_HasFocus);
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
            combo && combo->frame && !combo->editable && option->rect.width() > 4
            && option->rect.height() > 4 && !special) {
            // The box's sunken frame and its arrow button as strips; inside the frame, the
            // Windows style draws the rest as for a box without a frame.
            const QPalette &palette = option->palette;
            QStyleOptionComboBox rest = *combo;
            rest.subControls &= ~SC_ComboBoxArrow;
            rest.frame = false;
            rest.rect = option->rect.adjusted(2, 2, -2, -2);
            QProxyStyle::drawComplexControl(control, &rest, painter, widget);
            drawBevel(painter, option->rect, sunken(palette));
            if (combo->subControls & SC_ComboBoxArrow) {
                const QRect button =
                    proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
                drawBevel(painter, button,
                          {palette.color(QPalette::Button), palette.color(QPalette::Shadow),
                           palette.color(QPalette::Light), palette.color(QPalette::Dark)});
                painter->fillRect(button.adjusted(2, 2, -2, -2), palette.brush(QPalette::Button));
                QStyleOption arrow = *option;
                arrow.rect = button.adjusted(3, 3, -3, -3);
                arrow.state &= ~(State_Sunken | State_On);
                proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
            }
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ClassicStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                const QPalette &palette, bool enabled, const QString &text,
                                QPalette::ColorRole textRole) const
{
    // Disabled text is etched in two passes, and mnemonics and line breaks need the full
    // layout: those go the Windows style's way.
    if (!enabled || text.isEmpty() || text.contains(u'&') || text.contains(u'\n')
        || (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere))) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QStaticText &laidOut = m_texts.text(text, painter->font());
    const QSizeF size = laidOut.size();
    const Qt::Alignment align = QStyle::visualAlignment(
        painter->layoutDirection(),
        Qt::Alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
    const QPointF topLeft = alignedTopLeft(rect, size, align);

    // A caption larger than its place is cut at its edges.
    const bool clip = !(flags & Qt::TextDontClip)
                      && (size.width() > rect.width() || size.height() > rect.height());
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    const QPen pen = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), pen.widthF()));
    painter->drawStaticText(topLeft, laidOut);
    painter->setPen(pen);
    if (clip)
        painter->restore();
}

} // namespace qx7
