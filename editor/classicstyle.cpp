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
                drawBevel(painter, r,
                          {palette.color(QPalette::Dark), palette.color(QPalette::Light),
                           palette.color(QPalette::Shadow), palette.color(QPalette::Button)});
                if (r.width() > 4 && r.height() > 4)
                    painter->fillRect(r.adjusted(2, 2, -2, -2), palette.brush(QPalette::Base));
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

} // namespace qx7
