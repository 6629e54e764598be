/*
 * Shows a colour swatch for each step and group of a grid, beside that grid's table. SwatchModel
 * reads levels for the grid's kinds from the LevelTableModel and answers only two roles: the
 * background role, which carries the mixed colour, and the tooltip role. Any change in the source
 * re-signals every cell and emits groupsChanged. SwatchView paints the cells through a framed
 * delegate and keeps its height and vertical scroll tied to the table beside it. It takes its
 * model on showing or through attachModel, and hides groups whose columns are all unused.
 */
#include "swatchview.h"

#include "appearance.h"

#include "editortexts.h"
#include "leveltablemodel.h"
#include "leveltableview.h"
#include "model/catalogue.h"
#include "model/leveltable.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace qx7 {

QColor SwatchView::frameColour()
{
    // The palette is read at each call, so a repaint after a palette change uses the new frame
    // colour.
    return Appearance::isDark(QApplication::palette()) ? QColor(168, 168, 168) : QColor(96, 96, 96);
}

SwatchModel::SwatchModel(LevelTableModel *source, Grid grid, QObject *parent)
    : QAbstractTableModel(parent), m_source(source), m_grid(grid)
{
    // A swatch mixes several source columns, so any change in the source, whatever its range,
    // refreshes the whole swatch grid.
    connect(source, &QAbstractItemModel::dataChanged, this, &SwatchModel::gridChanged);
    connect(source, &QAbstractItemModel::modelReset, this, &SwatchModel::gridChanged);
    connect(source, &QAbstractItemModel::headerDataChanged, this, &SwatchModel::gridChanged);
}

bool SwatchModel::groupInUse(int group) const
{
    // A group is in use when any of its kinds' columns is in use; a grid with no kinds reports
    // none.
    for (const GridKind &kind : kindsOf(m_grid)) {
        if (m_source->columnInUse(gridColumn(kind, group)))
            return true;
    }
    return false;
}

int SwatchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gridShape(m_grid).rows;
}

int SwatchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gridShape(m_grid).groups;
}

QVariant SwatchModel::data(const QModelIndex &index, int role) const
{
    // An index from another model, or a cell of an unused group, gets an invalid value for every
    // role, and the delegate leaves it blank.
    if (!index.isValid() || index.model() != this || !groupInUse(index.column()))
        return {};
    if (role != Qt::BackgroundRole && role != Qt::ToolTipRole)
        return {};
    const LevelTable &table = m_source->table();
    std::array<int, 6> levels {};
    QStringList parts;
    const std::span<const GridKind> kinds = kindsOf(m_grid);
    // Kinds after the sixth are ignored. Every kind's level feeds the colour, but only kinds whose
    // column is in use are listed in the tooltip.
    for (std::size_t k = 0; k < kinds.size() && k < levels.size(); ++k) {
        const int column = gridColumn(kinds[k], index.column());
        levels[k] = table.number(column, index.row());
        if (m_source->columnInUse(column))
            parts << QString(QLatin1Char(kinds[k].caption[0])) + u' ' + QString::number(levels[k]);
    }
    if (role == Qt::BackgroundRole)
        return mixedColour(m_grid, levels);
    // Steps and groups are numbered from 1 in the tooltip.
    return Text::swatchStep(index.row() + 1, index.column() + 1, parts.join(QStringLiteral("  ")));
}

QVariant SwatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the horizontal header has texts; the vertical header is hidden in the view.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::number(section + 1);
    if (role == Qt::ToolTipRole)
        return Text::swatchGroup(section + 1);
    return {};
}

void SwatchModel::gridChanged()
{
    // Both roles for every cell, because the change may touch any swatch.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
        { Qt::BackgroundRole, Qt::ToolTipRole });
    emit groupsChanged();
}

namespace {

// A swatch with a frame, so that a white or a pale step stands out from the page.
class SwatchDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        const QVariant colour = index.data(Qt::BackgroundRole);
        if (!colour.isValid())
            return;
        // For an 18-pixel cell at x 0, the fill spans pixels 2 to 14. The 1-pixel outline reaches
        // pixel 15, which leaves two blank pixels on each side.
        const QRect swatch = option.rect.adjusted(2, 2, -3, -3);
        painter->fillRect(swatch, colour.value<QColor>());
        painter->setPen(SwatchView::frameColour());
        painter->drawRect(swatch);
    }
};

} // namespace

SwatchView::SwatchView(
    LevelTableModel *source, Grid grid, const QTableView *beside, QWidget *parent)
    : QTableView(parent), m_swatches(new SwatchModel(source, grid, this))
{
    setItemDelegate(new SwatchDelegate(this));
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    for (QHeaderView *header : { horizontalHeader(), verticalHeader() }) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        // A section size of 1 lets the rows take any height that the table beside them uses.
        header->setMinimumSectionSize(1);
    }
    // Row for row with the grid beside it.
    horizontalHeader()->setDefaultSectionSize(SwatchWidth);
    // The same header height, so the first swatch row lines up with the first grid row.
    horizontalHeader()->setFixedHeight(beside->horizontalHeader()->height());
    verticalHeader()->setDefaultSectionSize(beside->verticalHeader()->defaultSectionSize());
    const int frame = 2 * frameWidth();
    // The width counts every group, hidden or not: a frame width of 1 and four groups give 2 + 18
    // × 4 = 74.
    setFixedWidth(frame + SwatchWidth * m_swatches->columnCount());
    setVerticalScrollMode(ScrollPerPixel);
    // Maximum keeps the layout from stretching the view past sizeHint, which is the height of the
    // table beside it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    // As high as the grid beside it and scrolled with it, so each swatch stays beside its row.
    const auto follow = [this, beside] {
        const QScrollBar *across = beside->horizontalScrollBar();
        // The beside table's horizontal scroll bar is left out of the height, so the last swatch
        // row ends where the grid's visible rows end.
        const int height = beside->height() - (across->isVisible() ? across->height() : 0);
        // Geometry is updated only when the height changes, so scrolling alone does not relayout
        // the page.
        if (height != m_height) {
            m_height = height;
            updateGeometry();
        }
        verticalScrollBar()->setValue(beside->verticalScrollBar()->value());
    };
    // Only a LevelTableView reports resizes; a view beside another kind of table follows only its
    // scroll range.
    if (const auto *levels = qobject_cast<const LevelTableView *>(beside))
        connect(levels, &LevelTableView::resized, this, follow);
    connect(beside->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
        &QScrollBar::setValue);
    connect(beside->verticalScrollBar(), &QScrollBar::rangeChanged, this, follow);
    // Sets the height and the scroll position once before any signal arrives.
    follow();
    connect(m_swatches, &SwatchModel::groupsChanged, this, &SwatchView::showGroupsInUse);
}

void SwatchView::attachModel()
{
    // Already attached: setting the same model again would reset the view.
    if (model() == m_swatches)
        return;
    setModel(m_swatches);
    showGroupsInUse();
}

QSize SwatchView::sizeHint() const
{
    // The width is fixed, so only the height comes from the table beside the view.
    return QSize(width(), m_height);
}

QSize SwatchView::minimumSizeHint() const
{
    // A minimum height of zero lets the page shrink below the grid's height.
    return QSize(width(), 0);
}

void SwatchView::showEvent(QShowEvent *event)
{
    attachModel();
    // attachModel refreshes the hidden groups only on its first call, so this call catches changes
    // made while the page was hidden.
    showGroupsInUse();
    QTableView::showEvent(event);
}

void SwatchView::showGroupsInUse()
{
    if (model() != m_swatches)
        return; // hidden columns are set once the model is attached
    for (int group = 0; group < m_swatches->columnCount(); ++group) {
        const bool inUse = m_swatches->groupInUse(group);
        // A column changes only when its state is wrong, for example hidden while its group is in
        // use.
        if (isColumnHidden(group) == inUse)
            setColumnHidden(group, !inUse);
    }
}

} // namespace qx7
