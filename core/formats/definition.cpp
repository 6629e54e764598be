/*
 * Turns an import report's entries into the lines the user reads, and answers small questions
 * about a definition's modes and name. lineOf picks one message per entry kind and passes it the
 * channel number, name, count, levels or detail that message needs. Report::lines applies lineOf
 * to each entry in order, with the report's file name. The mode and name helpers only read a
 * Definition.
 */
#include "definition.h"

#include "formats/importmessages.h"
#include "model/fixture.h"

#include <QFileInfo>

namespace qx7::Import {

namespace {

// Surplus, PageRefused and SourceLoss entries already hold their whole line in detail, so it is
// returned unchanged; detail is also the fallback after the switch for a What value no case names.
QString lineOf(const ReportEntry &entry, const QString &fileName)
{
    using What = ReportEntry::What;
    switch (entry.what) {
    case What::NoName:
        return Msg::importNoName(fileName);
    case What::Undescribed:
        return Msg::importUndescribed(entry.channel, entry.channelName);
    case What::NoCounterpart:
        return Msg::importNoCounterpart(entry.channel, entry.channelName);
    case What::Surplus:
        return entry.detail;
    case What::NoStrobeRange:
        return Msg::importNoStrobeRange(entry.channel, entry.channelName);
    case What::SlotsBeyondTable:
        return Msg::reportSlotsBeyondTable(entry.channel, entry.channelName, entry.count);
    case What::SlotsNotFitted:
        return Msg::reportSlotsNotFitted(entry.channel, entry.channelName, entry.count);
    case What::SplitSlotSkipped:
        return Msg::reportSplitSlot(entry.channel, entry.channelName, entry.detail);
    case What::MeaningNotHeld:
        return Msg::reportMeaningNotHeld(entry.channel, entry.channelName, entry.detail);
    case What::NoStep:
        return Msg::reportNoStep(entry.channel, entry.channelName, entry.detail);
    case What::StrobeTaken:
        // Why None means a plain strobe was taken; any other why means only a random or effect
        // range was left, and the last argument is true for Random.
        if (entry.why == ReportEntry::Why::None) {
            return Msg::reportStrobeTaken(
                entry.channel, entry.channelName, entry.minimum, entry.maximum, entry.detail);
        }
        return Msg::reportStrobeNotPlain(entry.channel, entry.channelName, entry.minimum,
            entry.maximum, entry.detail, entry.why == ReportEntry::Why::Random);
    case What::StrobePassedOver:
        // Random and Effect have messages of their own; None and LessPlain both fall through to
        // the less-plain message.
        switch (entry.why) {
        case ReportEntry::Why::Random:
            return Msg::reportStrobeRandom(entry.channel, entry.channelName, entry.detail);
        case ReportEntry::Why::Effect:
            return Msg::reportStrobeEffect(entry.channel, entry.channelName, entry.detail);
        case ReportEntry::Why::None:
        case ReportEntry::Why::LessPlain:
            break;
        }
        return Msg::reportStrobeLessPlain(entry.channel, entry.channelName, entry.detail);
    case What::ControlKept:
        return Msg::reportControlKept(entry.channel, entry.channelName, entry.detail);
    case What::PageRefused:
    case What::SourceLoss:
        return entry.detail;
    }
    return entry.detail;
}

} // namespace

QStringList Report::lines() const
{
    QStringList lines;
    for (const ReportEntry &entry : entries)
        lines << lineOf(entry, fileName);
    return lines;
}

int modeIndex(const Definition &definition, const QString &modeName)
{
    // Every mode is tried case-sensitively before any is tried ignoring case, so "Mode A" beats an
    // earlier "mode a" when asked for "Mode A".
    for (Qt::CaseSensitivity cs : { Qt::CaseSensitive, Qt::CaseInsensitive }) {
        for (int i = 0; i < definition.modes.size(); ++i) {
            if (definition.modes[i].name.compare(modeName, cs) == 0)
                return i;
        }
    }
    return -1;
}

int firstFittingMode(const Definition &definition)
{
    for (int i = 0; i < definition.modes.size(); ++i) {
        const qsizetype count = definition.modes[i].channels.size();
        // Modes with no slots or with more than MaxChannels slots are skipped.
        if (count > 0 && count <= MaxChannels)
            return i;
    }
    return -1;
}

QString displayName(const Definition &definition)
{
    // With both names empty, the lone blank trims away and the file's name without its directory
    // is used instead; "/x/par.qxf" gives "par.qxf".
    const QString name = (definition.manufacturer + u' ' + definition.model).trimmed();
    return name.isEmpty() ? QFileInfo(definition.fileName).fileName() : name;
}

} // namespace qx7::Import
