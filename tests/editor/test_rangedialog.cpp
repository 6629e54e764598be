/*
 * Opens the strobe-speed range dialog of a single Shutter/Strobe channel in the editor test
 * harness and checks how it looks and behaves. The tests cover its frameless, window-modal
 * placement over the main window with its captions and tips, and how YES, NO, Enter and Escape
 * decide whether the three levels are stored. They also check how each box keeps a level from 0 to
 * 255 when typed, pasted or dropped into, and the dialog's tab order. StrobeEditor finds the
 * dialog and its three boxes by object name, and open() must succeed before any box is used.
 */
#include "editorharness.h"

#include "model/catalogue.h"
#include "model/messages.h"
#include "rangedialog.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>

using namespace qx7;

namespace {

// An editor with one Shutter/Strobe channel whose range dialog is open.
struct StrobeEditor : Editor
{
    // Sets the count to 1 and chooses Attr::ShutterStrobe for channel 1, which puts a
    // defaultButton in that row where a value box would be.
    StrobeEditor()
    {
        setCount(1);
        choose(1, Attr::ShutterStrobe);
    }

    RangeDialog *dialog() const { return find<RangeDialog>(QStringLiteral("rangeDialog")); }
    QLineEdit *box(const char *name) const { return find<QLineEdit>(QLatin1StringView(name)); }
    // Texts of the minimum, default and maximum boxes, in that order, as the tests compare them.
    QStringList boxTexts() const
    {
        return { box("minimumBox")->text(), box("defaultBox")->text(), box("maximumBox")->text() };
    }
    QStringList boxTips() const
    {
        return { box("minimumBox")->toolTip(), box("defaultBox")->toolTip(),
            box("maximumBox")->toolTip() };
    }
    // Clicks the defaultButton of row 1 and reports whether the dialog was exposed; every test
    // verifies this before touching the boxes.
    bool open() const
    {
        QTest::mouseClick(row<QPushButton>("defaultButton", 1), Qt::LeftButton);
        return QTest::qWaitForWindowExposed(dialog());
    }
};

} // namespace

class TestRangeDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensOverTheMainPage();
    void closing_data();
    void closing();
    void boxesHoldALevel_data();
    void boxesHoldALevel();
    void pasteTakesALevelOrNothing_data();
    void pasteTakesALevelOrNothing();
    void tabOrder();
};

void TestRangeDialog::opensOverTheMainPage()
{
    StrobeEditor editor;
    QVERIFY(editor.ok);
    // A strobe channel's row has a button for its range, not a value box.
    QVERIFY(editor.row<QPushButton>("defaultButton", 1)->isVisible());
    QVERIFY(!editor.row<QLineEdit>("valueBox", 1)->isVisible());

    QVERIFY(editor.open());
    RangeDialog *dialog = editor.dialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(QApplication::activeModalWidget() == dialog);
    // The dialog's centre lies inside the main window's frame, so it opens over the main page.
    QVERIFY(editor.window.frameGeometry().contains(dialog->frameGeometry().center()));
    // An empty record shows 0, 0 and 255.
    QCOMPARE(editor.boxTexts(),
        (QStringList { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255") }));
    // Its title and what its numbers are stand inside it, as it has no title bar.
    const QStringList captions = { QStringLiteral("Strobe speed range of CH1"),
        QStringLiteral("Three levels from 0 to 255: the slowest strobe, the level the channel "
                       "starts at, and the fastest strobe."),
        QStringLiteral("Minimum："), QStringLiteral("Default："), QStringLiteral("Maximum："),
        QStringLiteral("YES"), QStringLiteral("NO") };
    // Labels come first, then buttons, each in the order findChildren gives them, so the captions
    // list must follow that order.
    QStringList shown;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        shown << label->text();
    for (const QPushButton *button : dialog->findChildren<QPushButton *>())
        shown << button->text();
    QCOMPARE(shown, captions);
    // Only the default box's tip mentions the value box, where its level also goes.
    const QStringList tips = { QStringLiteral("The slowest strobe, 0 to 255"),
        QStringLiteral("The channel's default level, 0 to 255; it goes into its value box"),
        QStringLiteral("The fastest strobe, 0 to 255") };
    QCOMPARE(editor.boxTips(), tips);
}

void TestRangeDialog::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stored");

    QTest::newRow("YES clicked") << QStringLiteral("yesButton") << true;
    // Enter acts as YES and Escape as NO, both pressed inside a box.
    QTest::newRow("Enter in a box") << QStringLiteral("Enter") << true;
    QTest::newRow("NO clicked") << QStringLiteral("noButton") << false;
    QTest::newRow("Escape in a box") << QStringLiteral("Escape") << false;
}

void TestRangeDialog::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, stored);

    StrobeEditor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.open());
    // Minimum 10, default 100 and maximum 200 are typed before the dialog closes.
    Editor::typeInto(editor.box("minimumBox"), QStringLiteral("10"));
    Editor::typeInto(editor.box("defaultBox"), QStringLiteral("100"));
    Editor::typeInto(editor.box("maximumBox"), QStringLiteral("200"));
    if (how == QStringLiteral("Enter"))
        QTest::keyClick(editor.box("maximumBox"), Qt::Key_Return);
    else if (how == QStringLiteral("Escape"))
        QTest::keyClick(editor.box("maximumBox"), Qt::Key_Escape);
    else
        QTest::mouseClick(editor.find<QPushButton>(how), Qt::LeftButton);
    // Every way closes the dialog; only YES and Enter keep the levels.
    QVERIFY(!editor.dialog()->isVisible());

    // StrobeRecord holds minimum, maximum, default: typing 10, 100 and 200 gives {10, 200, 100},
    // and closing without storing leaves the empty record.
    const StrobeRecord expected = stored ? StrobeRecord { 10, 200, 100 } : StrobeRecord {};
    QCOMPARE(editor.window.fixture().strobeRanges[0], expected);
    // Storing also copies the default into the row's defaultValue; not storing leaves it at "0".
    QCOMPARE(editor.window.fixture().rows[0].defaultValue,
        stored ? QStringLiteral("100") : QStringLiteral("0"));
    // With the dialog closed, the row shows its button again.
    QVERIFY(editor.row<QPushButton>("defaultButton", 1)->isVisible());

    // Opened again, the dialog shows what the record holds.
    QVERIFY(editor.open());
    QCOMPARE(editor.boxTexts(),
        stored
            ? (QStringList { QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("200") })
            : (QStringList { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255") }));
}

void TestRangeDialog::boxesHoldALevel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Typed in turn: the letter is refused, the digits make 300, and above 255 the box shows 255.
    QTest::newRow("3a00") << QStringLiteral("3a00") << QStringLiteral("255");
    QTest::newRow("42") << QStringLiteral("42") << QStringLiteral("42");
}

void TestRangeDialog::boxesHoldALevel()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    StrobeEditor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.open());
    QLineEdit *box = editor.box("defaultBox");
    Editor::typeInto(box, typed);
    QCOMPARE(box->text(), shown);

    // Deleting every digit leaves a 0.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("0"));
}

void TestRangeDialog::pasteTakesALevelOrNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how"); // pasted with the keys or from the box's menu, or dropped
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the box held "7" before; it is "7" still when refused
    QTest::addColumn<bool>("refused");

    const QString min = QStringLiteral("minimumBox");
    const QString def = QStringLiteral("defaultBox");
    const QString max = QStringLiteral("maximumBox");
    const QString kept = QStringLiteral("7");
    const QString keys = QStringLiteral("keys");
    const QString menu = QStringLiteral("menu");
    const QString drop = QStringLiteral("drop");
    // No digits are picked out of other text.
    QTest::newRow("3.7") << def << keys << QStringLiteral("3.7") << kept << true;
    QTest::newRow("12abc") << min << keys << QStringLiteral("12abc") << kept << true;
    QTest::newRow("1x5") << max << keys << QStringLiteral("1x5") << kept << true;
    QTest::newRow("letters") << def << keys << QStringLiteral("abc") << kept << true;
    QTest::newRow("-1") << def << keys << QStringLiteral("-1") << kept << true;
    QTest::newRow("256") << def << keys << QStringLiteral("256") << kept << true;
    QTest::newRow("two cells") << def << keys << QStringLiteral("1\t2") << kept << true;
    QTest::newRow("two lines") << def << keys << QStringLiteral("4\n5") << kept << true;
    // A level replaces the whole box; it is never joined to the digits there.
    QTest::newRow("42 with blanks and a line end")
        << def << keys << QStringLiteral(" 42 \r\n") << QStringLiteral("42") << false;
    // The bounds 255 and 0 are taken as they are.
    QTest::newRow("255") << max << keys << QStringLiteral("255") << QStringLiteral("255") << false;
    QTest::newRow("0") << min << keys << QStringLiteral("0") << QStringLiteral("0") << false;
    // Leading zeros are dropped, so 0042 shows 42.
    QTest::newRow("leading zeros")
        << def << keys << QStringLiteral("0042") << QStringLiteral("42") << false;
    // Blanks alone count as no level, which the box shows as 0, as when every digit is deleted.
    QTest::newRow("blanks alone") << def << keys << QStringLiteral("  ") << QStringLiteral("0")
                                  << false;
    // The context menu's Paste and a drop go through the same check as Ctrl+V.
    QTest::newRow("3.7 from the menu") << min << menu << QStringLiteral("3.7") << kept << true;
    QTest::newRow("42 from the menu")
        << def << menu << QStringLiteral("42") << QStringLiteral("42") << false;
    QTest::newRow("dropped 3.7") << def << drop << QStringLiteral("3.7") << kept << true;
    QTest::newRow("dropped 42") << max << drop << QStringLiteral("42") << QStringLiteral("42")
                                << false;
}

void TestRangeDialog::pasteTakesALevelOrNothing()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, refused);

    StrobeEditor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.open());
    QLineEdit *target = editor.find<QLineEdit>(box);
    // The box holds 7 first, so a refusal can be seen to keep it and an accepted level to replace
    // it.
    Editor::typeInto(target, QStringLiteral("7"));
    if (how == QStringLiteral("drop")) {
        QVERIFY(Editor::dropText(target, text));
    } else {
        QApplication::clipboard()->setText(text);
        if (how == QStringLiteral("menu"))
            Editor::pasteFromMenu(target);
        else
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(target->text(), shown);
    // A refusal reports one error naming the pasted text without its outer blanks; an accepted
    // level reports none.
    QCOMPARE(editor.dialogs.errors,
        refused ? QStringList { Msg::pastedValueNotLevel(text.trimmed()) } : QStringList());
    // A refused paste leaves the dialog open.
    QVERIFY(editor.dialog()->isVisible());
}

void TestRangeDialog::tabOrder()
{
    StrobeEditor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.open());
    // The dialog must be active before the focus widget can be one of its own.
    QVERIFY(QTest::qWaitForWindowActive(editor.dialog()));
    const QStringList expected = { QStringLiteral("minimumBox"), QStringLiteral("defaultBox"),
        QStringLiteral("maximumBox"), QStringLiteral("yesButton"), QStringLiteral("noButton"),
        QStringLiteral("minimumBox") };
    // Focus starts in the minimum box; five Tabs pass through the other four widgets and back to
    // it.
    QStringList visited = { QApplication::focusWidget()->objectName() };
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

QTEST_MAIN(TestRangeDialog)
#include "test_rangedialog.moc"
