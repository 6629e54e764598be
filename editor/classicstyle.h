#pragma once

#include "textcache.h"

#include <QProxyStyle>

namespace qx7 {

// The classic Windows controls, as the controller's own tool shows them. Their bevels are
// drawn here as one-pixel strips, pixel for pixel as the Windows style draws them with lines:
// the channel page has over a hundred boxes and buttons, and a line drawn by the painter costs
// far more per pixel than a filled strip. Anything else is the Windows style's own.
class ClassicStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    // A one-line caption of a button or a box is laid out once, not for every paint.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    mutable TextCache m_texts;
};

} // namespace qx7
