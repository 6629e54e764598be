/*
 * Exercises the save and open commands of ProfileCommands against real files in temporary folders.
 * ScriptedDialogs supplies the names, answers and mode choices that each dialog returns, and
 * records the errors, questions and information shown. Each test starts from a Fixture and a
 * ProfileFileState that holds the remembered path. After each command it checks the bytes on disk,
 * the folder listing and the remembered state. The cases cover how typed names gain .LDF, where
 * Save and Save As write, the replace question, refused and failed saves, and opening both LDF
 * profiles and imported QLC definitions.
 */
#include "formats/formats.h"
#include "formats/importmessages.h"
#include "formats/mapping.h"
#include "formats/qlc/qlcmessages.h"
#include "formats/qlc/qlcreader.h"
#include "model/messages.h"
#include "profile/profilewriter.h"
#include "profilefixtures.h"
#include "session/profilecommands.h"
#include "tables/pageentry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

// QtTest runs each private slot as a test; a slot ending in _data fills the table that its
// namesake reads row by row with QFETCH.
class TestProfileCommands : public QObject
{
    Q_OBJECT

private slots:
    void saveAsTarget_data();
    void saveAsTarget();
    void saveRemembersTheFirstName();
    void replaceQuestion_data();
    void replaceQuestion();
    void refusedOrCancelledSaveWritesNothing();
    void failedWriteKeepsTheOldFile();
    void failedSaveRemembersNothing();
    void openThenSaveWritesBack();
    void openRefusalsAreShown();
    void openImportsAQlcMode_data();
    void openImportsAQlcMode();
    void failedImportChangesNothing_data();
    void failedImportChangesNothing();
};

// Each row pairs the name typed into the save dialog with the file expected on disk. The extension
// is matched by case, so abc.ldf gains a further .LDF. A dot in a folder name does not count as an
// extension.
void TestProfileCommands::saveAsTarget_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    QTest::newRow("no extension") << u"abc"_s << u"abc.LDF"_s;
    QTest::newRow(".LDF") << u"abc.LDF"_s << u"abc.LDF"_s;
    QTest::newRow(".ldf is another extension") << u"abc.ldf"_s << u"abc.ldf.LDF"_s;
    QTest::newRow("dot in the folder only") << u"dir.x/abc"_s << u"dir.x/abc.LDF"_s;
}

void TestProfileCommands::saveAsTarget()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    // Made so the row that puts a dot only in the folder has a real folder to write into.
    QVERIFY(QDir(dir.path()).mkpath(u"dir.x"_s));
    Fixture f = spotFixture();
    ProfileFileState remembered;
    ScriptedDialogs dialogs;
    dialogs.saveNames = { dir.filePath(typed) };

    QVERIFY(ProfileCommands::saveProfileAs(f, remembered, dialogs, false));
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(dialogs.questions, QStringList());
    QCOMPARE(readFile(dir.filePath(written)), spotBytes());
    // The written file is the only entry in its folder, so no other file is left beside it.
    QCOMPARE(filesIn(QFileInfo(dir.filePath(written)).path()),
        QStringList { QFileInfo(written).fileName() });
    QCOMPARE(
        remembered, ProfileFileState {}); // "Save Fixture As " never changes where "Save" writes
}

// The first Save with nothing remembered asks for a name once. Later Saves reuse that name without
// a dialog, and a Save As in between writes its own file without moving where Save writes.
void TestProfileCommands::saveRemembersTheFirstName()
{
    QTemporaryDir dir;
    const QString abc = dir.filePath(u"abc"_s);
    Fixture f = spotFixture();
    ProfileFileState remembered;
    ScriptedDialogs dialogs;
    // Two names are queued. The second is used only by the Save As further down, which the dialog
    // count going from 1 to 2 confirms.
    dialogs.saveNames = { abc, dir.filePath(u"other"_s) };

    QVERIFY(ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.saveDialogs, 1);
    // The remembered path is abc as typed, while the file on disk is abc.LDF. Both flags are set
    // after a save through the dialog.
    QCOMPARE(remembered, (ProfileFileState { abc, true, true }));
    QCOMPARE(readFile(abc + u".LDF"_s), spotBytes());

    f.setName(u"SECOND"_s);
    QVERIFY(ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.saveDialogs, 1);
    // The name line is DEVICE, two spaces, the name and CR LF, so finding it shows the renamed
    // fixture was written.
    QVERIFY(readFile(abc + u".LDF"_s).contains("DEVICE  SECOND\r\n"));

    // "Save Fixture As " writes elsewhere; "Save" keeps writing to the first file.
    QVERIFY(ProfileCommands::saveProfileAs(f, remembered, dialogs, false));
    QVERIFY(readFile(dir.filePath(u"other.LDF"_s)).contains("DEVICE  SECOND\r\n"));
    f.setName(u"THIRD"_s);
    QVERIFY(ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.saveDialogs, 2);
    QVERIFY(readFile(abc + u".LDF"_s).contains("DEVICE  THIRD\r\n"));
    QVERIFY(readFile(dir.filePath(u"other.LDF"_s)).contains("DEVICE  SECOND\r\n"));
    QCOMPARE(dialogs.questions, QStringList());
}

void TestProfileCommands::replaceQuestion_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("target");

    QTest::newRow("abc.LDF exists, abc typed") << u"abc.LDF"_s << u"abc"_s << u"abc.LDF"_s;
    QTest::newRow("abc.LDF typed") << u"abc.LDF"_s << u"abc.LDF"_s << u"abc.LDF"_s;
    QTest::newRow("abc exists, abc typed") << u"abc"_s << u"abc"_s << u"abc.LDF"_s;
}

void TestProfileCommands::replaceQuestion()
{
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(existing), "old"));
    const QString typedPath = dir.filePath(typed);

    Fixture f = spotFixture();
    ProfileFileState remembered;
    ScriptedDialogs dialogs;
    // The first attempt answers no. It must leave the old bytes, add no file and remember nothing.
    // The same name is queued twice so that the second attempt, answered yes, can reuse it.
    dialogs.answerOk = false;
    dialogs.saveNames = { typedPath, typedPath };
    QVERIFY(!ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.questions,
        QStringList { typedPath + u" already exists. Do you want to replace it?"_s });
    QCOMPARE(readFile(dir.filePath(existing)), QByteArray("old"));
    QCOMPARE(filesIn(dir.path()), QStringList { existing });
    QCOMPARE(remembered, ProfileFileState {});

    dialogs.answerOk = true;
    QVERIFY(ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(readFile(dir.filePath(target)), spotBytes());
    // After a yes, the remembered path is again the typed name, not the target with .LDF.
    QCOMPARE(remembered.path, typedPath);
}

// The empty name is refused before any dialog opens, so the queued save name is never used.
void TestProfileCommands::refusedOrCancelledSaveWritesNothing()
{
    QTemporaryDir dir;
    Fixture f = spotFixture();
    ProfileFileState remembered;
    f.name.clear();
    ScriptedDialogs dialogs;
    dialogs.saveNames = { dir.filePath(u"abc"_s) };
    QVERIFY(!ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.errors, QStringList { Msg::nameEmpty() });
    QCOMPARE(dialogs.saveDialogs, 0);

    f.setName(u"SPOT"_s);
    // A std::nullopt entry makes the save dialog return no name, as if cancelled: the save returns
    // false, writes nothing and remembers nothing.
    dialogs.saveNames = { std::nullopt };
    QVERIFY(!ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.saveDialogs, 1);
    QCOMPARE(filesIn(dir.path()), QStringList());
    QCOMPARE(remembered, ProfileFileState {});

    // A remembered file gets the same checks.
    remembered = { dir.filePath(u"kept.LDF"_s), true, false };
    // A pending ColourMix mark makes the save refuse with the enterColourMix message, so a
    // remembered path still goes through the checks before anything is written.
    f.pendingMarks[4] = Page::ColourMix;
    QVERIFY(!ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.errors.last(), Msg::enterColourMix());
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void TestProfileCommands::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    // A file-size limit below the profile's size makes the write fail.
    const QString path = dir.filePath(u"kept.LDF"_s);
    QVERIFY(writeFile(path, "old profile"));
    Fixture f = spotFixture();
    ProfileFileState remembered { path, true, false };
    const ProfileFileState file = remembered;
    ScriptedDialogs dialogs;

    // RLIMIT_FSIZE caps the size of file this process may write. Lowering the soft limit to 64
    // bytes makes the profile write fail partway.
    rlimit before = {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 64;
    // Going past the limit would otherwise raise SIGXFSZ, whose default action ends the process.
    // Ignoring the signal turns the overflow into a failed write call.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the handler are put back straight after the save and before any check, so a
    // failing check cannot leave the small limit in force for later tests.
    const bool saved = ProfileCommands::saveProfile(f, remembered, dialogs);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!saved);
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY2(dialogs.errors[0].startsWith(path + u" could not be saved: "_s),
        qPrintable(dialogs.errors[0]));
    // Msg::saveFailed with an empty reason gives the length of the bare message, so a longer error
    // shows that a reason was appended.
    QVERIFY(dialogs.errors[0].size() > Msg::saveFailed(path, {}).size()); // names the reason
    // The old file keeps its bytes and is still the only entry in the folder, so the failed write
    // neither changed it nor left a partial file behind.
    QCOMPARE(readFile(path), QByteArray("old profile"));
    QCOMPARE(filesIn(dir.path()), QStringList { QFileInfo(path).fileName() });
    QCOMPARE(remembered, file);
}

// A name inside a folder that does not exist makes the write fail. The error quotes the name with
// .LDF appended, and remembered stays empty.
void TestProfileCommands::failedSaveRemembersNothing()
{
    QTemporaryDir dir;
    const QString typed = dir.filePath(u"missing/abc"_s);
    Fixture f = spotFixture();
    ProfileFileState remembered;
    ScriptedDialogs dialogs;
    dialogs.saveNames = { typed };

    QVERIFY(!ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(dialogs.errors[0].startsWith(typed + u".LDF could not be saved: "_s));
    QCOMPARE(remembered, ProfileFileState {});
}

void TestProfileCommands::openThenSaveWritesBack()
{
    QTemporaryDir dir;
    // The mixed-case Ldf extension is accepted on open, and the later Save keeps the name exactly,
    // with no .LDF added.
    const QString path = dir.filePath(u"Spot.Ldf"_s);
    QVERIFY(writeFile(path, spotBytes()));
    Fixture f;
    ProfileFileState remembered;
    ScriptedDialogs dialogs;
    // No open name is queued, so the dialog returns nothing and the fixture must stay
    // default-built.
    QVERIFY(!ProfileCommands::openProfile(f, remembered, dialogs)); // cancelled
    QCOMPARE(f, Fixture {});

    dialogs.openNames = { path };
    QVERIFY(ProfileCommands::openProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(remembered, (ProfileFileState { path, true, false }));
    // Overwriting the file first proves that the later Save really rewrites it without asking for
    // a name.
    QVERIFY(writeFile(path, "to be replaced"));
    QVERIFY(ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.saveDialogs, 0);
    QCOMPARE(readFile(path), spotBytes());
    QCOMPARE(filesIn(dir.path()), QStringList { u"Spot.Ldf"_s });
}

// The .doc file holds a valid profile but is refused by its extension. The .LDF file holding only
// the first 2000 bytes is refused by the reader. Both errors are shown, and neither the fixture
// nor the remembered state changes.
void TestProfileCommands::openRefusalsAreShown()
{
    QTemporaryDir dir;
    const QString text = dir.filePath(u"spot.doc"_s);
    const QString broken = dir.filePath(u"broken.LDF"_s);
    QVERIFY(writeFile(text, spotBytes()));
    QVERIFY(writeFile(broken, spotBytes().first(2000)));
    Fixture f = spotFixture();
    ProfileFileState remembered { u"kept"_s, true, true };
    const Fixture before = f;
    ScriptedDialogs dialogs;
    dialogs.openNames = { text, broken };

    QVERIFY(!ProfileCommands::openProfile(f, remembered, dialogs));
    QVERIFY(!ProfileCommands::openProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.errors.size(), 2);
    QCOMPARE(dialogs.errors[0], Msg::notLdfFile(text));
    QVERIFY(dialogs.errors[1].startsWith(broken + u" cannot be opened: "_s));
    QVERIFY(f == before);
    QCOMPARE(remembered, (ProfileFileState { u"kept"_s, true, true }));
}

// Rows choose mode 0 (9 channels, with an importNoCounterpart note for channel 9, Zoom) or mode 1
// (4 channels, no note). The capitals row shows that the .qxf extension is matched in any case.
void TestProfileCommands::openImportsAQlcMode_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("information");

    QTest::newRow("first mode, with its note")
        << u"minispot.qxf"_s << 0 << 9 << QStringList { Msg::importNoCounterpart(9, u"Zoom"_s) };
    QTest::newRow("second mode, extension in capitals")
        << u"MINISPOT.QXF"_s << 1 << 4 << QStringList {};
}

void TestProfileCommands::openImportsAQlcMode()
{
    QFETCH(QString, fileName);
    QFETCH(int, mode);
    QFETCH(int, channels);
    QFETCH(QStringList, information);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QVERIFY(QFile::copy(MiniSpot, path));
    const QString opened = dir.filePath(u"spot.LDF"_s);
    QVERIFY(writeFile(opened, spotBytes()));
    Fixture f;
    ProfileFileState remembered;
    ScriptedDialogs dialogs;
    // An LDF file is opened first so that a path is remembered. The import that follows must clear
    // it, as the check of remembered further down shows.
    dialogs.openNames = { opened, path };
    // choices holds the index that the mode dialog returns.
    dialogs.choices = { mode };
    QVERIFY(ProfileCommands::openProfile(f, remembered, dialogs));
    QVERIFY(ProfileCommands::openProfile(f, remembered, dialogs));

    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(dialogs.choiceQuestions, QStringList { Msg::chooseMode(u"Test Mini Spot 7"_s) });
    const QStringList modes { u"Extended (9 channels)"_s, u"Basic (4 channels)"_s };
    QCOMPARE(dialogs.choiceItems, QList<QStringList> { modes });
    QCOMPARE(dialogs.information, information);
    const Result<Import::Definition> read = Import::readDefinition(path);
    QVERIFY(read.value.has_value());
    // The fixture must equal what importMode builds from a fresh read of the same definition, so
    // the open adds nothing beyond the import itself.
    QCOMPARE(f, *Import::importMode(*read.value, mode).value);
    QCOMPARE(f.channelCount, channels);

    // The import enters its pages as opening a profile does; "Save" asks for a name rather
    // than writing over the profile opened before.
    QCOMPARE(ProfileWriter::validate(f).message(), QString());
    QCOMPARE(remembered, ProfileFileState {});
    const QString saved = dir.filePath(u"mini"_s);
    dialogs.saveNames = { saved };
    QVERIFY(ProfileCommands::saveProfile(f, remembered, dialogs));
    QCOMPARE(dialogs.saveDialogs, 1);
    // The profile opened earlier keeps its bytes, and the new file holds exactly what buildProfile
    // makes of the imported fixture.
    QCOMPARE(readFile(opened), spotBytes());
    QCOMPARE(readFile(saved + u".LDF"_s), ProfileWriter::buildProfile(f));
}

// The rows fail at different stages: the mode dialog is cancelled, a 37-channel mode is refused
// with modeTooLarge, and an XML document with a Workspace root is refused as not a definition.
void TestProfileCommands::failedImportChangesNothing_data()
{
    QTest::addColumn<QByteArray>("qxf");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("error"); // %1: the file; empty: no message

    QTest::newRow("mode choice cancelled") << dimmersQxf(2) << false << QString();
    QTest::newRow("37 channels") << dimmersQxf(37) << true
                                 << Msg::modeTooLarge(u"%1"_s, u"Std"_s, 37);
    QTest::newRow("not a definition")
        << QByteArray("<Workspace/>") << true << Msg::qlcNotDefinition(u"%1"_s);
}

void TestProfileCommands::failedImportChangesNothing()
{
    QFETCH(QByteArray, qxf);
    QFETCH(bool, choose);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"pack.qxf"_s);
    QVERIFY(writeFile(path, qxf));
    Fixture f = spotFixture();
    ProfileFileState remembered { u"kept"_s, true, true };
    const Fixture before = f;
    ScriptedDialogs dialogs;
    dialogs.openNames = { path };
    // With no queued choice the mode dialog returns as cancelled, which the cancel row relies on.
    if (choose)
        dialogs.choices = { 0 };

    QVERIFY(!ProfileCommands::openProfile(f, remembered, dialogs));
    // The %1 in the expected text becomes the temporary path. The cancel row's empty error means
    // no message is shown at all.
    const QStringList errors { QString(error).replace(u"%1"_s, path) };
    QCOMPARE(dialogs.errors, error.isEmpty() ? QStringList() : errors);
    QCOMPARE(dialogs.information, QStringList());
    QVERIFY(f == before);
    QCOMPARE(remembered, (ProfileFileState { u"kept"_s, true, true }));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestProfileCommands)
#include "test_profilecommands.moc"
