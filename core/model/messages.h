#pragma once

#include "catalogue.h"
#include "fixture.h"
#include "grids.h"
#include "page.h"
#include "refusal.h"

#include "text/gbktext.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Every message a user can see from the core, spelt exactly as users know them (typos included).
// Each section is a family of messages and names the context its translations go under. Make a
// text only where it is shown: each one costs a translation lookup.
namespace qx7::Msg {

// Channel table
inline QString colourBeyondLimit()
{
    //: %1: how many colour channels a fixture may have
    return QCoreApplication::translate("ChannelTable", "Color attributes beyond %1")
        .arg(MaxColourRows);
}
inline QString rgbWithCmy()
{
    return QCoreApplication::translate("ChannelTable", "RGB and CMY can not occur simultaneously");
}
inline QString propertyExceeded()
{
    return QCoreApplication::translate(
        "ChannelTable", "This property exceeded the maximum number of");
}

// Inserting, duplicating or pasting channels into a full table
inline QString channelsBeyondLimit()
{
    return QCoreApplication::translate("ChannelTable", "A fixture has at most %1 channels")
        .arg(MaxChannels);
}

// Pasted text that is refused as a whole; rows and columns of the text, from 1. A long cell is
// cut short so that the message stays readable.
inline QString pastedPiece(const QString &text)
{
    constexpr qsizetype Longest = 24;
    return text.size() > Longest ? text.left(Longest - 1) + QChar(0x2026) : text;
}
inline QString notALevel(qint64 row, qint64 column, const QString &cell)
{
    // One pass over the placeholders, so that a cell holding "%4" stays as it was pasted.
    //: %3: the pasted cell; %4: the highest level
    return QCoreApplication::translate(
        "Paste", "Row %1, column %2: %3 is not a level from 0 to %4.")
        .arg(QString::number(row), QString::number(column), pastedPiece(cell),
            QString::number(MaxLevel));
}
// A paste into a channel's value box.
inline QString pastedValueNotLevel(const QString &text)
{
    //: %1: the pasted text; %2: the highest level
    return QCoreApplication::translate("Paste", "%1 is not a level from 0 to %2.")
        .arg(pastedPiece(text), QString::number(MaxLevel));
}
inline QString pastedNoChannels()
{
    return QCoreApplication::translate("Paste",
        "The clipboard holds no channels: a channel is a line of attribute, label and default "
        "value, separated by tabs.");
}
inline QString pastedNoAttribute(qint64 row, const QString &field)
{
    //: %2: the first field of the pasted line
    return QCoreApplication::translate("Paste", "Row %1: \"%2\" is not an attribute of the list.")
        .arg(row)
        .arg(pastedPiece(field));
}
inline QString pastedFieldCount(qint64 row, qint64 fields)
{
    return QCoreApplication::translate("Paste",
        "Row %1 has %2 fields: a channel has 3 (attribute, label and default value, separated by "
        "tabs), a Shutter/Strobe channel 6 (with its minimum, default level and maximum).")
        .arg(row)
        .arg(fields);
}
inline QString pastedLabelTooLong(qint64 row, const QString &label)
{
    //: %3: the bytes a label takes in the profile
    return QCoreApplication::translate("Paste",
        "Row %1: the label \"%2\" is longer than the %3 bytes a label takes in the profile (a "
        "Chinese character takes 2).")
        .arg(QString::number(row), pastedPiece(label), QString::number(FieldBytes::Label));
}
inline QString pastedLabelNotStored(qint64 row, const QString &label)
{
    return QCoreApplication::translate("Paste",
        "Row %1: the label \"%2\" contains characters the controller cannot store (only GBK text "
        "without tabs or line breaks).")
        .arg(row)
        .arg(pastedPiece(label));
}

// Entering the derived pages: a kind with more channels than the page has columns.
inline QString colourLimit(int colourIndex)
{
    switch (static_cast<MixColour>(colourIndex)) {
    case MixRed:
        return QCoreApplication::translate("PageEntry", "Red 属性超出最大数量");
    case MixGreen:
        return QCoreApplication::translate("PageEntry", "Green 属性超出最大数量");
    case MixBlue:
        return QCoreApplication::translate("PageEntry", "Blue 属性超出最大数量");
    case MixWhite:
        return QCoreApplication::translate("PageEntry", "White 属性超出最大数量");
    case MixAmber:
        return QCoreApplication::translate("PageEntry", "Amber 属性超出最大数量");
    case MixUV:
        return QCoreApplication::translate("PageEntry", "Violet 属性超出最大数量");
    }
    Q_UNREACHABLE();
}
inline QString goboLimit()
{
    return QCoreApplication::translate("PageEntry", "Gobo 属性超出最大数量");
}
inline QString showLimit()
{
    return QCoreApplication::translate("PageEntry", "Show 属性超出最大数量");
}
// The CMY page still opens when refused; the user is told why its grid stayed idle. `kind` is
// the binding of a kind of that page: cyan, magenta, yellow, the colour wheel.
inline QString cmyWheelLimit(int kind)
{
    switch (kind) {
    case 0:
        return QCoreApplication::translate("PageEntry", "Cyan 属性超出最大数量");
    case 1:
        return QCoreApplication::translate("PageEntry", "Magenta 属性超出最大数量");
    case 2:
        return QCoreApplication::translate("PageEntry", "Yellow 属性超出最大数量");
    case 3:
        return QCoreApplication::translate("PageEntry", "Color 属性超出最大数量");
    default:
        Q_UNREACHABLE();
    }
}

// Save validation
inline QString nameEmpty()
{
    return QCoreApplication::translate("SaveCheck", "Please enter the fixtyre name ");
}
inline QString countZero()
{
    return QCoreApplication::translate("SaveCheck", "The number of channels can not be 0");
}
inline QString attributeEmpty()
{
    return QCoreApplication::translate("SaveCheck", "There attribute is empty");
}
inline QString valueEmpty()
{
    return QCoreApplication::translate("SaveCheck", "There default value is empty");
}
inline QString labelEmpty()
{
    return QCoreApplication::translate("SaveCheck", "There name is empty");
}
inline QString colourInputError()
{
    return QCoreApplication::translate("SaveCheck", "Color input error");
}
inline QString goboInputError()
{
    return QCoreApplication::translate("SaveCheck", "GoBo input error");
}
inline QString showInputError()
{
    return QCoreApplication::translate("SaveCheck", "Show input error");
}
inline QString goboStepEmpty(int step)
{
    return QCoreApplication::translate("SaveCheck",
        "Gobo step %1 is empty while a later step holds levels; the controller would move the "
        "later steps up. Fill it or clear the later steps.")
        .arg(step);
}
inline QString showStepEmpty(int step)
{
    return QCoreApplication::translate("SaveCheck",
        "Show %1 is empty while a later show holds levels; the controller would move the later "
        "shows up. Fill it or clear the later shows.")
        .arg(step);
}
inline QString enterColourMix()
{
    return QCoreApplication::translate("SaveCheck", "Please enter RGBWAU value of");
}
inline QString enterGoboShow()
{
    return QCoreApplication::translate("SaveCheck", "Please enter GoBo_Show value of");
}
inline QString enterCmyWheel()
{
    return QCoreApplication::translate("SaveCheck", "Please enter CMY-Color_W value of");
}
// A fixture opened from a file can break limits that editing keeps.
inline QString tooManyChannels(const QString &attribute, int limit)
{
    //: %2: the attribute's name in the attribute list
    return QCoreApplication::translate("SaveCheck", "A profile can carry at most %1 %2 channels.")
        .arg(limit)
        .arg(attribute);
}

// The check list: every problem that keeps a fixture from being saved, with where it lies. A
// page's name is given to the sentences that name a page.
inline QString colourMixPage()
{
    return QCoreApplication::translate("CheckList", "RGBWAU");
}
inline QString cmyWheelPage()
{
    return QCoreApplication::translate("CheckList", "CMY-Color_W");
}
inline QString goboShowPage()
{
    return QCoreApplication::translate("CheckList", "Gobo--Show");
}
inline QString pageName(Page page)
{
    switch (page) {
    case Page::ColourMix:
        return colourMixPage();
    case Page::CmyWheel:
        return cmyWheelPage();
    case Page::GoboShow:
        return goboShowPage();
    case Page::Main:
        break; // the channel table is never named: nothing lies on it but channels
    }
    Q_UNREACHABLE();
}
inline QString checkColourRoom(int channel)
{
    //: %2: how many colour channels a profile has room for
    return QCoreApplication::translate(
        "CheckList", "Channel %1: a profile has no room for more than %2 colour channels")
        .arg(channel)
        .arg(MaxColourRows);
}
inline QString checkChannelRoom(int channel, const QString &attribute, int limit)
{
    //: %3: the attribute's name in the attribute list
    return QCoreApplication::translate(
        "CheckList", "Channel %1: a profile has no room for more than %2 %3 channels")
        .arg(channel)
        .arg(limit)
        .arg(attribute);
}
inline QString checkAttributeEmpty(int channel)
{
    return QCoreApplication::translate("CheckList", "Channel %1: the attribute is empty")
        .arg(channel);
}
inline QString checkValueEmpty(int channel)
{
    return QCoreApplication::translate("CheckList", "Channel %1: the default value is empty")
        .arg(channel);
}
inline QString checkLabelEmpty(int channel)
{
    return QCoreApplication::translate("CheckList", "Channel %1: the label is empty").arg(channel);
}
inline QString checkNameEmpty()
{
    return QCoreApplication::translate("CheckList", "The fixture name is empty");
}
inline QString checkCountZero()
{
    return QCoreApplication::translate("CheckList", "The fixture has no channels");
}
inline QString checkColourStep(const QString &page, int step, int group, int channel)
{
    //: %1: the page's name (RGBWAU or CMY-Color_W)
    return QCoreApplication::translate("CheckList",
        "%1, step %2, group %3: channel %4 has no level while other colours of the group have one")
        .arg(page)
        .arg(step)
        .arg(group)
        .arg(channel);
}
inline QString checkGoboStepGap(int step)
{
    //: %1: the page's name (Gobo--Show)
    return QCoreApplication::translate(
        "CheckList", "%1, gobo step %2: empty while a later one holds levels")
        .arg(goboShowPage())
        .arg(step);
}
inline QString checkShowStepGap(int step)
{
    //: %1: the page's name (Gobo--Show)
    return QCoreApplication::translate(
        "CheckList", "%1, show %2: empty while a later one holds levels")
        .arg(goboShowPage())
        .arg(step);
}
inline QString checkGoboStepIncomplete(int step, int channel)
{
    //: %1: the page's name (Gobo--Show)
    return QCoreApplication::translate("CheckList", "%1, gobo step %2: channel %3 has no level")
        .arg(goboShowPage())
        .arg(step)
        .arg(channel);
}
inline QString checkShowStepIncomplete(int step, int channel)
{
    //: %1: the page's name (Gobo--Show)
    return QCoreApplication::translate("CheckList", "%1, show %2: channel %3 has no level")
        .arg(goboShowPage())
        .arg(step)
        .arg(channel);
}
inline QString checkEnterPage(int channel, const QString &page)
{
    //: %2: the page's name
    return QCoreApplication::translate("CheckList", "Channel %1: enter the %2 page before saving")
        .arg(channel)
        .arg(page);
}
inline QString checkPagePending(const QString &page)
{
    //: %1: the page's name
    return QCoreApplication::translate(
        "CheckList", "%1: a channel it used was changed or removed; enter the page before saving")
        .arg(page);
}

// Saving
inline QString replaceQuestion(const QString &path)
{
    return QCoreApplication::translate("Saving", "%1 already exists. Do you want to replace it?")
        .arg(path);
}
inline QString saveFailed(const QString &path, const QString &reason)
{
    //: %2: why, in the system's words or as one of the Saving texts that say why
    return QCoreApplication::translate(
        "Saving", "%1 could not be saved: %2. The file on disk was not changed.")
        .arg(path, reason);
}
// No file was there before, so nothing is said about one.
inline QString saveFailedNoFile(const QString &path, const QString &reason)
{
    //: %2: why, in the system's words or as one of the Saving texts that say why
    return QCoreApplication::translate("Saving", "%1 could not be saved: %2.").arg(path, reason);
}
inline QString saveTargetNotFile(const QString &path, NodeKind kind)
{
    switch (kind) {
    case NodeKind::Fifo:
        return QCoreApplication::translate("Saving",
            "%1 is a FIFO, not a regular file: it was left as it is and nothing was saved.")
            .arg(path);
    case NodeKind::Device:
        return QCoreApplication::translate("Saving",
            "%1 is a device, not a regular file: it was left as it is and nothing was saved.")
            .arg(path);
    case NodeKind::Socket:
        return QCoreApplication::translate("Saving",
            "%1 is a socket, not a regular file: it was left as it is and nothing was saved.")
            .arg(path);
    }
    Q_UNREACHABLE();
}
// Why a save failed, given to saveFailed() and saveFailedNoFile().
inline QString linkLeadsNowhere(const QString &reason)
{
    //: %1: why, in the system's words
    return QCoreApplication::translate(
        "Saving", "it is a link to a file that cannot be reached (%1)")
        .arg(reason);
}
inline QString folderNotWritable(const QString &folder, const QString &reason)
{
    //: %2: why, in the system's words
    return QCoreApplication::translate("Saving", "the folder %1 cannot be written to (%2)")
        .arg(folder, reason);
}
inline QString writeFailed(const QString &what, const QString &reason)
{
    //: %1: the file or stream written to; %2: why, in the system's words
    return QCoreApplication::translate("Saving", "writing to %1 failed: %2.").arg(what, reason);
}
// A command's output that is one of its inputs.
inline QString outputIsInput(const QString &file)
{
    return QCoreApplication::translate(
        "Saving", "%1 is also an input file: nothing was written, the input would be lost")
        .arg(file);
}
// A name already taken in the folder of a bulk save, and the free one used instead.
inline QString savedUnderFreeName(const QString &taken, const QString &used)
{
    return QCoreApplication::translate("Saving", "%1 exists and was left alone: saved as %2")
        .arg(taken, used);
}
inline QString noFreeName(const QString &name, int tries)
{
    //: %2: how many further names were tried
    return QCoreApplication::translate(
        "Saving", "%1 and the next %2 names like it are taken: nothing was written")
        .arg(name)
        .arg(tries - 1);
}
// Why a save failed: the user may write the folder but not the file, and replacing the file
// would take it from its owner.
inline QString fileNotWritable(const QString &reason)
{
    //: %1: why, in the system's words
    return QCoreApplication::translate("Saving",
        "the file itself may not be written (%1), and replacing it would take it from its owner")
        .arg(reason);
}
// A folder on the way to the file cannot be searched.
inline QString permissionDenied()
{
    return QCoreApplication::translate("Opening", "permission denied");
}
// A device or a pipe, which could be read for ever.
inline QString notRegularFile()
{
    return QCoreApplication::translate("Opening", "it is not a regular file");
}

// Opening: the file itself
inline QString fileMissing(const QString &path)
{
    return QCoreApplication::translate("Opening", "%1 does not exist.").arg(path);
}
inline QString isFolder(const QString &path)
{
    return QCoreApplication::translate("Opening", "%1 is a folder, not a profile.").arg(path);
}
inline QString notLdfFile(const QString &path)
{
    return QCoreApplication::translate(
        "Opening", "%1 is not a profile: only files with the extension .LDF are opened.")
        .arg(path);
}
inline QString fileUnreadable(const QString &path, const QString &reason)
{
    //: %2: why, in the system's words or as permissionDenied/notRegularFile
    return QCoreApplication::translate("Opening", "%1 cannot be read: %2.").arg(path, reason);
}
// `what` is one of the reasons below, a clause of its own.
inline QString profileRefused(const QString &path, const QString &what)
{
    //: %2: why the file is not a complete profile, one of the texts starting in lower case
    return QCoreApplication::translate("Opening", "%1 cannot be opened: %2. Nothing was loaded.")
        .arg(path, what);
}

// Opening: why a file is not a complete profile. A table, tag or marker is named as the file
// spells it.
inline QString profileEmpty()
{
    return QCoreApplication::translate("Opening", "the file is empty");
}
inline QString profileTooLarge(qint64 limit)
{
    return QCoreApplication::translate(
        "Opening", "the file is larger than %1 bytes, far more than any profile")
        .arg(limit);
}
inline QString profileEndsEarly()
{
    return QCoreApplication::translate(
        "Opening", "The file ends early: its FEND line is missing. It may have been cut.");
}
inline QString notAProfile()
{
    return QCoreApplication::translate(
        "Opening", "it is not a fixture profile (it has no DEVICE line)");
}
inline QString profileTagMissing(const char *tag)
{
    return QCoreApplication::translate("Opening", "the %1 line is missing")
        .arg(QLatin1StringView(tag));
}
inline QString profileEndMissing(const char *marker)
{
    return QCoreApplication::translate("Opening", "the end marker %1 is missing")
        .arg(QLatin1StringView(marker));
}
inline QString profileNameLineEnd()
{
    return QCoreApplication::translate(
        "Opening", "the line of the fixture name does not end with CR LF");
}
inline QString profileCountLineEnd()
{
    return QCoreApplication::translate(
        "Opening", "the line of the channel count does not end with CR LF");
}
inline QString profileTableTagLineEnd()
{
    return QCoreApplication::translate(
        "Opening", "the line of the channel table tag does not end with CR LF");
}
inline QString profileChannelLineEnd(int channel)
{
    return QCoreApplication::translate("Opening", "the line of channel %1 does not end with CR LF")
        .arg(channel);
}
inline QString profileHeaderLineEnd(const char *table)
{
    return QCoreApplication::translate(
        "Opening", "the line of the %1 header does not end with CR LF")
        .arg(QLatin1StringView(table));
}
inline QString profileTableRowLineEnd(const char *table)
{
    return QCoreApplication::translate(
        "Opening", "the line of a %1 table row does not end with CR LF")
        .arg(QLatin1StringView(table));
}
inline QString profileBadCount(const QString &text)
{
    // One pass over the placeholders: the shown bytes may hold a "%".
    //: %1: the count as the file gives it; %2: the most channels a fixture has
    return QCoreApplication::translate(
        "Opening", "the channel count \"%1\" is not a number from 1 to %2")
        .arg(text, QString::number(MaxChannels));
}
inline QString profileRowMissing(int channel)
{
    return QCoreApplication::translate("Opening", "the row of channel %1 is missing").arg(channel);
}
inline QString profileExtraRow(int channel, int count)
{
    return QCoreApplication::translate(
        "Opening", "there is a row for channel %1, but the fixture has %2 channels")
        .arg(channel)
        .arg(count);
}
// The field of a channel row that could not be read.
enum class RowField : unsigned char {
    AttributeCode,
    DefaultValue,
    Occurrence,
    TailBlock,
    StrobeRange,
    AttributeIndex,
};
inline QString profileBadRow(int channel, RowField field)
{
    switch (field) {
    case RowField::AttributeCode:
        return QCoreApplication::translate(
            "Opening", "the row of channel %1 has no readable attribute code")
            .arg(channel);
    case RowField::DefaultValue:
        return QCoreApplication::translate(
            "Opening", "the row of channel %1 has no readable default value")
            .arg(channel);
    case RowField::Occurrence:
        return QCoreApplication::translate(
            "Opening", "the row of channel %1 has no readable occurrence")
            .arg(channel);
    case RowField::TailBlock:
        return QCoreApplication::translate(
            "Opening", "the row of channel %1 has no readable tail block")
            .arg(channel);
    case RowField::StrobeRange:
        return QCoreApplication::translate(
            "Opening", "the row of channel %1 has no readable strobe range")
            .arg(channel);
    case RowField::AttributeIndex:
        return QCoreApplication::translate(
            "Opening", "the row of channel %1 has no readable attribute index")
            .arg(channel);
    }
    Q_UNREACHABLE();
}
inline QString profileNameNotStorable()
{
    return QCoreApplication::translate(
        "Opening", "the fixture name holds characters the controller cannot store");
}
inline QString profileLabelNotStorable(int channel)
{
    return QCoreApplication::translate(
        "Opening", "the label of channel %1 holds characters the controller cannot store")
        .arg(channel);
}
inline QString profileTableTooManyChannels(QLatin1StringView table, int limit)
{
    return QCoreApplication::translate("Opening", "the %1 table has more than %2 channels")
        .arg(table)
        .arg(limit);
}
inline QString profileTableTooManyRows(QLatin1StringView table, int limit)
{
    return QCoreApplication::translate("Opening", "the %1 table has more than %2 rows")
        .arg(table)
        .arg(limit);
}
inline QString profileTableBadHeader(const char *table)
{
    return QCoreApplication::translate(
        "Opening", "the %1 table is not readable: its header is not a count and channel numbers")
        .arg(QLatin1StringView(table));
}
inline QString profileTableHeaderCount(const char *table, qsizetype named, int count)
{
    return QCoreApplication::translate(
        "Opening", "the %1 table is not readable: its header names %2 channels for a count of %3")
        .arg(QLatin1StringView(table))
        .arg(named)
        .arg(count);
}
inline QString profileTableForeignChannel(const char *table, int channel)
{
    return QCoreApplication::translate("Opening",
        "the %1 table is not readable: it names channel %2, which the fixture does not have")
        .arg(QLatin1StringView(table))
        .arg(channel);
}
inline QString profileTableChannelTwice(const char *table, int channel)
{
    return QCoreApplication::translate(
        "Opening", "the %1 table is not readable: it names channel %2 twice")
        .arg(QLatin1StringView(table))
        .arg(channel);
}
inline QString profileTableNotLevels(const char *table)
{
    return QCoreApplication::translate(
        "Opening", "the %1 table is not readable: a row holds something other than levels")
        .arg(QLatin1StringView(table));
}
inline QString profileTableRowWidth(const char *table, qsizetype levels, qsizetype channels)
{
    return QCoreApplication::translate(
        "Opening", "the %1 table is not readable: a row gives %2 levels for %3 channels")
        .arg(QLatin1StringView(table))
        .arg(levels)
        .arg(channels);
}
inline QString profileEndsAtNul(const QString &what, qsizetype offset)
{
    //: %1: why the file is not a complete profile, one of the texts starting in lower case
    return QCoreApplication::translate("Opening", "%1; the text ends at a NUL byte at offset %2")
        .arg(what)
        .arg(offset);
}

// Opening: what the user must know about a profile that did load
inline QString unknownAttributeCode(int channel, const QString &code)
{
    return QCoreApplication::translate("Opening",
        "Channel %1: the attribute code \"%2\" is unknown; the channel was loaded without "
        "attribute.")
        .arg(channel)
        .arg(code);
}
inline QString strobeRangeNotKept(int channel, int minimum, int maximum)
{
    //: %2: how many Shutter/Strobe channels carry a speed range
    return QCoreApplication::translate("Opening",
        "Channel %1: only the first %2 Shutter/Strobe channels can carry a speed range; its range "
        "%3 to %4 was not kept.")
        .arg(channel)
        .arg(StrobeRecords)
        .arg(minimum)
        .arg(maximum);
}
inline QString tableChannelUnused(const char *table, int channel)
{
    return QCoreApplication::translate("Opening",
        "The %1 table lists channel %2, which has no column of that table; its levels were not "
        "loaded.")
        .arg(QLatin1StringView(table))
        .arg(channel);
}

// Opening: fields longer than the controller stores, read cut to its width. Each field is named
// whole, and fieldsCut() lists them.
inline QString cutName()
{
    return QCoreApplication::translate("Opening", "the fixture name");
}
inline QString cutLabel(int channel)
{
    return QCoreApplication::translate("Opening", "the label of channel %1").arg(channel);
}
inline QString fieldsCut(const QStringList &fields)
{
    //: %1: the fields, named as "the fixture name" or "the label of channel 5", joined by ", "
    return QCoreApplication::translate("Opening",
        "Longer than the controller stores, or ending in half a character, these fields were "
        "read cut: %1.")
        .arg(fields.join(QStringLiteral(", ")));
}

// Text fields that the profile must carry unchanged
inline QString nameTooLong()
{
    //: %1: the bytes the name takes in the profile
    return QCoreApplication::translate("TextField",
        "The fixture name takes at most %1 bytes in the profile (a Chinese character takes 2).")
        .arg(FieldBytes::Name);
}
inline QString labelTooLong()
{
    //: %1: the bytes a label takes in the profile
    return QCoreApplication::translate(
        "TextField", "A label takes at most %1 bytes in the profile (a Chinese character takes 2).")
        .arg(FieldBytes::Label);
}
inline QString textNotEncodable(const QString &text)
{
    return QCoreApplication::translate("TextField",
        "\"%1\" contains characters the controller cannot store (only GBK text without tabs or "
        "line breaks).")
        .arg(text);
}

// A Shutter/Strobe row beyond the four strobe records
inline QString noStrobeRecord(int channel)
{
    //: %2: how many Shutter/Strobe channels carry a speed range
    return QCoreApplication::translate("StrobeRange",
        "Channel %1: only the first %2 Shutter/Strobe channels can carry a speed "
        "range.")
        .arg(channel)
        .arg(StrobeRecords);
}

} // namespace qx7::Msg
