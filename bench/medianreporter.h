#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>
#include <string>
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

// Runs the registered benchmarks, colouring the table on a terminal; their medians.
inline std::map<std::string, std::pair<double, double>> runWithMedians()
{
    MedianReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                  : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.medians;
}

} // namespace qx7::bench
