#pragma once

// An OLA daemon of the test's own, and an OLA client that reads back what it was sent.
//
// No DMX may leave the machine: the daemon gets a fresh config folder in which every plugin
// that can reach a network or a USB device is disabled and only the dummy plugin is on, listens
// for clients on a port the test chose, has no web server and no DNS-SD, runs as nobody when
// the test runs as root (olad refuses root), and is killed at the end. Before a test sends
// anything, start() asks the daemon itself which plugins are active and refuses to go on when
// any but the dummy is.

#include <ola/Callback.h>
#include <ola/DmxBuffer.h>
#include <ola/client/OlaClient.h>
#include <ola/io/SelectServer.h>
#include <ola/network/SocketAddress.h>
#include <ola/network/TCPSocket.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qx7::test {

// typical.LDF's defaults: Pan 128, Tilt 128, Red, Green, Blue and Gobo at 0.
inline const QByteArray TypicalDefaults("\x80\x80\0\0\0\0", 6);

// A universe's 512 slots with `levels` from `address` (1-based) on, every other slot 0.
inline QByteArray slotsAt(int address, const QByteArray &levels)
{
    QByteArray universe(512, '\0');
    universe.replace(address - 1, levels.size(), levels);
    return universe;
}

// Every plugin of Debian's olad 0.10 except the dummy; each would write its config enabled if
// it found none. start() refuses any plugin it does not know that turns out active.
inline const QStringList &outsidePlugins()
{
    static const QStringList names { "artnet", "e131", "espnet", "ftdidmx", "gpio", "karate",
        "kinet", "milinst", "opendmx", "openpixelcontrol", "osc", "pathport", "renard", "sandnet",
        "shownet", "spi", "stageprofi", "uartdmx", "usbdmx", "usbserial", "dmx4linux", "nanoleaf" };
    return names;
}

// A client of the daemon on its client port, for the test's own questions.
class OlaReader
{
public:
    bool connect(int port)
    {
        m_socket.reset(ola::network::TCPSocket::Connect(
            ola::network::IPV4SocketAddress(ola::network::IPV4Address::Loopback(), port)));
        if (!m_socket)
            return false;
        m_client = std::make_unique<ola::client::OlaClient>(m_socket.get());
        if (!m_client->Setup())
            return false;
        return m_ss.AddReadDescriptor(m_socket.get());
    }

    ~OlaReader()
    {
        if (m_socket)
            m_ss.RemoveReadDescriptor(m_socket.get());
        if (m_client)
            m_client->Stop();
    }

    // The universe's 512 slots as the daemon holds them; nothing when it does not answer.
    std::optional<QByteArray> fetch(unsigned universe)
    {
        struct Answer
        {
            std::optional<QByteArray> data;
            ola::io::SelectServer *ss;
            void take(const ola::client::Result &result, const ola::client::DMXMetadata &,
                const ola::DmxBuffer &buffer)
            {
                if (result.Success()) {
                    QByteArray dmx(512, '\0');
                    for (unsigned i = 0; i < buffer.Size() && i < 512; ++i)
                        dmx[i] = static_cast<char>(buffer.Get(i));
                    data = dmx;
                }
                ss->Terminate();
            }
        } answer { std::nullopt, &m_ss };
        m_client->FetchDMX(universe, ola::NewSingleCallback(&answer, &Answer::take));
        runUntilAnswered();
        return answer.data;
    }

    // Patches the dummy device's output port to `universe`, so that the daemon keeps the
    // universe when no client sends to it.
    bool patchDummy(unsigned universe)
    {
        struct Answer
        {
            bool ok = false;
            ola::io::SelectServer *ss;
            void take(const ola::client::Result &result)
            {
                ok = result.Success();
                ss->Terminate();
            }
        } answer { false, &m_ss };
        m_client->Patch(1, 0, ola::client::OUTPUT_PORT, ola::client::PATCH, universe,
            ola::NewSingleCallback(&answer, &Answer::take));
        runUntilAnswered();
        return answer.ok;
    }

    // The names of the plugins the daemon runs; nothing when it does not answer.
    std::optional<QStringList> activePlugins()
    {
        struct List
        {
            std::vector<ola::client::OlaPlugin> plugins;
            bool ok = false;
            ola::io::SelectServer *ss;
            void take(
                const ola::client::Result &result, const std::vector<ola::client::OlaPlugin> &found)
            {
                ok = result.Success();
                plugins = found;
                ss->Terminate();
            }
        } list { {}, false, &m_ss };
        m_client->FetchPluginList(ola::NewSingleCallback(&list, &List::take));
        runUntilAnswered();
        if (!list.ok)
            return std::nullopt;
        QStringList active;
        for (const ola::client::OlaPlugin &plugin : list.plugins) {
            struct State
            {
                bool ok = false;
                bool active = false;
                ola::io::SelectServer *ss;
                void take(const ola::client::Result &result, const ola::client::PluginState &s)
                {
                    ok = result.Success();
                    active = s.active || s.enabled;
                    ss->Terminate();
                }
            } state { false, false, &m_ss };
            m_client->FetchPluginState(static_cast<ola::ola_plugin_id>(plugin.Id()),
                ola::NewSingleCallback(&state, &State::take));
            runUntilAnswered();
            if (!state.ok)
                return std::nullopt;
            if (state.active)
                active << QString::fromStdString(plugin.Name());
        }
        return active;
    }

private:
    void runUntilAnswered()
    {
        const ola::thread::timeout_id limit = m_ss.RegisterSingleTimeout(
            3000, ola::NewSingleCallback(&m_ss, &ola::io::SelectServer::Terminate));
        m_ss.Run();
        m_ss.RemoveTimeout(limit);
    }

    ola::io::SelectServer m_ss;
    std::unique_ptr<ola::network::TCPSocket> m_socket;
    std::unique_ptr<ola::client::OlaClient> m_client;
};

class TestOlad
{
public:
    static constexpr unsigned Universe = 7;

    ~TestOlad() { stop(); }

    // Starts the daemon and patches the dummy output to Universe; again after stop(), on the
    // same port. Empty when it runs, otherwise
    // why not: the one line a test skips with, or (unsafe() true) a reason to fail.
    QString start()
    {
        const QString olad = QStandardPaths::findExecutable(QStringLiteral("olad"));
        if (olad.isEmpty())
            return QStringLiteral("olad is not installed (scripts/install-deps build)");
        if (!m_config.isValid() || !writeConfig())
            return QStringLiteral("no config folder for olad");
        // Started again after stop(), it takes the same port, as an olad restarted would.
        if (m_port == 0)
            m_port = freePort();
        QStringList arguments { QStringLiteral("--config-dir"), m_config.path(),
            QStringLiteral("--rpc-port"), QString::number(m_port), QStringLiteral("--no-http"),
            QStringLiteral("--no-register-with-dns-sd"), QStringLiteral("--log-level"),
            QStringLiteral("1") };
        QString program = olad;
        if (geteuid() == 0) {
            // olad refuses to run as root.
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                return QStringLiteral("olad cannot run as root and setpriv is missing");
            arguments.prepend(olad);
            // A test that crashes takes its olad with it: setpriv's change of user would clear
            // a death signal set before it.
            arguments
                = QStringList { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups"), QStringLiteral("--pdeathsig=KILL") }
                + arguments;
            program = setpriv;
        }
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        // Otherwise an olad left by a crashed test would hold the test runner's output open.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(5000))
            return QStringLiteral("olad did not start: ") + m_process.errorString();
        if (!waitForPort(10000)) {
            stop();
            return QStringLiteral("olad did not answer on port ") + QString::number(m_port);
        }
        m_reader = std::make_unique<OlaReader>();
        if (!m_reader->connect(m_port)) {
            stop();
            return QStringLiteral("no OLA client could connect to the test's olad");
        }
        const std::optional<QStringList> active = m_reader->activePlugins();
        if (!active || *active != QStringList { QStringLiteral("Dummy") }) {
            m_unsafe = true;
            const QString which = active ? active->join(u", ") : QStringLiteral("(no answer)");
            stop();
            return QStringLiteral("the test's olad runs plugins other than the dummy: ") + which;
        }
        if (!m_reader->patchDummy(Universe)) {
            stop();
            return QStringLiteral("the dummy output could not be patched");
        }
        return {};
    }

    // Whether start() found the daemon running more than the dummy plugin.
    bool unsafe() const { return m_unsafe; }
    int port() const { return m_port; }
    bool running() const { return m_process.state() == QProcess::Running; }
    OlaReader &reader() { return *m_reader; }

    std::optional<QByteArray> fetch(unsigned universe = Universe)
    {
        return m_reader ? m_reader->fetch(universe) : std::nullopt;
    }

    // What Universe holds once it holds `expected`, or what it held last after 3 s.
    QByteArray waitFor(const QByteArray &expected)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray held;
        do {
            held = fetch().value_or(QByteArray());
            if (held == expected)
                break;
            // The window's events go on meanwhile, as QTest::qWait lets them.
            QEventLoop pause;
            QTimer::singleShot(20, &pause, &QEventLoop::quit);
            pause.exec();
        } while (timer.elapsed() < 3000);
        return held;
    }

    // Kills the daemon at once, as a crash would.
    void stop()
    {
        m_reader.reset();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    bool writeConfig()
    {
        // Written by nobody when the test is root.
        if (geteuid() == 0
            && ::chown(QFile::encodeName(m_config.path()).constData(), 65534, 65534) != 0)
            return false;
        const auto write = [this](const QString &plugin, bool enabled) {
            QFile file(m_config.filePath(QStringLiteral("ola-%1.conf").arg(plugin)));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write(enabled ? "enabled = true\n" : "enabled = false\n");
            file.close();
            return geteuid() != 0
                || ::chown(QFile::encodeName(file.fileName()).constData(), 65534, 65534) == 0;
        };
        for (const QString &plugin : outsidePlugins()) {
            if (!write(plugin, false))
                return false;
        }
        return write(QStringLiteral("dummy"), true);
    }

    static sockaddr_in loopback(int port)
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        return address;
    }

    // A port nothing listens on now, on the loopback interface.
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

    bool waitForPort(int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds && running()) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in address = loopback(m_port);
            const bool open
                = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
            ::close(fd);
            if (open)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir m_config;
    QProcess m_process;
    int m_port = 0;
    bool m_unsafe = false;
    std::unique_ptr<OlaReader> m_reader;
};

} // namespace qx7::test

// In a suite's initTestCase(): starts `olad`, skips the suite with one line where it cannot
// start, and fails it where it would run more than the dummy plugin.
#define QX7_START_TEST_OLAD(olad)                                                                  \
    do {                                                                                           \
        const QString why = (olad).start();                                                        \
        if ((olad).unsafe())                                                                       \
            QFAIL(qPrintable(why));                                                                \
        if (!why.isEmpty())                                                                        \
            QSKIP(qPrintable(QStringLiteral("no olad for the live tests: ") + why));               \
    } while (false)
