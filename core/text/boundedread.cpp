/*
 * Reads the device in 64 KiB pieces until it ends, fails, or the buffer holds one byte more than
 * the cap.
 */
#include "boundedread.h"

#include <algorithm>

namespace qx7 {

QByteArray readAtMost(QIODevice &device, qint64 cap)
{
    constexpr qint64 Piece = 64 * 1024;
    QByteArray bytes;
    if (!device.isSequential())
        bytes.reserve(qsizetype(std::clamp(device.size() - device.pos(), qint64(0), cap) + 1));
    while (bytes.size() <= cap) {
        const qsizetype at = bytes.size();
        // Each piece stops at cap + 1: with a cap of 100 and 90 bytes already read, want is 11.
        const qint64 want = std::min(Piece, cap + 1 - at);
        bytes.resize(at + qsizetype(want));
        const qint64 got = device.read(bytes.data() + at, want);
        bytes.resize(at + qsizetype(std::max(got, qint64(0))));
        if (got <= 0)
            break;
    }
    return bytes;
}

} // namespace qx7
