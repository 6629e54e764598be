#pragma once

#include "library/librarysources.h"
#include "model/fixture.h"
#include "model/page.h"
#include "session/filesnapshot.h"
#include "session/profilecommands.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFileSystemWatcher;
class QKeyEvent;
class QLabel;
class QSettings;
class QScrollArea;
class QStackedWidget;
class QTimer;

namespace qx7 {

namespace Text {
enum class NextStep;
}

class ChannelPage;
class ChartWindow;
class CheckPanel;
struct CheckProblem;
struct WarningFix;
class DerivedPage;
class FixtureHistory;
class HelpWindow;
class LibraryWindow;
class LivePanel;
class PageBar;
class PrintDialogs;
class RecentFiles;
class RecoveryStore;
class StatusLine;
struct RecoveredWork;
class UserDialogs;

// The editor's one window: the page bar, the line that tells which file is open, and the four
// pages, of which one is visible and which scroll when the window is smaller. It owns the
// fixture that all pages show and edit, and its history: every change can be undone, and work
// that is not saved is never closed or replaced without asking.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(UserDialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    Fixture &fixture() { return m_fixture; }
    // Where "Save" writes without asking.
    const ProfileFileState &file() const { return m_file; }
    Page currentPage() const { return m_current; }
    CheckPanel *checkPanel() const { return m_checkPanel; }
    FixtureHistory *history() const { return m_history; }
    // Whether the fixture differs from what was last opened, saved or started; an import is
    // unsaved work until saved.
    bool isModified() const;

    // Opens the profile at `path` as "Open . . ." does once a file is chosen, or imports a
    // fixture definition of any format the import reads, with the choice of its mode, and
    // shows it; a file that cannot be opened is reported and changes nothing. The file named on
    // the command line and a file dropped on the window come this way; unsaved work is asked
    // about first.
    bool openNamedProfile(const QString &path);

    // Where the library window searches and keeps its index; the user's sources and cache
    // folder unless set.
    void setLibrarySources(const QList<LibrarySource> &sources, const QString &cachePath);
    // The library window (Ctrl+L, "Library . . ."): indexes the sources, refreshing what changed,
    // and shows the window with its search box ready for typing.
    void showLibrary();
    LibraryWindow *libraryWindow() const { return m_libraryWindow; }
    // "From DMX chart . . ." (Ctrl+Shift+N, and in the library window): the chart window, with
    // the clipboard's chart in it; its import replaces the work after the unsaved-changes
    // question.
    void showChartWindow();
    ChartWindow *chartWindow() const { return m_chartWindow; }
    // The live output panel (F9); hidden until asked for.
    LivePanel *livePanel() const { return m_livePanel; }

    // Keeps a recovery copy of the work in `store` while it holds unsaved changes, written
    // `delay` after the last change and removed once the work is saved or discarded. Without a
    // store (the default) no copy is kept.
    void setRecovery(RecoveryStore *store, std::chrono::milliseconds delay = DefaultRecoveryDelay);
    static constexpr std::chrono::milliseconds DefaultRecoveryDelay { 2000 };
    // At start: offers each copy left by an editor no longer running, oldest first, and restores
    // the one the user takes; copies that cannot be read are set aside with a message.
    void offerRecoveryCopies();
    // The work as a recovery copy holds it.
    RecoveredWork work() const;
    // Before a stop from outside (a logout, kill), where no question can be asked: unsaved work
    // goes into the recovery copy at once, to be offered at the next start.
    void keepWorkForLater();

    // Keeps the files opened, saved and imported in `recent`, and offers them on the page bar.
    // Without it (the default) no list is kept.
    void setRecentFiles(RecentFiles *recent);
    // A recent file: opened as "Open . . ." does; one that is gone is said so and dropped.
    void openRecent(const QString &path);

    // The dialogs of the DMX chart; the window's own (the print preview) unless set.
    void setPrintDialogs(PrintDialogs *dialogs);
    // Ctrl+P and "Print Chart . . .": the chart of the fixture as it is now, previewed, then
    // printed or written as PDF through the print dialog.
    void printChart();
    // Ctrl+Shift+P: the chart straight to a PDF file, on the paper of the user's country.
    void saveChartAsPdf();

    // Where the choice of the dark stage look is remembered; not remembered unless set.
    void setSettings(QSettings *settings);
    // F1: the help window, with the keys and About.
    void showHelp();
    HelpWindow *helpWindow() const { return m_helpWindow; }
    // Ctrl+Shift+D and the help window's box: the dark stage look on or off, remembered.
    void setDarkLook(bool dark);

protected:
    // The close box, Alt+F4 and Ctrl+Q: asks about unsaved work, and stays on Cancel.
    void closeEvent(QCloseEvent *event) override;
    // The first show fits the window to the screen, frame included.
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // A page button: leave the current derived page, enter the target, switch if it allows.
    void pageRequested(Page target);
    // "Open . . .", "Save" and "Save Fixture As ": the whole fixture, whatever page is shown,
    // and the page stays.
    void openProfile();
    void saveProfile();
    void saveProfileAs();
    void showOpenedFixture();
    // Opens or imports the file once the work may go: the step, then the fixture shown.
    bool openFile(const QString &path);
    // After an open or import (`imported`) that `opened` the file or was refused.
    void finishOpen(bool opened, bool imported);
    // New: the fixture as at start-up, on the main page.
    void newFixture();
    void undo();
    void redo();
    // The question before the work is closed or replaced (`next`: what comes next). True when
    // the fixture may go: it holds no unsaved work, was saved, or the user discards it.
    bool mayReplaceFixture(Text::NextStep next);
    // Takes in what the user just did as a step of the history.
    void recordChange();
    void scheduleRecord();
    // Undo or redo put a fixture back: the page shown has its columns in use, as the fixture's
    // bindings give them; then every page shows it.
    void fixtureRestored();
    // Puts back the work of a copy as unsaved work, on its page.
    void restoreWork(const RecoveredWork &work);
    // The recovery copy follows the work: a change starts the delay anew, work without unsaved
    // changes has no copy.
    void workChanged();
    void writeRecoveryCopy(bool wait = false);
    // What the copy's thread reports of a write.
    void recoveryWritten(bool written);
    // Whether the file "Save" writes still holds what was last read or written of it; the
    // status line tells when not. Looked at when the file or its folder changes and when the
    // window becomes active, never with a dialog.
    void checkDisk();
    // Watches the file "Save" writes, and tells other editors it is open here.
    void followFile();
    // Before a profile is opened: one another editor holds open is opened only on the user's
    // word.
    bool mayOpenHeldProfile(const QString &path);
    // The status line: the file "Save" writes and whether the work differs from it, the copy
    // "Save Fixture As " last wrote, and a passing notice.
    void showFileStatus();
    void showNotice(const QString &text);
    // The file's name, or the fixture's; nothing for a new fixture without a name.
    std::optional<QString> workName() const;
    // The window's commands and their keys: undo, redo, New, quit, the next and previous
    // problem. The page bar holds the commands of its buttons.
    void addCommands();
    // The history command a key runs, also where a text box would take the key for its own.
    QAction *historyAction(const QKeyEvent *key) const;
    // Shrinks and moves the window so that it lies within the screen's free area with its frame,
    // as far as the window system tells the frame.
    void fitFrameToScreen();
    // Enter in the library window: as "Open . . ." once the file and its mode are chosen.
    void importFromLibrary(const QString &file, int mode);
    void addLibraryFolder();
    void indexLibrary();
    void importChart(const Fixture &imported, const QStringList &report);

    // A double-click in the check list: enters the page of the problem, as its button does,
    // and puts the keyboard on its box or cell.
    void goToProblem(const CheckProblem &problem);
    void applyWarningFix(const WarningFix &fix);
    void showPage(Page page);
    PrintDialogs &printDialogs();
    // The name the chart gives as its source: the file "Save" writes, if any.
    QString chartSource() const;
    // A file opened, saved or imported joins the recent files.
    void rememberFile(const QString &path);
    void showRecentFiles();
    // The keyboard where the next typing belongs: the name box on the main page (a new fixture
    // is named first), the first cell of a derived page.
    void focusWork();
    QWidget *pageWidget(Page page) const;
    QList<DerivedPage *> derivedPages() const;
    // A level still being typed belongs to the fixture before any command looks at it.
    void commitEdits();
    void refreshDerivedPages();

    Fixture m_fixture;
    ProfileFileState m_file;
    KnownFiles m_known; // what was last read or written of each file
    UserDialogs &m_dialogs;
    FixtureHistory *m_history = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    bool m_recordScheduled = false;
    RecoveryStore *m_recovery = nullptr;
    QTimer *m_recoveryTimer = nullptr;
    // The copy is written and synced on a thread of its own, in the order asked, so that a
    // slow disk never holds up the window; m_recoveryWriter lives there.
    QThread *m_recoveryThread = nullptr;
    QObject *m_recoveryWriter = nullptr;
    // Runs `job` on the copy's thread after every write asked before it; `wait`: returns once
    // it has run.
    void onRecoveryThread(std::function<void()> job, bool wait);
    bool m_recoveryWarned = false; // a copy that could not be written is told once
    bool m_restored = false; // the work came from a recovery copy and was not saved since
    QFileSystemWatcher *m_watcher = nullptr;
    QString m_watched; // the file followed, as "Save" writes it
    bool m_changedOnDisk = false;
    bool m_fittedToScreen = false;
    bool m_hiddenGridsQueued = false;
    PageBar *m_pageBar = nullptr;
    StatusLine *m_fileStatus = nullptr;
    QString m_copyName; // the file of the last "Save Fixture As ", until another is opened
    QString m_notice;
    QTimer *m_noticeTimer = nullptr;
    QScrollArea *m_scroller = nullptr;
    QStackedWidget *m_pages = nullptr;
    ChannelPage *m_channelPage = nullptr;
    DerivedPage *m_colourMixPage = nullptr;
    DerivedPage *m_cmyWheelPage = nullptr;
    DerivedPage *m_goboShowPage = nullptr;
    CheckPanel *m_checkPanel = nullptr;
    Page m_current = Page::Main;
    // The derived page whose columns bound to channels are shown in use; Page::Main for none.
    Page m_columnsInUseOn = Page::Main;
    std::optional<QList<LibrarySource>> m_librarySources;
    QString m_libraryCachePath;
    LibraryWindow *m_libraryWindow = nullptr;
    RecentFiles *m_recent = nullptr;
    std::unique_ptr<PrintDialogs> m_ownPrintDialogs;
    PrintDialogs *m_printDialogs = nullptr;
    QSettings *m_settings = nullptr;
    HelpWindow *m_helpWindow = nullptr;
    ChartWindow *m_chartWindow = nullptr;
    LivePanel *m_livePanel = nullptr;
};

} // namespace qx7
