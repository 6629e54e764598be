#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace qx7::bench {

// The console table as usual, keeping each benchmark's median real and CPU time in
// microseconds, whatever unit the benchmark reports in.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    std::map<std::string, std::pair<double, double>> medians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median"
                || run.error_occurred)
                continue;
            const double toMicroseconds = 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            medians[run.run_name.function_name] = { run.GetAdjustedRealTime() * toMicroseconds,
                run.GetAdjustedCPUTime() * toMicroseconds };
        }
    }
};

// One figure judged against its target, in microseconds of real time.
struct Target
{
    const char *what;
    const char *benchmark;
    double limit;
    bool inSummary = true; // also in the closing table of `make bench`
};

// The medians of `medians` against their targets, under `title`; the judged figures also go to
// the file QX7_BENCH_SUMMARY names, one tab-separated row each.
inline void printTargets(const char *title, std::span<const Target> targets,
    const std::map<std::string, std::pair<double, double>> &medians)
{
    const char *summaryPath = std::getenv("QX7_BENCH_SUMMARY");
    std::FILE *summary = summaryPath && *summaryPath ? std::fopen(summaryPath, "a") : nullptr;
    std::printf("\n%s\n", title);
    std::printf("  %-42s %12s %12s %12s\n", "", "real", "CPU", "target");
    for (const Target &t : targets) {
        const auto found = medians.find(t.benchmark);
        if (found == medians.end()) {
            std::printf("  %-42s %12s %12s %9.0f us  not run\n", t.what, "-", "-", t.limit);
            if (summary && t.inSummary)
                std::fprintf(summary, "%s\tnot run\t<= %.0f us\t-\n", t.what, t.limit);
            continue;
        }
        const auto [real, cpu] = found->second;
        const char *verdict = real <= t.limit ? "met" : "MISSED";
        std::printf(
            "  %-42s %9.2f us %9.2f us %9.0f us  %s\n", t.what, real, cpu, t.limit, verdict);
        if (summary && t.inSummary)
            std::fprintf(summary, "%s\t%.2f us\t<= %.0f us\t%s\n", t.what, real, t.limit, verdict);
    }
    if (summary)
        std::fclose(summary);
    std::fflush(stdout);
}

// Whether the program repeats each benchmark itself: not when the command line names the
// repetitions (a profiler wants one short run).
inline bool ownRepetitions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0)
            return false;
    }
    return true;
}

// Registers `fn` in microseconds, repeated `repetitions` times with only the aggregates shown,
// or as the command line says.
inline void add(const char *name, void (*fn)(benchmark::State &), int repetitions)
{
    benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(name, fn);
    b->Unit(benchmark::kMicrosecond);
    if (repetitions > 0)
        b->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

// Runs the benchmarks registered, printing Google Benchmark's table (in colour on a terminal),
// and gives each one's medians.
inline std::map<std::string, std::pair<double, double>> runAll()
{
    MedianReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                  : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.medians;
}

} // namespace qx7::bench
