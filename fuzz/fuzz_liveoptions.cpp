// What `ldf send` reads from its command line: the universe, the start address, the port and
// each CHANNEL=LEVEL. Whatever the text, a reading is in range and is the number the text's
// plain digits spell; anything else is refused with a message that names the text.
#include "fuzzcheck.h"

#include "dmxaddress.h"

using namespace qx7;
using namespace qx7::Live;
using namespace qx7::fuzz;

namespace {

// The number plain ASCII digits spell, or -1 for anything else.
long long spelt(QStringView text)
{
    if (text.isEmpty() || text.size() > 9)
        return -1;
    long long number = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

template <typename T> void requireRefusalNames(const Reading<T> &reading, const QString &text)
{
    require(!reading.message.isEmpty(), "a refusal without a message", text);
    require(reading.message.contains(text), "a refusal that does not name the text", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int channels = data[0] % 40;
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const Reading<int> universe = readUniverse(text);
    if (universe.value)
        require(*universe.value == spelt(text) && *universe.value <= HighestUniverse
                && text.size() <= 5,
            "a universe read wrong", text);
    else
        requireRefusalNames(universe, text);

    const Reading<int> address = readAddress(text, channels);
    if (address.value)
        require(*address.value == spelt(text) && footprintFits(*address.value, channels),
            "an address read wrong", text);
    else if (spelt(text) < 1 || spelt(text) > UniverseSlots || text.size() > 3)
        requireRefusalNames(address, text);

    const Reading<int> port = readPort(text);
    if (port.value)
        require(*port.value == spelt(text) && *port.value >= 1 && *port.value <= 65535,
            "a port read wrong", text);

    const Reading<ChannelLevel> setting = readChannelLevel(text, channels);
    if (setting.value) {
        const qsizetype equals = text.indexOf(u'=');
        require(equals > 0, "a setting without its equals sign", text);
        require(setting.value->channel == spelt(QStringView(text).first(equals))
                && setting.value->level == spelt(QStringView(text).sliced(equals + 1)),
            "a setting read wrong", text);
        require(setting.value->channel >= 1 && setting.value->channel <= channels
                && setting.value->level <= 255,
            "a setting out of range", text);
    } else {
        requireRefusalNames(setting, text);
    }
    return 0;
}
