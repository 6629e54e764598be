#pragma once

#include "model/fixture.h"

#include <QString>

namespace qx7 {

class KnownFiles;
class UserDialogs;

// Where "Save" writes without asking: the file the fixture was opened from or first saved to.
// The editor's, not the fixture's: opening another file or an import changes it, an edit never.
struct ProfileFileState
{
    QString path;
    bool pathSet = false;
    bool appendExtension = false; // "Save" appends ".LDF" to path

    // The file "Save" writes.
    QString target() const { return appendExtension ? path + u'.' + ProfileSuffix : path; }

    bool operator==(const ProfileFileState &) const = default;
};

// The file commands of the button bar, on any page. Every question and message goes through
// `dialogs`; each returns whether it wrote or opened a file. `file` is where "Save" writes.
namespace ProfileCommands {

// "Save Fixture As " (fromSave false): asks for a name each time and never changes where "Save"
// writes. Called by "Save" while no file is remembered (fromSave true), a successful save
// remembers the file. A name whose extension is not exactly ".LDF" gets ".LDF" appended.
// `written`, when given, receives the file written.
//
// `known`, when given, is what the editor last read or wrote of each file: every file these
// commands write or open is remembered there.
bool saveProfileAs(Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, bool fromSave,
    QString *written = nullptr, KnownFiles *known = nullptr);

// "Save": writes to the remembered file without asking, or asks once when there is none. With
// `known`, a file that changed or went away since it was last read or written is not replaced
// without the question: Overwrite, "Save As" (which then becomes where "Save" writes) or Cancel.
bool saveProfile(
    Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, KnownFiles *known = nullptr);

// "Open . . .": a profile, or a fixture definition of a library format (formats/formats.h).
bool openProfile(
    Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, KnownFiles *known = nullptr);
// "Open . . ." once the file is chosen; also the profile named when the editor starts. Every
// message goes to the user; a file that cannot be opened changes nothing. "Save" then writes
// back to `path`.
bool openChosenProfile(Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs,
    const QString &path, KnownFiles *known = nullptr);

// "Open . . ." on a fixture definition: asks for the mode, then the fixture is the import's,
// with its report shown once. Its choices leave their page marks, so each derived page must be
// visited before saving, and no profile is remembered, so "Save" asks for a name. A file or
// mode that cannot be imported, or a cancelled choice, changes nothing.
bool importDefinition(
    Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, const QString &path);
// The same once the mode (its position in the file) is chosen, as in the library window.
bool importDefinitionMode(
    Fixture &fixture, ProfileFileState &file, UserDialogs &dialogs, const QString &path, int mode);

// Whether "Open . . .", a drop or the command line imports the file rather than opening it as
// a profile: its suffix belongs to a fixture library format.
bool isDefinitionFile(const QString &path);

// The file a name typed into the save dialog gives: the name itself when its extension is
// exactly ".LDF", else the name with ".LDF" appended.
QString saveTarget(const QString &chosen);

} // namespace ProfileCommands

} // namespace qx7
