// Live output through the OLA daemon's streaming client: frames go one way over its TCP
// connection on the loopback interface, with no answer awaited, so a send never waits on olad.
#include "dmxoutput.h"

#include "livetexts.h"

#include <ola/DmxBuffer.h>
#include <ola/client/StreamingClient.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include <pthread.h>

namespace qx7::Live {

namespace {

// A write to a connection olad has closed raises SIGPIPE, which would end the whole program.
// It is held back in the sending thread alone for the call and dropped if it came, so the call
// just fails and the connection is seen as lost.
class HoldSigpipe
{
public:
    HoldSigpipe()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_before);
    }
    ~HoldSigpipe()
    {
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE) && !sigismember(&m_before, SIGPIPE)) {
            const timespec now {};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    }
    HoldSigpipe(const HoldSigpipe &) = delete;
    HoldSigpipe &operator=(const HoldSigpipe &) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_before;
};

class OlaOutput final : public DmxOutput
{
public:
    explicit OlaOutput(int port) : m_port(port) { }

    bool connect(QString &why) override
    {
        ola::client::StreamingClient::Options options;
        // Never start a daemon: one started from here would run with every output plugin on.
        options.auto_start = false;
        options.server_port = static_cast<uint16_t>(m_port);
        m_client = std::make_unique<ola::client::StreamingClient>(options);
        const HoldSigpipe hold;
        if (!m_client->Setup()) {
            m_client.reset();
            why = Text::unreachable(m_port);
            return false;
        }
        return true;
    }

    bool send(int universe, const QByteArray &dmx) override
    {
        if (!m_client)
            return false;
        ola::DmxBuffer buffer(
            reinterpret_cast<const uint8_t *>(dmx.constData()), static_cast<unsigned>(dmx.size()));
        const HoldSigpipe hold;
        m_sent = m_client->SendDmx(static_cast<unsigned>(universe), buffer);
        return m_sent;
    }

    void disconnect() override
    {
        if (!m_client)
            return;
        // olad was seen to drop the last frame of a source whose connection ended right behind
        // it, so the closing frame of live output would be lost: it gets a moment to take it.
        if (m_sent)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        m_sent = false;
        const HoldSigpipe hold;
        m_client->Stop();
        m_client.reset();
    }

    ~OlaOutput() override { disconnect(); }

private:
    int m_port;
    bool m_sent = false; // a frame went out since the connection was made
    std::unique_ptr<ola::client::StreamingClient> m_client;
};

} // namespace

bool outputAvailable()
{
    return true;
}

std::unique_ptr<DmxOutput> makeOutput(int port)
{
    return std::make_unique<OlaOutput>(port);
}

} // namespace qx7::Live
