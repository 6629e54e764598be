#include "leveltableview.h"

#include "leveldelegate.h"
#include "leveltablemodel.h"
#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/leveltable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace qx7 {

LevelTableView::LevelTableView(
    LevelTableModel *model, const QString &title, const GridGeometry &geometry, QWidget *parent)
    : QTableView(parent), m_model(model), m_delegate(new LevelDelegate(this))
{
    setItemDelegate(m_delegate);
    connect(m_delegate, &LevelDelegate::committedByEnter, this, &LevelTableView::moveDown);
    connect(m_delegate, &LevelDelegate::pasteRequested, this, &LevelTableView::pasteCells);

    // A digit starts editing (the other keys are sorted out in keyPressEvent), as do F2 and a
    // double click. Tab leaves the grid for the next control; the arrows move inside it.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // The whole grid where there is room; where the window is smaller the grid scrolls inside
    // itself, so that its column headers and row labels stay in sight.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);

    if (!title.isEmpty()) {
        m_titleLabel = new QLabel(title, this);
        m_titleLabel->setObjectName(QStringLiteral("gridTitle"));
        m_titleLabel->setAlignment(Qt::AlignCenter);
        m_titleLabel->setFont(titleFont(m_titleLabel->font()));
        m_titleLabel->setAutoFillBackground(true);
        colourTitle();
    }
    fitTo(layoutFor(title, geometry));
}

void LevelTableView::attachModel()
{
    if (model() == m_model)
        return;
    setModel(m_model);
    emit modelAttached();
}

void LevelTableView::showEvent(QShowEvent *event)
{
    attachModel();
    QTableView::showEvent(event);
}

void LevelTableView::colourTitle()
{
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::Window, GridLook::caption());
    palette.setColor(QPalette::WindowText, GridLook::text());
    m_titleLabel->setPalette(palette);
}

void LevelTableView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // The look changed: the title takes the colours of the new palette.
    if (event->type() == QEvent::PaletteChange && m_titleLabel)
        colourTitle();
}

QFont LevelTableView::titleFont(QFont font)
{
    font.setPixelSize(19);
    return font;
}

GridLayout LevelTableView::layoutFor(const QString &title, const GridGeometry &geometry) const
{
    const LevelTable &table = m_model->table();
    const QFontMetrics metrics = fontMetrics();
    constexpr int Margins = 12; // cell padding and grid line on both sides

    GridLayout layout;
    // A level's digits must never be clipped, in a cell or in its editor.
    layout.columnPitch = std::max(
        geometry.columnPitch, metrics.horizontalAdvance(QString(LevelDigits, u'8')) + Margins);
    // Room for the widest channel a column can name, over its caption.
    int headerWidth = metrics.horizontalAdvance(channelHeader(MaxChannels));
    for (int column = 0; column < table.columnCount(); ++column)
        headerWidth = std::max(headerWidth, metrics.horizontalAdvance(table.caption(column)));
    layout.columnPitch = std::max(layout.columnPitch, headerWidth + Margins);
    layout.headerHeight = std::max(geometry.headerHeight, 2 * metrics.height() + Margins / 2);
    layout.rowPitch = std::max(geometry.rowPitch, metrics.height() + 6);
    layout.labelWidth = std::max(
        geometry.rowLabelWidth, metrics.horizontalAdvance(QStringLiteral("24")) + Margins);
    if (!title.isEmpty()) {
        layout.labelWidth = std::max(
            layout.labelWidth, QFontMetrics(titleFont(font())).horizontalAdvance(title) + Margins);
    }

    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    layout.size = QSize(frame + layout.labelWidth + layout.columnPitch * table.columnCount(),
        frame + layout.headerHeight + layout.rowPitch * table.rowCount());
    return layout;
}

void LevelTableView::fitTo(const GridLayout &layout)
{
    for (QHeaderView *header : { horizontalHeader(), verticalHeader() }) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
    }
    horizontalHeader()->setDefaultSectionSize(layout.columnPitch);
    horizontalHeader()->setFixedHeight(layout.headerHeight);
    verticalHeader()->setDefaultSectionSize(layout.rowPitch);
    verticalHeader()->setFixedWidth(layout.labelWidth);
    m_fullSize = layout.size;
    // Squeezed, a grid still shows its headers and a few cells beside its scroll bars.
    constexpr int FewRows = 4;
    constexpr int FewColumns = 2;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QSize few(frame + layout.labelWidth + FewColumns * layout.columnPitch + bar,
        frame + layout.headerHeight + FewRows * layout.rowPitch + bar);
    setMinimumSize(few.boundedTo(layout.size));
    updateGeometry();
}

QSize LevelTableView::sizeHint() const
{
    // A grid lower than its rows needs room for its vertical scroll bar as well.
    QSize hint = m_fullSize;
    if (m_scrollsRows)
        hint.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return hint;
}

QSize LevelTableView::minimumSizeHint() const
{
    return minimumSize();
}

void LevelTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    const bool scrollsRows = height() < m_fullSize.height();
    if (scrollsRows != m_scrollsRows) {
        m_scrollsRows = scrollsRows;
        updateGeometry();
    }
    emit resized();
}

void LevelTableView::updateGeometries()
{
    QTableView::updateGeometries();
    if (m_titleLabel) {
        // The title sits in the corner above the row labels.
        m_titleLabel->setGeometry(
            frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
        m_titleLabel->raise();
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
    attachModel();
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
    const Result<QItemSelection> block = m_model->paste(from, QGuiApplication::clipboard()->text());
    if (block.refused())
        emit refused(block.message());
    else if (block.value && !block.value->isEmpty())
        selectionModel()->select(*block.value, QItemSelectionModel::ClearAndSelect);
}

void LevelTableView::moveDown()
{
    const QModelIndex below = currentIndex().siblingAtRow(currentIndex().row() + 1);
    if (below.isValid())
        setCurrentIndex(below);
}

} // namespace qx7
