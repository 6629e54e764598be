#pragma once

#include "model/fixture.h"
#include "model/page.h"

#include <QWidget>

class QStackedWidget;

namespace qx7 {

class ChannelPage;
class CheckPanel;
struct CheckProblem;
class DerivedPage;
class PageBar;
class UserDialogs;

// The editor's one window: the page bar over the four pages, of which one is visible. It owns
// the fixture that all pages show and edit.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(UserDialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    Fixture &fixture() { return m_fixture; }
    Page currentPage() const { return m_current; }
    CheckPanel *checkPanel() const { return m_checkPanel; }

    // Opens the profile at `path` as "Open . . ." does once a file is chosen, and shows it; a
    // file that cannot be opened is reported and changes nothing. The profile named on the
    // command line comes this way.
    bool openNamedProfile(const QString &path);

private:
    // A page button: leave the current derived page, enter the target, switch if it allows.
    void pageRequested(Page target);
    // "Open . . .", "Save" and "Save Fixture As ": the whole fixture, whatever page is shown,
    // and the page stays.
    void openProfile();
    void saveProfile();
    void saveProfileAs();
    void showOpenedFixture();

    // A double-click in the check list: enters the page of the problem, as its button does,
    // and puts the keyboard on its box or cell.
    void goToProblem(const CheckProblem &problem);
    void showPage(Page page);
    QWidget *pageWidget(Page page) const;
    QList<DerivedPage *> derivedPages() const;
    // A level still being typed belongs to the fixture before any command looks at it.
    void commitEdits();
    void refreshDerivedPages();

    Fixture m_fixture;
    UserDialogs &m_dialogs;
    PageBar *m_pageBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    ChannelPage *m_channelPage = nullptr;
    DerivedPage *m_colourMixPage = nullptr;
    DerivedPage *m_cmyWheelPage = nullptr;
    DerivedPage *m_goboShowPage = nullptr;
    CheckPanel *m_checkPanel = nullptr;
    Page m_current = Page::Main;
};

} // namespace qx7
