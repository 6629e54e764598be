/*
 * Copies the text span by span between LFs, putting a CR before each LF that lacks one.
 */
#include "lineends.h"

namespace qx7 {

QByteArray withCrLf(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype lf = text.indexOf('\n'); lf >= 0; lf = text.indexOf('\n', lf + 1)) {
        out.append(text.sliced(from, lf - from));
        // The lf == 0 test keeps text[-1] from being read.
        if (lf == 0 || text[lf - 1] != '\r')
            out.append('\r');
        out.append('\n');
        from = lf + 1;
    }
    out.append(text.sliced(from));
    return out;
}

} // namespace qx7
