// Any bytes opened as a PDF manual through Poppler, and any text read as a PDF's pages (form feeds
// between them): see chartPdfProblem and chartPagesProblem for what must hold.
#include "fileproperties.h"
#include "fuzzcheck.h"
#include "pdftext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool installed = [] {
        qx7::Pdf::install();
        return true;
    }();
    (void)installed;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    qx7::fuzz::requireNoProblem(qx7::test::chartPdfProblem(bytes));
    qx7::fuzz::requireNoProblem(
        qx7::test::chartPagesProblem(QString::fromUtf8(bytes).split(u'\f')));
    return 0;
}
