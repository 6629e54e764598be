#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qx7 {

// Names the program for the desktop ("Quor-QX7 Sumbrack") without touching window captions.
void setApplicationTitle();

// Prints the help or the version and ends the program when the command line asks for one,
// before the QApplication is made: neither needs a display. Returns otherwise. --help-all, which
// lists Qt's own options for windows, is left to profileToOpen().
void answerInformationOptions(int &argc, char **argv);

// The profile named on the command line (`qx7-profile-creator FILE.LDF`, as a file manager
// starts the editor for a profile double-clicked), or the fixture definition to import
// (FILE.qxf, FILE.json …), as an absolute path; nothing when none is named. --help-all and
// unknown options print their text and end the program.
std::optional<QString> profileToOpen(const QStringList &arguments);

} // namespace qx7
