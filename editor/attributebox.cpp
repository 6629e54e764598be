#include "attributebox.h"

#include "editortexts.h"
#include "model/catalogue.h"
#include "model/grids.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyle>

namespace qx7 {

namespace {

// Keys that carry text: they search the entries.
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
        sizes = { key, box->style(), QSize(), QSize() };
    return sizes;
}

} // namespace

AttributeBox::AttributeBox(QAbstractItemModel *entries, QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(AttributeCount);
    setModel(entries);
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_browseStart.reset();
        emit chosen(index);
    });
    // The box itself tells what its chosen entry's tooltip tells.
    connect(this, &QComboBox::currentIndexChanged, this,
        [this] { setToolTip(currentData(Qt::ToolTipRole).toString()); });
    // A Generic Channel's label stands in the box as its attribute (the placeholder text); it
    // is the row's real content, not a hint, so it is drawn like any entry.
    QPalette labelLikeEntry = palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        labelLikeEntry.setColor(
            group, QPalette::PlaceholderText, labelLikeEntry.color(group, QPalette::ButtonText));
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
    case ValueBoxKind::Fixed:
        if (page == Page::Main)
            break;
        return Text::levelFromPage(Text::pageCaption(page));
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

void AttributeBox::showEntry(int index)
{
    m_browseStart.reset();
    m_typed.clear();
    if (currentIndex() != index)
        setCurrentIndex(index);
}

void AttributeBox::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    const int last = count() - 1;
    switch (plain ? event->key() : 0) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        browseTo(qMax(0, currentIndex() - 1));
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        browseTo(qMin(last, currentIndex() + 1));
        break;
    case Qt::Key_PageUp:
        browseTo(qMax(0, currentIndex() - maxVisibleItems()));
        break;
    case Qt::Key_PageDown:
        browseTo(qMin(last, currentIndex() + maxVisibleItems()));
        break;
    case Qt::Key_Home:
        browseTo(0);
        break;
    case Qt::Key_End:
        browseTo(last);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!applyCandidate())
            event->ignore();
        return;
    case Qt::Key_Escape:
        if (!m_browseStart) {
            event->ignore();
            return;
        }
        setCurrentIndex(*std::exchange(m_browseStart, std::nullopt));
        break;
    default:
        if (isTypedCharacter(event)) {
            // Letters typed in quick succession make one search; Space alone opens the list.
            if (m_typed.isEmpty() || !m_lastTyped.isValid()
                || m_lastTyped.elapsed() > QApplication::keyboardInputInterval())
                m_typed.clear();
            if (m_typed.isEmpty() && event->key() == Qt::Key_Space)
                break;
            m_typed += event->text();
            m_lastTyped.start();
            if (const int found = typedEntry(m_typed); found >= 0)
                browseTo(found);
            event->accept();
            return;
        }
        // A shortcut's key (Ctrl+A) would start the box's own search.
        if (!event->text().isEmpty()
            && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            event->ignore();
            return;
        }
        QComboBox::keyPressEvent(event);
        return;
    }
    m_typed.clear();
    event->accept();
    if (plain && event->key() == Qt::Key_Space)
        showPopup();
}

void AttributeBox::focusOutEvent(QFocusEvent *event)
{
    // Leaving the box takes the entry browsed to, unless its own list takes the keyboard.
    // A window that merely loses the keyboard keeps the browsing for when it comes back.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        applyCandidate();
    QComboBox::focusOutEvent(event);
}

bool AttributeBox::applyCandidate()
{
    if (!m_browseStart)
        return false;
    const int start = *std::exchange(m_browseStart, std::nullopt);
    m_typed.clear();
    if (currentIndex() != start)
        emit chosen(currentIndex());
    return true;
}

void AttributeBox::browseTo(int index)
{
    if (index < 0 || index == currentIndex())
        return;
    if (!m_browseStart)
        m_browseStart = currentIndex();
    setCurrentIndex(index);
}

int AttributeBox::typedEntry(const QString &typed) const
{
    // One letter again and again steps through the entries it starts; more letters narrow the
    // search from the entry shown.
    const bool stepping = typed.size() > 1 && typed.count(typed.front()) == typed.size();
    const QString wanted = stepping ? typed.left(1) : typed;
    const int from = currentIndex() + (typed.size() == 1 || stepping ? 1 : 0);
    for (int i = 0; i < count(); ++i) {
        const int at = (qMax(0, from) + i) % count();
        if (itemText(at).startsWith(wanted, Qt::CaseInsensitive))
            return at;
    }
    return -1;
}

void AttributeBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

} // namespace qx7
