#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the session layer: the recovery copy and the file changed on disk.
namespace qx7::Msg {

// Recovery copies (context "Recovery")
inline QString recoverySetAside(const QString &copy, const QString &asidePath)
{
    //: %1: the damaged copy's file; %2: the name it was renamed to
    return QCoreApplication::translate("Recovery",
        "The recovery copy %1 could not be read and was set aside as %2. Nothing of it was "
        "restored.")
        .arg(copy, asidePath);
}
inline QString restoreQuestion(const QString &work, const QString &changed)
{
    //: %1: the file or fixture name; %2: date and time of the last change
    return QCoreApplication::translate("Recovery",
        "An editor that is no longer running left unsaved work on %1, last changed %2. Restore "
        "it?")
        .arg(work, changed);
}
inline QString unnamedWork()
{
    return QCoreApplication::translate("Recovery", "a new fixture");
}
inline QString recoveryNotWritten(const QString &folder)
{
    return QCoreApplication::translate(
        "Recovery", "No recovery copy of the work could be written to %1.")
        .arg(folder);
}

// A file changed since it was opened or saved (context "FileChanged")
inline QString changedOnDiskQuestion(const QString &file)
{
    return QCoreApplication::translate("FileChanged",
        "%1 was changed on disk since this editor last opened or saved it. Overwrite the "
        "changes?")
        .arg(file);
}
inline QString vanishedQuestion(const QString &file)
{
    return QCoreApplication::translate("FileChanged",
        "%1 was moved or deleted since this editor last opened or saved it. Save it there "
        "anyway?")
        .arg(file);
}
inline QString openElsewhereQuestion(const QString &file)
{
    return QCoreApplication::translate(
        "FileChanged", "%1 is open in another editor on this computer. Open it here as well?")
        .arg(file);
}

} // namespace qx7::Msg
