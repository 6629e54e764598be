#include "mainwindow.h"

#include "appearance.h"
#include "channelpage.h"
#include "chart.h"
#include "chartprinting.h"
#include "chartwindow.h"
#include "checkpanel.h"
#include "derivedpage.h"
#include "editortexts.h"
#include "fixturehistory.h"
#include "helpwindow.h"
#include "languagechoice.h"
#include "leveltablemodel.h"
#include "leveltableview.h"
#include "library/libraryindex.h"
#include "librarywindow.h"
#include "livepanel.h"
#include "pagebar.h"
#include "profile/profilefile.h"
#include "session/profilecommands.h"
#include "session/recentfiles.h"
#include "session/recoverystore.h"
#include "session/savefile.h"
#include "session/sessionmessages.h"
#include "session/userdialogs.h"
#include "statusline.h"
#include "tables/pageentry.h"
#include "text/printable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace qx7 {

namespace {

constexpr std::chrono::seconds NoticeTime { 8 };

// Scrolls the page shown when the window is smaller than it is, and asks for the whole size of
// the largest page otherwise, so that the window opens as large as its pages (and the screen)
// allow. A page whose grids scroll within themselves fits the window instead.
class PageScroller : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const auto *pages = qobject_cast<const QStackedWidget *>(widget());
        if (!pages)
            return QScrollArea::sizeHint();
        QSize largest;
        for (int i = 0; i < pages->count(); ++i)
            largest = largest.expandedTo(pages->widget(i)->sizeHint());
        const int frame = 2 * frameWidth();
        return largest + QSize(frame, frame);
    }
};

bool isProfile(const QString &path)
{
    return hasSuffix(path, ProfileSuffix);
}

} // namespace

MainWindow::MainWindow(UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(Text::windowCaption());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 7, 8);
    layout->setSpacing(7);

    m_pageBar = new PageBar(this);
    layout->addWidget(m_pageBar);
    // Live output, under the page bar while shown (F9).
    m_livePanel = new LivePanel(m_fixture, this);
    m_livePanel->hide();
    layout->addWidget(m_livePanel);
    m_fileStatus = new StatusLine(this);
    m_fileStatus->setObjectName(QStringLiteral("fileStatus"));
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(m_fileStatus, 1);
    auto *language = new LanguageButton(this);
    statusRow->addWidget(language);
    layout->addLayout(statusRow);
    connect(language, &LanguageButton::chosen, this, &MainWindow::showNotice);
    m_scroller = new PageScroller(this);
    m_scroller->setObjectName(QStringLiteral("pageScroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setFocusPolicy(Qt::NoFocus); // not a stop of the tab chain
    layout->addWidget(m_scroller, 1);
    m_pages = new QStackedWidget;
    m_scroller->setWidget(m_pages);

    m_channelPage = new ChannelPage(m_fixture, m_dialogs, m_pages);
    m_colourMixPage = new DerivedPage(Page::ColourMix, m_fixture, m_pages);
    m_cmyWheelPage = new DerivedPage(Page::CmyWheel, m_fixture, m_pages);
    m_goboShowPage = new DerivedPage(Page::GoboShow, m_fixture, m_pages);
    // The window keeps one size, that of its largest page: a page switch never resizes it.
    m_pages->addWidget(m_channelPage);
    for (DerivedPage *page : derivedPages())
        m_pages->addWidget(page);
    m_checkPanel = new CheckPanel(m_fixture, this);
    layout->addWidget(m_checkPanel);
    connect(m_channelPage, &ChannelPage::edited, m_checkPanel, &CheckPanel::scheduleUpdate);
    connect(m_checkPanel, &CheckPanel::problemChosen, this, &MainWindow::goToProblem);
    connect(m_checkPanel, &CheckPanel::fixRequested, this, &MainWindow::applyWarningFix);

    // Every edit of the channel page is one operation; a grid reports each cell, and a paste or
    // a cleared block is one step, so its cells are taken in once the action is over.
    m_history = new FixtureHistory(
        m_fixture, m_file, [this] { fixtureRestored(); }, this);
    connect(m_history, &FixtureHistory::changed, this, &MainWindow::workChanged);
    connect(m_history, &FixtureHistory::changed, this, &MainWindow::showFileStatus);
    // The copy is written once the user pauses, never on the way of a keystroke.
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(DefaultRecoveryDelay);
    connect(m_recoveryTimer, &QTimer::timeout, this, [this] { writeRecoveryCopy(); });
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &MainWindow::checkDisk);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &MainWindow::checkDisk);
    connect(m_channelPage, &ChannelPage::edited, this, &MainWindow::recordChange);
    // A notice stays on the status line a while, then the line tells the file alone again.
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(NoticeTime);
    connect(m_noticeTimer, &QTimer::timeout, this, [this] {
        m_notice.clear();
        showFileStatus();
    });
    connect(m_channelPage, &ChannelPage::notice, this, &MainWindow::showNotice);
    for (DerivedPage *page : derivedPages()) {
        for (LevelTableView *grid : page->grids()) {
            connect(grid->levelModel(), &QAbstractItemModel::dataChanged, m_checkPanel,
                &CheckPanel::scheduleUpdate);
            connect(grid->levelModel(), &QAbstractItemModel::dataChanged, this,
                &MainWindow::scheduleRecord);
            connect(grid, &LevelTableView::refused, this,
                [this](const QString &message) { m_dialogs.showError(message); });
        }
    }

    connect(m_pageBar, &PageBar::pageRequested, this, &MainWindow::pageRequested);
    connect(m_pageBar, &PageBar::openRequested, this, &MainWindow::openProfile);
    connect(m_pageBar, &PageBar::libraryRequested, this, &MainWindow::showLibrary);
    connect(m_pageBar, &PageBar::saveRequested, this, &MainWindow::saveProfile);
    connect(m_pageBar, &PageBar::saveAsRequested, this, &MainWindow::saveProfileAs);
    connect(m_pageBar, &PageBar::recentRequested, this, &MainWindow::openRecent);
    connect(m_pageBar, &PageBar::printRequested, this, &MainWindow::printChart);
    connect(m_pageBar, &PageBar::liveRequested, m_livePanel, &LivePanel::showOrHide);
    m_livePanel->attach(m_channelPage, derivedPages());
    connect(m_history, &FixtureHistory::changed, m_livePanel, &LivePanel::fixtureChanged);

    // The channel table, the page bar, the grids, then the check panel.
    QList<QWidget *> chain = m_channelPage->tabChain() + m_pageBar->buttons();
    for (DerivedPage *page : derivedPages()) {
        for (LevelTableView *grid : page->grids())
            chain << grid;
    }
    chain << m_checkPanel->tabChain();
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    addCommands();
    setAcceptDrops(true);
    // The boxes' own undo gives way to the window's; a file dropped on a box is the window's.
    qApp->installEventFilter(this);

    showPage(Page::Main);
    showFileStatus();
    focusWork();
    // As large as the pages, within the screen; smaller screens scroll. The title bar is not
    // known yet: it is allowed for here, and the whole frame once the window shows.
    if (const QScreen *screen = this->screen()) {
        const QSize room = screen->availableGeometry().size() - QSize(0, 48);
        resize(sizeHint().boundedTo(room));
    }
}

MainWindow::~MainWindow()
{
    if (m_recoveryThread) {
        // Every write asked for reaches the disk before the store goes.
        onRecoveryThread([] {}, true);
        m_recoveryThread->quit();
        m_recoveryThread->wait();
        delete m_recoveryWriter;
    }
    qApp->removeEventFilter(this);
    // The pages show the fixture to the end: they go before it does.
    delete m_scroller;
    m_pages = nullptr;
}

void MainWindow::addCommands()
{
    const auto add = [this](const char *name, const QList<QKeySequence> &keys, auto slot) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1StringView(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_undoAction = add("undoAction", { QKeySequence(Qt::CTRL | Qt::Key_Z) }, &MainWindow::undo);
    m_redoAction = add("redoAction",
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) },
        &MainWindow::redo);
    add("newAction", { QKeySequence(Qt::CTRL | Qt::Key_N) }, &MainWindow::newFixture);
    add("chartAction", { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N) },
        &MainWindow::showChartWindow);
    add("quitAction", { QKeySequence(Qt::CTRL | Qt::Key_Q) }, &QWidget::close);
    add("nextProblemAction", { QKeySequence(Qt::Key_F8) },
        [this] { m_checkPanel->goToNeighbour(1); });
    add("previousProblemAction", { QKeySequence(Qt::SHIFT | Qt::Key_F8) },
        [this] { m_checkPanel->goToNeighbour(-1); });
    // What F8 went to: its fix, or its dismissal, without leaving the row or cell.
    add("fixWarningAction", { QKeySequence(Qt::CTRL | Qt::Key_F8) },
        [this] { m_checkPanel->fixCurrent(); });
    add("dismissWarningAction", { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8) },
        [this] { m_checkPanel->dismissCurrent(); });
    // The chart straight to PDF, the help and the dark stage look.
    add("savePdfAction", { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) },
        &MainWindow::saveChartAsPdf);
    add("helpAction", { QKeySequence(Qt::Key_F1) }, &MainWindow::showHelp);
    add("darkLookAction", { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D) },
        [this] { setDarkLook(!Appearance::darkLook()); });
}

QAction *MainWindow::historyAction(const QKeyEvent *key) const
{
    // The window's own keys, and those a text box would take for its own undo and redo.
    const QKeySequence pressed(key->keyCombination());
    if (m_undoAction->shortcuts().contains(pressed) || key->matches(QKeySequence::Undo))
        return m_undoAction;
    if (m_redoAction->shortcuts().contains(pressed) || key->matches(QKeySequence::Redo))
        return m_redoAction;
    return nullptr;
}

bool MainWindow::isModified() const
{
    return m_history->isModified();
}

bool MainWindow::openNamedProfile(const QString &path)
{
    if (!mayReplaceFixture(ProfileCommands::isDefinitionFile(path) ? Text::NextStep::Importing
                                                                   : Text::NextStep::Opening))
        return false;
    return openFile(path);
}

void MainWindow::setLibrarySources(const QList<LibrarySource> &sources, const QString &cachePath)
{
    m_librarySources = sources;
    m_libraryCachePath = cachePath;
}

void MainWindow::indexLibrary()
{
    // Built by the window off the GUI thread; later builds read only what changed.
    if (m_librarySources)
        m_libraryWindow->index(*m_librarySources, m_libraryCachePath);
    else
        m_libraryWindow->index(LibrarySources::all(), LibraryIndex::defaultCachePath());
}

void MainWindow::showLibrary()
{
    commitEdits();
    recordChange();
    if (!m_libraryWindow) {
        m_libraryWindow = new LibraryWindow(this);
        connect(
            m_libraryWindow, &LibraryWindow::importRequested, this, &MainWindow::importFromLibrary);
        connect(m_libraryWindow, &LibraryWindow::addFolderRequested, this,
            &MainWindow::addLibraryFolder);
        // A fixture in no library: the library window gives way to the chart window.
        connect(m_libraryWindow, &LibraryWindow::chartRequested, this, [this] {
            m_libraryWindow->reject();
            showChartWindow();
        });
    }
    indexLibrary();
    m_libraryWindow->open();
    m_libraryWindow->searchBox()->selectAll();
    m_libraryWindow->searchBox()->setFocus();
}

void MainWindow::addLibraryFolder()
{
    const std::optional<QString> folder = m_dialogs.askFolder(Text::chooseLibraryFolder());
    if (!folder)
        return;
    if (m_librarySources)
        m_librarySources->append(LibrarySources::folder(*folder));
    else
        LibrarySources::addUserFolder(*folder);
    indexLibrary();
}

void MainWindow::importFromLibrary(const QString &file, int mode)
{
    const bool definition = ProfileCommands::isDefinitionFile(file);
    if (!mayReplaceFixture(definition ? Text::NextStep::Importing : Text::NextStep::Opening))
        return; // the window stays, with its search
    if (!definition && !mayOpenHeldProfile(file))
        return;
    m_libraryWindow->accept();
    const bool opened = definition
        ? ProfileCommands::importDefinitionMode(m_fixture, m_file, m_dialogs, file, mode)
        : ProfileCommands::openChosenProfile(m_fixture, m_file, m_dialogs, file, &m_known);
    finishOpen(opened, definition);
    if (opened)
        rememberFile(file);
}

void MainWindow::showChartWindow()
{
    if (!m_chartWindow) {
        m_chartWindow = new ChartWindow(this);
        connect(m_chartWindow, &ChartWindow::importRequested, this, &MainWindow::importChart);
    }
    m_chartWindow->showWithClipboard();
}

void MainWindow::importChart(const Fixture &imported, const QStringList &report)
{
    if (!mayReplaceFixture(Text::NextStep::Importing))
        return; // the chart window stays, with its text
    m_chartWindow->accept();
    m_fixture = imported;
    m_file = {};
    if (!report.isEmpty())
        m_dialogs.showReport(report);
    finishOpen(true, true);
}

bool MainWindow::openFile(const QString &path)
{
    const bool definition = ProfileCommands::isDefinitionFile(path);
    if (!definition && !mayOpenHeldProfile(path))
        return false;
    const bool opened = definition
        ? ProfileCommands::importDefinition(m_fixture, m_file, m_dialogs, path)
        : ProfileCommands::openChosenProfile(m_fixture, m_file, m_dialogs, path, &m_known);
    finishOpen(opened, definition);
    if (opened)
        rememberFile(path);
    return opened;
}

void MainWindow::finishOpen(bool opened, bool imported)
{
    // An open or import is a step of its own; after a refused one, whatever did change is an
    // ordinary step. An import exists nowhere on disk: it is unsaved work until saved.
    if (opened) {
        m_livePanel->fixtureReplaced();
        m_copyName.clear();
        m_restored = false;
        // Opening enters the pages whose tables the file has without switching: the page shown
        // shows its columns in use unless its entry was refused.
        m_columnsInUseOn = overfullKind(m_fixture, m_current) ? Page::Main : m_current;
        m_history->recordReplacement(
            imported ? FixtureHistory::Replacement::Unsaved : FixtureHistory::Replacement::Saved);
    } else
        recordChange();
    showOpenedFixture();
    focusWork();
}

void MainWindow::pageRequested(Page target)
{
    if (target == m_current)
        return;
    commitEdits();
    recordChange();
    const Result<Page> entry = switchPage(m_fixture, m_current, target);
    // The page left idles its columns; a refused entry shows none in use either, on the page
    // left or on the CMY page, which opens all the same.
    m_columnsInUseOn = entry.refused() ? Page::Main : target;
    // Defaults an entry fills are a step of their own.
    recordChange();
    refreshDerivedPages();
    m_checkPanel->scheduleUpdate();
    if (entry.refused())
        m_dialogs.showError(entry.message());
    if (entry.value)
        showPage(*entry.value);
}

void MainWindow::openProfile()
{
    if (!mayReplaceFixture(Text::NextStep::Opening))
        return;
    if (const std::optional<QString> chosen = m_dialogs.askOpenFileName())
        openFile(*chosen);
}

void MainWindow::newFixture()
{
    if (!mayReplaceFixture(Text::NextStep::New))
        return;
    m_livePanel->fixtureReplaced();
    m_fixture = Fixture();
    m_file = {};
    m_columnsInUseOn = Page::Main;
    m_copyName.clear();
    m_restored = false;
    m_history->recordReplacement();
    showPage(Page::Main);
    showOpenedFixture();
    focusWork();
}

bool MainWindow::mayReplaceFixture(Text::NextStep next)
{
    commitEdits();
    recordChange();
    if (!isModified())
        return true;
    const std::optional<QString> name = workName();
    switch (m_dialogs.askSaveChanges(
        name ? Text::saveChangesQuestion(*name, next) : Text::saveNewFixtureQuestion(next))) {
    case SaveAnswer::Save:
        if (!ProfileCommands::saveProfile(m_fixture, m_file, m_dialogs, &m_known))
            return false;
        m_history->markSaved();
        rememberFile(m_file.target());
        return true;
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

std::optional<QString> MainWindow::workName() const
{
    if (m_file.pathSet)
        return QFileInfo(m_file.target()).fileName();
    if (m_fixture.name.isEmpty())
        return std::nullopt;
    return m_fixture.name;
}

void MainWindow::showFileStatus()
{
    const QString file
        = m_file.pathSet ? QFileInfo(m_file.target()).fileName() : Text::notSavedYet();
    const QString status = Text::fileStatus(file, isModified());
    QStringList parts;
    if (m_copyName.isEmpty())
        parts << status;
    else
        parts << (m_file.pathSet ? Text::saveWrites(status) : status)
              << Text::copySavedAs(m_copyName);
    if (m_changedOnDisk)
        parts << Text::changedOnDisk();
    if (m_restored && isModified())
        parts << Text::restoredWork();
    if (!m_notice.isEmpty())
        parts << m_notice;
    m_fileStatus->setStatus(Text::statusParts(parts));
}

void MainWindow::showNotice(const QString &text)
{
    m_notice = text;
    m_noticeTimer->start();
    showFileStatus();
}

void MainWindow::recordChange()
{
    m_recordScheduled = false;
    m_history->record();
}

void MainWindow::scheduleRecord()
{
    if (m_recordScheduled)
        return;
    m_recordScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_recordScheduled)
                recordChange();
        },
        Qt::QueuedConnection);
}

void MainWindow::undo()
{
    commitEdits();
    m_recordScheduled = false;
    m_history->undo();
}

void MainWindow::redo()
{
    commitEdits();
    m_recordScheduled = false;
    m_history->redo();
}

void MainWindow::fixtureRestored()
{
    m_columnsInUseOn = m_current;
    showOpenedFixture();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_fittedToScreen && !event->spontaneous()) {
        m_fittedToScreen = true;
        fitFrameToScreen();
    }
}

void MainWindow::fitFrameToScreen()
{
    const QScreen *screen = this->screen();
    const QWindow *handle = windowHandle();
    if (!screen || !handle || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect free = screen->availableGeometry();
    const QMargins margins = handle->frameMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    // Under a fractional scale the screen's size in the window's pixels may be rounded up: a
    // pixel less keeps the window within the screen's own pixels.
    const qreal scale = screen->devicePixelRatio();
    const auto ownPixels = [scale](int length) {
        const qreal scaled = length * scale;
        return qFuzzyCompare(scaled, std::round(scaled)) ? length : length - 1;
    };
    const QSize room(ownPixels(free.width()), ownPixels(free.height()));
    const QSize fitted = size().boundedTo(room - frame);
    if (fitted != size())
        resize(fitted);
    // A window placed by the program keeps its frame on the screen; the window system places
    // any other window itself.
    if (!testAttribute(Qt::WA_Moved))
        return;
    const QSize outer = fitted + frame;
    const QPoint at(qBound(free.left(), x(), free.left() + room.width() - outer.width()),
        qBound(free.top(), y(), free.top() + room.height() - outer.height()));
    if (at != pos())
        move(at);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!mayReplaceFixture(Text::NextStep::Closing)) {
        event->ignore();
        return;
    }
    m_livePanel->endLive();
    // Saved or discarded: nothing is left to recover.
    m_recoveryTimer->stop();
    if (m_recovery)
        onRecoveryThread([store = m_recovery] { store->remove(); }, true);
    event->accept();
}

void MainWindow::onRecoveryThread(std::function<void()> job, bool wait)
{
    QMetaObject::invokeMethod(m_recoveryWriter, std::move(job),
        wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void MainWindow::setRecovery(RecoveryStore *store, std::chrono::milliseconds delay)
{
    if (!m_recoveryThread) {
        m_recoveryThread = new QThread(this);
        m_recoveryThread->setObjectName(QStringLiteral("recovery copy"));
        m_recoveryWriter = new QObject;
        m_recoveryWriter->moveToThread(m_recoveryThread);
        m_recoveryThread->start();
    }
    m_recovery = store;
    m_recoveryTimer->setInterval(delay);
    workChanged();
}

RecoveredWork MainWindow::work() const
{
    return { .fixture = m_fixture,
        .file = m_file,
        .disk = m_file.pathSet ? m_known.snapshot(m_file.target()) : FileSnapshot(),
        .page = m_current,
        .changed = QDateTime::currentDateTimeUtc() };
}

void MainWindow::workChanged()
{
    if (!isModified())
        m_restored = false; // saved, or undone back to what the file holds
    // Typing leaves the disk alone; a save, an open or another file looks at it again.
    const QString target = m_file.pathSet ? m_file.target() : QString();
    if (!isModified() || target != m_watched)
        followFile();
    if (!m_recovery)
        return;
    if (isModified()) {
        m_recoveryTimer->start();
        return;
    }
    m_recoveryTimer->stop();
    onRecoveryThread([store = m_recovery] { store->remove(); }, true);
}

void MainWindow::followFile()
{
    const QString target = m_file.pathSet ? m_file.target() : QString();
    // A save replaces the file by renaming: the watch is set anew on the new one each time.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_watched = target;
    if (!target.isEmpty()) {
        if (QFileInfo::exists(target))
            m_watcher->addPath(target);
        const QString folder = QFileInfo(target).absolutePath();
        if (QFileInfo(folder).isDir())
            m_watcher->addPath(folder);
    }
    checkDisk();
}

void MainWindow::checkDisk()
{
    if (m_recovery) {
        m_recovery->holdOpen(m_watched);
        // While another editor holds the profile, its lock going is the moment to take it over.
        const QString locks = m_recovery->folder();
        const bool waiting = !m_watched.isEmpty() && !m_recovery->holdsOpen();
        if (waiting && !m_watcher->directories().contains(locks) && QFileInfo(locks).isDir())
            m_watcher->addPath(locks);
        else if (!waiting && m_watcher->directories().contains(locks))
            m_watcher->removePath(locks);
    }
    const bool changed = !m_watched.isEmpty() && m_known.changedOnDisk(m_watched);
    // A file that came back under its name is watched again.
    if (!m_watched.isEmpty() && !m_watcher->files().contains(m_watched)
        && QFileInfo::exists(m_watched))
        m_watcher->addPath(m_watched);
    if (changed == m_changedOnDisk)
        return;
    m_changedOnDisk = changed;
    showFileStatus();
}

bool MainWindow::mayOpenHeldProfile(const QString &path)
{
    if (!m_recovery || !m_recovery->heldElsewhere(path))
        return true;
    return m_dialogs.askOpenAnyway(
        Msg::openElsewhereQuestion(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

void MainWindow::writeRecoveryCopy(bool wait)
{
    if (!m_recovery || !isModified())
        return;
    // Made here, from the work as it is now; written and synced there.
    const QByteArray bytes = Recovery::encode(work());
    onRecoveryThread(
        [this, store = m_recovery, bytes] {
            const bool written = store->writeBytes(bytes);
            QMetaObject::invokeMethod(this, [this, written] { recoveryWritten(written); });
        },
        wait);
}

void MainWindow::recoveryWritten(bool written)
{
    if (written) {
        m_recoveryWarned = false;
        return;
    }
    if (!std::exchange(m_recoveryWarned, true))
        showNotice(Msg::recoveryNotWritten(QDir::toNativeSeparators(m_recovery->folder())));
}

void MainWindow::keepWorkForLater()
{
    m_recoveryTimer->stop();
    writeRecoveryCopy(true);
}

void MainWindow::offerRecoveryCopies()
{
    if (!m_recovery)
        return;
    QStringList messages;
    const QList<RecoveryStore::Leftover> leftovers = m_recovery->takeLeftovers(messages);
    for (const QString &message : messages)
        m_dialogs.showError(message);
    for (const RecoveryStore::Leftover &leftover : leftovers) {
        const RecoveredWork &work = leftover.work;
        const QString name = work.file.pathSet ? QFileInfo(work.file.target()).fileName()
            : work.fixture.name.isEmpty()      ? Msg::unnamedWork()
                                               : work.fixture.name;
        const QString changed
            = QLocale().toString(work.changed.toLocalTime(), QLocale::ShortFormat);
        switch (m_dialogs.askRestore(Msg::restoreQuestion(name, changed))) {
        case RestoreAnswer::Restore:
            // Work restored before is asked about like any other work it would replace.
            if (!mayReplaceFixture(Text::NextStep::Opening)) {
                m_recovery->releaseLeftover(leftover.path);
                break;
            }
            restoreWork(work);
            // The work is in this editor's own copy before the one it came from goes.
            m_recoveryTimer->stop();
            writeRecoveryCopy(true);
            m_recovery->dropLeftover(leftover.path);
            break;
        case RestoreAnswer::Discard:
            m_recovery->dropLeftover(leftover.path);
            break;
        case RestoreAnswer::Later:
            m_recovery->releaseLeftover(leftover.path);
            break;
        }
    }
    // The keyboard comes back to the work once the questions are over, window manager or not.
    if (!leftovers.isEmpty() || !messages.isEmpty())
        activateWindow();
}

void MainWindow::restoreWork(const RecoveredWork &work)
{
    m_livePanel->fixtureReplaced();
    m_fixture = work.fixture;
    m_file = work.file;
    if (m_file.pathSet)
        m_known.set(m_file.target(), work.disk);
    m_copyName.clear();
    m_restored = true;
    m_recordScheduled = false;
    m_history->startFromRecoveredWork();
    m_columnsInUseOn = work.page;
    showPage(work.page);
    showOpenedFixture();
    focusWork();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Whatever files come are taken, so that the drop can say what is wrong with them.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->acceptProposedAction();
    if (urls.size() > 1) {
        m_dialogs.showError(Text::dropSeveral());
        return;
    }
    const QString path = urls.front().toLocalFile();
    const QFileInfo info(path);
    const QString name = QDir::toNativeSeparators(path.isEmpty() ? urls.front().toString() : path);
    if (info.isDir()) {
        m_dialogs.showError(Text::dropFolder(name));
        return;
    }
    if (path.isEmpty() || (!isProfile(path) && !ProfileCommands::isDefinitionFile(path))) {
        m_dialogs.showError(Text::dropOtherType(name));
        return;
    }
    // Out of the drop first, so that the file manager is not kept waiting by the questions.
    QMetaObject::invokeMethod(
        this, [this, path] { openNamedProfile(path); }, Qt::QueuedConnection);
}

bool MainWindow::event(QEvent *event)
{
    // Back from another program, which may have written the file.
    if (event->type() == QEvent::WindowActivate)
        checkDisk();
    // The hidden pages' grids get their models once the first frame is on the screen: a zero
    // timer queued while the window paints fires after the whole frame is flushed.
    if (event->type() == QEvent::Paint && !m_hiddenGridsQueued) {
        m_hiddenGridsQueued = true;
        QTimer::singleShot(0, this, [this] {
            for (DerivedPage *page : derivedPages())
                page->attachModels();
        });
    }
    return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget == this || !isAncestorOf(widget))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // A box that keeps these keys for its own undo gets them as key presses; the window's
        // history takes them instead.
        if (QAction *history = historyAction(static_cast<QKeyEvent *>(event))) {
            history->trigger();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (static_cast<QDropEvent *>(event)->mimeData()->hasUrls()) {
            if (event->type() == QEvent::Drop)
                dropEvent(static_cast<QDropEvent *>(event));
            else
                static_cast<QDropEvent *>(event)->acceptProposedAction();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showOpenedFixture()
{
    // Opening rebuilds the derived pages without switching; whatever it did is shown.
    m_channelPage->refresh();
    refreshDerivedPages();
    m_checkPanel->scheduleUpdate();
}

void MainWindow::saveProfile()
{
    commitEdits();
    recordChange();
    if (ProfileCommands::saveProfile(m_fixture, m_file, m_dialogs, &m_known)) {
        m_history->markSaved();
        rememberFile(m_file.target());
    } else
        recordChange();
}

void MainWindow::saveProfileAs()
{
    commitEdits();
    recordChange();
    // A copy under another name: "Save" still writes where it did, and that file does not hold
    // the work yet, so the fixture stays modified. The status line says both.
    QString written;
    if (ProfileCommands::saveProfileAs(m_fixture, m_file, m_dialogs, false, &written, &m_known)) {
        m_copyName = QFileInfo(written).fileName();
        showFileStatus();
        rememberFile(written);
    }
}

void MainWindow::goToProblem(const CheckProblem &problem)
{
    const Page target = problem.grid ? gridShape(*problem.grid).page : Page::Main;
    pageRequested(target);
    if (m_current != target)
        return;
    if (target == Page::Main)
        m_channelPage->focusProblem(problem);
    else if (problem.grid && problem.column >= 0)
        static_cast<DerivedPage *>(pageWidget(target))
            ->focusCell(*problem.grid, problem.column, problem.row);
}

void MainWindow::applyWarningFix(const WarningFix &fix)
{
    // What was typed is a step of its own; the fix is one more.
    commitEdits();
    recordChange();
    if (!applyFix(m_fixture, fix))
        return;
    recordChange();
    showOpenedFixture();
}

void MainWindow::commitEdits()
{
    m_channelPage->commitEdits();
    for (DerivedPage *page : derivedPages())
        page->commitEdits();
}

void MainWindow::refreshDerivedPages()
{
    for (DerivedPage *page : derivedPages()) {
        page->setColumnsInUse(page->page() == m_columnsInUseOn);
        page->refresh();
    }
}

QList<DerivedPage *> MainWindow::derivedPages() const
{
    return { m_colourMixPage, m_cmyWheelPage, m_goboShowPage };
}

void MainWindow::showPage(Page page)
{
    m_current = page;
    // Only the page shown counts for the room the pages need: a derived page is not made to
    // scroll as a whole, its headers with it, because the channel table is taller.
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget *widget = m_pages->widget(i);
        const bool shown = widget == pageWidget(page);
        widget->setSizePolicy(shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
            shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    m_pages->setCurrentWidget(pageWidget(page));
    m_pageBar->setCurrentPage(page);
    if (page != Page::Main)
        static_cast<DerivedPage *>(pageWidget(page))->focusFirstCell();
}

void MainWindow::setRecentFiles(RecentFiles *recent)
{
    m_recent = recent;
    showRecentFiles();
}

void MainWindow::rememberFile(const QString &path)
{
    if (!m_recent)
        return;
    m_recent->add(path);
    showRecentFiles();
}

void MainWindow::showRecentFiles()
{
    m_pageBar->setRecentFiles(m_recent ? m_recent->files() : QStringList());
}

void MainWindow::openRecent(const QString &path)
{
    // Told before any question about the work, which would be asked for nothing.
    if (!RecentFiles::isUsable(path)) {
        if (m_recent)
            m_recent->remove(path);
        showRecentFiles();
        m_dialogs.showError(Text::recentGone(printable(QDir::toNativeSeparators(path))));
        return;
    }
    openNamedProfile(path);
}

void MainWindow::setPrintDialogs(PrintDialogs *dialogs)
{
    m_printDialogs = dialogs;
}

PrintDialogs &MainWindow::printDialogs()
{
    if (!m_printDialogs) {
        m_ownPrintDialogs = std::make_unique<QtPrintDialogs>(this);
        m_printDialogs = m_ownPrintDialogs.get();
    }
    return *m_printDialogs;
}

QString MainWindow::chartSource() const
{
    return m_file.pathSet ? QFileInfo(m_file.target()).fileName() : QString();
}

void MainWindow::printChart()
{
    commitEdits();
    recordChange();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Text::chartPreviewTitle());
    const QString source = chartSource();
    printDialogs().preview(
        printer, [this, &source](QPrinter *target) { Chart::print(m_fixture, source, *target); });
    activateWindow();
}

void MainWindow::saveChartAsPdf()
{
    commitEdits();
    recordChange();
    QString suggested;
    if (m_file.pathSet)
        suggested
            = QFileInfo(m_file.target())
                  .dir()
                  .filePath(QFileInfo(m_file.target()).completeBaseName() + QStringLiteral(".pdf"));
    const std::optional<QString> path = printDialogs().askPdfFileName(suggested);
    activateWindow();
    if (!path)
        return;
    const QPageSize::PageSizeId paper = QLocale().measurementSystem() == QLocale::ImperialUSSystem
        ? QPageSize::Letter
        : QPageSize::A4;
    if (const std::optional<Refusal> refused
        = saveFileAtomically(*path, Chart::pdf(m_fixture, chartSource(), paper)))
        m_dialogs.showError(refused->message());
}

void MainWindow::setSettings(QSettings *settings)
{
    m_settings = settings;
    m_checkPanel->setSettings(settings);
}

void MainWindow::showHelp()
{
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(this);
        connect(m_helpWindow, &HelpWindow::darkLookToggled, this, &MainWindow::setDarkLook);
    }
    m_helpWindow->showHelp();
}

void MainWindow::setDarkLook(bool dark)
{
    Appearance::setDarkLook(dark);
    if (m_settings)
        Appearance::remember(*m_settings, dark);
    if (m_helpWindow)
        m_helpWindow->darkBox()->setChecked(dark);
}

void MainWindow::focusWork()
{
    // After a dialog the keyboard would go back to the button that opened it, or nowhere.
    activateWindow();
    if (m_current == Page::Main)
        m_channelPage->focusName();
    else
        static_cast<DerivedPage *>(pageWidget(m_current))->focusFirstCell();
}

QWidget *MainWindow::pageWidget(Page page) const
{
    switch (page) {
    case Page::ColourMix:
        return m_colourMixPage;
    case Page::CmyWheel:
        return m_cmyWheelPage;
    case Page::GoboShow:
        return m_goboShowPage;
    case Page::Main:
        break;
    }
    return m_channelPage;
}

} // namespace qx7
