/*
 * Builds the help dialog's two tabs as HTML strings, once, in the constructor: a Help page with
 * the key table, the how-to steps and links to whichever manuals exist on disk, and an About page
 * with the version and the notice files of the shipped data folders. showHelp and showAbout set
 * the dark-look box from the current appearance before raising the window; the box's toggle is
 * only passed on as darkLookToggled, so the window never changes the look itself. Every piece of
 * text, whether from Text or from a file, is HTML-escaped before it joins the markup.
 */
#include "helpwindow.h"

#include "appearance.h"
#include "editortexts.h"

#include "library/librarysources.h"
#include "text/boundedread.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qx7 {

namespace {

// A notice file is a few KiB; anything larger is not the notice.
constexpr qint64 NoticeCap = 64 * 1024;

// The manuals the help links to, by file, and what each tells.
struct Manual
{
    // A file name relative to manualsFolder().
    const char *file;
    // An untranslated source string; helpHtml translates it in the "HelpWindow" context when the
    // page is built.
    const char *title;
};
// The links appear in this order; an entry whose file is not installed is left out.
constexpr Manual Manuals[] = {
    { "import.md", QT_TRANSLATE_NOOP("HelpWindow", "Importing fixtures: what each format gives") },
    { "qlc-import.md", QT_TRANSLATE_NOOP("HelpWindow", "QLC+ fixture definitions") },
    { "ofl-import.md", QT_TRANSLATE_NOOP("HelpWindow", "Open Fixture Library fixtures") },
    { "gdtf-import.md", QT_TRANSLATE_NOOP("HelpWindow", "GDTF fixtures") },
    { "qlc-export.md", QT_TRANSLATE_NOOP("HelpWindow", "Exporting a profile to QLC+") },
    { "json.md",
        QT_TRANSLATE_NOOP("HelpWindow", "The profile as JSON (ldf show --json, ldf build)") },
    { "architecture.md", QT_TRANSLATE_NOOP("HelpWindow", "How the program is built") },
};

// Translated text and notice files pass through here, so a "<" or "&" in them shows as written
// rather than as markup.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The notice in `folder` (LICENSE and its kin), as preformatted text; a note when none is there.
QString notice(const QString &folder)
{
    // Names are tried in this order, and the first readable regular file is the notice.
    for (const QString &name : { u"LICENSE"_s, u"LICENSE.md"_s, u"LICENSE.txt"_s, u"NOTICE"_s,
             u"NOTICE.md"_s, u"COPYING"_s }) {
        QFile file(QDir(folder).filePath(name));
        // A name that is missing, that is a folder, or that will not open moves the search on to
        // the next name.
        if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = readAtMost(file, NoticeCap);
        // When more than NoticeCap bytes come back, the search stops and the page shows the
        // missing-notice note instead of trying later names.
        if (bytes.size() > NoticeCap)
            break;
        // Preformatted, so the file's own line breaks survive in the browser.
        return u"<pre>"_s + escaped(QString::fromUtf8(bytes).trimmed()) + u"</pre>"_s;
    }
    return u"<p><i>"_s + escaped(Text::aboutNoticeMissing()) + u"</i></p>"_s;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"helpWindow"_s);
    setWindowTitle(Text::helpTitle() + u" — "_s + Text::windowCaption());
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_help = new QTextBrowser(m_tabs);
    m_help->setObjectName(u"helpText"_s);
    // Manual links are file URLs, so they open in the desktop's viewer instead of inside this
    // browser.
    m_help->setOpenExternalLinks(true);
    // Both pages are built here only once, so a manual installed while the window exists shows up
    // only in a new window.
    m_help->setHtml(helpHtml());
    m_about = new QTextBrowser(m_tabs);
    m_about->setObjectName(u"aboutText"_s);
    m_about->setOpenExternalLinks(true);
    m_about->setHtml(aboutHtml());
    m_tabs->addTab(m_help, Text::helpTab());
    m_tabs->addTab(m_about, Text::aboutTab());
    layout->addWidget(m_tabs);

    m_dark = new QCheckBox(Text::darkLookBox(), this);
    m_dark->setObjectName(u"darkLookBox"_s);
    m_dark->setChecked(Appearance::darkLook());
    // The signal is forwarded as it is; whoever listens changes the look.
    connect(m_dark, &QCheckBox::toggled, this, &HelpWindow::darkLookToggled);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close and Escape both give rejected; since showHelp uses show(), the dialog is not modal.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_dark);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    resize(720, 640);
}

void HelpWindow::showHelp()
{
    // The look may have been changed elsewhere since the window was last shown.
    m_dark->setChecked(Appearance::darkLook());
    m_tabs->setCurrentWidget(m_help);
    show();
    raise();
    activateWindow();
    m_help->setFocus();
}

void HelpWindow::showAbout()
{
    // Shows and raises the window through showHelp, then switches to the About tab.
    showHelp();
    m_tabs->setCurrentWidget(m_about);
    m_about->setFocus();
}

QString HelpWindow::keyTableMarkdown()
{
    // It is built from the same Text::keyRows() as helpHtml, so the Markdown table and the dialog
    // list the same keys.
    QString table = u"| Keys | Does |\n|---|---|\n"_s;
    for (const Text::KeyRow &row : Text::keyRows())
        table += u"| "_s + row.keys + u" | "_s + row.does + u" |\n"_s;
    return table;
}

QString HelpWindow::manualsFolder()
{
    // cleanPath resolves the "..": programs in /usr/bin give /usr/share/doc/qx7-profile-creator.
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() + u"/../share/doc/qx7-profile-creator"_s);
}

QString HelpWindow::helpHtml()
{
    QString page = u"<h2>"_s + escaped(Text::keysHeading()) + u"</h2>\n"_s
        + u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>"_s
        + escaped(Text::keysColumn()) + u"</th><th>"_s + escaped(Text::doesColumn())
        + u"</th></tr>\n"_s;
    for (const Text::KeyRow &row : Text::keyRows())
        page += u"<tr><td><b>"_s + escaped(row.keys) + u"</b></td><td>"_s + escaped(row.does)
            + u"</td></tr>\n"_s;
    page += u"</table>\n<h2>"_s + escaped(Text::howToHeading()) + u"</h2>\n<ol>\n"_s;
    for (const QString &step : Text::howToSteps())
        page += u"<li>"_s + escaped(step) + u"</li>\n"_s;
    page += u"</ol>\n<h2>"_s + escaped(Text::manualsHeading()) + u"</h2>\n"_s;
    const QString folder = manualsFolder();
    QString links;
    for (const Manual &manual : Manuals) {
        const QString path = QDir(folder).filePath(QLatin1StringView(manual.file));
        if (QFileInfo(path).isFile())
            links += u"<li><a href=\""_s + escaped(QUrl::fromLocalFile(path).toString()) + u"\">"_s
                + escaped(QCoreApplication::translate("HelpWindow", manual.title))
                + u"</a></li>\n"_s;
    }
    // When no manual is found, the page names the folder it searched, in the platform's
    // separators.
    if (links.isEmpty())
        page += u"<p>"_s + escaped(Text::manualsMissing(QDir::toNativeSeparators(folder)))
            + u"</p>\n"_s;
    else
        page += u"<ul>\n"_s + links + u"</ul>\n<p>"_s + escaped(Text::manualsNote()) + u"</p>\n"_s;
    return page;
}

QString HelpWindow::aboutHtml()
{
    // With no application version set, the version built into the program is shown.
    QString page = u"<h2>"_s + escaped(Text::windowCaption()) + u"</h2>\n<p>"_s
        + escaped(Text::aboutVersion(QCoreApplication::applicationVersion().isEmpty()
                ? QStringLiteral(QX7_VERSION)
                : QCoreApplication::applicationVersion()))
        + u"</p>\n<p>"_s + escaped(Text::aboutLicence()) + u"</p>\n<h3>"_s
        + escaped(Text::aboutShippedData()) + u"</h3>\n"_s;
    // The data folders lie side by side in the programs' shared data.
    const QString ofl = LibrarySources::shippedOflFolder();
    // With a shipped OFL folder, the data folder is its parent; otherwise it is
    // share/qx7-profile-creator beside the programs.
    const QString data = ofl.isEmpty() ? QDir::cleanPath(QCoreApplication::applicationDirPath()
                             + u"/../share/qx7-profile-creator"_s)
                                       : QFileInfo(ofl).absolutePath();
    const QString oflFolder = QDir(data).filePath(u"ofl"_s);
    // The gdtf folder is derived from the same parent, even when the folders were found through
    // the OFL one.
    const QString gdtfFolder = QDir(data).filePath(u"gdtf"_s);
    page += u"<p>"_s + escaped(Text::aboutOfl(QDir::toNativeSeparators(oflFolder))) + u"</p>\n"_s
        + notice(oflFolder) + u"<p>"_s
        + escaped(Text::aboutGdtf(QDir::toNativeSeparators(gdtfFolder))) + u"</p>\n"_s
        + notice(gdtfFolder);
    return page;
}

} // namespace qx7
