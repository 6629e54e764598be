#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qx7 {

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
    // The save and open dialogs (filter "*.LDF"); nothing when cancelled.
    virtual std::optional<QString> askSaveFileName() = 0;
    virtual std::optional<QString> askOpenFileName() = 0;
};

} // namespace qx7
