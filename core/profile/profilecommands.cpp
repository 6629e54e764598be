/*
 * File commands of the button bar. Saving checks the fixture with ProfileWriter::validate, formats
 * it with ProfileWriter::buildProfile and writes it through saveFileAtomically. Opening picks a
 * QLC import or the profile reader by the file's suffix. Every question and error goes through
 * UserDialogs. The state these commands share is fixture.file: saveProfileAs fills it only when
 * fromSave is true, and saveProfile writes to its target() once pathSet holds.
 */
#include "profilecommands.h"

#include "profilefile.h"
#include "profilewriter.h"
#include "qlcimport.h"
#include "savefile.h"
#include "userdialogs.h"

#include "model/fixture.h"
#include "model/messages.h"

#include <QDir>
#include <QFileInfo>

namespace qx7::ProfileCommands {

namespace {

const QString Extension = u'.' + ProfileSuffix;

// Writes the profile in one piece; on a failure the user learns where and why, and an old file
// stays as it was.
bool write(const QString &target, const QByteArray &bytes, UserDialogs &dialogs)
{
    const std::optional<Refusal> refused = saveFileAtomically(target, bytes);
    if (refused)
        dialogs.showError(refused->message());
    return !refused;
}

} // namespace

bool importQlcFixture(Fixture &fixture, UserDialogs &dialogs, const QString &path)
{
    const Result<QlcDefinition> read = readQlcDefinition(path);
    if (!read.value) {
        dialogs.showError(read.message());
        return false;
    }
    const QlcDefinition &definition = *read.value;
    QStringList modes;
    for (const QlcMode &mode : definition.modes)
        modes << Msg::qlcModeChoice(mode.name, mode.channels.size());
    // Trimmed so that a missing manufacturer or model leaves no stray space; when both are empty,
    // the file name is used instead.
    QString fixtureName = (definition.manufacturer + u' ' + definition.model).trimmed();
    if (fixtureName.isEmpty())
        fixtureName = QFileInfo(path).fileName();
    // A cancelled choice returns before the fixture is touched.
    const std::optional<int> mode = dialogs.askChoice(Msg::qlcChooseMode(fixtureName), modes);
    if (!mode)
        return false;
    Result<Fixture> imported = importMode(definition, *mode);
    if (!imported.value) {
        dialogs.showError(imported.message());
        return false;
    }
    // The fixture is the import's as a whole: nothing of the one edited before, not even the
    // file it came from, which "Save" would otherwise overwrite with another fixture.
    fixture = std::move(*imported.value);
    if (!imported.notes.isEmpty())
        dialogs.showInformation(imported.notes.join(u'\n'));
    return true;
}

QString saveTarget(const QString &chosen)
{
    const QString name = QFileInfo(chosen).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // The match is case-sensitive, so "lamp.ldf" still gets Extension appended, although hasSuffix
    // would accept it.
    const bool hasExtension = dot >= 0 && name.mid(dot) == Extension;
    return hasExtension ? chosen : chosen + Extension;
}

bool saveProfileAs(Fixture &fixture, UserDialogs &dialogs, bool fromSave, QString *written)
{
    // The check runs before the name dialog, so a fixture that Save would refuse never asks for a
    // file.
    if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
        dialogs.showError(check.message());
        return false;
    }
    const std::optional<QString> chosen = dialogs.askSaveFileName();
    if (!chosen)
        return false;
    const QByteArray bytes = ProfileWriter::buildProfile(fixture);
    const QString &name = *chosen;
    // Both spellings are tested because saveTarget may add the suffix: typing "lamp" checks "lamp"
    // and "lamp" plus Extension.
    if (QFileInfo::exists(name + Extension) || QFileInfo::exists(name)) {
        if (!dialogs.askOkCancel(Msg::replaceQuestion(name)))
            return false;
    }
    const QString target = saveTarget(name);
    if (!write(target, bytes, dialogs))
        return false;
    // Set only after a successful write; a null pointer skips it.
    if (written)
        *written = target;
    if (fromSave) {
        fixture.file.path = name;
        // The typed name is kept, with a flag that tells whether the suffix was appended to reach
        // the written file.
        fixture.file.appendExtension = target != name;
        fixture.file.pathSet = true;
    }
    return true;
}

bool saveProfile(Fixture &fixture, UserDialogs &dialogs)
{
    // With no remembered file, the dialog path runs with fromSave true, so a success remembers the
    // file for the next Save.
    if (!fixture.file.pathSet)
        return saveProfileAs(fixture, dialogs, true);
    if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
        dialogs.showError(check.message());
        return false;
    }
    const QByteArray bytes = ProfileWriter::buildProfile(fixture);
    return write(fixture.file.target(), bytes, dialogs);
}

bool openProfile(Fixture &fixture, UserDialogs &dialogs)
{
    const std::optional<QString> chosen = dialogs.askOpenFileName();
    if (!chosen)
        return false;
    // hasSuffix ignores case. Any other suffix goes to the profile reader, which refuses files
    // that are not profiles.
    if (hasSuffix(*chosen, QlcSuffix))
        return importQlcFixture(fixture, dialogs, *chosen);
    return openChosenProfile(fixture, dialogs, *chosen);
}

bool openChosenProfile(Fixture &fixture, UserDialogs &dialogs, const QString &path)
{
    const Outcome opened = openProfileFile(fixture, path);
    // Every message of the outcome is shown as an error, whether or not the open was refused.
    for (const QString &message : opened.messages())
        dialogs.showError(message);
    return !opened.refused();
}

} // namespace qx7::ProfileCommands
