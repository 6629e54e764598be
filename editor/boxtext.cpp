#include "boxtext.h"

#include "model/leveltable.h"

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

} // namespace qx7
