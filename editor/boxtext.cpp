#include "boxtext.h"

#include "model/leveltable.h"

#include <QCoreApplication>
#include <QMenu>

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

QMenu *levelBoxMenu(QLineEdit *box, const std::function<void()> &paste)
{
    QMenu *menu = box->createStandardContextMenu();
    // Qt 6.4 gives the entries no names, so Paste is also known by the caption the box gives it
    // (its shortcut aside). All it did was its connection to the box.
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QStringLiteral("edit-paste")
            && action->text().section(u'\t', 0, 0) != caption)
            continue;
        QObject::disconnect(action, nullptr, box, nullptr);
        QObject::connect(action, &QAction::triggered, box, paste);
    }
    return menu;
}

} // namespace qx7
