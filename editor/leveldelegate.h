#pragma once

#include "picturecache.h"
#include "textcache.h"

#include <QStyledItemDelegate>
#include <QValidator>

namespace qx7 {

// What a grid cell lets in while it is being edited: digits only, however they arrive (typed
// or pasted, other characters are dropped), at most three, and a number above 255 turns into
// "255" the moment it is typed. More than three digits are refused as a full cell refuses a
// key.
class LevelValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};

// The editor of a grid cell: a frameless line edit under the level validator. The model's
// cell rule then takes what it commits. Enter commits at once and tells the view, which moves
// down a row as a spreadsheet does.
//
// A page shows up to 576 cells at once, so a cell is painted directly (its colour, its level
// centred, the selection and the keyboard focus) rather than through the style's general item,
// which lays its text out anew for every cell; a cell that is neither selected nor current is
// copied from a picture of its look.
class LevelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LevelDelegate(QObject *parent = nullptr);
    ~LevelDelegate() override;

    // Lays out the levels "0" to "255" in `font` ahead of the first paint: the grids share
    // them, and a full page holds nearly all of them.
    static void prepareLevels(const QFont &font);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

signals:
    void committedByEnter();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void drawLevel(QPainter *painter, const QRect &rect, const QString &text,
                   const QFont &font) const;

    // A cell that is neither selected nor current is copied from a picture.
    mutable PictureCache m_cells;
};

} // namespace qx7
