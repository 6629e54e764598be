#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qx7 {

// Names the program for the desktop ("Quor-QX7 Sumbrack") without touching window captions.
void setApplicationTitle();

// The profile named on the command line (`qx7-profile-creator FILE.LDF`, as a file manager
// starts the editor for a profile double-clicked), as an absolute path; nothing when none is
// named. --help, --version and unknown options print their text and end the program.
std::optional<QString> profileToOpen(const QStringList &arguments);

} // namespace qx7
