/*
 * Limits typed text to m_bytes characters and keeps the tooltip showing the room used. Edits go
 * from textEdited through edited, which trims the excess and emits typed and, when something was
 * trimmed, cut. Every text change refreshes the tooltip and emits roomChanged.
 */
#include "fieldbox.h"

#include "editortexts.h"
#include "text/gbktext.h"

namespace qx7 {

FieldBox::FieldBox(int bytes, QWidget *parent) : QLineEdit(parent), m_bytes(bytes)
{
    connect(this, &QLineEdit::textEdited, this, &FieldBox::edited);
    connect(this, &QLineEdit::textChanged, this, [this] {
        const QString room = roomText();
        setToolTip(Text::roomUsed(room));
        emit roomChanged(room);
    });
    // Sets the first tooltip, since no textChanged comes before the first change.
    setToolTip(Text::roomUsed(roomText()));
}

QString FieldBox::roomText() const
{
    const QString shown = text();
    // Text that Gbk cannot store is counted by characters instead of bytes.
    const qsizetype used = Gbk::isStorable(shown) ? Gbk::byteLength(shown) : shown.size();
    return QStringLiteral("%1/%2").arg(used).arg(m_bytes);
}

void FieldBox::edited(const QString &text)
{
    const qsizetype beyond = text.size() - m_bytes;
    if (beyond <= 0) {
        emit typed(text);
        return;
    }
    // What the edit inserted ends at the cursor: its last characters are the ones cut.
    const int cursor = cursorPosition();
    // Example: 8 bytes, 11 characters with the cursor at 6 gives beyond 3, so characters 3 to 5 go
    // and the cursor lands at 3.
    const qsizetype from = qMax(qsizetype(0), cursor - beyond);
    const qsizetype length = qMin(beyond, text.size() - from);
    const QString dropped = text.mid(from, length);
    QString kept = text;
    kept.remove(from, length);
    // setText sends textChanged, which updates the tooltip, but not textEdited, so edited does not
    // run again.
    setText(kept);
    setCursorPosition(int(from));
    emit cut(dropped);
    emit typed(kept);
}

} // namespace qx7
