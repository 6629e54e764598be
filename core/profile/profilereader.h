#pragma once

#include "profile.h"

#include "model/result.h"

#include <QByteArray>
#include <QStringList>

namespace qx7 {

struct Fixture;

namespace ProfileReader {

// Reads the bytes of a profile file. Touches nothing: a file that is not a complete profile
// (a tag, an end marker, a line end or a channel row missing, a count outside 1 to 36, a table
// beyond its limits) is refused with Reason::NotAProfile, its text saying what is wrong.
// Sections are searched in file order, each from where the previous one ended, so a name or
// label can never be taken for a table's tag. The text ends at the first NUL byte. Lines ending
// in LF alone read as if they ended in CR LF; a tag's search starts outside comments, so a
// comment line never reads as a section. A name or label cut to what the controller stores is
// told in a note.
Result<Profile> parse(const QByteArray &bytes);

// Puts a parsed profile into the fixture as opening does: the fixture is replaced by the
// profile's (only the remembered file stays), the derived pages whose tables the file has are
// entered without being shown, and their cells are filled from the table's rows. Returns what
// the user must be told, in order: a page's refusal, ranges that found no strobe record, and
// levels or attributes that found no place.
QStringList applyProfile(Fixture &fixture, const Profile &profile);

} // namespace ProfileReader

} // namespace qx7
