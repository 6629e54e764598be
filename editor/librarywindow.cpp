/*
 * A dialog that searches an indexed fixture library and asks the editor to import one mode of the
 * chosen fixture. index() builds the library on a worker thread, which posts its progress and its
 * finished result back to the GUI thread as queued calls that replace m_search. A request made
 * while a build runs is kept in m_pending and started once that thread finishes. Each change of
 * search or library goes through showMatches, which refills the match model and sets the current
 * row; that drives showModes, which fills the mode list and, through its current row, showPreview.
 * Import only emits importRequested, and the window stays open.
 */
#include "librarywindow.h"

#include "editortexts.h"
#include "librarymatchmodel.h"

#include "formats/formats.h"
#include "formats/mapping.h"
#include "model/catalogue.h"
#include "model/fixture.h"
#include "profile/profilefile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

namespace qx7 {

namespace {

// The keys that step through the modes from the search box and the list of matches.
constexpr QKeyCombination PreviousMode(Qt::ALT, Qt::Key_Up);
constexpr QKeyCombination NextMode(Qt::ALT, Qt::Key_Down);

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The channel table, the steps of the derived pages and the notes, as the import leaves them.
QString describe(const Fixture &fixture, const QStringList &notes)
{
    // Every text taken from the fixture or the notes is HTML-escaped, so a name holding < or &
    // cannot break the markup; headings from Text go in as they are.
    QString html = QStringLiteral("<h3>%1</h3>").arg(escaped(fixture.name));
    html += QStringLiteral("<p><b>%1</b></p><table cellspacing='0' cellpadding='2'>")
                .arg(Text::previewChannels());
    html += QStringLiteral("<tr><th align='right'>%1</th><th align='left'>%2</th>"
                           "<th align='left'>%3</th><th align='right'>%4</th></tr>")
                .arg(Text::headingChannel(), Text::headingAttribute(), Text::headingLabel(),
                    Text::headingValue());
    // Rows are numbered from 1 in the table, so row 0 shows as channel 1; only the first
    // channelCount rows are shown.
    for (int row = 0; row < fixture.channelCount; ++row) {
        const ChannelRow &channel = fixture.rows[row];
        html += QStringLiteral("<tr><td align='right'>%1</td><td>%2</td><td>%3</td>"
                               "<td align='right'>%4</td></tr>")
                    .arg(row + 1)
                    .arg(escaped(attributeText(effectiveAttribute(channel.attribute))),
                        escaped(channel.label), escaped(channel.defaultValue));
    }
    html += QStringLiteral("</table>");

    QStringList steps;
    // The grids are walked in this fixed order, so their step lines appear in it, each grid's
    // columns from left to right.
    for (Grid which : { Grid::ColourMix, Grid::Cmy, Grid::ColourWheel, Grid::Gobo, Grid::Shows }) {
        const LevelTable &grid = fixture.grid(which);
        for (int column = 0; column < grid.columnCount(); ++column) {
            const int channel = fixture.boundChannel(which, column);
            // A column bound to no channel (0) has nothing to preview.
            if (channel == 0)
                continue;
            QStringList levels;
            // Levels are read down the column up to the first empty cell, so a gap ends the list:
            // values in rows 0, 1 and 3 give only the first two.
            for (int row = 0; row < grid.rowCount() && grid.hasValue(column, row); ++row)
                levels << grid.cell(column, row);
            // A bound column with no level in its top row adds no line.
            if (!levels.isEmpty())
                steps << Text::previewStepLine(
                    channelHeader(channel), grid.caption(column), levels.join(u' '));
        }
    }
    if (!steps.isEmpty()) {
        html += QStringLiteral("<p><b>%1</b></p><p>").arg(Text::previewSteps());
        for (const QString &line : std::as_const(steps))
            html += escaped(line) + QStringLiteral("<br>");
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("<p><b>%1</b></p>").arg(Text::previewReport());
    // With no notes the report states that nothing was lost rather than showing an empty list.
    if (notes.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(Text::previewNothingLost());
    } else {
        html += QStringLiteral("<ul>");
        for (const QString &note : notes)
            html += QStringLiteral("<li>%1</li>").arg(escaped(note));
        html += QStringLiteral("</ul>");
    }
    return html;
}

// What importing (or, for a profile, opening) the mode would make, or why it cannot be.
QString preview(const LibraryEntry &entry, int mode)
{
    // A profile is opened whole; `mode` plays no part on this path.
    if (entry.isProfile()) {
        Fixture fixture;
        const Outcome opened = openProfileFile(fixture, entry.file);
        if (opened.refused())
            return QStringLiteral("<p>%1</p>").arg(escaped(opened.message()));
        return describe(fixture, opened.notes);
    }
    // The definition is read first and the chosen mode imported from it; whichever step fails puts
    // its message in place of the preview.
    const Result<Import::Definition> read = Import::readDefinition(entry.file);
    if (!read.value)
        return QStringLiteral("<p>%1</p>").arg(escaped(read.message()));
    const Result<Fixture> imported = Import::importMode(*read.value, mode);
    if (!imported.value)
        return QStringLiteral("<p>%1</p>").arg(escaped(imported.message()));
    return describe(*imported.value, imported.notes);
}

} // namespace

LibraryWindow::LibraryWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("libraryWindow"));
    setWindowTitle(Text::libraryTitle());
    auto *layout = new QVBoxLayout(this);

    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("librarySearch"));
    m_searchBox->setPlaceholderText(Text::librarySearchHint());
    m_searchBox->setClearButtonEnabled(true);
    // The search box, the match table and the mode list all go through eventFilter, which handles
    // the mode-step keys and Enter for them.
    m_searchBox->installEventFilter(this);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchBox, 1);
    m_fitsOnly = new QCheckBox(Text::libraryFitsOnly(), this);
    m_fitsOnly->setObjectName(QStringLiteral("libraryFitsOnly"));
    // Starts checked; its state is passed to every find() call.
    m_fitsOnly->setChecked(true);
    searchRow->addWidget(m_fitsOnly);
    layout->addLayout(searchRow);

    auto *split = new QSplitter(Qt::Horizontal, this);
    auto *left = new QWidget(split);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_count = new QLabel(left);
    m_count->setObjectName(QStringLiteral("libraryCount"));
    m_count->setWordWrap(true);
    leftLayout->addWidget(m_count);
    m_progress = new QProgressBar(left);
    m_progress->setObjectName(QStringLiteral("libraryProgress"));
    m_progress->setTextVisible(true);
    // Hidden until the first progress report; the finished build hides it again.
    m_progress->hide();
    leftLayout->addWidget(m_progress);
    m_matches = new LibraryMatchModel(this);
    m_matchView = new QTableView(left);
    m_matchView->setObjectName(QStringLiteral("libraryMatches"));
    m_matchView->setModel(m_matches);
    m_matchView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_matchView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are picked whole, one at a time, and never edited, so the current index's row is all
    // the window reads from this view.
    m_matchView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without Tab moving between cells, Tab leaves the table for the mode list, as the tab order
    // below sets.
    m_matchView->setTabKeyNavigation(false);
    m_matchView->verticalHeader()->hide();
    m_matchView->horizontalHeader()->setStretchLastSection(true);
    // Its resizes are watched as well, to share its width among the columns.
    m_matchView->installEventFilter(this);
    // The matches and the modes share the height, so that both fit a low screen.
    auto *leftSplit = new QSplitter(Qt::Vertical, left);
    leftSplit->setChildrenCollapsible(false);
    leftSplit->addWidget(m_matchView);
    auto *modesBox = new QWidget(leftSplit);
    auto *modesLayout = new QVBoxLayout(modesBox);
    modesLayout->setContentsMargins(0, 0, 0, 0);
    auto *modesHeading = new QLabel(
        Text::libraryModesHeading(QKeySequence(PreviousMode).toString(QKeySequence::NativeText),
            QKeySequence(NextMode).toString(QKeySequence::NativeText)),
        modesBox);
    modesLayout->addWidget(modesHeading);
    m_modeList = new QListWidget(modesBox);
    m_modeList->setObjectName(QStringLiteral("libraryModes"));
    m_modeList->installEventFilter(this);
    // A shortcut in the heading's text, if there is one, puts focus on the list.
    modesHeading->setBuddy(m_modeList);
    modesLayout->addWidget(m_modeList, 1);
    leftSplit->addWidget(modesBox);
    // The matches get three parts of the height to the modes' one, and neither pane can be
    // collapsed to nothing.
    leftSplit->setStretchFactor(0, 3);
    leftSplit->setStretchFactor(1, 1);
    leftLayout->addWidget(leftSplit, 1);

    auto *right = new QWidget(split);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(new QLabel(Text::libraryPreviewHeading(), right));
    m_preview = new QTextBrowser(right);
    m_preview->setObjectName(QStringLiteral("libraryPreview"));
    // The preview takes focus only when clicked, so Tab never stops in it.
    m_preview->setFocusPolicy(Qt::ClickFocus);
    rightLayout->addWidget(m_preview, 1);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    m_problems = new QLabel(this);
    m_problems->setObjectName(QStringLiteral("libraryProblems"));
    m_problems->setWordWrap(true);
    m_problems->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_problems->hide();
    layout->addWidget(m_problems);

    auto *buttons = new QDialogButtonBox(this);
    auto *addFolder = buttons->addButton(Text::libraryAddFolder(), QDialogButtonBox::ActionRole);
    addFolder->setObjectName(QStringLiteral("libraryAddFolder"));
    // Auto-default is turned off on every button but Import, so Enter pressed while one of them
    // has focus still means Import.
    addFolder->setAutoDefault(false);
    auto *chart = buttons->addButton(Text::chartButton(), QDialogButtonBox::ActionRole);
    chart->setObjectName(QStringLiteral("libraryChart"));
    chart->setAutoDefault(false);
    connect(chart, &QPushButton::clicked, this, &LibraryWindow::chartRequested);
    m_importButton = buttons->addButton(Text::libraryImport(), QDialogButtonBox::AcceptRole);
    m_importButton->setObjectName(QStringLiteral("libraryImport"));
    m_importButton->setDefault(true);
    auto *close = buttons->addButton(Text::libraryClose(), QDialogButtonBox::RejectRole);
    close->setAutoDefault(false);
    layout->addWidget(buttons);

    // Typing or toggling the filter starts a new search, which chooses its best match rather than
    // keeping the one chosen before.
    connect(m_searchBox, &QLineEdit::textChanged, this, &LibraryWindow::runSearch);
    connect(m_fitsOnly, &QCheckBox::toggled, this, &LibraryWindow::runSearch);
    // Moving to another match refills the mode list, which in turn refreshes the preview.
    connect(m_matchView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &LibraryWindow::showModes);
    connect(m_modeList, &QListWidget::currentRowChanged, this, &LibraryWindow::showPreview);
    // Activating a mode item imports it, just as the Import button would.
    connect(m_modeList, &QListWidget::itemActivated, this, &LibraryWindow::requestImport);
    connect(addFolder, &QPushButton::clicked, this, &LibraryWindow::addFolderRequested);
    // Enter is the Import button's, wherever the keyboard is; the window stays until the editor
    // has imported.
    connect(buttons, &QDialogButtonBox::accepted, this, &LibraryWindow::requestImport);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Tab runs search box, filter, matches, modes; the preview stays out of it.
    setTabOrder(m_searchBox, m_fitsOnly);
    setTabOrder(m_fitsOnly, m_matchView);
    setTabOrder(m_matchView, m_modeList);
    m_searchBox->setFocus();
}

LibraryWindow::~LibraryWindow()
{
    // The build posts to this window; it ends before the window does.
    m_pending.reset();
    // Waiting here makes sure the worker's function, which uses this window, has ended before the
    // members go away.
    if (m_indexer) {
        m_indexer->wait();
        // Its end, queued to this window, is not handled any more.
        delete m_indexer;
    }
}

void LibraryWindow::showEvent(QShowEvent *event)
{
    // Its room, within the screen it opens on: at a large scale a fixed size would put the
    // buttons beyond the screen's edge.
    if (!m_sized) {
        // Sized on the first show only, so a size the user gives it later is kept when it is shown
        // again.
        m_sized = true;
        const QScreen *on = screen();
        // Without a screen the room falls back to 1000 by 620, which the limits below then keep.
        const QRect room = on ? on->availableGeometry() : QRect(0, 0, 1000, 620);
        // At most 1000 by 620 and at most nine tenths of the room: a 1280 by 720 room gives 1152
        // by 648, capped to 1000 by 620; an 800 by 600 room gives 720 by 540.
        resize(std::min(1000, room.width() * 9 / 10), std::min(620, room.height() * 9 / 10));
    }
    QDialog::showEvent(event);
}

void LibraryWindow::index(const QList<LibrarySource> &sources, const QString &cachePath)
{
    // m_indexing stays true until a build finishes with no request left waiting.
    m_indexing = true;
    // While a build runs, a new request only replaces the waiting one, so of several requests made
    // during one build only the last is built after it.
    if (m_indexer) {
        m_pending = Request { sources, cachePath };
        return;
    }
    startIndex(Request { sources, cachePath });
}

void LibraryWindow::startIndex(const Request &request)
{
    // The thread holds the request by value and this window by pointer; the destructor's wait is
    // what keeps that pointer valid.
    m_indexer = QThread::create([this, request] {
        LibraryIndex index;
        QElapsedTimer sinceShown;
        sinceShown.start();
        bool shownAny = false;
        index.build(request.sources, request.cachePath,
            [&](int done, int total, const QList<LibraryEntry> &found) {
                // The last report is skipped because the finished result, posted below, replaces
                // everything anyway.
                if (done == total)
                    return; // the whole index follows
                // What was read so far, searchable, now and then: a search over it is made
                // here, off the GUI thread.
                std::shared_ptr<const LibrarySearch> partial;
                // A partial search is made at the first report with entries and after that at most
                // every 250 ms; the reports in between carry only the counts and a null search.
                if (!found.isEmpty() && (!shownAny || sinceShown.elapsed() >= 250)) {
                    partial = std::make_shared<const LibrarySearch>(found);
                    shownAny = true;
                    sinceShown.restart();
                }
                // Each call into the window is queued to its thread, so the worker itself touches
                // no widget.
                QMetaObject::invokeMethod(
                    this, [this, done, total, partial] { showProgress(done, total, partial); },
                    Qt::QueuedConnection);
            });
        // The finished search is built here as well, so the GUI thread only swaps it in.
        auto search = std::make_shared<const LibrarySearch>(index.entries());
        const QStringList problems = index.problems();
        QMetaObject::invokeMethod(
            this,
            [this, search, problems] {
                m_progress->hide();
                // While another request waits, the window still counts as indexing.
                m_indexing = m_pending.has_value();
                setLibrary(search, problems);
            },
            Qt::QueuedConnection);
    });
    // With this window as context, the slot is queued to the GUI thread; it frees the thread later
    // and starts the waiting request, if any.
    connect(m_indexer, &QThread::finished, this, [this] {
        m_indexer->deleteLater();
        // Cleared at once, so that index() starts a new build directly instead of queuing it.
        m_indexer = nullptr;
        if (m_pending) {
            const Request next = *m_pending;
            m_pending.reset();
            startIndex(next);
        }
    });
    m_indexer->start();
}

void LibraryWindow::showProgress(int done, int total, std::shared_ptr<const LibrarySearch> partial)
{
    // Range and value follow the worker's counts: 40 of 200 fills a fifth of the bar, with the
    // reading text on it.
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_progress->setFormat(Text::libraryReading(done, total));
    m_progress->show();
    // Only reports that carry a search refresh the matches; the others just move the bar.
    if (partial) {
        // The old search lives until the matches over it have been replaced.
        const std::shared_ptr<const LibrarySearch> old
            = std::exchange(m_search, std::move(partial));
        // True keeps the chosen fixture chosen while the library grows.
        showMatches(true);
    }
}

void LibraryWindow::setLibrary(
    std::shared_ptr<const LibrarySearch> search, const QStringList &problems)
{
    // The old search lives until the matches over it have been replaced.
    const std::shared_ptr<const LibrarySearch> old = std::exchange(m_search, std::move(search));
    if (problems.isEmpty()) {
        m_problems->hide();
    } else {
        // Each problem once; the first few in the window, all of them in the tooltip.
        const qsizetype shown = std::min<qsizetype>(problems.size(), 3);
        // Seven problems, for example, show the count line, the first three and an ellipsis, while
        // the tooltip lists all seven.
        QStringList lines { Text::libraryUnreadable(problems.size()) };
        lines += problems.first(shown);
        if (problems.size() > shown)
            lines << QStringLiteral("\u2026");
        m_problems->setText(lines.join(u'\n'));
        m_problems->setToolTip(problems.join(u'\n'));
        m_problems->show();
    }
    showMatches(true);
}

const LibraryEntry *LibraryWindow::chosenEntry() const
{
    // An invalid current index gives row -1, which entry() answers with nullptr.
    return m_matches->entry(m_matchView->currentIndex().row());
}

int LibraryWindow::chosenMode() const
{
    const QListWidgetItem *item = m_modeList->currentItem();
    // A disabled item is a mode too large to fit; like no item at all, it gives -1, which keeps
    // Import disabled.
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return -1;
    return item->data(Qt::UserRole).toInt();
}

void LibraryWindow::runSearch()
{
    showMatches(false);
}

void LibraryWindow::showMatches(bool keepChosen)
{
    // While the library grows under the same search, the chosen fixture stays chosen; a new
    // search chooses its best match.
    const LibraryEntry *chosen = keepChosen ? chosenEntry() : nullptr;
    // The file is kept rather than the pointer, because the entry belongs to the old search that
    // the new matches replace.
    const QString chosenFile = chosen ? chosen->file : QString();
    if (!m_search) {
        m_matches->setMatches(nullptr, {});
    } else {
        m_matches->setMatches(
            m_search.get(), m_search->find(m_searchBox->text(), m_fitsOnly->isChecked()));
    }
    const qsizetype count = m_matches->rowCount();
    // An empty library is reported only once reading is over; while reading, the count of matches
    // is shown instead.
    if (m_search && m_search->entries().isEmpty() && !isIndexing())
        m_count->setText(Text::libraryEmpty());
    else if (count > 0 && m_matches->matches().front().isGuess())
        m_count->setText(Text::libraryGuesses(m_matches->matches().front().meant, count));
    else
        m_count->setText(Text::libraryMatches(count));
    int row = 0;
    // Looks for the old chosen file among the new matches; when it is gone, or nothing was kept,
    // row 0, the best match, is chosen.
    for (int r = 0; r < count && !chosenFile.isEmpty(); ++r) {
        if (m_matches->entry(r)->file == chosenFile) {
            row = r;
            break;
        }
    }
    // Setting the current index calls showModes through currentRowChanged; with no rows there is
    // nothing to set, so showModes is called directly to clear the list and the preview.
    if (count > 0)
        m_matchView->setCurrentIndex(m_matches->index(row, 0));
    else
        showModes();
}

void LibraryWindow::showModes()
{
    m_modeList->clear();
    const int row = m_matchView->currentIndex().row();
    const LibraryEntry *entry = m_matches->entry(row);
    if (!entry) {
        m_preview->clear();
        m_importButton->setEnabled(false);
        return;
    }
    const QList<int> &matching = m_matches->matches()[row].modes;
    // Every mode of the entry is listed, not only the matching ones; each item keeps its mode's
    // index in UserRole, which chosenMode returns.
    for (int m = 0; m < entry->modes.size(); ++m) {
        const LibraryMode &mode = entry->modes[m];
        QString text = entry->isProfile() ? Text::libraryProfileMode(mode.channelCount)
                                          : Text::libraryModeLine(mode.name, mode.channelCount);
        auto *item = new QListWidgetItem(m_modeList);
        item->setData(Qt::UserRole, m);
        // A mode that does not fit is greyed out and cannot be chosen, and its text is marked as
        // too large.
        if (!LibrarySearch::fits(mode.channelCount)) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            text = Text::libraryModeTooLarge(text);
        }
        item->setText(text);
    }
    // The first mode that matched the search (and fits) is the one Enter imports.
    const auto first = std::ranges::find_if(
        matching, [entry](int m) { return LibrarySearch::fits(entry->modes[m].channelCount); });
    // After clear() the row is already -1, so setting -1 signals nothing; showPreview is then
    // called directly to clear the preview and disable Import.
    m_modeList->setCurrentRow(first != matching.end() ? *first : -1);
    if (first == matching.end())
        showPreview();
}

void LibraryWindow::showPreview()
{
    const LibraryEntry *entry = chosenEntry();
    const int mode = chosenMode();
    // Import is usable only with both an entry and an enabled mode.
    m_importButton->setEnabled(entry && mode >= 0);
    if (!entry || mode < 0) {
        m_preview->clear();
        return;
    }
    // The preview reads and imports the file on the GUI thread each time the mode changes.
    m_preview->setHtml(preview(*entry, mode));
}

void LibraryWindow::requestImport()
{
    const LibraryEntry *entry = chosenEntry();
    const int mode = chosenMode();
    // Only emits; the window stays open and the editor carries out the import.
    if (entry && mode >= 0)
        emit importRequested(entry->file, mode);
}

void LibraryWindow::stepMode(int direction)
{
    // Walks from the current row in `direction`, skipping disabled modes; at either end it stops
    // and the current row stays as it was. From row -1, a step down starts at row 0 and a step up
    // does nothing.
    for (int row = m_modeList->currentRow() + direction; row >= 0 && row < m_modeList->count();
         row += direction) {
        if (m_modeList->item(row)->flags() & Qt::ItemIsEnabled) {
            m_modeList->setCurrentRow(row);
            return;
        }
    }
}

bool LibraryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_matchView && event->type() == QEvent::Resize) {
        // Shares of the width, so that every column shows in a narrow window (a large scale);
        // the modes take the rest.
        const int width = static_cast<QResizeEvent *>(event)->size().width();
        // At 500 pixels, for example: maker 110, model 170, source 70, and the stretched last
        // column takes the remaining 150.
        m_matchView->setColumnWidth(LibraryMatchModel::Maker, width * 22 / 100);
        m_matchView->setColumnWidth(LibraryMatchModel::Model, width * 34 / 100);
        m_matchView->setColumnWidth(LibraryMatchModel::Source, width * 14 / 100);
    }
    // Resize events go on to the base filter from here, so the view still resizes.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Alt+Up and Alt+Down step through the modes from any of the three watched widgets and are
    // consumed.
    if (key->keyCombination() == PreviousMode || key->keyCombination() == NextMode) {
        stepMode(key->keyCombination() == PreviousMode ? -1 : 1);
        return true;
    }
    // Only keys without modifiers are forwarded; Shift+Up and the like stay in the box.
    if (watched == m_searchBox && key->modifiers() == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // The search box keeps the keyboard; the list moves.
            QKeyEvent forwarded(QEvent::KeyPress, key->key(), Qt::NoModifier);
            // A fresh event without modifiers is sent, so the table moves its current row, and
            // with it the modes, while focus stays in the box.
            QCoreApplication::sendEvent(m_matchView, &forwarded);
            return true;
        }
        default:
            break;
        }
    }
    // Enter in the table or the mode list imports instead of reaching the views; in the search box
    // it is not taken here.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (watched == m_matchView || watched == m_modeList)) {
        requestImport();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qx7
