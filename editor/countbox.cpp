/*
 * Builds the channel-count spin box from 0 to MaxChannels, with a validator that never rejects a
 * keystroke.
 */
#include "countbox.h"

#include "model/fixture.h"

namespace qx7 {

CountBox::CountBox(QWidget *parent) : QSpinBox(parent)
{
    setRange(0, MaxChannels);
    setWrapping(false);
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State CountBox::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    // Intermediate text stays visible while it is typed; on Enter or focus loss,
    // CorrectToPreviousValue puts back the last accepted count.
    return state == QValidator::Invalid ? QValidator::Intermediate : state;
}

} // namespace qx7
