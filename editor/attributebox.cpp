#include "attributebox.h"

#include "model/catalogue.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace qx7 {

namespace {

// Keys that carry text would start the list's keyboard search and so pick an entry.
bool isTypedCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint()
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

AttributeBox::AttributeBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(AttributeCount);
    for (int i = 0; i < AttributeCount; ++i)
        addItem(attributeText(i));
    view()->installEventFilter(this);
    // A Generic Channel's label stands in the box as its attribute (the placeholder text); it
    // is the row's real content, not a hint, so it is drawn like any entry.
    QPalette labelLikeEntry = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        labelLikeEntry.setColor(group, QPalette::PlaceholderText,
                                labelLikeEntry.color(group, QPalette::ButtonText));
    }
    setPalette(labelLikeEntry);
}

void AttributeBox::keyPressEvent(QKeyEvent *event)
{
    // Space still opens the list.
    if (isTypedCharacter(event) && event->key() != Qt::Key_Space) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void AttributeBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

bool AttributeBox::eventFilter(QObject *watched, QEvent *event)
{
    // In the open list too: a character would only jump to an entry by its first letter.
    if (watched == view() && event->type() == QEvent::KeyPress
        && isTypedCharacter(static_cast<QKeyEvent *>(event))) {
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace qx7
