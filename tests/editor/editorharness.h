#pragma once

#include "mainwindow.h"
#include "profile/userdialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

namespace qx7 {

// Answers the editor's questions the way a test needs: every message is recorded, never shown.
class RecordingDialogs : public UserDialogs
{
public:
    void showError(const QString &message) override { errors << message; }
    bool askOkCancel(const QString &question) override
    {
        questions << question;
        return false;
    }
    std::optional<QString> askSaveFileName() override
    {
        questions << QStringLiteral("save dialog");
        return std::nullopt;
    }
    std::optional<QString> askOpenFileName() override
    {
        questions << QStringLiteral("open dialog");
        return std::nullopt;
    }

    QStringList errors;
    QStringList questions;
};

// The whole editor window, shown on the offscreen platform and driven like a user would.
struct Editor
{
    Editor()
    {
        window.show();
        window.activateWindow();
        ok = QTest::qWaitForWindowActive(&window);
    }

    template<typename T>
    T *find(const QString &objectName) const
    {
        T *widget = window.findChild<T *>(objectName);
        if (!widget)
            qWarning("no widget named %s", qPrintable(objectName));
        return widget;
    }
    template<typename T>
    T *row(const char *kind, int channel) const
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

    // Opens the row's list with Alt+Down, walks to the entry and takes it with Enter.
    void choose(int channel, int attribute) const
    {
        auto *box = row<QComboBox>("attributeBox", channel);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = box->view();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < attribute; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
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

    RecordingDialogs dialogs;
    MainWindow window{dialogs};
    bool ok = false;
};

} // namespace qx7
