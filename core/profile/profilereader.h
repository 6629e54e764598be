#pragma once

#include "profile.h"

#include "model/result.h"

#include <QByteArray>

namespace qx7 {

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

} // namespace ProfileReader

} // namespace qx7
