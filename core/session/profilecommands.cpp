/*
 * Implements the file commands on a fixture and on the editor's ProfileFileState, sending every
 * question and error through UserDialogs. Saving validates the fixture, builds the profile bytes
 * and writes them atomically, then records a snapshot in KnownFiles so a later Save can tell
 * whether someone else changed the file. Opening either imports a fixture definition, picked by
 * suffix, or reads a profile. The file state is replaced only after an open or import succeeds.
 */
#include "profilecommands.h"

#include "filesnapshot.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"
#include "savefile.h"
#include "sessionmessages.h"
#include "userdialogs.h"

#include "formats/formats.h"
#include "formats/importmessages.h"
#include "formats/mapping.h"
#include "model/fixture.h"
#include "model/messages.h"

#include <QDir>
#include <QFileInfo>

namespace qx7::ProfileCommands {

namespace {

// Built from ProfileSuffix, so the extension that saveTarget() tests and appends matches the one
// ProfileFileState::target() adds.
const QString Extension = u'.' + ProfileSuffix;

// Writes the profile in one piece; on a failure the user learns where and why, and an old file
// stays as it was.
bool write(const QString &target, const QByteArray &bytes, UserDialogs &dialogs)
{
    // A refusal carries its own message, which is shown as it is. The return value says only
    // whether the bytes reached the target.
    const std::optional<Refusal> refused = saveFileAtomically(target, bytes);
    if (refused)
        dialogs.showError(refused->message());
    return !refused;
}

// The import of a chosen mode, its report shown once.
bool importChosenMode(Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs,
    const Import::Definition &definition, int mode)
{
    Result<Fixture> imported = Import::importMode(definition, mode);
    if (!imported.value) {
        dialogs.showError(imported.message());
        return false;
    }
    // The fixture is the import's as a whole: nothing of the one edited before, not even the
    // file it came from, which "Save" would otherwise overwrite with another fixture.
    fixture = std::move(*imported.value);
    // Cleared only after the fixture is replaced, so the next Save goes through saveProfileAs and
    // asks for a name.
    file = {};
    if (!imported.notes.isEmpty())
        dialogs.showReport(imported.notes);
    return true;
}

} // namespace

bool importDefinition(
    Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, const QString &path)
{
    const Result<Import::Definition> read = Import::readDefinition(path);
    if (!read.value) {
        dialogs.showError(read.message());
        return false;
    }
    const Import::Definition &definition = *read.value;
    QStringList modes;
    // One entry per mode in file order, so the index the user picks is the mode number that
    // importMode receives.
    for (const Import::Mode &mode : definition.modes)
        modes << Msg::modeChoice(mode.name, mode.channels.size());
    const std::optional<int> mode
        = dialogs.askChoice(Msg::chooseMode(Import::displayName(definition)), modes);
    // A cancelled choice short-circuits before any import, leaving the fixture and the file state
    // untouched.
    return mode && importChosenMode(fixture, file, dialogs, definition, *mode);
}

bool importDefinitionMode(
    Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, const QString &path, int mode)
{
    const Result<Import::Definition> read = Import::readDefinition(path);
    if (!read.value) {
        dialogs.showError(read.message());
        return false;
    }
    return importChosenMode(fixture, file, dialogs, *read.value, mode);
}

// The comparison ignores case, so "rig.ldf" and "rig.LDF" both open as profiles and never reach
// the readers.
bool isDefinitionFile(const QString &path)
{
    // A profile is known by its extension alone; anything else is offered to the readers,
    // which know their formats by content and suffix.
    return QFileInfo(path).suffix().compare(QLatin1StringView("LDF"), Qt::CaseInsensitive) != 0
        && Import::formatForSuffix(path) != nullptr;
}

QString saveTarget(const QString &chosen)
{
    const QString name = QFileInfo(chosen).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the text from the last dot counts, and it must equal Extension exactly, case included.
    // So a name ending in Extension stays as it is, while "rig" or "rig.txt" get Extension
    // appended.
    const bool hasExtension = dot >= 0 && name.mid(dot) == Extension;
    return hasExtension ? chosen : chosen + Extension;
}

bool saveProfileAs(Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, bool fromSave,
    QString *written, KnownFiles *known)
{
    if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
        dialogs.showError(check.message());
        return false;
    }
    const std::optional<QString> chosen = dialogs.askSaveFileName();
    if (!chosen)
        return false;
    const QByteArray bytes = ProfileWriter::buildProfile(fixture);
    const QString &name = *chosen;
    // Both the name as typed and the name with the extension are checked, because the file written
    // may be either one. A cancelled replace question writes nothing.
    if (QFileInfo::exists(name + Extension) || QFileInfo::exists(name)) {
        if (!dialogs.askOkCancel(Msg::replaceQuestion(name)))
            return false;
    }
    const QString target = saveTarget(name);
    if (!write(target, bytes, dialogs))
        return false;
    // Recorded only after a successful write, so the snapshot holds the bytes just written and the
    // next Save sees no outside change.
    if (known)
        known->remember(target);
    if (written)
        *written = target;
    // The typed name is kept with appendExtension set whenever an extension was added, so target()
    // rebuilds exactly the path that was written. With fromSave false the file state is left
    // alone.
    if (fromSave)
        file = { .path = name, .pathSet = true, .appendExtension = target != name };
    return true;
}

bool saveProfile(Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, KnownFiles *known)
{
    // With no remembered file, Save becomes Save As with fromSave true, which asks for a name and
    // then remembers it.
    if (!file.pathSet)
        return saveProfileAs(fixture, file, dialogs, true, nullptr, known);
    if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
        dialogs.showError(check.message());
        return false;
    }
    const QString target = file.target();
    // Someone else's work in the file (another editor, a resave, a copy from the controller's
    // stick) is not replaced without the user's word.
    if (known && known->changedOnDisk(target)) {
        const QString name = QDir::toNativeSeparators(target);
        // Whether the file still exists decides which question is asked: changed, or gone.
        const QString question = QFileInfo::exists(target) ? Msg::changedOnDiskQuestion(name)
                                                           : Msg::vanishedQuestion(name);
        switch (dialogs.askOverwriteChanged(question)) {
        case OverwriteAnswer::Overwrite:
            break;
        case OverwriteAnswer::SaveAs:
            // Writes elsewhere and, through fromSave, moves where Save writes from then on. The
            // changed file is left as it is.
            return saveProfileAs(fixture, file, dialogs, true, nullptr, known);
        case OverwriteAnswer::Cancel:
            return false;
        }
    }
    const QByteArray bytes = ProfileWriter::buildProfile(fixture);
    if (!write(target, bytes, dialogs))
        return false;
    if (known)
        known->remember(target);
    return true;
}

bool openProfile(Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, KnownFiles *known)
{
    const std::optional<QString> chosen = dialogs.askOpenFileName();
    if (!chosen)
        return false;
    // The suffix decides the route. Definitions go through the import and never touch KnownFiles;
    // profiles go through openChosenProfile.
    if (isDefinitionFile(*chosen))
        return importDefinition(fixture, file, dialogs, *chosen);
    return openChosenProfile(fixture, file, dialogs, *chosen, known);
}

bool openChosenProfile(Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs,
    const QString &path, KnownFiles *known)
{
    const Outcome opened = openProfileFile(fixture, path);
    // Messages are shown even when the open succeeds, so warnings reach the user as well as
    // errors.
    for (const QString &message : opened.messages())
        dialogs.showError(message);
    if (opened.refused())
        return false;
    // The chosen path is kept exactly, with no extension added, so Save writes back to the file
    // that was just read.
    file = { .path = path, .pathSet = true, .appendExtension = false };
    if (known)
        known->remember(path);
    return true;
}

} // namespace qx7::ProfileCommands
