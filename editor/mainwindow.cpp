#include "mainwindow.h"

#include "channelpage.h"
#include "checkpanel.h"
#include "derivedpage.h"
#include "editortexts.h"
#include "leveltableview.h"
#include "pagebar.h"
#include "profile/profilecommands.h"
#include "profile/userdialogs.h"
#include "tables/pageentry.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace qx7 {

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
    // A fixed frame, as large as the fonts need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pageBar = new PageBar(this);
    layout->addWidget(m_pageBar);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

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
    for (DerivedPage *page : derivedPages()) {
        for (LevelTableView *grid : page->grids())
            connect(grid->model(), &QAbstractItemModel::dataChanged, m_checkPanel,
                &CheckPanel::scheduleUpdate);
    }

    connect(m_pageBar, &PageBar::pageRequested, this, &MainWindow::pageRequested);
    connect(m_pageBar, &PageBar::openRequested, this, &MainWindow::openProfile);
    connect(m_pageBar, &PageBar::saveRequested, this, &MainWindow::saveProfile);
    connect(m_pageBar, &PageBar::saveAsRequested, this, &MainWindow::saveProfileAs);

    // The channel table, the page bar, then the grids.
    QList<QWidget *> chain = m_channelPage->tabChain() + m_pageBar->buttons();
    for (DerivedPage *page : derivedPages()) {
        for (LevelTableView *grid : page->grids())
            chain << grid;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    chain.front()->setFocus();

    showPage(Page::Main);
}

MainWindow::~MainWindow()
{
    // The pages show the fixture to the end: they go before it does.
    delete m_pages;
}

bool MainWindow::openNamedProfile(const QString &path)
{
    commitEdits();
    const bool opened = ProfileCommands::openChosenProfile(m_fixture, m_dialogs, path);
    showOpenedFixture();
    return opened;
}

void MainWindow::pageRequested(Page target)
{
    if (target == m_current)
        return;
    commitEdits();
    const Result<Page> entry = switchPage(m_fixture, m_current, target);
    refreshDerivedPages();
    m_checkPanel->scheduleUpdate();
    if (entry.refused())
        m_dialogs.showError(entry.message());
    if (entry.value)
        showPage(*entry.value);
}

void MainWindow::openProfile()
{
    commitEdits();
    ProfileCommands::openProfile(m_fixture, m_dialogs);
    showOpenedFixture();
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
    ProfileCommands::saveProfile(m_fixture, m_dialogs);
}

void MainWindow::saveProfileAs()
{
    commitEdits();
    ProfileCommands::saveProfileAs(m_fixture, m_dialogs, false);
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

void MainWindow::commitEdits()
{
    for (DerivedPage *page : derivedPages())
        page->commitEdits();
}

void MainWindow::refreshDerivedPages()
{
    for (DerivedPage *page : derivedPages())
        page->refresh();
}

QList<DerivedPage *> MainWindow::derivedPages() const
{
    return { m_colourMixPage, m_cmyWheelPage, m_goboShowPage };
}

void MainWindow::showPage(Page page)
{
    m_current = page;
    m_pages->setCurrentWidget(pageWidget(page));
    m_pageBar->setCurrentPage(page);
    if (page != Page::Main)
        static_cast<DerivedPage *>(pageWidget(page))->focusFirstCell();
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
