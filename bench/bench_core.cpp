// Times of the core's work on the largest fixture: saving (validate, build the bytes), opening
// (parse, apply) and entering each derived page. Prints Google Benchmark's table, then the
// medians against the editor's targets.

#include "fullfixture.h"
#include "medianreporter.h"

#include "checks/warnings.h"
#include "profile/profilecheck.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "session/recoverystore.h"
#include "tables/pageentry.h"

#include <QTemporaryDir>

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

// What the check panel runs after every edit: the problems and the warnings.
void CheckPanelPass(benchmark::State &state)
{
    const Fixture &f = full();
    for (auto _ : state) {
        benchmark::DoNotOptimize(checkFixture(f));
        benchmark::DoNotOptimize(checkWarnings(f));
    }
}

// The same while a label is being typed: each pass meets a label the warnings have not read
// before.
void CheckPanelPassNewLabel(benchmark::State &state)
{
    Fixture f = full();
    int typed = 0;
    for (auto _ : state) {
        f.rows[0].label = QStringLiteral("L%1").arg(++typed % 100000);
        benchmark::DoNotOptimize(checkFixture(f));
        benchmark::DoNotOptimize(checkWarnings(f));
    }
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

RecoveredWork fullWork()
{
    RecoveredWork work;
    work.fixture = full();
    work.page = Page::ColourMix;
    work.changed = QDateTime::currentDateTimeUtc();
    return work;
}

// The recovery copy the editor writes once the typing stops: its bytes, and the whole atomic
// write of them.
void EncodeRecoveryCopy(benchmark::State &state)
{
    const RecoveredWork work = fullWork();
    for (auto _ : state)
        benchmark::DoNotOptimize(Recovery::encode(work));
}

void WriteRecoveryCopy(benchmark::State &state)
{
    const RecoveredWork work = fullWork();
    QTemporaryDir folder;
    RecoveryStore store(folder.path());
    for (auto _ : state) {
        if (!store.write(work))
            state.SkipWithError("the copy was not written");
    }
}

void registerAll(int repetitions)
{
    using bench::add;
    add("BuildProfile", BuildProfile, repetitions);
    add("BuildProfile.profileOf", ProfileOf, repetitions);
    add("BuildProfile.format", FormatProfile, repetitions);
    add("ParseProfile", ParseProfile, repetitions);
    add("ApplyProfile", ApplyProfile, repetitions);
    add("ParseAndApply", ParseAndApply, repetitions);
    add("Validate", Validate, repetitions);
    add("CheckPanelPass", CheckPanelPass, repetitions);
    add("CheckPanelPass.newLabel", CheckPanelPassNewLabel, repetitions);
    add("EnterColourMix", EnterPage<Page::ColourMix>, repetitions);
    add("EnterColourMix.defaults", EnterColourMixWithDefaults, repetitions);
    add("EnterGoboShow", EnterPage<Page::GoboShow>, repetitions);
    add("EnterCmyWheel", EnterPage<Page::CmyWheel>, repetitions);
    add("RecoveryCopy.encode", EncodeRecoveryCopy, repetitions);
    add("RecoveryCopy.write", WriteRecoveryCopy, repetitions);
}

void printTargets(const std::map<std::string, std::pair<double, double>> &medians)
{
    // A page entry's limit holds for the whole switch with its grid on screen; the core's part
    // is printed against it here, the whole switch by the editor probe.
    const bench::Target targets[] = {
        { "build the profile bytes", "BuildProfile", 100.0 },
        { "parse and apply the profile", "ParseAndApply", 100.0 },
        { "the check panel's pass: problems and warnings", "CheckPanelPass", 1000.0 },
        { "the same with a label not read before", "CheckPanelPass.newLabel", 1000.0 },
        { "enter RGBWAU (core part)", "EnterColourMix", 8000.0, false },
        { "enter CMY-Color_W (core part)", "EnterCmyWheel", 8000.0, false },
        { "enter Gobo--Show (core part)", "EnterGoboShow", 8000.0, false },
    };
    const std::string title = "Core figures on the full fixture (medians of "
        + std::to_string(Repetitions) + " repetitions; the target is judged on real time)";
    bench::printTargets(title.c_str(), targets, medians);
}

} // namespace

int main(int argc, char **argv)
{
    const int repetitions = bench::ownRepetitions(argc, argv) ? Repetitions : 0;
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
    registerAll(repetitions);
    printTargets(bench::runAll());
    return 0;
}
