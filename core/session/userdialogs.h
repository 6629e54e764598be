#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qx7 {

// The answer to the question about unsaved changes.
enum class SaveAnswer { Save, Discard, Cancel };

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
};

} // namespace qx7
