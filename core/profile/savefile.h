#pragma once

#include <QByteArray>
#include <QString>

namespace qx7 {

// The one way the program writes a file: all of `bytes` into a temporary file next to `path`,
// then renamed over it. Whatever fails, an existing file at `path` stays as it was. Returns why
// the file could not be written, or an empty string.
QString saveFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace qx7
