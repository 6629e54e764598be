#include "pagebar.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace qx7;

class TestPageBar : public QObject
{
    Q_OBJECT

private slots:
    void tipsNameTheKeysThatPressTheButtons();
};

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
    const QList<QSignalSpy *> commands = { &opens, &libraries, &saves, &savesAs };
    const QList<QWidget *> buttons = bar->buttons();
    QCOMPARE(buttons.size(), 8);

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
        } else {
            QSignalSpy *command = commands[at - 4];
            const qsizetype before = command->size();
            QTest::keySequence(&window, sequence);
            QCOMPARE(command->size(), before + 1);
        }
    }
    const auto text = [](QKeyCombination combination) {
        return QKeySequence(combination).toString(QKeySequence::NativeText);
    };
    QCOMPARE(keys,
        QStringList(
            { text(Qt::CTRL | Qt::Key_1), text(Qt::CTRL | Qt::Key_2), text(Qt::CTRL | Qt::Key_3),
                text(Qt::CTRL | Qt::Key_4), text(Qt::CTRL | Qt::Key_O), text(Qt::CTRL | Qt::Key_L),
                text(Qt::CTRL | Qt::Key_S), text(Qt::CTRL | Qt::SHIFT | Qt::Key_S) }));
}

QTEST_MAIN(TestPageBar)
#include "test_pagebar.moc"
