// The editor probe: how long the editor takes from its launch to its first painted window, what
// it holds in memory, and how long opening the largest fixture and switching pages take, each
// next to an empty Qt 6 QMainWindow measured the same way in the same run.
//
// Run without arguments it is the driver: it writes the full fixture to a profile, launches
// itself as a child many times in both modes (alternating, so that a drifting machine load
// falls on both), and prints the medians. A child measures one launch and prints key=value
// lines.
//
// "First painted" is the end of the first frame, not the first paint event: an event filter
// sees the window's first Paint event, which starts the frame; its children are painted and the
// frame is flushed to the platform within the same update, so a zero timer queued from the
// filter fires once the frame is complete. Launch times are taken on the system-wide monotonic
// clock, from just before the driver spawns the child.

#include "editortexts.h"
#include "fullfixture.h"
#include "mainwindow.h"
#include "model/fixture.h"
#include "profile/profilewriter.h"
#include "session/recoverystore.h"
#include "session/userdialogs.h"
#include "startup.h"
#include "summary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace qx7;
using namespace Qt::StringLiterals;
using bench::printTarget;

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Peak resident memory of this process so far, in kB.
qint64 peakResidentKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void put(const char *key, qint64 value)
{
    std::printf("%s=%lld\n", key, static_cast<long long>(value));
}

// --- child ---

// Calls `done` once the first frame of `window` is complete.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget *window, std::function<void()> done) : m_done(std::move(done))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, m_done);
        }
        return false;
    }

private:
    std::function<void()> m_done;
    bool m_seen = false;
};

// Counts every paint of the application, so that a step can wait for the frame it caused.
class PaintCounter : public QObject
{
public:
    PaintCounter() { qApp->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }

    int count = 0;
};

// Answers "Open . . ." with the probe's profile; never shows a dialog.
class ProbeDialogs : public UserDialogs
{
public:
    explicit ProbeDialogs(QString openPath) : m_openPath(std::move(openPath)) { }

    void showError(const QString &message) override { errors << message; }
    bool askOkCancel(const QString &) override { return false; }
    std::optional<QString> askSaveFileName() override { return std::nullopt; }
    std::optional<QString> askOpenFileName() override { return m_openPath; }
    std::optional<int> askChoice(const QString &, const QStringList &) override
    {
        return std::nullopt;
    }
    void showInformation(const QString &message) override { errors << message; }

    QStringList errors;

private:
    QString m_openPath;
};

// Presses a button and waits until the frame it caused is painted and flushed. Returns the
// time in microseconds, or -1 when nothing was painted or `ready` never held. Kept apart from
// what comes before the press, so that a profiler can count it alone
// (valgrind --toggle-collect='*timedPress*').
Q_NEVER_INLINE qint64 timedPress(
    QAbstractButton *button, PaintCounter &paints, const std::function<bool()> &ready)
{
    const int before = paints.count;
    const QDeadlineTimer deadline(5000);
    const qint64 start = monotonicNs();
    button->click();
    // One pass over the pending events at a time: a pass returns once the update it handled
    // has painted and flushed its whole frame, and leaves what was posted meanwhile (the work
    // the editor does once a frame is on screen) to the next pass.
    while ((paints.count == before || !ready()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const qint64 end = monotonicNs();
    if (paints.count == before || !ready())
        return -1;
    return (end - start) / 1000;
}

qint64 pressAndPaint(QWidget *window, const QString &button, PaintCounter &paints,
    const std::function<bool()> &ready)
{
    auto *b = window->findChild<QAbstractButton *>(button);
    if (!b)
        return -1;
    // What the editor queued for itself is done before the press, as it is long before a user's
    // next click: the derived pages it makes after its first frame, the pages it draws ahead
    // after an open.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return timedPress(b, paints, ready);
}

// Types one key into `box` and waits until the frame it caused is painted: microseconds, or -1.
Q_NEVER_INLINE qint64 timedKey(QWidget *box, int key, const QString &text, PaintCounter &paints)
{
    const int before = paints.count;
    const QDeadlineTimer deadline(5000);
    const qint64 start = monotonicNs();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
    while (paints.count == before && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const qint64 end = monotonicNs();
    return paints.count == before ? -1 : (end - start) / 1000;
}

// The median time of a keystroke into channel 1's label, to the screen: a letter, then its
// Backspace, over and over, as a user types and mends a label.
qint64 typingMedian(QWidget *window, PaintCounter &paints)
{
    auto *box = window->findChild<QLineEdit *>(u"labelBox1"_s);
    if (!box || !box->isVisible())
        return -1;
    box->setFocus();
    // Room for the letter: the full fixture's labels are as long as a label may be.
    box->selectAll();
    if (timedKey(box, Qt::Key_Backspace, QString(), paints) < 0)
        return -1;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::vector<qint64> keys;
    // Ends on a letter, so that the work holds a change.
    for (int i = 0; i < 41; ++i) {
        const qint64 us = i % 2 == 0 ? timedKey(box, Qt::Key_X, u"x"_s, paints)
                                     : timedKey(box, Qt::Key_Backspace, QString(), paints);
        if (us < 0)
            return -1;
        keys.push_back(us);
    }
    std::nth_element(keys.begin(), keys.begin() + keys.size() / 2, keys.end());
    return keys[keys.size() / 2];
}

// The longest pass of the event loop from the end of the typing until the recovery copy is on
// the disk: what a keystroke falling on that moment waits for.
qint64 recoveryWriteUs(const RecoveryStore &store)
{
    const QDeadlineTimer deadline(5000);
    qint64 longest = 0;
    while (!QFileInfo::exists(store.copyPath())) {
        if (deadline.hasExpired())
            return -1;
        const qint64 start = monotonicNs();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, (monotonicNs() - start) / 1000);
        QThread::msleep(1);
    }
    // The pass that hears of the write's end.
    const qint64 start = monotonicNs();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return std::max(longest, (monotonicNs() - start) / 1000);
}

// When a child reached each step of its start-up.
struct Steps
{
    qint64 main = 0; // main() entered: the program and its libraries are loaded
    qint64 app = 0; // QApplication made
    qint64 built = 0; // window made
    qint64 shown = 0; // show() returned
};

Steps steps;

void afterStartup()
{
    put("main_ns", steps.main);
    put("app_ns", steps.app);
    put("built_ns", steps.built);
    put("shown_ns", steps.shown);
    put("painted_ns", monotonicNs());
    put("hwm_startup_kb", peakResidentKb());
}

// An empty QMainWindow, or one that shows a line of text: the least any window with text pays,
// since the first text to measure or draw loads the system's fonts.
int emptyChild(int argc, char **argv, bool withText)
{
    QApplication app(argc, argv);
    steps.app = monotonicNs();
    QMainWindow window;
    if (withText)
        window.setCentralWidget(new QLabel(Text::windowCaption()));
    steps.built = monotonicNs();
    FirstFrame first(&window, [&] {
        afterStartup();
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    window.show();
    steps.shown = monotonicNs();
    return app.exec();
}

int editorChild(int argc, char **argv, const QString &openPath, int rounds)
{
    QApplication app(argc, argv);
    steps.app = monotonicNs();
    setApplicationTitle();
    ProbeDialogs dialogs(openPath);
    MainWindow window(dialogs);
    steps.built = monotonicNs();
    FirstFrame first(&window, [&] {
        afterStartup();
        if (openPath.isEmpty()) {
            // Start-up only, for a profiler.
            std::fflush(stdout);
            QCoreApplication::quit();
            return;
        }
        PaintCounter paints;
        const auto pageShown = [&](const char *name) {
            return [&window, name] {
                const QWidget *page = window.findChild<QWidget *>(QLatin1StringView(name));
                return page && page->isVisible();
            };
        };
        bool failed = false;
        const auto report = [&failed](const char *key, qint64 us) {
            failed = failed || us < 0;
            put(key, us);
        };
        report("open_us", pressAndPaint(&window, u"openButton"_s, paints, [&] {
            return window.fixture().channelCount == MaxChannels;
        }));
        put("hwm_open_kb", peakResidentKb());
        for (const QString &message : std::as_const(dialogs.errors))
            std::fprintf(stderr, "the open said: %s\n", qPrintable(message));

        for (int round = 0; round < rounds; ++round) {
            report("switch_colourmix_us",
                pressAndPaint(&window, u"colourMixButton"_s, paints, pageShown("colourMixPage")));
            report("switch_goboshow_us",
                pressAndPaint(&window, u"goboShowButton"_s, paints, pageShown("goboShowPage")));
            report("switch_main_us",
                pressAndPaint(
                    &window, u"fixturePropertiesButton"_s, paints, pageShown("channelPage")));
        }
        put("hwm_switched_kb", peakResidentKb());

        // Typing a label, without a recovery copy and with one (as the editor starts): the copy
        // is written once the typing stops, never on a keystroke.
        report("type_plain_us", typingMedian(&window, paints));
        QTemporaryDir copies;
        RecoveryStore store(copies.filePath(u"recovery"_s));
        window.setRecovery(&store);
        report("type_recovery_us", typingMedian(&window, paints));
        report("recovery_write_us", recoveryWriteUs(store));
        std::fflush(stdout);
        // A probe that could not open the fixture or reach a page measured nothing worth
        // printing: say so through the exit code.
        QCoreApplication::exit(failed || !dialogs.errors.isEmpty() ? 3 : 0);
    });
    window.show();
    steps.shown = monotonicNs();
    return app.exec();
}

// --- driver ---

struct Launch
{
    bool ok = false;
    QMap<QString, QList<qint64>> values; // a key printed once per round holds each round
};

// How the children run: the platform to measure, and a runtime directory of their own so that
// Qt has nothing to warn about on their way up.
struct ChildSetup
{
    QString platform;
    QString runtimeDir;
};

Launch launch(const QStringList &arguments, const ChildSetup &setup)
{
    Launch result;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, setup.platform);
    env.insert(u"XDG_RUNTIME_DIR"_s, setup.runtimeDir);
    // A recovery copy the user left would be offered at start: the editor gets a data folder of
    // its own, empty.
    env.insert(u"XDG_DATA_HOME"_s, setup.runtimeDir + u"/data"_s);
    child.setProcessEnvironment(env);
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(arguments);
    const qint64 spawned = monotonicNs();
    child.start();
    const bool finished = child.waitForFinished(60000);
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        if (!finished) {
            child.kill();
            child.waitForFinished();
        }
        // What the child said is only of interest when it failed.
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        return result;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QString key = QString::fromLatin1(line.left(eq));
        qint64 value = line.mid(eq + 1).toLongLong();
        if (key.endsWith(u"_ns"_s)) {
            // Times since the spawn, in microseconds.
            value = (value - spawned) / 1000;
        }
        result.values[key].push_back(value);
    }
    result.ok = result.values.contains(u"painted_ns"_s);
    return result;
}

double medianOf(std::vector<qint64> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2.0;
}

struct Series
{
    std::vector<qint64> all;
    double median() const { return medianOf(all); }
    qint64 min() const { return all.empty() ? -1 : *std::min_element(all.begin(), all.end()); }
    qint64 max() const { return all.empty() ? -1 : *std::max_element(all.begin(), all.end()); }
};

void printRow(const char *what, const Series &s, const char *unit, double scale)
{
    if (s.all.empty() || s.min() < 0) {
        std::printf("  %-44s %10s\n", what, "not measured");
        return;
    }
    std::printf("  %-44s %10.2f %-3s (%.2f .. %.2f, n=%zu)\n", what, s.median() / scale, unit,
        double(s.min()) / scale, double(s.max()) / scale, s.all.size());
}

bool writeFullProfile(const QString &path)
{
    Fixture f = bench::fullFixture();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ProfileWriter::buildProfile(f)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int driver(const QString &platform, int runs, int rounds)
{
    QTemporaryDir dir;
    const ChildSetup setup { platform, dir.filePath(u"runtime"_s) };
    if (!QDir().mkdir(setup.runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(setup.runtimeDir));
        return 1;
    }
    const QString profilePath = dir.filePath(u"FULL36.LDF"_s);
    if (!writeFullProfile(profilePath))
        return 1;
    const QStringList emptyArgs = { u"--child"_s, u"empty"_s };
    const QStringList textArgs = { u"--child"_s, u"text"_s };
    const QStringList editorArgs = { u"--child"_s, u"editor"_s, u"--open"_s, profilePath,
        u"--rounds"_s, QString::number(rounds) };

    std::printf("Editor probe on the %s platform: %d launches of each mode, Qt %s\n",
        qPrintable(platform), runs, qVersion());
    std::fflush(stdout);
    // One launch of each first, so that both find the libraries in the page cache.
    if (!launch(emptyArgs, setup).ok || !launch(textArgs, setup).ok
        || !launch(editorArgs, setup).ok) {
        std::fprintf(stderr, "a probe child failed on the %s platform\n", qPrintable(platform));
        return 1;
    }

    // Per mode, each figure over the launches. A figure a child prints once per round keeps
    // its first round (the one a user meets; later rounds find every page built and every
    // glyph cached) apart from the median of the later ones.
    QMap<QString, Series> empty, text, editor;
    const auto collect = [](const Launch &l, QMap<QString, Series> &into) {
        for (auto it = l.values.cbegin(); it != l.values.cend(); ++it) {
            const QList<qint64> &v = it.value();
            into[it.key()].all.push_back(v.front());
            if (v.size() > 1) {
                into[it.key() + u"_later"_s].all.push_back(
                    qint64(medianOf(std::vector<qint64>(v.begin() + 1, v.end()))));
            }
        }
    };
    // The modes take turns, starting with a different one each time.
    const QList<std::pair<const QStringList *, QMap<QString, Series> *>> modes
        = { { &emptyArgs, &empty }, { &textArgs, &text }, { &editorArgs, &editor } };
    for (int i = 0; i < runs; ++i) {
        for (qsizetype k = 0; k < modes.size(); ++k) {
            const auto &[arguments, into] = modes[(i + k) % modes.size()];
            const Launch l = launch(*arguments, setup);
            if (!l.ok) {
                std::fprintf(stderr, "a probe child failed\n");
                return 1;
            }
            collect(l, *into);
        }
    }

    const struct
    {
        const char *key;
        const char *what;
    } startup[] = {
        { "main_ns", "launch to main()" },
        { "app_ns", "launch to QApplication made" },
        { "built_ns", "launch to window made" },
        { "shown_ns", "launch to window shown" },
        { "painted_ns", "launch to first painted" },
    };
    std::printf("\n  %-44s %10s     (min .. max, launches)\n", "", "median");
    for (auto *mode : { &empty, &text, &editor }) {
        std::printf("  %s\n",
            mode == &empty      ? "empty QMainWindow"
                : mode == &text ? "QMainWindow with one line of text"
                                : "editor");
        for (const auto &step : startup)
            printRow(step.what, mode->value(QLatin1StringView(step.key)), "ms", 1000.0);
        printRow("peak RSS after start-up (VmHWM)", mode->value(u"hwm_startup_kb"_s), "MB", 1024.0);
    }
    const auto row = [&](const char *what, const char *key, const char *unit, double scale) {
        printRow(what, editor.value(QLatin1StringView(key)), unit, scale);
    };
    row("open the full fixture, painted", "open_us", "ms", 1000.0);
    row("peak RSS after the open (VmHWM)", "hwm_open_kb", "MB", 1024.0);
    row("peak RSS after the page switches", "hwm_switched_kb", "MB", 1024.0);
    row("first switch to RGBWAU, painted", "switch_colourmix_us", "ms", 1000.0);
    row("first switch to Gobo--Show, painted", "switch_goboshow_us", "ms", 1000.0);
    row("first switch back to the channels, painted", "switch_main_us", "ms", 1000.0);
    row("later switches to RGBWAU", "switch_colourmix_us_later", "ms", 1000.0);
    row("later switches to Gobo--Show", "switch_goboshow_us_later", "ms", 1000.0);
    row("later switches back to the channels", "switch_main_us_later", "ms", 1000.0);
    row("a keystroke into a label, painted", "type_plain_us", "ms", 1000.0);
    row("the same with the recovery copy on", "type_recovery_us", "ms", 1000.0);
    row("the longest pass while the copy is written", "recovery_write_us", "ms", 1000.0);

    std::printf("\n  Against the targets (%s)\n", qPrintable(platform));
    const auto ratio = [&](const QMap<QString, Series> &base, const char *key) {
        const Series a = editor.value(QLatin1StringView(key));
        const Series b = base.value(QLatin1StringView(key));
        return a.min() < 0 || b.min() < 0 || b.median() <= 0 ? -1.0 : a.median() / b.median();
    };
    printTarget("start-up / empty window", ratio(empty, "painted_ns"), 2.0, "x");
    printTarget("RSS after start-up / empty window", ratio(empty, "hwm_startup_kb"), 1.7, "x");
    std::printf("  %-44s %10.2fx  (the window with text: %.2fx the empty one)\n",
        "start-up / window with one line of text", ratio(text, "painted_ns"),
        text.value(u"painted_ns"_s).median() / empty.value(u"painted_ns"_s).median());
    const auto ms = [&](const char *key) {
        const Series s = editor.value(QLatin1StringView(key));
        return s.min() < 0 ? -1.0 : s.median() / 1000.0;
    };
    // Judged in the closing table: every switch with its repaint, and the open.
    const auto summary = [&platform](const char *what) {
        return QString::fromLatin1(what) + u" ("_s + platform + u')';
    };
    struct Judged
    {
        const char *what;
        const char *key;
        double target;
        const char *summary;
    };
    const Judged judged[] = {
        { "first switch to RGBWAU", "switch_colourmix_us", 8.0,
            "page switch, painted: first to RGBWAU" },
        { "first switch to Gobo--Show", "switch_goboshow_us", 8.0,
            "page switch, painted: first to Gobo--Show" },
        { "first switch back to the channels", "switch_main_us", 8.0,
            "page switch, painted: first back to channels" },
        { "later switches to RGBWAU", "switch_colourmix_us_later", 8.0,
            "page switch, painted: later to RGBWAU" },
        { "later switches to Gobo--Show", "switch_goboshow_us_later", 8.0,
            "page switch, painted: later to Gobo--Show" },
        { "later switches back to the channels", "switch_main_us_later", 8.0,
            "page switch, painted: later back to channels" },
        { "open the full fixture, painted", "open_us", 50.0, "open the fullest fixture, painted" },
        // A frame at 60 Hz: typing must not wait for the copy, nor the copy stall a keystroke.
        { "a keystroke, recovery copy on", "type_recovery_us", 16.7,
            "keystroke into a label, painted, recovery copy on" },
        { "the longest pass while the copy is written", "recovery_write_us", 16.7,
            "recovery copy of the fullest fixture written" },
    };
    for (const Judged &j : judged)
        printTarget(j.what, ms(j.key), j.target, " ms", summary(j.summary));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    steps.main = monotonicNs();
    // A child builds its QApplication first, as the editor's main() does: nothing else may run
    // before it that the editor does not run.
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        if (qstrcmp(argv[2], "empty") == 0 || qstrcmp(argv[2], "text") == 0)
            return emptyChild(argc, argv, qstrcmp(argv[2], "text") == 0);
        QString openPath;
        int rounds = 1;
        for (int i = 3; i + 1 < argc; i += 2) {
            if (qstrcmp(argv[i], "--open") == 0)
                openPath = QString::fromLocal8Bit(argv[i + 1]);
            else if (qstrcmp(argv[i], "--rounds") == 0)
                rounds = qMax(1, QByteArray(argv[i + 1]).toInt());
        }
        return editorChild(argc, argv, openPath, rounds);
    }

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Launches the editor and an empty Qt window many times and prints the medians."_s);
    parser.addHelpOption();
    const QCommandLineOption platformOption(
        u"platform"_s, u"Qt platform of the children."_s, u"name"_s, u"offscreen"_s);
    const QCommandLineOption runsOption(u"runs"_s, u"Launches of each mode."_s, u"n"_s, u"15"_s);
    const QCommandLineOption roundsOption(
        u"rounds"_s, u"Page-switch rounds per launch."_s, u"n"_s, u"5"_s);
    // For a profiler, which runs one child by hand: "--child editor --open PATH".
    const QCommandLineOption writeOption(
        u"write-profile"_s, u"Only write the full fixture's profile to a file."_s, u"path"_s);
    parser.addOptions({ platformOption, runsOption, roundsOption, writeOption });
    parser.process(app);
    if (parser.isSet(writeOption))
        return writeFullProfile(parser.value(writeOption)) ? 0 : 1;
    return driver(parser.value(platformOption), qMax(1, parser.value(runsOption).toInt()),
        qMax(1, parser.value(roundsOption).toInt()));
}
