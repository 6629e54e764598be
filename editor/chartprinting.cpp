/*
 * Backs the chart's print dialogs with Qt's own: a modal print preview that draws its pages
 * through the caller's painting function, and the platform's save dialog for the PDF's file name.
 */
#include "chartprinting.h"

#include "editortexts.h"

#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace qx7 {

bool QtPrintDialogs::preview(QPrinter &printer, const std::function<void(QPrinter *)> &paint)
{
    QPrintPreviewDialog dialog(&printer, m_parent);
    dialog.setObjectName(QStringLiteral("chartPreview"));
    dialog.setWindowTitle(Text::chartPreviewTitle());
    // The dialog calls `paint` with its printer whenever it needs the pages drawn again.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.resize(760, 900);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtPrintDialogs::askPdfFileName(const QString &suggested)
{
    const QString chosen = QFileDialog::getSaveFileName(
        m_parent, Text::chartPdfTitle(), suggested, Text::pdfFilter());
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace qx7
