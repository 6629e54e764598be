#pragma once

#include "profile/profilecheck.h"

#include <QList>
#include <QTimer>
#include <QWidget>

class QListWidget;
class QToolButton;

namespace qx7 {

struct Fixture;

// The check list under the pages: every problem that keeps the fixture from being saved, kept
// up to date as the user edits. It folds away to its title line; a double-click or Enter on a
// problem asks to go to the row or cell it names, and so does goToNeighbour (F8, Shift+F8).
class CheckPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CheckPanel(const Fixture &fixture, QWidget *parent = nullptr);

    // The list is made again once the current event is handled, however many edits ask for it.
    void scheduleUpdate();
    void updateNow();

    const QList<CheckProblem> &problems() const { return m_problems; }
    QListWidget *list() const { return m_list; }
    QToolButton *toggle() const { return m_toggle; }
    // Unfolds the list and asks to go to the problem after (+1) or before (-1) the one last
    // chosen, round the list; false when there is none.
    bool goToNeighbour(int step);

    bool isExpanded() const;
    void setExpanded(bool expanded);

signals:
    void problemChosen(const qx7::CheckProblem &problem);

private:
    void showTitle();

    const Fixture &m_fixture;
    QToolButton *m_toggle = nullptr;
    QListWidget *m_list = nullptr;
    QTimer m_update;
    QList<CheckProblem> m_problems;
};

} // namespace qx7
