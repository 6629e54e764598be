/*
 * Builds the list of places the fixture library is read from: fixed per-platform QLC+ folders, the
 * user's QLC+ folder, the OFL and GDTF copies found beside the programs or in shared data, and
 * folders the user added. The added folders live in one INI file in user scope and are read from
 * it afresh on every call, so all() always reflects the last write. addUserFolder() checks for a
 * duplicate before appending, while setUserFolders() stores whatever list it is given.
 */
#include "librarysources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace qx7::LibrarySources {

namespace {

// Serves both as the settings organisation and as the shared-data subfolder, so renaming it moves
// both.
const QString DataFolder = QStringLiteral("qx7-profile-creator");

QSettings settings()
{
    // One file for the editor and `ldf`, whatever each calls itself.
    return QSettings(
        QSettings::IniFormat, QSettings::UserScope, DataFolder, QStringLiteral("library"));
}

QString folderKey()
{
    return QStringLiteral("folders");
}

// A library copy of the programs, by its folder's name in their shared data.
QString shippedFolder(const QString &name)
{
    // Installed programs and the build tree both keep it in ../share beside the programs' folder.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/")
        + DataFolder + u'/' + name;
    // The copy beside the programs wins over the shared-data location; locate() gives an empty
    // string when neither exists, and all() then leaves that source out.
    if (QFileInfo(beside).isDir())
        return QDir::cleanPath(beside);
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, DataFolder + u'/' + name,
        QStandardPaths::LocateDirectory);
}

} // namespace

QStringList qlcSystemFolders()
{
#if defined(Q_OS_WIN)
    return { QStringLiteral("C:/QLC+/Fixtures"), QStringLiteral("C:/Program Files/QLC+/Fixtures"),
        QStringLiteral("C:/Program Files (x86)/QLC+/Fixtures") };
#elif defined(Q_OS_MACOS)
    return { QStringLiteral("/Applications/QLC+.app/Contents/Resources/Fixtures") };
#else
    return { QStringLiteral("/usr/share/qlcplus/fixtures"),
        QStringLiteral("/usr/local/share/qlcplus/fixtures") };
#endif
}

QString qlcUserFolder()
{
    const QString home = QDir::homePath();
#if defined(Q_OS_WIN)
    return home + QStringLiteral("/QLC+/Fixtures");
#elif defined(Q_OS_MACOS)
    return home + QStringLiteral("/Library/Application Support/QLC+/Fixtures");
#else
    return home + QStringLiteral("/.qlcplus/fixtures");
#endif
}

QString shippedOflFolder()
{
    return shippedFolder(QStringLiteral("ofl"));
}

QString shippedGdtfFolder()
{
    return shippedFolder(QStringLiteral("gdtf"));
}

LibrarySource folder(const QString &path)
{
    // The name is the cleaned absolute path in native separators, while path keeps the text as
    // given: "lib/../fix" from /home/u is shown as "/home/u/fix".
    return LibrarySource { LibrarySource::Kind::Folder,
        QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath())), path };
}

QStringList userFolders()
{
    // A missing key gives an empty list.
    return settings().value(folderKey()).toStringList();
}

void setUserFolders(const QStringList &folders)
{
    // The value reaches the file when store is destroyed, if not before.
    QSettings store = settings();
    store.setValue(folderKey(), folders);
}

bool addUserFolder(const QString &folder)
{
    // Cleaning makes "a/./b" and "a/b" one folder. The comparison keeps letter case, so "A/b" and
    // "a/b" stay two folders.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList folders = userFolders();
    if (folders.contains(clean))
        return false;
    folders << clean;
    setUserFolders(folders);
    return true;
}

QList<LibrarySource> all()
{
    QList<LibrarySource> sources;
    for (const QString &folder : qlcSystemFolders())
        sources << LibrarySource { LibrarySource::Kind::QlcSystem, QStringLiteral("QLC+"), folder };
    sources << LibrarySource { LibrarySource::Kind::QlcUser, QStringLiteral("QLC+ user"),
        qlcUserFolder() };
    if (const QString ofl = shippedOflFolder(); !ofl.isEmpty())
        sources << LibrarySource { LibrarySource::Kind::Ofl, QStringLiteral("OFL"), ofl };
    if (const QString gdtf = shippedGdtfFolder(); !gdtf.isEmpty())
        sources << LibrarySource { LibrarySource::Kind::Gdtf, QStringLiteral("GDTF"), gdtf };
    for (const QString &path : userFolders())
        sources << folder(path);
    return sources;
}

} // namespace qx7::LibrarySources
