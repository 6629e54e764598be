#pragma once

#include <QDir>
#include <QString>

// The library's own texts, shared by the editor's library window, `ldf find` and the tests.

namespace qx7::LibraryMsg {

inline QString sourceUnreadable(const QString &source, const QString &folder)
{
    return QStringLiteral("%1: %2 is not a folder that can be read; it is left out.")
        .arg(source, QDir::toNativeSeparators(folder));
}

inline QString noMatch(const QString &words)
{
    return QStringLiteral("No fixture in the library matches \"%1\".").arg(words);
}

} // namespace qx7::LibraryMsg
