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

class UserDialogs;

// Takes over every way text is pasted into a box that holds one level: the paste keys, the
// Paste of the box's editing menu, a middle click (the selection, where the system keeps one)
// and dropped text. Each follows pastedBoxLevel: `take` receives the level the box is to show,
// or the user is told why the text is no level and the box keeps what it held. The guard
// belongs to the box.
class LevelPasteGuard : public QObject
{
public:
    // Who opens the box's editing menu on a right click: the guard, or the box's owner, which
    // adds entries of its own to createMenu().
    enum class Menu { Guard, Owner };

    LevelPasteGuard(QLineEdit *box, UserDialogs &dialogs,
        std::function<void(const QString &level)> take, Menu menu = Menu::Guard);

    // The box's standard editing menu, whose Paste follows the same rule. The caller owns it.
    QMenu *createMenu() const;
    // Text pasted into the box by any of the ways above.
    void paste(const QString &text) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_box;
    UserDialogs &m_dialogs;
    std::function<void(const QString &)> m_take;
    Menu m_menu;
};

} // namespace qx7
