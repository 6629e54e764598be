#pragma once

#include "profile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qx7 {

struct Fixture;

// Profiles are read whole; anything this large is not one.
constexpr qint64 MaxProfileBytes = 1 << 20;

struct ProfileFileRead
{
    std::optional<Profile> profile;
    QString error; // the message for the user, naming the file, when there is no profile
    QString notice; // what the user must be told once about the profile read, or empty
};

// Reads and parses the file at `path`: it must exist, be a regular file with the extension .LDF
// in any letter case, and hold a complete profile.
ProfileFileRead readProfileFile(const QString &path);

struct ProfileOpen
{
    bool opened = false;
    QStringList messages; // shown to the user in this order
};

// Opens a profile into `fixture` as "Open . . ." does once the file is chosen. A file that cannot
// be read or is not a complete profile changes nothing, neither the fixture nor the remembered
// path; otherwise the fixture is the profile's and "Save" writes back to `path`.
ProfileOpen openProfileFile(Fixture &fixture, const QString &path);

} // namespace qx7
