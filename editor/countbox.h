#pragma once

#include <QSpinBox>

namespace qx7 {

// The channel count with its up/down arrows. An arrow applies at once; typed text applies only
// on Enter or when the box loses focus, and only when it is a whole number from 0 to 36.
// Anything else stays visible while typed (so "40" is never cut to "4" behind the user's back)
// and is then dropped for the count already applied.
class CountBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CountBox(QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
};

} // namespace qx7
