#pragma once

#include <QString>

namespace qx7 {

struct Fixture;
class UserDialogs;

// The file commands of the button bar, on any page. Every question and message goes through
// `dialogs`; each returns whether it wrote or opened a file.
namespace ProfileCommands {

// "Save Fixture As " (fromSave false): asks for a name each time and never changes where "Save"
// writes. Called by "Save" while no file is remembered (fromSave true), a successful save
// remembers the file. A name whose extension is not exactly ".LDF" gets ".LDF" appended.
bool saveProfileAs(Fixture &fixture, UserDialogs &dialogs, bool fromSave);

// "Save": writes to the remembered file without asking, or asks once when there is none.
bool saveProfile(Fixture &fixture, UserDialogs &dialogs);

// "Open . . .": a profile, or a fixture definition of a library format (import/formats.h).
bool openProfile(Fixture &fixture, UserDialogs &dialogs);
// "Open . . ." once the file is chosen; also the profile named when the editor starts. Every
// message goes to the user; a file that cannot be opened changes nothing.
bool openChosenProfile(Fixture &fixture, UserDialogs &dialogs, const QString &path);

// "Open . . ." on a fixture definition: asks for the mode, then the fixture is the import's,
// with its report shown once. Its choices leave their page marks, so each derived page must be
// visited before saving, and no profile is remembered, so "Save" asks for a name. A file or
// mode that cannot be imported, or a cancelled choice, changes nothing.
bool importDefinition(Fixture &fixture, UserDialogs &dialogs, const QString &path);

// Whether "Open . . .", a drop or the command line imports the file rather than opening it as
// a profile: its suffix belongs to a fixture library format.
bool isDefinitionFile(const QString &path);

// The file a name typed into the save dialog gives: the name itself when its extension is
// exactly ".LDF", else the name with ".LDF" appended.
QString saveTarget(const QString &chosen);

} // namespace ProfileCommands

} // namespace qx7
