#pragma once

#include <QString>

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

// Leaving a derived page through a page button idles its grid; the levels stay.
void leaveColourMix(Fixture &fixture);
void leaveGoboShow(Fixture &fixture);
void leaveCmyWheel(Fixture &fixture);

} // namespace qx7
