#pragma once

#include "model/grids.h"
#include "swatchcolour.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include <span>

namespace qx7 {

class LevelTableModel;

// One swatch per step and group of a colour grid, over the grid's own model: a step's colour
// in the background, its levels in the tooltip. A group without a channel in use shows nothing.
// It only shows; nothing of it reaches the fixture.
class SwatchModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    SwatchModel(LevelTableModel *source, Grid grid, QObject *parent = nullptr);

    Grid grid() const { return m_grid; }
    bool groupInUse(int group) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void groupsChanged();

private:
    void gridChanged();

    LevelTableModel *m_source;
    Grid m_grid;
};

// The swatches beside a colour grid, row for row, each in a frame; as high as the grid and
// scrolled with it.
class SwatchView : public QTableView
{
    Q_OBJECT

public:
    SwatchView(
        LevelTableModel *source, Grid grid, const QTableView *beside, QWidget *parent = nullptr);

    static constexpr int SwatchWidth = 18;
    // The frame round each swatch: dark on a light page, light on a dark one, so that a pale or
    // a black step stands out.
    static QColor frameColour();
    // Gives the view its model, as LevelTableView::attachModel does.
    void attachModel();

    // As high as the grid beside it; a page shrinks with its grid.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // A hidden page hears nothing of its grids' changes (DerivedPage::refresh): shown again, it
    // takes them as they are.
    void showEvent(QShowEvent *event) override;

private:
    void showGroupsInUse();

    SwatchModel *m_swatches;
    int m_height = 0;
};

} // namespace qx7
