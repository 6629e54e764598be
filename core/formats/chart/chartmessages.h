/*
 * Builds the translated texts of the DMX chart reader in the context "ChartReader": the reasons a
 * text or PDF yields no chart, and the report lines on what the import left unread. Each function
 * is a stateless call to QCoreApplication::translate whose placeholders are filled from its
 * arguments. The limits are passed in, not held here, so each text quotes the figure its caller
 * passes.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the DMX chart reader, its PDF pages and its report.
namespace qx7::Msg {

// What follows "… is not a readable fixture definition: " (definitionInvalid).
inline QString chartNoChannel()
{
    return QCoreApplication::translate("ChartReader",
        "Chart: no line of the text is a channel of a DMX chart (such as \"1 Pan\" or \"CH2 "
        "Tilt\").");
}
// %1 is the cap on charts that the caller checks; the text also tells the user to import a smaller
// part.
inline QString chartTooManyCharts(int limit)
{
    return QCoreApplication::translate("ChartReader",
        "Chart: the text holds more than %1 charts, far more than any manual; import the part "
        "that holds the fixture's.")
        .arg(limit);
}
inline QString chartTooManyChannels(int limit)
{
    return QCoreApplication::translate("ChartReader",
        "Chart: the charts of the text number more than %1 channels together, far more than any "
        "manual; import the part that holds the fixture's.")
        .arg(limit);
}
inline QString chartPdfNoChart()
{
    return QCoreApplication::translate(
        "ChartReader", "PDF: no page of the document holds a DMX chart.");
}
inline QString chartPdfNoText()
{
    return QCoreApplication::translate("ChartReader",
        "PDF: the document holds no text, only pictures of its pages; copy the chart from the "
        "manual by hand.");
}
inline QString chartPdfDamaged()
{
    return QCoreApplication::translate(
        "ChartReader", "PDF: the document is damaged or incomplete.");
}
inline QString chartPdfEncrypted()
{
    return QCoreApplication::translate(
        "ChartReader", "PDF: the document is locked with a password, so its text cannot be read.");
}
// Both numbers fill %1 and %2 in one pass of the multi-argument arg: %1 is the document's page
// count, %2 the most pages that are read.
inline QString chartPdfTooManyPages(int pages, int limit)
{
    return QCoreApplication::translate("ChartReader",
        "PDF: the document has %1 pages; at most %2 pages are read, far more than any manual.")
        .arg(QString::number(pages), QString::number(limit));
}
// Takes a qint64, so a character limit beyond the range of int can be quoted.
inline QString chartPdfTooMuchText(qint64 limit)
{
    return QCoreApplication::translate("ChartReader",
        "PDF: the text of the document is longer than %1 characters, far more than any manual.")
        .arg(limit);
}
inline QString chartPdfUnavailable()
{
    return QCoreApplication::translate(
        "ChartReader", "PDF: this program was built without reading PDF documents.");
}

// The report: what the chart said that the import did not read
inline QString chartLineUnread(int line, const QString &text)
{
    // The line's own text is filled in the same single pass as its number, so a chart line that
    // itself holds "%1" or "%2" is printed as written, not substituted again.
    return QCoreApplication::translate("ChartReader", "Line %1 is not part of the chart: %2")
        .arg(QString::number(line), text);
}
inline QString chartPageLineUnread(int page, int line, const QString &text)
{
    // The same single pass fills page, line and then the unread text.
    return QCoreApplication::translate(
        "ChartReader", "Page %1, line %2 is not part of the chart: %3")
        .arg(QString::number(page), QString::number(line), text);
}
inline QString chartMoreLinesUnread(int count)
{
    return QCoreApplication::translate(
        "ChartReader", "%1 more lines are not part of the chart either.")
        .arg(count);
}
inline QString chartChannelMissing(int number)
{
    return QCoreApplication::translate(
        "ChartReader", "The chart skips channel %1; it is imported as Generic Channel.")
        .arg(number);
}

} // namespace qx7::Msg
