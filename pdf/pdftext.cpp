/*
 * Reads a PDF's text page by page through Poppler for the chart importer, or returns a refusal
 * message instead of pages when the document will not load, is locked, has too many or no pages,
 * or its text grows past the limit. install registers pageTexts as the reader and silences
 * Poppler's diagnostics.
 */
#include "pdftext.h"

#include "formats/chart/chartmessages.h"

#include <poppler-qt6.h>

namespace qx7::Pdf {

namespace {

// Swallows each Poppler diagnostic; the refusal set in pageTexts is what reports the cause.
void quiet(const QString &, const QVariant &) { }

} // namespace

Import::PdfText pageTexts(const QByteArray &bytes)
{
    Import::PdfText text;
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    if (!document) {
        text.refusal = Msg::chartPdfDamaged();
        return text;
    }
    if (document->isLocked()) {
        text.refusal = Msg::chartPdfEncrypted();
        return text;
    }
    const int pages = document->numPages();
    if (pages > Import::MaxPdfPages) {
        text.refusal = Msg::chartPdfTooManyPages(pages, Import::MaxPdfPages);
        return text;
    }
    if (pages <= 0) {
        text.refusal = Msg::chartPdfDamaged();
        return text;
    }
    qsizetype total = 0;
    for (int p = 0; p < pages; ++p) {
        const std::unique_ptr<Poppler::Page> page = document->page(p);
        // A page Poppler cannot give still takes its place as an empty string, so page indices
        // stay aligned.
        text.pages << (page ? page->text(QRectF(), Poppler::Page::PhysicalLayout) : QString());
        total += text.pages.last().size();
        // Checked after each page, so a huge document stops early and returns no partial pages,
        // only the refusal.
        if (total > Import::MaxPdfText) {
            text.pages.clear();
            text.refusal = Msg::chartPdfTooMuchText(Import::MaxPdfText);
            return text;
        }
    }
    return text;
}

void install()
{
    Poppler::setDebugErrorFunction(&quiet, QVariant());
    Import::setPdfTextReader(&pageTexts);
}

} // namespace qx7::Pdf
