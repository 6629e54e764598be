/*
 * Checks reading DMX charts out of PDF manuals. Test documents are built in memory: from pages of
 * positioned text through manualPdf, by QPdfWriter, or by hand with a cross-reference table.
 * readChartPdf turns each page holding a chart into a mode named after its page, and importMode
 * makes a fixture from one mode. Locked, damaged, textless, chartless or overlong documents each
 * give their own message wrapped in definitionInvalid. The last slot runs the ldf import command
 * on a file written to disk.
 */
#include "formats/chart/chartmessages.h"
#include "formats/chart/chartpdf.h"
#include "formats/chart/chartreader.h"
#include "formats/formats.h"
#include "formats/importmessages.h"
#include "formats/mapping.h"
#include "pdftext.h"

#include "fileproperties.h"
#include "files.h"
#include "ldfprocess.h"
#include "manualpdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace qx7;
using namespace qx7::Import;
using namespace Qt::StringLiterals;

namespace {

using test::PdfPage;

// Builds a PDF of the given pages, each a list of lines made of text pieces at x positions.
QByteArray manual(const QList<PdfPage> &pages)
{
    return test::manualPdf(pages);
}

// Two lines of prose with no channel numbers.
const PdfPage Prose = { { { 0, u"Thank you for choosing this fixture."_s } },
    { { 0, u"Read this manual before you install it."_s } } };

// A chart in four columns, the ranges of the shutter under it.
const PdfPage ChartPage = {
    { { 0, u"DMX chart"_s } },
    { { 0, u"Channel"_s }, { 60, u"Function"_s }, { 200, u"Value"_s }, { 260, u"Description"_s } },
    { { 0, u"1"_s }, { 60, u"Pan"_s }, { 200, u"0-255"_s }, { 260, u"0-540"_s } },
    { { 0, u"2"_s }, { 60, u"Tilt"_s }, { 200, u"0-255"_s }, { 260, u"0-270"_s } },
    { { 0, u"3"_s }, { 60, u"Dimmer"_s }, { 200, u"0-255"_s }, { 260, u"dark to bright"_s } },
    { { 0, u"4"_s }, { 60, u"Strobe"_s }, { 200, u"0-7"_s }, { 260, u"Closed"_s } },
    { { 200, u"8-15"_s }, { 260, u"Open"_s } },
    { { 200, u"16-255"_s }, { 260, u"Strobe, slow to fast"_s } },
    { { 0, u"5"_s }, { 60, u"Color"_s }, { 200, u"0-9"_s }, { 260, u"White"_s } },
    { { 200, u"10-19"_s }, { 260, u"Red"_s } },
};

// A document of the given objects (their bodies, numbered from 1) and trailer entries, with a
// correct cross-reference table.
QByteArray handMade(const QByteArrayList &objects, const QByteArray &trailer)
{
    // Byte offsets are taken before each object is appended, so each cross-reference entry points
    // at its "N 0 obj" line.
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 heads the free list with generation 65535; Size counts it, hence objects + 1.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // Root is object 1, so the catalog must come first; startxref gives the offset of the xref
    // keyword.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " + trailer
        + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// One page with one line of text, locked with a password no empty one opens.
QByteArray lockedPdf()
{
    const QByteArray stream = "BT /F1 12 Tf 40 800 Td (1 Pan) Tj ET";
    // Object 6 is the encryption dictionary that the trailer's Encrypt entry names, so a reader
    // must treat the file as locked.
    return handMade(
        {
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /PdfPage /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
            "/Resources << /Font << /F1 5 0 R >> >> >>",
            "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream
                + "\nendstream",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
            "<< /Filter /Standard /V 1 /R 2 /P -4 /O <" + QByteArray(64, '7') + "> /U <"
                + QByteArray(64, '3') + "> >>",
        },
        "/Encrypt 6 0 R /ID [<0123456789abcdef0123456789abcdef> "
        "<0123456789abcdef0123456789abcdef>]");
}

// A page with a drawing and no text, as a scanned manual.
QByteArray picturesOnly()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QPdfWriter writes into the buffer, which fills bytes.
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.fillRect(QRect(100, 100, 2000, 1000), Qt::black);
    // Ending the painter finishes the PDF into the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

// The attribute of each channel row, in channel order.
QList<int> attributesOf(const Fixture &fixture)
{
    QList<int> attributes;
    for (int row = 0; row < fixture.channelCount; ++row)
        attributes << fixture.attributeOf(row);
    return attributes;
}

} // namespace

class TestChartPdf : public QObject
{
    Q_OBJECT

private slots:
    // Installs PDF support before any slot reads a document.
    void initTestCase() { Pdf::install(); }
    void pagesWithAChartAreModes();
    void refused_data();
    void refused();
    void ldfListsThePages();
};

void TestChartPdf::pagesWithAChartAreModes()
{
    const QByteArray pdf = manual({ Prose, ChartPage, Prose, ChartPage });
    const Result<Definition> read = readChartPdf(pdf, u"manual.pdf"_s);
    QVERIFY2(read.value, qPrintable(read.message()));
    // Only the pages holding a chart become modes, named by their 1-based page number.
    QCOMPARE(read.value->modes.size(), 2);
    QCOMPARE(read.value->modes[0].name, u"page 2"_s);
    QCOMPARE(read.value->modes[1].name, u"page 4"_s);
    Report report;
    // Imports the first mode; the report collects what the import noticed.
    const Result<Fixture> imported = importMode(*read.value, 0, &report);
    QVERIFY2(imported.value, qPrintable(imported.message()));
    const Fixture &fixture = *imported.value;
    QCOMPARE(attributesOf(fixture),
        QList<int>({ Attr::Pan, Attr::Tilt, Attr::Dimmer, Attr::ShutterStrobe, Attr::Color }));
    // The columns stayed apart: the ranges under the shutter are its own.
    QCOMPARE(fixture.strobeRanges[0].minimum, 16);
    // The slow-to-fast row gives the first strobe range, 16 to 255.
    QCOMPARE(fixture.strobeRanges[0].maximum, 255);
    const int start = fixture.rows[3].defaultValue.toInt();
    // The default lands in the Open range, 8 to 15.
    QVERIFY2(start >= 8 && start <= 15, qPrintable(QString::number(start)));
    // The prose of the other pages is no part of any chart.
    for (const QString &line : report.lines())
        QVERIFY2(!line.contains(u"manual"_s), qPrintable(line));
    QCOMPARE(test::importedModesProblem(*read.value), QString());

    // The limits of one text hold for the pages together.
    const QStringList many(Chart::MaxCharts + 1, u"1 Red"_s);
    QCOMPARE(chartOfPages(many, u"manual.pdf"_s).message(),
        Msg::definitionInvalid(u"manual.pdf"_s, Msg::chartTooManyCharts(Chart::MaxCharts)));
}

void TestChartPdf::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");

    const QByteArray whole = manual({ ChartPage });
    QTest::newRow("locked") << lockedPdf() << Msg::chartPdfEncrypted();
    // Half of a valid file counts as damaged.
    QTest::newRow("truncated") << whole.first(whole.size() / 2) << Msg::chartPdfDamaged();
    // Text with no PDF header is reported as damaged too.
    QTest::newRow("not a PDF") << QByteArray("1 Pan\n2 Tilt\n%%EOF\n") << Msg::chartPdfDamaged();
    QTest::newRow("damaged inside")
        << QByteArray("%PDF-1.4\ngarbage\n%%EOF\n") << Msg::chartPdfDamaged();
    QTest::newRow("pictures only") << picturesOnly() << Msg::chartPdfNoText();
    QTest::newRow("no chart") << manual({ Prose, Prose }) << Msg::chartPdfNoChart();
    // MaxPdfPages + 1 empty pages; the message names both the count and the limit.
    QList<PdfPage> many(MaxPdfPages + 1);
    QTest::newRow("too many pages")
        << manual(many) << Msg::chartPdfTooManyPages(MaxPdfPages + 1, MaxPdfPages);
}

void TestChartPdf::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const Result<Definition> read = readChartPdf(bytes, u"manual.pdf"_s);
    QVERIFY(!read.value);
    // Every refusal comes wrapped with the file name.
    QCOMPARE(read.message(), Msg::definitionInvalid(u"manual.pdf"_s, why));
}

void TestChartPdf::ldfListsThePages()
{
    // The directory and the file are removed when dir leaves scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"manual.pdf"_s);
    QVERIFY(test::writeFile(path, manual({ Prose, ChartPage })));
    const test::Run run = test::ldf({ u"import"_s, u"--list"_s, path });
    QCOMPARE(run.exitCode, 0);
    // --list prints each mode's name, a tab and its channel count: one chart page of five
    // channels.
    QCOMPARE(run.out, u"page 2\t5\n"_s);
    const test::Run imported = test::ldf({ u"import"_s, path });
    QCOMPARE(imported.exitCode, 0);
    // Without --list the mode is imported and its channels printed, channel 4 as the shutter.
    QVERIFY2(imported.out.contains(u"   4  Shutter/Strobe "_s), qPrintable(imported.out));
}

QTEST_MAIN(TestChartPdf)
#include "test_chartpdf.moc"
