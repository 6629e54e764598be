#include "recentfiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qx7 {

namespace {

const QString FilesKey = u"recent/files"_s;
const QString FolderKey = u"recent/folder"_s;
// A path longer than any file system takes is nothing the list can open.
constexpr qsizetype LongestPath = 4096;

// An absolute path without NUL and of a length a file system takes, cleaned; empty otherwise.
QString usablePath(const QString &path)
{
    if (path.isEmpty() || path.size() > LongestPath || path.contains(QChar(0))
        || !QDir::isAbsolutePath(path))
        return {};
    return QDir::cleanPath(path);
}

} // namespace

std::unique_ptr<QSettings> RecentFiles::userSettings()
{
    // Beside the library's settings, in the folder the editor and `ldf` share.
    return std::make_unique<QSettings>(
        QSettings::IniFormat, QSettings::UserScope, u"qx7-profile-creator"_s, u"editor"_s);
}

RecentFiles::RecentFiles(QSettings &settings) : m_settings(settings)
{
    m_files = cleaned(settings.value(FilesKey));
    const QVariant folder = settings.value(FolderKey);
    if (folder.typeId() == QMetaType::QString)
        m_lastFolder = usablePath(folder.toString());
}

QStringList RecentFiles::cleaned(const QVariant &stored)
{
    // A single entry reads back as a string, several as a list; anything else is no list.
    QStringList paths;
    if (stored.typeId() == QMetaType::QStringList)
        paths = stored.toStringList();
    else if (stored.typeId() == QMetaType::QString)
        paths = QStringList { stored.toString() };
    QStringList files;
    for (const QString &path : std::as_const(paths)) {
        const QString usable = usablePath(path);
        if (!usable.isEmpty() && !files.contains(usable))
            files << usable;
        if (files.size() == MaxFiles)
            break;
    }
    return files;
}

void RecentFiles::add(const QString &path)
{
    const QString usable = usablePath(QFileInfo(path).absoluteFilePath());
    if (usable.isEmpty())
        return;
    m_files.removeAll(usable);
    m_files.prepend(usable);
    while (m_files.size() > MaxFiles)
        m_files.removeLast();
    m_lastFolder = QFileInfo(usable).absolutePath();
    store();
}

void RecentFiles::remove(const QString &path)
{
    if (m_files.removeAll(path) > 0)
        store();
}

QString RecentFiles::startFolder() const
{
    return QFileInfo(m_lastFolder).isDir() ? m_lastFolder : QString();
}

void RecentFiles::setLastFolder(const QString &folder)
{
    const QString usable = usablePath(QFileInfo(folder).absoluteFilePath());
    if (usable.isEmpty())
        return;
    m_lastFolder = usable;
    store();
}

bool RecentFiles::isUsable(const QString &path)
{
    return QFileInfo(path).isFile();
}

void RecentFiles::store()
{
    m_settings.setValue(FilesKey, m_files);
    m_settings.setValue(FolderKey, m_lastFolder);
    m_settings.sync();
}

} // namespace qx7
