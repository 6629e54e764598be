#include "chartprinting.h"
#include "chartreading.h"
#include "editorharness.h"
#include "files.h"

#include <QPrinter>
#include <QTemporaryDir>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Prints the preview's chart to a PDF file, as a user who picks "Print to file" does, or
// cancels it; answers the PDF dialog from a script.
struct ScriptedPrint : PrintDialogs
{
    bool preview(QPrinter &printer, const std::function<void(QPrinter *)> &paint) override
    {
        ++previews;
        if (printTo.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        printer.setPageSize(QPageSize(paper));
        paint(&printer);
        return true;
    }
    std::optional<QString> askPdfFileName(const QString &suggested) override
    {
        suggestions << suggested;
        return pdfName;
    }

    QString printTo; // empty: cancelled
    QPageSize::PageSizeId paper = QPageSize::A4;
    std::optional<QString> pdfName;
    int previews = 0;
    QStringList suggestions;
};

} // namespace

// Ctrl+P and the page bar's button print the chart of the work as it is, saved or not;
// Ctrl+Shift+P writes it as PDF.
class TestChartPrint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void printsTheWorkAsItIs_data();
    void printsTheWorkAsItIs();
    void savesAsPdf();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestChartPrint::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestChartPrint::printsTheWorkAsItIs_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("size");
    QTest::newRow("Ctrl+P, A4") << true << int(QPageSize::A4) << u"(A4)"_s;
    QTest::newRow("button, Letter") << false << int(QPageSize::Letter) << u"(letter)"_s;
}

// The typical use typed in and never saved: its six channels, the colour steps the page filled
// in and the gobo levels still being typed are all on the printed page.
void TestChartPrint::printsTheWorkAsItIs()
{
    QFETCH(bool, byKey);
    QFETCH(int, paper);
    QFETCH(QString, size);

    Editor editor;
    QVERIFY(editor.ok);
    ScriptedPrint print;
    print.printTo = m_dir->filePath(u"chart.pdf"_s);
    print.paper = QPageSize::PageSizeId(paper);
    editor.window.setPrintDialogs(&print);
    QVERIFY(editor.chooseTypicalChannels());
    QVERIFY(editor.typeGoboLevels({ u"8"_s, u"128"_s, u"255"_s }, false));
    if (byKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    else
        editor.click("printButton");
    QCOMPARE(print.previews, 1);

    const Fixture &fixture = editor.window.fixture();
    QCOMPARE(fixture.gobo.cell(0, 2), u"255"_s);
    const QString text = pdfText(print.printTo);
    QVERIFY2(text.contains(u"SPOT"_s), qPrintable(text));
    const QStringList misses = chartMisses(fixture, text);
    QVERIFY2(misses.isEmpty(), qPrintable(misses.join(u'\n') + u"\n\n"_s + text));
    QCOMPARE(pdfInfo(print.printTo, u"Pages"_s), u"1"_s);
    QVERIFY(pdfInfo(print.printTo, u"Page size"_s).endsWith(size));
    QVERIFY(editor.dialogs.errors.isEmpty());
}

// The PDF goes beside the profile under its name unless another is chosen; cancelling writes
// nothing, and a folder that cannot be written is said so.
void TestChartPrint::savesAsPdf()
{
    Editor editor;
    QVERIFY(editor.ok);
    ScriptedPrint print;
    editor.window.setPrintDialogs(&print);
    const QString profile = m_dir->filePath(u"spot.LDF"_s);
    QVERIFY(QFile::copy(dataPath("typical.LDF"), profile));
    editor.dialogs.openNames << profile;
    editor.click("openButton");

    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(print.suggestions, QStringList { m_dir->filePath(u"spot.pdf"_s) });
    QCOMPARE(filesIn(m_dir->path()), QStringList { u"spot.LDF"_s });

    print.pdfName = m_dir->filePath(u"desk.pdf"_s);
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList misses = chartMisses(editor.window.fixture(), pdfText(*print.pdfName));
    QVERIFY2(misses.isEmpty(), qPrintable(misses.join(u'\n')));
    QVERIFY(editor.dialogs.errors.isEmpty());

    print.pdfName = m_dir->filePath(u"no such folder/desk.pdf"_s);
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor.dialogs.errors.size(), 1);
    QVERIFY2(editor.dialogs.errors.first().contains(u"desk.pdf"_s),
        qPrintable(editor.dialogs.errors.first()));
}

QTEST_MAIN(TestChartPrint)
#include "test_chartprint.moc"
