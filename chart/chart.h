#pragma once

#include <QPageSize>
#include <QString>

#include <optional>

class QPagedPaintDevice;

namespace qx7 {

struct Fixture;

// The fixture's DMX chart, to tape to the desk or send with the show file: its name, every
// channel (number, attribute, label, default, a Shutter/Strobe channel's speed range), and the
// steps of its derived tables that hold levels, the colour steps with a swatch per group. One
// layout, as HTML, for print, PDF and the web page; every text of the fixture is escaped.
namespace Chart {

// The chart as one self-contained HTML page (styles inline, no file or address outside it).
// `source`, the file it was made of, is named under the title unless empty.
QString html(const Fixture &fixture, const QString &source);

// Lays the chart out on the pages of `device` (a printer or a PDF writer), on its paper and
// within its margins: one page, or two for a large fixture.
void print(const Fixture &fixture, const QString &source, QPagedPaintDevice &device);

// The chart as a PDF document on `paper`.
QByteArray pdf(const Fixture &fixture, const QString &source, QPageSize::PageSizeId paper);

} // namespace Chart

} // namespace qx7
