#include "editorharness.h"
#include "files.h"

#include "editortexts.h"
#include "pagebar.h"
#include "session/recentfiles.h"

#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// One run of the editor with the user's settings: they are read at start, as main() does.
struct Run
{
    Run() { editor.window.setRecentFiles(&recent); }

    QMenu *menu() const { return editor.find<PageBar>(u"pageBar"_s)->recentMenu(); }
    // The file names the menu lists, newest first.
    QStringList listed() const
    {
        QStringList names;
        for (const QAction *action : menu()->actions()) {
            if (action->isEnabled())
                names << action->text().section(u"  "_s, 1, 1);
        }
        return names;
    }
    // Opens each file with "Open . . .", in turn.
    void open(const QStringList &paths)
    {
        for (const QString &path : paths) {
            editor.dialogs.openNames << path;
            editor.click("openButton");
        }
    }
    QAction *entry(const QString &name) const
    {
        for (QAction *action : menu()->actions()) {
            if (action->text().section(u"  "_s, 1, 1) == name)
                return action;
        }
        return nullptr;
    }

    std::unique_ptr<QSettings> settings = RecentFiles::userSettings();
    RecentFiles recent { *settings };
    Editor editor;
};

} // namespace

// The recent files across runs of the editor, in a settings folder of the test's own.
class TestRecentFilesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keptAcrossRestarts();
    void goneFileIsToldAndDropped();
    void chosenFromTheKeyboard();

private:
    QString copyOf(const char *name) const;

    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<QTemporaryDir> m_files;
};

void TestRecentFilesWindow::init()
{
    m_settings = std::make_unique<QTemporaryDir>();
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid() && m_files->isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings->path());
}

QString TestRecentFilesWindow::copyOf(const char *name) const
{
    const QString path = m_files->filePath(QLatin1StringView(name));
    QFile::copy(dataPath(name), path);
    return path;
}

// Opened, imported (by its source) and saved, newest first; the next start lists the same.
void TestRecentFilesWindow::keptAcrossRestarts()
{
    const QString typical = copyOf("typical.LDF");
    const QString mini = copyOf("minispot.qxf");
    {
        Run run;
        QVERIFY(run.editor.ok);
        QCOMPARE(run.listed(), QStringList());
        QCOMPARE(run.menu()->actions().size(), 1); // "No recent files", disabled
        run.editor.dialogs.openNames << typical << mini;
        run.editor.dialogs.choices << 0;
        run.editor.click("openButton");
        run.editor.click("openButton");
        QCOMPARE(run.listed(), (QStringList { u"minispot.qxf"_s, u"typical.LDF"_s }));
        // The import is saved under a name of its own.
        run.editor.dialogs.saveNames << m_files->filePath(u"mini.LDF"_s);
        run.editor.click("saveButton");
        QVERIFY2(
            run.editor.dialogs.errors.isEmpty(), qPrintable(run.editor.dialogs.errors.join(u'\n')));
        QCOMPARE(
            run.listed(), (QStringList { u"mini.LDF"_s, u"minispot.qxf"_s, u"typical.LDF"_s }));
    }
    Run next;
    QVERIFY(next.editor.ok);
    QCOMPARE(next.listed(), (QStringList { u"mini.LDF"_s, u"minispot.qxf"_s, u"typical.LDF"_s }));
    QCOMPARE(next.recent.startFolder(), m_files->path());
    // Opened again from the list, it comes first.
    next.entry(u"typical.LDF"_s)->trigger();
    QCOMPARE(next.editor.window.fixture().name, u"SPOT"_s);
    QCOMPARE(next.listed().first(), u"typical.LDF"_s);
}

// A file deleted, or a folder in its place, is said so when chosen, the work is left as it
// was, and it is gone from the list in this run and the next.
void TestRecentFilesWindow::goneFileIsToldAndDropped()
{
    const QString typical = copyOf("typical.LDF");
    const QString spot = copyOf("spot.LDF");
    {
        Run run;
        QVERIFY(run.editor.ok);
        run.open({ typical, spot });
        QCOMPARE(run.listed(), (QStringList { u"spot.LDF"_s, u"typical.LDF"_s }));
    }
    QVERIFY(QFile::remove(typical));
    QVERIFY(QFile::remove(spot));
    QVERIFY(QDir(m_files->path()).mkdir(u"spot.LDF"_s));

    Run run;
    QVERIFY(run.editor.ok);
    run.editor.typeInto(run.editor.find<QLineEdit>(u"nameBox"_s), u"WORK"_s);
    for (const QString &gone : { typical, spot }) {
        run.editor.dialogs.errors.clear();
        run.entry(QFileInfo(gone).fileName())->trigger();
        QCOMPARE(run.editor.dialogs.errors,
            QStringList { Text::recentGone(QDir::toNativeSeparators(gone)) });
    }
    QVERIFY(run.editor.dialogs.saveQuestions.isEmpty());
    QCOMPARE(run.editor.window.fixture().name, u"WORK"_s);
    QCOMPARE(run.listed(), QStringList());

    Run next;
    QCOMPARE(next.listed(), QStringList());
}

// Ctrl+Shift+O drops the list down under "Open . . ." (so does the arrow beside it); the
// entry's number opens it.
void TestRecentFilesWindow::chosenFromTheKeyboard()
{
    const QString typical = copyOf("typical.LDF");
    const QString spot = copyOf("spot.LDF");
    Run run;
    QVERIFY(run.editor.ok);
    run.open({ typical, spot });
    QCOMPARE(run.editor.find<QToolButton>(u"recentButton"_s)->menu(), run.menu());

    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(run.menu()->isVisible());
    QTest::keyClick(run.menu(), Qt::Key_2);
    QTRY_VERIFY(!run.menu()->isVisible());
    QCOMPARE(run.editor.window.file().target(), typical);
    QCOMPARE(run.listed(), (QStringList { u"typical.LDF"_s, u"spot.LDF"_s }));
}

QTEST_MAIN(TestRecentFilesWindow)
#include "test_recentfiles.moc"
