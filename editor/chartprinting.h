#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QPrinter;

namespace qx7 {

// The dialogs of the DMX chart, which tests replace: the print preview, with its page set-up
// (A4, Letter …) and its print dialog, where a PDF file is a printer too; and the file to save
// the chart as PDF.
class PrintDialogs
{
public:
    virtual ~PrintDialogs() = default;
    // Shows the chart that `paint` lays out on `printer` and prints it when asked; true once
    // printed.
    virtual bool preview(QPrinter &printer, const std::function<void(QPrinter *)> &paint) = 0;
    // The PDF file to write; nothing when cancelled.
    virtual std::optional<QString> askPdfFileName(const QString &suggested) = 0;
};

// The program's own: QPrintPreviewDialog and the platform's save dialog.
class QtPrintDialogs : public PrintDialogs
{
public:
    explicit QtPrintDialogs(QWidget *parent) : m_parent(parent) { }

    bool preview(QPrinter &printer, const std::function<void(QPrinter *)> &paint) override;
    std::optional<QString> askPdfFileName(const QString &suggested) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace qx7
