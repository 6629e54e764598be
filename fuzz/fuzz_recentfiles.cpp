// Any bytes as the editor's settings file: the recent files read from it are absolute, clean
// paths, each once and at most ten, and a list stored of them reads back the same.
#include "fuzzcheck.h"
#include "session/recentfiles.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = qx7::fuzz::asSettingsFile(data, size);
    if (path.isEmpty())
        return 0;
    QStringList files;
    {
        QSettings settings(path, QSettings::IniFormat);
        qx7::RecentFiles recent(settings);
        files = recent.files();
        qx7::fuzz::require(files.size() <= qx7::RecentFiles::MaxFiles, "more than ten files");
        for (const QString &file : std::as_const(files)) {
            qx7::fuzz::require(QDir::isAbsolutePath(file) && QDir::cleanPath(file) == file
                    && !file.contains(QChar(0)),
                "a path that is not absolute and clean", file);
            qx7::fuzz::require(files.count(file) == 1, "a file listed twice", file);
        }
        // Storing the list as read.
        if (!files.isEmpty()) {
            recent.remove(files.last());
            recent.add(files.last());
            files.move(files.size() - 1, 0);
        }
        qx7::fuzz::require(recent.files() == files, "adding the last file does not move it first");
    }
    QSettings again(path, QSettings::IniFormat);
    qx7::fuzz::require(
        qx7::RecentFiles(again).files() == files, "a stored list reads back differently");
    return 0;
}
