#include "editorharness.h"

#include "editortexts.h"
#include "model/catalogue.h"
#include "rangedialog.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>

using namespace qx7;

namespace {

// An editor with one Shutter/Strobe channel whose range dialog is open.
struct StrobeEditor : Editor
{
    StrobeEditor()
    {
        setCount(1);
        choose(1, Attr::ShutterStrobe);
    }

    RangeDialog *dialog() const { return find<RangeDialog>(QStringLiteral("rangeDialog")); }
    QLineEdit *box(const char *name) const { return find<QLineEdit>(QLatin1StringView(name)); }
    QStringList boxTexts() const
    {
        return { box("minimumBox")->text(), box("defaultBox")->text(), box("maximumBox")->text() };
    }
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
    void tabOrder();
};

void TestRangeDialog::opensOverTheMainPage()
{
    StrobeEditor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.row<QPushButton>("defaultButton", 1)->isVisible());
    QVERIFY(!editor.row<QLineEdit>("valueBox", 1)->isVisible());

    QVERIFY(editor.open());
    RangeDialog *dialog = editor.dialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(QApplication::activeModalWidget() == dialog);
    QVERIFY(editor.window.frameGeometry().contains(dialog->frameGeometry().center()));
    QCOMPARE(editor.boxTexts(),
        (QStringList { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255") }));
    // Its title and what its numbers are stand inside it, as it has no title bar.
    const QStringList captions = { Text::rangeTitle(1), Text::rangeExplanation(),
        QStringLiteral("Minimum："), QStringLiteral("Default："), QStringLiteral("Maximum："),
        QStringLiteral("YES"), QStringLiteral("NO") };
    QStringList shown;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        shown << label->text();
    for (const QPushButton *button : dialog->findChildren<QPushButton *>())
        shown << button->text();
    QCOMPARE(shown, captions);
}

void TestRangeDialog::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stored");

    QTest::newRow("YES clicked") << QStringLiteral("yesButton") << true;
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
    Editor::typeInto(editor.box("minimumBox"), QStringLiteral("10"));
    Editor::typeInto(editor.box("defaultBox"), QStringLiteral("100"));
    Editor::typeInto(editor.box("maximumBox"), QStringLiteral("200"));
    if (how == QStringLiteral("Enter"))
        QTest::keyClick(editor.box("maximumBox"), Qt::Key_Return);
    else if (how == QStringLiteral("Escape"))
        QTest::keyClick(editor.box("maximumBox"), Qt::Key_Escape);
    else
        QTest::mouseClick(editor.find<QPushButton>(how), Qt::LeftButton);
    QVERIFY(!editor.dialog()->isVisible());

    const StrobeRecord expected = stored ? StrobeRecord { 10, 200, 100 } : StrobeRecord {};
    QCOMPARE(editor.window.fixture().strobeRanges[0], expected);
    QCOMPARE(editor.window.fixture().rows[0].defaultValue,
        stored ? QStringLiteral("100") : QStringLiteral("0"));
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
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("typed 3a00") << QStringLiteral("3a00") << false << QStringLiteral("255");
    QTest::newRow("typed 42") << QStringLiteral("42") << false << QStringLiteral("42");
    QTest::newRow("pasted 1x5") << QStringLiteral("1x5") << true << QStringLiteral("15");
    QTest::newRow("pasted letters") << QStringLiteral("abc") << true << QStringLiteral("0");
}

void TestRangeDialog::boxesHoldALevel()
{
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);

    StrobeEditor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.open());
    QLineEdit *box = editor.box("defaultBox");
    if (pasted) {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        Editor::typeInto(box, text);
    }
    QCOMPARE(box->text(), shown);

    // Deleting every digit leaves a 0.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("0"));
}

void TestRangeDialog::tabOrder()
{
    StrobeEditor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.open());
    QVERIFY(QTest::qWaitForWindowActive(editor.dialog()));
    const QStringList expected = { QStringLiteral("minimumBox"), QStringLiteral("defaultBox"),
        QStringLiteral("maximumBox"), QStringLiteral("yesButton"), QStringLiteral("noButton"),
        QStringLiteral("minimumBox") };
    QStringList visited = { QApplication::focusWidget()->objectName() };
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

QTEST_MAIN(TestRangeDialog)
#include "test_rangedialog.moc"
