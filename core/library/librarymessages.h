#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// The library's own texts, shared by the editor's library window, `ldf find` and the tests.

namespace qx7::LibraryMsg {

inline QString sourceUnreadable(const QString &source, const QString &folder)
{
    //: %1: the name of a source of the library ("QLC+", "OFL" …)
    return QCoreApplication::translate(
        "Library", "%1: %2 is not a folder that can be read; it is left out.")
        .arg(source, QDir::toNativeSeparators(folder));
}

inline QString noMatch(const QString &words)
{
    return QCoreApplication::translate("Library", "No fixture in the library matches \"%1\".")
        .arg(words);
}

// Shown when nothing matched as typed and the matches are those of the nearest words.
inline QString didYouMean(const QString &words, const QString &meant)
{
    return QCoreApplication::translate("Library", "Nothing matches \"%1\"; did you mean \"%2\"?")
        .arg(words, meant);
}

inline QString cacheNotOurs(const QString &cache, const QString &setAside)
{
    return QCoreApplication::translate("Library",
        "The library's cache %1 is not a regular file of yours; it is moved, untouched, to %2 "
        "and the cache is built again.")
        .arg(QDir::toNativeSeparators(cache), QDir::toNativeSeparators(setAside));
}

inline QString cacheFolderNotOurs(const QString &folder, const QString &setAside)
{
    return QCoreApplication::translate("Library",
        "The library's cache folder %1 is not a folder of yours; it is moved, untouched, to %2 "
        "and the cache is built again.")
        .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(setAside));
}

inline QString cacheDamaged(const QString &cache, const QString &setAside)
{
    return QCoreApplication::translate("Library",
        "The library's cache %1 cannot be used; it is kept as %2 and the cache is built again.")
        .arg(QDir::toNativeSeparators(cache), QDir::toNativeSeparators(setAside));
}

} // namespace qx7::LibraryMsg
