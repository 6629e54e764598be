#pragma once

#include <QByteArray>
#include <QString>

// The one file of a GDTF archive the import needs, taken out of the zip without trusting it: a
// .gdtf file comes from anywhere, and a zip can claim sizes it does not have, unpack to far more
// than it weighs, or name paths outside any folder.

namespace qx7::Import {

struct GdtfArchiveLimits
{
    qint64 maxEntries = 10000;
    // The sum of what the entries declare they unpack to.
    qint64 maxTotalSize = qint64(1) << 30;
    // An entry that unpacks to more than this many times its packed size (deflate itself cannot
    // go far beyond 1000) is a bomb, once it is larger than ratioFloor.
    qint64 maxRatio = 400;
    qint64 ratioFloor = 1 << 20;
    // description.xml: the largest fixture descriptions are a few megabytes.
    qint64 maxDescriptionSize = 64 << 20;
};

struct GdtfArchiveRead
{
    QByteArray description; // the bytes of description.xml
    QString error; // why the archive was refused; empty when it was read

    bool ok() const { return error.isEmpty(); }
};

// description.xml of a GDTF archive. Refused, with the reason: bytes that are no zip, an
// archive of absurd entry count, declared size or compression ratio, an entry whose path climbs
// out of the archive (absolute, "..") , an encrypted entry, a compression other than store or
// deflate, a missing, doubled or oversized description.xml, or one that unpacks to other bytes
// than it declares. Reading stops at the cap whatever the archive declares.
GdtfArchiveRead readGdtfDescription(
    const QByteArray &archive, const GdtfArchiveLimits &limits = {});

// Whether a path inside an archive would land outside the folder it is unpacked into.
bool climbsOut(const QString &entryPath);

} // namespace qx7::Import
