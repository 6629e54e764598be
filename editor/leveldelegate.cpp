#include "leveldelegate.h"

#include "model/catalogue.h"
#include "model/leveltable.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace qx7 {

QValidator::State LevelValidator::validate(QString &input, int &pos) const
{
    if (input.size() > LevelDigits || LevelTable::levelInput(input) != input)
        return Invalid;
    const QString level = LevelTable::clampLevel(input);
    if (level != input) {
        input = level;
        pos = int(level.size());
    }
    return Acceptable;
}

QWidget *LevelDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("levelEditor"));
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->setValidator(new LevelValidator(editor));
    // Its menu would paste past the grid's rule.
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    return editor;
}

void LevelDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A full colour-mix page is 576 cells: the style's item painting (icon, check, focus and
    // elide layout for each) makes a page switch several times slower than a fill and a line of
    // text, which is all a plain cell shows.
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
}

bool LevelDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->matches(QKeySequence::Paste)) {
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            emit pasteRequested();
            return true;
        }
        const int key = keyEvent->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit committedByEnter();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace qx7
