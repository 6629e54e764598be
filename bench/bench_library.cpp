// Time of importing a whole fixture library as `ldf import --all-modes --into` does, without the
// disk writes: every definition read, every mode of 1 to 36 channels turned into a fixture,
// checked as "Save" checks it and made into profile bytes. Prints Google Benchmark's table, then
// the medians against the targets.
//
// The Open Fixture Library is found in QX7_OFL_FIXTURES, in data/ofl/fixtures of the source tree,
// or in ../shared/ofl/fixtures beside it; without it the figure is "not run".

#include "import/formats.h"
#include "import/mapping.h"

#include "model/catalogue.h"
#include "profile/profilewriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace qx7;
using namespace qx7::Import;

constexpr int Repetitions = 5;

struct Library
{
    const char *name;
    QString folder; // empty when not found
    QStringList paths; // every file a format reads, sorted
};

QString firstFolder(const QStringList &candidates)
{
    for (const QString &folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return {};
}

Library library(const char *name, const QStringList &candidates)
{
    Library found { name, firstFolder(candidates), {} };
    if (found.folder.isEmpty())
        return found;
    QDirIterator it(found.folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (formatForSuffix(path) && !path.endsWith(QStringLiteral("/manufacturers.json")))
            found.paths << path;
    }
    std::sort(found.paths.begin(), found.paths.end());
    return found;
}

const Library &ofl()
{
    static const Library found = library("OFL",
        { qEnvironmentVariable("QX7_OFL_FIXTURES"),
            QStringLiteral(QX7_SOURCE_DIR "/data/ofl/fixtures"),
            QStringLiteral(QX7_SOURCE_DIR "/../shared/ofl/fixtures") });
    return found;
}

void ImportLibrary(benchmark::State &state, const Library *lib)
{
    if (lib->paths.isEmpty()) {
        state.SkipWithError("library not found");
        return;
    }
    qint64 modes = 0;
    for (auto _ : state) {
        modes = 0;
        for (const QString &path : lib->paths) {
            const Result<Definition> read = readDefinition(path);
            if (!read.value)
                continue;
            for (int m = 0; m < read.value->modes.size(); ++m) {
                const qsizetype count = read.value->modes[m].channels.size();
                if (count < 1 || count > MaxChannels)
                    continue;
                const Result<Fixture> imported = importMode(*read.value, m);
                if (!imported.value || ProfileWriter::validate(*imported.value).refused())
                    continue;
                benchmark::DoNotOptimize(ProfileWriter::buildProfile(*imported.value));
                ++modes;
            }
        }
    }
    state.counters["files"] = double(lib->paths.size());
    state.counters["modes"] = double(modes);
}

class MedianReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    // Median real and CPU time of each benchmark, in seconds.
    std::map<std::string, std::pair<double, double>> medians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"
                && !run.error_occurred)
                medians[run.run_name.function_name]
                    = { run.GetAdjustedRealTime() / 1000, run.GetAdjustedCPUTime() / 1000 };
        }
    }
};

// The import is one thread's work, so its CPU time is what a user waits for on an idle machine;
// it is judged on that, and real time is printed beside it (other processes inflate it).
void printTargets(const std::map<std::string, std::pair<double, double>> &medians)
{
    struct Target
    {
        const char *what;
        const char *benchmark;
        double limit; // seconds
    };
    const Target targets[] = {
        { "import the OFL library", "ImportLibrary/OFL", 2.0 },
    };
    const char *summaryPath = std::getenv("QX7_BENCH_SUMMARY");
    std::FILE *summary = summaryPath && *summaryPath ? std::fopen(summaryPath, "a") : nullptr;
    std::printf("\nLibrary imports (medians of %d runs; judged on CPU time)\n", Repetitions);
    std::printf("  %-32s %10s %10s %8s\n", "", "real", "CPU", "target");
    for (const Target &t : targets) {
        const auto found = medians.find(t.benchmark);
        if (found == medians.end()) {
            std::printf("  %-32s %10s %10s %6.1f s  not run\n", t.what, "-", "-", t.limit);
            if (summary)
                std::fprintf(summary, "%s\tnot run\t<= %.1f s\t-\n", t.what, t.limit);
            continue;
        }
        const auto [real, cpu] = found->second;
        const char *verdict = cpu <= t.limit ? "met" : "MISSED";
        std::printf("  %-32s %8.2f s %8.2f s %6.1f s  %s\n", t.what, real, cpu, t.limit, verdict);
        if (summary)
            std::fprintf(summary, "%s\t%.2f s CPU (%.2f s real)\t<= %.1f s\t%s\n", t.what, cpu,
                real, t.limit, verdict);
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
    std::printf("OFL library: %s (%lld files)\n",
        ofl().folder.isEmpty() ? "not found" : qPrintable(ofl().folder),
        static_cast<long long>(ofl().paths.size()));
    benchmark::RegisterBenchmark("ImportLibrary/OFL", ImportLibrary, &ofl())
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true);
    MedianReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                  : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTargets(reporter.medians);
    return 0;
}
