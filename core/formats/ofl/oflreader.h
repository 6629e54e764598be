#pragma once

#include "formats/definition.h"

#include "model/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The Open Fixture Library's fixture format (JSON, one file per fixture under
// fixtures/<maker-key>/<fixture-key>.json). Reading expands what the format abbreviates (fine
// channel aliases, template channels repeated for the pixels of a matrix, switching channels)
// into plain channels and modes, and translates each capability type into the neutral
// meanings; docs/ofl-import.md says how.

namespace qx7::Import {

// Whether the first bytes look like an OFL fixture (or a redirect to one): a JSON object that
// names the library's fixture schema, or that describes available or template channels.
bool looksLikeOflFixture(QByteArrayView firstBytes);

// A file that is not JSON, is not an OFL fixture (a JSON profile among them), only redirects
// to another fixture, describes no mode, or is larger than any fixture (a matrix or a mode
// beyond 4096 pixels or channels) is refused; the refusal names it as `fileName`.
//
// The maker comes from the fixture's folder: its name in the library's manufacturers.json
// beside the makers' folders when there is one, otherwise the folder's key in words.
Result<Definition> readOflFixture(const QByteArray &bytes, const QString &fileName);

// The maker of a fixture at `path` as the library names it; empty when the path names no
// folder.
QString oflMakerName(const QString &path);

} // namespace qx7::Import
