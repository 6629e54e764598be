#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace qx7 {

// The text with a CR put before every LF that lacks one; a text whose lines all end in CR LF
// comes back as it is.
QByteArray withCrLf(QByteArrayView text);

} // namespace qx7
