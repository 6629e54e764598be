#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QTest>

// Reading and writing whole files, and the test data kept in tests/data.
namespace qx7::test {

// The bytes of a file; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the whole of `bytes`, replacing what the file held; false when any of it fails.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The names of the files in a folder, hidden ones too, sorted: what a write left there.
inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A file or folder under tests/data.
inline QString dataPath(const char *name)
{
    return QStringLiteral(QX7_TEST_DATA "/") + QLatin1StringView(name);
}

// A QLC+ definition of a moving head with two modes, "Extended" of 9 channels and "Basic" of 4.
inline const QString MiniSpot = dataPath("minispot.qxf");

// A `_data()` table of one column, "path": every profile of the test data and of the reader's
// fuzz corpus, valid or not.
inline void addProfileCorpus()
{
    QTest::addColumn<QString>("path");
    for (const QString &dir : { dataPath(""), dataPath("../../fuzz/corpus/profilereader") }) {
        const QString from = QDir(dir).dirName() + u'/';
        for (const QFileInfo &file :
            QDir(dir).entryInfoList({ QStringLiteral("*.LDF") }, QDir::Files))
            QTest::newRow(qPrintable(from + file.fileName())) << file.filePath();
    }
}

} // namespace qx7::test
