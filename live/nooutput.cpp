// The build without libola: live output says it is not available, and nothing is sent.
#include "dmxoutput.h"

#include "livetexts.h"

namespace qx7::Live {

namespace {

class NoOutput final : public DmxOutput
{
public:
    bool connect(QString &why) override
    {
        why = Text::notAvailable();
        return false;
    }
    bool send(int, const QByteArray &) override { return false; }
    void disconnect() override { }
};

} // namespace

bool outputAvailable()
{
    return false;
}

std::unique_ptr<DmxOutput> makeOutput(int)
{
    return std::make_unique<NoOutput>();
}

} // namespace qx7::Live
