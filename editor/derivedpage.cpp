#include "derivedpage.h"

#include "editortexts.h"
#include "leveltablemodel.h"
#include "leveltableview.h"
#include "model/fixture.h"
#include "swatchview.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qx7 {

namespace {

// One grid of a page and its planned place: `left` is where its row labels begin, measured
// from the page's left edge.
struct GridPlan
{
    Grid grid;
    const char *name;
    QString title;
    int left;
    GridGeometry geometry;
};

GridPlan gridPlan(Grid grid)
{
    switch (grid) {
    case Grid::ColourMix:
        return { grid, "colourMixGrid", {}, 0, { 32, 40, 24, 33 } };
    case Grid::Gobo:
        return { grid, "goboGrid", Text::goboTitle(), 96, { 80, 48, 24, 33 } };
    case Grid::Shows:
        return { grid, "showGrid", Text::showTitle(), 608, { 80, 48, 24, 33 } };
    case Grid::Cmy:
        return { grid, "cmyGrid", Text::cmyTitle(), 0, { 64, 48, 24, 33 } };
    case Grid::ColourWheel:
        break;
    }
    return { grid, "wheelGrid", Text::wheelTitle(), 728, { 64, 48, 24, 33 } };
}

// The grids of a page (grids.h), in the order the page shows them.
QList<GridPlan> gridPlans(Page page)
{
    QList<GridPlan> plans;
    for (Grid grid : gridsOf(page))
        plans << gridPlan(grid);
    return plans;
}

// Where a grid would end as planned, before the font widened it.
int plannedEnd(const GridPlan &plan, const LevelTable &table)
{
    return plan.left + plan.geometry.rowLabelWidth
        + plan.geometry.columnPitch * table.columnCount();
}

constexpr int TopMargin = 8; // between the page bar and the grids

const char *pageName(Page page)
{
    switch (page) {
    case Page::ColourMix:
        return "colourMixPage";
    case Page::CmyWheel:
        return "cmyWheelPage";
    case Page::GoboShow:
        return "goboShowPage";
    case Page::Main:
        break;
    }
    return "";
}

} // namespace

DerivedPage::DerivedPage(Page page, Fixture &fixture, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    setObjectName(QLatin1StringView(pageName(page)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, TopMargin, 0, 0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    layout->addLayout(row);
    layout->addStretch();

    // The planned gaps between the grids stay as they are; a grid that the font widens pushes
    // its neighbour to the right.
    int end = 0;
    for (const GridPlan &plan : gridPlans(page)) {
        auto *model = new LevelTableModel(fixture, plan.grid, this);
        auto *grid = new LevelTableView(model, plan.title, plan.geometry, this);
        grid->setObjectName(QLatin1StringView(plan.name));
        row->addSpacing(plan.left - end);
        row->addWidget(grid, 0, Qt::AlignTop);
        end = plannedEnd(plan, fixture.grid(plan.grid));
        m_grids << grid;
        if (plan.grid == Grid::ColourMix || plan.grid == Grid::Cmy) {
            // The colour each step mixes, beside the levels that make it.
            constexpr int Gap = 4;
            auto *swatches = new SwatchView(model, plan.grid, grid, this);
            swatches->setObjectName(QLatin1StringView(plan.name) + QStringLiteral("Swatches"));
            row->addSpacing(Gap);
            row->addWidget(swatches, 0, Qt::AlignTop);
            m_swatches << swatches;
            end += Gap + swatches->width();
        }
    }
    row->addStretch();
}

void DerivedPage::refresh()
{
    // A hidden page is painted afresh from the tables when it is shown; telling its grids now
    // would only make them measure their headers again for nothing.
    if (!isVisible())
        return;
    for (LevelTableView *grid : std::as_const(m_grids))
        grid->levelModel()->tableChanged();
}

void DerivedPage::setColumnsInUse(bool inUse)
{
    for (LevelTableView *grid : std::as_const(m_grids))
        grid->levelModel()->setColumnsInUse(inUse);
}

void DerivedPage::attachModels()
{
    for (LevelTableView *grid : std::as_const(m_grids))
        grid->attachModel();
    for (SwatchView *swatches : std::as_const(m_swatches))
        swatches->attachModel();
}

void DerivedPage::commitEdits()
{
    for (LevelTableView *grid : std::as_const(m_grids))
        grid->commitEdit();
}

void DerivedPage::focusFirstCell()
{
    for (LevelTableView *grid : std::as_const(m_grids)) {
        if (grid->focusFirstCell()) {
            grid->setFocus();
            return;
        }
    }
    if (!m_grids.isEmpty())
        m_grids.front()->setFocus();
}

void DerivedPage::focusCell(Grid grid, int column, int row)
{
    const qsizetype at = gridsOf(m_page).front() == grid ? 0 : 1;
    if (at >= m_grids.size())
        return;
    LevelTableView *view = m_grids[at];
    view->attachModel();
    const QModelIndex cell = view->model()->index(row, column);
    if (!cell.isValid())
        return;
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(cell);
    view->scrollTo(cell);
}

} // namespace qx7
