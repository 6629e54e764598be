#pragma once

#include <QDialog>

class QCheckBox;
class QTabWidget;
class QTextBrowser;

namespace qx7 {

// F1: the keys of every page (the README's table comes from the same list), how to make a
// profile, links to the installed manuals, and About: the version, the licence and the notices
// of the fixture data that comes with the program. It also holds the choice of the dark stage
// look. It is not modal: the editor stays usable beside it.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    void showHelp();
    void showAbout();
    QTextBrowser *helpText() const { return m_help; }
    QTextBrowser *aboutText() const { return m_about; }
    QCheckBox *darkBox() const { return m_dark; }

    // The keys as a Markdown table: the README holds it as it is.
    static QString keyTableMarkdown();
    // Where the manuals are installed (share/doc/qx7-profile-creator beside the programs; the
    // build tree links its docs/ there).
    static QString manualsFolder();

signals:
    void darkLookToggled(bool dark);

private:
    static QString helpHtml();
    static QString aboutHtml();

    QTabWidget *m_tabs = nullptr;
    QTextBrowser *m_help = nullptr;
    QTextBrowser *m_about = nullptr;
    QCheckBox *m_dark = nullptr;
};

} // namespace qx7
