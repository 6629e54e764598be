#pragma once

#include "checks/dismissals.h"
#include "checks/warnings.h"
#include "profile/profilecheck.h"

#include <QList>
#include <QTimer>
#include <QWidget>

class QListWidget;
class QSettings;
class QToolButton;

namespace qx7 {

struct Fixture;

// The check list under the pages: every problem that keeps the fixture from being saved, then
// the warnings (checks/warnings.h), marked as such, kept up to date as the user edits. It folds
// away to its title line; a double-click or Enter on an entry asks to go to the row or cell it
// names, and so does goToNeighbour (F8, Shift+F8). A warning's fix and its dismissal are offered
// by the buttons beside the title and by the list's context menu.
class CheckPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CheckPanel(const Fixture &fixture, QWidget *parent = nullptr);

    // Where the dismissals are kept between runs; without it they last as long as the panel.
    void setSettings(QSettings *settings);

    // The list is made again once the current event is handled, however many edits ask for it.
    void scheduleUpdate();
    void updateNow();

    const QList<CheckProblem> &problems() const { return m_problems; }
    // The warnings shown: those not dismissed for the fixture's name.
    const QList<CheckWarning> &warnings() const { return m_warnings; }
    QListWidget *list() const { return m_list; }
    QToolButton *toggle() const { return m_toggle; }
    QToolButton *fixButton() const { return m_fix; }
    QToolButton *dismissButton() const { return m_dismiss; }
    // The panel's stops of the window's tab chain, in order.
    QList<QWidget *> tabChain() const;
    // Unfolds the list and asks to go to the entry after (+1) or before (-1) the one last
    // chosen, round the list of problems and warnings; false when there is none.
    bool goToNeighbour(int step);

    bool isExpanded() const;
    void setExpanded(bool expanded);

    // The warning of the current entry, nothing when it is a problem or there is none.
    const CheckWarning *currentWarning() const;
    // Applies nothing itself: asks for the current warning's fix (fixRequested).
    void fixCurrent();
    // Hides warnings of the current one's rule for this fixture's name, and remembers it.
    void dismissCurrent();

signals:
    void problemChosen(const qx7::CheckProblem &problem);
    // The window applies it as one step of the history.
    void fixRequested(const qx7::WarningFix &fix);

private:
    void showTitle();
    void showActions();
    void showMenu(const QPoint &at);
    const CheckProblem *entry(int at) const;

    const Fixture &m_fixture;
    QToolButton *m_toggle = nullptr;
    QToolButton *m_fix = nullptr;
    QToolButton *m_dismiss = nullptr;
    QListWidget *m_list = nullptr;
    QTimer m_update;
    QList<CheckProblem> m_problems;
    QList<CheckWarning> m_warnings;
    Dismissals m_dismissals;
    QSettings *m_settings = nullptr;
};

} // namespace qx7
