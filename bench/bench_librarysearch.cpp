// The fixture library on this machine: the QLC+ fixture library where it is installed and the
// Open Fixture Library copy of the source tree, indexed cold (no cache: every file read) and
// warm (from the cache, as every later opening of the library window and `ldf find` does), and
// searched as the user types. Prints Google Benchmark's table, then the medians against the
// targets; a library that is missing is left out with a message.

#include "library/libraryindex.h"
#include "library/librarysearch.h"
#include "library/librarysources.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "medianreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace qx7;
using namespace Qt::StringLiterals;

constexpr int Repetitions = 5;

QList<LibrarySource> &sources()
{
    static QList<LibrarySource> list;
    return list;
}

QString &cachePath()
{
    static QString path;
    return path;
}

// What a user types, word by word as the keys come.
const QStringList &typed()
{
    static const QStringList searches { u"p"_s, u"pa"_s, u"par"_s, u"par r"_s, u"par rgbw"_s,
        u"clay sharpy"_s, u"robe 16ch"_s, u"moving head"_s, u"chauvet"_s, u"generic dimmer"_s };
    return searches;
}

void IndexCold(benchmark::State &state)
{
    qsizetype entries = 0;
    for (auto _ : state) {
        LibraryIndex index;
        index.build(sources(), QString());
        entries = index.entries().size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["fixtures"] = double(entries);
}

// The index from the cache and the search made ready over it: all a window opening waits for.
void IndexWarm(benchmark::State &state)
{
    for (auto _ : state) {
        LibraryIndex index;
        index.build(sources(), cachePath());
        const LibrarySearch search(index.entries());
        benchmark::DoNotOptimize(search.entries().size());
        if (index.counts().read != 0)
            state.SkipWithError("the cache was not used");
    }
}

const LibrarySearch &searchOverAll()
{
    static const LibrarySearch search = [] {
        LibraryIndex index;
        index.build(sources(), cachePath());
        return LibrarySearch(index.entries());
    }();
    return search;
}

// One search per keystroke; the figure is the slowest of the typed searches.
void SearchTyped(benchmark::State &state)
{
    const LibrarySearch &search = searchOverAll();
    for (auto _ : state) {
        for (const QString &words : typed())
            benchmark::DoNotOptimize(search.find(words).size());
    }
    state.SetItemsProcessed(state.iterations() * typed().size());
}

// A single common letter: the most matches to rank.
void SearchOneLetter(benchmark::State &state)
{
    const LibrarySearch &search = searchOverAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(search.find(u"a").size());
}

void printTargets(
    const std::map<std::string, std::pair<double, double>> &medians, qsizetype fixtures)
{
    struct Target
    {
        std::string what;
        const char *benchmark;
        double limit; // microseconds
        double divisor;
    };
    const std::string size = std::to_string(fixtures) + " fixtures";
    const Target targets[] = {
        { "library index, cold (" + size + ")", "IndexCold", 1000000.0, 1.0 },
        { "library index, warm (" + size + ")", "IndexWarm", 100000.0, 1.0 },
        { "library search, per typed search", "SearchTyped", 5000.0, double(typed().size()) },
        { "library search, one letter", "SearchOneLetter", 5000.0, 1.0 },
    };
    const char *summaryPath = std::getenv("QX7_BENCH_SUMMARY");
    std::FILE *summary = summaryPath && *summaryPath ? std::fopen(summaryPath, "a") : nullptr;
    // On a machine busy with other work the real time is what a user waits, the CPU time what
    // the work itself costs; the target is judged on real time.
    std::printf(
        "\nLibrary figures (medians of %d repetitions; judged on real time)\n", Repetitions);
    std::printf("  %-44s %12s %12s %10s\n", "", "real", "CPU", "target");
    for (const Target &t : targets) {
        const auto found = medians.find(t.benchmark);
        if (found == medians.end()) {
            std::printf(
                "  %-44s %12s   <= %.0f ms  not run\n", t.what.c_str(), "-", t.limit / 1000);
            if (summary)
                std::fprintf(
                    summary, "%s\tnot run\t<= %.0f ms\t-\n", t.what.c_str(), t.limit / 1000);
            continue;
        }
        const double real = found->second.first / t.divisor;
        const double cpu = found->second.second / t.divisor;
        const char *verdict = real <= t.limit ? "met" : "MISSED";
        std::printf("  %-44s %9.3f ms %9.3f ms   <= %.0f ms  %s\n", t.what.c_str(), real / 1000,
            cpu / 1000, t.limit / 1000, verdict);
        if (summary)
            std::fprintf(summary, "%s\t%.3f ms\t<= %.0f ms\t%s\n", t.what.c_str(), real / 1000,
                t.limit / 1000, verdict);
    }
    if (summary)
        std::fclose(summary);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    for (const QString &folder : LibrarySources::qlcSystemFolders()) {
        if (QFileInfo(folder).isDir())
            sources() << LibrarySource { LibrarySource::Kind::QlcSystem, u"QLC+"_s, folder };
    }
    if (sources().isEmpty())
        std::printf("The QLC+ fixture library is not installed (Debian: qlcplus-data): left "
                    "out.\n");
    const QString ofl = QStringLiteral(QX7_SOURCE_DIR "/data/ofl");
    if (QFileInfo(ofl).isDir())
        sources() << LibrarySource { LibrarySource::Kind::Ofl, u"OFL"_s, ofl };
    else
        std::printf("No Open Fixture Library copy in %s: left out.\n", qPrintable(ofl));

    QTemporaryDir cacheFolder;
    cachePath() = cacheFolder.filePath(u"library-index"_s);
    LibraryIndex first;
    first.build(sources(), cachePath());
    std::printf("Indexed %lld fixtures from %lld files; %lld files or folders cannot be read.\n",
        qlonglong(first.entries().size()), qlonglong(first.counts().read),
        qlonglong(first.problems().size()));

    for (auto *b : { benchmark::RegisterBenchmark("IndexCold", IndexCold)->Iterations(1),
             benchmark::RegisterBenchmark("IndexWarm", IndexWarm)->Iterations(3),
             benchmark::RegisterBenchmark("SearchTyped", SearchTyped),
             benchmark::RegisterBenchmark("SearchOneLetter", SearchOneLetter) }) {
        b->Repetitions(Repetitions)
            ->ReportAggregatesOnly(true)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    qx7::bench::MedianReporter reporter(isatty(STDOUT_FILENO)
            ? benchmark::ConsoleReporter::OO_Color
            : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTargets(reporter.medians, first.entries().size());
    return 0;
}
