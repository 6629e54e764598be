#include "editorharness.h"
#include "files.h"
#include "librarymatchmodel.h"
#include "librarywindow.h"

#include "model/catalogue.h"
#include "profile/profilewriter.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

const QString Library = dataPath("library");

// The editor over the small library of the tests, with its cache in `cache`.
void useTestLibrary(Editor &editor, const QTemporaryDir &cache)
{
    editor.window.setLibrarySources(
        { LibrarySource { LibrarySource::Kind::Folder, u"tests"_s, Library } },
        cache.filePath(u"index"_s));
}

// The library window opened with Ctrl+L, its index built unless `waitForIndex` is false.
LibraryWindow *openLibrary(Editor &editor, bool waitForIndex = true)
{
    // The editor's window has the keyboard, as after a click into it: the offscreen platform
    // does not always give it back when the library window closes.
    editor.window.activateWindow();
    if (!QTest::qWaitForWindowActive(&editor.window))
        return nullptr;
    QTest::keyClick(&editor.window, Qt::Key_L, Qt::ControlModifier);
    LibraryWindow *library = editor.window.libraryWindow();
    if (!library || !QTest::qWaitForWindowActive(library))
        return nullptr;
    if (waitForIndex && !QTest::qWaitFor([library] { return !library->isIndexing(); }, 60000))
        return nullptr;
    return library;
}

// The library window over the small library of the tests, indexed.
LibraryWindow *openTestLibrary(Editor &editor, const QTemporaryDir &cache)
{
    useTestLibrary(editor, cache);
    return openLibrary(editor);
}

// Types `words` a letter at a time while the window's index is built, then waits for the
// build: every letter is kept, and the reading of `files` files was shown and is gone.
void typeWhileIndexing(LibraryWindow *library, const QString &words, int files)
{
    // Thousands of files are not read in the moment the window took to ask.
    QVERIFY(library->isIndexing());
    QTest::keyClicks(library->searchBox(), words, Qt::NoModifier, 5);
    QCOMPARE(library->searchBox()->text(), words);
    QTRY_VERIFY_WITH_TIMEOUT(!library->isIndexing(), 60000);
    auto *progress = library->findChild<QProgressBar *>(u"libraryProgress"_s);
    QVERIFY(progress);
    QCOMPARE(progress->maximum(), files);
    QVERIFY2(progress->text().contains(QStringLiteral("of %1 files").arg(files)),
        qPrintable(progress->text()));
    QVERIFY(!progress->isVisible());
    QCOMPARE(library->searchBox()->text(), words);
}

// A folder of `count` small QLC+ definitions of the maker "Gen", and one of "Zebra".
bool writeLargeLibrary(const QString &folder, int count)
{
    const auto definition = [](const QString &maker, const QString &model) {
        return QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE FixtureDefinition>\n"
            "<FixtureDefinition xmlns=\"http://www.qlcplus.org/FixtureDefinition\">\n"
            " <Manufacturer>%1</Manufacturer>\n <Model>%2</Model>\n <Type>Dimmer</Type>\n"
            " <Channel Name=\"Dimmer\" Preset=\"IntensityMasterDimmer\"/>\n"
            " <Mode Name=\"1 Channel\">\n  <Channel Number=\"0\">Dimmer</Channel>\n </Mode>\n"
            "</FixtureDefinition>\n")
            .arg(maker, model)
            .toUtf8();
    };
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!writeFile(folder + QStringLiteral("/gen-%1.qxf").arg(i, 5, 10, QChar(u'0')),
                definition(u"Gen"_s, QStringLiteral("Dimmer %1").arg(i))))
            return false;
    }
    return writeFile(folder + u"/zz-zebra.qxf"_s, definition(u"Zebra"_s, u"Target Spot"_s));
}

QString modelOfCurrent(const LibraryWindow *library)
{
    const LibraryEntry *entry = library->chosenEntry();
    return entry ? entry->model : QString();
}

} // namespace

class TestLibraryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyboardImportIsLdfImport();
    void cancelKeepsWindowEscapeCloses();
    void fitsFilterAndProblems();
    void typesWhileAColdIndexIsBuilt();
    void guessesMarkedOneFixtureOnce();
    void folderAddedWhileOpen();

private:
    QTemporaryDir m_settings;
};

void TestLibraryWindow::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestLibraryWindow::keyboardImportIsLdfImport()
{
    Editor editor;
    QVERIFY(editor.ok);
    QTemporaryDir dir;
    useTestLibrary(editor, dir);
    // Unsaved work: the import asks first.
    editor.setCount(2);
    editor.dialogs.saveAnswers << SaveAnswer::Discard;

    LibraryWindow *library = openLibrary(editor);
    QVERIFY(library);
    QLineEdit *search = library->searchBox();
    QTRY_COMPARE(QApplication::focusWidget(), search);
    QAbstractItemModelTester tester(
        library->matchModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    QTest::keyClicks(search, u"SPOT"_s);
    // "Spot" is a whole word of all three: by maker, the profile (which has none) first.
    QCOMPARE(library->matchModel()->rowCount(), 3);
    QVERIFY(library->chosenEntry()->isProfile());
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(modelOfCurrent(library), u"Robin 600E Spot"_s);
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(modelOfCurrent(library), u"Mini Spot 7"_s);
    QCOMPARE(QApplication::focusWidget(), search);
    QTest::keyClick(search, Qt::Key_Up);
    QCOMPARE(modelOfCurrent(library), u"Robin 600E Spot"_s);
    // More words narrow it; the first matching mode is chosen, Alt+Down takes the next.
    QTest::keyClicks(search, u" mini"_s);
    QCOMPARE(library->matchModel()->rowCount(), 1);
    QCOMPARE(modelOfCurrent(library), u"Mini Spot 7"_s);
    QCOMPARE(library->chosenMode(), 0);
    QTest::keyClick(search, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(library->chosenMode(), 1);
    const QString preview = library->findChild<QTextBrowser *>(u"libraryPreview"_s)->toPlainText();

    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([library] { return !library->isVisible(); }));
    QCOMPARE(editor.dialogs.saveQuestions.size(), 1);
    QCOMPARE(editor.dialogs.errors, QStringList());
    const Fixture &fixture = editor.window.fixture();
    QCOMPARE(fixture.channelCount, 4);
    // The preview showed the channels the import made.
    QVERIFY2(preview.contains(fixture.name), qPrintable(preview));
    for (int row = 0; row < fixture.channelCount; ++row) {
        QVERIFY2(preview.contains(fixture.rows[row].label), qPrintable(fixture.rows[row].label));
        QVERIFY(preview.contains(attributeText(effectiveAttribute(fixture.rows[row].attribute))));
    }

    // The profile "Save" writes is the one `ldf import` writes for the same mode.
    const QString fromLdf = dir.filePath(u"ldf.LDF"_s);
    QProcess ldf;
    ldf.start(QStringLiteral(QX7_LDF_PATH),
        { u"import"_s, Library + u"/test/Test-Mini-Spot-7.qxf"_s, u"--mode"_s, u"Basic"_s, u"-o"_s,
            fromLdf });
    QVERIFY(ldf.waitForFinished(60000));
    QCOMPARE(ldf.exitCode(), 0);
    const QString saved = dir.filePath(u"editor.LDF"_s);
    editor.dialogs.saveNames << saved;
    editor.click("saveButton");
    QCOMPARE(editor.dialogs.errors, QStringList());
    QVERIFY(!readFile(fromLdf).isEmpty());
    QCOMPARE(readFile(saved), readFile(fromLdf));
}

void TestLibraryWindow::cancelKeepsWindowEscapeCloses()
{
    Editor editor;
    QVERIFY(editor.ok);
    QTemporaryDir dir;
    useTestLibrary(editor, dir);
    editor.setCount(3);
    const Fixture before = editor.window.fixture();

    LibraryWindow *library = openLibrary(editor);
    QVERIFY(library);
    QTest::keyClicks(library->searchBox(), u"zeta"_s);
    // Cancel on the unsaved-changes question: nothing imported, the window and its search stay.
    QTest::keyClick(library->searchBox(), Qt::Key_Enter);
    QCOMPARE(editor.dialogs.saveQuestions.size(), 1);
    QVERIFY(library->isVisible());
    QCOMPARE(editor.window.fixture(), before);
    QCOMPARE(library->searchBox()->text(), u"zeta"_s);

    QTest::keyClick(library->searchBox(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([library] { return !library->isVisible(); }));

    QCOMPARE(editor.window.fixture(), before);

    // Opened again, the search is there to be typed over.
    library = openLibrary(editor);
    QVERIFY(library);
    QCOMPARE(library->searchBox()->selectedText(), u"zeta"_s);
}

void TestLibraryWindow::fitsFilterAndProblems()
{
    Editor editor;
    QVERIFY(editor.ok);
    QTemporaryDir dir;
    LibraryWindow *library = openTestLibrary(editor, dir);
    QVERIFY(library);
    auto *problems = library->findChild<QLabel *>(u"libraryProblems"_s);
    QVERIFY(problems->isVisible());
    QCOMPARE(problems->text().count(u"Broken-Wash.qxf"_s), 1);

    // A mode of 40 channels: only without the filter, and never to be imported.
    QTest::keyClicks(library->searchBox(), u"sharpy vector"_s);
    QCOMPARE(library->matchModel()->rowCount(), 0);
    auto *fits = library->findChild<QCheckBox *>(u"libraryFitsOnly"_s);
    QCOMPARE(fits->text(), u"&Fits the controller (36 channels or fewer)"_s);
    QVERIFY(fits->isChecked());
    fits->setChecked(false);
    QCOMPARE(library->matchModel()->rowCount(), 1);
    QCOMPARE(library->chosenMode(), -1);
    auto *modes = library->findChild<QListWidget *>(u"libraryModes"_s);
    QCOMPARE(modes->count(), 2);
    QCOMPARE(modes->item(1)->text(), u"Vector — 40 channels (more than 36 channels)"_s);
    QVERIFY(!(modes->item(1)->flags() & Qt::ItemIsEnabled));
    // The heading of the modes names the keys that step through them.
    QStringList headings;
    for (const QLabel *label : library->findChildren<QLabel *>()) {
        if (label->buddy() == modes)
            headings << label->text();
    }
    QCOMPARE(headings, QStringList { u"Modes (Alt+Up, Alt+Down)"_s });
    QTest::keyClick(library->searchBox(), Qt::Key_Return);
    QVERIFY(library->isVisible());
    QCOMPARE(editor.dialogs.saveQuestions.size(), 0);
}

// The window opens at once over a library not yet indexed, shows how far the reading is, and
// every letter typed meanwhile is kept and searched.
void TestLibraryWindow::typesWhileAColdIndexIsBuilt()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"large"_s);
    QVERIFY(writeLargeLibrary(folder, 3000));
    Editor editor;
    QVERIFY(editor.ok);
    editor.window.setLibrarySources(
        { LibrarySources::folder(folder) }, dir.filePath(u"cache/index"_s));

    LibraryWindow *library = openLibrary(editor, false);
    QVERIFY(library);
    typeWhileIndexing(library, u"zebra target"_s, 3001);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(library->matchModel()->rowCount(), 1);
    QCOMPARE(modelOfCurrent(library), u"Target Spot"_s);
    QCOMPARE(library->chosenEntry()->source, QDir::toNativeSeparators(folder));

    // Opened again, from the cache: no reading to show.
    library->reject();
    library = openLibrary(editor);
    QVERIFY(library);
    QVERIFY(!library->findChild<QProgressBar *>(u"libraryProgress"_s)->isVisible());
    QCOMPARE(library->matchModel()->rowCount(), 1);
}

// A search that matches only through a typo says what it was taken for; a fixture in two files
// is one row, its tooltip naming both.
void TestLibraryWindow::guessesMarkedOneFixtureOnce()
{
    Editor editor;
    QVERIFY(editor.ok);
    QTemporaryDir dir;
    LibraryWindow *library = openTestLibrary(editor, dir);
    QVERIFY(library);
    auto *count = library->findChild<QLabel *>(u"libraryCount"_s);
    QTest::keyClicks(library->searchBox(), u"sharpie"_s);
    QCOMPARE(library->matchModel()->rowCount(), 1);
    QCOMPARE(modelOfCurrent(library), u"Sharpy"_s);
    QVERIFY2(count->text().contains(u"Did you mean \"sharpy\"?"_s), qPrintable(count->text()));
    const QModelIndex first = library->matchModel()->index(0, LibraryMatchModel::Model);
    QVERIFY(first.data(Qt::FontRole).value<QFont>().italic());

    library->searchBox()->clear();
    QTest::keyClicks(library->searchBox(), u"mega pointe"_s);
    QCOMPARE(library->matchModel()->rowCount(), 1);
    QCOMPARE(count->text(), u"1 fixture"_s);
    const QModelIndex megaPointe = library->matchModel()->index(0, LibraryMatchModel::Source);
    QVERIFY(!megaPointe.data(Qt::FontRole).isValid());
    const QString tip = megaPointe.data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(u"Robe@Robin_MegaPointe.gdtf"_s)
            && tip.contains(u"Robe_Lighting@Robin_MegaPointe.gdtf"_s),
        qPrintable(tip));
}

// A folder added while the window is open is indexed as the first library was: the window
// keeps the keyboard, shows the reading and finds the folder's fixtures by its path.
void TestLibraryWindow::folderAddedWhileOpen()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"added"_s);
    QVERIFY(writeLargeLibrary(folder, 2000));
    Editor editor;
    QVERIFY(editor.ok);
    LibraryWindow *library = openTestLibrary(editor, dir);
    QVERIFY(library);
    editor.dialogs.folderNames << folder;
    auto *add = library->findChild<QPushButton *>(u"libraryAddFolder"_s);
    QVERIFY(add);
    add->click();
    // The small library's 16 files from the cache, and the new folder's.
    typeWhileIndexing(library, u"zebra"_s, 16 + 2001);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(library->matchModel()->rowCount(), 1);
    QCOMPARE(library->chosenEntry()->source, QDir::toNativeSeparators(folder));
    // The small library is still there.
    library->searchBox()->clear();
    QTest::keyClicks(library->searchBox(), u"sharpy"_s);
    QCOMPARE(library->matchModel()->rowCount(), 1);
}

QTEST_MAIN(TestLibraryWindow)
#include "test_librarywindow.moc"
