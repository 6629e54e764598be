#pragma once

#include "model/page.h"

#include <QGroupBox>
#include <QList>

#include <functional>

class QAction;
class QPushButton;

namespace qx7 {

// The bar every page carries: the four page buttons, which Ctrl+1 .. Ctrl+4 press, and the four
// file commands, which Ctrl+O, Ctrl+L, Ctrl+S and Ctrl+Shift+S run as well. Each button and its
// keys are one action. The live output panel has a button of its own, which F9 presses. The current
// page's own action is disabled, and its button with it. The bar only reports what was pressed; the
// window decides.
class PageBar : public QGroupBox
{
    Q_OBJECT

public:
    explicit PageBar(QWidget *parent = nullptr);

    void setCurrentPage(Page page);
    // The buttons from left to right, for the window's tab order.
    QList<QWidget *> buttons() const;

signals:
    void pageRequested(qx7::Page page);
    void openRequested();
    void libraryRequested();
    void saveRequested();
    void saveAsRequested();
    void liveRequested();

private:
    // A command of the bar: its caption, its keys, and its tooltip, which names the keys.
    QAction *addCommand(const QString &caption, const QKeySequence &keys,
        const std::function<QString(const QString &keys)> &tip);
    QPushButton *addButton(QAction *action, const QString &objectName, int width);

    QAction *m_pageActions[PageCount] = {};
    QList<QWidget *> m_buttons;
};

} // namespace qx7
