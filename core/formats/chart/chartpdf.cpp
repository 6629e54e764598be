/*
 * Turns a PDF manual into a chart definition: readChartPdf checks for the '%PDF-' header and an
 * '%%EOF' within the last 1024 bytes, asks the reader installed through setPdfTextReader for each
 * page's text, and hands the pages to chartOfPages. chartOfPages parses every page as its own
 * text, stamps modes and kept unread lines with their 1-based page, and shifts the lines' mode
 * indexes into the combined chart. The installed reader is one file-wide pointer, so it must be
 * set before any PDF is read.
 */
#include "chartpdf.h"

#include "chartmessages.h"
#include "chartreader.h"

#include "formats/formats.h"

#include <algorithm>

namespace qx7::Import {

namespace {

// Null until setPdfTextReader is called; readChartPdf then refuses every PDF that passes its
// header check.
PdfTextReader installed = nullptr;

// A PDF ends with "%%EOF", perhaps followed by a few line ends or padding.
constexpr qsizetype EndMarkerWithin = 1024;

// True for an empty string too, and all_of is true on no pages, so an empty page list is refused
// as having no text.
bool isBlank(const QString &text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

void setPdfTextReader(PdfTextReader reader)
{
    installed = reader;
}

bool looksLikePdf(QByteArrayView)
{
    return false;
}

Result<Definition> chartOfPages(const QStringList &pages, const QString &fileName)
{
    if (std::all_of(pages.begin(), pages.end(), isBlank))
        return invalidDefinition(fileName, Msg::chartPdfNoText());
    Chart::ParsedChart all;
    qsizetype channels = 0;
    // Each page is parsed alone, so numbering and line numbers restart per page; the chart and
    // channel limits are checked against the running totals of all pages.
    for (qsizetype p = 0; p < pages.size(); ++p) {
        Chart::ParsedChart page = Chart::parseChart(pages[p]);
        for (const Chart::ChartMode &mode : page.modes)
            channels += mode.channels.size();
        // The limits of one text hold for the whole document.
        if (page.overflow == Chart::ParsedChart::Overflow::None
            && all.modes.size() + page.modes.size() > Chart::MaxCharts)
            page.overflow = Chart::ParsedChart::Overflow::Charts;
        if (page.overflow == Chart::ParsedChart::Overflow::None
            && channels > Chart::MaxChartChannels)
            page.overflow = Chart::ParsedChart::Overflow::Channels;
        if (const QString overflow = Chart::overflowMessage(page); !overflow.isEmpty())
            return invalidDefinition(fileName, overflow);
        const int before = int(all.modes.size());
        for (Chart::ChartMode &mode : page.modes) {
            mode.page = int(p) + 1;
            all.modes << mode;
        }
        // A manual's prose around a chart is not part of it: only lines within a chart, between
        // its first line and its last, are reported.
        for (Chart::UnreadLine &line : page.unread) {
            if (line.mode < 0 || line.line > page.modes[line.mode].lastLine)
                continue;
            line.page = int(p) + 1;
            line.mode += before;
            all.unread << line;
        }
    }
    if (all.modes.isEmpty())
        return invalidDefinition(fileName, Msg::chartPdfNoChart());
    return Chart::definitionOf(all, fileName);
}

Result<Definition> readChartPdf(const QByteArray &bytes, const QString &fileName)
{
    if (!bytes.startsWith("%PDF-")
        || QByteArrayView(bytes).last(std::min(bytes.size(), EndMarkerWithin)).indexOf("%%EOF") < 0)
        return invalidDefinition(fileName, Msg::chartPdfDamaged());
    if (!installed)
        return invalidDefinition(fileName, Msg::chartPdfUnavailable());
    const PdfText text = installed(bytes);
    if (!text.refusal.isEmpty())
        return invalidDefinition(fileName, text.refusal);
    return chartOfPages(text.pages, fileName);
}

} // namespace qx7::Import
