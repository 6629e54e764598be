/*
 * Turns typed or command-line text into a universe, start address, port or channel-level pair,
 * each through plainNumber. Each returns either the number or a refusal whose message comes from
 * the live texts. Ranges are checked after the digits, so a universe of "99999" passes plainNumber
 * and is then refused by its range.
 */
#include "dmxaddress.h"

#include "livetexts.h"

namespace qx7::Live {

namespace {

// Plain decimal digits, at most `digits` of them: what the number boxes let in, and what a
// script is expected to give. Anything else (signs, blanks, hex, "1e3", other scripts' digits)
// is none.
std::optional<int> plainNumber(QStringView text, int digits)
{
    // The digit cap also bounds the value: five digits reach at most 99999, well inside int, so
    // the sum cannot overflow.
    if (text.isEmpty() || text.size() > digits)
        return std::nullopt;
    int number = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

} // namespace

Reading<int> readUniverse(const QString &text)
{
    const std::optional<int> universe = plainNumber(text, 5);
    if (!universe || *universe > HighestUniverse)
        return Reading<int>::refused(Text::universeNotNumber(text));
    return *universe;
}

Reading<int> readAddress(const QString &text, int channels)
{
    const std::optional<int> address = plainNumber(text, 3);
    // Three digits cap the text, so "0512" is refused even though it spells 512.
    if (!address || *address < 1 || *address > UniverseSlots)
        return Reading<int>::refused(Text::addressNotNumber(text));
    // For example, address 500 with 16 channels ends at 515, past slot 512, and is refused with
    // its own message.
    if (!footprintFits(*address, channels))
        return Reading<int>::refused(Text::footprintTooLong(*address, channels));
    return *address;
}

Reading<int> readPort(const QString &text)
{
    const std::optional<int> port = plainNumber(text, 5);
    if (!port || *port < 1 || *port > 65535)
        return Reading<int>::refused(Text::portNotNumber(text));
    return *port;
}

Reading<ChannelLevel> readChannelLevel(const QString &text, int channels)
{
    // Splits at the first '=', so "3=200=1" leaves "200=1" as the level text and is refused as a
    // level outside.
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return Reading<ChannelLevel>::refused(Text::settingNotPair(text));
    const QStringView channelText = QStringView(text).first(equals);
    const QStringView levelText = QStringView(text).sliced(equals + 1);
    const std::optional<int> channel = plainNumber(channelText, 2);
    const std::optional<int> level = plainNumber(levelText, 3);
    if (channelText.isEmpty() || levelText.isEmpty())
        return Reading<ChannelLevel>::refused(Text::settingNotPair(text));
    if (!channel || *channel < 1 || *channel > channels)
        return Reading<ChannelLevel>::refused(Text::settingChannelOutside(text, channels));
    if (!level || *level > 255)
        return Reading<ChannelLevel>::refused(Text::settingLevelOutside(text));
    return ChannelLevel { *channel, *level };
}

} // namespace qx7::Live
