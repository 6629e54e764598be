#pragma once

#include <QLineEdit>

namespace qx7 {

// Shows the model's text in a box the user is typing into. The model may have dropped or
// replaced characters of what was typed; the cursor stays where the user was, less what was
// dropped before it. Nothing happens when the box already shows the text.
void showModelText(QLineEdit *box, const QString &modelText);

} // namespace qx7
