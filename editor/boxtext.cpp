#include "boxtext.h"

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

} // namespace qx7
