#include "derivedpage.h"

#include "editortexts.h"
#include "leveltablemodel.h"
#include "leveltableview.h"
#include "model/fixture.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qx7 {

namespace {

// One grid of a page and its planned place: `left` is where its row labels begin, measured
// from the page's left edge.
struct GridPlan
{
    LevelTable Fixture::*table;
    const char *name;
    QString title;
    int left;
    GridGeometry geometry;
};

QList<GridPlan> gridPlans(Page page)
{
    switch (page) {
    case Page::ColourMix:
        return {{&Fixture::colourMix, "colourMixGrid", {}, 0, {32, 40, 24, 33}}};
    case Page::GoboShow:
        return {{&Fixture::gobo, "goboGrid", Text::goboTitle(), 96, {80, 48, 24, 33}},
                {&Fixture::shows, "showGrid", Text::showTitle(), 608, {80, 48, 24, 33}}};
    case Page::CmyWheel:
        return {{&Fixture::cmy, "cmyGrid", Text::cmyTitle(), 0, {64, 48, 24, 33}},
                {&Fixture::colourWheel, "wheelGrid", Text::wheelTitle(), 728, {64, 48, 24, 33}}};
    case Page::Main:
        break;
    }
    return {};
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
    : QWidget(parent)
    , m_page(page)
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
        auto *model = new LevelTableModel(fixture.*plan.table, this);
        auto *grid = new LevelTableView(model, plan.title, plan.geometry, this);
        grid->setObjectName(QLatin1StringView(plan.name));
        row->addSpacing(plan.left - end);
        row->addWidget(grid, 0, Qt::AlignTop);
        end = plannedEnd(plan, fixture.*plan.table);
        m_grids << grid;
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

void DerivedPage::focusCell(CheckGrid grid, int column, int row)
{
    // The second grid of a page: the show grid beside the gobo grid, the colour wheel beside CMY.
    const qsizetype at = grid == CheckGrid::Show || grid == CheckGrid::ColourWheel ? 1 : 0;
    if (at >= m_grids.size())
        return;
    LevelTableView *view = m_grids[at];
    const QModelIndex cell = view->model()->index(row, column);
    if (!cell.isValid())
        return;
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(cell);
    view->scrollTo(cell);
}

} // namespace qx7
