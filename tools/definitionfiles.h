#pragma once

#include "formats/formats.h"

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// Every file under `folder` (and its subfolders) whose suffix names a format the import reads,
// in path order rather than the file system's, so that two runs list alike.
inline QStringList definitionFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (qx7::Import::formatForSuffix(file))
            files << file;
    }
    files.sort();
    return files;
}
