#include "checkpanel.h"

#include "editortexts.h"
#include "model/fixture.h"

#include <QListWidget>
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

    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("checkToggle"));
    m_toggle->setCheckable(true);
    m_toggle->setAutoRaise(true);
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggle->setArrowType(Qt::RightArrow);
    // Reached with Tab after the pages; Space folds and unfolds it.
    m_toggle->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_toggle, 0, Qt::AlignLeft);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("checkList"));
    m_list->setFixedHeight(
        m_list->fontMetrics().height() * ShownProblems + 2 * m_list->frameWidth() + 4);
    m_list->setVisible(false);
    layout->addWidget(m_list);

    connect(m_toggle, &QToolButton::toggled, this, &CheckPanel::setExpanded);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const int at = m_list->row(item);
        if (at < 0 || at >= m_problems.size())
            return;
        // Once the click is over: the list would take the keyboard back with the button's
        // release.
        QTimer::singleShot(
            0, this, [this, problem = m_problems[at]] { emit problemChosen(problem); });
    });

    m_update.setSingleShot(true);
    m_update.setInterval(0);
    connect(&m_update, &QTimer::timeout, this, &CheckPanel::updateNow);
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
    if (problems != m_problems || m_list->count() != problems.size()) {
        m_problems = std::move(problems);
        m_list->clear();
        m_list->addItems(problemTexts(m_problems));
    }
    showTitle();
}

bool CheckPanel::goToNeighbour(int step)
{
    updateNow();
    const int count = static_cast<int>(m_problems.size());
    if (count == 0)
        return false;
    const int current = m_list->currentRow();
    const int at = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    setExpanded(true);
    m_list->setCurrentRow(at);
    m_list->scrollToItem(m_list->item(at));
    emit problemChosen(m_problems[at]);
    return true;
}

bool CheckPanel::isExpanded() const
{
    return m_toggle->isChecked();
}

void CheckPanel::setExpanded(bool expanded)
{
    if (m_toggle->isChecked() != expanded)
        m_toggle->setChecked(expanded); // comes back here through toggled
    m_toggle->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_list->setVisible(expanded);
}

void CheckPanel::showTitle()
{
    m_toggle->setText(Text::checkTitle(static_cast<int>(m_problems.size())));
}

} // namespace qx7
