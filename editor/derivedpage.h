#pragma once

#include "model/page.h"
#include "profile/profilecheck.h"

#include <QList>
#include <QWidget>

namespace qx7 {

struct Fixture;
class LevelTableView;
class SwatchView;

// A page derived from the channel table: the colour mix ("RGBWAU": one grid of 24 colour
// steps), the gobo and show page (the gobo grid beside the show grid) or the CMY and colour
// wheel page (the CMY grid beside the colour-wheel grid). The grids show the fixture's level
// tables; entering and leaving the page are the window's business.
class DerivedPage : public QWidget
{
    Q_OBJECT

public:
    DerivedPage(Page page, Fixture &fixture, QWidget *parent = nullptr);

    Page page() const { return m_page; }
    const QList<LevelTableView *> &grids() const { return m_grids; }

    // Shows the level tables again after the fixture changed them.
    void refresh();
    // The page's look, shown at the next refresh(): the columns bound to channels in use, as
    // after an entry, or every column idle, as after leaving the page or a refused entry.
    void setColumnsInUse(bool inUse);
    // Gives every grid and swatch column its model (LevelTableView::attachModel).
    void attachModels();
    // Commits a level that is still being typed.
    void commitEdits();
    // Puts the keyboard on the first cell in use, or on the first grid when none is.
    void focusFirstCell();
    // Puts the keyboard on a cell of one of the page's grids.
    void focusCell(Grid grid, int column, int row);

private:
    Page m_page;
    QList<LevelTableView *> m_grids;
    QList<SwatchView *> m_swatches;
};

} // namespace qx7
