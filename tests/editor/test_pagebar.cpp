#include "editorharness.h"
#include "pagebar.h"

#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace qx7;

class TestPageBar : public QObject
{
    Q_OBJECT

public:
    // The offscreen screen is a laptop's 1366 x 768 pixels; the run may add a UI scale
    // (QT_SCALE_FACTOR), which leaves the window fewer pixels of its own.
    static void initMain();

private slots:
    void tipsNameTheKeysThatPressTheButtons();
    void buttonsFitTheWindow_data();
    void buttonsFitTheWindow();
};

void TestPageBar::initMain()
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile config(path);
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly))
        qFatal("cannot write the screen configuration %s", qPrintable(path));
    config.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366,
        "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

// Each button's tooltip ends with its key in brackets; that key, pressed anywhere in the
// window, does what the button does.
void TestPageBar::tipsNameTheKeysThatPressTheButtons()
{
    QWidget window;
    auto *bar = new PageBar(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QSignalSpy pages(bar, &PageBar::pageRequested);
    QSignalSpy opens(bar, &PageBar::openRequested);
    QSignalSpy libraries(bar, &PageBar::libraryRequested);
    QSignalSpy saves(bar, &PageBar::saveRequested);
    QSignalSpy savesAs(bar, &PageBar::saveAsRequested);
    QSignalSpy prints(bar, &PageBar::printRequested);
    QSignalSpy lives(bar, &PageBar::liveRequested);
    // The arrow beside "Open . . ." drops the recent files down instead.
    const QList<QSignalSpy *> commands
        = { &opens, nullptr, &libraries, &saves, &savesAs, &prints, &lives };
    const QList<QWidget *> buttons = bar->buttons();
    QCOMPARE(buttons.size(), 11);

    QStringList keys;
    for (int at = 0; at < buttons.size(); ++at) {
        const QString tip = buttons[at]->toolTip();
        QVERIFY2(tip.endsWith(u')') && tip.contains(u" ("), qPrintable(tip));
        const QString key = tip.mid(tip.lastIndexOf(u'(') + 1).chopped(1);
        keys << key;
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::NativeText);
        QVERIFY2(!sequence.isEmpty(), qPrintable(tip));

        if (at < 4) {
            // A page's button is disabled while the page shows; show another one.
            const Page page = static_cast<Page>(at);
            bar->setCurrentPage(at == 0 ? Page::GoboShow : Page::Main);
            pages.clear();
            QTest::keySequence(&window, sequence);
            QCOMPARE(pages.size(), 1);
            QCOMPARE(pages.first().first().value<Page>(), page);
        } else if (QSignalSpy *command = commands[at - 4]) {
            const qsizetype before = command->size();
            QTest::keySequence(&window, sequence);
            QCOMPARE(command->size(), before + 1);
        } else {
            QTest::keySequence(&window, sequence);
            QTRY_VERIFY(bar->recentMenu()->isVisible());
            bar->recentMenu()->close();
        }
    }
    const auto text = [](QKeyCombination combination) {
        return QKeySequence(combination).toString(QKeySequence::NativeText);
    };
    QCOMPARE(keys,
        QStringList({ text(Qt::CTRL | Qt::Key_1), text(Qt::CTRL | Qt::Key_2),
            text(Qt::CTRL | Qt::Key_3), text(Qt::CTRL | Qt::Key_4), text(Qt::CTRL | Qt::Key_O),
            text(Qt::CTRL | Qt::SHIFT | Qt::Key_O), text(Qt::CTRL | Qt::Key_L),
            text(Qt::CTRL | Qt::Key_S), text(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            text(Qt::CTRL | Qt::Key_P), text(Qt::Key_F9) }));
}

void TestPageBar::buttonsFitTheWindow_data()
{
    QTest::addColumn<bool>("narrowest");

    QTest::newRow("as the window opens") << false;
    QTest::newRow("window at its narrowest") << true;
}

// Every button shows its whole caption and lies inside the bar, the bar inside the window, and
// the window with its frame inside the screen, at the width it opens with and at the narrowest
// it allows.
void TestPageBar::buttonsFitTheWindow()
{
    QFETCH(bool, narrowest);

    Editor editor;
    QVERIFY(editor.ok);
    MainWindow &window = editor.window;
    const QScreen *screen = window.screen();
    // Scaled, the screen's width in the window's own pixels is rounded.
    QVERIFY(qAbs(screen->geometry().width() * screen->devicePixelRatio() - 1366)
        < screen->devicePixelRatio());
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        QCOMPARE(screen->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    if (narrowest) {
        const int width = window.minimumSize().width();
        window.resize(width, window.height());
        QTRY_COMPARE(window.width(), width);
    }
    // The offscreen window system gives the window a thin frame, which has to fit as well.
    const QRect frame = window.frameGeometry();
    const QRect free = screen->availableGeometry();
    QVERIFY(frame.width() > window.width());
    // In the screen's own pixels too, where a fractional scale rounds.
    const qreal scale = screen->devicePixelRatio();
    QVERIFY2(std::ceil((frame.x() + frame.width()) * scale) <= 1366
            && std::ceil((frame.y() + frame.height()) * scale) <= 768,
        qPrintable(QStringLiteral("frame ends at %1,%2 of the screen's 1366 x 768 pixels")
                       .arg((frame.x() + frame.width()) * scale)
                       .arg((frame.y() + frame.height()) * scale)));
    QVERIFY2(free.contains(frame),
        qPrintable(QStringLiteral("window framed %1,%2 %3 x %4 on a screen %5 x %6")
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(free.width())
                       .arg(free.height())));

    const auto *bar = editor.find<PageBar>(QStringLiteral("pageBar"));
    const QRect barInWindow(bar->mapTo(&window, QPoint()), bar->size());
    QVERIFY(window.rect().contains(barInWindow));
    QList<QRect> placed;
    for (QWidget *widget : bar->buttons()) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        QVERIFY(button);
        const QString text = button->text().isEmpty() ? button->objectName() : button->text();
        QVERIFY2(button->isVisible(), qPrintable(text));
        const QRect geometry = button->geometry();
        QVERIFY2(bar->contentsRect().contains(geometry),
            qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5 outside the bar, %6 x %7")
                           .arg(text)
                           .arg(geometry.x())
                           .arg(geometry.y())
                           .arg(geometry.width())
                           .arg(geometry.height())
                           .arg(bar->width())
                           .arg(bar->height())));
        for (const QRect &other : std::as_const(placed))
            QVERIFY2(!other.intersects(geometry), qPrintable(text));
        placed << geometry;
        if (!qobject_cast<QPushButton *>(button))
            continue; // the recent files' arrow, without a caption

        // The caption, whole, within the part of the button the style leaves for it.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const QRect label
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int captionWidth = button->fontMetrics().horizontalAdvance(text);
        QVERIFY2(label.width() >= captionWidth,
            qPrintable(QStringLiteral("%1 needs %2, has %3")
                           .arg(text)
                           .arg(captionWidth)
                           .arg(label.width())));
        QVERIFY2(button->size().expandedTo(button->sizeHint()) == button->size(), qPrintable(text));
    }
}

QTEST_MAIN(TestPageBar)
#include "test_pagebar.moc"
