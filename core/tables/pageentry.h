#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qx7 {

struct Fixture;

// Who asked for a derived page: a page button, or the profile loader, which prepares the
// page's columns without showing it.
enum class Origin { Loader, PageButton };

struct PageEntry
{
    bool show = false; // switch to the page
    QString message;   // what the user must be told, or empty
};

// Entering a derived page rebuilds its columns from the channel table: binds the channels of
// its kinds in channel order, checks the limits, fills new or changed groups with defaults and
// clears the page's marks.
PageEntry enterColourMix(Fixture &fixture, Origin origin);
PageEntry enterGoboShow(Fixture &fixture, Origin origin);
PageEntry enterCmyWheel(Fixture &fixture, Origin origin);

// Channels as bits, bit n for channel n (1 to 63).
using ChannelBits = std::uint64_t;

// The loader's entries of the colour-mix and CMY pages when it fills every row of the columns
// that `refilled` channels take: those columns do not get default steps first, since the
// table's levels replace them at once. Otherwise as entering with Origin::Loader.
PageEntry enterColourMixToFill(Fixture &fixture, ChannelBits refilled);
PageEntry enterCmyWheelToFill(Fixture &fixture, ChannelBits refilled);

// All three, in the order of the page bar, without showing any: what a fixture saved without
// the user visiting its pages (an import saved from the command line) needs, so that it gets the
// bindings and default levels the pages give. Returns the refusals, in that order.
QStringList enterDerivedPages(Fixture &fixture);

// Leaving a derived page through a page button idles its grid; the levels stay.
void leaveColourMix(Fixture &fixture);
void leaveGoboShow(Fixture &fixture);
void leaveCmyWheel(Fixture &fixture);

} // namespace qx7
