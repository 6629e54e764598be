#include "pageentry.h"

#include "model/defaulttables.h"
#include "model/fixture.h"
#include "model/messages.h"

#include <span>

namespace qx7 {

namespace {

using Defaults::Steps;

constexpr std::size_t GroupCount = 4; // groups of a colour or CMY kind; also wheel columns
constexpr std::size_t GoboColumns = 5;
constexpr std::size_t ShowColumns = 4;

// The steps of a group that lacks red, green or blue (or cyan, magenta or yellow): all "0".
constexpr Steps NoSteps{};

enum Colour { Red, Green, Blue, White, Amber, Violet, ColourCount };
enum CmyKind { Cyan, Magenta, Yellow, Wheel, CmyKindCount };

// --- shared by the three pages ---

// Visits the shown channels in channel order. Each visited channel drops its pending mark for
// this page, and the page-pending mark goes with the first one: with no channels it stays set.
template<typename Visit>
void walkChannels(Fixture &fixture, PendingMark mark, PagePendingIndex page, Visit visit)
{
    for (int row = 0; row < fixture.channelCount; ++row) {
        visit(row + 1, fixture.attributeOf(row));
        if (fixture.pendingMarks[row] == mark)
            fixture.pendingMarks[row] = NoPending;
        if (fixture.pagePending[page] == 1)
            fixture.pagePending[page] = 0;
    }
}

// The channel takes the next free column of its kind; the count goes on beyond the columns so
// that the limit check sees every channel.
void takeNextColumn(int &count, std::span<int> columns, int channel)
{
    if (count < static_cast<int>(columns.size()))
        columns[static_cast<std::size_t>(count)] = channel;
    ++count;
}

// A group whose channels differ from those of the last completed entry forgets its snapshot,
// so that it receives its defaults at the next completed entry even if set back meanwhile.
template<std::size_t Kinds, std::size_t Groups>
void forgetChangedGroups(const Binding<Kinds, Groups> &block, Binding<Kinds, Groups> &snapshot,
                         std::size_t comparedKinds)
{
    for (std::size_t g = 0; g < Groups; ++g) {
        bool changed = false;
        for (std::size_t k = 0; k < comparedKinds; ++k)
            changed = changed || block[k][g] != snapshot[k][g];
        if (changed) {
            for (std::size_t k = 0; k < comparedKinds; ++k)
                snapshot[k][g] = 0;
        }
    }
}

void fillColumn(LevelTable &table, int column, const Steps &steps)
{
    for (int row = 0; row < table.rowCount(); ++row)
        table.setCellRaw(column, row, LevelTable::levelText(steps[static_cast<std::size_t>(row)]));
}

// A column that lost its channel loses its levels. It is idled too: through the page buttons it
// already is, but the loader can rebuild the page while it is on screen.
void emptyColumn(LevelTable &table, int column)
{
    // Most such columns are empty already: their cells are left as they are.
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!table.cell(column, row).isNull())
            table.setCellRaw(column, row, QString());
    }
    table.idleColumn(column);
}

// The columns of one kind: the first `count` are bound to their channels, in channel order, and
// refilled when `refill(i)` names default steps for the i-th; the others are emptied and their
// bindings zeroed.
template<typename ColumnOf, typename Refill>
void bindColumns(LevelTable &table, std::span<int> channels, int count, ColumnOf columnOf,
                 Refill refill)
{
    for (int i = 0; i < static_cast<int>(channels.size()); ++i) {
        int &channel = channels[static_cast<std::size_t>(i)];
        const int column = columnOf(i);
        if (i < count) {
            if (const Steps *steps = refill(i))
                fillColumn(table, column, *steps);
            table.bindColumn(column, channel);
        } else {
            emptyColumn(table, column);
            channel = 0;
        }
    }
}

void bindColumns(LevelTable &table, std::span<int> channels, int count)
{
    bindColumns(table, channels, count, [](int i) { return i; },
                [](int) -> const Steps * { return nullptr; });
}

PageEntry refused(Origin origin, bool pageStillOpens, const QString &message)
{
    return {origin == Origin::PageButton && pageStillOpens, message};
}

PageEntry entered(Origin origin)
{
    return {origin == Origin::PageButton, QString()};
}

// --- colour mix: column = group * 6 + colour ---

// Default steps of one column of a group, chosen by the group's make-up.
const Steps &colourMixDefault(const Binding<6, 4> &block, std::size_t group, int colour)
{
    const auto has = [&](int c) { return block[static_cast<std::size_t>(c)][group] != 0; };
    if (!has(Red) || !has(Green) || !has(Blue))
        return NoSteps;

    using namespace Defaults;
    switch (int(has(White)) + int(has(Amber)) + int(has(Violet))) {
    case 3: {
        static const Steps *const six[ColourCount] = {&data_R, &data_G, &data_B,
                                                      &data_W, &data_A, &data_U};
        return *six[colour];
    }
    case 2: {
        // White takes W_1 and amber A_1; UV takes whichever of the two is left.
        static const Steps *const five[ColourCount - 1] = {&R_1, &G_1, &B_1, &W_1, &A_1};
        if (colour == Violet)
            return has(White) ? A_1 : W_1;
        return *five[colour];
    }
    case 1: {
        static const Steps *const four[3] = {&R_2, &G_2, &B_2};
        return colour < White ? *four[colour] : W_2;
    }
    default: {
        static const Steps *const three[3] = {&R_3, &G_3, &B_3};
        return colour < White ? *three[colour] : NoSteps;
    }
    }
}

// --- CMY: column = group * 3 + kind ---

const Steps &cmyDefault(const Binding<4, 4> &block, std::size_t group, int kind)
{
    if (block[Cyan][group] == 0 || block[Magenta][group] == 0 || block[Yellow][group] == 0)
        return NoSteps;
    static const Steps *const tables[3] = {&Defaults::C_1, &Defaults::M_1, &Defaults::Y_1};
    return *tables[kind];
}

bool isRefilled(ChannelBits refilled, int channel)
{
    return channel > 0 && channel < 64 && (refilled >> channel & 1u) != 0;
}

// The entries as the page buttons and the loader share them; `refilled` as for the loader's.
PageEntry enterColourMix(Fixture &fixture, Origin origin, ChannelBits refilled);
PageEntry enterCmyWheel(Fixture &fixture, Origin origin, ChannelBits refilled);

} // namespace

PageEntry enterColourMix(Fixture &fixture, Origin origin)
{
    return enterColourMix(fixture, origin, 0);
}

PageEntry enterColourMixToFill(Fixture &fixture, ChannelBits refilled)
{
    return enterColourMix(fixture, Origin::Loader, refilled);
}

PageEntry enterCmyWheel(Fixture &fixture, Origin origin)
{
    return enterCmyWheel(fixture, origin, 0);
}

PageEntry enterCmyWheelToFill(Fixture &fixture, ChannelBits refilled)
{
    return enterCmyWheel(fixture, Origin::Loader, refilled);
}

namespace {

PageEntry enterColourMix(Fixture &fixture, Origin origin, ChannelBits refilled)
{
    int *const counts[ColourCount] = {&fixture.R, &fixture.G, &fixture.B,
                                      &fixture.W, &fixture.A, &fixture.U};
    for (int *count : counts)
        *count = 0;
    auto &block = fixture.colourMixChannels;
    auto &snapshot = fixture.enteredColourMixChannels;
    block = {};

    walkChannels(fixture, ColourMixPending, ColourMixPage, [&](int channel, int attribute) {
        const int colour = colourMixIndex(attribute);
        if (colour >= 0)
            takeNextColumn(*counts[colour], block[static_cast<std::size_t>(colour)], channel);
    });

    forgetChangedGroups(block, snapshot, ColourCount);

    for (int colour = 0; colour < ColourCount; ++colour) {
        if (*counts[colour] > static_cast<int>(GroupCount))
            return refused(origin, false, Msg::colourLimit(colour));
    }

    for (int colour = 0; colour < ColourCount; ++colour) {
        const auto c = static_cast<std::size_t>(colour);
        bindColumns(
            fixture.colourMix, block[c], *counts[colour],
            [&](int group) { return group * ColourCount + colour; },
            [&](int group) -> const Steps * {
                const auto g = static_cast<std::size_t>(group);
                return block[c][g] != snapshot[c][g] && !isRefilled(refilled, block[c][g])
                    ? &colourMixDefault(block, g, colour)
                    : nullptr;
            });
    }

    snapshot = block;
    return entered(origin);
}

} // namespace

PageEntry enterGoboShow(Fixture &fixture, Origin origin)
{
    // Bindings keep their old values until the walk overwrites them: a refused entry leaves the
    // columns beyond the channels found as they were.
    fixture.Gobo = 0;
    fixture.Shows = 0;
    const std::span<int> gobos = std::span(fixture.goboShowChannels[0]).first(GoboColumns);
    const std::span<int> shows = std::span(fixture.goboShowChannels[1]).first(ShowColumns);

    walkChannels(fixture, GoboShowPending, GoboShowPage, [&](int channel, int attribute) {
        if (attribute == Attr::Gobo)
            takeNextColumn(fixture.Gobo, gobos, channel);
        else if (attribute == Attr::Show)
            takeNextColumn(fixture.Shows, shows, channel);
    });

    if (fixture.Gobo > static_cast<int>(GoboColumns))
        return refused(origin, false, Msg::goboLimit());
    if (fixture.Shows > static_cast<int>(ShowColumns))
        return refused(origin, false, Msg::showLimit());

    bindColumns(fixture.gobo, gobos, fixture.Gobo);
    bindColumns(fixture.shows, shows, fixture.Shows);
    return entered(origin);
}

namespace {

PageEntry enterCmyWheel(Fixture &fixture, Origin origin, ChannelBits refilled)
{
    int *const counts[CmyKindCount] = {&fixture.C, &fixture.M, &fixture.Y, &fixture.Color_W};
    for (int *count : counts)
        *count = 0;
    auto &block = fixture.cmyWheelChannels;
    auto &snapshot = fixture.enteredCmyWheelChannels;
    block = {};

    walkChannels(fixture, CmyWheelPending, CmyWheelPage, [&](int channel, int attribute) {
        const int kind = cmyWheelKind(attribute);
        if (kind >= 0)
            takeNextColumn(*counts[kind], block[static_cast<std::size_t>(kind)], channel);
    });

    // Cyan, magenta and yellow make a group; the colour wheel is not part of it.
    forgetChangedGroups(block, snapshot, Wheel);

    // Refused, the page still opens, with its grid as it was left.
    for (int kind = 0; kind < CmyKindCount; ++kind) {
        if (*counts[kind] > static_cast<int>(GroupCount))
            return refused(origin, true, Msg::cmyWheelLimit(kind));
    }

    for (int kind = Cyan; kind < Wheel; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        bindColumns(
            fixture.cmy, block[k], *counts[kind],
            [&](int group) { return group * 3 + kind; },
            [&](int group) -> const Steps * {
                const auto g = static_cast<std::size_t>(group);
                return block[k][g] != snapshot[k][g] && !isRefilled(refilled, block[k][g])
                    ? &cmyDefault(block, g, kind)
                    : nullptr;
            });
    }
    // Colour-wheel columns keep whatever their cells hold: they have no default steps.
    bindColumns(fixture.colourWheel, block[Wheel], fixture.Color_W);

    snapshot = block;
    return entered(origin);
}

} // namespace

QStringList enterDerivedPages(Fixture &fixture)
{
    QStringList refusals;
    for (PageEntry (*enter)(Fixture &, Origin) : {enterColourMix, enterCmyWheel, enterGoboShow}) {
        if (const PageEntry entry = enter(fixture, Origin::Loader); !entry.message.isEmpty())
            refusals << entry.message;
    }
    return refusals;
}

void leaveColourMix(Fixture &fixture)
{
    fixture.colourMix.idleAll();
}

void leaveGoboShow(Fixture &fixture)
{
    fixture.gobo.idleAll();
    fixture.shows.idleAll();
}

void leaveCmyWheel(Fixture &fixture)
{
    fixture.cmy.idleAll();
    fixture.colourWheel.idleAll();
}

} // namespace qx7
