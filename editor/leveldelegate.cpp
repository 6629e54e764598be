#include "leveldelegate.h"

#include "model/leveltable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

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

void LevelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant background = index.data(Qt::BackgroundRole);
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    else if (background.isValid())
        painter->fillRect(option.rect, background.value<QColor>());

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        painter->setPen(selected               ? option.palette.color(group, QPalette::HighlightedText)
                        : foreground.isValid() ? foreground.value<QColor>()
                                               : option.palette.color(group, QPalette::Text));
        const QStaticText &level = levelText(text, option.font);
        const QSizeF size = level.size();
        painter->setFont(option.font);
        painter->drawStaticText(QPointF(option.rect.x() + (option.rect.width() - size.width()) / 2,
                                        option.rect.y() + (option.rect.height() - size.height()) / 2),
                                level);
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor
            = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
}

const QStaticText &LevelDelegate::levelText(const QString &text, const QFont &font) const
{
    if (font != m_textFont) {
        m_texts.clear();
        m_textFont = font;
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = m_texts.insert(text, laidOut);
    }
    return *found;
}

QWidget *LevelDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                     const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("levelEditor"));
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->setValidator(new LevelValidator(editor));
    return editor;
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
