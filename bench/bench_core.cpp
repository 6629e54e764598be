// Times of the core's work on the largest fixture: saving (validate, build the bytes), opening
// (parse, apply) and entering each derived page. Prints Google Benchmark's table, then the
// medians against the editor's targets.

#include "fullfixture.h"
#include "medianreporter.h"

#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace qx7;

constexpr int Repetitions = 15;

const Fixture &full()
{
    static const Fixture fixture = bench::fullFixture();
    return fixture;
}

const QByteArray &fullBytes()
{
    static const QByteArray bytes = [] {
        Fixture f = full();
        return ProfileWriter::buildProfile(f);
    }();
    return bytes;
}

const Profile &fullProfile()
{
    static const Profile profile = *ProfileReader::parse(fullBytes()).value;
    return profile;
}

void BuildProfile(benchmark::State &state)
{
    Fixture f = full();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProfileWriter::buildProfile(f));
}

void ProfileOf(benchmark::State &state)
{
    Fixture f = full();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProfileWriter::profileOf(f));
}

void FormatProfile(benchmark::State &state)
{
    Fixture f = full();
    const Profile p = ProfileWriter::profileOf(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(ProfileWriter::format(p));
}

void ParseProfile(benchmark::State &state)
{
    const QByteArray &bytes = fullBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProfileReader::parse(bytes));
}

void ApplyProfile(benchmark::State &state)
{
    const Profile &p = fullProfile();
    Fixture f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(applyProfile(f, p));
        benchmark::ClobberMemory();
    }
    if (f.channelCount != MaxChannels)
        state.SkipWithError("the profile did not apply");
}

void ParseAndApply(benchmark::State &state)
{
    const QByteArray &bytes = fullBytes();
    Fixture f;
    for (auto _ : state) {
        const Result<Profile> parsed = ProfileReader::parse(bytes);
        benchmark::DoNotOptimize(applyProfile(f, *parsed.value));
        benchmark::ClobberMemory();
    }
}

void Validate(benchmark::State &state)
{
    const Fixture &f = full();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProfileWriter::validate(f));
}

// A page button's entry, with the groups as entered before.
template <Page ThePage> void EnterPage(benchmark::State &state)
{
    Fixture f = full();
    for (auto _ : state) {
        benchmark::DoNotOptimize(enterPage(f, ThePage, Origin::PageButton));
        benchmark::ClobberMemory();
    }
}

// The colour-mix entry that gives all four groups their default steps, as after a change of
// the channel table.
void EnterColourMixWithDefaults(benchmark::State &state)
{
    Fixture f = full();
    for (auto _ : state) {
        f.enteredColourMixChannels = {};
        benchmark::DoNotOptimize(enterPage(f, Page::ColourMix, Origin::PageButton));
        benchmark::ClobberMemory();
    }
}

// Repetitions come from the command line when it names them (a profiler wants one short run).
void registerAll(bool ownRepetitions)
{
    const auto add = [ownRepetitions](const char *name, void (*fn)(benchmark::State &)) {
        benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(name, fn);
        b->Unit(benchmark::kMicrosecond);
        if (ownRepetitions)
            b->Repetitions(Repetitions)->ReportAggregatesOnly(true);
    };
    add("BuildProfile", BuildProfile);
    add("BuildProfile.profileOf", ProfileOf);
    add("BuildProfile.format", FormatProfile);
    add("ParseProfile", ParseProfile);
    add("ApplyProfile", ApplyProfile);
    add("ParseAndApply", ParseAndApply);
    add("Validate", Validate);
    add("EnterColourMix", EnterPage<Page::ColourMix>);
    add("EnterColourMix.defaults", EnterColourMixWithDefaults);
    add("EnterGoboShow", EnterPage<Page::GoboShow>);
    add("EnterCmyWheel", EnterPage<Page::CmyWheel>);
}

void printTargets(const std::map<std::string, std::pair<double, double>> &medians)
{
    struct Target
    {
        const char *what;
        const char *benchmark;
        double limit;
        bool inSummary;
    };
    // A page entry's limit holds for the whole switch with its grid on screen; the core's part
    // is printed against it here, the whole switch by the editor probe.
    const Target targets[] = {
        { "build the profile bytes", "BuildProfile", 100.0, true },
        { "parse and apply the profile", "ParseAndApply", 100.0, true },
        { "enter RGBWAU (core part)", "EnterColourMix", 8000.0, false },
        { "enter CMY-Color_W (core part)", "EnterCmyWheel", 8000.0, false },
        { "enter Gobo--Show (core part)", "EnterGoboShow", 8000.0, false },
    };
    // The judged figures also go to the closing table of `make bench`, when it names a file.
    const char *summaryPath = std::getenv("QX7_BENCH_SUMMARY");
    std::FILE *summary = summaryPath && *summaryPath ? std::fopen(summaryPath, "a") : nullptr;
    std::printf("\nCore figures on the full fixture (medians of %d repetitions; the target is "
                "judged on real time)\n",
        Repetitions);
    std::printf("  %-32s %12s %12s %10s\n", "", "real", "CPU", "target");
    for (const Target &t : targets) {
        const auto found = medians.find(t.benchmark);
        if (found == medians.end()) {
            std::printf("  %-32s %12s %12s %7.0f us  not run\n", t.what, "-", "-", t.limit);
            if (summary && t.inSummary)
                std::fprintf(summary, "%s\tnot run\t<= %.0f us\t-\n", t.what, t.limit);
            continue;
        }
        const auto [real, cpu] = found->second;
        const char *verdict = real <= t.limit ? "met" : "MISSED";
        std::printf(
            "  %-32s %9.2f us %9.2f us %7.0f us  %s\n", t.what, real, cpu, t.limit, verdict);
        if (summary && t.inSummary)
            std::fprintf(summary, "%s\t%.2f us\t<= %.0f us\t%s\n", t.what, real, t.limit, verdict);
    }
    if (summary)
        std::fclose(summary);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    bool ownRepetitions = true;
    for (int i = 1; i < argc; ++i)
        ownRepetitions
            = ownRepetitions && !QByteArray(argv[i]).startsWith("--benchmark_repetitions");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        full();
        fullProfile();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "cannot make the full fixture: %s\n", e.what());
        return 1;
    }
    registerAll(ownRepetitions);
    printTargets(qx7::bench::runWithMedians());
    return 0;
}
