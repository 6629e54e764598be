#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

class QMenu;

namespace qx7 {

// Shows the model's text in a box the user is typing into. The model may have dropped or
// replaced characters of what was typed; the cursor stays where the user was, less what was
// dropped before it. Nothing happens when the box already shows the text.
void showModelText(QLineEdit *box, const QString &modelText);

// Clipboard text pasted into a box that holds one level (a channel's default value, a strobe
// range): the box takes the whole text or nothing, never digits picked out of it nor joined to
// the digits it holds. The level's digits when the text is a whole number from 0 to 255, with
// blanks and one line end around it allowed (blanks alone are empty); nothing for anything else,
// which Msg::pastedValueNotLevel(text.trimmed()) then tells.
std::optional<QString> pastedBoxLevel(const QString &clipboard);

// The box's standard editing menu, whose Paste runs `paste` instead of inserting the clipboard,
// so that a level box takes pasted text by the same rule from its menu as from its keys. The
// caller owns the menu.
QMenu *levelBoxMenu(QLineEdit *box, const std::function<void()> &paste);

} // namespace qx7
