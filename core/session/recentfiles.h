#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace qx7 {

// The profiles last opened, saved or imported (an import by its source), newest first, and the
// folder the file dialogs start in. Kept in the user's settings between runs; what is read back
// is outside input, as anything may have been written there.
class RecentFiles
{
public:
    static constexpr int MaxFiles = 10;

    // The editor's settings of this user (an INI file in the user's settings folder, which
    // tests move with QSettings::setPath): the recent files and the look.
    static std::unique_ptr<QSettings> userSettings();

    // The list as `settings` holds it, cleaned: absolute paths only, each once, at most
    // MaxFiles. A file that went away since stays until it is chosen (it may be on a drive not
    // mounted now); see isUsable().
    explicit RecentFiles(QSettings &settings);

    const QStringList &files() const { return m_files; }
    // Puts `path` first (absolute, cleaned) and stores the list; its folder is the last used.
    void add(const QString &path);
    void remove(const QString &path);
    // The folder a file dialog starts in: that of the last file used, or of the last dialog;
    // empty (the working folder) when it is not a folder now.
    QString startFolder() const;
    void setLastFolder(const QString &folder);

    // Whether a recent file can still be opened: a regular file, or a link to one.
    static bool isUsable(const QString &path);
    // The paths of a stored value, cleaned as the constructor does.
    static QStringList cleaned(const QVariant &stored);

private:
    void store();

    QSettings &m_settings;
    QStringList m_files;
    QString m_lastFolder;
};

} // namespace qx7
