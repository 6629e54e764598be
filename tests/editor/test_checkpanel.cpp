#include "checkpanel.h"
#include "editorharness.h"
#include "files.h"

#include "model/catalogue.h"
#include "model/messages.h"
#include "profile/profilereader.h"

#include "editortexts.h"

#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

using namespace qx7;
using qx7::test::readFile;

namespace {

// The typical use up to its "Save": its channels, then "Gobo--Show" with three gobo levels.
[[nodiscard]] bool typicalUse(Editor &editor)
{
    return editor.chooseTypicalChannels()
        && editor.typeGoboLevels(
            { QStringLiteral("8"), QStringLiteral("128"), QStringLiteral("200") });
}

// The list's entries: the problems, then the warnings.
QStringList shownEntries(const Editor &editor)
{
    const QListWidget *list = editor.find<QListWidget>(QStringLiteral("checkList"));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList shownProblems(const Editor &editor)
{
    const auto *panel = editor.find<CheckPanel>(QStringLiteral("checkPanel"));
    return shownEntries(editor).first(panel->problems().size());
}

// A double-click as the platform delivers it: press, release, press, double-click, release.
void doubleClickProblem(Editor &editor, int at)
{
    auto *list = editor.find<QListWidget>(QStringLiteral("checkList"));
    QWidget *viewport = list->viewport();
    const QPoint point = list->visualItemRect(list->item(at)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    QTest::mousePress(viewport, Qt::LeftButton, {}, point);
    QMouseEvent twice(QEvent::MouseButtonDblClick, point, viewport->mapToGlobal(point),
        Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &twice);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
}

} // namespace

class TestCheckPanel : public QObject
{
    Q_OBJECT

private slots:
    void changedColourChannelKeepsSaveFromWriting();
    void listFollowsEditsAndLeadsToTheProblem();
    void keysGoFromProblemToProblem();
    void warningsFollowTheProblems();
    void fixIsOneStepAndDismissalIsRemembered();
};

void TestCheckPanel::changedColourChannelKeepsSaveFromWriting()
{
    QTemporaryDir dir;
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(typicalUse(editor));
    const QString name = dir.filePath(QStringLiteral("spot"));
    editor.dialogs.saveNames << name;
    editor.click("saveButton");
    QCOMPARE(editor.dialogs.errors, QStringList());
    const QByteArray saved = readFile(name + QStringLiteral(".LDF"));
    QVERIFY(!saved.isEmpty());
    QTRY_COMPARE(shownProblems(editor), QStringList());

    // Blue becomes Pan on the main page; "RGBWAU" still holds channel 5.
    editor.click("fixturePropertiesButton");
    editor.choose(5, Attr::Pan);
    QVERIFY(editor.regainKeyboard());
    editor.click("saveButton");
    QCOMPARE(editor.dialogs.errors, QStringList { Msg::enterColourMix() });
    QCOMPARE(readFile(name + QStringLiteral(".LDF")), saved);
    QTRY_COMPARE(
        shownProblems(editor), QStringList { Msg::checkPagePending(Msg::colourMixPage()) });

    // Entering the page rebinds it: the colour table then names red and green alone.
    editor.click("colourMixButton");
    QTRY_COMPARE(shownProblems(editor), QStringList());
    editor.click("saveButton");
    QCOMPARE(editor.dialogs.errors, QStringList { Msg::enterColourMix() });
    const Result<Profile> resaved = ProfileReader::parse(readFile(name + QStringLiteral(".LDF")));
    QVERIFY(resaved.value && resaved.value->colour);
    QCOMPARE(resaved.value->colour->channels, (QList<int> { 3, 4 }));
}

void TestCheckPanel::listFollowsEditsAndLeadsToTheProblem()
{
    Editor editor;
    QVERIFY(editor.ok);
    auto *panel = editor.find<CheckPanel>(QStringLiteral("checkPanel"));
    QCOMPARE(shownProblems(editor), (QStringList { Msg::checkNameEmpty(), Msg::checkCountZero() }));
    QVERIFY(!panel->list()->isVisible());
    QTest::mouseClick(panel->toggle(), Qt::LeftButton);
    QVERIFY(panel->list()->isVisible());

    Editor::typeInto(editor.find<QLineEdit>(QStringLiteral("nameBox")), QStringLiteral("SPOT"));
    editor.setCount(1);
    QTRY_COMPARE(shownProblems(editor),
        (QStringList {
            Msg::checkAttributeEmpty(1), Msg::checkValueEmpty(1), Msg::checkLabelEmpty(1) }));
    QSignalSpy chosen(panel, &CheckPanel::problemChosen);
    doubleClickProblem(editor, 2);
    QTRY_COMPARE(chosen.size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), editor.row<QWidget>("labelBox", 1));

    // A colour step missing one level: the double-click enters "RGBWAU" and goes to the cell.
    Editor typical;
    QVERIFY(typical.ok);
    QVERIFY(typicalUse(typical));
    typical.click("colourMixButton");
    LevelTableView *colours = typical.grid("colourMixGrid");
    QVERIFY(colours->model()->setData(colours->model()->index(23, 1), QString()));
    typical.click("fixturePropertiesButton");
    typical.find<CheckPanel>(QStringLiteral("checkPanel"))->setExpanded(true);
    const QString missing = Msg::checkColourStep(Msg::colourMixPage(), 24, 1, 4);
    QTRY_COMPARE(shownProblems(typical), QStringList { missing });
    doubleClickProblem(typical, 0);
    QTRY_COMPARE(typical.visiblePage(), QStringLiteral("colourMixPage"));
    QCOMPARE(colours->currentIndex(), colours->model()->index(23, 1));
    QTRY_COMPARE(QApplication::focusWidget(), colours);
}

// F8 and Shift+F8 go round the problems as a compiler's list does; Tab reaches the panel.
void TestCheckPanel::keysGoFromProblemToProblem()
{
    Editor editor;
    QVERIFY(editor.ok);
    Editor::typeInto(editor.find<QLineEdit>(QStringLiteral("nameBox")), QStringLiteral("SPOT"));
    editor.setCount(1);
    auto *panel = editor.find<CheckPanel>(QStringLiteral("checkPanel"));
    QTRY_COMPARE(shownProblems(editor).size(), 3); // attribute, value and label of channel 1
    QVERIFY(!panel->isExpanded());

    const auto press = [](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, modifiers);
    };
    const QWidget *attribute = editor.row<QWidget>("attributeBox", 1);
    const QWidget *value = editor.row<QWidget>("valueBox", 1);
    const QWidget *label = editor.row<QWidget>("labelBox", 1);
    press({});
    QVERIFY(panel->isExpanded());
    QCOMPARE(panel->list()->currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), attribute);
    press({});
    QCOMPARE(QApplication::focusWidget(), value);
    press({});
    QCOMPARE(QApplication::focusWidget(), label);
    press({}); // round to the first
    QCOMPARE(QApplication::focusWidget(), attribute);
    press(Qt::ShiftModifier); // and back to the last
    QCOMPARE(QApplication::focusWidget(), label);

    // Tab from the last control of the window reaches the panel's button, then its list, where
    // Enter goes to the problem shown.
    QWidget *last = editor.find<QWidget>(QStringLiteral("liveButton"));
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel->toggle());
    QTest::keyClick(panel->toggle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel->list());
    panel->list()->setCurrentRow(1);
    QTest::keyClick(panel->list(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), value);
}

namespace {

// SPOT with a Dimmer labelled "Red" and a Generic Channel labelled "Gobo": two warnings, the
// second with a fix.
[[nodiscard]] bool twoWarnings(Editor &editor)
{
    Editor::typeInto(editor.find<QLineEdit>(QStringLiteral("nameBox")), QStringLiteral("SPOT"));
    editor.setCount(2);
    editor.choose(1, Attr::Dimmer);
    editor.choose(2, Attr::Generic);
    if (!editor.regainKeyboard())
        return false;
    Editor::typeInto(editor.row<QWidget>("labelBox", 1), QStringLiteral("Red"));
    Editor::typeInto(editor.row<QWidget>("labelBox", 2), QStringLiteral("Gobo"));
    return true;
}

} // namespace

// Warnings come after the problems, marked, and F8 reaches them; they never stop "Save".
void TestCheckPanel::warningsFollowTheProblems()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(twoWarnings(editor));
    auto *panel = editor.find<CheckPanel>(QStringLiteral("checkPanel"));
    QTRY_COMPARE(panel->warnings().size(), 2);
    QCOMPARE(panel->toggle()->text(), Text::checkTitle(0, 2));
    QCOMPARE(panel->toggle()->text(), QStringLiteral("Check: ready to save, 2 warnings"));
    const QStringList entries = shownEntries(editor);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0], Text::checkWarningItem(panel->warnings()[0].where.text));
    QVERIFY(entries[0].startsWith(QStringLiteral("Warning: Channel 1: ")));

    // A problem comes first: channel 3 without attribute, value or label.
    editor.setCount(3);
    QTRY_COMPARE(shownEntries(editor).size(), 5);
    QCOMPARE(panel->toggle()->text(), Text::checkTitle(3, 2));
    QCOMPARE(shownEntries(editor)[3], entries[0]);

    // F8 goes on from the last problem to the warnings: to channel 1's label, then channel 2.
    for (int problem = 0; problem < 3; ++problem)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QCOMPARE(panel->currentWarning(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QVERIFY(panel->currentWarning());
    QCOMPARE(panel->currentWarning()->rule, WarningRule::LabelNamesOther);
    QCOMPARE(QApplication::focusWidget(), editor.row<QWidget>("labelBox", 1));
    QVERIFY(!panel->fixButton()->isVisible());
    QVERIFY(panel->dismissButton()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QCOMPARE(QApplication::focusWidget(), editor.row<QWidget>("attributeBox", 2));
    QVERIFY(panel->fixButton()->isVisible());
    QCOMPARE(panel->fixButton()->text(), QStringLiteral("Make it Gobo"));

    // Ctrl+F8 applies the fix of the warning F8 went to, Ctrl+Shift+F8 dismisses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, Qt::ControlModifier);
    QCOMPARE(editor.window.fixture().rows[1].attribute, Attr::Gobo);
    QTRY_COMPARE(panel->warnings().size(), 1);
    // Shift+F8 goes back from the last problem to the warning left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, Qt::ShiftModifier);
    QVERIFY(panel->currentWarning());
    QCOMPARE(panel->currentWarning()->rule, WarningRule::LabelNamesOther);
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(panel->warnings().size(), 0);
    QCOMPARE(QApplication::focusWidget(), editor.row<QWidget>("labelBox", 1));

    // Warnings never stop "Save".
    editor.clickArrow(QStyle::SC_SpinBoxDown);
    QTRY_COMPARE(shownEntries(editor).size(), 0);
    QTemporaryDir dir;
    editor.dialogs.saveNames << dir.filePath(QStringLiteral("spot"));
    editor.click("saveButton");
    QCOMPARE(editor.dialogs.errors, QStringList());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("spot.LDF"))));
}

void TestCheckPanel::fixIsOneStepAndDismissalIsRemembered()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("editor.ini")), QSettings::IniFormat);
    Editor editor;
    QVERIFY(editor.ok);
    editor.window.setSettings(&settings);
    QVERIFY(twoWarnings(editor));
    auto *panel = editor.find<CheckPanel>(QStringLiteral("checkPanel"));
    QTRY_COMPARE(panel->warnings().size(), 2);
    const Fixture before = editor.window.fixture();

    // The fix from the list's context menu: Gobo, the label kept; one undo takes it back.
    panel->setExpanded(true);
    panel->list()->setCurrentRow(1);
    QTimer::singleShot(0, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Make it Gobo"));
        menu->actions().first()->trigger();
        menu->close();
    });
    const QRect item = panel->list()->visualItemRect(panel->list()->item(1));
    emit panel->list()->customContextMenuRequested(item.center());
    QCOMPARE(editor.window.fixture().rows[1].attribute, Attr::Gobo);
    QCOMPARE(editor.window.fixture().rows[1].label, QStringLiteral("Gobo"));
    QTRY_COMPARE(panel->warnings().size(), 1);
    QVERIFY(editor.regainKeyboard());
    const auto press = [&](const QKeySequence &keys) {
        QTest::keySequence(
            QApplication::focusWidget() ? QApplication::focusWidget() : &editor.window, keys);
    };
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(editor.window.fixture(), before);
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(editor.window.fixture().rows[1].attribute, Attr::Gobo);

    // Dismissed for SPOT: kept in the settings, not in the fixture; another name shows it.
    QTRY_COMPARE(panel->warnings().size(), 1);
    panel->list()->setCurrentRow(0);
    QTest::mouseClick(panel->dismissButton(), Qt::LeftButton);
    QCOMPARE(panel->warnings().size(), 0);
    QCOMPARE(panel->toggle()->text(), QStringLiteral("Check: ready to save"));
    QCOMPARE(settings.value(QStringLiteral("checks/dismissed")).toStringList(),
        QStringList { QStringLiteral("label-names-other-attribute:SPOT") });
    Editor::typeInto(editor.find<QLineEdit>(QStringLiteral("nameBox")), QStringLiteral("WASH"));
    QTRY_COMPARE(panel->warnings().size(), 1);

    // A new editor reads it back.
    Editor next;
    QVERIFY(next.ok);
    next.window.setSettings(&settings);
    QVERIFY(twoWarnings(next));
    auto *nextPanel = next.find<CheckPanel>(QStringLiteral("checkPanel"));
    QTRY_COMPARE(nextPanel->warnings().size(), 1);
    QCOMPARE(nextPanel->warnings().first().rule, WarningRule::GenericNamesAttribute);
}

QTEST_MAIN(TestCheckPanel)
#include "test_checkpanel.moc"
