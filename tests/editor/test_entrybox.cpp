/*
 * Checks that an EntryBox grabs to the same image as a plain QLineEdit given identical style,
 * text, enabled state, width and font size. Each data row sets one such state, under the classic
 * style or Fusion, and the shared render lambda applies it to both boxes before grabbing.
 */
#include "classicstyle.h"
#include "entrybox.h"

#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace qx7;

// An entry box paints itself while it does not have the keyboard: it must look exactly as a
// line edit in the same state.
class TestEntryBox : public QObject
{
    Q_OBJECT

private slots:
    void looksAsALineEdit_data();
    void looksAsALineEdit();
};

void TestEntryBox::looksAsALineEdit_data()
{
    QTest::addColumn<QString>("style"); // empty: the classic style
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pixelSize"); // 0: the application's font

    QTest::newRow("label") << QString() << QStringLiteral("CH12") << true << 73 << 0;
    QTest::newRow("fixed value") << QString() << QStringLiteral("0") << false << 60 << 0;
    QTest::newRow("empty") << QString() << QString() << true << 73 << 0;
    QTest::newRow("wider than the box") << QString() << QStringLiteral("MMMMMM") << true << 30
                                        << 0;
    QTest::newRow("large font") << QString() << QStringLiteral("Spot") << true << 120 << 24;
    QTest::newRow("Fusion") << QStringLiteral("Fusion") << QStringLiteral("255") << true << 60
                            << 0;
    QTest::newRow("Fusion, disabled") << QStringLiteral("Fusion") << QStringLiteral("7")
                                      << false << 60 << 0;
}

void TestEntryBox::looksAsALineEdit()
{
    QFETCH(QString, style);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(int, width);
    QFETCH(int, pixelSize);

    // Declared before both boxes, so it is destroyed after them and outlives every widget that
    // uses it.
    const std::unique_ptr<QStyle> used(style.isEmpty() ? new ClassicStyle
                                                       : QStyleFactory::create(style));
    // QStyleFactory::create gives null for a style it does not know; the row fails here instead.
    QVERIFY(used);
    const auto render = [&](QLineEdit &box) {
        box.setStyle(used.get());
        box.setText(text);
        box.setEnabled(enabled);
        if (pixelSize > 0) {
            QFont font = box.font();
            font.setPixelSize(pixelSize);
            box.setFont(font);
        }
        // The font is set first so that the height taken from sizeHint follows a larger pixel
        // size.
        box.resize(width, box.sizeHint().height());
        return box.grab().toImage();
    };
    QLineEdit plain;
    EntryBox entry;
    // Neither box is shown or given the keyboard, so the entry box's own painting is what gets
    // compared.
    QCOMPARE(render(entry), render(plain));
}

QTEST_MAIN(TestEntryBox)
#include "test_entrybox.moc"
