#include "captionlabel.h"

#include <QTest>

using namespace qx7;

// The channel table's captions measure their text once, their own way: they must never offer
// less room than a plain label would, or the text is clipped.
class TestCaptionLabel : public QObject
{
    Q_OBJECT

private slots:
    void roomForTheText_data();
    void roomForTheText();
};

void TestCaptionLabel::roomForTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize"); // 0: the application's font

    QTest::newRow("channel number") << QStringLiteral("01") << 0;
    QTest::newRow("heading") << QStringLiteral("Trait ") << 0;
    QTest::newRow("full-width colon") << QStringLiteral("Number of Channels：") << 0;
    QTest::newRow("large font") << QStringLiteral("Fixture name：") << 30;
}

void TestCaptionLabel::roomForTheText()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);

    CaptionLabel caption(text);
    QLabel plain(text);
    if (pixelSize > 0) {
        QFont font = caption.font();
        font.setPixelSize(pixelSize);
        caption.setFont(font);
        plain.setFont(font);
    }
    const QSize room = caption.sizeHint();
    const QSize needed = plain.sizeHint();
    QVERIFY2(room.width() >= needed.width() && room.height() >= needed.height(),
             qPrintable(QStringLiteral("%1x%2 for %3x%4")
                            .arg(room.width())
                            .arg(room.height())
                            .arg(needed.width())
                            .arg(needed.height())));
    QCOMPARE(caption.minimumSizeHint(), room);
}

QTEST_MAIN(TestCaptionLabel)
#include "test_captionlabel.moc"
