#include "profilecommands.h"

#include "profilefile.h"
#include "profilewriter.h"
#include "savefile.h"
#include "userdialogs.h"

#include "model/fixture.h"
#include "model/messages.h"

#include <QDir>
#include <QFileInfo>

namespace qx7::ProfileCommands {

namespace {

const QString Extension = QStringLiteral(".LDF");

// Writes the profile in one piece; on a failure the user learns where and why, and an old file
// stays as it was.
bool write(const QString &target, const QByteArray &bytes, UserDialogs &dialogs)
{
    const QString why = saveFileAtomically(target, bytes);
    if (why.isEmpty())
        return true;
    dialogs.showError(Msg::saveFailed(QDir::toNativeSeparators(target), why));
    return false;
}

} // namespace

QString saveTarget(const QString &chosen)
{
    const QString name = QFileInfo(chosen).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool hasExtension = dot >= 0 && name.mid(dot) == Extension;
    return hasExtension ? chosen : chosen + Extension;
}

bool saveProfileAs(Fixture &fixture, UserDialogs &dialogs, bool fromSave)
{
    if (const QString message = ProfileWriter::validate(fixture); !message.isEmpty()) {
        dialogs.showError(message);
        return false;
    }
    const std::optional<QString> chosen = dialogs.askSaveFileName();
    if (!chosen)
        return false;
    const QByteArray bytes = ProfileWriter::buildProfile(fixture);
    const QString &name = *chosen;
    if (QFileInfo::exists(name + Extension) || QFileInfo::exists(name)) {
        if (!dialogs.askOkCancel(Msg::replaceQuestion(name)))
            return false;
    }
    const QString target = saveTarget(name);
    if (!write(target, bytes, dialogs))
        return false;
    if (fromSave) {
        fixture.file.ProfilePath = name;
        fixture.file.ProfileAppendExt = target != name;
        fixture.file.ProfilePathSet = true;
    }
    return true;
}

bool saveProfile(Fixture &fixture, UserDialogs &dialogs)
{
    if (!fixture.file.ProfilePathSet)
        return saveProfileAs(fixture, dialogs, true);
    if (const QString message = ProfileWriter::validate(fixture); !message.isEmpty()) {
        dialogs.showError(message);
        return false;
    }
    const QByteArray bytes = ProfileWriter::buildProfile(fixture);
    const ProfileFileState &file = fixture.file;
    return write(
        file.ProfileAppendExt ? file.ProfilePath + Extension : file.ProfilePath, bytes, dialogs);
}

bool openProfile(Fixture &fixture, UserDialogs &dialogs)
{
    const std::optional<QString> chosen = dialogs.askOpenFileName();
    if (!chosen)
        return false;
    return openChosenProfile(fixture, dialogs, *chosen);
}

bool openChosenProfile(Fixture &fixture, UserDialogs &dialogs, const QString &path)
{
    const ProfileOpen result = openProfileFile(fixture, path);
    for (const QString &message : result.messages)
        dialogs.showError(message);
    return result.opened;
}

} // namespace qx7::ProfileCommands
