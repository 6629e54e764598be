/*
 * Turns chart text, typed or pasted, into a fixture preview. Each text change restarts a short
 * single-shot timer, and its timeout runs updatePreview; so do a mode choice, an attribute choice
 * and an import request. updatePreview parses the text, imports the current mode and applies the
 * user's attribute choices; showRows then fills the table from the parsed chart and the imported
 * fixture and keeps each row's attribute box. Choices live in m_chosen under the channel's number
 * and line words, so they outlast parsing again, and a refusal stays in m_refusal until the text
 * changes or a choice succeeds.
 */
#include "chartwindow.h"

#include "attributebox.h"
#include "editortexts.h"

#include "formats/importmessages.h"
#include "formats/mapping.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qx7 {

namespace {

using Import::Chart::Sureness;

// The preview's columns, in the order of its header labels; each value is also that column's
// index.
enum Column { SourceColumn, AttributeColumn, GuessColumn, LabelColumn, DefaultColumn };

// A pause in typing this long brings the preview up to date; a preview of a 36-channel chart
// takes well under a millisecond (bench: qx7-bench-core), so the pause is only there not to
// rebuild the table between two keys.
constexpr int TypingPause = 120;

// A line no word matched stands out for review.
const QColor Unmatched(255, 228, 170);

} // namespace

ChartWindow::ChartWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("chartWindow"));
    setWindowTitle(Text::chartWindowTitle());

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("chartText"));
    m_text->setPlaceholderText(Text::chartTextHint());
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);

    m_modes = new QComboBox(this);
    m_modes->setObjectName(QStringLiteral("chartModes"));
    m_modes->hide();

    // Cells are read-only and unselectable; the one way to change a row here is its attribute box.
    m_preview = new QTableWidget(0, 5, this);
    m_preview->setObjectName(QStringLiteral("chartPreview"));
    m_preview->setHorizontalHeaderLabels({ Text::chartSourceColumn(), Text::chartAttributeColumn(),
        Text::chartGuessColumn(), Text::chartLabelColumn(), Text::chartDefaultColumn() });
    // Only the source text stretches; the attribute and guess columns are fitted to their contents
    // in showRows.
    m_preview->horizontalHeader()->setSectionResizeMode(SourceColumn, QHeaderView::Stretch);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("chartStatus"));
    m_status->setWordWrap(true);
    // Plain text, so that status text is never read as rich text.
    m_status->setTextFormat(Qt::PlainText);

    auto *previewPane = new QWidget(this);
    auto *previewLayout = new QVBoxLayout(previewPane);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(m_modes);
    previewLayout->addWidget(m_preview);
    previewLayout->addWidget(m_status);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(m_text);
    split->addWidget(previewPane);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);

    auto *buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(Text::chartImport(), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("chartImport"));
    m_import->setToolTip(Text::chartImportTip());
    QPushButton *close = buttons->addButton(Text::libraryClose(), QDialogButtonBox::RejectRole);
    // Enter belongs to the text box and the attribute boxes; only Ctrl+Return imports.
    m_import->setAutoDefault(false);
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChartWindow::requestImport);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);
    layout->addWidget(buttons);

    // Both the main Return and the keypad's Enter import with Ctrl, since plain Enter stays with
    // the text box.
    for (const QKeySequence &keys :
        { QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter) }) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &ChartWindow::requestImport);
    }

    m_typing = new QTimer(this);
    m_typing->setSingleShot(true);
    m_typing->setInterval(TypingPause);
    connect(m_typing, &QTimer::timeout, this, &ChartWindow::updatePreview);
    // Any edit drops the last refusal and restarts the timer, so a burst of keys gives one preview
    // after the pause.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        m_refusal.clear();
        m_typing->start();
    });
    // activated fires only on the user's choice, not on the clear and setCurrentIndex calls in
    // updatePreview, so updatePreview does not set itself off.
    connect(m_modes, &QComboBox::activated, this, &ChartWindow::updatePreview);

    resize(980, 560);
    updatePreview();
}

void ChartWindow::showWithClipboard()
{
    // Only an empty box takes the clipboard, so text already there is never replaced; clipboard
    // text that does not look like a chart is ignored.
    if (m_text->toPlainText().trimmed().isEmpty()) {
        const QString copied = QGuiApplication::clipboard()->text();
        if (Import::Chart::looksLikeChartText(copied.toUtf8())) {
            m_text->setPlainText(copied);
            updatePreview();
        }
    }
    show();
    raise();
    activateWindow();
    m_text->setFocus();
}

QString ChartWindow::overrideKey(const Import::Chart::ChartChannel &channel)
{
    // Number, tab, then the line's words lower-cased with their spacing made even: channel 3 named
    // "  Pan   Fine" gives "3\tpan fine".
    return QString::number(channel.number) + u'\t' + channel.name.simplified().toLower();
}

void ChartWindow::updatePreview()
{
    // Stopped so that a pause still pending does not build the same preview a second time.
    m_typing->stop();
    m_chart = Import::Chart::parseChart(m_text->toPlainText());
    const Import::Definition definition = Import::Chart::definitionOf(m_chart, Text::chartPasted());

    // The mode shown before the list is refilled; when the new chart has fewer modes, the first is
    // taken, e.g. index 2 with only two modes gives 0.
    const int wanted = m_modes->currentIndex();
    m_modes->clear();
    for (const Import::Mode &mode : definition.modes)
        m_modes->addItem(Msg::modeChoice(mode.name, mode.channels.size()));
    m_modes->setVisible(definition.modes.size() > 1);
    const int mode = wanted >= 0 && wanted < definition.modes.size() ? wanted : 0;
    m_modes->setCurrentIndex(mode);

    m_hasFixture = false;
    m_report.clear();
    QString status;
    Import::Report report;
    const QString overflow = Import::Chart::overflowMessage(m_chart);
    // Nothing is imported when the chart has no mode or overflows; each of those cases gets its
    // own message below.
    Result<Fixture> imported = definition.modes.isEmpty() || !overflow.isEmpty()
        ? Result<Fixture>()
        : Import::importMode(definition, mode, &report);
    if (!overflow.isEmpty()) {
        status = overflow;
    } else if (definition.modes.isEmpty()) {
        // A blank box shows no message; text that yielded no channel says so.
        status = m_text->toPlainText().trimmed().isEmpty() ? QString() : Text::chartNoChannel();
    } else if (imported.value) {
        m_fixture = std::move(*imported.value);
        m_hasFixture = true;
        const QList<Import::Chart::ChartChannel> &channels = m_chart.modes[mode].channels;
        // Stops at whichever is shorter, the chart's channel list or the fixture's channel count.
        for (int row = 0; row < channels.size() && row < m_fixture.channelCount; ++row) {
            const auto chosen = m_chosen.constFind(overrideKey(channels[row]));
            if (chosen == m_chosen.cend())
                continue;
            // Reapplies the user's choice; it was stored only after a trial fixture accepted it.
            m_fixture.chooseAttribute(row, *chosen);
            // What the import said of the channel's attribute no longer holds.
            report.entries.removeIf([row](const Import::ReportEntry &entry) {
                using What = Import::ReportEntry::What;
                // The report counts channels from 1, rows from 0.
                return entry.channel == row + 1
                    && (entry.what == What::NoCounterpart || entry.what == What::Surplus);
            });
        }
        m_report = report.lines();
        status = m_report.join(u'\n');
    } else {
        status = imported.message();
    }
    // A refused choice goes first, above the import's own messages, on a line of its own.
    if (!m_refusal.isEmpty())
        status = m_refusal + (status.isEmpty() ? QString() : u'\n' + status);
    m_status->setText(status);
    // Import is offered only while the preview holds a fixture.
    m_import->setEnabled(m_hasFixture);
    showRows();
}

void ChartWindow::showRows()
{
    // The current mode's channels, only when an import succeeded; otherwise the table empties.
    // std::max keeps the index off -1 while the mode box is empty.
    const QList<Import::Chart::ChartChannel> channels = m_hasFixture
        ? m_chart.modes[std::max(0, m_modes->currentIndex())].channels
        : QList<Import::Chart::ChartChannel>();
    m_preview->setRowCount(int(channels.size()));
    // One attribute model, made on first use and owned by the application, serves every row's box
    // in every preview.
    static QAbstractItemModel *entries = nullptr;
    if (!entries)
        entries = AttributeBox::attributeEntries(qApp);
    for (int row = 0; row < channels.size(); ++row) {
        const Import::Chart::ChartChannel &channel = channels[row];
        const bool chosen = m_chosen.contains(overrideKey(channel));
        const Sureness sure = channel.guess.sureness;
        const QString source = channel.line > 0 ? channel.source.simplified()
                                                : Text::chartNotInChart(channel.number);
        // The user's choice outranks how sure the guess was.
        const QString guess = chosen ? Text::chartChosen()
            : sure == Sureness::Sure ? Text::chartSure()
            : sure == Sureness::Weak ? Text::chartLikely()
                                     : Text::chartNoMatch();
        const QStringList cells { source, QString(), guess, m_fixture.rows[row].label,
            m_fixture.rows[row].defaultValue };
        // The cells are made anew on each preview; every cell of a row with no match and no choice
        // is tinted.
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (sure == Sureness::None && !chosen)
                item->setBackground(Unmatched);
            m_preview->setItem(row, column, item);
        }
        // A row keeps its box from one preview to the next; only a row without one gets a new box,
        // whose handler holds that row's number.
        auto *box = qobject_cast<AttributeBox *>(m_preview->cellWidget(row, AttributeColumn));
        if (!box) {
            box = new AttributeBox(entries, m_preview);
            box->setObjectName(QStringLiteral("chartAttribute%1").arg(row + 1));
            connect(box, &AttributeBox::chosen, this,
                [this, row](int attribute) { chooseAttribute(row, attribute); });
            m_preview->setCellWidget(row, AttributeColumn, box);
        }
        // Shows the fixture's attribute for the row, which is the guess or the user's choice.
        box->showEntry(m_fixture.attributeOf(row));
    }
    m_preview->resizeColumnToContents(AttributeColumn);
    m_preview->resizeColumnToContents(GuessColumn);
}

void ChartWindow::chooseAttribute(int row, int attribute)
{
    if (!m_hasFixture || row < 0 || row >= m_fixture.channelCount)
        return;
    // The choice is tried on a copy, so a refusal leaves the preview's fixture as it was; an
    // accepted choice is only stored and takes effect through updatePreview.
    Fixture tried = m_fixture;
    if (const Outcome choice = tried.chooseAttribute(row, attribute); choice.refused()) {
        m_refusal = choice.message();
    } else {
        m_refusal.clear();
        const int mode = std::max(0, m_modes->currentIndex());
        // The key comes from the current mode's channel at that row.
        m_chosen.insert(overrideKey(m_chart.modes[mode].channels[row]), attribute);
    }
    updatePreview();
}

void ChartWindow::requestImport()
{
    // What is typed counts, not the preview of a moment ago.
    updatePreview();
    if (m_hasFixture)
        emit importRequested(m_fixture, m_report);
}

} // namespace qx7
