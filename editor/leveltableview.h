#pragma once

#include <QTableView>

class QLabel;
class QFont;

namespace qx7 {

class LevelDelegate;
class LevelTable;
class LevelTableModel;

// Where a grid sits on its page and how large its parts are as planned; the view grows where
// the font needs more room.
struct GridGeometry
{
    int rowLabelWidth = 25; // the row labels, or the title above them when wider
    int columnPitch = 40;
    int rowPitch = 24;
    int headerHeight = 33;
};

// The sizes a grid takes in a font: the planned ones, or more where the font needs room.
struct GridLayout
{
    int columnPitch = 0;
    int rowPitch = 0;
    int headerHeight = 0;
    int labelWidth = 0;
    QSize size; // the whole grid, its frame included
};

// A grid of a derived page that works like a spreadsheet from the keyboard: the arrows move,
// a digit starts editing the cell, Enter commits and moves down, Delete or Backspace empties
// the selected cells, Ctrl+C copies them and Ctrl+V pastes spreadsheet text from the current
// cell on. Everything it changes goes through the model's cell rule.
class LevelTableView : public QTableView
{
    Q_OBJECT

public:
    LevelTableView(LevelTableModel *model, const QString &title, const GridGeometry &geometry,
        QWidget *parent = nullptr);

    LevelTableModel *levelModel() const { return m_model; }
    // Gives the view its model, if it has none yet. A grid's size is known without it; the
    // model's headers are measured and shaped only once the grid is shown, or once the window
    // has painted its first frame, so that a hidden page costs nothing before it.
    void attachModel();
    // Commits the level being typed, so that a command run from elsewhere sees it.
    void commitEdit();
    // Makes the first cell in use the current one; false when no column is in use.
    bool focusFirstCell();

    // The whole grid; smaller, it scrolls within itself.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Pasted text was refused as a whole; `message` says which cell and why.
    void refused(const QString &message);
    void resized();
    // The view has its model and selection model from now on (attachModel()).
    void modelAttached();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void colourTitle();
    // The font of a grid's title.
    static QFont titleFont(QFont font);
    // What the grid measures in its font and style.
    GridLayout layoutFor(const QString &title, const GridGeometry &geometry) const;
    void fitTo(const GridLayout &layout);
    QModelIndexList chosenCells() const;
    void copyCells();
    void pasteCells();
    void moveDown();

    LevelTableModel *m_model;
    LevelDelegate *m_delegate;
    QLabel *m_titleLabel = nullptr;
    QSize m_fullSize;
    bool m_scrollsRows = false;
};

} // namespace qx7
