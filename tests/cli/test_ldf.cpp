#include "model/fixture.h"
#include "model/messages.h"
#include "profile/profilecheck.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"
#include "profile/qlcexport.h"
#include "import/formats.h"
#include "import/mapping.h"
#include "import/qlcreader.h"
#include "profilefixtures.h"
#include "tables/pageentry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    bool crashed = true;
};

// `input` goes to standard input; standard output goes to `outputFile` when one is named.
Run ldf(const QStringList &arguments, const QString &workingDirectory = {},
    const QByteArray &input = {}, const QString &outputFile = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(QX7_LDF_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Six Shutter/Strobe channels: it opens with messages and cannot be saved.
QByteArray sixStrobes()
{
    Fixture f;
    f.setName(u"STROBES"_s);
    f.applyCount(6);
    for (int i = 0; i < 6; ++i) {
        f.rows[i].attribute = Attr::ShutterStrobe;
        f.rows[i].label = u"S"_s;
        f.rows[i].defaultValue = u"0"_s;
    }
    return ProfileWriter::buildProfile(f);
}

// What the editor would have told about `path`: the messages of opening, then every problem
// of its check list.
QStringList editorMessages(const QString &path)
{
    Fixture f;
    const Outcome opened = openProfileFile(f, path);
    QStringList messages = opened.messages();
    if (!opened.refused())
        messages << problemTexts(checkFixture(f));
    return messages;
}

// What an import of minispot.qxf without --mode says: the mode taken, and the note it gives.
QString zoomNote()
{
    return u"ldf: "_s + MiniSpot + u": mode \"Extended\" (9 channels)\n"_s + u"ldf: "_s
        + Msg::qlcNoCounterpart(9, u"Zoom"_s) + u'\n';
}

} // namespace

class TestLdf : public QObject
{
    Q_OBJECT

private slots:
    void versionAndHelp();
    void badUsage_data();
    void badUsage();
    void checkReportsWhatTheEditorShows();
    void checkSurvivesAnyBytes();
    void showText();
    void showJson();
    void showRefusedFile();
    void resaveReproducesTheExample();
    void resaveRefusalsWriteNothing();
    void importListsModes();
    void importPrintsTheChannelTable_data();
    void importPrintsTheChannelTable();
    void importSavesWhatTheEditorWould();
    void importRefusalsWriteNothing_data();
    void importRefusalsWriteNothing();
    void importIntoDirectory();
    void dashIsStandardInputAndOutput_data();
    void dashIsStandardInputAndOutput();
    void failedWritesAreErrors_data();
    void failedWritesAreErrors();
    void closedPipeIsAnError();
    void severalFiles();
    void showJsonBuildsTheSameProfile_data();
    void showJsonBuildsTheSameProfile();
    void buildRefusesAsSaveDoes();
};

void TestLdf::versionAndHelp()
{
    const Run version = ldf({u"--version"_s});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out.trimmed(), u"ldf " QX7_VERSION ""_s);

    const Run help = ldf({u"--help"_s});
    QCOMPARE(help.exitCode, 0);
    for (const char *word : {"check FILE... [--quiet]", "show FILE... [--json]",
             "resave FILE... [-o OUT | --into DIR]", "build FILE.json -o OUT.LDF",
             "import FILE.qxf [--mode NAME] [-o OUT.LDF]", "import --list FILE.qxf"})
        QVERIFY2(help.out.contains(QLatin1StringView(word)), word);
}

void TestLdf::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{u"frob"_s, u"a.LDF"_s};
    QTest::newRow("unknown option") << QStringList{u"check"_s, u"--frob"_s, u"a.LDF"_s};
    QTest::newRow("check without files") << QStringList{u"check"_s};
    QTest::newRow("check with --json") << QStringList{u"check"_s, u"--json"_s, u"a.LDF"_s};
    QTest::newRow("resave two files to one")
        << QStringList{u"resave"_s, u"a.LDF"_s, u"b.LDF"_s, u"-o"_s, u"c.LDF"_s};
    QTest::newRow("--into for check")
        << QStringList{u"check"_s, u"--into"_s, u"d"_s, u"a.LDF"_s};
    QTest::newRow("--quiet for show") << QStringList{u"show"_s, u"--quiet"_s, u"a.LDF"_s};
    QTest::newRow("build without -o") << QStringList{u"build"_s, u"a.json"_s};
    QTest::newRow("export without -o") << QStringList{u"export"_s, u"a.LDF"_s};
    QTest::newRow("show with -o") << QStringList{u"show"_s, u"a.LDF"_s, u"-o"_s, u"b.LDF"_s};
    QTest::newRow("resave without file") << QStringList{u"resave"_s};
    QTest::newRow("resave with --json") << QStringList{u"resave"_s, u"--json"_s, u"a.LDF"_s};
    QTest::newRow("-o without its file") << QStringList{u"resave"_s, u"a.LDF"_s, u"-o"_s};
    QTest::newRow("import without file") << QStringList{u"import"_s};
    QTest::newRow("import -o with two files")
        << QStringList{u"import"_s, u"a.qxf"_s, u"b.qxf"_s, u"-o"_s, u"c.LDF"_s};
    QTest::newRow("import --mode with --all-modes")
        << QStringList{u"import"_s, u"a.qxf"_s, u"--mode"_s, u"Std"_s, u"--all-modes"_s};
    QTest::newRow("import --into a missing directory")
        << QStringList{u"import"_s, u"a.qxf"_s, u"--into"_s, u"/nonexistent/dir"_s};
    QTest::newRow("import with --json") << QStringList{u"import"_s, u"--json"_s, u"a.qxf"_s};
    QTest::newRow("--mode without its name")
        << QStringList{u"import"_s, u"a.qxf"_s, u"--mode"_s};
    QTest::newRow("--list with --mode")
        << QStringList{u"import"_s, u"--list"_s, u"--mode"_s, u"Basic"_s, u"a.qxf"_s};
    QTest::newRow("--list with -o")
        << QStringList{u"import"_s, u"--list"_s, u"a.qxf"_s, u"-o"_s, u"b.LDF"_s};
    QTest::newRow("--mode for show")
        << QStringList{u"show"_s, u"--mode"_s, u"Basic"_s, u"a.LDF"_s};
    QTest::newRow("--list for check") << QStringList{u"check"_s, u"--list"_s, u"a.LDF"_s};
}

void TestLdf::badUsage()
{
    QFETCH(QStringList, arguments);
    const Run run = ldf(arguments);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY(run.err.startsWith(u"ldf: "_s));
}

void TestLdf::checkReportsWhatTheEditorShows()
{
    QTemporaryDir dir;
    const QString spot = dir.filePath(u"spot.LDF"_s);
    const QString lower = dir.filePath(u"lower.ldf"_s);
    const QString strobes = dir.filePath(u"strobes.LDF"_s);
    const QString broken = dir.filePath(u"broken.LDF"_s);
    const QString text = dir.filePath(u"spot.txt"_s);
    const QString folder = dir.filePath(u"folder.LDF"_s);
    const QString missing = dir.filePath(u"missing.LDF"_s);
    QVERIFY(writeFile(spot, spotBytes()));
    QVERIFY(writeFile(lower, spotBytes()));
    QVERIFY(writeFile(strobes, sixStrobes()));
    QVERIFY(writeFile(broken, QByteArray(spotBytes()).replace("CHANNEL  9", "CHANNEL  40")));
    QVERIFY(writeFile(text, spotBytes()));
    QVERIFY(QDir().mkpath(folder));

    const Run good = ldf({u"check"_s, spot, lower});
    QCOMPARE(good.exitCode, 0);
    QCOMPARE(good.out, spot + u": OK\n"_s + lower + u": OK\n"_s);

    const QStringList files{spot, strobes, broken, text, folder, missing};
    QString expected;
    for (const QString &file : files) {
        const QStringList messages = editorMessages(file);
        if (messages.isEmpty())
            expected += file + u": OK\n"_s;
        for (const QString &message : messages)
            expected += file + u": "_s + message + u'\n';
    }
    QCOMPARE(editorMessages(strobes),
        (QStringList{Msg::strobeRangeNotKept(5, 0, 255), Msg::strobeRangeNotKept(6, 0, 255),
            Msg::checkChannel(5, Msg::checkChannelRoom(u"Shutter/Strobe"_s, 4))}));
    QCOMPARE(editorMessages(text), QStringList{Msg::notLdfFile(text)});
    const Run run = ldf(QStringList{u"check"_s} + files);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, expected);
    QCOMPARE(run.out.count(u'\n'), 1 + 3 + 4);
}

void TestLdf::checkSurvivesAnyBytes()
{
    QTemporaryDir dir;
    QRandomGenerator random(99);
    QStringList files;
    const QByteArray spot = spotBytes();
    for (int i = 0; i < 60; ++i) {
        QByteArray bytes;
        if (i % 3 == 0) {
            bytes.resize(random.bounded(0, 20000));
            for (char &c : bytes)
                c = char(random.bounded(256));
        } else {
            bytes = spot;
            for (int e = random.bounded(1, 8); e > 0; --e) {
                const qsizetype at = random.bounded(bytes.size());
                if (random.bounded(2))
                    bytes[at] = char(random.bounded(256));
                else
                    bytes.truncate(qMax<qsizetype>(at, bytes.size() - 40));
            }
        }
        files << dir.filePath(QStringLiteral("f%1.LDF").arg(i));
        QVERIFY(writeFile(files.last(), bytes));
    }
    const Run run = ldf(QStringList{u"check"_s} + files);
    QVERIFY(!run.crashed);
    QVERIFY(run.exitCode == 0 || run.exitCode == 1);
    for (const QString &file : files)
        QVERIFY2(run.out.contains(file + u": "_s), qPrintable(file));
    QCOMPARE(run.err, QString());
}

void TestLdf::showText()
{
    const Run run = ldf({u"show"_s, QStringLiteral(QX7_TEST_DATA "/spot.LDF")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n');
    QCOMPARE(lines.value(0), u"Name: SPOT"_s);
    QCOMPARE(lines.value(1), u"Channels: 9"_s);
    QCOMPARE(lines.value(5), u"   4  Shutter/Strobe    T  \"Shuttr\"    0  range 10 to 250"_s);
    QCOMPARE(lines.value(6), u"   5  Red               A  \"Red\"       0"_s);
    QVERIFY(run.out.contains(u"Colour table: channels 5 6 7, 3 rows\n   1:  255    0    0\n"_s));
    QVERIFY(run.out.contains(u"Show table: channels 9, 2 rows\n"_s));
}

void TestLdf::showJson()
{
    const Run run = ldf({u"show"_s, u"--json"_s, QStringLiteral(QX7_TEST_DATA "/spot.LDF")});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject doc = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(doc[u"name"_s].toString(), u"SPOT"_s);
    const QJsonArray channels = doc[u"channels"_s].toArray();
    QCOMPARE(channels.size(), 9);
    const QJsonObject strobe = channels[3].toObject();
    QCOMPARE(strobe[u"number"_s].toInt(), 4);
    QCOMPARE(strobe[u"attribute"_s].toString(), u"Shutter/Strobe"_s);
    QCOMPARE(strobe[u"code"_s].toString(), u"T"_s);
    QCOMPARE(strobe[u"label"_s].toString(), u"Shuttr"_s);
    QCOMPARE(
        strobe[u"strobe"_s].toObject(), (QJsonObject{{u"minimum"_s, 10}, {u"maximum"_s, 250}}));
    QCOMPARE(channels[0].toObject()[u"value"_s].toInt(), 128);
    QVERIFY(!channels[0].toObject().contains(u"strobe"_s));
    QCOMPARE(doc[u"colour"_s].toObject()[u"rows"_s].toArray(),
        (QJsonArray{QJsonArray{255, 0, 0}, QJsonArray{0, 255, 0}, QJsonArray{0, 0, 255}}));
    QCOMPARE(doc[u"gobo"_s].toObject()[u"channels"_s].toArray(), QJsonArray{8});
    QCOMPARE(
        doc[u"show"_s].toObject()[u"rows"_s].toArray(), (QJsonArray{QJsonArray{1}, QJsonArray{2}}));
    QCOMPARE(doc[u"messages"_s].toArray(), QJsonArray());
}

void TestLdf::showRefusedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cut.LDF"_s);
    QVERIFY(writeFile(path, spotBytes().first(3000)));
    const Run run = ldf({u"show"_s, path});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY(run.err.startsWith(u"ldf: "_s + path + u" cannot be opened: "_s));
}

void TestLdf::resaveReproducesTheExample()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(u"spot.LDF"_s);
    const QString out = dir.filePath(u"copy.LDF"_s);
    QVERIFY(writeFile(in, spotBytes()));

    Run run = ldf({u"resave"_s, in, u"-o"_s, out});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(out), spotBytes());

    // A copy whose lines end in LF alone comes back with CR LF, byte for byte.
    const QString lf = dir.filePath(u"lf.LDF"_s);
    QVERIFY(writeFile(lf, QByteArray(spotBytes()).replace("\r\n", "\n")));
    run = ldf({u"resave"_s, lf});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(lf), spotBytes());
    QVERIFY(QFile::remove(lf));

    // Back into the file it came from; the byte order of a hand-made file becomes the writer's.
    QVERIFY(
        writeFile(in, QByteArray(spotBytes()).replace("DEVICE  SPOT", "DEVICE  SPOT\r\n;note")));
    run = ldf({u"resave"_s, in});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(in), spotBytes());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{u"copy.LDF"_s, u"spot.LDF"_s}));
}

void TestLdf::resaveRefusalsWriteNothing()
{
    QTemporaryDir dir;
    const QString strobes = dir.filePath(u"strobes.LDF"_s);
    const QString cut = dir.filePath(u"cut.LDF"_s);
    const QString spot = dir.filePath(u"spot.LDF"_s);
    const QString out = dir.filePath(u"out.LDF"_s);
    QVERIFY(writeFile(strobes, sixStrobes()));
    QVERIFY(writeFile(cut, spotBytes().first(3000)));
    QVERIFY(writeFile(spot, spotBytes()));

    // Opens with messages, then "Save" refuses.
    Run run = ldf({u"resave"_s, strobes, u"-o"_s, out});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.endsWith(u"ldf: "_s + Msg::tooManyChannels(u"Shutter/Strobe"_s, 4) + u'\n'));
    QCOMPARE(readFile(strobes), sixStrobes());

    run = ldf({u"resave"_s, cut});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(readFile(cut), spotBytes().first(3000));

    const QString nowhere = dir.filePath(u"missing/out.LDF"_s);
    run = ldf({u"resave"_s, spot, u"-o"_s, nowhere});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.startsWith(u"ldf: "_s + nowhere + u" could not be saved: "_s));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
        (QStringList{u"cut.LDF"_s, u"spot.LDF"_s, u"strobes.LDF"_s}));
}

void TestLdf::importListsModes()
{
    const Run run = ldf({u"import"_s, u"--list"_s, MiniSpot});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"Extended\t9\nBasic\t4\n"_s);
    QCOMPARE(run.err, QString());
}

void TestLdf::importPrintsTheChannelTable_data()
{
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("notes");

    QTest::newRow("first mode") << QStringList {}
                                << u"Name: MiniSpo7\n"
                                   "Channels: 9\n"
                                   "   1  Pan               K  \"Pan\"     100\n"
                                   "   2  Tilt              L  \"Tilt\"    128\n"
                                   "   3  Dimmer            S  \"Dimmer\"  255\n"
                                   "   4  Shutter/Strobe    T  \"Shuttr\"  193  range 16 to 131\n"
                                   "   5  Red               A  \"Red\"       0\n"
                                   "   6  Green             B  \"Green\"     0\n"
                                   "   7  Blue              C  \"Blue\"      0\n"
                                   "   8  Gobo              O  \"Gobo\"      0\n"
                                   "   9  Generic Channel   0  \"Zoom\"     30\n"_s
                                << zoomNote();
    QTest::newRow("mode by name, in any letter case")
        << QStringList { u"--mode"_s, u"basic"_s }
        << u"Name: MiniSpo7\n"
           "Channels: 4\n"
           "   1  Dimmer            S  \"Dimmer\"  255\n"
           "   2  Red               A  \"Red\"       0\n"
           "   3  Green             B  \"Green\"     0\n"
           "   4  Blue              C  \"Blue\"      0\n"_s
        << QString();
}

void TestLdf::importPrintsTheChannelTable()
{
    QFETCH(QStringList, mode);
    QFETCH(QString, table);
    QFETCH(QString, notes);

    QTemporaryDir dir;
    const Run run = ldf(QStringList{u"import"_s, MiniSpot} + mode, dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, table);
    QCOMPARE(run.err, notes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestLdf::importSavesWhatTheEditorWould()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(u"mini.LDF"_s);
    const Run run = ldf({u"import"_s, MiniSpot, u"-o"_s, out});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, zoomNote());

    // What a user gets who imports in the editor, visits each derived page and saves.
    const Result<Import::Definition> read = Import::readDefinition(MiniSpot);
    QVERIFY(read.value.has_value());
    Fixture visited = *Import::importMode(*read.value, 0).value;
    enterColourMix(visited, Origin::PageButton);
    leavePage(visited, Page::ColourMix);
    enterCmyWheel(visited, Origin::PageButton);
    leavePage(visited, Page::CmyWheel);
    enterGoboShow(visited, Origin::PageButton);
    QCOMPARE(ProfileWriter::validate(visited).message(), QString());
    QCOMPARE(readFile(out), ProfileWriter::buildProfile(visited));

    // The levels are the colour-mix page's defaults for a red, green and blue group.
    const Result<Profile> saved = readProfileFile(out);
    QVERIFY2(saved.value, qPrintable(saved.message()));
    const Profile &p = *saved.value;
    QCOMPARE(p.name, u"MiniSpo7"_s);
    QCOMPARE(p.channels.size(), 9);
    QCOMPARE(p.channels[3].minimum, 16);
    QCOMPARE(p.channels[3].maximum, 131);
    QVERIFY(p.colour);
    QCOMPARE(p.colour->channels, (QList<int>{5, 6, 7}));
    QCOMPARE(p.colour->rowCount, 24);
    QCOMPARE(p.colour->levels.first(3), (QList<int>{255, 0, 0}));
    QVERIFY(p.gobo);
    QCOMPARE(p.gobo->channels, QList<int>{8});
    QVERIFY(!p.show);
    QCOMPARE(ldf({u"check"_s, out}).out, out + u": OK\n"_s);
}

void TestLdf::importRefusalsWriteNothing_data()
{
    QTest::addColumn<QByteArray>("qxf");
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<QString>("lastError"); // %1: the .qxf; empty: names the .qxf

    QTest::newRow("missing file") << QByteArray() << QStringList{} << QString();
    QTest::newRow("not XML") << QByteArray("Pan, Tilt") << QStringList{} << QString();
    QTest::newRow("no such mode") << dimmersQxf(3) << QStringList{u"--mode"_s, u"Full"_s}
                                  << Msg::qlcNoSuchMode(u"%1"_s, u"Full"_s);
    QTest::newRow("37 channels") << dimmersQxf(37) << QStringList{}
                                 << Msg::qlcTooManyChannels(u"%1"_s, u"Std"_s, 37);
    // Imported, but "Save" refuses it: the model's name has nothing the profile can store.
    QTest::newRow("no storable name")
        << dimmersQxf(2, u"\U0001F600"_s) << QStringList{} << Msg::nameEmpty();
}

void TestLdf::importRefusalsWriteNothing()
{
    QFETCH(QByteArray, qxf);
    QFETCH(QStringList, mode);
    QFETCH(QString, lastError);

    QTemporaryDir dir;
    const QString in = dir.filePath(u"in.qxf"_s);
    const QString out = dir.filePath(u"out.LDF"_s);
    if (!qxf.isNull())
        QVERIFY(writeFile(in, qxf));
    QVERIFY(writeFile(out, spotBytes()));

    const Run run = ldf(QStringList{u"import"_s, in, u"-o"_s, out} + mode);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    const QStringList errors = run.err.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!errors.isEmpty());
    if (lastError.isEmpty())
        QVERIFY2(errors.last().contains(in), qPrintable(run.err));
    else
        QCOMPARE(errors.last(), u"ldf: "_s + QString(lastError).replace(u"%1"_s, in));
    QCOMPARE(readFile(out), spotBytes());
    QStringList files{u"out.LDF"_s};
    if (!qxf.isNull())
        files.prepend(u"in.qxf"_s);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
}

void TestLdf::dashIsStandardInputAndOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    const QString spot = dataPath("spot.LDF");
    const QByteArray json = ldf({u"show"_s, u"--json"_s, spot}).out.toUtf8();
    QTest::newRow("check -") << QStringList{u"check"_s, u"-"_s} << spotBytes()
                             << QByteArray("-: OK\n");
    QTest::newRow("resave - to itself")
        << QStringList{u"resave"_s, u"-"_s} << spotBytes() << spotBytes();
    QTest::newRow("resave FILE -o -")
        << QStringList{u"resave"_s, spot, u"-o"_s, u"-"_s} << QByteArray() << spotBytes();
    QTest::newRow("show - as show FILE") << QStringList{u"show"_s, u"-"_s} << spotBytes()
                                         << ldf({u"show"_s, spot}).out.toUtf8();
    Fixture spotFixture;
    openProfileFile(spotFixture, spot);
    QTest::newRow("export - -o -") << QStringList{u"export"_s, u"-"_s, u"-o"_s, u"-"_s}
                                   << spotBytes() << exportQlcDefinition(spotFixture);
    QTest::newRow("build - -o -") << QStringList{u"build"_s, u"-"_s, u"-o"_s, u"-"_s} << json
                                  << spotBytes();
    QTemporaryDir dir;
    const QString imported = dir.filePath(u"basic.LDF"_s);
    ldf({u"import"_s, MiniSpot, u"--mode"_s, u"Basic"_s, u"-o"_s, imported});
    if (readFile(imported).isEmpty())
        QFAIL("the import wrote no profile to compare with");
    QTest::newRow("import -o -")
        << QStringList{u"import"_s, MiniSpot, u"--mode"_s, u"Basic"_s, u"-o"_s, u"-"_s}
        << QByteArray() << readFile(imported);
}

void TestLdf::dashIsStandardInputAndOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QTemporaryDir dir;
    const QString out = dir.filePath(u"stdout"_s);
    const Run run = ldf(arguments, dir.path(), input, out);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(out), output);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"stdout"_s}); // no file "-"
}

void TestLdf::failedWritesAreErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString spot = dataPath("spot.LDF");
    QTest::newRow("check") << QStringList{u"check"_s, spot};
    QTest::newRow("show") << QStringList{u"show"_s, spot};
    QTest::newRow("show --json") << QStringList{u"show"_s, u"--json"_s, spot};
    QTest::newRow("resave -o -") << QStringList{u"resave"_s, spot, u"-o"_s, u"-"_s};
}

// Standard output on a full disk: the command fails and says so.
void TestLdf::failedWritesAreErrors()
{
    QFETCH(QStringList, arguments);
    if (!QFileInfo(u"/dev/full"_s).exists())
        QSKIP("no /dev/full");
    const Run run = ldf(arguments, {}, {}, u"/dev/full"_s);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(
                 u"ldf: "_s + Msg::writeFailed(u"standard output"_s, QString()).chopped(1)),
        qPrintable(run.err));
}

// Standard output a pipe whose reader is gone: a failure with a message, not a silent end.
void TestLdf::closedPipeIsAnError()
{
    const QByteArray program = QX7_LDF_PATH;
    const QByteArray file = dataPath("spot.LDF").toLocal8Bit();
    char *const argv[] = {const_cast<char *>(program.constData()), const_cast<char *>("show"),
        const_cast<char *>(file.constData()), nullptr};
    int out[2];
    int err[2];
    QCOMPARE(::pipe(out), 0);
    QCOMPARE(::pipe(err), 0);
    ::close(out[0]);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    QByteArray messages;
    char buffer[512];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
        messages.append(buffer, n);
    ::close(err[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "ended by a signal");
    QCOMPARE(WEXITSTATUS(status), 1);
    QVERIFY2(messages.startsWith("ldf: writing to standard output failed: "), messages);
}

void TestLdf::severalFiles()
{
    QTemporaryDir dir;
    const QString spot = dir.filePath(u"spot.LDF"_s);
    const QString lf = dir.filePath(u"lf.LDF"_s);
    const QString strobes = dir.filePath(u"strobes.LDF"_s);
    const QByteArray lfBytes = QByteArray(spotBytes()).replace("\r\n", "\n");
    QVERIFY(writeFile(spot, spotBytes()));
    QVERIFY(writeFile(lf, lfBytes));
    QVERIFY(writeFile(strobes, sixStrobes()));

    // --quiet: only the problems, still exit 1.
    Run run = ldf({u"check"_s, u"--quiet"_s, spot, strobes, lf});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts).filter(u"OK"_s), QStringList());
    QVERIFY(run.out.startsWith(strobes + u": "_s));
    run = ldf({u"check"_s, u"--quiet"_s, spot, lf});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());

    // Into a folder: each under its own name; the sources stay as they were.
    const QString into = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(into));
    run = ldf({u"resave"_s, u"--into"_s, into, spot, lf});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(into + u"/spot.LDF"_s), spotBytes());
    QCOMPARE(readFile(into + u"/lf.LDF"_s), spotBytes());
    QCOMPARE(readFile(lf), lfBytes);

    // Back to themselves; one refusal does not stop the others, but fails the whole.
    run = ldf({u"resave"_s, strobes, lf});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(readFile(lf), spotBytes());
    QCOMPARE(readFile(strobes), sixStrobes());

    // Several documents make an array, in order.
    run = ldf({u"show"_s, u"--json"_s, spot, lf});
    const QJsonArray documents = QJsonDocument::fromJson(run.out.toUtf8()).array();
    QCOMPARE(documents.size(), 2);
    QCOMPARE(documents[1].toObject()[u"file"_s].toString(), lf);
}

void TestLdf::showJsonBuildsTheSameProfile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("spot") << dataPath("spot.LDF");
    QTest::newRow("typical") << dataPath("typical.LDF");
}

// `ldf show --json P | ldf build - -o Q` through a real pipe.
void TestLdf::showJsonBuildsTheSameProfile()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    const QString built = dir.filePath(u"built.LDF"_s);
    QProcess show;
    QProcess build;
    show.setStandardOutputProcess(&build);
    show.start(QStringLiteral(QX7_LDF_PATH), {u"show"_s, u"--json"_s, path});
    build.start(QStringLiteral(QX7_LDF_PATH), {u"build"_s, u"-"_s, u"-o"_s, built});
    QVERIFY(show.waitForFinished(60000));
    QVERIFY(build.waitForFinished(60000));
    QCOMPARE(show.exitCode(), 0);
    QCOMPARE(build.readAllStandardError(), QByteArray());
    QCOMPARE(build.exitCode(), 0);
    QCOMPARE(readFile(built), readFile(path));
}

// A document "Save" would refuse gives Save's message and writes nothing.
void TestLdf::buildRefusesAsSaveDoes()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(u"out.LDF"_s);
    QJsonObject doc = QJsonDocument::fromJson(
        ldf({u"show"_s, u"--json"_s, dataPath("spot.LDF")}).out.toUtf8())
                          .object();
    doc[u"name"_s] = QString();
    const Run run = ldf({u"build"_s, u"-"_s, u"-o"_s, out}, {}, QJsonDocument(doc).toJson());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, u"ldf: "_s + Refusal{Reason::NameEmpty}.message() + u'\n');
    QVERIFY(!QFileInfo::exists(out));
}

QTEST_GUILESS_MAIN(TestLdf)
#include "test_ldf.moc"

// Several files into a directory: every mode that fits, one profile each, named after the file
// and the mode; a refused file makes the exit status 1 and the others are written all the same.
void TestLdf::importIntoDirectory()
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(u"broken.qxf"_s);
    QVERIFY(writeFile(broken, "<FixtureDefinition>"));
    const QString into = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(into));
    const QString wheelspot = QStringLiteral(QX7_TEST_DATA "/wheelspot.qxf");
    const Run run = ldf({ u"import"_s, u"--all-modes"_s, u"--into"_s, into, wheelspot, MiniSpot,
        broken, MiniSpot });
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    const QString line = u"%1: mode \"%2\": %3\n"_s;
    QCOMPARE(run.out,
        line.arg(wheelspot, u"Standard"_s, into + u"/wheelspot__Standard.LDF"_s)
            + line.arg(MiniSpot, u"Extended"_s, into + u"/minispot__Extended.LDF"_s)
            + line.arg(MiniSpot, u"Basic"_s, into + u"/minispot__Basic.LDF"_s)
            + line.arg(MiniSpot, u"Extended"_s, into + u"/minispot__Extended-2.LDF"_s)
            + line.arg(MiniSpot, u"Basic"_s, into + u"/minispot__Basic-2.LDF"_s));
    QVERIFY(run.err.contains(broken));
    const QStringList written = QDir(into).entryList(QDir::Files, QDir::Name);
    QCOMPARE(written.size(), 5);
    for (const QString &file : written)
        QCOMPARE(ldf({ u"check"_s, QDir(into).filePath(file) }).exitCode, 0);

    // Without --mode, the first mode that fits is taken, and ldf says which.
    const Run first = ldf({ u"import"_s, wheelspot });
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(
        first.err.startsWith(u"ldf: "_s + wheelspot + u": mode \"Standard\" (12 channels)\n"_s),
        qPrintable(first.err));
}
