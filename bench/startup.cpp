// Start-up of whole programs, watched from outside: how long each takes from its spawn to a
// visible window, and how much memory it holds once that window is up and the program is idle.
// Every program is measured the same way, whatever toolkit or version it uses: an empty Qt 6
// QMainWindow, the editor, and (where installed) a peer fixture editor.
//
// The watcher is an X client of its own. It asks the server for the creation and mapping of
// every top-level window (SubstructureNotify on the root window) and, through the DAMAGE
// extension, for the first drawing into each new one. A launch's window is the first top-level
// window, not override-redirect (no popup or tooltip), that its process maps; "visible" is that
// window mapped, "painted" is the program's first drawing into it after the map. Then the
// watcher waits until the process has used no CPU for a while and reads its resident memory
// (VmRSS, and the peak VmHWM) from /proc.
//
// Times are taken on the monotonic clock, from just before the spawn. Programs take turns,
// starting with a different one each round, so that a drifting machine load falls on all.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// One launch of one program.
struct Sample
{
    double mappedMs = -1;
    double paintedMs = -1; // -1 when the server has no DAMAGE extension
    long rssKb = -1;
    long hwmKb = -1;
};

struct Program
{
    std::string label;
    std::string path; // empty: not installed
    std::vector<Sample> samples;
};

// Reads "Key:   123 kB" from /proc/PID/status.
long statusKb(pid_t pid, const char *key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t keyLength = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, keyLength, key) == 0 && line.size() > keyLength
            && line[keyLength] == ':')
            return std::atol(line.c_str() + keyLength + 1);
    }
    return -1;
}

// User and system CPU ticks of a process, or -1 once it is gone.
long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The command name may hold spaces; the fields after it start after the last ')'.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    // Fields 3 .. 15 of stat(5); utime is the 14th, stime the 15th.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::atol(field.c_str());
        else if (i == 15)
            stime = std::atol(field.c_str());
    }
    return utime + stime;
}

class Watcher
{
public:
    bool connect()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "cannot connect to the X server (DISPLAY=%s)\n",
                std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
            return false;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pidAtom = atom("_NET_WM_PID");

        const xcb_query_extension_reply_t *damage
            = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (damage && damage->present) {
            xcb_damage_query_version_reply_t *version = xcb_damage_query_version_reply(
                m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr);
            if (version) {
                m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
                std::free(version);
            }
        }
        xcb_flush(m_connection);
        return true;
    }

    ~Watcher()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool seesPainting() const { return m_damageEvent >= 0; }

    // Spawns `path`, waits for its window and for it to be idle, and ends it.
    std::optional<Sample> measure(const std::string &path, const std::string &runtimeDir)
    {
        drain();
        m_windows.clear();

        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0
                && std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0
                && std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0)
                env.emplace_back(*e);
        }
        env.emplace_back("QT_QPA_PLATFORM=xcb");
        env.emplace_back("XDG_RUNTIME_DIR=" + runtimeDir);
        // A recovery copy the user left would be offered at start: the programs get a data
        // folder of their own, empty.
        env.emplace_back("XDG_DATA_HOME=" + runtimeDir + "/data");
        std::vector<char *> envp;
        for (std::string &e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = path;
        char *argv[] = { program.data(), nullptr };

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

        pid_t pid = 0;
        const Clock::time_point spawned = Clock::now();
        const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) {
            std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(failed));
            return std::nullopt;
        }

        Sample sample;
        const bool shown = waitForWindow(pid, spawned, sample);
        if (shown) {
            waitUntilIdle(pid);
            sample.rssKb = statusKb(pid, "VmRSS");
            sample.hwmKb = statusKb(pid, "VmHWM");
        }
        end(pid);
        if (!shown) {
            std::fprintf(stderr, "%s showed no window\n", path.c_str());
            return std::nullopt;
        }
        return sample;
    }

private:
    struct Window
    {
        std::optional<Clock::time_point> firstDamage;
    };

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    // The process that says it owns `window`, or 0 when the window does not say.
    pid_t ownerOf(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection,
            xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<uint32_t *>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    // Handles one event; returns the window of `pid` when this event mapped it.
    std::optional<xcb_window_t> handle(xcb_generic_event_t *event, pid_t pid, Clock::time_point now)
    {
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->parent == m_root && !created->override_redirect) {
                m_windows[created->window] = Window {};
                if (seesPainting()) {
                    // Reports the first drawing only: nothing here subtracts the damage.
                    xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                        XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(m_connection);
                }
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (mapped->event == m_root && !mapped->override_redirect
                && m_windows.count(mapped->window)) {
                const pid_t owner = ownerOf(mapped->window);
                if (owner == 0 || owner == pid)
                    return mapped->window;
            }
        } else if (type == m_damageEvent) {
            const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            const auto found = m_windows.find(damaged->drawable);
            if (found != m_windows.end() && !found->second.firstDamage)
                found->second.firstDamage = now;
        }
        return std::nullopt;
    }

    bool waitForWindow(pid_t pid, Clock::time_point spawned, Sample &sample)
    {
        const Clock::time_point deadline = spawned + std::chrono::seconds(30);
        std::optional<xcb_window_t> window;
        Clock::time_point mappedAt;
        pollfd fd { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const Clock::time_point now = Clock::now();
                const std::optional<xcb_window_t> mapped = handle(event, pid, now);
                std::free(event);
                if (mapped && !window) {
                    window = mapped;
                    mappedAt = now;
                    sample.mappedMs = msSince(spawned, now);
                }
            }
            if (window) {
                if (!seesPainting())
                    return true;
                const Window &w = m_windows[*window];
                if (w.firstDamage) {
                    sample.paintedMs = msSince(spawned, std::max(*w.firstDamage, mappedAt));
                    return true;
                }
            }
            if (xcb_connection_has_error(m_connection))
                return false;
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "the program ended before it showed a window\n");
                m_reaped = pid;
                return false;
            }
            poll(&fd, 1, 5);
        }
        return false;
    }

    // Idle: no CPU time used over the last 300 ms (or 5 s have passed).
    void waitUntilIdle(pid_t pid)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
        long last = cpuTicks(pid);
        int quiet = 0;
        while (quiet < 3 && Clock::now() < deadline && last >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            drain();
            const long ticks = cpuTicks(pid);
            quiet = ticks == last ? quiet + 1 : 0;
            last = ticks;
        }
    }

    void end(pid_t pid)
    {
        if (m_reaped == pid)
            return;
        kill(pid, SIGTERM);
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Let the server forget the windows before the next launch.
        sync();
    }

    void sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    int m_damageEvent = -1;
    pid_t m_reaped = 0;
    std::map<xcb_window_t, Window> m_windows;
};

struct Stats
{
    double median = -1;
    double min = -1;
    double max = -1;
    std::size_t count = 0;
};

template <typename Get> Stats statsOf(const std::vector<Sample> &samples, Get get)
{
    std::vector<double> v;
    for (const Sample &s : samples) {
        const double x = get(s);
        if (x >= 0)
            v.push_back(x);
    }
    Stats st;
    if (v.empty())
        return st;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    st.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    st.min = v.front();
    st.max = v.back();
    st.count = n;
    return st;
}

// The figure a target judges: first painted where the server tells, else mapped.
double visibleMs(const Sample &s)
{
    return s.paintedMs >= 0 ? s.paintedMs : s.mappedMs;
}
double rssMb(const Sample &s)
{
    return s.rssKb < 0 ? -1 : double(s.rssKb) / 1024.0;
}
double hwmMb(const Sample &s)
{
    return s.hwmKb < 0 ? -1 : double(s.hwmKb) / 1024.0;
}

void printRow(const char *what, const Stats &s, const char *unit)
{
    if (s.count == 0) {
        std::printf("    %-40s %10s\n", what, "not measured");
        return;
    }
    std::printf("    %-40s %10.2f %-3s (%.2f .. %.2f, n=%zu)\n", what, s.median, unit, s.min, s.max,
        s.count);
}

// Prints a ratio against its target, and adds it to the summary file when there is one.
void judge(std::FILE *summary, const std::string &figure, const Stats &ours, const Stats &theirs,
    const char *unit, double limit, const std::string &versus, const char *missingReason)
{
    char target[96];
    std::snprintf(target, sizeof target, "<= %.2fx %s", limit, versus.c_str());
    char measured[96];
    const char *verdict = nullptr;
    if (ours.count == 0 || theirs.count == 0 || theirs.median <= 0) {
        std::snprintf(measured, sizeof measured, "%s", missingReason);
        verdict = "-";
    } else {
        const double ratio = ours.median / theirs.median;
        std::snprintf(measured, sizeof measured, "%.2fx (%.1f / %.1f %s)", ratio, ours.median,
            theirs.median, unit);
        verdict = ratio <= limit ? "met" : "MISSED";
    }
    std::printf("  %-44s %-28s %-30s %s\n", figure.c_str(), measured, target, verdict);
    if (summary)
        std::fprintf(summary, "%s\t%s\t%s\t%s\n", figure.c_str(), measured, target, verdict);
}

int usage()
{
    std::fprintf(stderr,
        "usage: qx7-startup [--runs N] --empty PATH --editor PATH [--peer PATH]\n"
        "Runs under an X server (DISPLAY). An empty --peer means not installed.\n"
        "QX7_BENCH_SUMMARY names a file to add the judged figures to.\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 15;
    Program empty { "empty Qt 6 QMainWindow", {}, {} };
    Program editor { "editor", {}, {} };
    Program peer { "QLC+ Fixture Definition Editor", {}, {} };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (arg == "--runs")
            runs = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--empty")
            empty.path = value;
        else if (arg == "--editor")
            editor.path = value;
        else if (arg == "--peer")
            peer.path = value;
        else
            return usage();
    }
    if (empty.path.empty() || editor.path.empty())
        return usage();

    Watcher watcher;
    if (!watcher.connect())
        return 1;
    char runtimeTemplate[] = "/tmp/qx7-startup-XXXXXX";
    const char *runtimeDir = mkdtemp(runtimeTemplate);
    if (!runtimeDir) {
        std::perror("mkdtemp");
        return 1;
    }

    std::vector<Program *> programs = { &empty, &editor };
    if (!peer.path.empty())
        programs.push_back(&peer);

    std::printf("Start-up of whole programs under X (DISPLAY=%s): %d launches of each, taking "
                "turns%s\n",
        std::getenv("DISPLAY"), runs,
        watcher.seesPainting() ? "" : "; no DAMAGE extension, so no first paint");
    std::fflush(stdout);
    int status = 0;
    // One launch of each first, unmeasured, so that all find their libraries and font caches
    // warm. A peer that shows no window is left out; our own programs must.
    for (Program *p : std::vector<Program *>(programs)) {
        if (!watcher.measure(p->path, runtimeDir)) {
            std::fprintf(stderr, "cannot measure %s (%s)\n", p->label.c_str(), p->path.c_str());
            if (p == &peer)
                programs.pop_back();
            else
                status = 1;
        }
    }
    if (status == 0) {
        for (int i = 0; i < runs; ++i) {
            for (std::size_t k = 0; k < programs.size(); ++k) {
                Program *p = programs[(std::size_t(i) + k) % programs.size()];
                if (std::optional<Sample> s = watcher.measure(p->path, runtimeDir))
                    p->samples.push_back(*s);
                else if (p != &peer)
                    status = 1;
            }
        }
    }
    rmdir(runtimeDir);

    std::printf("\n    %-40s %10s     (min .. max, launches)\n", "", "median");
    for (const Program *p : { &empty, &editor, &peer }) {
        if (p->path.empty()) {
            std::printf("  %s: not installed\n", p->label.c_str());
            continue;
        }
        std::printf("  %s (%s)\n", p->label.c_str(), p->path.c_str());
        printRow("spawn to window mapped",
            statsOf(p->samples, [](const Sample &s) { return s.mappedMs; }), "ms");
        printRow("spawn to window first painted",
            statsOf(p->samples, [](const Sample &s) { return s.paintedMs; }), "ms");
        printRow("resident memory when idle (VmRSS)", statsOf(p->samples, rssMb), "MB");
        printRow("peak resident memory (VmHWM)", statsOf(p->samples, hwmMb), "MB");
    }

    std::FILE *summary = nullptr;
    if (const char *path = std::getenv("QX7_BENCH_SUMMARY"); path && *path)
        summary = std::fopen(path, "a");
    const char *visible = watcher.seesPainting() ? "first painted" : "mapped";
    std::printf("\n  Against the targets (whole processes, Xvfb; start-up to %s, memory VmRSS "
                "when idle)\n",
        visible);
    const Stats editorStart = statsOf(editor.samples, visibleMs);
    const Stats editorRss = statsOf(editor.samples, rssMb);
    const char *peerMissing = peer.path.empty() ? "not installed" : "not measured";
    judge(summary, "start-up to a visible window / empty", editorStart,
        statsOf(empty.samples, visibleMs), "ms", 2.0, "empty", "not measured");
    judge(summary, "start-up to a visible window / QLC+", editorStart,
        statsOf(peer.samples, visibleMs), "ms", 0.6, "QLC+", peerMissing);
    judge(summary, "resident memory after start-up / empty", editorRss,
        statsOf(empty.samples, rssMb), "MB", 1.7, "empty", "not measured");
    judge(summary, "resident memory after start-up / QLC+", editorRss, statsOf(peer.samples, rssMb),
        "MB", 0.5, "QLC+", peerMissing);
    if (summary)
        std::fclose(summary);
    std::fflush(stdout);
    return status;
}
