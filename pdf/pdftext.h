#pragma once

#include "formats/chart/chartpdf.h"

#include <QByteArray>

// The text of a PDF document's pages through Poppler, laid out as each page shows it (columns
// stay side by side), for the chart reader.

namespace qx7::Pdf {

// Each page's text, or the refusal of a document that cannot be opened (damaged), is locked with
// a password, has more than Import::MaxPdfPages pages or more than Import::MaxPdfText characters
// of text.
Import::PdfText pageTexts(const QByteArray &bytes);

// Makes pageTexts the chart reader's source of PDF text, and keeps Poppler's own complaints
// about damaged documents off the error stream: the refusal says what is wrong.
void install();

} // namespace qx7::Pdf
