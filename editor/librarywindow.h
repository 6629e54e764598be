#pragma once

#include "library/librarysearch.h"
#include "library/librarysources.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QTextBrowser;
class QThread;

namespace qx7 {

class LibraryMatchModel;

// Finding a fixture in the library: a search box that keeps the keyboard, the matching
// fixtures, the chosen one's modes with their channel counts, and a preview of the profile the
// import of the chosen mode makes (channels, steps and the import report). Up, Down, Page Up and
// Page Down in the search box move in the matches, Alt+Up and Alt+Down in the modes; Enter asks
// for the import of the chosen mode, Escape closes. The window only asks and shows: the editor
// imports. The index is built on a thread of its own: the window answers the keyboard at once,
// shows how far the reading is, and searches what has been read so far.
class LibraryWindow : public QDialog
{
    Q_OBJECT

public:
    explicit LibraryWindow(QWidget *parent = nullptr);
    ~LibraryWindow() override;

    // What the library holds now, and what of it could not be read. The search typed so far
    // stays and runs again.
    void setLibrary(std::shared_ptr<const LibrarySearch> search, const QStringList &problems);
    // Builds the index of `sources` (its cache at `cachePath`) off the GUI thread, showing what
    // it holds as it comes. Asked while a build runs, it builds again once that one has ended.
    void index(const QList<LibrarySource> &sources, const QString &cachePath);
    bool isIndexing() const { return m_indexing; }

    QLineEdit *searchBox() const { return m_searchBox; }
    LibraryMatchModel *matchModel() const { return m_matches; }
    // The chosen fixture and mode (position among the entry's modes); nullptr / -1 for none.
    const LibraryEntry *chosenEntry() const;
    int chosenMode() const;

signals:
    // Enter or Import on a mode that fits. The editor asks about unsaved work, imports and
    // closes the window; the window stays when the user cancels.
    void importRequested(const QString &file, int mode);
    void addFolderRequested();
    // "From DMX chart . . .": the fixture is in no library, only in its manual.
    void chartRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Request
    {
        QList<LibrarySource> sources;
        QString cachePath;
    };
    void startIndex(const Request &request);
    void showProgress(int done, int total, std::shared_ptr<const LibrarySearch> partial);
    void runSearch();
    void showMatches(bool keepChosen);
    void showModes();
    void showPreview();
    void requestImport();
    // Moves the current mode up (-1) or down (+1) to the next mode that fits.
    void stepMode(int direction);

    std::shared_ptr<const LibrarySearch> m_search;
    QLineEdit *m_searchBox = nullptr;
    QCheckBox *m_fitsOnly = nullptr;
    QLabel *m_count = nullptr;
    QTableView *m_matchView = nullptr;
    LibraryMatchModel *m_matches = nullptr;
    QListWidget *m_modeList = nullptr;
    QTextBrowser *m_preview = nullptr;
    QLabel *m_problems = nullptr;
    QPushButton *m_importButton = nullptr;
    QProgressBar *m_progress = nullptr;
    QThread *m_indexer = nullptr;
    bool m_indexing = false; // from the request until the whole index is shown
    std::optional<Request> m_pending; // asked for while a build ran
    bool m_sized = false; // fitted to its screen once
};

} // namespace qx7
