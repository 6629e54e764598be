#pragma once

#include "profile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace qx7 {

struct Fixture;

namespace ProfileReader {

struct ParseResult
{
    std::optional<Profile> profile;
    QString error; // why the bytes are not a complete profile, when there is no profile
    QString notice; // what the user must be told once about a profile that was read, or empty
};

// Reads the bytes of a profile file. Touches nothing: a file that is not a complete profile
// (a tag, an end marker, a line end or a channel row missing, a count outside 1 to 36, a table
// beyond its limits) yields the reason instead. Sections are searched in file order, each from
// where the previous one ended, so a name or label can never be taken for a table's tag. The
// text ends at the first NUL byte. Lines ending in LF alone read as if they ended in CR LF; a
// tag's search starts outside comments, so a comment line never reads as a section.
ParseResult parse(const QByteArray &bytes);

// Puts a parsed profile into the fixture as opening does: the fixture is replaced by the
// profile's (only the remembered file stays), the derived pages whose tables the file has are
// entered without being shown, and their cells are filled from the last row up. Returns what the
// user must be told, in order: a page's limit message, ranges that found no strobe record, and
// levels or attributes that found no place.
QStringList applyProfile(Fixture &fixture, const Profile &profile);

} // namespace ProfileReader

} // namespace qx7
