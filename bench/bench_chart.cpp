// Times of reading DMX charts: guessing a 36-channel chart as the chart window's preview does on
// each pause in typing (the core's part, and the whole preview with its table), and reading a
// 100-page PDF manual through Poppler. Prints Google Benchmark's table, then the medians against
// the targets.

#include "manualpdf.h"
#include "medianreporter.h"

#include "chartwindow.h"
#include "pdftext.h"

#include "formats/chart/chartpdf.h"
#include "formats/chart/chartreader.h"
#include "formats/mapping.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

using namespace qx7;

constexpr int Repetitions = 15;

// A moving head's chart as manuals print it: 36 channels, ranges under the shutter, the wheels
// and the programs, some names in the manual English of Chinese-made fixtures.
QString chart36()
{
    const char *names[] = { "Pan", "Pan fine", "Tilt", "Tilt fine", "P/T speed", "Total dimming",
        "Dimmer fine", "Strobe", "Red", "Green", "Blue", "White", "Amber", "UV", "Colour",
        "Colour rotation", "Pattern", "Pattern rotation", "Gobo 2", "Prism", "Prism rotation",
        "Focus", "Zoom", "Frost", "Iris", "Self-propelled", "Program speed", "Sound", "Macro",
        "CTO", "Fan", "Reset", "Effect", "Effect rotation", "Colour macro", "No function" };
    QString text = QStringLiteral("DMX chart, 36CH mode\nCH  Function  Value  Description\n");
    for (int c = 0; c < 36; ++c) {
        text += QStringLiteral("CH%1  %2\n").arg(c + 1).arg(QLatin1StringView(names[c]));
        if (c == 7 || c == 14 || c == 16 || c == 25) {
            for (int r = 0; r < 8; ++r)
                text += QStringLiteral("    %1-%2  %3\n")
                            .arg(r * 32, 3, 10, QChar(u'0'))
                            .arg(r * 32 + 31, 3, 10, QChar(u'0'))
                            .arg(r == 0 ? QStringLiteral("Open")
                                        : QStringLiteral("Slot %1, slow to fast").arg(r));
        }
    }
    return text;
}

const QString &chartText()
{
    static const QString text = chart36();
    return text;
}

// A manual of 100 pages, 40 lines of prose each, and the chart on page 57.
QByteArray manual100()
{
    QList<test::PdfPage> pages(100);
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (page + 1 == 57) {
            for (const QString &line : chartText().split(u'\n'))
                pages[page] << test::PdfLine { { 0, line } };
            continue;
        }
        for (int l = 0; l < 40; ++l)
            pages[page] << test::PdfLine { { 0,
                QStringLiteral("Page %1, line %2: keep the fixture away from water and heat, "
                               "and let it cool before you open it.")
                    .arg(page + 1)
                    .arg(l + 1) } };
    }
    return test::manualPdf(pages, 9, 11);
}

const QByteArray &manualBytes()
{
    static const QByteArray bytes = manual100();
    return bytes;
}

void GuessChart(benchmark::State &state)
{
    for (auto _ : state) {
        const Import::Chart::ParsedChart chart = Import::Chart::parseChart(chartText());
        const Import::Definition definition
            = Import::Chart::definitionOf(chart, QStringLiteral("chart"));
        benchmark::DoNotOptimize(Import::importMode(definition, 0));
    }
}

void ChartPreview(benchmark::State &state)
{
    ChartWindow window;
    window.textBox()->setPlainText(chartText());
    for (auto _ : state)
        window.updatePreview();
}

void ReadPdf(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Import::readChartPdf(manualBytes(), QStringLiteral("manual.pdf")));
}

void printTargets(const std::map<std::string, std::pair<double, double>> &medians)
{
    // A preview that follows typing must come well within a frame at 60 Hz (16.7 ms): the core's
    // part a tenth of one, the whole preview with its table half of one, as a page switch.
    const bench::Target targets[] = {
        { "guess a 36-channel chart (core)", "GuessChart36", 1600.0 },
        { "chart preview of 36 channels, table made", "ChartPreview36", 8000.0 },
        { "read a 100-page PDF manual", "ReadPdf100", 2000000.0 },
    };
    const std::string title = "Chart figures (medians of " + std::to_string(Repetitions)
        + " repetitions; the target is judged on real time)";
    bench::printTargets(title.c_str(), targets, medians);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Pdf::install();
    const int repetitions = bench::ownRepetitions(argc, argv) ? Repetitions : 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const Result<Import::Definition> check
        = Import::readChartPdf(manualBytes(), QStringLiteral("manual.pdf"));
    if (!check.value || check.value->modes.size() != 1
        || check.value->modes[0].channels.size() != 36) {
        std::fprintf(stderr, "the 100-page manual does not read as one chart of 36 channels: %s\n",
            qPrintable(check.message()));
        return 1;
    }
    bench::add("GuessChart36", GuessChart, repetitions);
    bench::add("ChartPreview36", ChartPreview, repetitions);
    bench::add("ReadPdf100", ReadPdf, repetitions);
    printTargets(bench::runAll());
    return 0;
}
