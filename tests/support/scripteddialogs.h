#pragma once

#include "session/userdialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qx7::test {

// Answers the program's dialogs from a script and records what they asked and said; nothing is
// ever shown. The file dialogs and the choices take the answers queued for them in turn and are
// cancelled once none is left, as is the unsaved-changes question; a recovery copy is kept for
// later; every OK/Cancel question, and the one before replacing a file changed on disk once its
// queued answers are used up, is answered with `answerOk` (OK: Overwrite).
class ScriptedDialogs : public UserDialogs
{
public:
    void showError(const QString &message) override { errors << message; }
    void showInformation(const QString &message) override { information << message; }
    bool askOkCancel(const QString &question) override
    {
        asked << question;
        questions << question;
        return answerOk;
    }
    std::optional<QString> askSaveFileName() override
    {
        asked << QStringLiteral("save dialog");
        ++saveDialogs;
        return next(saveNames);
    }
    std::optional<QString> askOpenFileName() override
    {
        asked << QStringLiteral("open dialog");
        ++openDialogs;
        return next(openNames);
    }
    std::optional<int> askChoice(const QString &question, const QStringList &items) override
    {
        asked << question;
        choiceQuestions << question;
        choiceItems << items;
        return next(choices);
    }

    SaveAnswer askSaveChanges(const QString &question) override
    {
        asked << question;
        saveQuestions << question;
        return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
    }

    OverwriteAnswer askOverwriteChanged(const QString &question) override
    {
        asked << question;
        overwriteQuestions << question;
        if (overwriteAnswers.isEmpty())
            return answerOk ? OverwriteAnswer::Overwrite : OverwriteAnswer::Cancel;
        return overwriteAnswers.takeFirst();
    }
    RestoreAnswer askRestore(const QString &question) override
    {
        asked << question;
        restoreQuestions << question;
        return restoreAnswers.isEmpty() ? RestoreAnswer::Later : restoreAnswers.takeFirst();
    }
    std::optional<QString> askFolder(const QString &title) override
    {
        asked << title;
        return folderNames.isEmpty() ? std::nullopt : folderNames.takeFirst();
    }
    bool askOpenAnyway(const QString &question) override
    {
        asked << question;
        openAnywayQuestions << question;
        return openAnyway;
    }

    // The script.
    QList<std::optional<QString>> saveNames;
    QList<std::optional<QString>> openNames;
    QList<std::optional<int>> choices;
    QList<std::optional<QString>> folderNames; // in turn; cancelled once none is left
    bool answerOk = true;
    QList<SaveAnswer> saveAnswers; // in turn; Cancel once none is left
    QList<OverwriteAnswer> overwriteAnswers; // in turn; then as answerOk says
    QList<RestoreAnswer> restoreAnswers; // in turn; Later once none is left
    bool openAnyway = false;

    // What the program said and asked.
    QStringList errors;
    QStringList information;
    QStringList asked; // every dialog in turn: its question, "save dialog" or "open dialog"
    QStringList questions; // the OK/Cancel questions only
    QStringList saveQuestions; // the unsaved-changes questions only
    QStringList overwriteQuestions; // before replacing a file changed on disk
    QStringList restoreQuestions; // the offers of recovery copies
    QStringList openAnywayQuestions; // a profile open in another editor
    QStringList choiceQuestions;
    QList<QStringList> choiceItems;
    int saveDialogs = 0;
    int openDialogs = 0;

private:
    template <typename T> static std::optional<T> next(QList<std::optional<T>> &answers)
    {
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

} // namespace qx7::test
