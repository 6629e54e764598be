#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace qx7 {

// The text with a CR put before every LF that lacks one.
QByteArray withCrLf(QByteArrayView text);

} // namespace qx7
