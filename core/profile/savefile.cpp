#include "savefile.h"

#include <QSaveFile>

namespace qx7 {

QString saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Writing straight into the old file would lose it on a failure half-way.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that every failed write shows here. Through a write buffer the last part
    // of the profile reaches the disk only inside commit(), which does not notice when that
    // fails (a full disk) and puts the cut-off profile in place of the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qint64 written = 0; written < bytes.size();) {
        // A full disk first takes part of the bytes; the next write fails and says why.
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        written += n;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace qx7
