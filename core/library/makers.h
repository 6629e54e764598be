#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Makers as people name them: one maker appears in the libraries under several spellings ("Robe",
// "Robe lighting", "Robe lighting s.r.o.") and is asked for by others ("adj" for American DJ).
// Spellings that differ only in letter case, punctuation, blanks or a trailing company form
// ("Lighting", "Professional", "s.r.o.", "GmbH" …) are one maker without being listed; the table
// in makers.cpp joins the rest and says which name is shown.

namespace qx7::Makers {

// The maker's key: folded, run together, the trailing company form dropped ("robe" for all
// three spellings above). Empty for an empty name.
QString key(QStringView maker);

// The name the table shows for a key; empty when the table does not name it.
QString knownName(const QString &key);

// The other names the table knows the key's maker by (searched as well as the shown one).
QStringList knownAliases(const QString &key);

// The maker a GDTF file's name gives, the part before '@' ("ADJ@12P Hex.gdtf"): converters
// write the placeholder "Custom" as the maker inside. Empty when the name gives none.
QString fromGdtfFileName(const QString &fileName);
// The model without the maker's name it begins with ("ACME AM1" of ACME is "AM1"), as GDTF
// names its fixtures.
QString withoutMaker(const QString &model, const QString &maker);

} // namespace qx7::Makers
