#pragma once

#include "model/page.h"

#include <QGroupBox>
#include <QList>

class QPushButton;

namespace qx7 {

// The bar every page carries: the four page buttons, which Ctrl+1 .. Ctrl+4 press, and the four
// file commands, which Ctrl+O, Ctrl+L, Ctrl+S and Ctrl+Shift+S run as well. The current page's own
// button is disabled. The bar only reports what was pressed; the window decides.
class PageBar : public QGroupBox
{
    Q_OBJECT

public:
    explicit PageBar(QWidget *parent = nullptr);

    void setCurrentPage(Page page);
    // The eight buttons from left to right, for the window's tab order.
    QList<QWidget *> buttons() const;

signals:
    void pageRequested(qx7::Page page);
    void openRequested();
    void libraryRequested();
    void saveRequested();
    void saveAsRequested();

private:
    QPushButton *addButton(const QString &caption, const QString &objectName, int width);

    QPushButton *m_pageButtons[4] = {};
    QList<QWidget *> m_buttons;
};

} // namespace qx7
