/*
 * Tests RecentFiles, which keeps a list of recently used files and a start folder in the [recent]
 * section of a QSettings INI file. The data-driven test writes hand-made INI text and checks that
 * the list read back has been cleaned. The other two tests call add, remove and setLastFolder and
 * check the order, the cap of RecentFiles::MaxFiles and the start folder. Each test uses its own
 * INI file inside the one temporary directory that initTestCase checks.
 */
#include "session/recentfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qx7;
using namespace Qt::StringLiterals;

// The recent files as the settings file holds them: anything may have been written there.
class TestRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    // Stops the run at once if the temporary directory could not be made, since every test writes
    // its INI files there.
    void initTestCase();
    void storedValueIsCleaned_data();
    void storedValueIsCleaned();
    void newestFirstTenAtMost();
    void startFolderIsAFolder();

private:
    // Lives as long as the test object. Each test names its own file in it (the data tag,
    // order.ini, folder.ini), so no test reads settings left by another.
    QTemporaryDir m_dir;
};

void TestRecentFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestRecentFiles::storedValueIsCleaned_data()
{
    QTest::addColumn<QString>("ini"); // the settings file's [recent] section
    QTest::addColumn<QStringList>("files");

    QTest::newRow("none") << QString() << QStringList();
    QTest::newRow("one, as a string") << u"files=/a/b.LDF"_s << QStringList { u"/a/b.LDF"_s };
    // Only absolute paths are kept: "b.LDF", the blank entry and "../d.LDF" are dropped, which
    // leaves /a/c.LDF.
    QTest::newRow("relative and empty dropped")
        << u"files=b.LDF, , /a/c.LDF, ../d.LDF"_s << QStringList { u"/a/c.LDF"_s };
    // All three spellings normalise to /a/b.LDF, and the two repeats collapse into one entry.
    QTest::newRow("each once, cleaned")
        << u"files=/a/./b.LDF, /a//b.LDF, /x/../a/b.LDF"_s << QStringList { u"/a/b.LDF"_s };
    // A value that QSettings reads as a serialised variant rather than text gives an empty list.
    QTest::newRow("not a list") << u"files=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)"_s << QStringList();
    QTest::newRow("byte array") << u"files=@ByteArray(/a/b.LDF)"_s << QStringList();
    // The INI escape puts a NUL inside the first path, so only that entry is dropped.
    QTest::newRow("NUL in a path")
        << u"files=/a/b\\0c.LDF, /a/d.LDF"_s << QStringList { u"/a/d.LDF"_s };
    // The first path is "/" followed by 5000 characters, 5001 in all, and it is dropped while
    // /a/d.LDF stays.
    QTest::newRow("too long") << u"files=/%1, /a/d.LDF"_s.arg(QString(5000, u'x'))
                              << QStringList { u"/a/d.LDF"_s };
    QStringList twelve;
    QStringList ten;
    // Builds /f/0.LDF to /f/11.LDF and expects the first MaxFiles of them in stored order, so the
    // entries past the cap are the ones cut.
    for (int i = 0; i < 12; ++i) {
        twelve << u"/f/%1.LDF"_s.arg(i);
        if (i < RecentFiles::MaxFiles)
            ten << twelve.last();
    }
    QTest::newRow("twelve") << u"files="_s + twelve.join(u", "_s) << ten;
}

void TestRecentFiles::storedValueIsCleaned()
{
    QFETCH(QString, ini);
    QFETCH(QStringList, files);

    // The data tag names the file, so each row reads only its own INI text.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".ini"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Every row also stores folder=relative, and the empty startFolder() expected below shows that
    // a relative folder is never offered.
    file.write("[recent]\n" + ini.toUtf8() + "\nfolder=relative\n");
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    const RecentFiles recent(settings);
    QCOMPARE(recent.files(), files);
    QCOMPARE(recent.startFolder(), QString());
}

// A file used again moves to the front; the eleventh falls off; a second list made from the
// same settings, as at the next start, reads the same.
void TestRecentFiles::newestFirstTenAtMost()
{
    QSettings settings(m_dir.filePath(u"order.ini"_s), QSettings::IniFormat);
    RecentFiles recent(settings);
    // Adds 0 to 10 (eleven files) and then uses 5 again.
    for (int i = 0; i < 11; ++i)
        recent.add(m_dir.filePath(u"%1.LDF"_s.arg(i)));
    recent.add(m_dir.filePath(u"5.LDF"_s));
    QStringList expected { m_dir.filePath(u"5.LDF"_s) };
    // Expected order is 5, then 10 down to 1 skipping 5, which is ten entries, so 0 has fallen
    // off.
    for (int i = 10; expected.size() < RecentFiles::MaxFiles; --i) {
        if (i != 5)
            expected << m_dir.filePath(u"%1.LDF"_s.arg(i));
    }
    QCOMPARE(recent.files(), expected);
    recent.remove(m_dir.filePath(u"10.LDF"_s));
    // Index 1 holds 10.LDF, the file just removed.
    expected.removeAt(1);
    QCOMPARE(recent.files(), expected);

    // A second QSettings on the same file stands for the next start, so the list must already be
    // on disk.
    QSettings again(m_dir.filePath(u"order.ini"_s), QSettings::IniFormat);
    QCOMPARE(RecentFiles(again).files(), expected);
}

// Dialogs start in the folder of the last file used, once it still is a folder.
void TestRecentFiles::startFolderIsAFolder()
{
    QSettings settings(m_dir.filePath(u"folder.ini"_s), QSettings::IniFormat);
    RecentFiles recent(settings);
    // The folder must exist when the file is added, because startFolder() only returns an existing
    // folder.
    QVERIFY(QDir(m_dir.path()).mkdir(u"shows"_s));
    recent.add(m_dir.filePath(u"shows/a.LDF"_s));
    QCOMPARE(recent.startFolder(), m_dir.filePath(u"shows"_s));
    // An explicit last folder replaces the folder of the last file.
    recent.setLastFolder(m_dir.path());
    QCOMPARE(recent.startFolder(), m_dir.path());
    // Once the folder is gone, adding a file inside it leaves no start folder at all.
    QVERIFY(QDir(m_dir.filePath(u"shows"_s)).removeRecursively());
    recent.add(m_dir.filePath(u"shows/a.LDF"_s));
    QCOMPARE(recent.startFolder(), QString());
}

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "test_recentfiles.moc"
