#pragma once

#include <QString>
#include <QStringList>

// Names and labels of an import in the bytes a profile gives them (see also mapping.h:
// fixtureName, labelAbbreviation).

namespace qx7::Import {

// The label a channel of the mode starts from, before repeats are numbered: the catalogue's
// label for a channel that is plainly its attribute, else the channel's own name shortened.
QString baseLabel(const QString &channelName, int attribute);

// Labels made unique within the mode: a label more than one channel would have gets a number
// in channel order ("Red1" … "Red4"), skipping any number another channel already shows.
QStringList uniqueLabels(const QStringList &bases);

} // namespace qx7::Import
