#pragma once

#include <QComboBox>

class QAbstractItemModel;

namespace qx7 {

// A channel's attribute: picked from the catalogue's list with the mouse or the arrow keys.
// Typed characters never pick an entry, and the wheel scrolls the page rather than changing a
// channel the pointer happens to pass over.
//
// The 36 boxes of the channel table list the same 46 entries: they share one list, and its size
// on screen is measured once for all of them.
class AttributeBox : public QComboBox
{
    Q_OBJECT

public:
    // `entries` is the catalogue's list from attributeEntries(), shared by the boxes.
    explicit AttributeBox(QAbstractItemModel *entries, QWidget *parent = nullptr);

    // The catalogue's 46 attribute texts, in index order, as one list for many boxes.
    // An entry's tooltip says where a channel of the attribute takes its level when the
    // channel table does not: a derived page, or the speed range behind "Default".
    static QAbstractItemModel *attributeEntries(QObject *parent);
    static QString entryTip(int attribute);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *m_popupList = nullptr; // the popup's list, once it was opened
};

} // namespace qx7
