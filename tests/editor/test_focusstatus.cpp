#include "editorharness.h"
#include "files.h"

#include "editortexts.h"

#include <QClipboard>
#include <QLabel>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

// Keys typed wherever the keyboard is, as the user types after a command.
void typeAhead(const QString &text)
{
    QTest::keyClicks(static_cast<QWidget *>(nullptr), text);
}

} // namespace

// Where the keyboard goes after the commands that replace the fixture, and what the status
// line makes of text it cannot show on one line.
class TestFocusStatus : public QObject
{
    Q_OBJECT

private slots:
    void startNamesFirst();
    void afterCommand_data();
    void afterCommand();
    void openOnDerivedPage();
    void statusLineStaysOneLine_data();
    void statusLineStaysOneLine();
};

// The first keys after start name the fixture.
void TestFocusStatus::startNamesFirst()
{
    Editor editor;
    QVERIFY(editor.ok);
    QCOMPARE(focused(), editor.find<QWidget>(u"nameBox"_s));
    typeAhead(u"WASH"_s);
    QCOMPARE(editor.window.fixture().name, u"WASH"_s);
}

void TestFocusStatus::afterCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name"); // the fixture's name once the command is done
    QTest::newRow("new") << u"new"_s << QString();
    QTest::newRow("open") << u"open"_s << u"SPOT"_s;
    QTest::newRow("import") << u"import"_s << u"MiniSpo7"_s;
}

// After New, Open and an import, each run from the page bar or its key while the keyboard is
// elsewhere, the name box has it: what is typed next goes to the end of the name.
void TestFocusStatus::afterCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, name);

    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(2);
    editor.find<QWidget>(u"saveButton"_s)->setFocus();
    editor.dialogs.saveAnswers << SaveAnswer::Discard;
    if (command == u"new"_s) {
        QTest::keyClick(focused(), Qt::Key_N, Qt::ControlModifier);
    } else {
        editor.dialogs.openNames << (command == u"open"_s ? dataPath("typical.LDF") : MiniSpot);
        editor.dialogs.choices << 0;
        editor.click("openButton");
    }
    QVERIFY(editor.dialogs.errors.isEmpty());
    QCOMPARE(editor.window.fixture().name, name);
    QCOMPARE(focused(), editor.find<QWidget>(u"nameBox"_s));
    // The cursor is at the end: a full name takes a key after Backspace.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    typeAhead(u"X"_s);
    QCOMPARE(editor.window.fixture().name, name.chopped(name.isEmpty() ? 0 : 1) + u'X');
}

// Opened while a derived page shows, the fixture stays on that page and its first cell takes
// the keys.
void TestFocusStatus::openOnDerivedPage()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.chooseTypicalChannels());
    editor.dialogs.saveAnswers << SaveAnswer::Discard;
    editor.dialogs.openNames << dataPath("typical.LDF");
    editor.click("openButton");
    QCOMPARE(editor.visiblePage(), u"colourMixPage"_s);
    QCOMPARE(focused(), editor.grid("colourMixGrid"));
}

void TestFocusStatus::statusLineStaysOneLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown"); // the part of the notice that was cut off, as shown
    QTest::newRow("lines") << u"ABCDEF\nline2\r\nline3\n"_s << uR"(\x0aline2\x0d\x0aline3\x0a)"_s;
    QTest::newRow("tab and escape") << u"ABCDEF\tG\x1bH"_s << uR"(\x09G\x1bH)"_s;
    QTest::newRow("separators") << u"ABCDEF\u2028x\u202e"_s << uR"(\u2028x\u202e)"_s;
}

// A multi-line paste into a label box is cut to its 6 bytes; the status line names what was
// cut with its line breaks and control characters escaped, in one line that never grows.
void TestFocusStatus::statusLineStaysOneLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(1);
    auto *status = editor.find<QLabel>(u"fileStatus"_s);
    const int height = status->height();
    auto *label = editor.find<QLineEdit>(u"labelBox1"_s);
    label->setFocus();
    label->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(label, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.window.fixture().rows[0].label.size(), 6);

    const QString text = status->text();
    QVERIFY2(text.contains(shown), qPrintable(text));
    for (const QChar c : text)
        QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line
                && c.category() != QChar::Other_Format,
            qPrintable(text));
    QCOMPARE(status->height(), height);
    QCOMPARE(status->sizeHint().height(), height);
}

QTEST_MAIN(TestFocusStatus)
#include "test_focusstatus.moc"
