/*
 * Checks the line edit that LevelDelegate creates: each data row puts held text in it with the
 * cursor at the end, then pastes and types, and compares what is left. A paste or key is kept,
 * clamped to 255, or refused whole.
 */
#include "leveldelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace qx7;

class TestLevelDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editorKeepsALevel_data();
    void editorKeepsALevel();
};

void TestLevelDelegate::editorKeepsALevel_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // No digits are picked out of other text: it is refused as a whole.
    QTest::newRow("no digits picked out of a paste")
        << QStringLiteral("5") << QStringLiteral(" 1a2\t") << QString() << QStringLiteral("5");
    // A pasted 300 is not refused but clamped to 255, while a pasted fourth digit (next row) is
    // refused and the held 5 stays.
    QTest::newRow("pasted above 255")
        << QString() << QStringLiteral("300") << QString() << QStringLiteral("255");
    QTest::newRow("four pasted digits refused")
        << QStringLiteral("5") << QStringLiteral("1234") << QString() << QStringLiteral("5");
    QTest::newRow("pasted after a digit")
        << QStringLiteral("2") << QStringLiteral("6") << QString() << QStringLiteral("26");
    QTest::newRow("a typed letter")
        << QStringLiteral("2") << QString() << QStringLiteral("a") << QStringLiteral("2");
    QTest::newRow("leading zeros stay")
        << QString() << QString() << QStringLiteral("007") << QStringLiteral("007");
}

void TestLevelDelegate::editorKeepsALevel()
{
    QFETCH(QString, held);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    LevelDelegate delegate;
    QWidget parent;
    // Empty option and index are enough to get the editor; the unique_ptr deletes it before its
    // parent goes out of scope.
    std::unique_ptr<QWidget> widget(delegate.createEditor(&parent, {}, {}));
    auto *editor = qobject_cast<QLineEdit *>(widget.get());
    QVERIFY(editor);
    editor->setText(held);
    // The cursor goes after the held text, so a paste or keys append to it: held "2" and pasted
    // "6" give "26".
    editor->end(false);

    // An empty paste column means no paste at all, so the clipboard is only set where the row
    // needs it.
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        editor->paste();
    }
    QTest::keyClicks(editor, typed);
    QCOMPARE(editor->text(), shown);
}

QTEST_MAIN(TestLevelDelegate)
#include "test_leveldelegate.moc"
