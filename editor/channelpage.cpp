/*
 * Builds the fixture's channel page and keeps it matched to the Fixture: a header with the name
 * box and channel count, and a grid of MaxChannels rows in TableColumns columns. Each user edit
 * goes through change() or editRow(), which run the Fixture operation, then redraw the rows whose
 * data or visibility changed and emit edited(). Only row 0's boxes are made at first. Every other
 * row gets its boxes all at once, the first time a row past row 0 is shown, and reserveEntries
 * sizes the grid from row 0 so the page does not grow then. An event filter turns channel keys and
 * right clicks on a row into channel actions on that row. Live level boxes are made only when live
 * levels first arrive.
 */
#include "channelpage.h"

#include "attributebox.h"
#include "boxtext.h"
#include "countbox.h"
#include "editortexts.h"
#include "fieldbox.h"
#include "livetexts.h"
#include "model/catalogue.h"
#include "model/channeloperations.h"
#include "model/messages.h"
#include "rangedialog.h"
#include "session/userdialogs.h"
#include "text/gbktext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidgetItem>

namespace qx7 {

namespace {

constexpr int RowsPerColumn = 12;
constexpr int TableColumns = MaxChannels / RowsPerColumn;
// Channel row r sits in grid row 1 + r % RowsPerColumn and grid column r / RowsPerColumn *
// GridColumnsPerTableColumn. For example, row 13 (channel 14) lands in grid row 2, grid column 6;
// grid row 0 holds the headings.
constexpr int GridColumnsPerTableColumn = 6; // number, attribute, label, value, live, separator
constexpr int LiveColumn = 4; // the live level, shown while live output is on
// buildTable turns this into vertical spacing by taking away the height of row 0's boxes.
constexpr int RowPitch = 32; // from one channel row to the next

// The planned width of a box, or more when the font needs it for `sample`.
int fittedWidth(const QWidget *widget, int width, const QString &sample)
{
    // Pixels added to the text's advance for the box's frame and inner margins. With a planned
    // width of 89 and a sample 90 wide, the result is 102.
    constexpr int FrameAndMargins = 12;
    return qMax(width, widget->fontMetrics().horizontalAdvance(sample) + FrameAndMargins);
}

void keepPlaceWhenHidden(QWidget *widget)
{
    // With the size kept when hidden, a hidden row, and whichever of value box and Default button
    // is hidden, still holds its grid cell, so the table does not reflow as rows come and go.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

ChannelPage::ChannelPage(Fixture &fixture, UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_fixture(fixture), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("channelPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);
    layout->addWidget(buildHeader());
    layout->addWidget(buildTable());
    layout->addStretch(); // the window is as tall as the tallest page

    // The page owns one range dialog. defaultClicked records m_rangeRow before opening it, and
    // rangeAccepted reads that row back.
    m_rangeDialog = new RangeDialog(m_dialogs, this);
    connect(m_rangeDialog, &QDialog::accepted, this, &ChannelPage::rangeAccepted);

    buildChannelActions();
    // Runs last because it reads the name box, count box and row widgets built above. If the
    // fixture already shows more than one channel, it also makes every remaining row's boxes.
    refresh();
}

QWidget *ChannelPage::buildHeader()
{
    auto *headerBox = new QGroupBox(this);
    headerBox->setObjectName(QStringLiteral("headerBox"));
    auto *layout = new QHBoxLayout(headerBox);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *nameLabel = new QLabel(Text::fixtureName(), headerBox);
    m_nameBox = new FieldBox(FieldBytes::Name, headerBox);
    m_nameBox->setObjectName(QStringLiteral("nameBox"));
    // At least 89 pixels, or wider when the font needs more room for eight M's.
    m_nameBox->setFixedWidth(fittedWidth(m_nameBox, 89, QStringLiteral("MMMMMMMM")));
    nameLabel->setBuddy(m_nameBox);
    connect(m_nameBox, &FieldBox::typed, this, &ChannelPage::nameEdited);
    connect(m_nameBox, &FieldBox::cut, this,
        [this](const QString &dropped) { emit notice(Text::nameCut(FieldBytes::Name, dropped)); });
    // The room left, beside the box.
    auto *nameRoom = new QLabel(m_nameBox->roomText(), headerBox);
    nameRoom->setObjectName(QStringLiteral("nameRoom"));
    // Sized for a sample text, so that room texts up to that width do not change the header's
    // layout.
    nameRoom->setMinimumWidth(nameRoom->fontMetrics().horizontalAdvance(QStringLiteral("88/8")));
    nameRoom->setToolTip(m_nameBox->toolTip());
    // The tooltip is copied again on each change, because it is read from the name box once rather
    // than tied to it.
    connect(m_nameBox, &FieldBox::roomChanged, nameRoom, [nameRoom, this](const QString &room) {
        nameRoom->setText(room);
        nameRoom->setToolTip(m_nameBox->toolTip());
    });

    auto *countLabel = new QLabel(Text::channelCount(), headerBox);
    m_countBox = new CountBox(headerBox);
    m_countBox->setObjectName(QStringLiteral("countBox"));
    m_countBox->setMinimumWidth(89 + 16);
    m_countBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    countLabel->setBuddy(m_countBox);
    // showCount sets the box with its signals blocked, so only the user's changes reach
    // countApplied.
    connect(m_countBox, &QSpinBox::valueChanged, this, &ChannelPage::countApplied);
    // The filter applies a typed count on Tab (see eventFilter).
    m_countBox->installEventFilter(this);

    layout->addWidget(nameLabel);
    layout->addWidget(m_nameBox);
    layout->addWidget(nameRoom);
    layout->addSpacing(8);
    layout->addWidget(countLabel);
    layout->addWidget(m_countBox);
    layout->addStretch();
    return headerBox;
}

QWidget *ChannelPage::buildTable()
{
    auto *tableBox = new QGroupBox(this);
    tableBox->setObjectName(QStringLiteral("channelTable"));
    // One list of entries is made per page and handed to every AttributeBox.
    m_attributeEntries = AttributeBox::attributeEntries(this);
    auto *layout = new QGridLayout(tableBox);
    layout->setContentsMargins(8, 8, 8, 12);
    layout->setHorizontalSpacing(7);

    for (int column = 0; column < TableColumns; ++column) {
        const int first = column * GridColumnsPerTableColumn;
        const QString headings[] = { Text::headingChannel(), Text::headingAttribute(),
            Text::headingLabel(), Text::headingValue() };
        for (int heading = 0; heading < 4; ++heading)
            layout->addWidget(new QLabel(headings[heading], tableBox), 0, first + heading);
        // There is a separator between table columns but none after the last column.
        if (column + 1 < TableColumns) {
            auto *separator = new QFrame(tableBox);
            separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            // The separator spans the heading row and all RowsPerColumn channel rows.
            layout->addWidget(separator, 0, first + 5, RowsPerColumn + 1, 1, Qt::AlignHCenter);
            layout->setColumnMinimumWidth(first + 5, 24);
        }
    }
    m_tableBox = tableBox;
    m_tableLayout = layout;
    // Number labels are made for every channel at once. rowOf matches them, so a right click on a
    // number works before its row has boxes.
    for (int row = 0; row < MaxChannels; ++row)
        buildNumber(row);
    // The first row is made at once: the rows that follow take its measure.
    buildEntries(0);
    reserveEntries();

    // Keep the planned row pitch; only a larger font spreads the rows further.
    const int rowHeight = qMax(
        m_rows[0].attributeBox->sizeHint().height(), m_rows[0].valueBox->sizeHint().height());
    // For example, boxes 24 high give spacing 8 and keep the 32 pitch. Boxes 30 high give max(4,
    // 2) = 4, so the pitch becomes 34.
    layout->setVerticalSpacing(qMax(4, RowPitch - rowHeight));
    // The empty grid column after the last table column takes all spare width, so the table stays
    // packed to the left.
    layout->setColumnStretch(TableColumns * GridColumnsPerTableColumn, 1);
    return tableBox;
}

void ChannelPage::buildNumber(int row)
{
    RowWidgets &widgets = m_rows[row];
    widgets.numberLabel = new QLabel(Text::channelNumber(row + 1), m_tableBox);
    widgets.numberLabel->setObjectName(QStringLiteral("channelNumber") + QString::number(row + 1));
    // Watched so that a right click on the number opens the row's menu.
    widgets.numberLabel->installEventFilter(this);
    m_tableLayout->addWidget(widgets.numberLabel, 1 + row % RowsPerColumn,
        row / RowsPerColumn * GridColumnsPerTableColumn);
}

void ChannelPage::reserveEntries()
{
    // The boxes of a row not made yet keep their place, so the window has its final size from
    // the start. Every row's boxes are made alike, so they measure as the first row's do.
    const RowWidgets &first = m_rows[0];
    // QWidgetItem measures as the layout does, with fixed and minimum sizes applied. It reports a
    // hidden widget as empty unless its policy keeps its size when hidden, which buildEntries
    // sets.
    const auto measure = [](QWidget *widget) { return QWidgetItem(widget).sizeHint(); };
    const QSize entries[] = { measure(first.attributeBox), measure(first.labelBox),
        measure(first.valueBox).expandedTo(measure(first.defaultButton)) };
    int height = 0;
    for (const QSize &size : entries)
        height = qMax(height, size.height());
    // Grid rows 1 to RowsPerColumn hold channels; grid row 0 holds the headings.
    for (int gridRow = 1; gridRow <= RowsPerColumn; ++gridRow)
        m_tableLayout->setRowMinimumHeight(gridRow, height);
    // The first column too: a page given no more than its least width keeps every box whole.
    for (int column = 0; column < TableColumns; ++column) {
        // Entries 0 to 2 go to grid columns first + 1 to first + 3: attribute, label and value.
        for (int entry = 0; entry < 3; ++entry)
            m_tableLayout->setColumnMinimumWidth(
                column * GridColumnsPerTableColumn + 1 + entry, entries[entry].width());
    }
}

void ChannelPage::buildAllEntries()
{
    // Most fixtures have a few channels, and a new one has none: the boxes of a row are made
    // once a row is first shown, for all rows at once, and join the tab order after the first.
    QWidget *previous = m_rows[0].defaultButton;
    for (int row = 1; row < MaxChannels; ++row) {
        buildEntries(row);
        for (QWidget *widget : rowChain(m_rows[row])) {
            setTabOrder(previous, widget);
            previous = widget;
        }
    }
    // Boxes added to a table that is already shown stay hidden until setVisible. showRow shows the
    // rows within the count and hides the rest.
    for (int row = 1; row < MaxChannels; ++row)
        showRow(row);
}

void ChannelPage::buildEntries(int row)
{
    // For example, row 13 gives grid row 2 and first grid column 6.
    const int gridRow = 1 + row % RowsPerColumn;
    const int first = row / RowsPerColumn * GridColumnsPerTableColumn;
    const QString channel = QString::number(row + 1);
    RowWidgets &widgets = m_rows[row];

    widgets.attributeBox = new AttributeBox(m_attributeEntries, m_tableBox);
    widgets.attributeBox->setObjectName(QStringLiteral("attributeBox") + channel);
    widgets.attributeBox->setMinimumWidth(105);
    widgets.attributeBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(widgets.attributeBox, &AttributeBox::chosen, this,
        [this, row](int index) { attributeChosen(row, index); });

    widgets.labelBox = new FieldBox(FieldBytes::Label, m_tableBox);
    widgets.labelBox->setObjectName(QStringLiteral("labelBox") + channel);
    widgets.labelBox->setFixedWidth(fittedWidth(widgets.labelBox, 73, QStringLiteral("MMMMMM")));
    connect(widgets.labelBox, &FieldBox::typed, this,
        [this, row](const QString &text) { labelEdited(row, text); });
    connect(widgets.labelBox, &FieldBox::cut, this, [this, row](const QString &dropped) {
        emit notice(Text::labelCut(row + 1, FieldBytes::Label, dropped));
    });

    widgets.valueBox = new QLineEdit(m_tableBox);
    widgets.valueBox->setObjectName(QStringLiteral("valueBox") + channel);
    // The box holds at most the digits of one level. Pastes go through the guard below.
    widgets.valueBox->setMaxLength(LevelDigits);
    // A fixed value comes from a derived page: the box is disabled, and grey as well.
    QPalette palette = widgets.valueBox->palette();
    palette.setColor(
        QPalette::Disabled, QPalette::Base, palette.color(QPalette::Disabled, QPalette::Window));
    widgets.valueBox->setPalette(palette);
    // textEdited, unlike textChanged, is not sent for setText. So showModelText writing the
    // model's text back does not loop into valueEdited.
    connect(widgets.valueBox, &QLineEdit::textEdited, this,
        [this, row](const QString &text) { valueEdited(row, text); });
    // A paste replaces the whole box with a level; the row's menu holds the box's editing menu.
    widgets.valueGuard = new LevelPasteGuard(
        widgets.valueBox, m_dialogs,
        [this, row](const QString &level) {
            // setText sends no textEdited, so the level is passed on to valueEdited here.
            m_rows[row].valueBox->setText(level);
            valueEdited(row, level);
        },
        LevelPasteGuard::Menu::Owner);

    widgets.defaultButton = new QPushButton(Text::defaultButton(), m_tableBox);
    widgets.defaultButton->setObjectName(QStringLiteral("defaultButton") + channel);
    widgets.defaultButton->setAutoDefault(false);
    connect(
        widgets.defaultButton, &QPushButton::clicked, this, [this, row] { defaultClicked(row); });

    // The "Default" button lies over the value box, in the same place and size.
    const int valueWidth = qMax(fittedWidth(widgets.valueBox, 49, QString(LevelDigits, u'8')),
        fittedWidth(widgets.defaultButton, 49, Text::defaultButton()));
    // The box and the button get the same width, the larger of their two fitted widths, so
    // swapping one for the other in the shared cell shifts nothing.
    widgets.valueBox->setFixedWidth(valueWidth);
    widgets.defaultButton->setFixedSize(valueWidth, widgets.valueBox->sizeHint().height());

    for (QWidget *widget : rowChain(widgets)) {
        keepPlaceWhenHidden(widget);
    }
    // Watched so the row's keys and right clicks reach eventFilter.
    watchRow(row);
    m_tableLayout->addWidget(widgets.attributeBox, gridRow, first + 1);
    m_tableLayout->addWidget(widgets.labelBox, gridRow, first + 2);
    m_tableLayout->addWidget(widgets.valueBox, gridRow, first + 3);
    // Same cell as the value box; showRow makes at most one of the two visible.
    m_tableLayout->addWidget(widgets.defaultButton, gridRow, first + 3);
}

void ChannelPage::refresh()
{
    // Compared first so an unchanged name is not written over the box.
    if (m_nameBox->text() != m_fixture.name)
        m_nameBox->setText(m_fixture.name);
    showCount();
    for (int row = 0; row < MaxChannels; ++row)
        showRow(row);
}

QList<QWidget *> ChannelPage::tabChain() const
{
    QList<QWidget *> chain = { m_nameBox, m_countBox };
    // Rows without boxes are skipped; level boxes are not part of this chain.
    for (const RowWidgets &widgets : m_rows) {
        if (widgets.attributeBox)
            chain << rowChain(widgets);
    }
    return chain;
}

QList<QWidget *> ChannelPage::rowChain(const RowWidgets &widgets)
{
    // The order of this list fixes the tab order within a row. runChannelAction also uses a
    // widget's index here to focus the same box in another row.
    return { widgets.attributeBox, widgets.labelBox, widgets.valueBox, widgets.defaultButton };
}

void ChannelPage::change(const std::function<void()> &operation)
{
    const int shownBefore = m_fixture.channelCount;
    // A copy of every row taken before the operation. Only rows that differ afterwards, or that
    // cross the channel count, are redrawn. For example, a count going from 5 to 3 redraws rows 3
    // and 4 to hide them.
    const std::array<ChannelRow, MaxChannels> before = m_fixture.rows;
    operation();
    const int shownAfter = m_fixture.channelCount;
    for (int row = 0; row < MaxChannels; ++row) {
        if (before[row] != m_fixture.rows[row] || (row < shownBefore) != (row < shownAfter))
            showRow(row);
    }
    showCount();
    emit edited();
}

void ChannelPage::commitEdits()
{
    // Only shown rows that already have boxes take part.
    for (int row = 0; row < m_fixture.channelCount; ++row) {
        if (m_rows[row].attributeBox)
            m_rows[row].attributeBox->applyCandidate();
    }
}

void ChannelPage::focusName()
{
    m_nameBox->setFocus(Qt::OtherFocusReason);
    // Puts the cursor after the last character without selecting the text.
    m_nameBox->end(false);
}

void ChannelPage::focusProblem(const CheckProblem &problem)
{
    const int row = problem.channel - 1;
    // problem.channel counts from 1. A channel of 0, or one beyond the count, gives no row, so row
    // fields get no focus.
    const RowWidgets *w = row >= 0 && row < m_fixture.channelCount ? &m_rows[row] : nullptr;
    QWidget *box = nullptr;
    switch (problem.field) {
    case CheckField::Name:
        box = m_nameBox;
        break;
    case CheckField::Count:
        box = m_countBox;
        break;
    case CheckField::Attribute:
        box = w ? w->attributeBox : nullptr;
        break;
    case CheckField::Label:
        box = w ? w->labelBox : nullptr;
        break;
    case CheckField::Value:
        box = w ? w->valueBox : nullptr;
        break;
    case CheckField::None:
        break;
    }
    if (box)
        box->setFocus(Qt::OtherFocusReason);
}

void ChannelPage::showCount()
{
    if (m_countBox->value() != m_fixture.channelCount) {
        // Blocked so that showing the model's count does not call countApplied again.
        const QSignalBlocker quiet(m_countBox);
        m_countBox->setValue(m_fixture.channelCount);
    }
}

void ChannelPage::showRow(int row)
{
    const ChannelRow &channel = m_fixture.rows[row];
    RowWidgets &widgets = m_rows[row];
    const bool shown = row < m_fixture.channelCount;
    // Reached for rows past row 0 before buildAllEntries has run.
    if (!widgets.attributeBox) {
        // A hidden row without boxes has nothing to show.
        if (shown)
            buildAllEntries();
        return;
    }

    // Only the user's picks run the attribute check (activated), so setting the box is quiet.
    if (channel.attribute == Attr::GenericShowingLabel) {
        // For this attribute the box shows no entry, only the channel's label as grey placeholder
        // text.
        if (widgets.attributeBox->placeholderText() != channel.label)
            widgets.attributeBox->setPlaceholderText(channel.label);
        widgets.attributeBox->showEntry(-1);
    } else {
        widgets.attributeBox->showEntry(channel.attribute);
    }
    showModelText(widgets.labelBox, channel.label);
    showModelText(widgets.valueBox, channel.defaultValue);
    // Either the Default button or the value box is visible for a shown row, never both. The value
    // box is enabled only when the row's look is Editable.
    const bool button = channel.hasDefaultButton();
    widgets.valueBox->setEnabled(channel.look() == ValueLook::Editable);
    widgets.defaultButton->setEnabled(button);

    widgets.attributeBox->setVisible(shown);
    widgets.labelBox->setVisible(shown);
    widgets.valueBox->setVisible(shown && !button);
    widgets.defaultButton->setVisible(shown && button);
}

void ChannelPage::countApplied(int count)
{
    // Run through change so rows that cross the old or new count are shown or hidden.
    change([&] { m_fixture.applyCount(count); });
}

void ChannelPage::nameEdited(const QString &text)
{
    const Outcome named = m_fixture.setName(text);
    // The box shows the model's name, which may differ from what was typed. Only the name changes
    // here, so no rows are redrawn.
    showModelText(m_nameBox, m_fixture.name);
    emit edited();
    if (named.refused())
        m_dialogs.showError(named.message());
}

void ChannelPage::editRow(int row, const std::function<Outcome()> &edit)
{
    Outcome outcome;
    // The edit's Outcome is kept through the reference captured by the lambda.
    change([&] { outcome = edit(); });
    // A refused edit may leave the model as it was, while the box still shows what was typed
    // or picked.
    showRow(row);
    if (outcome.refused())
        m_dialogs.showError(outcome.message());
}

void ChannelPage::attributeChosen(int row, int index)
{
    editRow(row, [&] { return m_fixture.chooseAttribute(row, index); });
}

void ChannelPage::labelEdited(int row, const QString &text)
{
    editRow(row, [&] { return m_fixture.setLabel(row, text); });
}

void ChannelPage::valueEdited(int row, const QString &text)
{
    editRow(row, [&] {
        m_fixture.setValue(row, text);
        // setValue returns no Outcome, so a value edit never leads to an error here.
        return Outcome();
    });
}

void ChannelPage::defaultClicked(int row)
{
    // With a value, the dialog opens for this row. If the opening was refused, the error is shown.
    // If neither holds, nothing happens.
    const Result<StrobeRangeTexts> opening = m_fixture.openStrobeRange(row);
    if (opening.value) {
        // Recorded for rangeAccepted, which runs after the dialog closes.
        m_rangeRow = row;
        m_rangeDialog->openWith(*opening.value, this, row + 1);
    } else if (opening.refused())
        m_dialogs.showError(opening.message());
}

void ChannelPage::rangeAccepted()
{
    change([&] { m_fixture.acceptStrobeRange(m_rangeRow, m_rangeDialog->texts()); });
}

void ChannelPage::buildChannelActions()
{
    const struct
    {
        ChannelAction which;
        QString text;
        QKeySequence keys;
    } entries[] = {
        { ChannelAction::InsertAbove, Text::insertChannelAbove(),
            QKeySequence(Qt::ALT | Qt::Key_Insert) },
        { ChannelAction::Delete, Text::deleteChannel(), QKeySequence(Qt::ALT | Qt::Key_Delete) },
        { ChannelAction::MoveUp, Text::moveChannelUp(), QKeySequence(Qt::ALT | Qt::Key_Up) },
        { ChannelAction::MoveDown, Text::moveChannelDown(), QKeySequence(Qt::ALT | Qt::Key_Down) },
        { ChannelAction::Duplicate, Text::duplicateChannel(), QKeySequence(Qt::CTRL | Qt::Key_D) },
        { ChannelAction::Copy, Text::copyChannel(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) },
        { ChannelAction::Paste, Text::pasteChannels(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V) },
    };
    for (const auto &entry : entries) {
        auto *action = new QAction(entry.text, this);
        // The keys are taken by the row's boxes themselves (eventFilter); the menu shows them.
        action->setShortcut(entry.keys);
        // Widget context keeps the keys from firing across the page. eventFilter matches them on
        // the row's own widgets instead.
        action->setShortcutContext(Qt::WidgetShortcut);
        const ChannelAction which = entry.which;
        connect(action, &QAction::triggered, this, [this, which] {
            // From the row menu, m_menuRow names the row. Otherwise the action acts on the row of
            // the focused widget, if that row is shown.
            const int row = m_menuRow >= 0 ? m_menuRow : rowOf(QApplication::focusWidget());
            if (row >= 0)
                runChannelAction(which, row);
        });
        // Stored at the index of the enum's value. channelAction and eventFilter's loop map back
        // to the action by that index.
        m_channelActions[static_cast<std::size_t>(which)] = action;
    }
}

QAction *ChannelPage::channelAction(ChannelAction which) const
{
    return m_channelActions[static_cast<std::size_t>(which)];
}

void ChannelPage::watchRow(int row)
{
    for (QWidget *widget : rowChain(m_rows[row]))
        widget->installEventFilter(this);
}

int ChannelPage::rowOf(const QObject *widget) const
{
    if (!widget)
        return -1;
    // Only shown rows are searched, so widgets of hidden rows and null give -1.
    for (int row = 0; row < m_fixture.channelCount; ++row) {
        const RowWidgets &widgets = m_rows[row];
        if (widget == widgets.numberLabel
            || (widgets.attributeBox && rowChain(widgets).contains(widget)))
            return row;
    }
    return -1;
}

bool ChannelPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_countBox) {
        // A typed count applies before Tab moves on, so that Tab reaches the rows it makes.
        if (type == QEvent::KeyPress) {
            // interpretText commits the typed count through valueChanged and countApplied, so the
            // new rows exist before focus moves. The key itself goes on to the box.
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                m_countBox->interpretText();
        }
        return QWidget::eventFilter(watched, event);
    }
    // The filter acts only on key and context menu events.
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::ContextMenu)
        return QWidget::eventFilter(watched, event);
    const int row = rowOf(watched);
    if (row < 0)
        return QWidget::eventFilter(watched, event);

    // The row's own menu replaces the box's, and the event is consumed.
    if (type == QEvent::ContextMenu) {
        showRowMenu(row, static_cast<QWidget *>(watched),
            static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    // The row's keys win over what a box would do with them (a list opening on Alt+Down).
    const auto *key = static_cast<QKeyEvent *>(event);
    // Includes the modifiers, so Alt+Up matches the MoveUp action and plain Up does not.
    const QKeySequence pressed(key->keyCombination());
    for (std::size_t i = 0; i < m_channelActions.size(); ++i) {
        if (m_channelActions[i]->shortcut().isEmpty() || m_channelActions[i]->shortcut() != pressed)
            continue;
        // Accepting ShortcutOverride keeps the key from firing any other shortcut and sends it on
        // as a KeyPress, which then runs the action once.
        event->accept();
        if (type == QEvent::KeyPress)
            runChannelAction(static_cast<ChannelAction>(i), row);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChannelPage::showRowMenu(int row, QWidget *widget, const QPoint &position)
{
    // A text box keeps its own editing entries above the channel's; a value box's Paste among
    // them takes a level or nothing, as its keys do.
    auto *lineEdit = qobject_cast<QLineEdit *>(widget);
    // The number label and any other widget that is not a line edit get an empty menu. The value
    // box gets the guard's menu, whose Paste takes a level or nothing. Other line edits get their
    // standard editing menu.
    QMenu *menu = !lineEdit              ? new QMenu(this)
        : widget == m_rows[row].valueBox ? m_rows[row].valueGuard->createMenu()
                                         : lineEdit->createStandardContextMenu();
    if (lineEdit)
        menu->addSeparator();
    // Text that holds no channels is still offered: the paste says what is wrong with it.
    channelAction(ChannelAction::Paste)
        ->setEnabled(!QGuiApplication::clipboard()->text().trimmed().isEmpty());
    // The first row cannot move up and the last shown row cannot move down.
    channelAction(ChannelAction::MoveUp)->setEnabled(row > 0);
    channelAction(ChannelAction::MoveDown)->setEnabled(row + 1 < m_fixture.channelCount);
    for (QAction *action : m_channelActions) {
        menu->addAction(action);
        if (action == channelAction(ChannelAction::Delete)
            || action == channelAction(ChannelAction::Duplicate))
            menu->addSeparator();
    }
    // Set while the menu runs, so the triggered handler acts on this row rather than on the
    // focused one.
    m_menuRow = row;
    menu->exec(position);
    m_menuRow = -1;
    // Restored so no action stays disabled after this menu.
    for (QAction *action : m_channelActions)
        action->setEnabled(true);
    // Every menu built above is owned by this method.
    delete menu;
}

void ChannelPage::runChannelAction(ChannelAction which, int row)
{
    if (row < 0 || row >= m_fixture.channelCount)
        return;
    // The keyboard follows a moved channel, in the same box, so that the keys can move it on.
    int focusRow = row;
    const QList<QWidget *> boxes = rowChain(m_rows[row]);
    // The focused box's index within its row, or -1 when focus is outside this row.
    const qsizetype focusBox = boxes.indexOf(QApplication::focusWidget());

    switch (which) {
    case ChannelAction::Copy:
        // Copy changes no channel and moves no focus.
        QGuiApplication::clipboard()->setText(channelsToText({ copyChannel(m_fixture, row) }));
        return;
    case ChannelAction::InsertAbove:
        editRow(row, [&] { return insertChannel(m_fixture, row); });
        break;
    case ChannelAction::Delete:
        editRow(row, [&] { return removeChannel(m_fixture, row); });
        // For example, deleting row 2 of three leaves a count of 2 and moves focus to row 1.
        // Deleting the only channel gives -1, so nothing takes focus.
        focusRow = qMin(row, m_fixture.channelCount - 1);
        break;
    case ChannelAction::MoveUp:
    case ChannelAction::MoveDown: {
        const int offset = which == ChannelAction::MoveUp ? -1 : 1;
        // A move past either end does nothing.
        if (row + offset < 0 || row + offset >= m_fixture.channelCount)
            return;
        editRow(row, [&] { return moveChannel(m_fixture, row, offset); });
        focusRow = row + offset;
        break;
    }
    case ChannelAction::Duplicate:
        editRow(row, [&] { return duplicateChannel(m_fixture, row); });
        break;
    case ChannelAction::Paste: {
        const Result<QList<ChannelCopy>> channels
            = channelsFromText(QGuiApplication::clipboard()->text());
        if (!channels.value) {
            m_dialogs.showError(channels.message());
            return;
        }
        // Pasted channels go in after this row. A clipboard text that holds no channels is told to
        // the user and changes nothing.
        editRow(row, [&] { return pasteChannels(m_fixture, row + 1, *channels.value); });
        break;
    }
    }
    if (focusBox >= 0 && focusRow >= 0 && focusRow < m_fixture.channelCount) {
        QWidget *box = rowChain(m_rows[focusRow])[focusBox];
        // The box at that index may be hidden in the new row (value box against Default button).
        // The attribute box takes focus then.
        if (box->isVisible())
            box->setFocus(Qt::OtherFocusReason);
        else
            m_rows[focusRow].attributeBox->setFocus(Qt::OtherFocusReason);
    }
}

// --- live output: a level control on each row, shown while live is on ---

void ChannelPage::buildLevelBoxes()
{
    for (int column = 0; column < TableColumns; ++column) {
        auto *heading = new QLabel(Live::Text::levelHeading(), m_tableBox);
        m_levelHeadings.append(heading);
        m_tableLayout->addWidget(heading, 0, column * GridColumnsPerTableColumn + LiveColumn);
    }
    for (int row = 0; row < MaxChannels; ++row) {
        auto *box = new QSpinBox(m_tableBox);
        box->setObjectName(QStringLiteral("liveLevel") + QString::number(row + 1));
        // MaxLevel is the top of the spin range.
        box->setRange(0, MaxLevel);
        box->setToolTip(Live::Text::levelTip(row + 1));
        box->setAccelerated(true);
        // Kept hidden until showLiveLevels shows it for a shown row while live is on.
        box->hide();
        // Up and Down step by 1, Page Up and Page Down by 10; every step is sent at once.
        connect(box, &QSpinBox::valueChanged, this,
            [this, row](int level) { emit liveLevelChosen(row, level); });
        // The level sits in the live grid column of its row's table column.
        m_rows[row].levelBox = box;
        m_tableLayout->addWidget(box, 1 + row % RowsPerColumn,
            row / RowsPerColumn * GridColumnsPerTableColumn + LiveColumn);
    }
}

void ChannelPage::showLiveLevels(const QByteArray &levels)
{
    // An empty array means live output is off, which hides every heading and level box.
    const bool live = !levels.isEmpty();
    // The headings and level boxes are made the first time live levels arrive.
    if (live && m_levelHeadings.isEmpty())
        buildLevelBoxes();
    for (QLabel *heading : std::as_const(m_levelHeadings))
        heading->setVisible(live);
    for (int row = 0; row < MaxChannels; ++row) {
        QSpinBox *box = m_rows[row].levelBox;
        if (!box)
            continue;
        // Rows past the fixture's count, or past the levels sent, stay hidden.
        const bool shown = live && row < levels.size() && row < m_fixture.channelCount;
        // Read as unsigned char so that a level of 200 in a signed char array compares as 200, not
        // -56.
        if (shown && box->value() != static_cast<unsigned char>(levels[row])) {
            // Blocked so that showing a received level is not sent back as liveLevelChosen.
            const QSignalBlocker quiet(box);
            box->setValue(static_cast<unsigned char>(levels[row]));
        }
        // Only a change of visibility touches the tab order. The level is put right after its
        // row's Default button.
        if (shown != box->isVisible()) {
            box->setVisible(shown);
            // The level follows its row's boxes in the tab order.
            if (shown && m_rows[row].defaultButton)
                setTabOrder(m_rows[row].defaultButton, box);
        }
    }
}

} // namespace qx7
