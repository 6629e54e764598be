#pragma once

#include "profile.h"

#include <QByteArray>
#include <QString>

namespace qx7 {

struct Fixture;

namespace ProfileWriter {

// The checks "Save" and "Save Fixture As " run before anything is written. Returns the message
// the user must see, or an empty string when the fixture can be saved. When several checks
// fail, the last one in check order is reported; a pending mark beats everything.
QString validate(const Fixture &fixture);

// What the profile of `fixture` holds. Takes the snapshot of each channel's attribute and
// occurrence number into the fixture (channelAttributes, channelOccurrences) as saving does.
Profile profileOf(Fixture &fixture);

// The bytes of a profile file: the template with the fixture's lines put in, GBK, CR LF.
QByteArray format(const Profile &profile);

// format(profileOf(fixture)).
QByteArray buildProfile(Fixture &fixture);

} // namespace ProfileWriter

} // namespace qx7
