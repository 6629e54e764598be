#pragma once

#include "formats/importmessages.h"
#include <QString>
#include <QStringList>

// The texts of the GDTF reader and its archive.
namespace qx7::Msg {

// GDTF: logical channels of a DMX channel after its first.
inline QString gdtfFurtherLogicalChannels(
    int channel, const QString &name, const QStringList &others)
{
    return others.size() == 1
        ? QStringLiteral("Channel %1 \"%2\": its further logical channel %3 was not read.")
              .arg(QString::number(channel), name, quotedList(others))
        : QStringLiteral("Channel %1 \"%2\": its further logical channels %3 were not read.")
              .arg(QString::number(channel), name, quotedList(others));
}
// GDTF: channel functions over DMX values that an earlier function of the channel already
// describes (most switch with another channel through a mode master).
inline QString gdtfRepeatedRanges(int channel, const QString &name, const QStringList &ranges)
{
    return ranges.size() == 1
        ? QStringLiteral("Channel %1 \"%2\": the range %3 covers levels an earlier range "
                         "describes and was not read.")
              .arg(QString::number(channel), name, quotedList(ranges))
        : QStringLiteral("Channel %1 \"%2\": the ranges %3 cover levels earlier ranges "
                         "describe and were not read.")
              .arg(QString::number(channel), name, quotedList(ranges));
}
// GDTF: a second DMX channel at an address that an earlier one already claims.
inline QString gdtfAddressTaken(int channel, const QString &name, const QString &other)
{
    return QStringLiteral("Channel %1 \"%2\": the file also gives this address to \"%3\", which "
                          "was left out.")
        .arg(QString::number(channel), name, other);
}
// GDTF: the channels of a further DMX break; `names` are some of them.
inline QString gdtfBreakLeftOut(int dmxBreak, int count, const QStringList &names, bool more)
{
    const QString listed = quotedList(names) + (more ? QStringLiteral(" …") : QString());
    return count == 1
        ? QStringLiteral("1 channel of DMX break %1 was left out (%2): a fixture has one start "
                         "address.")
              .arg(QString::number(dmxBreak), listed)
        : QStringLiteral("%1 channels of DMX break %2 were left out (%3): a fixture has one "
                         "start address.")
              .arg(QString::number(count), QString::number(dmxBreak), listed);
}
// GDTF: a mode none of whose channels has an address in the first DMX break.
inline QString gdtfModeLeftOut(const QString &mode)
{
    return QStringLiteral("Mode \"%1\" has no channel in DMX break 1 and was left out.").arg(mode);
}
// Why a GDTF file (a zip holding description.xml) was refused; each follows "is not a readable
// fixture definition: ".
inline QString gdtfNotZip()
{
    return QStringLiteral("the GDTF file is not a readable zip archive");
}
inline QString gdtfTooManyEntries(qint64 limit)
{
    return QStringLiteral("the GDTF archive holds more than %1 files").arg(limit);
}
inline QString gdtfTooLarge(qint64 limit)
{
    return QStringLiteral("the GDTF archive unpacks to more than %1 bytes").arg(limit);
}
inline QString gdtfBomb(const QString &entry)
{
    return QStringLiteral("\"%1\" in the GDTF archive is packed far tighter than any real file "
                          "(a zip bomb)")
        .arg(entry);
}
inline QString gdtfPathClimbsOut(const QString &entry)
{
    return QStringLiteral("the GDTF archive names a path outside itself: \"%1\"").arg(entry);
}
inline QString gdtfEncrypted(const QString &entry)
{
    return QStringLiteral("\"%1\" in the GDTF archive is encrypted").arg(entry);
}
inline QString gdtfCompression(const QString &entry)
{
    return QStringLiteral("\"%1\" in the GDTF archive is packed with a method other than store "
                          "or deflate")
        .arg(entry);
}
inline QString gdtfNoDescription()
{
    return QStringLiteral("the GDTF archive holds no description.xml");
}
inline QString gdtfDescriptionTwice()
{
    return QStringLiteral("the GDTF archive holds description.xml twice");
}
inline QString gdtfDescriptionTooLarge(qint64 limit)
{
    return QStringLiteral("description.xml in the GDTF archive is larger than %1 bytes").arg(limit);
}
inline QString gdtfDescriptionUnreadable()
{
    return QStringLiteral("description.xml in the GDTF archive is damaged");
}
inline QString gdtfNotXml(const QString &error, qint64 line, qint64 column)
{
    return QStringLiteral("description.xml is not well-formed XML (%1, line %2, column %3)")
        .arg(error, QString::number(line), QString::number(column));
}
inline QString gdtfHasDtd()
{
    return QStringLiteral("description.xml declares a document type, which GDTF never does");
}
inline QString gdtfNotFixtureType()
{
    return QStringLiteral("description.xml describes no fixture type");
}
inline QString gdtfNoMode()
{
    return QStringLiteral("description.xml describes no DMX mode with a channel");
}

} // namespace qx7::Msg
