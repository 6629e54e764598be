#pragma once

#include "formats/importmessages.h"
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The texts of the GDTF reader and its archive.
namespace qx7::Msg {

// GDTF: logical channels of a DMX channel after its first.
inline QString gdtfFurtherLogicalChannels(
    int channel, const QString &name, const QStringList &others)
{
    //: %1 is the channel's number, %2 its name, %3 the attribute of the logical channel left
    //: out.
    return others.size() == 1
        ? QCoreApplication::translate(
            "GdtfReader", "Channel %1 \"%2\": its further logical channel %3 was not read.")
              .arg(QString::number(channel), name, quotedList(others))
        //: %1 is the channel's number, %2 its name, %3 the list of the attributes of the logical
        //: channels left out.
        : QCoreApplication::translate(
            "GdtfReader", "Channel %1 \"%2\": its further logical channels %3 were not read.")
              .arg(QString::number(channel), name, quotedList(others));
}
// GDTF: channel functions over DMX values that an earlier function of the channel already
// describes (most switch with another channel through a mode master).
inline QString gdtfRepeatedRanges(int channel, const QString &name, const QStringList &ranges)
{
    //: %1 is the channel's number, %2 its name, %3 the name of the range left out.
    return ranges.size() == 1
        ? QCoreApplication::translate("GdtfReader",
            "Channel %1 \"%2\": the range %3 covers levels an earlier range describes and was "
            "not read.")
              .arg(QString::number(channel), name, quotedList(ranges))
        //: %1 is the channel's number, %2 its name, %3 the list of the ranges left out.
        : QCoreApplication::translate("GdtfReader",
            "Channel %1 \"%2\": the ranges %3 cover levels earlier ranges describe and were not "
            "read.")
              .arg(QString::number(channel), name, quotedList(ranges));
}
// GDTF: a second DMX channel at an address that an earlier one already claims.
inline QString gdtfAddressTaken(int channel, const QString &name, const QString &other)
{
    //: %1 is the channel's number, %2 its name, %3 the name of the channel left out.
    return QCoreApplication::translate("GdtfReader",
        "Channel %1 \"%2\": the file also gives this address to \"%3\", which was left out.")
        .arg(QString::number(channel), name, other);
}
// GDTF: the channels of a further DMX break; `names` are some of them, `more` when there are
// others (which takes more channels than the few names shown, so never a single one).
inline QString gdtfBreakLeftOut(int dmxBreak, int count, const QStringList &names, bool more)
{
    if (count == 1) {
        //: %1 is the number of the DMX break, %2 the name of the channel left out.
        return QCoreApplication::translate("GdtfReader",
            "1 channel of DMX break %1 was left out (%2): a fixture has one start address.")
            .arg(QString::number(dmxBreak), quotedList(names));
    }
    if (more) {
        //: %1 is how many channels, %2 the number of the DMX break, %3 the names of some of
        //: them; the ellipsis says there are more.
        return QCoreApplication::translate("GdtfReader",
            "%1 channels of DMX break %2 were left out (%3 …): a fixture has one start address.")
            .arg(QString::number(count), QString::number(dmxBreak), quotedList(names));
    }
    //: %1 is how many channels, %2 the number of the DMX break, %3 their names.
    return QCoreApplication::translate("GdtfReader",
        "%1 channels of DMX break %2 were left out (%3): a fixture has one start address.")
        .arg(QString::number(count), QString::number(dmxBreak), quotedList(names));
}
// GDTF: a mode none of whose channels has an address in the first DMX break.
inline QString gdtfModeLeftOut(const QString &mode)
{
    return QCoreApplication::translate(
        "GdtfReader", "Mode \"%1\" has no channel in DMX break 1 and was left out.")
        .arg(mode);
}
// Why a GDTF file (a zip holding description.xml) was refused; each completes "… is not a
// readable fixture definition: ", which names the file.
inline QString gdtfNotZip()
{
    //: Completes "<file> is not a readable fixture definition: ".
    return QCoreApplication::translate("GdtfReader", "the GDTF file is not a readable zip archive");
}
inline QString gdtfTooManyEntries(qint64 limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a number of files.
    return QCoreApplication::translate("GdtfReader", "the GDTF archive holds more than %1 files")
        .arg(limit);
}
inline QString gdtfTooLarge(qint64 limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a number of bytes.
    return QCoreApplication::translate(
        "GdtfReader", "the GDTF archive unpacks to more than %1 bytes")
        .arg(limit);
}
inline QString gdtfBomb(const QString &entry)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a file inside the
    //: archive.
    return QCoreApplication::translate("GdtfReader",
        "\"%1\" in the GDTF archive is packed far tighter than any real file (a zip bomb)")
        .arg(entry);
}
inline QString gdtfPathClimbsOut(const QString &entry)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a path inside the
    //: archive.
    return QCoreApplication::translate(
        "GdtfReader", "the GDTF archive names a path outside itself: \"%1\"")
        .arg(entry);
}
inline QString gdtfEncrypted(const QString &entry)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a file inside the
    //: archive.
    return QCoreApplication::translate("GdtfReader", "\"%1\" in the GDTF archive is encrypted")
        .arg(entry);
}
inline QString gdtfCompression(const QString &entry)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a file inside the
    //: archive; store and deflate are the zip's packing methods.
    return QCoreApplication::translate("GdtfReader",
        "\"%1\" in the GDTF archive is packed with a method other than store or deflate")
        .arg(entry);
}
inline QString gdtfNoDescription()
{
    //: Completes "<file> is not a readable fixture definition: ".
    return QCoreApplication::translate("GdtfReader", "the GDTF archive holds no description.xml");
}
inline QString gdtfDescriptionTwice()
{
    //: Completes "<file> is not a readable fixture definition: ".
    return QCoreApplication::translate(
        "GdtfReader", "the GDTF archive holds description.xml twice");
}
inline QString gdtfDescriptionTooLarge(qint64 limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a number of bytes.
    return QCoreApplication::translate(
        "GdtfReader", "description.xml in the GDTF archive is larger than %1 bytes")
        .arg(limit);
}
inline QString gdtfDescriptionUnreadable()
{
    //: Completes "<file> is not a readable fixture definition: ".
    return QCoreApplication::translate(
        "GdtfReader", "description.xml in the GDTF archive is damaged");
}
inline QString gdtfNotXml(const QString &error, qint64 line, qint64 column)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is what the XML parser
    //: found wrong, %2 and %3 where.
    return QCoreApplication::translate(
        "GdtfReader", "description.xml is not well-formed XML (%1, line %2, column %3)")
        .arg(error, QString::number(line), QString::number(column));
}
inline QString gdtfHasDtd()
{
    //: Completes "<file> is not a readable fixture definition: ".
    return QCoreApplication::translate(
        "GdtfReader", "description.xml declares a document type, which GDTF never does");
}
inline QString gdtfNotFixtureType()
{
    //: Completes "<file> is not a readable fixture definition: ".
    return QCoreApplication::translate("GdtfReader", "description.xml describes no fixture type");
}
inline QString gdtfNoMode()
{
    //: Completes "<file> is not a readable fixture definition: ".
    return QCoreApplication::translate(
        "GdtfReader", "description.xml describes no DMX mode with a channel");
}

inline QString gdtfNamesCollide(const QString &entry, const QString &other)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 and %2 are files inside
    //: the archive.
    return QCoreApplication::translate(
        "GdtfReader", "\"%1\" and \"%2\" in the GDTF archive are one file when unpacked")
        .arg(entry, other);
}
inline QString gdtfNameHoldsNul(const QString &entry)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a file inside the
    //: archive, its NUL character shown as \0.
    return QCoreApplication::translate(
        "GdtfReader", "the name \"%1\" in the GDTF archive holds a NUL character")
        .arg(entry);
}
// GDTF: a description holding far more of something than any real fixture; `limit` is how many
// the reader takes (docs/gdtf-import.md).
inline QString gdtfTooManyModes(qsizetype limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a number.
    return QCoreApplication::translate(
        "GdtfReader", "description.xml describes more than %1 DMX modes")
        .arg(limit);
}
inline QString gdtfTooManyChannels(qsizetype limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a number.
    return QCoreApplication::translate(
        "GdtfReader", "a DMX mode of description.xml has more than %1 DMX channels")
        .arg(limit);
}
inline QString gdtfTooManyFunctions(qsizetype limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a number.
    return QCoreApplication::translate(
        "GdtfReader", "a DMX channel of description.xml has more than %1 channel functions")
        .arg(limit);
}
inline QString gdtfTooManySets(qsizetype limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a number.
    return QCoreApplication::translate(
        "GdtfReader", "a channel function of description.xml has more than %1 channel sets")
        .arg(limit);
}
inline QString gdtfTooManyReferences(qsizetype limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a number.
    return QCoreApplication::translate(
        "GdtfReader", "description.xml has more than %1 geometry references")
        .arg(limit);
}
inline QString gdtfTooManyAttributes(qsizetype limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is a number.
    return QCoreApplication::translate(
        "GdtfReader", "an element of description.xml has more than %1 attributes")
        .arg(limit);
}
inline QString gdtfTooManyPlacements(const QString &mode, qsizetype limit)
{
    //: Completes "<file> is not a readable fixture definition: ". %1 is the mode's name, %2 a
    //: number; each geometry reference repeats the channels of its geometry.
    return QCoreApplication::translate("GdtfReader",
        "mode \"%1\" places more than %2 channel bytes through its geometry references")
        .arg(mode, QString::number(limit));
}

} // namespace qx7::Msg
