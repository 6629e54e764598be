#pragma once

#include <QComboBox>
#include <QElapsedTimer>

#include <optional>

class QAbstractItemModel;

namespace qx7 {

// A channel's attribute: picked from the catalogue's list with the mouse or the keyboard. On a
// closed box the arrow keys and typed letters only browse: the box shows the candidate ("Ti"
// finds Tilt), and Enter, leaving the box (Tab, a click elsewhere) or applyCandidate() choose
// it; Escape takes the browsing back. A click or Enter in the open list chooses at once. The
// wheel scrolls the page rather than changing a channel the pointer happens to pass over.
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

    // Chooses the entry being browsed to, if any (`chosen`); true when there was one.
    bool applyCandidate();
    bool isBrowsing() const { return m_browseStart.has_value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Shows the row's attribute (-1: none, for a Generic Channel's label); browsing ends.
    void showEntry(int index);

signals:
    // The user chose `index`: from the open list, or by taking the entry browsed to.
    void chosen(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void browseTo(int index);
    // The entry whose text starts with what was typed lately, from the current one on.
    int typedEntry(const QString &typed) const;

    std::optional<int> m_browseStart; // the entry shown before browsing began
    QString m_typed; // letters typed within the keyboard's search interval
    QElapsedTimer m_lastTyped;
};

} // namespace qx7
