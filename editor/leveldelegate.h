#pragma once

#include <QStyledItemDelegate>
#include <QValidator>

namespace qx7 {

// What a grid cell lets in while it is being edited: digits only, at most three, and a number
// above 255 turns into "255" the moment it is typed. Anything else that arrives (a character
// that is not a digit, a fourth digit) is refused as a whole, so no digits are picked out of
// other text.
class LevelValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};

// The editor of a grid cell: a frameless line edit under the level validator. The model's
// cell rule then takes what it commits. Enter commits at once and tells the view, which moves
// down a row as a spreadsheet does. A paste into the editor is the grid's paste (the view's
// rule for pasted levels), so that pasted text never becomes another number. A plain cell
// paints as its background and its level, in the model's colours; a selected or focused one
// paints as any item does.
class LevelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

signals:
    void committedByEnter();
    // Ctrl+V (or Shift+Insert) in the editor: the editor was closed unchanged.
    void pasteRequested();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};

} // namespace qx7
