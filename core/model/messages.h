#pragma once

#include "page.h"

#include <QString>
#include <QStringList>

// Every message a user can see from the core, spelt exactly as users know them (typos included).
namespace qx7::Msg {

// Channel table
inline QString colourBeyond24()
{
    return QStringLiteral("Color attributes beyond 24");
}
inline QString rgbWithCmy()
{
    return QStringLiteral("RGB and CMY can not occur simultaneously");
}
inline QString propertyExceeded()
{
    return QStringLiteral("This property exceeded the maximum number of");
}

// Inserting, duplicating or pasting channels into a full table
inline QString channelsBeyond36()
{
    return QStringLiteral("A fixture has at most 36 channels");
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
    return QStringLiteral("Row %1, column %2: %3 is not a level from 0 to 255.")
        .arg(row)
        .arg(column)
        .arg(pastedPiece(cell));
}
// A paste into a channel's value box.
inline QString pastedValueNotLevel(const QString &text)
{
    return QStringLiteral("%1 is not a level from 0 to 255.").arg(pastedPiece(text));
}
inline QString pastedNoChannels()
{
    return QStringLiteral("The clipboard holds no channels: a channel is a line of attribute, "
                          "label and default value, separated by tabs.");
}
inline QString pastedNoAttribute(qint64 row, const QString &field)
{
    return QStringLiteral("Row %1: \"%2\" is not an attribute of the list.")
        .arg(row)
        .arg(pastedPiece(field));
}
inline QString pastedFieldCount(qint64 row, qint64 fields)
{
    return QStringLiteral("Row %1 has %2 fields: a channel has 3 (attribute, label and default "
                          "value, separated by tabs), a Shutter/Strobe channel 6 (with its "
                          "minimum, default level and maximum).")
        .arg(row)
        .arg(fields);
}
inline QString pastedLabelTooLong(qint64 row, const QString &label)
{
    return QStringLiteral("Row %1: the label \"%2\" is longer than the 6 bytes a label takes "
                          "in the profile (a Chinese character takes 2).")
        .arg(row)
        .arg(pastedPiece(label));
}
inline QString pastedLabelNotStored(qint64 row, const QString &label)
{
    return QStringLiteral("Row %1: the label \"%2\" contains characters the controller cannot "
                          "store (only GBK text without tabs or line breaks).")
        .arg(row)
        .arg(pastedPiece(label));
}

// Entering the derived pages
// colourIndex: a MixColour (grids.h).
inline QString colourLimit(int colourIndex)
{
    static const char *const names[6] = { "Red", "Green", "Blue", "White", "Amber", "Violet" };
    return QLatin1StringView(names[colourIndex]) + QStringLiteral(" 属性超出最大数量");
}
inline QString goboLimit()
{
    return QStringLiteral("Gobo 属性超出最大数量");
}
inline QString showLimit()
{
    return QStringLiteral("Show 属性超出最大数量");
}
// The CMY page still opens when refused; the user is told why its grid stayed idle.
inline QString cmyWheelLimit(int kind)
{
    static const char *const names[4] = { "Cyan", "Magenta", "Yellow", "Color" };
    return QLatin1StringView(names[kind]) + QStringLiteral(" 属性超出最大数量");
}

// Save validation
inline QString nameEmpty()
{
    return QStringLiteral("Please enter the fixtyre name ");
}
inline QString countZero()
{
    return QStringLiteral("The number of channels can not be 0");
}
inline QString attributeEmpty()
{
    return QStringLiteral("There attribute is empty");
}
inline QString valueEmpty()
{
    return QStringLiteral("There default value is empty");
}
inline QString labelEmpty()
{
    return QStringLiteral("There name is empty");
}
inline QString colourInputError()
{
    return QStringLiteral("Color input error");
}
inline QString goboInputError()
{
    return QStringLiteral("GoBo input error");
}
inline QString showInputError()
{
    return QStringLiteral("Show input error");
}
inline QString goboStepEmpty(int step)
{
    return QStringLiteral("Gobo step %1 is empty while a later step holds levels; the controller "
                          "would move the later steps up. Fill it or clear the later steps.")
        .arg(step);
}
inline QString showStepEmpty(int step)
{
    return QStringLiteral("Show %1 is empty while a later show holds levels; the controller "
                          "would move the later shows up. Fill it or clear the later shows.")
        .arg(step);
}
inline QString enterColourMix()
{
    return QStringLiteral("Please enter RGBWAU value of");
}
inline QString enterGoboShow()
{
    return QStringLiteral("Please enter GoBo_Show value of");
}
inline QString enterCmyWheel()
{
    return QStringLiteral("Please enter CMY-Color_W value of");
}

// The check list: every problem that keeps a fixture from being saved, with where it lies
inline QString colourMixPage()
{
    return QStringLiteral("RGBWAU");
}
inline QString cmyWheelPage()
{
    return QStringLiteral("CMY-Color_W");
}
inline QString goboShowPage()
{
    return QStringLiteral("Gobo--Show");
}
inline QString pageName(Page page)
{
    switch (page) {
    case Page::ColourMix:
        return colourMixPage();
    case Page::GoboShow:
        return goboShowPage();
    case Page::CmyWheel:
    case Page::Main:
        break;
    }
    return cmyWheelPage();
}
inline QString checkChannel(int channel, const QString &what)
{
    return QStringLiteral("Channel %1: %2").arg(channel).arg(what);
}
inline QString checkColourRoom()
{
    return QStringLiteral("a profile has no room for more than 24 colour channels");
}
inline QString checkChannelRoom(const QString &attribute, int limit)
{
    return QStringLiteral("a profile has no room for more than %1 %2 channels")
        .arg(limit)
        .arg(attribute);
}
inline QString checkAttributeEmpty()
{
    return QStringLiteral("the attribute is empty");
}
inline QString checkValueEmpty()
{
    return QStringLiteral("the default value is empty");
}
inline QString checkLabelEmpty()
{
    return QStringLiteral("the label is empty");
}
inline QString checkNameEmpty()
{
    return QStringLiteral("The fixture name is empty");
}
inline QString checkCountZero()
{
    return QStringLiteral("The fixture has no channels");
}
inline QString checkColourStep(const QString &page, int step, int group, int channel)
{
    return QStringLiteral("%1, step %2, group %3: channel %4 has no level while other colours of "
                          "the group have one")
        .arg(page)
        .arg(step)
        .arg(group)
        .arg(channel);
}
inline QString checkGoboStep()
{
    return QStringLiteral("gobo step");
}
inline QString checkShowStep()
{
    return QStringLiteral("show");
}
inline QString checkStepGap(const QString &what, int step)
{
    return goboShowPage()
        + QStringLiteral(", %1 %2: empty while a later one holds levels").arg(what).arg(step);
}
inline QString checkStepIncomplete(const QString &what, int step, int channel)
{
    return goboShowPage()
        + QStringLiteral(", %1 %2: channel %3 has no level").arg(what).arg(step).arg(channel);
}
inline QString checkEnterPage(const QString &page)
{
    return QStringLiteral("enter the %1 page before saving").arg(page);
}
inline QString checkPagePending(const QString &page)
{
    return QStringLiteral("%1: a channel it used was changed or removed; enter the page before "
                          "saving")
        .arg(page);
}

// Saving
inline QString replaceQuestion(const QString &path)
{
    return path + QStringLiteral(" already exists. Do you want to replace it?");
}
inline QString saveFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("%1 could not be saved: %2. The file on disk was not changed.")
        .arg(path, reason);
}
// No file was there before, so nothing is said about one.
inline QString saveFailedNoFile(const QString &path, const QString &reason)
{
    return QStringLiteral("%1 could not be saved: %2.").arg(path, reason);
}
// `kind` is one of the node* texts below.
inline QString saveTargetNotFile(const QString &path, const QString &kind)
{
    return QStringLiteral("%1 is %2, not a regular file: it was left as it is and nothing was "
                          "saved.")
        .arg(path, kind);
}
inline QString nodeFifo()
{
    return QStringLiteral("a FIFO");
}
inline QString nodeDevice()
{
    return QStringLiteral("a device");
}
inline QString nodeSocket()
{
    return QStringLiteral("a socket");
}
inline QString linkLeadsNowhere(const QString &reason)
{
    return QStringLiteral("it is a link to a file that cannot be reached (%1)").arg(reason);
}
inline QString folderNotWritable(const QString &folder, const QString &reason)
{
    return QStringLiteral("the folder %1 cannot be written to (%2)").arg(folder, reason);
}
inline QString writeFailed(const QString &what, const QString &reason)
{
    return QStringLiteral("writing to %1 failed: %2.").arg(what, reason);
}
// A command's output that is one of its inputs.
inline QString outputIsInput(const QString &file)
{
    return QStringLiteral("%1 is also an input file: nothing was written, the input would be lost")
        .arg(file);
}
// A name already taken in the folder of a bulk save, and the free one used instead.
inline QString savedUnderFreeName(const QString &taken, const QString &used)
{
    return QStringLiteral("%1 exists and was left alone: saved as %2").arg(taken, used);
}
inline QString noFreeName(const QString &name, int tries)
{
    return QStringLiteral("%1 and the next %2 names like it are taken: nothing was written")
        .arg(name)
        .arg(tries - 1);
}
// A folder on the way to the file cannot be searched.
inline QString permissionDenied()
{
    return QStringLiteral("permission denied");
}
// A fixture opened from a file can break limits that editing keeps.
inline QString tooManyChannels(const QString &attribute, int limit)
{
    return QStringLiteral("A profile can carry at most %1 %2 channels.").arg(limit).arg(attribute);
}

// Opening: the file itself
inline QString fileMissing(const QString &path)
{
    return QStringLiteral("%1 does not exist.").arg(path);
}
inline QString isFolder(const QString &path)
{
    return QStringLiteral("%1 is a folder, not a profile.").arg(path);
}
inline QString notLdfFile(const QString &path)
{
    return QStringLiteral("%1 is not a profile: only files with the extension .LDF are opened.")
        .arg(path);
}
inline QString fileUnreadable(const QString &path, const QString &reason)
{
    return QStringLiteral("%1 cannot be read: %2.").arg(path, reason);
}
// `what` is one of the profile* reasons below.
inline QString profileRefused(const QString &path, const QString &what)
{
    return QStringLiteral("%1 cannot be opened: %2. Nothing was loaded.").arg(path, what);
}

// Opening: why a file is not a complete profile
inline QString profileEmpty()
{
    return QStringLiteral("the file is empty");
}
inline QString profileTooLarge(qint64 limit)
{
    return QStringLiteral("the file is larger than %1 bytes, far more than any profile").arg(limit);
}
inline QString profileEndsEarly()
{
    return QStringLiteral("The file ends early: its FEND line is missing. It may have been cut.");
}
inline QString notAProfile()
{
    return QStringLiteral("it is not a fixture profile (it has no DEVICE line)");
}
inline QString profileTagMissing(const char *tag)
{
    return QStringLiteral("the %1 line is missing").arg(QLatin1StringView(tag));
}
inline QString profileEndMissing(const char *marker)
{
    return QStringLiteral("the end marker %1 is missing").arg(QLatin1StringView(marker));
}
inline QString profileLineEndMissing(const QString &line)
{
    return QStringLiteral("the line of %1 does not end with CR LF").arg(line);
}
inline QString profileBadCount(const QString &text)
{
    return QStringLiteral("the channel count \"%1\" is not a number from 1 to 36").arg(text);
}
inline QString profileRowMissing(int channel)
{
    return QStringLiteral("the row of channel %1 is missing").arg(channel);
}
inline QString profileExtraRow(int channel, int count)
{
    return QStringLiteral("there is a row for channel %1, but the fixture has %2 channels")
        .arg(channel)
        .arg(count);
}
inline QString profileBadRow(int channel, const QString &field)
{
    return QStringLiteral("the row of channel %1 has no readable %2").arg(channel).arg(field);
}
inline QString profileBadText(const QString &field)
{
    return QStringLiteral("%1 holds characters the controller cannot store").arg(field);
}
inline QString profileTableTooLarge(const char *table, int limit, const char *what)
{
    return QStringLiteral("the %1 table has more than %2 %3")
        .arg(QLatin1StringView(table))
        .arg(limit)
        .arg(QLatin1StringView(what));
}
inline QString profileBadTable(const char *table, const QString &what)
{
    return QStringLiteral("the %1 table is not readable: %2").arg(QLatin1StringView(table), what);
}
inline QString profileEndsAtNul(const QString &what, qsizetype offset)
{
    return QStringLiteral("%1; the text ends at a NUL byte at offset %2").arg(what).arg(offset);
}

// Opening: what the user must know about a profile that did load
inline QString unknownAttributeCode(int channel, const QString &code)
{
    return QStringLiteral("Channel %1: the attribute code \"%2\" is unknown; the channel was "
                          "loaded without attribute.")
        .arg(channel)
        .arg(code);
}
inline QString strobeRangeNotKept(int channel, int minimum, int maximum)
{
    return QStringLiteral("Channel %1: only the first 4 Shutter/Strobe channels can carry a speed "
                          "range; its range %2 to %3 was not kept.")
        .arg(channel)
        .arg(minimum)
        .arg(maximum);
}
inline QString tableChannelUnused(const char *table, int channel)
{
    return QStringLiteral("The %1 table lists channel %2, which has no column of that table; its "
                          "levels were not loaded.")
        .arg(QLatin1StringView(table))
        .arg(channel);
}

// Opening: fields longer than the controller stores, read cut to its width
inline QString cutName()
{
    return QStringLiteral("the fixture name");
}
inline QString cutLabel(int channel)
{
    return QStringLiteral("the label of channel %1").arg(channel);
}
inline QString fieldsCut(const QStringList &fields)
{
    return QStringLiteral("Longer than the controller stores, or ending in half a character, these "
                          "fields were read cut: %1.")
        .arg(fields.join(QStringLiteral(", ")));
}

// Text fields that the profile must carry unchanged
inline QString nameTooLong()
{
    return QStringLiteral("The fixture name takes at most 8 bytes in the profile "
                          "(a Chinese character takes 2).");
}
inline QString labelTooLong()
{
    return QStringLiteral("A label takes at most 6 bytes in the profile "
                          "(a Chinese character takes 2).");
}
inline QString textNotEncodable(const QString &text)
{
    return QStringLiteral("\"%1\" contains characters the controller cannot store "
                          "(only GBK text without tabs or line breaks).")
        .arg(text);
}

// A Shutter/Strobe row beyond the four strobe records
inline QString noStrobeRecord(int channel)
{
    return QStringLiteral("Channel %1: only the first 4 Shutter/Strobe channels can carry a "
                          "speed range.")
        .arg(channel);
}

} // namespace qx7::Msg
