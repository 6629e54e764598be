#pragma once

#include <QString>

namespace qx7 {

// `text` with every character that could break or forge a line, or turn the text around it,
// escaped: control characters as \xNN, line separators and direction marks as \uNNNN. Names from
// outside (files, makers, modes) go through it before they are shown.
QString printable(const QString &text);

} // namespace qx7
