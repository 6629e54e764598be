#pragma once

#include "ldftool.h"

namespace qx7 {
struct Fixture;
struct Profile;
} // namespace qx7

// The commands of ldf, one file each (checkcommand.cpp, showcommand.cpp …), as the table in
// ldftool.cpp calls them: the checks of the table are done, what is left are the rules that
// join several options.
namespace qx7::cli {

int runCheck(const Invocation &call);
int runShow(const Invocation &call);
int runResave(const Invocation &call);
int runBuild(const Invocation &call);
int runExport(const Invocation &call);
int runImport(const Invocation &call);
int runFind(const Invocation &call);
int runChart(const Invocation &call);
int runSend(const Invocation &call);

// The name, the count and the channel table of `fixture` as `ldf show` prints them; `ldf import`
// prints its fixture so too. `profile` is the fixture's profile as a save would write it.
void showChannels(const Fixture &fixture, const Profile &profile);

} // namespace qx7::cli
