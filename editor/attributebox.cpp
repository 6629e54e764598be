#include "attributebox.h"

#include "editortexts.h"
#include "model/catalogue.h"
#include "model/grids.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyle>

namespace qx7 {

namespace {

// Keys that carry text would start the list's keyboard search and so pick an entry.
bool isTypedCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint()
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// What a box of these entries measures in one font and style. Every box has the same entries,
// and a Generic Channel's label (the placeholder) is never wider than the widest of them.
struct Measured
{
    QString fontKey;
    const QStyle *style = nullptr;
    QSize hint;
    QSize minimum;
};

Measured &measured(const QComboBox *box)
{
    static Measured sizes;
    const QString key = box->font().key();
    if (sizes.style != box->style() || sizes.fontKey != key)
        sizes = {key, box->style(), QSize(), QSize()};
    return sizes;
}

} // namespace

AttributeBox::AttributeBox(QAbstractItemModel *entries, QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(AttributeCount);
    setModel(entries);
    // The box itself tells what its chosen entry's tooltip tells.
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { setToolTip(currentData(Qt::ToolTipRole).toString()); });
    // A Generic Channel's label stands in the box as its attribute (the placeholder text); it
    // is the row's real content, not a hint, so it is drawn like any entry.
    QPalette labelLikeEntry = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        labelLikeEntry.setColor(group, QPalette::PlaceholderText,
                                labelLikeEntry.color(group, QPalette::ButtonText));
    }
    setPalette(labelLikeEntry);
}

QAbstractItemModel *AttributeBox::attributeEntries(QObject *parent)
{
    auto *entries = new QStandardItemModel(AttributeCount, 1, parent);
    for (int i = 0; i < AttributeCount; ++i) {
        auto *entry = new QStandardItem(QString(attributeText(i)));
        entry->setEditable(false);
        entry->setToolTip(entryTip(i));
        entries->setItem(i, entry);
    }
    return entries;
}

QString AttributeBox::entryTip(int attribute)
{
    const Page page = pageOf(attribute);
    switch (attributeInfo(attribute).kind) {
    case ValueBoxKind::Fixed: {
        if (page == Page::Main)
            break;
        const QString captions[] = {QString(), Text::colourMixButton(), Text::cmyWheelButton(),
                                    Text::goboShowButton()};
        static_assert(std::size(captions) == PageCount);
        return Text::levelFromPage(captions[static_cast<int>(page)]);
    }
    case ValueBoxKind::Range:
        return Text::levelFromRange();
    case ValueBoxKind::Editable:
        break;
    }
    return {};
}

QSize AttributeBox::sizeHint() const
{
    Measured &sizes = measured(this);
    if (!sizes.hint.isValid())
        sizes.hint = QComboBox::sizeHint();
    return sizes.hint;
}

QSize AttributeBox::minimumSizeHint() const
{
    Measured &sizes = measured(this);
    if (!sizes.minimum.isValid())
        sizes.minimum = QComboBox::minimumSizeHint();
    return sizes.minimum;
}

void AttributeBox::showPopup()
{
    // The list exists once it is first needed; most boxes never open theirs.
    if (!m_popupList) {
        m_popupList = view();
        m_popupList->installEventFilter(this);
    }
    QComboBox::showPopup();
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
    if (watched == m_popupList && event->type() == QEvent::KeyPress
        && isTypedCharacter(static_cast<QKeyEvent *>(event))) {
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace qx7
