#pragma once

#include "session/userdialogs.h"

#include <QPointer>
#include <QWidget>

namespace qx7 {

class RecentFiles;

// The program's real answers to the core's questions: message boxes of the error kind with OK
// and Cancel, the platform's file dialogs for profiles, a list to choose a mode of a fixture
// definition from, an information box and an import's report.
class QtUserDialogs : public UserDialogs
{
public:
    explicit QtUserDialogs(QWidget *parent = nullptr);

    // The window the dialogs are modal to; set once the main window exists.
    void setParentWidget(QWidget *parent) { m_parent = parent; }
    // The file dialogs start in the folder `recent` last used, and tell it the folder chosen.
    void setRecentFiles(RecentFiles *recent) { m_recent = recent; }

    void showError(const QString &message) override;
    bool askOkCancel(const QString &question) override;
    std::optional<QString> askSaveFileName() override;
    std::optional<QString> askOpenFileName() override;
    std::optional<QString> askFolder(const QString &title) override;
    std::optional<int> askChoice(const QString &question, const QStringList &items) override;
    void showInformation(const QString &message) override;
    void showReport(const QStringList &lines) override;
    SaveAnswer askSaveChanges(const QString &question) override;
    OverwriteAnswer askOverwriteChanged(const QString &question) override;
    RestoreAnswer askRestore(const QString &question) override;
    bool askOpenAnyway(const QString &question) override;

private:
    // What a file dialog chose, and its folder remembered.
    std::optional<QString> chosenFile(const QString &fileName);
    QString startFolder() const;

    QPointer<QWidget> m_parent;
    RecentFiles *m_recent = nullptr;
};

} // namespace qx7
