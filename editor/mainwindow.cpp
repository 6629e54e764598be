#include "mainwindow.h"

#include "channelpage.h"
#include "derivedpage.h"
#include "editortexts.h"
#include "pagebar.h"
#include "profile/profilecommands.h"
#include "profile/userdialogs.h"
#include "tables/pageentry.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace qx7 {

MainWindow::MainWindow(UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                  | Qt::WindowCloseButtonHint)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(Text::windowCaption());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 7, 8);
    layout->setSpacing(7);
    // A fixed frame as on the controller's tool, but as large as the fonts need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pageBar = new PageBar(this);
    layout->addWidget(m_pageBar);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    m_channelPage = new ChannelPage(m_fixture, m_dialogs, m_pages);
    m_colourMixPage = new DerivedPage(Page::ColourMix, m_pages);
    m_cmyWheelPage = new DerivedPage(Page::CmyWheel, m_pages);
    m_goboShowPage = new DerivedPage(Page::GoboShow, m_pages);
    for (QWidget *page : {static_cast<QWidget *>(m_channelPage),
                          static_cast<QWidget *>(m_colourMixPage),
                          static_cast<QWidget *>(m_cmyWheelPage),
                          static_cast<QWidget *>(m_goboShowPage)}) {
        m_pages->addWidget(page);
    }

    connect(m_pageBar, &PageBar::pageRequested, this, &MainWindow::pageRequested);
    // "Open . . .", "Save" and "Save Fixture As " act on the whole fixture from any page; they
    // are wired with the profile commands.

    QList<QWidget *> chain = m_channelPage->tabChain();
    chain << m_pageBar->buttons();
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    chain.front()->setFocus();

    showPage(Page::Main);
}

bool MainWindow::openProfile(const QString &path)
{
    const bool opened = ProfileCommands::openChosenProfile(m_fixture, m_dialogs, path);
    m_channelPage->refresh();
    return opened;
}

void MainWindow::pageRequested(Page target)
{
    if (target == m_current)
        return;
    // A derived page idles its grid before any other page is entered, even one that then
    // refuses to open; the user gets the grid back by entering the page again.
    switch (m_current) {
    case Page::ColourMix:
        leaveColourMix(m_fixture);
        break;
    case Page::CmyWheel:
        leaveCmyWheel(m_fixture);
        break;
    case Page::GoboShow:
        leaveGoboShow(m_fixture);
        break;
    case Page::Main:
        break;
    }

    PageEntry entry{true, {}};
    switch (target) {
    case Page::ColourMix:
        entry = enterColourMix(m_fixture, Origin::PageButton);
        break;
    case Page::CmyWheel:
        entry = enterCmyWheel(m_fixture, Origin::PageButton);
        break;
    case Page::GoboShow:
        entry = enterGoboShow(m_fixture, Origin::PageButton);
        break;
    case Page::Main:
        break;
    }
    if (!entry.message.isEmpty())
        m_dialogs.showError(entry.message);
    if (entry.show)
        showPage(target);
}

void MainWindow::showPage(Page page)
{
    m_current = page;
    m_pages->setCurrentWidget(pageWidget(page));
    m_pageBar->setCurrentPage(page);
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
