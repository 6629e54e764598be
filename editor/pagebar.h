#pragma once

#include "model/page.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QPushButton;

namespace qx7 {

// The bar every page carries: the four page buttons, which Ctrl+1 .. Ctrl+4 press, and the file
// commands, which Ctrl+O, Ctrl+L, Ctrl+S, Ctrl+Shift+S and Ctrl+P run as well. The recent files
// drop down from the arrow beside "Open . . .", from its right button and with Ctrl+Shift+O. The
// live output panel has a button of its own, which F9 presses. Each button and its keys are one
// action. The current page's own action is disabled, and its button with it. The bar only reports
// what was pressed; the window decides.
class PageBar : public QGroupBox
{
    Q_OBJECT

public:
    explicit PageBar(QWidget *parent = nullptr);

    void setCurrentPage(Page page);
    // The recent files, newest first.
    void setRecentFiles(const QStringList &paths);
    QMenu *recentMenu() const { return m_recentMenu; }
    // The buttons from left to right, for the window's tab order.
    QList<QWidget *> buttons() const;

signals:
    void pageRequested(qx7::Page page);
    void openRequested();
    void libraryRequested();
    void saveRequested();
    void saveAsRequested();
    void printRequested();
    void recentRequested(const QString &path);
    void liveRequested();

private:
    // A command of the bar: its caption, its keys, and its tooltip, which names the keys.
    QAction *addCommand(const QString &caption, const QKeySequence &keys,
        const std::function<QString(const QString &keys)> &tip);
    QPushButton *addButton(QAction *action, const QString &objectName, int width);
    // The arrow beside "Open . . ." and the keys that drop the recent files down.
    void addRecentFiles(QPushButton *openButton);

    QAction *m_pageActions[PageCount] = {};
    QList<QWidget *> m_buttons;
    QMenu *m_recentMenu = nullptr;
};

} // namespace qx7
