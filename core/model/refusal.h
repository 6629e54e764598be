#pragma once

#include "catalogue.h"
#include "page.h"

#include <QString>

namespace qx7 {

// Why the core refused something the user asked for. Code decides by the reason; the user reads
// the message that Refusal::message() makes of it (the texts are in messages.h).
enum class Reason : unsigned char {
    // The attribute check of the channel table
    ColourRowsBeyondLimit, // more than MaxColourRows rows of the colour family
    RgbWithCmy, // red, green or blue together with cyan, magenta or yellow
    OccurrenceBeyondLimit, // more rows of one attribute than occurrenceLimit allows
    ChannelsBeyondLimit, // a channel added to a table of MaxChannels rows

    // Pasted text: number the row, count the column (both from 1), text the cell or field
    NotALevel, // a cell of levels, or a level field of a channel line
    PastedNoChannels, // nothing but blank lines
    PastedNoAttribute, // number: the row, text: its first field
    PastedFieldCount, // number: the row, count: its fields
    PastedLabelTooLong, // number: the row, text: the label
    PastedLabelNotStored, // number: the row, text: the label

    // Text typed into the name or a label box
    NameTooLong,
    LabelTooLong,
    TextNotStorable, // text: the text typed

    // The range dialog of a Shutter/Strobe row beyond the four strobe records
    NoStrobeRecord, // number: the channel

    // Entering a derived page with more channels of one kind than the page has columns
    PageColumnsExceeded, // attribute: the kind

    // The checks before saving
    NameEmpty,
    CountZero,
    AttributeEmpty,
    ValueEmpty,
    LabelEmpty,
    TooManyChannels, // attribute: more rows of it than a profile can carry
    ColourStepIncomplete, // a colour step gives some bound colours of a group a level, not all
    GoboStepIncomplete,
    ShowStepIncomplete,
    GoboStepEmpty, // number: the empty step, with a later step filled
    ShowStepEmpty, // number: the empty show, with a later show filled
    PageNotEntered, // page: the derived page to enter first

    // Files: file names the file, text holds the system's own words
    SaveFailed, // an old file stayed as it was; text: why
    SaveFailedNoFile, // there was no old file; text: why
    SaveTargetNotFile, // number: what the node is (NodeKind)
    FileMissing,
    IsFolder,
    NotLdfFile,
    FileUnreadable,
    NotAProfile, // text: what makes the bytes no complete profile; file: empty for bare bytes

    // Importing a fixture definition, of any format. The model knows no format: file names the
    // definition and text is the whole message, which the formats layer wrote
    // (formats/formats.h); code decides by the reason alone.
    DefinitionUnreadable, // missing, a folder, not a regular file, too large, unreadable
    DefinitionUnknownFormat, // in no format that can be imported
    DefinitionInvalid, // its reader refused what it holds
    DefinitionElsewhere, // the file only names another definition of its library
    DefinitionNoMode, // it describes no mode
    ModeMissing, // no mode of the name asked for
    ModeNumberMissing, // no mode of the number asked for
    ModeEmpty, // the mode has no channels
    ModeTooLarge, // the mode has more than MaxChannels channels
};

// A node in place of a file that "Save" would replace, by what it is.
enum class NodeKind : unsigned char { Fifo, Device, Socket };

// A refusal and what its message names. Only the fields its reason lists are used.
struct Refusal
{
    Reason reason;
    int attribute = Attr::None;
    Page page = Page::Main;
    qint64 number = 0;
    qint64 count = 0;
    QString file = {};
    QString text = {};

    // The message the user sees.
    QString message() const;

    bool operator==(const Refusal &) const = default;
};

} // namespace qx7
