#pragma once

#include "model/refusal.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace qx7 {

// The one way the program writes a file: all of `bytes` into a temporary file next to the
// target, then renamed over it. Whatever fails, an existing file stays as it was.
//
// The target is `path`, or the file a symbolic link at `path` leads to (the link stays). Only a
// regular file is replaced: a folder, a FIFO, a device or a socket is refused and left alone, and
// so is a link that leads nowhere.
// The new file keeps the permissions of the one it replaces, its extended attributes and POSIX
// ACL where the file system takes them and, when the process may, its owner and group; a new
// file gets the permissions the umask allows. A file of another owner that the process may not
// write is refused: replacing it would make it the process's.
//
// Returns why nothing was saved: Reason::SaveFailed (an old file stayed as it was),
// Reason::SaveFailedNoFile (there was none) or Reason::SaveTargetNotFile, naming `path`.
std::optional<Refusal> saveFileAtomically(const QString &path, const QByteArray &bytes);

// Writes `bytes` to a file at `path` that does not exist yet: a file, a folder or a link of
// that name, even one that leads nowhere, is never replaced or followed. Then `taken` is set
// and nothing is written; the caller may try another name. The bytes reach the name whole or
// not at all, as with saveFileAtomically().
std::optional<Refusal> saveNewFile(const QString &path, const QByteArray &bytes, bool &taken);

} // namespace qx7
