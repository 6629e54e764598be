#pragma once

#include <QLabel>

namespace qx7 {

// The line under the page bar: always one line of plain text, whatever it is given. Characters
// that would break or turn the line are shown escaped, and a line wider than the window is cut
// with an ellipsis (its tooltip then holds all of it), so the pages below never move.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    // The text as shown before it is cut to the width: escaped, one line.
    void setStatus(const QString &text);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString shownText() const;
    void updateTip();
};

} // namespace qx7
