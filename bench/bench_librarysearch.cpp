// The fixture library on this machine: the QLC+ fixture library where it is installed and the
// Open Fixture Library and GDTF copies of the source tree (about 2 700 files), indexed cold (no
// cache: every file read) and warm (from the cache, as every later opening of the library window
// and `ldf find` does), and searched as the user types; beside it, `cat` reading the same files,
// the floor any reader stands on. Then generated user folders of 2 000, 8 000 and 32 000 files
// for the growth. Prints Google Benchmark's table, then the medians against the targets; a
// library that is missing is left out with a message.

#include "library/libraryindex.h"
#include "library/librarysearch.h"
#include "library/librarysources.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "medianreporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace qx7;
using namespace Qt::StringLiterals;

constexpr int Repetitions = 5;
// "--quick": one repetition of each, and only the smallest generated folder.
bool quick = false;
int repetitions()
{
    return quick ? 1 : Repetitions;
}
// The generated user folders, for the growth with the number of files.
constexpr int Sizes[] = { 2000, 8000, 32000 };

struct Library
{
    QList<LibrarySource> sources;
    QString cachePath;
    QStringList files; // what the index reads, for `cat`
    std::unique_ptr<LibrarySearch> search; // over the whole index, made once
};

Library &shipped()
{
    static Library library;
    return library;
}

std::map<int, Library> &generated()
{
    static std::map<int, Library> libraries;
    return libraries;
}

// What a user types, word by word as the keys come.
const QStringList &typed()
{
    static const QStringList searches { u"p"_s, u"pa"_s, u"par"_s, u"par r"_s, u"par rgbw"_s,
        u"clay sharpy"_s, u"robe 16ch"_s, u"moving head"_s, u"chauvet"_s, u"generic dimmer"_s,
        u"mega pointe"_s, u"robe robin 600"_s };
    return searches;
}

// Words that match nothing as typed, so that the typo fallback runs.
const QStringList &slips()
{
    static const QStringList searches { u"sharpie"_s, u"clay sharpie"_s, u"intimidater"_s,
        u"megapoint spoot"_s };
    return searches;
}

void buildCold(benchmark::State &state, const Library &library)
{
    qsizetype entries = 0;
    for (auto _ : state) {
        LibraryIndex index;
        index.build(library.sources, QString());
        entries = index.entries().size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["fixtures"] = double(entries);
    state.counters["files"] = double(library.files.size());
}

// The index from the cache and the search made ready over it: all a window opening waits for.
void buildWarm(benchmark::State &state, const Library &library)
{
    for (auto _ : state) {
        LibraryIndex index;
        index.build(library.sources, library.cachePath);
        const LibrarySearch search(index.entries());
        benchmark::DoNotOptimize(search.entries().size());
        if (index.counts().read != 0)
            state.SkipWithError("the cache was not used");
    }
}

// `cat` of every file the index reads, in as few processes as the command line allows.
void catFiles(benchmark::State &state, const Library &library)
{
    constexpr qsizetype PerProcess = 1000;
    for (auto _ : state) {
        for (qsizetype from = 0; from < library.files.size(); from += PerProcess) {
            QProcess cat;
            cat.setStandardOutputFile(QProcess::nullDevice());
            cat.start(u"cat"_s, library.files.mid(from, PerProcess));
            if (!cat.waitForFinished(60000) || cat.exitCode() != 0)
                state.SkipWithError("cat failed");
        }
    }
}

void searchAll(benchmark::State &state, const Library &library, const QStringList &searches)
{
    for (auto _ : state) {
        for (const QString &words : searches)
            benchmark::DoNotOptimize(library.search->find(words).size());
    }
    state.SetItemsProcessed(state.iterations() * searches.size());
}

void oneLetter(benchmark::State &state, const Library &library)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(library.search->find(u"a").size());
}

// Every file of the sources that the index looks at, for `cat`.
QStringList filesOf(const QList<LibrarySource> &sources)
{
    QStringList files;
    for (const LibrarySource &source : sources) {
        QDirIterator it(source.path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

// A made-up maker's folder of `count` small QLC+ definitions with varied words, as a user's
// own collection might be.
bool generate(const QString &folder, int count)
{
    static const char *const makers[] = { "Acme", "Zeta", "Nova Light", "Orvia", "Lumen Works",
        "Stagecraft", "Brightline", "Kestrel", "Halcyon", "Vortex FX" };
    static const char *const words[]
        = { "Spot", "Wash", "Beam", "Par", "Bar", "Profile", "Hybrid", "Pixel", "Strobe", "Blinder",
              "Zoom", "LED", "Quad", "Hex", "Mini", "Maxi", "Pro", "Flood" };
    QRandomGenerator random(count);
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        const QString maker = QLatin1StringView(makers[random.bounded(10)]);
        const QString model = QStringLiteral("%1 %2 %3")
                                  .arg(QLatin1StringView(words[random.bounded(18)]))
                                  .arg(random.bounded(100, 2000))
                                  .arg(QLatin1StringView(words[random.bounded(18)]));
        const int channels = 1 + random.bounded(24);
        QByteArray xml
            = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE FixtureDefinition>\n"
              "<FixtureDefinition xmlns=\"http://www.qlcplus.org/FixtureDefinition\">\n";
        xml += " <Manufacturer>" + maker.toUtf8() + "</Manufacturer>\n <Model>" + model.toUtf8()
            + "</Model>\n <Type>Color Changer</Type>\n";
        for (int c = 0; c < channels; ++c)
            xml += " <Channel Name=\"Dimmer " + QByteArray::number(c)
                + "\" Preset=\"IntensityDimmer\"/>\n";
        for (const int mode : { channels, std::max(1, channels / 2) }) {
            xml += " <Mode Name=\"" + QByteArray::number(mode) + " Channel\">\n";
            for (int c = 0; c < mode; ++c)
                xml += "  <Channel Number=\"" + QByteArray::number(c) + "\">Dimmer "
                    + QByteArray::number(c) + "</Channel>\n";
            xml += " </Mode>\n";
        }
        xml += "</FixtureDefinition>\n";
        QFile file(folder + QStringLiteral("/fixture-%1.qxf").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            return false;
    }
    return true;
}

void prepare(Library &library, const QString &cachePath)
{
    library.cachePath = cachePath;
    library.files = filesOf(library.sources);
    LibraryIndex index;
    index.build(library.sources, library.cachePath);
    library.search = std::make_unique<LibrarySearch>(index.entries());
    // Where a warm start's time goes, once: the index from the cache, then the search.
    QElapsedTimer clock;
    clock.start();
    LibraryIndex warm;
    warm.build(library.sources, library.cachePath);
    const qint64 built = clock.nsecsElapsed();
    const LibrarySearch search(warm.entries());
    const qint64 ready = clock.nsecsElapsed();
    std::printf("Indexed %lld fixtures from %lld files; %lld files or folders cannot be read. "
                "Warm once: index %.1f ms, search made ready %.1f ms.\n",
        qlonglong(index.entries().size()), qlonglong(index.counts().read),
        qlonglong(index.problems().size()), built / 1e6, (ready - built) / 1e6);
}

struct Figure
{
    std::string what;
    std::string benchmark;
    double limit; // microseconds; 0: printed, not judged
    double divisor = 1.0;
};

void printTargets(const std::map<std::string, std::pair<double, double>> &medians)
{
    const auto shippedSize = std::to_string(shipped().files.size()) + " files";
    std::vector<Figure> figures {
        { "cat of the same files (" + shippedSize + ")", "Cat/shipped", 0 },
        { "library index, cold (" + shippedSize + ")", "Cold/shipped", 400000.0 },
        { "library index, warm (" + shippedSize + ")", "Warm/shipped", 30000.0 },
        { "library search, per typed search (shipped)", "Typed/shipped", 2000.0,
            double(typed().size()) },
        { "library search, one letter (shipped)", "OneLetter/shipped", 2000.0 },
    };
    for (const int size : Sizes) {
        const std::string name = std::to_string(size);
        const bool largest = size == Sizes[std::size(Sizes) - 1];
        figures.push_back({ "cat of " + name + " generated files", "Cat/" + name, 0 });
        figures.push_back({ "library index, cold, " + name + " files", "Cold/" + name, 0 });
        figures.push_back(
            { "library index, warm, " + name + " files", "Warm/" + name, largest ? 150000.0 : 0 });
        figures.push_back({ "library search, per typed search, " + name, "Typed/" + name,
            largest ? 2000.0 : 0, double(typed().size()) });
        figures.push_back({ "library search, per typo search, " + name, "Slips/" + name,
            largest ? 2000.0 : 0, double(slips().size()) });
        figures.push_back({ "library search, one letter, " + name, "OneLetter/" + name, 0 });
    }
    const char *summaryPath = std::getenv("QX7_BENCH_SUMMARY");
    std::FILE *summary = summaryPath && *summaryPath ? std::fopen(summaryPath, "a") : nullptr;
    const auto report = [&](const std::string &what, const std::string &measured,
                            const std::string &target, const char *verdict) {
        std::printf(
            "  %-52s %-26s %-16s %s\n", what.c_str(), measured.c_str(), target.c_str(), verdict);
        if (summary && *verdict)
            std::fprintf(summary, "%s\t%s\t%s\t%s\n", what.c_str(), measured.c_str(),
                target.c_str(), verdict);
    };
    // On a machine busy with other work the real time is what a user waits, the CPU time what
    // the work itself costs (of this process: `cat` runs in others); judged on real time.
    std::printf(
        "\nLibrary figures (medians of %d repetitions; judged on real time)\n", repetitions());
    const auto real = [&](const std::string &name) {
        const auto found = medians.find(name);
        return found == medians.end() ? -1.0 : found->second.first;
    };
    for (const Figure &f : figures) {
        const auto found = medians.find(f.benchmark);
        const std::string target
            = f.limit > 0 ? "<= " + std::to_string(int(f.limit / 1000)) + " ms" : "";
        if (found == medians.end()) {
            report(f.what, "not run", target, f.limit > 0 ? "-" : "");
            continue;
        }
        const double ms = found->second.first / f.divisor / 1000;
        const double cpu = found->second.second / f.divisor / 1000;
        char measured[64];
        std::snprintf(measured, sizeof measured, "%.3f ms (CPU %.3f)", ms, cpu);
        report(f.what, measured, target,
            f.limit <= 0               ? ""
                : ms * 1000 <= f.limit ? "met"
                                       : "MISSED");
    }
    // Against the floor, in the same run.
    const double cold = real("Cold/shipped");
    const double cat = real("Cat/shipped");
    if (cold > 0 && cat > 0) {
        char ratio[64];
        std::snprintf(
            ratio, sizeof ratio, "%.2fx (%.1f / %.1f ms)", cold / cat, cold / 1000, cat / 1000);
        report("library index, cold / cat of the same files", ratio, "<= 6x",
            cold <= 6 * cat ? "met" : "MISSED");
    }
    // The growth: each size's time over the smallest's, per file.
    for (const char *kind : { "Cold", "Warm", "Typed" }) {
        std::string line;
        const double first = real(std::string(kind) + "/" + std::to_string(Sizes[0]));
        for (const int size : Sizes) {
            const double t = real(std::string(kind) + "/" + std::to_string(size));
            if (first <= 0 || t <= 0)
                continue;
            char part[48];
            std::snprintf(part, sizeof part, "%s%.2fx", line.empty() ? "" : " / ",
                t / first / (double(size) / Sizes[0]));
            line += part;
        }
        if (!line.empty())
            std::printf("  growth per file of %s at 2k / 8k / 32k (1.00x: linear): %s\n", kind,
                line.c_str());
    }
    if (summary)
        std::fclose(summary);
    std::fflush(stdout);
}

void registerAll(const std::string &name, const Library &library, int coldRepetitions)
{
    const auto add = [&](const std::string &kind, auto function) {
        return benchmark::RegisterBenchmark((kind + "/" + name).c_str(), function)
            ->Repetitions(repetitions())
            ->ReportAggregatesOnly(true)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("Cat", [&library](benchmark::State &s) { catFiles(s, library); })->Iterations(1);
    add("Cold", [&library](benchmark::State &s) { buildCold(s, library); })
        ->Iterations(1)
        ->Repetitions(std::min(coldRepetitions, repetitions()));
    add("Warm", [&library](benchmark::State &s) { buildWarm(s, library); })->Iterations(3);
    add("Typed", [&library](benchmark::State &s) { searchAll(s, library, typed()); });
    add("Slips", [&library](benchmark::State &s) { searchAll(s, library, slips()); });
    add("OneLetter", [&library](benchmark::State &s) { oneLetter(s, library); });
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[argc - 1], "--quick") == 0) {
        quick = true;
        --argc;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Library &library = shipped();
    for (const QString &folder : LibrarySources::qlcSystemFolders()) {
        if (QFileInfo(folder).isDir())
            library.sources << LibrarySource { LibrarySource::Kind::QlcSystem, u"QLC+"_s, folder };
    }
    if (library.sources.isEmpty())
        std::printf("The QLC+ fixture library is not installed (Debian: qlcplus-data): left "
                    "out.\n");
    for (const auto &[name, kind] : { std::pair(u"ofl"_s, LibrarySource::Kind::Ofl),
             std::pair(u"gdtf"_s, LibrarySource::Kind::Gdtf) }) {
        const QString folder = QStringLiteral(QX7_SOURCE_DIR "/data/") + name;
        if (QFileInfo(folder).isDir())
            library.sources << LibrarySource { kind, name.toUpper(), folder };
        else
            std::printf("No copy in %s: left out.\n", qPrintable(folder));
    }

    QTemporaryDir work;
    prepare(library, work.filePath(u"cache/library-index"_s));
    registerAll("shipped", library, Repetitions);
    for (const int size : Sizes) {
        const QString folder = work.filePath(QStringLiteral("generated-%1").arg(size));
        if (!generate(folder, size)) {
            std::printf(
                "Cannot write %s: the generated folders are left out.\n", qPrintable(folder));
            break;
        }
        Library &made = generated()[size];
        made.sources = { LibrarySources::folder(folder) };
        prepare(made, work.filePath(QStringLiteral("cache/library-index-%1").arg(size)));
        // The largest folder's cold index takes seconds: fewer repetitions.
        registerAll(std::to_string(size), made, size > 8000 ? 3 : Repetitions);
        if (quick)
            break;
    }

    printTargets(qx7::bench::runAll());
    return 0;
}
