#pragma once

#include "profile/profile.h"

#include "model/fixture.h"
#include "model/result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A profile as a JSON document (docs/json.md), both ways: `ldf show --json` writes one and
// `ldf build` makes a profile from one.
namespace qx7::ProfileJson {

// The version of the document's layout, in its "format" field.
constexpr int Format = 1;
// Documents are read whole; anything this large describes no profile.
constexpr qint64 MaxBytes = 16 << 20;

// The document of a profile: "format", "name", "channels" and the "colour", "gobo" and "show"
// tables (null when the profile has none).
QJsonObject toJson(const Profile &profile);

// The profile a document describes. Checks the layout only (fields, types, ranges of numbers);
// a document that does not describe a profile is refused with Reason::NotAProfile, naming
// `shown`. Fields it does not know are ignored, so a document `ldf show --json` printed reads.
Result<Profile> fromJson(const QByteArray &bytes, const QString &shown);

// The fixture a document describes, as a user would have made it by typing: a name or label
// the editor would not take as typed is refused (naming the field as the document does,
// "channels[0].label"), and so is anything the fixture cannot place. Nothing is changed or cut
// on the way; what "Save" would refuse is left to "Save".
Result<Fixture> fixtureFromJson(const QByteArray &bytes, const QString &shown);

} // namespace qx7::ProfileJson
