#pragma once

#include <QByteArray>

namespace qx7 {

// The text with a CR put before every LF that lacks one; a text whose lines all end in CR LF
// comes back as it is, without a copy.
QByteArray withCrLf(const QByteArray &text);

} // namespace qx7
