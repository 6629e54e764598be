#include "channelpage.h"

#include "attributebox.h"
#include "boxtext.h"
#include "captionlabel.h"
#include "countbox.h"
#include "entrybox.h"
#include "editortexts.h"
#include "profile/userdialogs.h"
#include "rangedialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetItem>

namespace qx7 {

namespace {

constexpr int RowsPerColumn = 12;
constexpr int TableColumns = MaxChannels / RowsPerColumn;
constexpr int GridColumnsPerTableColumn = 5; // number, attribute, label, value, separator
constexpr int RowPitch = 32;                 // the controller tool's row spacing

// The width the controller's tool gives a box, or more when the font needs it for `sample`.
int fittedWidth(const QWidget *widget, int width, const QString &sample)
{
    constexpr int FrameAndMargins = 12;
    return qMax(width, widget->fontMetrics().horizontalAdvance(sample) + FrameAndMargins);
}

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

ChannelPage::ChannelPage(Fixture &fixture, UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent)
    , m_fixture(fixture)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("channelPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);
    layout->addWidget(buildHeader());
    layout->addWidget(buildTable());
    layout->addStretch(); // the window is as tall as the tallest page

    m_rangeDialog = new RangeDialog(this);
    connect(m_rangeDialog, &QDialog::accepted, this, &ChannelPage::rangeAccepted);

    refresh();
}

QWidget *ChannelPage::buildHeader()
{
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("headerBox"));
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *nameLabel = new CaptionLabel(Text::fixtureName(), box);
    m_nameBox = new QLineEdit(box);
    m_nameBox->setObjectName(QStringLiteral("nameBox"));
    m_nameBox->setMaxLength(8);
    m_nameBox->setFixedWidth(fittedWidth(m_nameBox, 89, QStringLiteral("MMMMMMMM")));
    nameLabel->setBuddy(m_nameBox);
    connect(m_nameBox, &QLineEdit::textEdited, this, &ChannelPage::nameEdited);

    auto *countLabel = new CaptionLabel(Text::channelCount(), box);
    m_countBox = new CountBox(box);
    m_countBox->setObjectName(QStringLiteral("countBox"));
    m_countBox->setMinimumWidth(89 + 16);
    m_countBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    countLabel->setBuddy(m_countBox);
    connect(m_countBox, &QSpinBox::valueChanged, this, &ChannelPage::countApplied);

    layout->addWidget(nameLabel);
    layout->addWidget(m_nameBox);
    layout->addSpacing(8);
    layout->addWidget(countLabel);
    layout->addWidget(m_countBox);
    layout->addStretch();
    return box;
}

QWidget *ChannelPage::buildTable()
{
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("channelTable"));
    m_attributeEntries = AttributeBox::attributeEntries(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(8, 8, 8, 12);
    grid->setHorizontalSpacing(7);

    for (int c = 0; c < TableColumns; ++c) {
        const int first = c * GridColumnsPerTableColumn;
        const QString headings[] = {Text::headingChannel(), Text::headingAttribute(),
                                    Text::headingLabel(), Text::headingValue()};
        for (int h = 0; h < 4; ++h)
            grid->addWidget(new CaptionLabel(headings[h], box), 0, first + h);
        if (c + 1 < TableColumns) {
            auto *line = new QFrame(box);
            line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            grid->addWidget(line, 0, first + 4, RowsPerColumn + 1, 1, Qt::AlignHCenter);
            grid->setColumnMinimumWidth(first + 4, 24);
        }
    }
    m_table = box;
    m_grid = grid;
    for (int row = 0; row < MaxChannels; ++row)
        buildNumber(row);
    // The first row is made at once: the rows that follow take its measure.
    buildEntries(0);
    reserveEntries();

    // Keep the controller's row pitch; only a larger font spreads the rows further.
    const int rowHeight = qMax(m_rows[0].attribute->sizeHint().height(),
                               m_rows[0].valueBox->sizeHint().height());
    grid->setVerticalSpacing(qMax(4, RowPitch - rowHeight));
    grid->setColumnStretch(TableColumns * GridColumnsPerTableColumn, 1);
    return box;
}

void ChannelPage::buildNumber(int row)
{
    RowWidgets &w = m_rows[row];
    w.number = new CaptionLabel(Text::channelNumber(row + 1), m_table);
    w.number->setObjectName(QStringLiteral("channelNumber") + QString::number(row + 1));
    m_grid->addWidget(w.number, 1 + row % RowsPerColumn,
                      row / RowsPerColumn * GridColumnsPerTableColumn);
}

void ChannelPage::reserveEntries()
{
    // The boxes of a row not made yet keep their place, so the window has its final size from
    // the start. Every row's boxes are made alike, so they measure as the first row's do.
    const RowWidgets &first = m_rows[0];
    const auto measure = [](QWidget *widget) { return QWidgetItem(widget).sizeHint(); };
    const QSize entries[] = {measure(first.attribute), measure(first.label),
                             measure(first.valueBox).expandedTo(measure(first.defaultButton))};
    int height = 0;
    for (const QSize &size : entries)
        height = qMax(height, size.height());
    for (int gridRow = 1; gridRow <= RowsPerColumn; ++gridRow)
        m_grid->setRowMinimumHeight(gridRow, height);
    for (int c = 1; c < TableColumns; ++c) {
        for (int e = 0; e < 3; ++e)
            m_grid->setColumnMinimumWidth(c * GridColumnsPerTableColumn + 1 + e, entries[e].width());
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
    for (int row = 1; row < MaxChannels; ++row)
        showRow(row);
}

void ChannelPage::buildEntries(int row)
{
    QWidget *table = m_table;
    QGridLayout *grid = m_grid;
    const int gridRow = 1 + row % RowsPerColumn;
    const int first = row / RowsPerColumn * GridColumnsPerTableColumn;
    const QString channel = QString::number(row + 1);
    RowWidgets &w = m_rows[row];

    w.attribute = new AttributeBox(m_attributeEntries, table);
    w.attribute->setObjectName(QStringLiteral("attributeBox") + channel);
    w.attribute->setMinimumWidth(105);
    w.attribute->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(w.attribute, &QComboBox::activated, this,
            [this, row](int index) { attributeChosen(row, index); });

    w.label = new EntryBox(table);
    w.label->setObjectName(QStringLiteral("labelBox") + channel);
    w.label->setMaxLength(6);
    w.label->setFixedWidth(fittedWidth(w.label, 73, QStringLiteral("MMMMMM")));
    connect(w.label, &QLineEdit::textEdited, this,
            [this, row](const QString &text) { labelEdited(row, text); });

    w.valueBox = new EntryBox(table);
    w.valueBox->setObjectName(QStringLiteral("valueBox") + channel);
    w.valueBox->setMaxLength(3);
    // A fixed value comes from a derived page: the box is disabled, and grey as well.
    QPalette palette = w.valueBox->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Disabled, QPalette::Window));
    w.valueBox->setPalette(palette);
    connect(w.valueBox, &QLineEdit::textEdited, this,
            [this, row](const QString &text) { valueEdited(row, text); });

    w.defaultButton = new QPushButton(Text::defaultButton(), table);
    w.defaultButton->setObjectName(QStringLiteral("defaultButton") + channel);
    w.defaultButton->setAutoDefault(false);
    connect(w.defaultButton, &QPushButton::clicked, this, [this, row] { defaultClicked(row); });

    // The "Default" button lies over the value box, in the same place and size.
    const int valueWidth = qMax(fittedWidth(w.valueBox, 49, QStringLiteral("888")),
                                fittedWidth(w.defaultButton, 49, Text::defaultButton()));
    w.valueBox->setFixedWidth(valueWidth);
    w.defaultButton->setFixedSize(valueWidth, w.valueBox->sizeHint().height());

    for (QWidget *widget : {static_cast<QWidget *>(w.attribute), static_cast<QWidget *>(w.label),
                            static_cast<QWidget *>(w.valueBox),
                            static_cast<QWidget *>(w.defaultButton)}) {
        keepPlaceWhenHidden(widget);
    }
    grid->addWidget(w.attribute, gridRow, first + 1);
    grid->addWidget(w.label, gridRow, first + 2);
    grid->addWidget(w.valueBox, gridRow, first + 3);
    grid->addWidget(w.defaultButton, gridRow, first + 3);
}

void ChannelPage::refresh()
{
    if (m_nameBox->text() != m_fixture.name)
        m_nameBox->setText(m_fixture.name);
    showCount();
    for (int row = 0; row < MaxChannels; ++row)
        showRow(row);
}

QList<QWidget *> ChannelPage::tabChain() const
{
    QList<QWidget *> chain = {m_nameBox, m_countBox};
    for (const RowWidgets &w : m_rows) {
        if (w.attribute)
            chain << rowChain(w);
    }
    return chain;
}

QList<QWidget *> ChannelPage::rowChain(const RowWidgets &w)
{
    return {w.attribute, w.label, w.valueBox, w.defaultButton};
}

void ChannelPage::change(const std::function<void()> &operation)
{
    const int shownBefore = m_fixture.channelCount;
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

void ChannelPage::focusProblem(const CheckProblem &problem)
{
    const int row = problem.channel - 1;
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
        box = w ? w->attribute : nullptr;
        break;
    case CheckField::Label:
        box = w ? w->label : nullptr;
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
        const QSignalBlocker quiet(m_countBox);
        m_countBox->setValue(m_fixture.channelCount);
    }
}

void ChannelPage::showRow(int row)
{
    const ChannelRow &r = m_fixture.rows[row];
    RowWidgets &w = m_rows[row];
    const bool shown = row < m_fixture.channelCount;
    if (!w.attribute) {
        // A hidden row without boxes has nothing to show.
        if (shown)
            buildAllEntries();
        return;
    }

    // Only the user's picks run the attribute check (activated), so setting the box is quiet.
    if (r.attribute == Attr::GenericShowingLabel) {
        if (w.attribute->placeholderText() != r.label)
            w.attribute->setPlaceholderText(r.label);
        if (w.attribute->currentIndex() != -1)
            w.attribute->setCurrentIndex(-1);
    } else if (w.attribute->currentIndex() != r.attribute) {
        w.attribute->setCurrentIndex(r.attribute);
    }
    showModelText(w.label, r.label);
    showModelText(w.valueBox, r.defaultValue);
    w.valueBox->setEnabled(r.look == ValueLook::Editable);
    w.defaultButton->setEnabled(r.defaultButton);

    w.attribute->setVisible(shown);
    w.label->setVisible(shown);
    w.valueBox->setVisible(shown && !r.defaultButton);
    w.defaultButton->setVisible(shown && r.defaultButton);
}

void ChannelPage::countApplied(int count)
{
    change([&] { m_fixture.applyCount(count); });
}

void ChannelPage::nameEdited(const QString &text)
{
    const QString refusal = m_fixture.setName(text);
    showModelText(m_nameBox, m_fixture.name);
    emit edited();
    if (!refusal.isEmpty())
        m_dialogs.showError(refusal);
}

void ChannelPage::editRow(int row, const std::function<QString()> &edit)
{
    QString refusal;
    change([&] { refusal = edit(); });
    // A refused edit may leave the model as it was, while the box still shows what was typed
    // or picked.
    showRow(row);
    if (!refusal.isEmpty())
        m_dialogs.showError(refusal);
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
        return QString();
    });
}

void ChannelPage::defaultClicked(int row)
{
    const StrobeDialogOpen opening = m_fixture.openStrobeRange(row);
    if (opening.opened)
        m_rangeDialog->openWith(opening.texts, this);
    else if (!opening.message.isEmpty())
        m_dialogs.showError(opening.message);
}

void ChannelPage::rangeAccepted()
{
    change([&] { m_fixture.acceptStrobeRange(m_rangeDialog->texts()); });
}

} // namespace qx7
