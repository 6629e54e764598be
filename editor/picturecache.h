#pragma once

#include "textcache.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace qx7 {

// What a small fixed cell of a grid shows: its text, its colours and its size.
struct CellLook
{
    QString text;
    QRgb background;
    QRgb foreground;
    QSize size;

    bool operator==(const CellLook &other) const = default;
    friend size_t qHash(const CellLook &look, size_t seed = 0)
    {
        return qHashMulti(seed, look.text, look.background, look.foreground, look.size.width(),
                          look.size.height());
    }
};

// Pictures of the cells of a grid, or of its header sections, kept per look and font: a page
// repaints hundreds of them, and copying a picture costs a fraction of drawing its text.
class PictureCache
{
public:
    // The picture of `look`, drawn the first time by `draw(painter, rect)` over its background.
    template<typename Draw>
    const QPixmap &picture(const CellLook &look, const QFont &font, qreal pixelRatio, Draw draw)
    {
        if (pixelRatio != m_ratio || !sameFont(font, m_font)) {
            m_pictures.clear();
            m_font = font;
            m_ratio = pixelRatio;
        }
        auto found = m_pictures.find(look);
        if (found == m_pictures.end()) {
            QPixmap picture(look.size * pixelRatio);
            picture.setDevicePixelRatio(pixelRatio);
            picture.fill(QColor::fromRgba(look.background));
            QPainter painter(&picture);
            painter.setFont(font);
            painter.setPen(QColor::fromRgba(look.foreground));
            draw(&painter, QRect(QPoint(0, 0), look.size));
            painter.end();
            found = m_pictures.insert(look, picture);
        }
        return *found;
    }

private:
    QFont m_font;
    qreal m_ratio = 0;
    QHash<CellLook, QPixmap> m_pictures;
};

} // namespace qx7
