// Times `ldf import --all-modes --into DIR` over a whole fixture library, as a user runs it: a
// whole process, every file of the folders given (any format the import reads) on one command
// line, into an empty folder each time. One unmeasured run warms the caches; the median of the
// runs is judged against the target.
//
//   qx7-bench-import --ldf PATH --name NAME --target SECONDS [--runs N] FOLDER...
#include "formats/formats.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace qx7;

namespace {

// One timed import: the wall-clock seconds of the whole ldf process, the number of files it left
// in the target folder, and its exit code, which stays -1 when no temporary folder could be made
// or the process did not exit normally.
struct Run
{
    double seconds = 0;
    qsizetype profiles = 0;
    int exitCode = -1;
};

// Each call imports into a fresh temporary folder, so every run starts empty and the profile count
// belongs to this run alone; if the folder cannot be made, the default Run is returned with 0
// seconds.
Run importOnce(const QString &ldf, const QStringList &files)
{
    Run run;
    QTemporaryDir into;
    if (!into.isValid())
        return run;
    QProcess process;
    // Output is discarded, so QProcess does not gather it in memory while the run is timed.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    // The clock starts before start(), so the timed span includes launching the process, as a
    // user's run does.
    clock.start();
    process.start(ldf,
        QStringList { QStringLiteral("import") } + files
            + QStringList { QStringLiteral("--all-modes"), QStringLiteral("--into"), into.path() });
    process.waitForFinished(-1);
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    // A crash reports -1 rather than whatever exit code QProcess holds for it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Only regular files at the top of the folder are counted as profiles.
    run.profiles = QDir(into.path()).entryList(QDir::Files).size();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(
        { QStringLiteral("ldf"), QStringLiteral("The ldf program."), QStringLiteral("path") });
    parser.addOption(
        { QStringLiteral("name"), QStringLiteral("The library's name."), QStringLiteral("name") });
    parser.addOption(
        { QStringLiteral("target"), QStringLiteral("Seconds."), QStringLiteral("seconds") });
    parser.addOption({ QStringLiteral("runs"), QStringLiteral("Measured runs."),
        QStringLiteral("n"), QStringLiteral("5") });
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Library folders."));
    parser.process(app);
    const QString ldf = parser.value(QStringLiteral("ldf"));
    const QString name = parser.value(QStringLiteral("name"));
    const double target = parser.value(QStringLiteral("target")).toDouble();
    // At least one run, so the median index is always valid; a "--runs" value that is not a number
    // gives 0 and becomes 1.
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());

    QStringList files;
    for (const QString &folder : parser.positionalArguments()) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Only files whose suffix the import knows go on the command line.
            if (Import::formatForSuffix(file))
                files << file;
        }
    }
    // Sorting gives the same command line on every run, whatever order the directories are walked
    // in.
    files.sort();
    const QString what = QStringLiteral("ldf import --all-modes, %1").arg(name);
    const char *summaryPath = std::getenv("QX7_BENCH_SUMMARY");
    // With QX7_BENCH_SUMMARY set to a non-empty path, one tab-separated line is appended there;
    // unset or empty, nothing is written.
    std::FILE *summary = summaryPath && *summaryPath ? std::fopen(summaryPath, "a") : nullptr;
    if (files.isEmpty() || ldf.isEmpty()) {
        std::printf("%s: no files to import\n", qPrintable(what));
        if (summary)
            std::fprintf(summary, "%s\tno files\t<= %.1f s\t-\n", qPrintable(what), target);
        return 1;
    }

    // This run is not measured; it only fills the caches before the measured runs.
    importOnce(ldf, files); // caches warm
    QList<double> seconds;
    Run last;
    for (int i = 0; i < runs; ++i) {
        last = importOnce(ldf, files);
        seconds << last.seconds;
    }
    std::sort(seconds.begin(), seconds.end());
    // Seconds are sorted, so with 5 runs index 2 is the third fastest; with 4 runs index 2 is the
    // slower of the two middle values.
    const double median = seconds[seconds.size() / 2];
    // The profile count and exit status shown are those of the last measured run only.
    std::printf("%s: %lld files, %lld profiles (exit status %d); median %.2f s of %d runs "
                "(%.2f to %.2f s); target <= %.1f s\n",
        qPrintable(what), static_cast<long long>(files.size()),
        static_cast<long long>(last.profiles), last.exitCode, median, runs, seconds.first(),
        seconds.last(), target);
    if (summary) {
        std::fprintf(summary, "%s\t%.2f s (%lld profiles)\t<= %.1f s\t%s\n", qPrintable(what),
            median, static_cast<long long>(last.profiles), target,
            median <= target ? "met" : "MISSED");
        std::fclose(summary);
    }
    // The exit code does not depend on the target; the verdict appears only in the printed line
    // and the summary line.
    return 0;
}
