#pragma once

#include "leveltableview.h"
#include "mainwindow.h"
#include "model/catalogue.h"
#include "scripteddialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>

namespace qx7 {

// The whole editor window, shown on the offscreen platform and driven like a user would.
struct Editor
{
    Editor()
    {
        window.show();
        window.activateWindow();
        // Started: the window is active and has given the hidden pages' grids their models,
        // which it does after its first frame.
        ok = QTest::qWaitForWindowActive(&window) && QTest::qWaitFor([this] {
            const auto *grid = window.findChild<QAbstractItemView *>(QStringLiteral("showGrid"));
            return grid && grid->model();
        });
    }

    template <typename T> T *find(const QString &objectName) const
    {
        T *widget = window.findChild<T *>(objectName);
        if (!widget)
            qWarning("no widget named %s", qPrintable(objectName));
        return widget;
    }
    template <typename T> T *row(const char *kind, int channel) const
    {
        return find<T>(QLatin1StringView(kind) + QString::number(channel));
    }

    QSpinBox *countBox() const { return find<QSpinBox>(QStringLiteral("countBox")); }

    void clickArrow(QStyle::SubControl arrow) const
    {
        QSpinBox *box = countBox();
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = box->buttonSymbols();
        option.frame = box->hasFrame();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect rect = box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, rect.center());
    }

    // Channel count by its arrows, as many clicks as it takes.
    void setCount(int count) const
    {
        while (countBox()->value() < count)
            clickArrow(QStyle::SC_SpinBoxUp);
    }

    // Opens the row's list with F4 (Alt+Down moves the channel), walks to the entry and takes it
    // with Enter.
    void choose(int channel, int attribute) const
    {
        auto *box = row<QComboBox>("attributeBox", channel);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F4);
        QAbstractItemView *list = box->view();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < attribute; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }

    // As many channels as attributes, each chosen from its list; true once the window has the
    // keyboard again.
    [[nodiscard]] bool chooseChannels(std::initializer_list<int> attributes)
    {
        setCount(int(attributes.size()));
        int channel = 1;
        for (int attribute : attributes)
            choose(channel++, attribute);
        return regainKeyboard();
    }

    // Replaces what a box holds by typing, as with Ctrl+A and the keys. Characters beyond
    // Latin-1 arrive as an input method commits them, one at a time.
    static void typeInto(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            if (c.unicode() < 0x100) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(box, &commit);
            }
        }
    }

    // Opens a box's context menu and picks its Paste, as a user would with the mouse. The menu
    // runs its own loop until it is closed, so the pick is made from within that loop.
    static void pasteFromMenu(QWidget *box)
    {
        QTimer::singleShot(0, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction *paste = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->text().startsWith(QStringLiteral("&Paste")))
                    paste = action;
            }
            menu->close();
            if (paste)
                paste->trigger();
        });
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
    }

    // Drags text from elsewhere onto the middle of a box and drops it there.
    [[nodiscard]] static bool dropText(QWidget *box, const QString &text)
    {
        QMimeData data;
        data.setText(text);
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        return true;
    }

    // A closed attribute list can still take the keyboard with it: on the offscreen platform
    // its window's activation arrives after it was hidden. Keys sent to whatever has the
    // keyboard need the window itself active again first (a popup of it counts as active).
    [[nodiscard]] bool regainKeyboard()
    {
        QCoreApplication::processEvents();
        window.activateWindow();
        return QTest::qWaitFor(
            [this] { return QGuiApplication::focusWindow() == window.windowHandle(); });
    }

    void click(const char *button) const
    {
        QTest::mouseClick(find<QPushButton>(QLatin1StringView(button)), Qt::LeftButton);
    }
    QString visiblePage() const { return find<QStackedWidget>({})->currentWidget()->objectName(); }

    // The typical use as a user does it, with keyboard and mouse: SPOT with Pan, Tilt, Red,
    // Green, Blue and Gobo on the main page, then "RGBWAU"; true once that page shows.
    [[nodiscard]] bool chooseTypicalChannels()
    {
        typeInto(find<QLineEdit>(QStringLiteral("nameBox")), QStringLiteral("SPOT"));
        setCount(6);
        const int attributes[]
            = { Attr::Pan, Attr::Tilt, Attr::Red, Attr::Green, Attr::Blue, Attr::Gobo };
        for (int channel = 1; channel <= 6; ++channel)
            choose(channel, attributes[channel - 1]);
        if (!regainKeyboard())
            return false;
        click("colourMixButton");
        return visiblePage() == QStringLiteral("colourMixPage");
    }

    // Then "Gobo--Show" and `levels` typed down the first gobo column, each taken with Enter;
    // unless `enterLast`, the last one is still being typed. True once that page shows.
    [[nodiscard]] bool typeGoboLevels(const QStringList &levels, bool enterLast = true)
    {
        click("goboShowButton");
        for (qsizetype at = 0; at < levels.size(); ++at) {
            QTest::keyClicks(static_cast<QWidget *>(nullptr), levels[at]);
            if (enterLast || at + 1 < levels.size())
                QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
        }
        return visiblePage() == QStringLiteral("goboShowPage");
    }
    LevelTableView *grid(const char *name) const
    {
        return find<LevelTableView>(QLatin1StringView(name));
    }
    // The filled cells of a grid as the user sees them, "column:row=level", both from 1.
    static QStringList filledCells(const LevelTableView *grid)
    {
        const QAbstractItemModel *model = grid->model();
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->index(row, column).data().toString();
                if (!text.isEmpty())
                    cells << QStringLiteral("%1:%2=%3").arg(column + 1).arg(row + 1).arg(text);
            }
        }
        return cells;
    }

    test::ScriptedDialogs dialogs;
    MainWindow window { dialogs };
    bool ok = false;
};

} // namespace qx7
