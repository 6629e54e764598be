#include "leveldelegate.h"

#include "model/leveltable.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace qx7 {

QValidator::State LevelValidator::validate(QString &input, int &pos) const
{
    QString digits;
    int cursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c < u'0' || c > u'9')
            continue;
        digits.append(c);
        if (i < pos)
            ++cursor;
    }
    if (digits.size() > 3)
        return Invalid;
    const QString level = LevelTable::clampLevel(digits);
    if (level != digits)
        cursor = int(level.size());
    input = level;
    pos = cursor;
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
        const int key = static_cast<QKeyEvent *>(event)->key();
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
