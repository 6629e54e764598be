#include "checkpanel.h"
#include "editorharness.h"
#include "files.h"

#include "model/catalogue.h"
#include "model/messages.h"
#include "profile/profilereader.h"

#include <QFile>
#include <QListWidget>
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

QStringList shownProblems(const Editor &editor)
{
    const QListWidget *list = editor.find<QListWidget>(QStringLiteral("checkList"));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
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

QTEST_MAIN(TestCheckPanel)
#include "test_checkpanel.moc"
