#pragma once

#include "textcache.h"

#include <QLabel>

namespace qx7 {

// A label whose one line of plain text is measured and laid out once. The channel table shows
// fifty of them; a plain label lays its text out anew for every size question and every paint.
class CaptionLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CaptionLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QStaticText &laidOut() const;

    mutable TextCache m_texts;
};

} // namespace qx7
