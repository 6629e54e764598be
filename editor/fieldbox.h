#pragma once

#include <QLineEdit>

namespace qx7 {

// A text field of the profile (the name, a label) as the user types into it. It takes at most
// as many characters as the field has bytes; whatever a key or a paste brings beyond that is
// cut off, and the box says so (cut) instead of dropping it silently. Its tooltip tells the
// room used ("5/8" bytes); a Chinese character takes 2, and the fixture refuses text that is
// still too long in bytes.
class FieldBox : public QLineEdit
{
    Q_OBJECT

public:
    FieldBox(int bytes, QWidget *parent = nullptr);

    int bytes() const { return m_bytes; }
    // "5/8": the bytes the text takes in the profile, of the field's.
    QString roomText() const;

signals:
    // The user's edit, after the cut: what the fixture is to take.
    void typed(const QString &text);
    // Characters the edit brought that did not fit.
    void cut(const QString &dropped);
    void roomChanged(const QString &room);

private:
    void edited(const QString &text);

    int m_bytes;
};

} // namespace qx7
