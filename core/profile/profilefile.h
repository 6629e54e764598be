#pragma once

#include "profile.h"

#include "model/result.h"

#include <QString>

namespace qx7 {

struct Fixture;

// Profiles are read whole; anything this large is not one.
constexpr qint64 MaxProfileBytes = 1 << 20;

// Reads and parses the file at `path`: it must exist, be a regular file with the extension .LDF
// in any letter case, and hold a complete profile. A refusal names the file.
Result<Profile> readProfileFile(const QString &path);

// Parses bytes read from elsewhere (standard input) as readProfileFile() parses a file's; a
// refusal names `shown`.
Result<Profile> parseProfileBytes(const QByteArray &bytes, const QString &shown);

// Opens a profile into `fixture` as "Open . . ." does once the file is chosen. A file that cannot
// be read or is not a complete profile is refused and changes nothing, neither the fixture nor
// the remembered path; otherwise the fixture is the profile's, "Save" writes back to `path`, and
// the notes say what the user must know about what was loaded.
Outcome openProfileFile(Fixture &fixture, const QString &path);
// The same for bytes read from elsewhere; the remembered file is not touched.
Outcome openProfileBytes(Fixture &fixture, const QByteArray &bytes, const QString &shown);

} // namespace qx7
