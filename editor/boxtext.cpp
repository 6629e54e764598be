#include "boxtext.h"

#include "model/leveltable.h"
#include "model/messages.h"
#include "session/userdialogs.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace qx7 {

void showModelText(QLineEdit *box, const QString &modelText)
{
    const QString shown = box->text();
    if (shown == modelText)
        return;
    const bool typing = box->hasFocus();
    const qsizetype cursor = box->cursorPosition() - (shown.size() - modelText.size());
    box->setText(modelText);
    if (typing)
        box->setCursorPosition(static_cast<int>(qBound(qsizetype(0), cursor, modelText.size())));
}

std::optional<QString> pastedBoxLevel(const QString &clipboard)
{
    // A single cell copied from a spreadsheet ends with a line end; more cells are no level.
    QString text = clipboard;
    if (text.endsWith(u'\n'))
        text.chop(text.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
    if (text.contains(u'\n') || text.contains(u'\t'))
        return std::nullopt;
    return LevelTable::pastedLevel(text);
}

LevelPasteGuard::LevelPasteGuard(
    QLineEdit *box, UserDialogs &dialogs, std::function<void(const QString &level)> take, Menu menu)
    : QObject(box), m_box(box), m_dialogs(dialogs), m_take(std::move(take)), m_menu(menu)
{
    box->installEventFilter(this);
}

void LevelPasteGuard::paste(const QString &text) const
{
    const std::optional<QString> level = pastedBoxLevel(text);
    if (!level) {
        m_dialogs.showError(Msg::pastedValueNotLevel(text.trimmed()));
        return;
    }
    m_take(*level);
}

QMenu *LevelPasteGuard::createMenu() const
{
    QMenu *menu = m_box->createStandardContextMenu();
    // Qt 6.4 gives the entries no names, so Paste is also known by the caption the box gives it
    // (its shortcut aside). All it did was its connection to the box.
    // (Qt's own text, which Qt's catalogue translates: a name, so that ours does not take it.)
    static const char *const qtPaste = "&Paste";
    const QString caption = QCoreApplication::translate("QLineEdit", qtPaste);
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QStringLiteral("edit-paste")
            && action->text().section(u'\t', 0, 0) != caption)
            continue;
        QObject::disconnect(action, nullptr, m_box, nullptr);
        QObject::connect(action, &QAction::triggered, m_box,
            [this] { paste(QGuiApplication::clipboard()->text()); });
    }
    return menu;
}

bool LevelPasteGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                paste(QGuiApplication::clipboard()->text());
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (m_menu == Menu::Guard) {
            QMenu *menu = createMenu();
            menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
            delete menu;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The box pastes the selection on a middle click only where the system keeps one.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton
            && QGuiApplication::clipboard()->supportsSelection()) {
            paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        break;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (drop->mimeData()->hasText()) {
            drop->acceptProposedAction();
            paste(drop->mimeData()->text());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace qx7
