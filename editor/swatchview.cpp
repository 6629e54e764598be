#include "swatchview.h"

#include "editortexts.h"
#include "leveltablemodel.h"
#include "leveltableview.h"
#include "model/catalogue.h"
#include "model/leveltable.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace qx7 {

QColor mixedColour(Grid grid, std::span<const int> levels)
{
    const auto level = [&](std::size_t kind) {
        return kind < levels.size() ? std::clamp(levels[kind], 0, MaxLevel) / double(MaxLevel)
                                    : 0.0;
    };
    if (grid == Grid::Cmy) {
        return QColor::fromRgbF(float(1 - level(0)), float(1 - level(1)), float(1 - level(2)));
    }
    // The light each colour of the mix gives at full level, as red, green and blue.
    using Light = std::array<double, 3>;
    static constexpr std::array<Light, 6> FullLight = [] {
        std::array<Light, 6> light {};
        light[MixRed] = { 1, 0, 0 };
        light[MixGreen] = { 0, 1, 0 };
        light[MixBlue] = { 0, 0, 1 };
        light[MixWhite] = { 1, 1, 1 };
        light[MixAmber] = { 1, 0.75, 0 };
        light[MixUV] = { 0.5, 0, 1 };
        return light;
    }();
    double rgb[3] = { 0, 0, 0 };
    for (std::size_t colour = 0; colour < FullLight.size(); ++colour) {
        for (std::size_t c = 0; c < 3; ++c)
            rgb[c] += level(colour) * FullLight[colour][c];
    }
    return QColor::fromRgbF(
        float(std::min(rgb[0], 1.0)), float(std::min(rgb[1], 1.0)), float(std::min(rgb[2], 1.0)));
}

SwatchModel::SwatchModel(LevelTableModel *source, Grid grid, QObject *parent)
    : QAbstractTableModel(parent), m_source(source), m_grid(grid)
{
    connect(source, &QAbstractItemModel::dataChanged, this, &SwatchModel::gridChanged);
    connect(source, &QAbstractItemModel::modelReset, this, &SwatchModel::gridChanged);
    connect(source, &QAbstractItemModel::headerDataChanged, this, &SwatchModel::gridChanged);
}

bool SwatchModel::groupInUse(int group) const
{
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
    if (!index.isValid() || index.model() != this || !groupInUse(index.column()))
        return {};
    if (role != Qt::BackgroundRole && role != Qt::ToolTipRole)
        return {};
    const LevelTable &table = m_source->table();
    std::array<int, 6> levels {};
    QStringList parts;
    const std::span<const GridKind> kinds = kindsOf(m_grid);
    for (std::size_t k = 0; k < kinds.size() && k < levels.size(); ++k) {
        const int column = gridColumn(kinds[k], index.column());
        levels[k] = table.number(column, index.row());
        if (m_source->columnInUse(column))
            parts << QString(QLatin1Char(kinds[k].caption[0])) + u' ' + QString::number(levels[k]);
    }
    if (role == Qt::BackgroundRole)
        return mixedColour(m_grid, levels);
    return Text::swatchStep(index.row() + 1, index.column() + 1, parts.join(QStringLiteral("  ")));
}

QVariant SwatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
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
        const QRect swatch = option.rect.adjusted(2, 2, -3, -3);
        painter->fillRect(swatch, colour.value<QColor>());
        painter->setPen(SwatchView::frameColour());
        painter->drawRect(swatch);
    }
};

} // namespace

SwatchView::SwatchView(
    LevelTableModel *source, Grid grid, const QTableView *beside, QWidget *parent)
    : QTableView(parent)
{
    auto *swatches = new SwatchModel(source, grid, this);
    setModel(swatches);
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
        header->setMinimumSectionSize(1);
    }
    // Row for row with the grid beside it.
    horizontalHeader()->setDefaultSectionSize(SwatchWidth);
    horizontalHeader()->setFixedHeight(beside->horizontalHeader()->height());
    verticalHeader()->setDefaultSectionSize(beside->verticalHeader()->defaultSectionSize());
    const int frame = 2 * frameWidth();
    setFixedWidth(frame + SwatchWidth * swatches->columnCount());
    setVerticalScrollMode(ScrollPerPixel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    // As high as the grid beside it and scrolled with it, so each swatch stays beside its row.
    const auto follow = [this, beside] {
        const QScrollBar *across = beside->horizontalScrollBar();
        const int height = beside->height() - (across->isVisible() ? across->height() : 0);
        if (height != m_height) {
            m_height = height;
            updateGeometry();
        }
        verticalScrollBar()->setValue(beside->verticalScrollBar()->value());
    };
    if (const auto *levels = qobject_cast<const LevelTableView *>(beside))
        connect(levels, &LevelTableView::resized, this, follow);
    connect(beside->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
        &QScrollBar::setValue);
    connect(beside->verticalScrollBar(), &QScrollBar::rangeChanged, this, follow);
    follow();
    connect(swatches, &SwatchModel::groupsChanged, this, &SwatchView::showGroupsInUse);
    showGroupsInUse();
}

QSize SwatchView::sizeHint() const
{
    return QSize(width(), m_height);
}

QSize SwatchView::minimumSizeHint() const
{
    return QSize(width(), 0);
}

void SwatchView::showEvent(QShowEvent *event)
{
    showGroupsInUse();
    QTableView::showEvent(event);
}

void SwatchView::showGroupsInUse()
{
    const auto *swatches = static_cast<const SwatchModel *>(model());
    for (int group = 0; group < swatches->columnCount(); ++group) {
        const bool inUse = swatches->groupInUse(group);
        if (isColumnHidden(group) == inUse)
            setColumnHidden(group, !inUse);
    }
}

} // namespace qx7
