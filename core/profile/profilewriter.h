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
// fixture cannot be saved. When several checks fail, the last one in check order is reported;
// a pending mark beats everything.
Outcome validate(const Fixture &fixture);

// The colour grid whose steps "Save" holds whole (a step gives all bound colours of a group a
// level or none), and over how many of its groups: the colour-mix grid when its page has a
// first channel; otherwise the CMY grid, when it has one, in its first three groups (the fourth
// takes no part, nor does the colour wheel). Nothing when neither page has a channel.
struct WholeColourSteps
{
    Grid grid;
    int groups;
};
std::optional<WholeColourSteps> wholeColourSteps(const Fixture &fixture);

// What the profile of `fixture` holds.
Profile profileOf(const Fixture &fixture);

// The bytes of a profile file: the template with the fixture's lines put in, GBK, CR LF.
QByteArray format(const Profile &profile);

// format(profileOf(fixture)).
QByteArray buildProfile(const Fixture &fixture);

} // namespace ProfileWriter

} // namespace qx7
