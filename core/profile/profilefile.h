#pragma once

#include "profile.h"

#include "model/result.h"

#include <QString>
#include <QStringList>

namespace qx7 {

struct Fixture;

// Whether the file name of `path` ends in `.suffix`, in any letter case.
bool hasSuffix(const QString &path, QLatin1StringView suffix);

// Profiles are read whole; anything this large is not one.
constexpr qint64 MaxProfileBytes = 1 << 20;

// Reads and parses the file at `path`: it must exist, be a regular file with the extension .LDF
// in any letter case, and hold a complete profile. A refusal names the file.
Result<Profile> readProfileFile(const QString &path);

// Parses bytes read from elsewhere (standard input) as readProfileFile() parses a file's; a
// refusal names `shown`.
Result<Profile> parseProfileBytes(const QByteArray &bytes, const QString &shown);

// Puts a parsed profile into the fixture as opening does: the fixture is replaced by the
// profile's, the derived pages whose tables the file has are
// entered without being shown, and their cells are filled from the table's rows. Returns what
// the user must be told, in order: a page's refusal, ranges that found no strobe record, and
// levels or attributes that found no place.
QStringList applyProfile(Fixture &fixture, const Profile &profile);

// Opens a profile into `fixture` as "Open . . ." does once the file is chosen. A file that cannot
// be read or is not a complete profile is refused and changes nothing; otherwise the fixture is
// the profile's, and the notes say what the user must know about what was loaded.
Outcome openProfileFile(Fixture &fixture, const QString &path);
// The same for bytes read from elsewhere.
Outcome openProfileBytes(Fixture &fixture, const QByteArray &bytes, const QString &shown);

} // namespace qx7
