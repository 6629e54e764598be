#pragma once

#include <QComboBox>

namespace qx7 {

// A channel's attribute: picked from the catalogue's list with the mouse or the arrow keys.
// Typed characters never pick an entry, and the wheel scrolls the page rather than changing a
// channel the pointer happens to pass over.
class AttributeBox : public QComboBox
{
    Q_OBJECT

public:
    explicit AttributeBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace qx7
