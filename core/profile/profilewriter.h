#pragma once

#include "profile.h"

#include "model/grids.h"
#include "model/result.h"

#include <QByteArray>

#include <optional>

namespace qx7 {

struct Fixture;

namespace ProfileWriter {

// The checks "Save" and "Save Fixture As " run before anything is written: refused when the
// fixture cannot be saved, with the refusal saveRefusal() (profilecheck.h) chooses.
Outcome validate(const Fixture &fixture);

// What the profile of `fixture` holds.
Profile profileOf(const Fixture &fixture);

// The bytes of a profile file: the template with the fixture's lines put in, GBK, CR LF.
QByteArray format(const Profile &profile);

// format(profileOf(fixture)).
QByteArray buildProfile(const Fixture &fixture);

} // namespace ProfileWriter

} // namespace qx7
