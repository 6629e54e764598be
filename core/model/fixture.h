#pragma once

#include "catalogue.h"
#include "grids.h"
#include "leveltable.h"
#include "page.h"
#include "result.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace qx7 {

constexpr int MaxChannels = 36;
constexpr int StrobeRecords = 4;

// Look of a row's default-value box.
enum class ValueLook {
    Editable, // white and enabled
    Fixed, // grey and disabled: the level comes from a derived page
};

struct ChannelRow
{
    int attribute = Attr::None; // catalogue index, or -1 for a Generic Channel showing its label
    QString label;
    QString defaultValue;

    // The value box's look and the "Default" button follow from the attribute alone.
    ValueLook look() const
    {
        return attributeInfo(attribute).kind == ValueBoxKind::Fixed ? ValueLook::Fixed
                                                                    : ValueLook::Editable;
    }
    // The "Default" button is shown, enabled, over the value box.
    bool hasDefaultButton() const { return attributeInfo(attribute).kind == ValueBoxKind::Range; }

    bool operator==(const ChannelRow &) const = default;
};

// Speed range of one Shutter/Strobe channel, bound by position: record n belongs to the
// (n+1)-th Shutter/Strobe row counted from the top. A record starts, and starts again when its
// row goes, as the full range with a default of 0.
struct StrobeRecord
{
    int minimum = 0;
    int maximum = MaxLevel;
    int defaultLevel = 0;

    bool operator==(const StrobeRecord &) const = default;
};

// The three boxes of the value range dialog.
struct StrobeRangeTexts
{
    QString minimum;
    QString defaultValue;
    QString maximum;

    bool operator==(const StrobeRangeTexts &) const = default;
};

// The first row of a channel table that breaks a limit of the attribute check, and how.
struct AttributeClash
{
    int row;
    Reason reason;
};

// The attribute check, walking `rows` in channel order: more than MaxColourRows colour rows, red,
// green or blue beside cyan, magenta or yellow, or more rows of one attribute than its
// occurrence limit. A clash of colour kinds is looked for among the rows other than `chosen`
// (the row whose attribute was just chosen; -1 for none), so that it falls on that row.
std::optional<AttributeClash> attributeCheck(std::span<const ChannelRow> rows, int chosen);

// A profile's file name extension, in any letter case when reading; "Save" writes it as it is.
inline constexpr QLatin1StringView ProfileSuffix { "LDF" };

template <int Rows, int Columns> using Binding = std::array<std::array<int, Columns>, Rows>;

// Everything the editor knows about the one fixture being edited. A plain value: the editor
// displays it and forwards the user's actions to its operations, which return an Outcome
// (result.h) with the refusal or notes the user must see, and never show anything themselves.
struct Fixture
{
    Fixture();

    // --- what a profile stores ---
    QString name;
    // The applied channel count; rows 0 .. channelCount-1 are shown. A count that was typed but not
    // applied never reaches the model, so the shown rows and the count always agree.
    int channelCount = 0;
    std::array<ChannelRow, MaxChannels> rows;
    std::array<StrobeRecord, StrobeRecords> strobeRanges;

    // The five grids (grids.h).
    LevelTable colourMix;
    LevelTable gobo;
    LevelTable shows;
    LevelTable cmy;
    LevelTable colourWheel;

    // --- what the channel table leaves the derived pages to do ---
    // Per row, the derived page that must be entered before saving; Page::Main for none.
    std::array<Page, MaxChannels> pendingMarks {};
    // Pages to enter before saving because lowering the count removed a channel of theirs.
    PageMarks pagePending;

    // --- bindings of the derived pages: channel numbers, 0 for a column not in use ---
    // Each page binds the n-th channel of a kind (from 0) to group n of that kind; the rows are
    // the kinds of the page in the order of GridKinds (see binding()).
    using ColourMixBinding = Binding<6, gridShape(Grid::ColourMix).groups>;
    using GoboShowBinding = Binding<2, gridShape(Grid::Gobo).groups>;
    using CmyWheelBinding = Binding<4, gridShape(Grid::Cmy).groups>;
    ColourMixBinding colourMixChannels {}; // [colour R G B W A U][group]
    ColourMixBinding enteredColourMixChannels {}; // as of the last completed colour-mix entry
    GoboShowBinding goboShowChannels {}; // [0] gobo columns 1..5, [1] show columns 1..4
    CmyWheelBinding cmyWheelChannels {}; // [kind C M Y wheel][group]
    CmyWheelBinding enteredCmyWheelChannels {};

    bool operator==(const Fixture &) const = default;

    // --- channel table operations ---

    // Shows or hides rows from the bottom. Removing a row of a derived page's kind leaves that
    // page pending; removing a Shutter/Strobe row gives its strobe record back its start values.
    // A count outside 0..36 changes nothing and returns false.
    bool applyCount(int count);

    // The attribute check over the shown rows, then the choice's effects on the row.
    Outcome chooseAttribute(int row, int attribute);

    // Typed into the name or a label box: refused, with the reason, when the controller could
    // not give it back unchanged. A Generic Channel's attribute box mirrors its label.
    Outcome setName(const QString &text);
    Outcome setLabel(int row, const QString &text);
    // Digits only, at most three, above 255 becomes "255".
    void setValue(int row, const QString &text);

    // The range dialog of a Shutter/Strobe row ("Default" button): the texts of its three
    // boxes, or the refusal of a row beyond the four strobe records. Nothing at all for a row
    // that is not Shutter/Strobe.
    Result<StrobeRangeTexts> openStrobeRange(int row);
    // "YES" on the dialog openStrobeRange(row) opened: stores minimum, default and maximum in the
    // row's record and puts the default into the row's value box. Nothing for a row without one.
    void acceptStrobeRange(int row, const StrobeRangeTexts &texts);
    // Each box of the dialog: empty becomes "0", above 255 becomes "255".
    static QString strobeBoxText(const QString &typed);

    // Number of Shutter/Strobe rows above `row`: the record the row's range lives in.
    int strobeRecordOf(int row) const;

    // --- state queries ---
    int attributeOf(int row) const { return effectiveAttribute(rows[row].attribute); }
    // The occurrence number of a row: 1 plus the number of rows above it with the same
    // attribute. A row without attribute or a Generic Channel is always 1; rows of a Generic
    // Channel showing its label (-1) count among themselves.
    int occurrenceOf(int row) const;
    bool hasPendingMarks() const;

    LevelTable &grid(Grid which);
    const LevelTable &grid(Grid which) const;
    // The channel a page's bindings give to group `group` (from 0) of a kind; 0 for none.
    int &binding(const GridKind &kind, int group);
    int binding(const GridKind &kind, int group) const;
    // The same for a column of a grid.
    int boundChannel(Grid which, int column) const;
    // Whether any of `kinds` has a channel bound to its first group.
    bool bindsFirstGroup(std::span<const GridKind> kinds) const;

    // Label set on choice and on a program write: no byte check (the catalogue's own labels).
    void writeLabel(int row, const QString &text);
};

} // namespace qx7
