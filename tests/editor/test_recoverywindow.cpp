/*
 * Tests the editor window's recovery copy of unsaved work, the check for a profile changed on disk
 * or held by another editor, the handling of stop signals, and the real message boxes behind the
 * dialog interface. Most tests build a RecoveryStore over the "recovery" folder, create an Editor
 * harness and attach the store with setRecovery and the short Delay, so the copy is written by a
 * timer that the test waits for with the QTRY macros. Scripted answers are queued on
 * editor.dialogs before the action that asks, and the test then checks the recorded questions,
 * errors, files and status text. init() runs before each test and resets the shared folder, so
 * what one test leaves on disk is neither offered to nor overwritten by the next.
 */
#include "editorharness.h"
#include "files.h"
#include "modalanswerer.h"

#include "profile/profilewriter.h"
#include "session/recoverystore.h"
#include "session/sessionmessages.h"

#include "editortexts.h"
#include "model/catalogue.h"
#include "qtuserdialogs.h"
#include "stopsignals.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Long enough that a test sees the copy come by the timer, short enough to keep the suite fast.
constexpr std::chrono::milliseconds Delay { 20 };

// The file-status label is where the window reports restored work and a profile changed on disk;
// tests check for those texts within it.
QString statusText(const Editor &editor)
{
    return editor.find<QLabel>(u"fileStatus"_s)->text();
}

// A new fixture that can be saved: two channels with their attributes chosen.
[[nodiscard]] bool makeSaveable(Editor &editor)
{
    // Two channels, the first a dimmer and the second a pan, are enough for a save to go through;
    // the result of regainKeyboard is returned so callers can wrap it in QVERIFY.
    editor.countBox()->setValue(2);
    editor.choose(1, Attr::Dimmer);
    editor.choose(2, Attr::Pan);
    return editor.regainKeyboard();
}

// Ctrl+S, in the window the keys go to: with two editors, the one pressed comes to the front.
void pressSave(Editor &editor)
{
    // A key click goes to the active window, so with two editors open the wrong one could take
    // Ctrl+S; a failure to activate is only warned about and the key is still sent.
    editor.window.activateWindow();
    if (!QTest::qWaitForWindowActive(&editor.window))
        qWarning("the window does not become active");
    QTest::keyClick(&editor.window, Qt::Key_S, Qt::ControlModifier);
}

} // namespace

// Each private slot is one test, with the _data slots supplying its rows; all tests share the one
// temporary folder for the life of the test object.
class TestRecoveryWindow : public QObject
{
    Q_OBJECT

private slots:
    // Called before every test function and every data row.
    void init();
    void copyFollowsTheWork_data();
    void copyFollowsTheWork();
    void restoredWorkIsUnsavedWork_data();
    void restoredWorkIsUnsavedWork();
    void answersToTheOffer();
    void damagedCopyDoesNotStopTheStart();
    void saveAsksAboutAFileChangedOnDisk_data();
    void saveAsksAboutAFileChangedOnDisk();
    void statusTellsAFileChangedOnDisk();
    void profileOpenInAnotherEditor();
    void stopFromOutsideKeepsTheWork_data();
    void stopFromOutsideKeepsTheWork();
    void realBoxes_data();
    void realBoxes();

private:
    // profile() is the fixture file tests open, save and change behind the editor's back; copies()
    // is the folder every RecoveryStore here uses.
    QString profile() const { return m_dir.filePath(u"typical.LDF"_s); }
    QString copies() const { return m_dir.filePath(u"recovery"_s); }
    // Created once with the test object, so its contents survive from one test to the next unless
    // init() clears them.
    QTemporaryDir m_dir;
};

void TestRecoveryWindow::init()
{
    QVERIFY(m_dir.isValid());
    // Copies left by an earlier test, such as the one answered "Later", would otherwise be offered
    // by offerRecoveryCopies in this one.
    QDir(copies()).removeRecursively();
    // Several tests overwrite or delete the profile, so a fresh copy of the test data is written
    // each time.
    QVERIFY(writeFile(profile(), readFile(dataPath("typical.LDF"))));
}

// Each row names the way the edited work ends; in every one the copy must be deleted and stay
// deleted.
void TestRecoveryWindow::copyFollowsTheWork_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("saved") << u"save"_s;
    QTest::newRow("New, not saved") << u"new"_s;
    QTest::newRow("another opened, not saved") << u"open"_s;
    QTest::newRow("closed, not saved") << u"close"_s;
    QTest::newRow("undone to the file") << u"undo"_s;
}

void TestRecoveryWindow::copyFollowsTheWork()
{
    QFETCH(QString, end);
    RecoveryStore store(copies());
    Editor editor;
    QVERIFY(editor.ok);
    editor.window.setRecovery(&store, Delay);
    // Opening a file leaves the window unmodified, so no copy should exist yet.
    QVERIFY(editor.window.openNamedProfile(profile()));
    QVERIFY(!QFileInfo::exists(store.copyPath())); // nothing unsaved, nothing to keep

    Editor::typeInto(editor.find<QLineEdit>(u"nameBox"_s), u"WASH"_s);
    QVERIFY(editor.window.isModified());
    // The copy is written by the timer after Delay, not at the keystroke, so the test polls for
    // it.
    QTRY_VERIFY(QFileInfo::exists(store.copyPath()));
    // decode yields an empty optional for bytes it cannot read, which the next check would catch.
    std::optional<RecoveredWork> copy = Recovery::decode(readFile(store.copyPath()));
    QVERIFY(copy);
    QVERIFY(copy->fixture == editor.window.fixture());
    QCOMPARE(copy->file, editor.window.file());

    // Each change rewrites it.
    Editor::typeInto(editor.find<QLineEdit>(u"nameBox"_s), u"WASH2"_s);
    // The copy is rewritten after the second edit; polling waits for the timer to catch up.
    QTRY_COMPARE(Recovery::decode(readFile(store.copyPath()))->fixture.name, u"WASH2"_s);

    // The queued Discard and file name cover whichever row's action asks about unsaved changes or
    // for a name; rows that do not ask leave them unused.
    editor.dialogs.saveAnswers = { SaveAnswer::Discard };
    editor.dialogs.openNames = { dataPath("spot.LDF") };
    if (end == u"save") {
        // Ctrl+S writes back to the opened profile, clearing the modified flag and with it the
        // copy.
        pressSave(editor);
        QVERIFY(!editor.window.isModified());
    } else if (end == u"new") {
        // Ctrl+N starts a new fixture; the queued Discard lets the unsaved changes go.
        QTest::keyClick(&editor.window, Qt::Key_N, Qt::ControlModifier);
    } else if (end == u"open") {
        QVERIFY(editor.window.openNamedProfile(dataPath("spot.LDF")));
    } else if (end == u"close") {
        // close() returns true once the window has closed, with the queued Discard answering any
        // question about the changes.
        QVERIFY(editor.window.close());
    } else {
        // One Ctrl+Z is expected to bring the work back to what the file holds, so the window is
        // no longer modified.
        QTest::keyClick(editor.find<QLineEdit>(u"nameBox"_s), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!editor.window.isModified());
    }
    QCOMPARE(editor.dialogs.errors, QStringList());
    // Whatever way the work ended, with no unsaved work left there is no copy.
    QVERIFY(!QFileInfo::exists(store.copyPath()));
    // Nor does the timer bring it back.
    QTest::qWait(3 * Delay.count());
    QVERIFY(!QFileInfo::exists(store.copyPath()));
}

// The restored work either came from typical.LDF or was never saved, which changes what the offer
// names and whether saving asks for a name.
void TestRecoveryWindow::restoredWorkIsUnsavedWork_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("opened from a file") << true;
    QTest::newRow("never saved") << false;
}

void TestRecoveryWindow::restoredWorkIsUnsavedWork()
{
    QFETCH(bool, fromFile);
    // Holds the copy exactly as the first editor left it, to compare with what the second editor
    // restores.
    RecoveredWork left;
    {
        // An editor that stops without saving: its window goes without being closed.
        RecoveryStore store(copies());
        // This editor is destroyed at the end of the block without its window being closed, as a
        // process that stops without saving would leave it.
        Editor gone;
        QVERIFY(gone.ok);
        gone.window.setRecovery(&store, Delay);
        if (fromFile)
            QVERIFY(gone.window.openNamedProfile(profile()));
        else
            QVERIFY(makeSaveable(gone));
        Editor::typeInto(gone.find<QLineEdit>(u"nameBox"_s), u"WASH"_s);
        // The page shown is kept in the copy and restored with it, checked against left.page
        // below.
        QTest::keyClick(&gone.window, Qt::Key_2, Qt::ControlModifier); // the colour-mix page
        QCOMPARE(gone.window.currentPage(), Page::ColourMix);
        // The label is set straight in the model; the later rename rewrites the copy, and left is
        // read only after that rewrite.
        gone.window.fixture().rows[0].label = u"kept label"_s;
        QTRY_VERIFY(QFileInfo::exists(store.copyPath()));
        Editor::typeInto(gone.find<QLineEdit>(u"nameBox"_s), u"WASH3"_s);
        QTRY_COMPARE(Recovery::decode(readFile(store.copyPath()))->fixture.name, u"WASH3"_s);
        // Read only after the copy shows WASH3, so left is the last state written.
        left = *Recovery::decode(readFile(store.copyPath()));
    }
    // Kept to show that saving the restored work actually changes the file.
    const QByteArray fileBefore = readFile(profile());

    // A new store over the same folder finds the copy the first editor left.
    RecoveryStore store(copies());
    Editor editor;
    QVERIFY(editor.ok);
    editor.window.setRecovery(&store, Delay);
    editor.dialogs.restoreAnswers = { RestoreAnswer::Restore };
    // One question is asked for each copy found; the one answer queued is Restore.
    editor.window.offerRecoveryCopies();
    QCOMPARE(editor.dialogs.restoreQuestions.size(), 1);
    // When the work came from a file the question names the file, otherwise the fixture's name
    // WASH3.
    QVERIFY2(
        editor.dialogs.restoreQuestions.front().contains(fromFile ? u"typical.LDF"_s : u"WASH3"_s),
        qPrintable(editor.dialogs.restoreQuestions.front()));
    // The restored work keeps the file it belongs to and the page it was on, and it counts as
    // unsaved.
    QVERIFY(editor.window.fixture() == left.fixture);
    QCOMPARE(editor.window.file(), left.file);
    QCOMPARE(editor.window.currentPage(), left.page);
    QVERIFY(editor.window.isModified());
    QVERIFY2(statusText(editor).contains(Text::restoredWork()), qPrintable(statusText(editor)));
    // The work is this editor's copy now; the one it came from is gone.
    QCOMPARE(QDir(copies()).entryList({ u"*.qx7work"_s }, QDir::Files),
        QStringList { QFileInfo(store.copyPath()).fileName() });
    // Undo starts from the restored work: there is nothing before it.
    QTest::keyClick(&editor.window, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z changes nothing, because the undo history begins at the restored work.
    QVERIFY(editor.window.fixture() == left.fixture);

    // Saving writes what the copy held, where "Save" wrote; a new fixture asks for a name.
    editor.dialogs.saveNames = { m_dir.filePath(u"named"_s) };
    // With a known file Save writes there without a dialog; a never-saved fixture asks once, and
    // "named" becomes named.LDF.
    pressSave(editor);
    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(editor.dialogs.saveDialogs, fromFile ? 0 : 1);
    const QString written = fromFile ? profile() : m_dir.filePath(u"named.LDF"_s);
    // The file holds exactly what the profile writer makes of the restored fixture.
    QCOMPARE(readFile(written), ProfileWriter::buildProfile(left.fixture));
    QVERIFY(readFile(written) != fileBefore);
    QVERIFY(!editor.window.isModified());
    // Once saved, the work is no longer marked as restored and no copy is left in the folder.
    QVERIFY(!statusText(editor).contains(Text::restoredWork()));
    QCOMPARE(QDir(copies()).entryList({ u"*.qx7work"_s }, QDir::Files), QStringList());
}

void TestRecoveryWindow::answersToTheOffer()
{
    // Two copies of editors gone, the older offered first.
    RecoveredWork older;
    older.fixture.name = u"OLDER"_s;
    // OLDER was changed 120 s ago and NEWER 60 s later; their file names run the other way, b
    // before a, so OLDER being offered first shows the order comes from the times, not the names.
    older.changed = QDateTime::currentDateTimeUtc().addSecs(-120);
    RecoveredWork newer;
    newer.fixture.name = u"NEWER"_s;
    newer.changed = older.changed.addSecs(60);
    QVERIFY(QDir().mkpath(copies()));
    QVERIFY(writeFile(copies() + u"/b.qx7work"_s, Recovery::encode(older)));
    QVERIFY(writeFile(copies() + u"/a.qx7work"_s, Recovery::encode(newer)));

    {
        RecoveryStore store(copies());
        Editor editor;
        QVERIFY(editor.ok);
        editor.window.setRecovery(&store, Delay);
        // Discard is given for OLDER and Later for NEWER, in the order they are offered.
        editor.dialogs.restoreAnswers = { RestoreAnswer::Discard, RestoreAnswer::Later };
        editor.window.offerRecoveryCopies();
        QCOMPARE(editor.dialogs.restoreQuestions.size(), 2);
        QVERIFY(editor.dialogs.restoreQuestions[0].contains(u"OLDER"_s));
        QVERIFY(editor.dialogs.restoreQuestions[1].contains(u"NEWER"_s));
        // Neither answer touches the work of this editor.
        QVERIFY(editor.window.fixture() == Fixture());
        QVERIFY(!editor.window.isModified());
        // Discard deletes OLDER's copy; Later leaves NEWER's where it was.
        QVERIFY(!QFileInfo::exists(copies() + u"/b.qx7work"_s));
        QVERIFY(QFileInfo::exists(copies() + u"/a.qx7work"_s));
    }
    // "Later" offers it at the next start again; a program that cannot ask keeps it too.
    RecoveryStore store(copies());
    Editor editor;
    QVERIFY(editor.ok);
    editor.window.setRecovery(&store, Delay);
    // At the next start only the copy kept by Later is offered again.
    editor.window.offerRecoveryCopies();
    QCOMPARE(editor.dialogs.restoreQuestions.size(), 1);
    QVERIFY(editor.dialogs.restoreQuestions[0].contains(u"NEWER"_s));
    // The base-class askRestore is called directly, past the harness, and its answer is Later, so
    // a program that cannot show a dialog keeps the copy.
    UserDialogs &silent = editor.dialogs;
    QCOMPARE(silent.UserDialogs::askRestore(QString()), RestoreAnswer::Later);
    QVERIFY(QFileInfo::exists(copies() + u"/a.qx7work"_s));
}

void TestRecoveryWindow::damagedCopyDoesNotStopTheStart()
{
    QVERIFY(QDir().mkpath(copies()));
    const QString damaged = copies() + u"/x.qx7work"_s;
    // The first 50 bytes of an encoded copy are too few for decode to read.
    QVERIFY(writeFile(damaged, Recovery::encode(RecoveredWork()).left(50)));
    RecoveryStore store(copies());
    Editor editor;
    QVERIFY(editor.ok);
    editor.window.setRecovery(&store, Delay);
    editor.window.offerRecoveryCopies();
    // The damaged copy is not offered; one error names its path, the file is renamed with a
    // .damaged suffix, and the window still comes up.
    QCOMPARE(editor.dialogs.restoreQuestions, QStringList());
    QCOMPARE(editor.dialogs.errors.size(), 1);
    QVERIFY(editor.dialogs.errors.front().contains(QDir::toNativeSeparators(damaged)));
    QVERIFY(!QFileInfo::exists(damaged));
    QVERIFY(QFileInfo::exists(damaged + u".damaged"_s));
    QVERIFY(editor.window.isVisible());
}

void TestRecoveryWindow::saveAsksAboutAFileChangedOnDisk_data()
{
    // Each row gives whether a Save As to another file comes first and how the question about the
    // changed file is answered.
    QTest::addColumn<bool>("copyFirst"); // "Save Fixture As " to another file before Ctrl+S
    QTest::addColumn<OverwriteAnswer>("answer");
    QTest::newRow("cancel") << false << OverwriteAnswer::Cancel;
    QTest::newRow("overwrite") << false << OverwriteAnswer::Overwrite;
    QTest::newRow("after Save As, cancel") << true << OverwriteAnswer::Cancel;
    QTest::newRow("after Save As, overwrite") << true << OverwriteAnswer::Overwrite;
}

void TestRecoveryWindow::saveAsksAboutAFileChangedOnDisk()
{
    QFETCH(bool, copyFirst);
    QFETCH(OverwriteAnswer, answer);
    Editor editor;
    QVERIFY(editor.ok);
    // The first Ctrl+S asks for the name; from then on "Save" writes there.
    Editor::typeInto(editor.find<QLineEdit>(u"nameBox"_s), u"WASH"_s);
    // The first save name has no extension; the saved file is mine.LDF.
    const QString target = m_dir.filePath(u"mine.LDF"_s);
    // The first name answers the dialog of the first Ctrl+S, the second that of Ctrl+Shift+S.
    editor.dialogs.saveNames = { m_dir.filePath(u"mine"_s), m_dir.filePath(u"copy"_s) };
    QVERIFY(makeSaveable(editor));
    pressSave(editor);
    QVERIFY2(editor.dialogs.errors.isEmpty(), qPrintable(editor.dialogs.errors.join(u'|')));
    QCOMPARE(readFile(target), ProfileWriter::buildProfile(editor.window.fixture()));
    if (copyFirst) {
        // Save As writes copy.LDF, yet the question at the next Ctrl+S still names mine.LDF, so
        // Save As does not move where Save writes.
        QTest::keyClick(&editor.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFileInfo::exists(m_dir.filePath(u"copy.LDF"_s)));
    }

    const QByteArray theirs = "another editor's profile"_ba;
    // Another editor's write makes the file differ from what this editor last saved there.
    QVERIFY(writeFile(target, theirs));
    Editor::typeInto(editor.find<QLineEdit>(u"nameBox"_s), u"WASH2"_s);
    editor.dialogs.overwriteAnswers = { answer };
    pressSave(editor);
    // Exactly one question, naming the target in native separators.
    QCOMPARE(editor.dialogs.overwriteQuestions,
        QStringList { Msg::changedOnDiskQuestion(QDir::toNativeSeparators(target)) });
    // Cancel leaves the other editor's bytes and the work unsaved; Overwrite writes this work and
    // clears the modified flag.
    if (answer == OverwriteAnswer::Cancel) {
        QCOMPARE(readFile(target), theirs);
        QVERIFY(editor.window.isModified());
    } else {
        QCOMPARE(readFile(target), ProfileWriter::buildProfile(editor.window.fixture()));
        QVERIFY(!editor.window.isModified());
    }
}

void TestRecoveryWindow::statusTellsAFileChangedOnDisk()
{
    RecoveryStore store(copies());
    Editor editor;
    QVERIFY(editor.ok);
    editor.window.setRecovery(&store, Delay);
    QVERIFY(editor.window.openNamedProfile(profile()));
    QVERIFY(!statusText(editor).contains(Text::changedOnDisk()));

    // The file is changed without this editor being told.
    QVERIFY(writeFile(profile(), "resaved elsewhere"_ba));
    // Seen without the user doing anything, and without a dialog.
    QTRY_VERIFY2(
        statusText(editor).contains(Text::changedOnDisk()), qPrintable(statusText(editor)));
    // The change is only shown in the status; no dialog is asked.
    QCOMPARE(editor.dialogs.asked, QStringList());

    // Overwritten on purpose, the file holds this editor's work again, edits and all.
    Editor::typeInto(editor.find<QLineEdit>(u"nameBox"_s), u"WASH"_s);
    editor.dialogs.overwriteAnswers = { OverwriteAnswer::Overwrite };
    pressSave(editor);
    // The file still differs on disk, so the save asks once; overwriting makes it this editor's
    // again and the status clears.
    QCOMPARE(editor.dialogs.overwriteQuestions.size(), 1);
    QVERIFY(!statusText(editor).contains(Text::changedOnDisk()));
    // Gone is changed too.
    QVERIFY(QFile::remove(profile()));
    // A deleted file is reported as changed on disk as well.
    QTRY_VERIFY2(
        statusText(editor).contains(Text::changedOnDisk()), qPrintable(statusText(editor)));
}

void TestRecoveryWindow::profileOpenInAnotherEditor()
{
    // Each editor has a store of its own over the same folder, as separate processes would.
    RecoveryStore firstStore(copies());
    Editor first;
    QVERIFY(first.ok);
    first.window.setRecovery(&firstStore, Delay);
    QVERIFY(first.window.openNamedProfile(profile()));

    RecoveryStore secondStore(copies());
    Editor second;
    QVERIFY(second.ok);
    second.window.setRecovery(&secondStore, Delay);
    // The same file by another name of it.
    const QString sameFile = m_dir.path() + u"/./typical.LDF"_s;
    // The "/./" path names the same file; the question shows the plain native path, so the two are
    // compared as one file.
    second.dialogs.openAnyway = false;
    QVERIFY(!second.window.openNamedProfile(sameFile));
    QCOMPARE(second.dialogs.openAnywayQuestions.size(), 1);
    QVERIFY(
        second.dialogs.openAnywayQuestions.front().contains(QDir::toNativeSeparators(profile())));
    // Refused, the second editor keeps no file path.
    QVERIFY(!second.window.file().pathSet);

    second.dialogs.openAnyway = true;
    QVERIFY(second.window.openNamedProfile(sameFile));
    QVERIFY(second.window.file().pathSet);

    // The first saves; the second cannot save over it without the question.
    Editor::typeInto(first.find<QLineEdit>(u"nameBox"_s), u"FIRST"_s);
    // The first editor saves without being asked, since the file is as it left it.
    pressSave(first);
    QCOMPARE(first.dialogs.overwriteQuestions, QStringList());
    QVERIFY(!first.window.isModified());
    Editor::typeInto(second.find<QLineEdit>(u"nameBox"_s), u"SECOND"_s);
    second.dialogs.overwriteAnswers = { OverwriteAnswer::Cancel };
    // The first editor's save changed the file, so the second is asked, cancels, and the file
    // keeps the first editor's work.
    pressSave(second);
    QCOMPARE(second.dialogs.overwriteQuestions.size(), 1);
    QCOMPARE(readFile(profile()), ProfileWriter::buildProfile(first.window.fixture()));

    // Once the first has another file open, the second takes the profile over at once, without
    // being looked at, so a third editor is told.
    QVERIFY(first.window.openNamedProfile(dataPath("spot.LDF")));
    // A third store stands for a third editor, asking which profiles are held.
    RecoveryStore thirdStore(copies());
    // The second editor's claim is written without any action on it, so the test polls for it.
    QTRY_VERIFY(thirdStore.heldElsewhere(profile()));
    // The second editor has unsaved SECOND, so opening another file asks first; Discard lets it go
    // and releases the profile.
    second.dialogs.saveAnswers = { SaveAnswer::Discard };
    QVERIFY(second.window.openNamedProfile(dataPath("spot.LDF")));
    QVERIFY(!thirdStore.heldElsewhere(profile()));
}

void TestRecoveryWindow::stopFromOutsideKeepsTheWork_data()
{
    // Each row raises one of the three stop signals.
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// A logout or a kill while the work holds changes not yet in the copy: the signal reaches the
// window through the event loop, and the copy is written at once, without a question.
void TestRecoveryWindow::stopFromOutsideKeepsTheWork()
{
    QFETCH(int, signal);
    RecoveryStore store(copies());
    Editor editor;
    QVERIFY(editor.ok);
    // An hour's delay keeps the timer from writing the copy, so the copy read below can only come
    // from keepWorkForLater.
    editor.window.setRecovery(&store, std::chrono::hours(1));
    QVERIFY(editor.window.openNamedProfile(profile()));
    Editor::typeInto(editor.find<QLineEdit>(u"nameBox"_s), u"WASH"_s);

    // StopSignals must be active, with its handlers installed, before the signal is raised.
    StopSignals stops;
    QVERIFY(stops.isActive());
    QSignalSpy requested(&stops, &StopSignals::stopRequested);
    connect(&stops, &StopSignals::stopRequested, &editor.window,
        [&editor] { editor.window.keepWorkForLater(); });
    // raise returns 0 and the test goes on, as the handler only records the signal.
    QCOMPARE(::raise(signal), 0); // the process goes on: the handler only notes it
    // The signal reaches stopRequested through the event loop, so the test polls for it; its
    // argument is the signal number.
    QTRY_COMPARE(requested.size(), 1);
    QCOMPARE(requested.front().front().toInt(), signal);
    const std::optional<RecoveredWork> copy = Recovery::decode(readFile(store.copyPath()));
    QVERIFY(copy);
    QCOMPARE(copy->fixture.name, u"WASH"_s);
    QCOMPARE(copy->file, editor.window.file());
    // The copy holds the edited work and its file, written without asking anything.
    QCOMPARE(editor.dialogs.asked, QStringList());
}

void TestRecoveryWindow::realBoxes_data()
{
    QTest::addColumn<QString>("box");
    // When key is 0 the row clicks the button whose caption matches, with no key pressed.
    QTest::addColumn<int>("key"); // pressed on the box; 0: the button captioned `caption`
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("answer");

    // A null caption for the rows that press a key.
    const QString none;
    // Enter restores; Escape keeps the copy for later.
    QTest::newRow("restore: Enter") << u"restore"_s << int(Qt::Key_Return) << none << u"Restore"_s;
    QTest::newRow("restore: Escape") << u"restore"_s << int(Qt::Key_Escape) << none << u"Later"_s;
    // QMessageBox's own translated captions are used for its standard buttons, matching the text
    // the real box shows.
    QTest::newRow("restore: Discard")
        << u"restore"_s << 0 << QMessageBox::tr("Discard") << u"Discard"_s;
    QTest::newRow("restore: Later") << u"restore"_s << 0 << Text::laterButton() << u"Later"_s;
    // Someone else's work is replaced only by the button that says so.
    QTest::newRow("overwrite: Enter")
        << u"overwrite"_s << int(Qt::Key_Return) << none << u"Cancel"_s;
    QTest::newRow("overwrite: Escape")
        << u"overwrite"_s << int(Qt::Key_Escape) << none << u"Cancel"_s;
    QTest::newRow("overwrite: Overwrite")
        << u"overwrite"_s << 0 << Text::overwriteButton() << u"Overwrite"_s;
    QTest::newRow("overwrite: Save As")
        << u"overwrite"_s << 0 << Text::saveAsButtonOfQuestion() << u"SaveAs"_s;
    // Enter does not open a file held elsewhere; only the Open button does.
    QTest::newRow("open anyway: Enter") << u"open"_s << int(Qt::Key_Return) << none << u"no"_s;
    QTest::newRow("open anyway: Open") << u"open"_s << 0 << QMessageBox::tr("Open") << u"yes"_s;
}

void TestRecoveryWindow::realBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, caption);
    QFETCH(QString, answer);

    QWidget parent;
    // The real dialogs, with message boxes parented to a hidden widget.
    QtUserDialogs dialogs(&parent);
    QString shown;
    // Key rows count as clicked; caption rows become clicked only when a matching button is found,
    // so a missing caption fails the check below.
    bool clicked = key != 0;
    // Called with each dialog that comes up; anything other than a message box is closed so the
    // modal call can return.
    Answerer answerer([&](QWidget *dialog) {
        auto *message = qobject_cast<QMessageBox *>(dialog);
        if (!message) {
            dialog->close();
            return;
        }
        shown = message->text();
        if (key) {
            QTest::keyClick(message, Qt::Key(key));
            return;
        }
        for (QAbstractButton *button : message->buttons()) {
            // Mnemonic ampersands are stripped before comparing captions.
            if (button->text().remove(u'&') == caption) {
                clicked = true;
                button->click();
                return;
            }
        }
        // With no matching button the box is rejected, so the call returns and the test reports
        // the caption.
        message->reject();
    });
    const QString question = u"the question"_s;
    QString given;
    if (box == u"restore"_s) {
        const RestoreAnswer a = dialogs.askRestore(question);
        // Each answer is turned into the row's string for one comparison across all three kinds of
        // box.
        given = a == RestoreAnswer::Restore ? u"Restore"_s
            : a == RestoreAnswer::Discard   ? u"Discard"_s
                                            : u"Later"_s;
    } else if (box == u"overwrite"_s) {
        const OverwriteAnswer a = dialogs.askOverwriteChanged(question);
        given = a == OverwriteAnswer::Overwrite ? u"Overwrite"_s
            : a == OverwriteAnswer::SaveAs      ? u"SaveAs"_s
                                                : u"Cancel"_s;
    } else {
        given = dialogs.askOpenAnyway(question) ? u"yes"_s : u"no"_s;
    }
    // The box showed the question given, and the key or button gave the expected answer.
    QVERIFY2(clicked, qPrintable(caption));
    QCOMPARE(shown, question);
    QCOMPARE(given, answer);
}

QTEST_MAIN(TestRecoveryWindow)
#include "test_recoverywindow.moc"
