#include "leveldelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>

using namespace qx7;

class TestLevelDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editorKeepsALevel_data();
    void editorKeepsALevel();
    void cellPicturesFollowTheCell();
};

void TestLevelDelegate::editorKeepsALevel_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("digits picked out of a paste")
        << QString() << QStringLiteral(" 1a2\t") << QString() << QStringLiteral("12");
    QTest::newRow("pasted above 255") << QString() << QStringLiteral("300") << QString()
                                      << QStringLiteral("255");
    QTest::newRow("four pasted digits refused")
        << QStringLiteral("5") << QStringLiteral("1234") << QString() << QStringLiteral("5");
    QTest::newRow("pasted after a digit") << QStringLiteral("2") << QStringLiteral("x6")
                                          << QString() << QStringLiteral("26");
    QTest::newRow("leading zeros stay") << QString() << QString() << QStringLiteral("007")
                                        << QStringLiteral("007");
}

void TestLevelDelegate::editorKeepsALevel()
{
    QFETCH(QString, held);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    LevelDelegate delegate;
    QWidget parent;
    std::unique_ptr<QWidget> widget(delegate.createEditor(&parent, {}, {}));
    auto *editor = qobject_cast<QLineEdit *>(widget.get());
    QVERIFY(editor);
    editor->setText(held);
    editor->end(false);

    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        editor->paste();
    }
    QTest::keyClicks(editor, typed);
    QCOMPARE(editor->text(), shown);
}

// A delegate keeps pictures of the cells it painted. A run of cells that differ in one thing
// each must look exactly as a fresh delegate paints them: a picture is never reused for a cell
// with another level, colour or size.
void TestLevelDelegate::cellPicturesFollowTheCell()
{
    const struct
    {
        const char *level;
        QColor background;
        QSize size;
    } cells[] = {
        {"12", Qt::white, {40, 24}},
        {"13", Qt::white, {40, 24}},
        {"13", QColor(212, 212, 212), {40, 24}},
        {"13", Qt::white, {48, 24}},
        {"", Qt::white, {40, 24}},
        {"12", Qt::white, {40, 24}},
    };
    QStandardItemModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    LevelDelegate reused;
    for (const auto &c : cells) {
        model.setData(cell, QString::fromLatin1(c.level), Qt::DisplayRole);
        model.setData(cell, c.background, Qt::BackgroundRole);
        model.setData(cell, QColor(Qt::black), Qt::ForegroundRole);
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(0, 0), c.size);
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.font = QApplication::font();
        option.palette = QApplication::palette();
        const auto paint = [&](const LevelDelegate &delegate) {
            QImage image(c.size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            delegate.paint(&painter, option, cell);
            return image;
        };
        const LevelDelegate fresh;
        const QImage shown = paint(reused);
        QCOMPARE(shown, paint(fresh));
        QCOMPARE(shown.pixelColor(0, 0), c.background);
    }
}

QTEST_MAIN(TestLevelDelegate)
#include "test_leveldelegate.moc"
