#pragma once

#include "formats/definition.h"
#include "model/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// DMX charts in a PDF manual: the text of each page, laid out as the page shows it, read as a
// chart; the pages that hold one are the definition's modes ("page 7"). The core links Qt Core
// only, and Poppler needs Qt Gui, so the text comes from a reader the program installs at start
// (pdf/pdftext.h); without one a PDF is refused with a message.

namespace qx7::Import {

// A document holds at most this many pages, and its pages at most this much text together: a
// manual has a few hundred pages and a few hundred thousand characters.
constexpr int MaxPdfPages = 2000;
constexpr qsizetype MaxPdfText = 16 * 1024 * 1024;

// What a PDF's text reader gives: the text of each page, or why there is none (one of the
// chartPdf… texts of chartmessages.h).
struct PdfText
{
    QStringList pages;
    QString refusal;
};
using PdfTextReader = PdfText (*)(const QByteArray &bytes);

// The reader readChartPdf asks; nullptr removes it.
void setPdfTextReader(PdfTextReader reader);

// The format table's row for PDF manuals. Its sniff claims nothing: a library folder's manuals
// are no fixtures, and the suffix chooses the reader.
bool looksLikePdf(QByteArrayView firstBytes);
// Refused, naming the file as `fileName`: bytes that are not a whole PDF (no header, or no end
// marker near the end, as a truncated download), a locked, damaged or huge document, one without
// text, and one without a chart on any page.
Result<Definition> readChartPdf(const QByteArray &bytes, const QString &fileName);
// The charts of pages of text, page 1 first: what readChartPdf makes of a reader's pages.
Result<Definition> chartOfPages(const QStringList &pages, const QString &fileName);

} // namespace qx7::Import
