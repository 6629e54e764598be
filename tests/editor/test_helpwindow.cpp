#include "appearance.h"
#include "editorharness.h"
#include "editortexts.h"
#include "files.h"
#include "helpwindow.h"
#include "leveltablemodel.h"
#include "session/recentfiles.h"
#include "swatchview.h"

#include <QCheckBox>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// How far apart two colours read, as the eye sorts them by lightness.
int lightnessGap(const QColor &a, const QColor &b)
{
    return qAbs(a.lightness() - b.lightness());
}

} // namespace

// F1's window, the README's table of keys that comes from the same list, About, and the dark
// stage look that the window switches and the settings keep.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void readmeHoldsTheKeyTable();
    void f1ShowsKeysStepsAndManuals();
    void aboutNamesVersionLicenceAndNotices();
    void everyKeyOfTheTableIsTaken();
    void darkLookKeepsTheMeanings();
    void darkLookIsRemembered();

private:
    QTemporaryDir m_settings;
};

void TestHelpWindow::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestHelpWindow::cleanup()
{
    Appearance::setDarkLook(false);
}

// One list of keys: the README shows it as the help window does.
void TestHelpWindow::readmeHoldsTheKeyTable()
{
    const QString readme = QString::fromUtf8(readFile(dataPath("../../README.md")));
    QVERIFY(!readme.isEmpty());
    const QString table = HelpWindow::keyTableMarkdown();
    QVERIFY2(readme.contains(table), qPrintable(u"README.md should hold:\n"_s + table));
}

void TestHelpWindow::f1ShowsKeysStepsAndManuals()
{
    Editor editor;
    QVERIFY(editor.ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    HelpWindow *help = editor.window.helpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    const QString text = help->helpText()->toPlainText();
    for (const Text::KeyRow &row : Text::keyRows()) {
        QVERIFY2(text.contains(row.keys), qPrintable(row.keys));
        QVERIFY2(text.contains(row.does), qPrintable(row.does));
    }
    for (const QString &step : Text::howToSteps())
        QVERIFY2(text.contains(step), qPrintable(step));
    // The build tree has the manuals where an installed program has them.
    const QString html = help->helpText()->toHtml();
    for (const char *manual : { "import.md", "gdtf-import.md", "json.md" }) {
        const QString link = QUrl::fromLocalFile(
            QDir(HelpWindow::manualsFolder()).filePath(QLatin1StringView(manual)))
                                 .toString();
        QVERIFY2(html.contains(link), qPrintable(link));
        QVERIFY(QFileInfo(QUrl(link).toLocalFile()).isFile());
    }
}

void TestHelpWindow::aboutNamesVersionLicenceAndNotices()
{
    HelpWindow help;
    help.showAbout();
    const QString text = help.aboutText()->toPlainText();
    QVERIFY(text.contains(Text::aboutVersion(QStringLiteral(QX7_VERSION))));
    QVERIFY(text.contains(u"MIT"_s));
    // The shipped Open Fixture Library's own notice, word for word.
    const QString notice = QString::fromUtf8(readFile(dataPath("../../data/ofl/LICENSE")));
    QVERIFY(notice.contains(u"Florian & Felix Edelmann"_s));
    QVERIFY2(text.contains(notice.trimmed()), qPrintable(text));
    QVERIFY(text.contains(u"data/ofl/"_s));
    QVERIFY(text.contains(u"data/gdtf/"_s));
}

// Each key of the table does something in the window: none is only written down.
void TestHelpWindow::everyKeyOfTheTableIsTaken()
{
    Editor editor;
    QVERIFY(editor.ok);
    QList<QKeySequence> taken;
    for (const QAction *action : editor.window.findChildren<QAction *>())
        taken << action->shortcuts();
    for (const Text::KeyRow &row : Text::keyRows()) {
        QStringList keys = row.keys.split(u", "_s);
        if (row.keys.contains(u'…'))
            keys = QStringList { u"Ctrl+1"_s, u"Ctrl+2"_s, u"Ctrl+3"_s, u"Ctrl+4"_s };
        for (const QString &key : std::as_const(keys))
            QVERIFY2(taken.contains(QKeySequence(key)), qPrintable(key));
    }
}

// The dark look draws the grids from the palette: light text on dark cells, an idle column
// deeper than one in use, an in-use header still green and an idle one still blue, and swatch
// frames that stand out from the dark page.
void TestHelpWindow::darkLookKeepsTheMeanings()
{
    const QColor lightInUse = GridLook::inUseCell();
    QCOMPARE(lightInUse, QColor(255, 255, 255));
    QCOMPARE(GridLook::inUseHeader(), QColor(0, 255, 0));

    Appearance::setDarkLook(true);
    QCOMPARE(QApplication::style()->name(), u"fusion"_s);
    QVERIFY(Appearance::isDark(QApplication::palette()));
    const QColor inUse = GridLook::inUseCell();
    const QColor idle = GridLook::idleCell();
    const QColor text = GridLook::text();
    QVERIFY(inUse.lightness() < 64);
    QVERIFY(lightnessGap(text, inUse) > 150);
    QVERIFY(lightnessGap(text, idle) > 150);
    QVERIFY(idle.lightness() < inUse.lightness());
    const QColor header = GridLook::inUseHeader();
    const QColor caption = GridLook::caption();
    QVERIFY(header.green() > header.red() + 40 && header.green() > header.blue() + 40);
    QVERIFY(caption.blue() > caption.red() && caption.blue() >= caption.green());
    QVERIFY(lightnessGap(text, header) > 100 && lightnessGap(text, caption) > 100);
    QVERIFY(lightnessGap(SwatchView::frameColour(), inUse) > 100);

    Appearance::setDarkLook(false);
    QCOMPARE(GridLook::inUseCell(), lightInUse);
    QVERIFY(!Appearance::isDark(QApplication::palette()));
}

// Ctrl+Shift+D, or the box in the help window, switches the look; the next start takes it
// from the settings, and anything else stored there is the desktop's look.
void TestHelpWindow::darkLookIsRemembered()
{
    const std::unique_ptr<QSettings> settings = RecentFiles::userSettings();
    {
        Editor editor;
        QVERIFY(editor.ok);
        editor.window.setSettings(settings.get());
        QTest::keyClick(
            QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Appearance::darkLook());
        editor.window.showHelp();
        QVERIFY(editor.window.helpWindow()->darkBox()->isChecked());
        editor.window.helpWindow()->darkBox()->click();
        QVERIFY(!Appearance::darkLook());
        editor.window.helpWindow()->darkBox()->click();
        QVERIFY(Appearance::darkLook());
    }
    Appearance::setDarkLook(false);
    const std::unique_ptr<QSettings> next = RecentFiles::userSettings();
    Appearance::applyRemembered(*next);
    QVERIFY(Appearance::darkLook());
    QCOMPARE(QApplication::style()->name(), u"fusion"_s);

    next->setValue(u"look/dark"_s, 7);
    Appearance::applyRemembered(*next);
    QVERIFY(!Appearance::darkLook());
}

QTEST_MAIN(TestHelpWindow)
#include "test_helpwindow.moc"
