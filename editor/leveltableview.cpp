#include "leveltableview.h"

#include "leveldelegate.h"
#include "leveltablemodel.h"
#include "model/leveltable.h"
#include "picturecache.h"
#include "textcache.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

namespace qx7 {

namespace {

// A grid's header has the fixed size the grid gives it. Its size hint says so, instead of
// measuring the text of every section each time the view lays itself out or a header changes.
// Its sections are fixed cells as on the controller's tool: flat in the model's colour with a
// raised edge and one or two lines, each look drawn once and then copied.
class GridHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override
    {
        return orientation() == Qt::Horizontal ? QSize(length(), minimumHeight())
                                               : QSize(minimumWidth(), length());
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int section) const override
    {
        if (!rect.isValid())
            return;
        const QAbstractItemModel *grid = model();
        const QVariant background = grid->headerData(section, orientation(), Qt::BackgroundRole);
        const QVariant foreground = grid->headerData(section, orientation(), Qt::ForegroundRole);
        const CellLook look{
            grid->headerData(section, orientation(), Qt::DisplayRole).toString(),
            (background.isValid() ? background.value<QColor>() : palette().color(QPalette::Button))
                .rgba(),
            (foreground.isValid() ? foreground.value<QColor>()
                                  : palette().color(QPalette::ButtonText))
                .rgba(),
            rect.size()};
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const auto drawSection = [&](QPainter *p, const QRect &r) { draw(p, r, look); };
        painter->drawPixmap(rect.topLeft(), m_pictures.picture(look, font(), ratio, drawSection));
    }

private:
    void draw(QPainter *painter, const QRect &rect, const CellLook &look) const
    {
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), palette().light());
        painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), palette().light());
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), palette().dark());
        painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), palette().dark());

        const QStringList lines = look.text.split(u'\n');
        const qreal lineHeight = fontMetrics().height();
        qreal y = rect.y() + (rect.height() - lineHeight * lines.size()) / 2;
        for (const QString &line : lines) {
            const QStaticText &text = m_texts.text(line, font());
            painter->drawStaticText(
                QPointF(std::round(rect.x() + (rect.width() - text.size().width()) / 2),
                        std::round(y)),
                text);
            y += lineHeight;
        }
    }

    mutable TextCache m_texts;
    mutable PictureCache m_pictures;
};

} // namespace

LevelTableView::LevelTableView(LevelTableModel *model, const QString &title,
                               const GridGeometry &geometry, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
    , m_delegate(new LevelDelegate(this))
{
    for (const Qt::Orientation side : {Qt::Horizontal, Qt::Vertical}) {
        auto *header = new GridHeader(side, this);
        header->setSectionsClickable(true); // as a table view's own headers: a click selects
        if (side == Qt::Horizontal)
            setHorizontalHeader(header);
        else
            setVerticalHeader(header);
    }
    setModel(model);
    setItemDelegate(m_delegate);
    connect(m_delegate, &LevelDelegate::committedByEnter, this, &LevelTableView::moveDown);

    // A digit starts editing (the other keys are sorted out in keyPressEvent), as do F2 and a
    // double click. Tab leaves the grid for the next control; the arrows move inside it.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setShowGrid(false); // drawn by paintEvent
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);

    if (!title.isEmpty()) {
        m_title = new QLabel(title, this);
        m_title->setObjectName(QStringLiteral("gridTitle"));
        m_title->setAlignment(Qt::AlignCenter);
        m_title->setFont(titleFont(m_title->font()));
        m_title->setAutoFillBackground(true);
        QPalette palette = m_title->palette();
        palette.setColor(QPalette::Window, GridLook::caption());
        palette.setColor(QPalette::WindowText, GridLook::text());
        m_title->setPalette(palette);
    }
    fitTo(layoutFor(model->table(), title, geometry, font()));
}

QFont LevelTableView::titleFont(QFont font)
{
    font.setPixelSize(19);
    return font;
}

GridLayout LevelTableView::layoutFor(const LevelTable &table, const QString &title,
                                     const GridGeometry &geometry, const QFont &font)
{
    const QFontMetrics metrics(font);
    constexpr int Margins = 12; // cell padding and grid line on both sides

    GridLayout layout;
    // Three digits must never be clipped, in a cell or in its editor.
    layout.columnPitch = std::max(geometry.columnPitch,
                                  metrics.horizontalAdvance(QStringLiteral("888")) + Margins);
    // Room for the widest channel a column can name, over its caption.
    int headerWidth = metrics.horizontalAdvance(QStringLiteral("CH36"));
    for (int column = 0; column < table.columnCount(); ++column)
        headerWidth = std::max(headerWidth, metrics.horizontalAdvance(table.caption(column)));
    layout.columnPitch = std::max(layout.columnPitch, headerWidth + Margins);
    layout.headerHeight = std::max(geometry.headerHeight, 2 * metrics.height() + Margins / 2);
    layout.rowPitch = std::max(geometry.rowPitch, metrics.height() + 6);
    layout.labelWidth = std::max(geometry.rowLabelWidth,
                                 metrics.horizontalAdvance(QStringLiteral("24")) + Margins);
    if (!title.isEmpty()) {
        layout.labelWidth = std::max(
            layout.labelWidth, QFontMetrics(titleFont(font)).horizontalAdvance(title) + Margins);
    }

    const int frame = 2 * QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    layout.size = QSize(frame + layout.labelWidth + layout.columnPitch * table.columnCount(),
                        frame + layout.headerHeight + layout.rowPitch * table.rowCount());
    return layout;
}

void LevelTableView::fitTo(const GridLayout &layout)
{
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
    }
    horizontalHeader()->setDefaultSectionSize(layout.columnPitch);
    horizontalHeader()->setFixedHeight(layout.headerHeight);
    verticalHeader()->setDefaultSectionSize(layout.rowPitch);
    verticalHeader()->setFixedWidth(layout.labelWidth);
    setFixedSize(layout.size);
}

void LevelTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // The grid lines as one-pixel strips after each column and row: a page has more than a
    // thousand cell edges, and a line drawn by the painter costs far more per pixel.
    if (m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor line = QColor::fromRgba(
        QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const int lastColumn = m_model->columnCount() - 1;
    const int lastRow = m_model->rowCount() - 1;
    const int width = columnViewportPosition(lastColumn) + columnWidth(lastColumn);
    const int height = rowViewportPosition(lastRow) + rowHeight(lastRow);
    QPainter painter(viewport());
    for (int column = 0; column <= lastColumn; ++column) {
        const int x = columnViewportPosition(column) + columnWidth(column) - 1;
        painter.fillRect(QRect(x, 0, 1, height), line);
    }
    for (int row = 0; row <= lastRow; ++row) {
        const int y = rowViewportPosition(row) + rowHeight(row) - 1;
        painter.fillRect(QRect(0, y, width, 1), line);
    }
}

void LevelTableView::updateGeometries()
{
    QTableView::updateGeometries();
    if (m_title) {
        // The title sits in the corner above the row labels.
        m_title->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(),
                             horizontalHeader()->height());
        m_title->raise();
    }
}

void LevelTableView::commitEdit()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool LevelTableView::focusFirstCell()
{
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QModelIndex first = m_model->index(0, column);
        if (first.flags() & Qt::ItemIsEnabled) {
            setCurrentIndex(first);
            return true;
        }
    }
    return false;
}

void LevelTableView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        copyCells();
        event->accept();
        return;
    }
    if (event == QKeySequence::Paste) {
        pasteCells();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The editor's own Enter comes back here unhandled; the delegate has dealt with it.
        if (state() == EditingState) {
            event->ignore();
            return;
        }
        if (modifiers == Qt::NoModifier)
            moveDown();
        event->accept();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (modifiers == Qt::NoModifier) {
            m_model->clearCells(chosenCells());
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.front().isPrint()
                       && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && !(text.size() == 1 && text.front() >= u'0' && text.front() <= u'9')) {
        // Only a digit means something in a grid of levels.
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndexList LevelTableView::chosenCells() const
{
    QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty() && currentIndex().isValid()
        && (currentIndex().flags() & Qt::ItemIsEnabled)) {
        cells << currentIndex();
    }
    return cells;
}

void LevelTableView::copyCells()
{
    const QString text = m_model->copyText(chosenCells());
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void LevelTableView::pasteCells()
{
    const QModelIndex from = currentIndex();
    if (!from.isValid() || !(from.flags() & Qt::ItemIsEnabled))
        return;
    const QItemSelection block = m_model->paste(from, QGuiApplication::clipboard()->text());
    if (!block.isEmpty())
        selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

void LevelTableView::moveDown()
{
    const QModelIndex below = currentIndex().siblingAtRow(currentIndex().row() + 1);
    if (below.isValid())
        setCurrentIndex(below);
}

} // namespace qx7
