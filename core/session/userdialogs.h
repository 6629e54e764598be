#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qx7 {

// The answer to the question about unsaved changes.
enum class SaveAnswer { Save, Discard, Cancel };
// The answer to the question before "Save" replaces a file changed on disk.
enum class OverwriteAnswer { Overwrite, SaveAs, Cancel };
// The answer to the offer of work an editor left when it stopped.
enum class RestoreAnswer { Restore, Discard, Later };

// The questions and messages a file command puts to the user. The editor answers them with
// real dialogs; tests and the command-line tool answer them themselves, so nothing ever blocks.
class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    // An error box with OK and Cancel; the answer is not used.
    virtual void showError(const QString &message) = 0;
    // The replace question: true only when answered with OK.
    virtual bool askOkCancel(const QString &question) = 0;
    // The save dialog (filter "*.LDF") and the open dialog (profiles, and fixture definitions
    // to import); nothing when cancelled.
    virtual std::optional<QString> askSaveFileName() = 0;
    virtual std::optional<QString> askOpenFileName() = 0;
    // One of `items` (the modes of a fixture definition), the first offered: the position
    // of the one taken, nothing when cancelled.
    virtual std::optional<int> askChoice(const QString &question, const QStringList &items) = 0;
    // What the user should know about a command that went through (an import's notes): a box
    // with OK.
    virtual void showInformation(const QString &message) = 0;
    // An import's report, once, after the import: everything of the source that did not reach
    // the profile, one line each. The editor shows one scrollable box with a copy button.
    virtual void showReport(const QStringList &lines) { showInformation(lines.join(u'\n')); }
    // A folder to add to the fixture library; nothing when cancelled. A program that cannot
    // ask adds none.
    virtual std::optional<QString> askFolder(const QString &title)
    {
        Q_UNUSED(title);
        return std::nullopt;
    }
    // Before the fixture is closed or replaced while it holds unsaved work: Save, Discard or
    // Cancel, Cancel being the default. A program that cannot ask keeps the work.
    virtual SaveAnswer askSaveChanges(const QString &question)
    {
        Q_UNUSED(question);
        return SaveAnswer::Cancel;
    }
    // Before "Save" replaces a file that changed or went away since the editor last read or
    // wrote it: Overwrite, Save As or Cancel, Cancel being the default. A program that cannot
    // ask writes nothing.
    virtual OverwriteAnswer askOverwriteChanged(const QString &question)
    {
        Q_UNUSED(question);
        return OverwriteAnswer::Cancel;
    }
    // At start, for each recovery copy an editor left: Restore (the default), Discard or Later.
    // A program that cannot ask keeps the copy for later.
    virtual RestoreAnswer askRestore(const QString &question)
    {
        Q_UNUSED(question);
        return RestoreAnswer::Later;
    }
    // Before opening a profile another running editor holds open: true to open it all the same.
    // A program that cannot ask does not open it.
    virtual bool askOpenAnyway(const QString &question)
    {
        Q_UNUSED(question);
        return false;
    }
};

} // namespace qx7
