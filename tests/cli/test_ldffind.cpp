/*
 * Runs the ldf tool's find command against the tests' small library folder and checks what it
 * reports: tab-separated lines in best-first order, JSON rows, exit codes and the messages on
 * standard error. The find helper puts `find --in` and the library path before each call's own
 * words, and line builds the exact line expected for one mode. initTestCase points XDG_CACHE_HOME
 * at a temporary folder before any slot runs ldf, so the index cache lands where foldersCached can
 * clear and inspect it. importTakesWhatFindPrinted passes printed fields on to import and show, so
 * it depends on the column order of a line.
 */
#include "files.h"
#include "ldfprocess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Built once from dataPath; find passes this same string to the tool and line builds its expected
// paths from it, so the two always agree.
const QString Library = dataPath("library");

// `ldf find` over the small library of the tests only.
Run find(QStringList arguments)
{
    return ldf(QStringList { u"find"_s, u"--in"_s, Library } + arguments);
}

// Six tab-separated fields in the order the tool prints them: library folder, maker, model, mode,
// channel count, definition file. Paths go through toNativeSeparators so the comparison also holds
// where the separator is a backslash. importTakesWhatFindPrinted reads fields 3, 4 and 5 by these
// positions.
QString line(
    const QString &maker, const QString &model, const QString &mode, int channels, const char *file)
{
    return QStringList { QDir::toNativeSeparators(Library), maker, model, mode,
        QString::number(channels),
        QDir::toNativeSeparators(Library + u'/' + QLatin1StringView(file)) }
        .join(u'\t');
}

} // namespace

class TestLdfFind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void prints_data();
    void prints();
    void badUsage_data();
    void badUsage();
    void json();
    void importTakesWhatFindPrinted();
    void foldersCached();

private:
    QTemporaryDir m_cache;
};

void TestLdfFind::initTestCase()
{
    // `ldf find --in` keeps its cache in the user's cache folder: here, one of the test's.
    QVERIFY(m_cache.isValid());
    // Set before any slot runs ldf, so the cache the tool writes goes to the temporary folder that
    // foldersCached removes and inspects, not to the user's.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void TestLdfFind::prints_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");
    const char *robin = "robe/Robe-Robin-600E-Spot.qxf";
    QTest::newRow("one mode") << QStringList { u"clay"_s, u"sharpy"_s } << 0
                              << QStringList { line(u"Clay Paky"_s, u"Sharpy"_s, u"Standard"_s, 16,
                                     "clay-paky/Clay-Paky-Sharpy.qxf") };
    // Words match regardless of case, and only the modes that fit the words are listed: Mode 1 of
    // the Robin here, while --all below adds Mode 2 with its 37 channels.
    QTest::newRow("fitting modes only")
        << QStringList { u"ROBE"_s, u"spot"_s } << 0
        << QStringList { line(u"Robe"_s, u"Robin 600E Spot"_s, u"Mode 1"_s, 16, robin) };
    QTest::newRow("--all") << QStringList { u"robe"_s, u"spot"_s, u"--all"_s } << 0
                           << QStringList { line(u"Robe"_s, u"Robin 600E Spot"_s, u"Mode 1"_s, 16,
                                                robin),
                                  line(u"Robe"_s, u"Robin 600E Spot"_s, u"Mode 2"_s, 37, robin) };
    // The expected list is in ranked order: both Zeta modes come before the Acme, although Acme
    // would sort first by maker.
    QTest::newRow("best first")
        << QStringList { u"rgbw"_s, u"par"_s } << 0
        << QStringList { line(u"Zeta"_s, u"PAR 56 RGBW"_s, u"Compact"_s, 4,
                             "zeta/Zeta-PAR-56-RGBW.qxf"),
               line(u"Zeta"_s, u"PAR 56 RGBW"_s, u"Extended"_s, 8, "zeta/Zeta-PAR-56-RGBW.qxf"),
               line(u"Acme"_s, u"Parade RGBW"_s, u"Standard"_s, 4, "acme/Acme-Parade-RGBW.qxf") };
    // No match gives exit code 1 and no lines; prints also checks that the no-match message
    // appears on standard error.
    QTest::newRow("nothing matches")
        << QStringList { u"sharpy"_s, u"zeta"_s } << 1 << QStringList {};
    // The misspelt word still finds the Sharpy, and the tool suggests the correct spelling on
    // standard error.
    QTest::newRow("a typo") << QStringList { u"sharpie"_s } << 0
                            << QStringList { line(u"Clay Paky"_s, u"Sharpy"_s, u"Standard"_s, 16,
                                   "clay-paky/Clay-Paky-Sharpy.qxf") };
}

void TestLdfFind::prints()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    const Run run = find(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // SkipEmptyParts drops the empty piece after the final newline, so empty output equals the
    // empty list of the no-match row.
    QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts), lines);
    // The broken definition of the library is named once, whatever matched.
    QCOMPARE(run.err.count(u"Broken-Wash.qxf"_s), 1);
    // The no-match message appears exactly when the exit code is 1, and the spelling suggestion
    // only for the row that holds the typo.
    QCOMPARE(run.err.contains(u"No fixture in the library matches"_s), exitCode == 1);
    QCOMPARE(run.err.contains(u"did you mean \"sharpy\"?"_s), arguments.contains(u"sharpie"_s));
}

void TestLdfFind::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no words") << QStringList { u"find"_s };
    // --all belongs to find; given to another command it is a usage error.
    QTest::newRow("--all elsewhere") << QStringList { u"check"_s, u"--all"_s, u"x.LDF"_s };
    QTest::newRow("--output") << QStringList { u"find"_s, u"par"_s, u"-o"_s, u"x.LDF"_s };
}

void TestLdfFind::badUsage()
{
    QFETCH(QStringList, arguments);
    const Run run = ldf(arguments);
    QCOMPARE(run.exitCode, 2);
    // A usage error must exit with 2 and print nothing on standard output.
    QVERIFY(run.out.isEmpty());
}

void TestLdfFind::json()
{
    const Run run = find({ u"zeta"_s, u"--json"_s });
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray rows = document.array();
    // Zeta matches one model with two modes, Compact and Extended, so there are two rows, with
    // Compact first.
    QCOMPARE(rows.size(), 2);
    const QJsonObject first = rows.first().toObject();
    QCOMPARE(first.value(u"maker"_s).toString(), u"Zeta"_s);
    QCOMPARE(first.value(u"model"_s).toString(), u"PAR 56 RGBW"_s);
    QCOMPARE(first.value(u"mode"_s).toString(), u"Compact"_s);
    QCOMPARE(first.value(u"channels"_s).toInt(), 4);
    QCOMPARE(first.value(u"format"_s).toString(), u"QLC+"_s);
    QCOMPARE(first.value(u"source"_s).toString(), QDir::toNativeSeparators(Library));
    QVERIFY(QFileInfo::exists(first.value(u"file"_s).toString()));
    // alsoIn is left out when the fixture is defined in only one file.
    QVERIFY(!first.contains(u"alsoIn"_s));

    // One fixture in two files: one row per mode, the other file beside it.
    const Run both = find({ u"megapointe"_s, u"--json"_s });
    QCOMPARE(both.exitCode, 0);
    const QJsonArray modes = QJsonDocument::fromJson(both.out.toUtf8()).array();
    QCOMPARE(modes.size(), 2);
    const QJsonObject mode = modes.first().toObject();
    // The MegaPointe is defined in two GDTF files; each row names one of them as file and lists
    // the other under alsoIn.
    QCOMPARE(mode.value(u"file"_s).toString(),
        QDir::toNativeSeparators(Library + u"/gdtf/Robe@Robin_MegaPointe.gdtf"_s));
    QCOMPARE(mode.value(u"alsoIn"_s).toArray(),
        QJsonArray {
            QDir::toNativeSeparators(Library + u"/gdtf/Robe_Lighting@Robin_MegaPointe.gdtf"_s) });
}

void TestLdfFind::importTakesWhatFindPrinted()
{
    const Run found = find({ u"zeta"_s, u"extended"_s });
    QCOMPARE(found.exitCode, 0);
    // trimmed removes the trailing newline so the last field, the file path, has nothing extra;
    // the one matching mode gives exactly one line of six fields.
    const QStringList fields = found.out.trimmed().split(u'\t');
    QCOMPARE(fields.size(), 6);
    QTemporaryDir dir;
    const QString profile = dir.filePath(u"zeta.LDF"_s);
    // fields[5] is the definition file and fields[3] the mode name, so import takes the Extended
    // mode; the profile's channel count must then equal the 8 that find printed in fields[4].
    const Run imported = ldf({ u"import"_s, fields[5], u"--mode"_s, fields[3], u"-o"_s, profile });
    QCOMPARE(imported.exitCode, 0);
    const Run shown = ldf({ u"show"_s, u"--json"_s, profile });
    QCOMPARE(shown.exitCode, 0);
    const QJsonObject fixture = QJsonDocument::fromJson(shown.out.toUtf8()).object();
    QCOMPARE(fixture.value(u"channels"_s).toArray().size(), fields[4].toInt());
}

// `--in` keeps a cache of its own: a second run reads it, and an index of the user's library
// beside it is left alone.
void TestLdfFind::foldersCached()
{
    // The folder is removed first, so the first run has to build the index and write exactly one
    // cache file.
    const QString folder = m_cache.filePath(u"qx7-profile-creator"_s);
    QDir(folder).removeRecursively();
    QVERIFY(find({ u"sharpy"_s }).exitCode == 0);
    const QStringList caches = QDir(folder).entryList(QDir::Files);
    QCOMPARE(caches.size(), 1);
    QVERIFY(caches.front().startsWith(u"library-index-in-"_s));
    const QString cache = folder + u'/' + caches.front();
    const QDateTime written = QFileInfo(cache).lastModified();
    // A short wait, so that a rewrite of the cache would leave a later modification time than
    // written.
    QTest::qWait(20);
    const Run again = find({ u"sharpy"_s });
    QCOMPARE(again.exitCode, 0);
    // Nothing changed: read from the cache and not written again.
    QCOMPARE(QFileInfo(cache).lastModified(), written);
    // The broken definition is still reported once on the cached run, so the cache has to keep
    // that error as well.
    QCOMPARE(again.err.count(u"Broken-Wash.qxf"_s), 1);
}

QTEST_GUILESS_MAIN(TestLdfFind)
#include "test_ldffind.moc"
