#pragma once

#include "model/fixture.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qx7 {

class UserDialogs;

// The speed range of a Shutter/Strobe channel: minimum, default and maximum. A small frameless
// window over the main page that blocks it until "YES" (accepted) or "NO" (rejected). Typed keys
// leave digits only, and every change is clamped as the controller reads it: empty is 0, above
// 255 is 255. A paste (keys, menu, middle click or a drop) replaces the whole box with a level
// or is refused with a message, as in a channel's value box. The dialog only edits the texts;
// the page stores them.
class RangeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RangeDialog(UserDialogs &dialogs, QWidget *parent = nullptr);

    // Fills the boxes and shows the dialog, window-modal, centred over `over`, titled with the
    // channel (from 1) whose range it is.
    void openWith(const StrobeRangeTexts &texts, QWidget *over, int channel);
    StrobeRangeTexts texts() const;

private:
    QLineEdit *addBox(QGridLayout *boxes, const QString &caption, const QString &objectName);

    UserDialogs &m_dialogs;

    QLabel *m_titleLabel = nullptr;
    QLineEdit *m_minimumBox = nullptr;
    QLineEdit *m_defaultBox = nullptr;
    QLineEdit *m_maximumBox = nullptr;
    QPushButton *m_yesButton = nullptr;
    QPushButton *m_noButton = nullptr;
};

} // namespace qx7
