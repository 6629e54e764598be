#include "editorharness.h"
#include "files.h"

#include "editortexts.h"
#include "fixturehistory.h"
#include "model/catalogue.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

const QString Typical = dataPath("typical.LDF");

// A fixture that saves as it stands: SPOT with Pan and Tilt.
const QStringList Savable = { u"name SPOT"_s, u"count 2"_s, u"attr 1 %1"_s.arg(Attr::Pan),
    u"attr 2 %1"_s.arg(Attr::Tilt) };
const QString Gobo2 = u"attr 2 %1"_s.arg(Attr::Gobo);

// Runs one action as a user would do it, with mouse, keyboard, clipboard and the file
// dialogs' answers. Questions about unsaved work are answered with Discard.
//   name TEXT | count N | attr CHANNEL INDEX | label CHANNEL TEXT | value CHANNEL TEXT
//   key SEQUENCE | undo | redo | cell GRID COLUMN ROW LEVEL | paste GRID COLUMN ROW TEXT
//   delete GRID COLUMN FIRSTROW LASTROW | open FILE | import FILE | new
[[nodiscard]] bool act(Editor &editor, const QString &action, QTemporaryDir &dir)
{
    const QStringList word = action.split(u' ');
    const auto number = [&](int at) { return word.value(at).toInt(); };
    const auto pressKeys = [&](const QKeySequence &keys) {
        QTest::keySequence(
            QApplication::focusWidget() ? QApplication::focusWidget() : &editor.window, keys);
    };
    editor.dialogs.saveAnswers = { SaveAnswer::Discard };
    const QString &verb = word.front();
    if (verb == u"name") {
        Editor::typeInto(editor.find<QLineEdit>(u"nameBox"_s), word.value(1));
    } else if (verb == u"count") {
        editor.countBox()->setValue(number(1));
    } else if (verb == u"attr") {
        editor.choose(number(1), number(2));
        return editor.regainKeyboard();
    } else if (verb == u"label" || verb == u"value") {
        Editor::typeInto(
            editor.row<QLineEdit>(verb == u"label" ? "labelBox" : "valueBox", number(1)),
            word.value(2));
    } else if (verb == u"key" || verb == u"undo" || verb == u"redo") {
        pressKeys(verb == u"undo" ? QKeySequence(Qt::CTRL | Qt::Key_Z)
                : verb == u"redo" ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)
                                  : QKeySequence(word.value(1)));
    } else if (verb == u"cell" || verb == u"paste" || verb == u"delete") {
        LevelTableView *grid = editor.grid(qPrintable(word.value(1)));
        if (!grid)
            return false;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(number(3), number(2)));
        if (verb == u"cell") {
            QTest::keyClicks(grid, word.value(4));
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
        } else if (verb == u"paste") {
            QGuiApplication::clipboard()->setText(word.value(4).replace(u'/', u'\n'));
            QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        } else {
            grid->selectionModel()->select(
                QItemSelection(grid->model()->index(number(3), number(2)),
                    grid->model()->index(number(4), number(2))),
                QItemSelectionModel::ClearAndSelect);
            QTest::keyClick(grid, Qt::Key_Delete);
        }
    } else if (verb == u"open" || verb == u"import") {
        const QString copy = dir.filePath(word.value(1));
        QFile::remove(copy);
        if (!QFile::copy(dataPath(qPrintable(word.value(1))), copy))
            return false;
        editor.dialogs.openNames = { copy };
        editor.dialogs.choices = { 0 };
        editor.click("openButton");
    } else if (verb == u"new") {
        pressKeys(QKeySequence(Qt::CTRL | Qt::Key_N));
    } else {
        return false;
    }
    QCoreApplication::processEvents(); // a grid's cells become a step once the action is over
    return editor.dialogs.errors.isEmpty();
}

// The bytes "Save Fixture As " writes after the actions, or "refused: " and the messages when it
// refuses to save; empty when an action failed.
QByteArray savedAfter(const QStringList &actions, QTemporaryDir &dir, const QString &name)
{
    Editor editor;
    if (!editor.ok)
        return {};
    for (const QString &action : actions) {
        if (!act(editor, action, dir)) {
            qWarning() << "failed:" << action << editor.dialogs.errors;
            return {};
        }
    }
    const QString path = dir.filePath(name);
    editor.dialogs.saveNames = { path };
    editor.click("saveAsButton");
    if (!editor.dialogs.errors.isEmpty())
        return "refused: " + editor.dialogs.errors.join(u'\n').toUtf8();
    return readFile(path);
}

// Drags files onto a widget and drops them there, as a file manager does.
void dropOn(QWidget *target, const QList<QUrl> &urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

} // namespace

// Undo and redo of every kind of change, the question before work is lost, New, what the window
// takes dropped on it, and its file line.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void undoneEditsLeaveNoTrace_data();
    void undoneEditsLeaveNoTrace();
    void closing_data();
    void closing();
    void newAsksThenStartsAgain();
    void questionNamesTheWorkAndWhatComes_data();
    void questionNamesTheWorkAndWhatComes();
    void drops_data();
    void drops();
    void fileLine();
    void pagesScrollInASmallWindow();

private:
    QTemporaryDir m_dir;
};

void TestHistory::undoneEditsLeaveNoTrace_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("sameAs"); // the same edits without the undone ones

    QTest::newRow("typing in one box is one step")
        << Savable + QStringList { u"name AB"_s, u"undo"_s } << Savable;
    QTest::newRow("label and value, both undone, one redone") << Savable
            + QStringList { u"label 1 ab"_s, u"value 2 12"_s, u"undo"_s, u"undo"_s,
                  u"redo"_s } << Savable + QStringList { u"label 1 ab"_s };
    QTest::newRow("Ctrl+Y in a text box redoes the window's step")
        << Savable + QStringList { u"label 1 ab"_s, u"undo"_s, u"key Ctrl+Y"_s }
        << Savable + QStringList { u"label 1 ab"_s };
    QTest::newRow("a lowered count brings its rows back")
        << Savable + QStringList { u"count 1"_s, u"undo"_s } << Savable;
    QTest::newRow("a paste is one step, Ctrl+Y redoes it")
        << Savable
            + QStringList { Gobo2, u"key Ctrl+4"_s, u"paste goboGrid 0 0 8/128/255"_s, u"undo"_s,
                  u"key Ctrl+Y"_s, u"cell goboGrid 0 3 9"_s, u"undo"_s }
        << Savable + QStringList { Gobo2, u"key Ctrl+4"_s, u"paste goboGrid 0 0 8/128/255"_s };
    QTest::newRow("a cleared block is one step")
        << Savable
            + QStringList { Gobo2, u"key Ctrl+4"_s, u"paste goboGrid 0 0 8/128/255"_s,
                  u"delete goboGrid 0 1 2"_s, u"undo"_s }
        << Savable + QStringList { Gobo2, u"key Ctrl+4"_s, u"paste goboGrid 0 0 8/128/255"_s };
    // The entry's bindings and cleared marks go too: saving needs the page entered again.
    QTest::newRow("a page entry undone") << Savable
            + QStringList { Gobo2, u"key Ctrl+4"_s, u"undo"_s, u"key Ctrl+1"_s, u"key Ctrl+4"_s }
                                         << Savable + QStringList { Gobo2, u"key Ctrl+4"_s };
    QTest::newRow("a page entry undone leaves its page to enter") << Savable
            + QStringList { Gobo2, u"key Ctrl+4"_s, u"undo"_s } << Savable + QStringList { Gobo2 };
    QTest::newRow("undone down to before the gobo channel, on its page") << Savable
            + QStringList { Gobo2, u"key Ctrl+4"_s, u"paste goboGrid 0 0 8/128/255"_s, u"undo"_s,
                  u"undo"_s, u"undo"_s } << Savable;
    QTest::newRow("an open undone")
        << Savable + QStringList { u"open typical.LDF"_s, u"undo"_s } << Savable;
    QTest::newRow("an open and an edit, undone and redone") << Savable
            + QStringList { u"open typical.LDF"_s, u"name WASH"_s, u"undo"_s, u"undo"_s, u"redo"_s,
                  u"redo"_s } << Savable + QStringList { u"open typical.LDF"_s, u"name WASH"_s };
    QTest::newRow("an import undone")
        << Savable + QStringList { u"import minispot.qxf"_s, u"undo"_s } << Savable;
    QTest::newRow("New undone") << Savable + QStringList { u"value 1 7"_s, u"new"_s, u"undo"_s }
                                << Savable + QStringList { u"value 1 7"_s };
}

void TestHistory::undoneEditsLeaveNoTrace()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, sameAs);

    const QByteArray expected = savedAfter(sameAs, m_dir, u"expected.LDF"_s);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(savedAfter(actions, m_dir, u"actual.LDF"_s), expected);
}

void TestHistory::closing_data()
{
    QTest::addColumn<QStringList>("actions"); // after opening typical.LDF
    QTest::addColumn<QList<SaveAnswer>>("answers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written"); // the opened file was saved

    const QList<SaveAnswer> none;
    QTest::newRow("unmodified: not asked") << QStringList() << none << true << false;
    QTest::newRow("undone back to the file: not asked")
        << QStringList { u"name WASH"_s, u"undo"_s } << none << true << false;
    QTest::newRow("Discard") << QStringList { u"name WASH"_s } << QList { SaveAnswer::Discard }
                             << true << false;
    QTest::newRow("Cancel") << QStringList { u"name WASH"_s } << QList { SaveAnswer::Cancel }
                            << false << false;
    QTest::newRow("Save") << QStringList { u"name WASH"_s } << QList { SaveAnswer::Save } << true
                          << true;
    QTest::newRow("Save refused: a page not entered")
        << QStringList { u"attr 1 %1"_s.arg(Attr::Gobo) } << QList { SaveAnswer::Save } << false
        << false;
    // An import exists nowhere on disk, even when its edits are undone.
    QTest::newRow("an import: asked") << QStringList { u"import minispot.qxf"_s }
                                      << QList { SaveAnswer::Cancel } << false << false;
    QTest::newRow("an import, edited and undone: asked")
        << QStringList { u"import minispot.qxf"_s, u"name WASH"_s, u"undo"_s }
        << QList { SaveAnswer::Discard } << true << false;
    QTest::newRow("New, then Save with its dialog cancelled")
        << QStringList { u"new"_s, u"name WASH"_s } << QList { SaveAnswer::Save } << false << false;
}

void TestHistory::closing()
{
    QFETCH(QStringList, actions);
    QFETCH(QList<SaveAnswer>, answers);
    QFETCH(bool, closes);
    QFETCH(bool, written);

    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(act(editor, u"open typical.LDF"_s, m_dir));
    const QString file = m_dir.filePath(u"typical.LDF"_s);
    QVERIFY(QFile::resize(file, 0)); // what a save writes shows
    for (const QString &action : actions)
        QVERIFY(act(editor, action, m_dir));
    editor.dialogs.errors.clear();
    editor.dialogs.saveAnswers = answers;

    QCOMPARE(editor.window.close(), closes);
    QCOMPARE(editor.dialogs.saveQuestions.size(), answers.size());
    if (!answers.isEmpty()) {
        const QString name = actions.contains(u"new"_s)  ? u"WASH"_s
            : actions.contains(u"import minispot.qxf"_s) ? u"MiniSpo7"_s
                                                         : u"typical.LDF"_s;
        QCOMPARE(editor.dialogs.saveQuestions.front(),
            u"Save the changes to %1 before closing?"_s.arg(name));
    }
    QCOMPARE(!readFile(file).isEmpty(), written);
    QCOMPARE(editor.window.isVisible(), !closes);
    QCOMPARE(editor.window.isModified(), !answers.isEmpty() && !written);
}

void TestHistory::newAsksThenStartsAgain()
{
    Editor editor;
    QVERIFY(editor.ok);
    for (const QString &action : Savable + QStringList { Gobo2, u"key Ctrl+4"_s })
        QVERIFY(act(editor, action, m_dir));
    QCOMPARE(editor.window.currentPage(), Page::GoboShow);

    editor.dialogs.saveAnswers = { SaveAnswer::Cancel };
    QTest::keyClick(&editor.window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.saveQuestions,
        QStringList { u"Save the changes to SPOT before starting a new fixture?"_s });
    QCOMPARE(editor.window.fixture().name, u"SPOT"_s);

    editor.dialogs.saveAnswers = { SaveAnswer::Discard };
    QTest::keyClick(&editor.window, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(editor.window.fixture() == Fixture());
    QCOMPARE(editor.window.currentPage(), Page::Main);
    QCOMPARE(editor.find<QLineEdit>(u"nameBox"_s)->text(), QString());
    QCOMPARE(editor.countBox()->value(), 0);
    QVERIFY(!editor.window.isModified());
    // Nothing to lose now: not asked again.
    QTest::keyClick(&editor.window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.saveQuestions.size(), 2);
}

void TestHistory::questionNamesTheWorkAndWhatComes_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("next"); // close, open (the button), import (a named file), new
    QTest::addColumn<QString>("question");

    QTest::newRow("named, opening") << u"name SPOT"_s << u"open"_s
                                    << u"Save the changes to SPOT before opening another file?"_s;
    QTest::newRow("named, importing")
        << u"name SPOT"_s << u"import"_s << u"Save the changes to SPOT before importing?"_s;
    QTest::newRow("no name, closing")
        << u"count 1"_s << u"close"_s << u"Save the changes to the new fixture before closing?"_s;
    QTest::newRow("no name, opening")
        << u"count 1"_s << u"open"_s
        << u"Save the changes to the new fixture before opening another file?"_s;
    QTest::newRow("no name, importing")
        << u"count 1"_s << u"import"_s
        << u"Save the changes to the new fixture before importing?"_s;
    QTest::newRow("no name, New")
        << u"count 1"_s << u"new"_s
        << u"Save the changes to the new fixture before starting a new fixture?"_s;
}

// The question before unsaved work goes names the work, or the new fixture where it has no name
// yet, and what comes next. "Open . . ." asks before the file is chosen; a file named on the
// command line or dropped is known to be an import.
void TestHistory::questionNamesTheWorkAndWhatComes()
{
    QFETCH(QString, edit);
    QFETCH(QString, next);
    QFETCH(QString, question);

    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(act(editor, edit, m_dir));
    if (next == u"close") {
        editor.dialogs.saveAnswers = { SaveAnswer::Cancel };
        QVERIFY(!editor.window.close());
    } else if (next == u"import") {
        const QString copy = m_dir.filePath(u"minispot.qxf"_s);
        QFile::remove(copy);
        QVERIFY(QFile::copy(dataPath("minispot.qxf"), copy));
        editor.dialogs.saveAnswers = { SaveAnswer::Discard };
        editor.dialogs.choices = { 0 };
        QVERIFY(editor.window.openNamedProfile(copy));
    } else {
        QVERIFY(act(editor, next == u"open" ? u"open typical.LDF"_s : next, m_dir));
    }
    QCOMPARE(editor.dialogs.saveQuestions, QStringList { question });
}

void TestHistory::drops_data()
{
    QTest::addColumn<QStringList>("files"); // in the test's folder; "/" ends a folder
    QTest::addColumn<QString>("error"); // empty: the file is taken
    QTest::addColumn<QString>("name"); // the fixture's name afterwards

    QTest::newRow("profile") << QStringList { u"typical.LDF"_s } << QString() << u"SPOT"_s;
    QTest::newRow("fixture definition")
        << QStringList { u"minispot.qxf"_s } << QString() << u"MiniSpo7"_s;
    QTest::newRow("folder") << QStringList { u"shows/"_s } << u"is a folder"_s << u"OLD"_s;
    QTest::newRow("two profiles") << QStringList { u"typical.LDF"_s, u"spot.LDF"_s }
                                  << u"Several files"_s << u"OLD"_s;
    QTest::newRow("another type") << QStringList { u"notes.doc"_s } << u"neither a profile"_s
                                  << u"OLD"_s;
}

void TestHistory::drops()
{
    QFETCH(QStringList, files);
    QFETCH(QString, error);
    QFETCH(QString, name);

    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(act(editor, u"name OLD"_s, m_dir));
    QList<QUrl> urls;
    for (const QString &file : files) {
        const QString path = m_dir.filePath(file);
        QFile::remove(path);
        if (file.endsWith(u'/'))
            QVERIFY(QDir().mkpath(path));
        else if (QFile::exists(dataPath(qPrintable(file))))
            QVERIFY(QFile::copy(dataPath(qPrintable(file)), path));
        else
            QVERIFY(writeFile(path, "show notes"));
        urls << QUrl::fromLocalFile(path);
    }
    editor.dialogs.saveAnswers = { SaveAnswer::Discard };
    editor.dialogs.choices = { 0 };

    // Dropped on a box of the page: the window takes it, the box does not.
    dropOn(editor.find<QLineEdit>(u"nameBox"_s), urls);
    QCoreApplication::processEvents();

    if (error.isEmpty()) {
        QCOMPARE(editor.dialogs.errors, QStringList());
        QCOMPARE(editor.dialogs.saveQuestions.size(), 1);
    } else {
        QCOMPARE(editor.dialogs.errors.size(), 1);
        QVERIFY2(editor.dialogs.errors.front().contains(error),
            qPrintable(editor.dialogs.errors.front()));
        // Each refusal ends with what the window does take.
        QVERIFY2(editor.dialogs.errors.front().endsWith(
                     u". Drop one profile (.LDF) or one fixture definition to import."_s),
            qPrintable(editor.dialogs.errors.front()));
        QVERIFY(editor.dialogs.saveQuestions.isEmpty());
    }
    QCOMPARE(editor.window.fixture().name, name);
    QCOMPARE(editor.find<QLineEdit>(u"nameBox"_s)->text(), name);
}

void TestHistory::fileLine()
{
    Editor editor;
    QVERIFY(editor.ok);
    auto *line = editor.find<QLabel>(u"fileStatus"_s);
    QCOMPARE(line->text(), u"not saved yet"_s);
    QVERIFY(act(editor, u"name OLD"_s, m_dir));
    QCOMPARE(line->text(), u"not saved yet (modified)"_s);
    QVERIFY(act(editor, u"open typical.LDF"_s, m_dir));
    QCOMPARE(line->text(), u"typical.LDF"_s);
    QVERIFY(act(editor, u"value 1 9"_s, m_dir));
    QCOMPARE(line->text(), u"typical.LDF (modified)"_s);
    QTest::keyClick(&editor.window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(line->text(), u"typical.LDF"_s);
    // Undo after a save: "Save" still writes there, and the work differs from it again.
    QVERIFY(act(editor, u"undo"_s, m_dir));
    QCOMPARE(line->text(), u"typical.LDF (modified)"_s);
    QCOMPARE(editor.window.windowTitle(), u"Orvia QX7 Profile Creator"_s);
    // Undoing the open gives back where "Save" wrote before it (nowhere yet); redoing it, the
    // file again.
    QVERIFY(act(editor, u"undo"_s, m_dir));
    QCOMPARE(line->text(), u"not saved yet (modified)"_s);
    QVERIFY(!editor.window.file().pathSet);
    QVERIFY(act(editor, u"redo"_s, m_dir));
    QCOMPARE(editor.window.file().path, m_dir.filePath(u"typical.LDF"_s));
    // An import is on no disk: modified until saved, and New asks.
    QVERIFY(act(editor, u"import minispot.qxf"_s, m_dir));
    QCOMPARE(line->text(), u"not saved yet (modified)"_s);
    editor.dialogs.saveQuestions.clear();
    editor.dialogs.saveAnswers = { SaveAnswer::Cancel };
    QTest::keyClick(&editor.window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.saveQuestions,
        QStringList { u"Save the changes to MiniSpo7 before starting a new fixture?"_s });
}

void TestHistory::pagesScrollInASmallWindow()
{
    Editor editor;
    QVERIFY(editor.ok);
    // As narrow as the page bar allows, and low.
    const QSize small(editor.window.minimumSizeHint().width(), 300);
    editor.window.resize(small);
    QTRY_COMPARE(editor.window.size(), small);
    auto *scroller = editor.find<QScrollArea>(u"pageScroller"_s);
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    // The colour-mix grid is wider than the window: every column can be reached, the page
    // scrolling or, where the page bar (with "Library . . .") leaves the page room enough,
    // the grid itself.
    QTest::keyClick(&editor.window, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(editor.window.currentPage(), Page::ColourMix);
    auto *grid = editor.find<QAbstractScrollArea>(u"colourMixGrid"_s);
    QVERIFY(grid);
    QTRY_VERIFY(scroller->horizontalScrollBar()->maximum() > 0
        || grid->horizontalScrollBar()->maximum() > 0);
    editor.window.resize(editor.window.sizeHint());
    QTRY_COMPARE(scroller->verticalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestHistory)
#include "test_history.moc"
