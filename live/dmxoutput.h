#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The one door to a DMX stack: the OLA daemon where the program was built with libola
// (olaoutput.cpp), "not available" otherwise (nooutput.cpp); CMakeLists.txt chooses. Nothing
// else of the program knows OLA, so everything above builds without it.
namespace qx7::Live {

class DmxOutput
{
public:
    virtual ~DmxOutput() = default;

    // Connects to the daemon; false, with `why` the user's next step, when it cannot. Never
    // starts a daemon itself, and never waits long: the daemon listens on this machine only.
    virtual bool connect(QString &why) = 0;
    // Sends the slots of one universe (up to 512); false once the connection is gone.
    virtual bool send(int universe, const QByteArray &dmx) = 0;
    virtual void disconnect() = 0;
};

// Whether this build can send at all.
bool outputAvailable();
// An output to the daemon's client port on this machine.
std::unique_ptr<DmxOutput> makeOutput(int port);

} // namespace qx7::Live
