#pragma once

#include "textcache.h"

#include <QLineEdit>

namespace qx7 {

// A line edit of the channel table (a label or a value). While it does not have the keyboard it
// paints its frame and its text itself, the text laid out once: the table shows 72 of them, and
// a line edit otherwise sets up its whole text machinery for every paint. With the keyboard, or
// showing anything but plain text from its start, it paints as any line edit.
class EntryBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextCache m_texts;
};

} // namespace qx7
