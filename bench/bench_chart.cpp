// Times of reading DMX charts: guessing a 36-channel chart as the chart window's preview does on
// each pause in typing (the core's part, and the whole preview with its table), and reading a
// 100-page PDF manual through Poppler. Prints Google Benchmark's table, then the medians against
// the targets.

#include "medianreporter.h"

#include "chartwindow.h"
#include "pdftext.h"

#include "formats/chart/chartpdf.h"
#include "formats/chart/chartreader.h"
#include "formats/mapping.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(9);
    painter.setFont(font);
    const QStringList chartLines = chartText().split(u'\n');
    for (int page = 1; page <= 100; ++page) {
        if (page > 1)
            writer.newPage();
        if (page == 57) {
            for (qsizetype l = 0; l < chartLines.size(); ++l)
                painter.drawText(40, 30 + 11 * int(l), chartLines[l]);
            continue;
        }
        for (int l = 0; l < 40; ++l)
            painter.drawText(40, 40 + 18 * l,
                QStringLiteral("Page %1, line %2: keep the fixture away from water and heat, "
                               "and let it cool before you open it.")
                    .arg(page)
                    .arg(l + 1));
    }
    painter.end();
    return bytes;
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
    struct Target
    {
        const char *what;
        const char *benchmark;
        double limit; // microseconds
    };
    // A preview that follows typing must come well within a frame at 60 Hz (16.7 ms): the core's
    // part a tenth of one, the whole preview with its table half of one, as a page switch.
    const Target targets[] = {
        { "guess a 36-channel chart (core)", "GuessChart36", 1600.0 },
        { "chart preview of 36 channels, table made", "ChartPreview36", 8000.0 },
        { "read a 100-page PDF manual", "ReadPdf100", 2000000.0 },
    };
    const char *summaryPath = std::getenv("QX7_BENCH_SUMMARY");
    std::FILE *summary = summaryPath && *summaryPath ? std::fopen(summaryPath, "a") : nullptr;
    std::printf("\nChart figures (medians of %d repetitions; the target is judged on real time)\n",
        Repetitions);
    std::printf("  %-42s %12s %12s %12s\n", "", "real", "CPU", "target");
    for (const Target &t : targets) {
        const auto found = medians.find(t.benchmark);
        if (found == medians.end()) {
            std::printf("  %-42s %12s %12s %9.0f us  not run\n", t.what, "-", "-", t.limit);
            continue;
        }
        const auto [real, cpu] = found->second;
        const char *verdict = real <= t.limit ? "met" : "MISSED";
        std::printf(
            "  %-42s %9.1f us %9.1f us %9.0f us  %s\n", t.what, real, cpu, t.limit, verdict);
        if (summary)
            std::fprintf(summary, "%s\t%.1f us\t<= %.0f us\t%s\n", t.what, real, t.limit, verdict);
    }
    if (summary)
        std::fclose(summary);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Pdf::install();
    bool ownRepetitions = true;
    for (int i = 1; i < argc; ++i)
        ownRepetitions
            = ownRepetitions && !QByteArray(argv[i]).startsWith("--benchmark_repetitions");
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
    const auto add = [ownRepetitions](const char *name, void (*fn)(benchmark::State &)) {
        benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(name, fn);
        b->Unit(benchmark::kMicrosecond);
        if (ownRepetitions)
            b->Repetitions(Repetitions)->ReportAggregatesOnly(true);
    };
    add("GuessChart36", GuessChart);
    add("ChartPreview36", ChartPreview);
    add("ReadPdf100", ReadPdf);
    qx7::bench::MedianReporter reporter(isatty(STDOUT_FILENO)
            ? benchmark::ConsoleReporter::OO_Color
            : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTargets(reporter.medians);
    return 0;
}
