#include "files.h"

#include "library/librarycache.h"
#include "library/libraryindex.h"
#include "library/librarysearch.h"
#include "library/librarysources.h"
#include "library/makers.h"
#include "library/searchtext.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <functional>
#include <memory>
#include <numeric>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace qx7;
using namespace Qt::StringLiterals;

namespace {

const QString Library = test::dataPath("library");

QList<LibrarySource> folderSource(const QString &path)
{
    return { LibrarySource { LibrarySource::Kind::Folder, QStringLiteral("tests"), path } };
}

// A copy of the small library that a test may change.
bool copyLibrary(const QString &to)
{
    QDirIterator it(Library, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString target = to + u'/' + QDir(Library).relativeFilePath(from);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(from, target))
            return false;
    }
    return true;
}

// "Maker Model: mode, mode" for each match, best first.
QStringList shown(const LibrarySearch &search, const QString &words, bool fitsOnly)
{
    QStringList out;
    for (const LibraryMatch &match : search.find(words, fitsOnly)) {
        const LibraryEntry &entry = search.entries()[match.entry];
        QStringList modes;
        for (int m : match.modes)
            modes << entry.modes[m].name;
        QString line = QStringLiteral("%1 %2: %3").arg(entry.maker, entry.model, modes.join(u", "));
        if (match.isGuess())
            line += QStringLiteral(" (did you mean \"%1\")").arg(match.meant);
        out << line;
    }
    return out;
}

const LibraryEntry *entryOf(const LibraryIndex &index, const QString &fileName)
{
    for (const LibraryEntry &entry : index.entries()) {
        if (QFileInfo(entry.file).fileName() == fileName)
            return &entry;
    }
    return nullptr;
}

// What lies at `path` itself, a link not followed: S_IFREG, S_IFLNK, S_IFIFO …; 0 when nothing.
mode_t typeAt(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & S_IFMT;
}

// Runs `work` on a thread of its own and says whether it ended within a minute. A read that
// waits on a FIFO for ever is freed by `release` then, so that the test fails instead of hanging.
bool finishes(const std::function<void()> &work, const std::function<void()> &release = {})
{
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    if (thread->wait(QDeadlineTimer(60 * 1000)))
        return true;
    if (release)
        release();
    thread->wait();
    return false;
}

// Opens the FIFO for writing and closes it, so that a reader waiting for a writer reads its end.
void releaseFifo(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

class TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void foldsText_data();
    void foldsText();
    void makerKeys_data();
    void makerKeys();
    void search_data();
    void search();
    void largeLibrarySearchedWhole();
    void indexHoldsModesAndProfiles();
    void brokenFileNamedOnce();
    void copiesShownOnceProfilesNot();
    void unreadableSourceNamedMissingSkipped();
    void cacheReusedAndChangedFilesRead();
    void damagedCacheReadsAgain();
    void emptyLibraryCached();
    void cacheTextTable_data();
    void cacheTextTable();
    void hostileCacheSetAside_data();
    void hostileCacheSetAside();
    void hostileFilesInAFolder();
    void failedDefinitionReadOnce_data();
    void failedDefinitionReadOnce();
    void makersFileReadWithABound_data();
    void makersFileReadWithABound();
    void userFoldersRemembered();

private:
    QTemporaryDir m_temp;
    LibrarySearch m_search;
};

void TestLibrary::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // Never the user's own settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_temp.filePath(u"settings"_s));
    LibraryIndex index;
    index.build(folderSource(Library), QString());
    m_search = LibrarySearch(index.entries());
}

void TestLibrary::foldsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("query");
    QTest::newRow("case and punctuation")
        << u"Clay-Paky / SHARPY!"_s << QStringList { u"clay"_s, u"paky"_s, u"sharpy"_s }
        << QStringList { u"clay"_s, u"paky"_s, u"sharpy"_s };
    QTest::newRow("accents") << u"Élan Façade Über"_s
                             << QStringList { u"elan"_s, u"facade"_s, u"uber"_s }
                             << QStringList { u"elan"_s, u"facade"_s, u"uber"_s };
    QTest::newRow("letters meet digits")
        << u"MAC700 16ch"_s << QStringList { u"mac"_s, u"700"_s, u"16"_s, u"ch"_s }
        << QStringList { u"mac700"_s, u"16ch"_s };
    QTest::newRow("nothing but punctuation") << u" -- / "_s << QStringList {} << QStringList {};
}

void TestLibrary::foldsText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(QStringList, query);
    QCOMPARE(searchWords(text), words);
    QCOMPARE(queryWords(text), query);
}

void TestLibrary::makerKeys_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("company form") << u"Robe lighting s.r.o."_s << u"ROBE"_s << true;
    QTest::newRow("punctuation and blanks") << u"Pro-Lights"_s << u"Prolights"_s << true;
    QTest::newRow("trailing Professional") << u"Martin Professional"_s << u"Martin"_s << true;
    QTest::newRow("two makers of one first word") << u"JB Systems"_s << u"JB-Lighting"_s << false;
    QTest::newRow("a leading word stays") << u"Lighting Innovation"_s << u"Innovation"_s << false;
}

// Spellings that differ only in case, punctuation or company form are one maker; the table
// names the rest.
void TestLibrary::makerKeys()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(Makers::key(a) == Makers::key(b), same);
    QCOMPARE(Makers::knownName(Makers::key(u"American DJ"_s)), u"ADJ"_s);
    QCOMPARE(Makers::knownName(Makers::key(u"German Light Products"_s)), u"GLP"_s);
}

void TestLibrary::search_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("fitsOnly");
    QTest::addColumn<QStringList>("expected");

    const QString sharpy = u"Clay Paky Sharpy: Standard"_s;
    QTest::newRow("maker and model") << u"clay sharpy"_s << true << QStringList { sharpy };
    QTest::newRow("any order, any case") << u"SHARPY clay"_s << true << QStringList { sharpy };
    QTest::newRow("words run together") << u"claypaky"_s << true << QStringList { sharpy };
    QTest::newRow("an OFL fixture, words run together")
        << u"ts60 cameo"_s << true
        << QStringList {
               u"Cameo TS 60 RGBW: 3-channel, 4-channel, 5-channel, 7-channel, 13-channel"_s
           };
    QTest::newRow("a word's start") << u"shar"_s << true << QStringList { sharpy };
    QTest::newRow("not inside a word") << u"arpy"_s << true << QStringList {};
    QTest::newRow("channel count picks the mode")
        << u"robe 16ch"_s << true << QStringList { u"Robe Robin 600E Spot: Mode 1"_s };
    QTest::newRow("mode name") << u"zeta extended"_s << true
                               << QStringList { u"Zeta PAR 56 RGBW: Extended"_s };
    QTest::newRow("category") << u"moving head 600"_s << true
                              << QStringList { u"Robe Robin 600E Spot: Mode 1"_s };
    QTest::newRow("whole model words first")
        << u"par rgbw"_s << true
        << QStringList { u"Zeta PAR 56 RGBW: Compact, Extended"_s,
               u"Acme Parade RGBW: Standard"_s };
    QTest::newRow("accents ignored")
        << u"elan facade"_s << true << QStringList { u"Élan Façade 12: Standard"_s };
    QTest::newRow("accents typed, punctuation")
        << u"ÉLAN, façade-12!"_s << true << QStringList { u"Élan Façade 12: Standard"_s };
    QTest::newRow("too many channels left out") << u"vector"_s << true << QStringList {};
    QTest::newRow("all modes on request")
        << u"robe spot"_s << false << QStringList { u"Robe Robin 600E Spot: Mode 1, Mode 2"_s };
    QTest::newRow("one word matches nothing") << u"sharpy zeta"_s << true << QStringList {};
    QTest::newRow("a broken file is no match") << u"broken wash"_s << true << QStringList {};

    // Makers by any of their names, shown by one.
    const QString megaPar = u"ADJ Mega Par Profile: 4 Channel"_s;
    QTest::newRow("a maker's short name") << u"adj mega par"_s << true << QStringList { megaPar };
    QTest::newRow("a maker's long name")
        << u"american dj mega par"_s << true << QStringList { megaPar };
    QTest::newRow("a maker's long name, run together")
        << u"americandj mega"_s << true << QStringList { megaPar };
    const QString intimidator = u"Chauvet Intimidator Hybrid 140SR: Standard"_s;
    QTest::newRow("a spelling in no file")
        << u"chauvet professional intimidator"_s << true << QStringList { intimidator };
    QTest::newRow("the spelling of the file")
        << u"chauvet dj hybrid"_s << true << QStringList { intimidator };
    const QString megaPointe = u"Robe Robin MegaPointe: Mode 1, Mode 2"_s;
    QTest::newRow("a company form, one fixture in two files")
        << u"robe lighting megapointe"_s << true << QStringList { megaPointe };

    // Words joined or split either way.
    QTest::newRow("one word typed as two")
        << u"mega pointe"_s << true << QStringList { megaPointe };
    QTest::newRow("two words typed as one") << u"robinmega"_s << true << QStringList { megaPointe };
    QTest::newRow("split, and a mode word")
        << u"mega pointe 3ch"_s << true << QStringList { u"Robe Robin MegaPointe: Mode 2"_s };

    // Whole model words above a word's start: "600" is a word of one model, the start of
    // "600E" in the other.
    QTest::newRow("a whole model word first")
        << u"robe robin 600"_s << true
        << QStringList { u"Robe Robin 600 LED Wash: Standard"_s,
               u"Robe Robin 600E Spot: Mode 1"_s };
    QTest::newRow("the whole word typed")
        << u"robin 600e"_s << true << QStringList { u"Robe Robin 600E Spot: Mode 1"_s };

    // Typos: only when nothing matches as typed, and marked as a guess.
    const QString sharpyGuess = sharpy + u" (did you mean \"sharpy\")"_s;
    QTest::newRow("two letters wrong") << u"sharpie"_s << true << QStringList { sharpyGuess };
    QTest::newRow("one letter wrong, and a right word")
        << u"chauvet intimidater"_s << true
        << QStringList { intimidator + u" (did you mean \"chauvet intimidator\")"_s };
    QTest::newRow("letters swapped")
        << u"clay shrapy"_s << true
        << QStringList { sharpy + u" (did you mean \"clay sharpy\")"_s };
    QTest::newRow("a word's start is no typo") << u"sharp"_s << true << QStringList { sharpy };
    QTest::newRow("right as typed, no guess") << u"sharpy"_s << true << QStringList { sharpy };
    QTest::newRow("two slips in six letters are too many") << u"shorpe"_s << true << QStringList {};
    QTest::newRow("four letters are not guessed") << u"shrp"_s << true << QStringList {};
    QTest::newRow("a guess must match the other words too")
        << u"zeta sharpie"_s << true << QStringList {};
}

void TestLibrary::search()
{
    QFETCH(QString, words);
    QFETCH(bool, fitsOnly);
    QFETCH(QStringList, expected);
    QCOMPARE(shown(m_search, words, fitsOnly), expected);
}

// A library large enough that its search tables are made in several runs and merged: every
// fixture is found by its own words and by a slip in them, and the order by maker and model
// keeps the libraries' order among equals.
void TestLibrary::largeLibrarySearchedWhole()
{
    constexpr int Count = 6000;
    const QStringList makers { u"Zeta"_s, u"Acme"_s, u"Nova"_s };
    QList<LibraryEntry> entries;
    for (int i = 0; i < Count; ++i) {
        LibraryEntry entry;
        entry.source = u"made"_s;
        entry.file = QStringLiteral("/made/%1.qxf").arg(i);
        entry.format = u"QLC+"_s;
        entry.maker = makers[i % 3];
        // Every tenth model is shared, so that equal keys meet across runs.
        entry.model = i % 10 == 0 ? u"Twin"_s : QStringLiteral("Spot %1").arg(i);
        entry.modes = { LibraryMode { u"Basic"_s, 1 + i % 30 } };
        entries << entry;
    }
    const LibrarySearch search(entries);

    QList<qsizetype> expected(Count);
    std::iota(expected.begin(), expected.end(), 0);
    const auto key = [&](qsizetype e) {
        return searchWords(entries[e].maker).join(u' ') + u'\t'
            + searchWords(entries[e].model).join(u' ');
    };
    std::stable_sort(expected.begin(), expected.end(),
        [&](qsizetype a, qsizetype b) { return key(a) < key(b); });
    QList<qsizetype> all;
    for (const LibraryMatch &match : search.find(QString()))
        all << match.entry;
    QCOMPARE(all, expected);

    for (const int i : { 1, 2999, 5999 }) {
        const QList<LibraryMatch> exact = search.find(QStringLiteral("spot %1").arg(i));
        QVERIFY(!exact.isEmpty());
        QCOMPARE(exact.front().entry, i);
    }
    QCOMPARE(search.find(u"twin"_s).size(), Count / 10);
    // A word that begins nothing, one slip from a word of the last entries only.
    const QList<LibraryMatch> slip = search.find(u"spot 59999"_s);
    QVERIFY(!slip.isEmpty());
    QVERIFY(slip.front().isGuess());
    QCOMPARE(slip.front().entry, 5999);
}

void TestLibrary::indexHoldsModesAndProfiles()
{
    LibraryIndex index;
    index.build(folderSource(Library), QString());
    const LibraryEntry *robin = entryOf(index, u"Robe-Robin-600E-Spot.qxf"_s);
    QVERIFY(robin);
    QCOMPARE(robin->source, u"tests"_s);
    QCOMPARE(robin->format, u"QLC+"_s);
    QCOMPARE(robin->categories, QStringList { u"Moving Head"_s });
    const QList<LibraryMode> modes { { u"Mode 1"_s, 16 }, { u"Mode 2"_s, 37 } };
    QCOMPARE(robin->modes, modes);
    QVERIFY(QFileInfo(robin->file).isAbsolute());

    const LibraryEntry *profile = entryOf(index, u"Spot.LDF"_s);
    QVERIFY(profile);
    QVERIFY(profile->isProfile());
    QCOMPARE(profile->modes.size(), 1);
    QCOMPARE(profile->modes.front().channelCount, 9);
    QVERIFY(!profile->model.isEmpty());
    // The profile is found by its name as well.
    LibrarySearch search(index.entries());
    const QList<LibraryMatch> byName = search.find(profile->model);
    QVERIFY(!byName.isEmpty());
    QCOMPARE(search.entries()[byName.front().entry].file, profile->file);

    // Eleven definitions (one of them in two files) and the profile; the broken file, the
    // notes and the OFL file that only names another fixture are none.
    QCOMPARE(index.entries().size(), 12);
    QVERIFY(!entryOf(index, u"notes.qxf"_s));
    QVERIFY(!entryOf(index, u"ts60.json"_s));
    const LibraryEntry *ofl = entryOf(index, u"ts-60-rgbw.json"_s);
    QVERIFY(ofl);
    QCOMPARE(ofl->format, u"OFL"_s);

    // A converted GDTF fixture's maker comes from its file name, and leaves the model's name.
    const LibraryEntry *converted = entryOf(index, u"ADJ@Mega_Par_Profile.gdtf"_s);
    QVERIFY(converted);
    QCOMPARE(converted->maker, u"ADJ"_s);
    QCOMPARE(converted->model, u"Mega Par Profile"_s);
    // One fixture in two files: one entry, the other file beside it, the maker by one name and
    // found by the others.
    const LibraryEntry *megaPointe = entryOf(index, u"Robe@Robin_MegaPointe.gdtf"_s);
    QVERIFY(megaPointe);
    QVERIFY(!entryOf(index, u"Robe_Lighting@Robin_MegaPointe.gdtf"_s));
    QCOMPARE(megaPointe->otherFiles,
        QStringList { Library + u"/gdtf/Robe_Lighting@Robin_MegaPointe.gdtf"_s });
    QCOMPARE(megaPointe->maker, u"Robe"_s);
    QCOMPARE(
        megaPointe->makerAliases, (QStringList { u"Robe lighting"_s, u"Robe lighting s.r.o."_s }));
}

void TestLibrary::brokenFileNamedOnce()
{
    QTemporaryDir cache;
    const QString cachePath = cache.filePath(u"index"_s);
    for (int run = 0; run < 2; ++run) { // cold, then from the cache
        LibraryIndex index;
        // The same folder twice: its files are indexed and named once.
        index.build(folderSource(Library) + folderSource(Library), cachePath);
        QCOMPARE(index.problems().size(), 1);
        QVERIFY2(index.problems().front().contains(u"Broken-Wash.qxf"_s),
            qPrintable(index.problems().front()));
        QCOMPARE(index.entries().size(), 12);
    }
}

// The same definition in two files of a library is one entry; two profiles of one name are two
// works, and a copy in another library is that library's own.
void TestLibrary::copiesShownOnceProfilesNot()
{
    QTemporaryDir dir;
    for (const char *folder : { "a", "b" }) {
        const QString to = dir.filePath(QString::fromLatin1(folder));
        QVERIFY(QDir().mkpath(to));
        QVERIFY(QFile::copy(test::MiniSpot, to + u"/minispot.qxf"_s));
        QVERIFY(QFile::copy(Library + u"/profiles/Spot.LDF"_s, to + u"/Spot.LDF"_s));
    }
    LibraryIndex one;
    one.build(folderSource(dir.path()), QString());
    QCOMPARE(one.entries().size(), 3);
    const LibraryEntry *definition = entryOf(one, u"minispot.qxf"_s);
    QVERIFY(definition);
    QCOMPARE(definition->file, dir.filePath(u"a/minispot.qxf"_s));
    QCOMPARE(definition->otherFiles, QStringList { dir.filePath(u"b/minispot.qxf"_s) });

    LibraryIndex two;
    two.build({ LibrarySources::folder(dir.filePath(u"a"_s)),
                  LibrarySources::folder(dir.filePath(u"b"_s)) },
        QString());
    QCOMPARE(two.entries().size(), 4);
}

void TestLibrary::unreadableSourceNamedMissingSkipped()
{
    const QString notAFolder = test::dataPath("minispot.qxf");
    const QList<LibrarySource> sources {
        { LibrarySource::Kind::QlcSystem, u"QLC+"_s, m_temp.filePath(u"no such folder"_s) },
        { LibrarySource::Kind::Folder, u"mine"_s, notAFolder },
    };
    LibraryIndex index;
    index.build(sources, QString());
    QCOMPARE(index.problems().size(), 1);
    QVERIFY(index.problems().front().startsWith(u"mine: "_s));
    QVERIFY(index.problems().front().contains(QDir::toNativeSeparators(notAFolder)));
    QVERIFY(index.entries().isEmpty());
}

void TestLibrary::cacheReusedAndChangedFilesRead()
{
    QTemporaryDir dir;
    const QString library = dir.filePath(u"library"_s);
    const QString cachePath = dir.filePath(u"cache/index"_s);
    QVERIFY(copyLibrary(library));
    const auto sources = folderSource(library);

    LibraryIndex cold;
    cold.build(sources, cachePath);
    QCOMPARE(cold.counts().reused, 0);
    const int files = cold.counts().read;
    QCOMPARE(files, 16); // every file with a known suffix, fixture or not
    QVERIFY(QFileInfo::exists(cachePath));

    LibraryIndex warm;
    warm.build(sources, cachePath);
    QCOMPARE(warm.counts().read, 0);
    QCOMPARE(warm.counts().reused, files);
    QCOMPARE(warm.entries(), cold.entries());
    QCOMPARE(warm.problems(), cold.problems());

    // A new model name: a new size. The same bytes count again with another time.
    const QString robin = library + u"/robe/Robe-Robin-600E-Spot.qxf"_s;
    QByteArray bytes = test::readFile(robin);
    bytes.replace("Robin 600E Spot", "Robin 800 Spot");
    QVERIFY(test::writeFile(robin, bytes));
    const QString zeta = library + u"/zeta/Zeta-PAR-56-RGBW.qxf"_s;
    QByteArray zetaBytes = test::readFile(zeta);
    zetaBytes.replace("PAR 56 RGBW", "PAR 64 RGBW"); // same size
    QVERIFY(test::writeFile(zeta, zetaBytes));
    {
        QFile file(zeta);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(
            QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QVERIFY(QFile::remove(library + u"/acme/Acme-Parade-RGBW.qxf"_s));

    LibraryIndex changed;
    changed.build(sources, cachePath);
    QCOMPARE(changed.counts().read, 2);
    QCOMPARE(changed.counts().reused, files - 3);
    const LibrarySearch search(changed.entries());
    QCOMPARE(shown(search, u"robin 800"_s, true), QStringList { u"Robe Robin 800 Spot: Mode 1"_s });
    QCOMPARE(shown(search, u"robin 600e"_s, true), QStringList {});
    QCOMPARE(shown(search, u"par rgbw"_s, true),
        QStringList { u"Zeta PAR 64 RGBW: Compact, Extended"_s });

    // What was read again is in the cache for the next run.
    LibraryIndex after;
    after.build(sources, cachePath);
    QCOMPARE(after.counts().read, 0);
    QCOMPARE(after.entries(), changed.entries());
}

void TestLibrary::damagedCacheReadsAgain()
{
    QTemporaryDir dir;
    const QString cachePath = dir.filePath(u"index"_s);
    LibraryIndex first;
    first.build(folderSource(Library), cachePath);
    QByteArray bytes = test::readFile(cachePath);
    QVERIFY(bytes.size() > 100);
    bytes.truncate(bytes.size() / 2);
    QVERIFY(test::writeFile(cachePath, bytes));

    LibraryIndex again;
    again.build(folderSource(Library), cachePath);
    QCOMPARE(again.counts().reused, 0);
    QCOMPARE(again.entries(), first.entries());
}

// A library whose last file went is cached empty, and that cache read as it was written.
void TestLibrary::emptyLibraryCached()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"lib"_s);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(test::dataPath("minispot.qxf"), folder + u"/minispot.qxf"_s));
    const QList<LibrarySource> sources { LibrarySources::folder(folder) };
    const QString cachePath = dir.filePath(u"cache/index"_s);
    LibraryIndex first;
    first.build(sources, cachePath);
    QCOMPARE(first.entries().size(), 1);
    QVERIFY(QFile::remove(folder + u"/minispot.qxf"_s));
    for (int run = 0; run < 2; ++run) {
        LibraryIndex index;
        index.build(sources, cachePath);
        QVERIFY(index.entries().isEmpty());
        QCOMPARE(index.problems(), QStringList());
    }
    QVERIFY(!QFileInfo::exists(LibraryCache::setAsidePath(cachePath)));
}

namespace {

// A cache of one entry over a table of texts, made by hand: `refs` name the entry's file,
// format, maker, model, problem and mode name by their place in `texts`.
QByteArray handMadeCache(const QStringList &texts, const QList<quint32> &refs)
{
    QByteArray payload;
    const auto number = [&](auto value) {
        const auto little = qToLittleEndian(value);
        payload.append(reinterpret_cast<const char *>(&little), sizeof little);
    };
    payload.append("\0\0\0\1", 4); // one entry, as the header counts
    number(quint32(texts.size()));
    for (const QString &text : texts) {
        number(quint32(text.size()));
        for (const QChar c : text)
            number(quint16(c.unicode()));
    }
    for (int i = 0; i < 4; ++i)
        number(refs[i]);
    number(quint32(0)); // no category
    number(qint64(120));
    number(qint64(1700000000000));
    number(refs[4]);
    number(quint32(1));
    number(refs[5]);
    number(qint32(12));
    QByteArray bytes = LibraryCache::encode({}).first(8); // magic and version
    const quint64 sum = qToBigEndian(LibraryCache::checksum(payload));
    bytes.append(reinterpret_cast<const char *>(&sum), sizeof sum);
    return bytes + payload;
}

} // namespace

void TestLibrary::cacheTextTable_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<quint32>>("refs");
    QTest::addColumn<bool>("read");
    const QStringList texts { u"/lib/a.qxf"_s, u"QLC+"_s, u"Acme"_s, u""_s };
    QTest::newRow("each text once, in the order of use")
        << texts << QList<quint32> { 0, 1, 2, 2, 3, 3 } << true;
    QTest::newRow("a text used before the one ahead of it")
        << texts << QList<quint32> { 0, 2, 1, 2, 3, 3 } << false;
    QTest::newRow("a text no entry uses")
        << texts + QStringList { u"spare"_s } << QList<quint32> { 0, 1, 2, 2, 3, 3 } << false;
    QTest::newRow("a text twice in the table")
        << QStringList { u"/lib/a.qxf"_s, u"QLC+"_s, u"Acme"_s, u"Acme"_s, u""_s }
        << QList<quint32> { 0, 1, 2, 3, 4, 4 } << false;
    QTest::newRow("a reference beyond the table")
        << texts << QList<quint32> { 0, 1, 2, 2, 3, 4 } << false;
}

// The table of texts is read only as the writer writes it: what decodes encodes to the same
// bytes, and the entry shares its texts.
void TestLibrary::cacheTextTable()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<quint32>, refs);
    QFETCH(bool, read);
    const QByteArray bytes = handMadeCache(texts, refs);
    const std::optional<QList<CachedFile>> files = LibraryCache::decode(bytes);
    QCOMPARE(files.has_value(), read);
    if (!read)
        return;
    QCOMPARE(files->size(), 1);
    const LibraryEntry &entry = files->front().entry;
    QCOMPARE(entry.file, u"/lib/a.qxf"_s);
    QCOMPARE(entry.format, u"QLC+"_s);
    QCOMPARE(entry.maker, u"Acme"_s);
    QCOMPARE(entry.model, u"Acme"_s);
    QCOMPARE(entry.modes, (QList<LibraryMode> { { QString(), 12 } }));
    QCOMPARE(entry.size, 120);
    QCOMPARE(entry.modified, 1700000000000);
    QVERIFY(files->front().problem.isEmpty());
    QCOMPARE(LibraryCache::encode(*files), bytes);
}

void TestLibrary::hostileCacheSetAside_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<int>("type"); // what the set-aside name holds afterwards
    QTest::newRow("link to a file") << u"link"_s << int(S_IFLNK);
    QTest::newRow("link to nothing") << u"dangling link"_s << int(S_IFLNK);
    QTest::newRow("FIFO") << u"fifo"_s << int(S_IFIFO);
    QTest::newRow("folder") << u"folder"_s << int(S_IFDIR);
    QTest::newRow("3 GiB sparse, valid header") << u"sparse"_s << int(S_IFREG);
    QTest::newRow("an entry's list count beyond its bytes") << u"list count"_s << int(S_IFREG);
    QTest::newRow("its folder a link to a cache elsewhere") << u"folder link"_s << int(S_IFLNK);
    QTest::newRow("its folder a file") << u"folder file"_s << int(S_IFREG);
}

// Whatever lies in the cache's place is moved aside untouched, nothing waits on it, and the
// index is built and cached again as if there had been no cache.
void TestLibrary::hostileCacheSetAside()
{
    QFETCH(QString, planted);
    QFETCH(int, type);
    QTemporaryDir dir;
    const QString cachePath = dir.filePath(u"cache/library-index"_s);
    const QString target = dir.filePath(u"target"_s);
    const QByteArray targetBytes = "not a cache, and to stay as it is\n";
    QVERIFY(QDir().mkpath(dir.filePath(u"cache"_s)));
    const auto sources = folderSource(Library);
    LibraryIndex plain;
    plain.build(sources, QString());

    if (planted == u"link") {
        QVERIFY(test::writeFile(target, targetBytes));
        QVERIFY(QFile::link(target, cachePath));
    } else if (planted == u"dangling link") {
        QVERIFY(QFile::link(target, cachePath));
    } else if (planted == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(cachePath).constData(), 0600), 0);
    } else if (planted == u"folder") {
        QVERIFY(QDir().mkpath(cachePath + u"/inside"_s));
    } else if (planted == u"sparse") {
        LibraryIndex first;
        first.build(sources, cachePath);
        QFile file(cachePath);
        QVERIFY(file.resize(3LL * 1024 * 1024 * 1024));
    } else if (planted == u"list count") {
        QVERIFY(QFile::copy(
            test::dataPath("librarycache/category-count-beyond-bytes.library-index"), cachePath));
    } else if (planted == u"folder link") {
        // A good cache, but in a folder the link points to: neither read nor written there.
        LibraryIndex elsewhere;
        elsewhere.build(sources, target + u"/library-index"_s);
        QVERIFY(QDir(dir.filePath(u"cache"_s)).removeRecursively());
        QVERIFY(QFile::link(target, dir.filePath(u"cache"_s)));
    } else if (planted == u"folder file") {
        QVERIFY(QDir(dir.filePath(u"cache"_s)).removeRecursively());
        QVERIFY(test::writeFile(dir.filePath(u"cache"_s), targetBytes));
    }
    const bool folderPlanted = planted.startsWith(u"folder "_s);
    const QByteArray targetCache
        = folderPlanted ? test::readFile(target + u"/library-index"_s) : QByteArray();
    const qint64 plantedSize = QFileInfo(cachePath).size();

    LibraryIndex index;
    QVERIFY(finishes([&] { index.build(sources, cachePath); }, [&] { releaseFifo(cachePath); }));
    // What was planted is left as it was, under the set-aside name.
    const QString aside
        = LibraryCache::setAsidePath(folderPlanted ? dir.filePath(u"cache"_s) : cachePath);
    if (planted == u"folder link") {
        QCOMPARE(QFileInfo(aside).symLinkTarget(), target);
        QCOMPARE(test::readFile(target + u"/library-index"_s), targetCache);
    } else if (planted == u"folder file") {
        QCOMPARE(test::readFile(aside), targetBytes);
    } else if (planted == u"link") {
        QCOMPARE(test::readFile(target), targetBytes);
        QCOMPARE(QFileInfo(aside).symLinkTarget(), target);
    } else if (planted == u"dangling link") {
        QVERIFY(!QFileInfo::exists(target));
    } else if (type == S_IFREG) {
        QCOMPARE(QFileInfo(aside).size(), plantedSize);
    }
    QCOMPARE(int(typeAt(aside)), type);

    QCOMPARE(index.counts().reused, 0);
    QCOMPARE(index.entries(), plain.entries());
    // One line more than the library's own: the cache was set aside.
    QCOMPARE(index.problems().size(), plain.problems().size() + 1);
    QVERIFY2(
        index.problems().front().contains(folderPlanted ? dir.filePath(u"cache"_s) : cachePath),
        qPrintable(index.problems().front()));

    // A cache of ours is in its place, in a folder of ours, and the next run takes every file from
    // it.
    QCOMPARE(int(typeAt(dir.filePath(u"cache"_s))), int(S_IFDIR));
    QCOMPARE(int(typeAt(cachePath)), int(S_IFREG));
    QVERIFY(QFileInfo(cachePath).size() < 1024 * 1024);
    LibraryIndex warm;
    warm.build(sources, cachePath);
    QCOMPARE(warm.counts().read, 0);
    QCOMPARE(warm.entries(), plain.entries());
    QCOMPARE(warm.problems(), plain.problems());
}

// A FIFO with a definition's suffix is passed over, and a link to a FIFO or a device is named
// once, not opened; none of them makes the index wait, and none is read again from the cache.
void TestLibrary::hostileFilesInAFolder()
{
    QTemporaryDir dir;
    const QString library = dir.filePath(u"library"_s);
    QVERIFY(QDir().mkpath(library + u"/maker"_s));
    QVERIFY(QFile::copy(test::MiniSpot, library + u"/maker/minispot.qxf"_s));
    const QString fifo = library + u"/maker/fifo.qxf"_s;
    const QString linkedFifo = dir.filePath(u"elsewhere.fifo"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(linkedFifo).constData(), 0600), 0);
    QVERIFY(QFile::link(linkedFifo, library + u"/maker/link-to-fifo.qxf"_s));
    QVERIFY(QFile::link(u"/dev/zero"_s, library + u"/maker/zero.json"_s));
    const QString cachePath = dir.filePath(u"cache/index"_s);

    for (int run = 0; run < 2; ++run) { // cold, then from the cache
        LibraryIndex index;
        QVERIFY(finishes([&] { index.build(folderSource(library), cachePath); },
            [&] {
                releaseFifo(fifo);
                releaseFifo(linkedFifo);
            }));
        QCOMPARE(index.entries().size(), 1);
        QCOMPARE(index.problems().size(), 2);
        QVERIFY2(
            index.problems()[0].contains(u"link-to-fifo.qxf"_s), qPrintable(index.problems()[0]));
        QVERIFY2(index.problems()[1].contains(u"zero.json"_s), qPrintable(index.problems()[1]));
        if (run == 1)
            QCOMPARE(index.counts().read, 0);
    }
    QCOMPARE(int(typeAt(fifo)), int(S_IFIFO));
    QCOMPARE(int(typeAt(linkedFifo)), int(S_IFIFO));
}

void TestLibrary::failedDefinitionReadOnce_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qint64>("size"); // a sparse file of this size; -1: the library's broken file
    QTest::newRow("refused by its reader") << u"broken/Broken-Wash.qxf"_s << qint64(-1);
    QTest::newRow("beyond the size limit") << u"huge/Huge.qxf"_s << qint64(1024) * 1024 * 1024;
}

// A file that fails is named on every run but read only once while it stays as it is.
void TestLibrary::failedDefinitionReadOnce()
{
    QFETCH(QString, fileName);
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString library = dir.filePath(u"library"_s);
    const QString cachePath = dir.filePath(u"cache/index"_s);
    QVERIFY(copyLibrary(library));
    const QString path = library + u'/' + fileName;
    if (size >= 0) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("<?xml version=\"1.0\"?>\n<FixtureDefinition>") > 0);
        QVERIFY(file.resize(size));
    }
    const auto named = [&](const LibraryIndex &index) {
        return std::count_if(index.problems().cbegin(), index.problems().cend(),
            [&](const QString &line) { return line.contains(QFileInfo(path).fileName()); });
    };

    LibraryIndex cold;
    cold.build(folderSource(library), cachePath);
    QCOMPARE(named(cold), 1);
    const int files = cold.counts().read;

    LibraryIndex warm;
    warm.build(folderSource(library), cachePath);
    QCOMPARE(warm.counts().read, 0);
    QCOMPARE(warm.counts().reused, files);
    QCOMPARE(warm.problems(), cold.problems());

    // Changed, it is read again.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(
            QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    LibraryIndex changed;
    changed.build(folderSource(library), cachePath);
    QCOMPARE(changed.counts().read, 1);
    QCOMPARE(named(changed), 1);
}

void TestLibrary::makersFileReadWithABound_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("link to a file without end") << u"pagemap"_s;
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("too large") << u"large"_s;
}

// The makers' names of an OFL library are read only from a regular file and never beyond a
// bound; else the maker is made from its folder's name.
void TestLibrary::makersFileReadWithABound()
{
    QFETCH(QString, planted);
    QTemporaryDir dir;
    const QString library = dir.filePath(u"ofl"_s);
    QVERIFY(QDir().mkpath(library + u"/cameo-light"_s));
    QVERIFY(QFile::copy(
        Library + u"/ofl/cameo/ts-60-rgbw.json"_s, library + u"/cameo-light/ts-60-rgbw.json"_s));
    const QString makers = library + u"/manufacturers.json"_s;
    if (planted == u"pagemap") {
        if (!QFileInfo(u"/proc/self/pagemap"_s).isFile())
            QSKIP("no /proc/self/pagemap here");
        QVERIFY(QFile::link(u"/proc/self/pagemap"_s, makers));
    } else if (planted == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(makers).constData(), 0600), 0);
    } else {
        // Well formed, naming the maker, but larger than any library's list.
        QByteArray bytes = R"({"cameo-light": {"name": "Not This"}, "pad": ")";
        bytes += QByteArray(5 * 1024 * 1024, 'x') + "\"}";
        QVERIFY(test::writeFile(makers, bytes));
    }

    LibraryIndex index;
    QVERIFY(finishes(
        [&] { index.build(folderSource(library), QString()); }, [&] { releaseFifo(makers); }));
    QCOMPARE(index.entries().size(), 1);
    QCOMPARE(index.entries().front().maker, u"Cameo Light"_s);
    if (planted == u"fifo")
        QCOMPARE(int(typeAt(makers)), int(S_IFIFO)); // never opened
}

void TestLibrary::userFoldersRemembered()
{
    LibrarySources::setUserFolders({});
    const QString folder = m_temp.filePath(u"My Profiles"_s);
    QVERIFY(LibrarySources::addUserFolder(folder));
    QVERIFY(!LibrarySources::addUserFolder(folder + u"/."_s));
    QCOMPARE(LibrarySources::userFolders(), QStringList { folder });
    // Another run reads them from the settings file.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_temp.filePath(u"settings"_s));
    const QList<LibrarySource> all = LibrarySources::all();
    QVERIFY(!all.isEmpty());
    QCOMPARE(all.back(),
        (LibrarySource { LibrarySource::Kind::Folder, QDir::toNativeSeparators(folder), folder }));
    QCOMPARE(all.front().kind, LibrarySource::Kind::QlcSystem);
}

QTEST_GUILESS_MAIN(TestLibrary)
#include "test_library.moc"
