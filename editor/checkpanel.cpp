/*
 * Keeps a foldable list of the fixture's problems followed by its warnings that are not dismissed.
 * updateNow rebuilds it from checkFixture and checkWarnings, either at once or, through
 * scheduleUpdate, from a zero-interval timer after the current event. List rows hold problems
 * first and warnings after them; entry and currentWarning turn a row back into one of them. The
 * title counts both, and the fix and dismiss buttons beside it appear only for a current warning
 * while the list is unfolded. Choosing an entry emits problemChosen; a fix is only requested,
 * while dismissals are kept here and stored when settings are given.
 */
#include "checkpanel.h"

#include "editortexts.h"
#include "model/fixture.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx7 {

namespace {

// Rows the unfolded list shows at once; more scroll.
constexpr int ShownProblems = 5;

} // namespace

CheckPanel::CheckPanel(const Fixture &fixture, QWidget *parent)
    : QWidget(parent), m_fixture(fixture)
{
    setObjectName(QStringLiteral("checkPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *titleLine = new QHBoxLayout;
    titleLine->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(titleLine);
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("checkToggle"));
    m_toggle->setCheckable(true);
    m_toggle->setAutoRaise(true);
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggle->setArrowType(Qt::RightArrow);
    // Reached with Tab after the pages; Space folds and unfolds it.
    m_toggle->setFocusPolicy(Qt::StrongFocus);
    titleLine->addWidget(m_toggle);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("checkList"));
    // Five text lines plus the frame on both sides and a small margin: with 16-pixel lines and a
    // 1-pixel frame, 16×5+2+4 = 86 pixels.
    m_list->setFixedHeight(
        m_list->fontMetrics().height() * ShownProblems + 2 * m_list->frameWidth() + 4);
    m_list->setVisible(false);
    // Right-clicks and the menu key go to showMenu.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A warning's mark no taller than its line, so that the list shows as many as it did.
    const int line = m_list->fontMetrics().height();
    m_list->setIconSize(QSize(line, line));
    layout->addWidget(m_list);

    // The current warning's actions, after the list in the tab chain.
    const auto action = [&](const char *name) {
        // Each action button starts hidden; showActions shows it when the current entry is a
        // warning it applies to.
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1StringView(name));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setVisible(false);
        titleLine->addWidget(button);
        return button;
    };
    m_fix = action("checkFix");
    m_dismiss = action("checkDismiss");
    m_dismiss->setText(Text::checkDismiss());
    m_dismiss->setToolTip(Text::checkDismissTip());
    // The stretch keeps the buttons next to the title rather than spread across the line.
    titleLine->addStretch(1);

    connect(m_toggle, &QToolButton::toggled, this, &CheckPanel::setExpanded);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const CheckProblem *chosen = entry(m_list->row(item));
        if (!chosen)
            return;
        // Once the click is over: the list would take the keyboard back with the button's
        // release.
        QTimer::singleShot(0, this, [this, problem = *chosen] { emit problemChosen(problem); });
    });
    // Moving in the list changes which buttons apply.
    connect(m_list, &QListWidget::currentRowChanged, this, &CheckPanel::showActions);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CheckPanel::showMenu);
    connect(m_fix, &QToolButton::clicked, this, &CheckPanel::fixCurrent);
    connect(m_dismiss, &QToolButton::clicked, this, &CheckPanel::dismissCurrent);

    // Restarting a running single-shot timer only delays it, so several schedules in one event
    // round run updateNow once.
    m_update.setSingleShot(true);
    m_update.setInterval(0);
    connect(&m_update, &QTimer::timeout, this, &CheckPanel::updateNow);
    updateNow();
}

void CheckPanel::setSettings(QSettings *settings)
{
    m_settings = settings;
    // Without settings the dismissals start empty and are never stored.
    m_dismissals = settings ? Dismissals::read(*settings) : Dismissals();
    updateNow();
}

void CheckPanel::scheduleUpdate()
{
    m_update.start();
}

void CheckPanel::updateNow()
{
    m_update.stop();
    QList<CheckProblem> problems = checkFixture(m_fixture);
    QList<CheckWarning> warnings = m_dismissals.shown(m_fixture.name, checkWarnings(m_fixture));
    // The list is rebuilt only when the results differ or its row count no longer matches them, so
    // an unchanged check keeps the selection and scroll position.
    if (problems != m_problems || warnings != m_warnings
        || m_list->count() != problems.size() + warnings.size()) {
        // Taken before clear(); a row past the new end lands on the last entry, e.g. row 7 of a
        // list now 5 long becomes row 4.
        const int current = m_list->currentRow();
        m_problems = std::move(problems);
        m_warnings = std::move(warnings);
        m_list->clear();
        m_list->addItems(problemTexts(m_problems));
        const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        for (const CheckWarning &w : std::as_const(m_warnings)) {
            auto *item = new QListWidgetItem(icon, Text::checkWarningItem(w.where.text), m_list);
            item->setToolTip(Text::checkWarningTip());
        }
        // The place in the list stays, so that F8 goes on from where it was.
        if (current >= 0 && m_list->count() > 0)
            m_list->setCurrentRow(std::min(current, m_list->count() - 1));
    }
    // The title and the buttons are brought up to date even when the list was not rebuilt.
    showTitle();
    showActions();
}

const CheckProblem *CheckPanel::entry(int at) const
{
    // Below zero means no current row.
    if (at < 0)
        return nullptr;
    if (at < m_problems.size())
        return &m_problems[at];
    // Warnings come after the problems: with 3 problems, row 4 is m_warnings[1], and the warning's
    // place is returned.
    at -= static_cast<int>(m_problems.size());
    return at < m_warnings.size() ? &m_warnings[at].where : nullptr;
}

const CheckWarning *CheckPanel::currentWarning() const
{
    // A problem row or no current row gives a negative index and so no warning.
    const int at = m_list->currentRow() - static_cast<int>(m_problems.size());
    return at >= 0 && at < m_warnings.size() ? &m_warnings[at] : nullptr;
}

bool CheckPanel::goToNeighbour(int step)
{
    // Updated first, so the step moves through the list as it is now.
    updateNow();
    const int count = m_list->count();
    if (count == 0)
        return false;
    const int current = m_list->currentRow();
    // With no current row, forward starts at the first entry and backward at the last; otherwise
    // the step wraps: with 5 entries, +1 from row 4 gives 0 and -1 from row 0 gives 4.
    const int at = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    setExpanded(true);
    m_list->setCurrentRow(at);
    m_list->scrollToItem(m_list->item(at));
    emit problemChosen(*entry(at));
    return true;
}

QList<QWidget *> CheckPanel::tabChain() const
{
    return { m_toggle, m_list, m_fix, m_dismiss };
}

void CheckPanel::fixCurrent()
{
    // Checked again first, so the current row names a warning that still holds.
    updateNow();
    if (const CheckWarning *w = currentWarning(); w && w->fix)
        emit fixRequested(*w->fix);
}

void CheckPanel::dismissCurrent()
{
    updateNow();
    const CheckWarning *w = currentWarning();
    // Dismissals are kept per fixture name, so a fixture without a name cannot dismiss.
    if (!w || m_fixture.name.isEmpty())
        return;
    // The button goes with the warning: the keyboard stays in the panel.
    const bool fromButton = m_dismiss->hasFocus();
    m_dismissals.add(m_fixture.name, w->rule);
    if (m_settings)
        m_dismissals.store(*m_settings);
    updateNow();
    if (fromButton)
        m_list->setFocus();
}

void CheckPanel::showActions()
{
    // A folded list shows neither button.
    const CheckWarning *w = isExpanded() ? currentWarning() : nullptr;
    m_fix->setVisible(w && w->fix);
    if (w && w->fix)
        m_fix->setText(fixText(*w->fix));
    m_dismiss->setVisible(w && !m_fixture.name.isEmpty());
}

void CheckPanel::showMenu(const QPoint &at)
{
    // The menu key gives no item under the pointer: the current entry's menu.
    if (QListWidgetItem *item = m_list->itemAt(at))
        m_list->setCurrentItem(item);
    const CheckWarning *w = currentWarning();
    if (!w)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("checkMenu"));
    if (w->fix)
        connect(
            menu.addAction(fixText(*w->fix)), &QAction::triggered, this, &CheckPanel::fixCurrent);
    if (!m_fixture.name.isEmpty()) {
        connect(menu.addAction(Text::checkDismiss()), &QAction::triggered, this,
            &CheckPanel::dismissCurrent);
    }
    // With no fix and no name there is nothing to offer, so no menu opens.
    if (menu.isEmpty())
        return;
    const QRect place = m_list->visualItemRect(m_list->currentItem());
    // At the pointer when it is over an entry, else at the middle of the current entry, mapped
    // from the viewport to the screen.
    menu.exec(m_list->viewport()->mapToGlobal(m_list->itemAt(at) ? at : place.center()));
}

bool CheckPanel::isExpanded() const
{
    return m_toggle->isChecked();
}

void CheckPanel::setExpanded(bool expanded)
{
    if (m_toggle->isChecked() != expanded)
        m_toggle->setChecked(expanded); // comes back here through toggled
    // The arrow points down while the list is open.
    m_toggle->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_list->setVisible(expanded);
    showActions();
}

void CheckPanel::showTitle()
{
    // The title counts problems and the warnings still shown.
    m_toggle->setText(
        Text::checkTitle(static_cast<int>(m_problems.size()), static_cast<int>(m_warnings.size())));
}

} // namespace qx7
