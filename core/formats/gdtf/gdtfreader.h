#pragma once

#include "formats/definition.h"

#include "model/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Reading a GDTF fixture type (a .gdtf file: a zip holding description.xml) into the neutral
// description. Every DMX mode becomes a mode in DMX order: a channel of 16 bits or more gives a
// channel per byte, channels of a geometry that the mode's geometry references several times
// (the cells of an LED bar) repeat once per reference, and offsets nobody claims are channels
// without function. Virtual channels (no offset) and channels of a second DMX break are no part
// of the footprint the controller sees, and are left out.

namespace qx7::Import {

// Whether the first bytes of a file look like a GDTF archive: a zip whose first entry is
// description.xml, as GDTF files are written. Other .gdtf files are still read by their suffix.
bool looksLikeGdtf(QByteArrayView firstBytes);

// What a description may hold, far above the largest real fixtures (docs/gdtf-import.md), so
// that a small file never expands into minutes of work or gigabytes; a file over one is refused.
namespace GdtfLimits {
constexpr qsizetype MaxModes = 256;
constexpr qsizetype MaxChannelsPerMode = 4096;
constexpr qsizetype MaxFunctionsPerChannel = 1024;
constexpr qsizetype MaxSetsPerFunction = 4096;
constexpr qsizetype MaxReferences = 4096;
// Channel bytes a mode places, each geometry reference repeating its geometry's channels.
constexpr qsizetype MaxPlacementsPerMode = 8192;
} // namespace GdtfLimits

// A whole .gdtf file. Refused with a message naming `fileName` when the archive is unsafe or
// damaged (gdtfarchive.h), description.xml is not well-formed, has a DTD, describes no fixture
// type or no mode with a DMX channel, or goes over one of GdtfLimits.
Result<Definition> readGdtfDefinition(const QByteArray &bytes, const QString &fileName);
// The same from description.xml itself.
Result<Definition> readGdtfXml(const QByteArray &xml, const QString &fileName);

// A GDTF colour (CIE 1931 xyY, Y from 0 to 100) as the swatch of a wheel slot shows it: the
// chromaticity at the brightest sRGB level that keeps it, clipped into the gamut. Nothing for a
// colour without chromaticity (y = 0) or without light.
std::optional<Rgb> cieToRgb(double x, double y, double luminance);

// A GDTF DMX value ("128/1", "32768/2", "255/1s") at a resolution of `bytes` bytes: byte
// mirroring by default (255/1 at 16 bits is 65535), byte shifting with "s" (255/1s is 65280).
// Nothing when the text is no such value.
std::optional<quint64> gdtfDmxValue(QStringView text, int bytes);

} // namespace qx7::Import
