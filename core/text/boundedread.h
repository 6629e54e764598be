#pragma once

#include <QByteArray>
#include <QIODevice>

namespace qx7 {

// What `device` holds from where it stands, but no more than one byte past `cap`, read in
// pieces: a small file never takes the cap's memory (reading `cap` at once would size the
// buffer to it first), and a file larger than the cap, or one that grew since its size was
// read, still shows as too large to the caller.
QByteArray readAtMost(QIODevice &device, qint64 cap);

} // namespace qx7
