/*
 * Sends one fixture's levels once for send: it opens the single profile, then reads the universe,
 * start address, optional OLA port and each --set. Each of those readings that fails is a usage
 * error with exit status Usage. A refused profile, a failed connection or a lost send gives
 * Failure instead.
 */
#include "commands.h"

#include "console.h"
#include "ldftexts.h"

#include "dmxaddress.h"
#include "dmxoutput.h"
#include "liveframe.h"

#include "model/fixture.h"

namespace qx7::cli {

// The fixture's defaults with the channels of --set at their levels, sent once to the
// universe, as the editor's live output sends them.
int runSend(const Invocation &call)
{
    Fixture fixture;
    // The open's messages are printed only when it is refused; a profile that opens with warnings
    // sends silently.
    const Outcome opened = openInput(fixture, call.files.first());
    if (opened.refused()) {
        warn(opened.messages());
        return Failure;
    }
    const Live::Reading<int> universe = Live::readUniverse(call.universe);
    if (!universe.value)
        return usageError(universe.message);
    // The address is read against the channel count, and the confirmation gives the last channel
    // as address + count - 1: address 10 with 12 channels reports 10 to 21.
    const Live::Reading<int> address = Live::readAddress(call.address, fixture.channelCount);
    if (!address.value)
        return usageError(address.message);
    int port = Live::DefaultOlaPort;
    if (call.has(Option::OlaPort)) {
        const Live::Reading<int> given = Live::readPort(call.olaPort);
        if (!given.value)
            return usageError(given.message);
        // Without --ola-port the default port is used, and the port is not validated.
        port = *given.value;
    }
    Live::LiveLevels levels;
    for (const QString &setting : call.settings) {
        const Live::Reading<Live::ChannelLevel> set
            = Live::readChannelLevel(setting, fixture.channelCount);
        if (!set.value)
            return usageError(set.message);
        // --set numbers channels from 1, while setLevel takes a 0-based index.
        levels.setLevel(set.value->channel - 1, set.value->level);
    }

    const std::unique_ptr<Live::DmxOutput> output = Live::makeOutput(port);
    QString why;
    if (!output->connect(why)) {
        warn({ why });
        return Failure;
    }
    const bool sent = output->send(
        *universe.value, Live::LiveLevels::universe(levels.levels(fixture), *address.value));
    // Disconnecting before checking `sent` closes the connection on both outcomes.
    output->disconnect();
    if (!sent) {
        warn({ Text::sendLost(port) });
        return Failure;
    }
    out() << printable(
        Text::sent(*universe.value, *address.value, *address.value + fixture.channelCount - 1))
          << Qt::endl;
    return Success;
}

} // namespace qx7::cli
