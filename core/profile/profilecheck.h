#pragma once

#include "model/grids.h"
#include "model/refusal.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <optional>

namespace qx7 {

struct Fixture;

// The box a problem lies in: the fixture name, the count, or a box of a channel row.
enum class CheckField { None, Name, Count, Attribute, Value, Label };

// One reason why "Save" would refuse the fixture, with where the user mends it: a channel row
// (channel 1 to 36), a grid cell (column and row from 0), or a whole page (a grid without cell).
struct CheckProblem
{
    QString text; // "Channel 5: the label is empty"
    int channel = 0; // 0 when the problem lies in no channel row
    CheckField field = CheckField::None;
    std::optional<Grid> grid; // the page of a grid is the one that shows it
    int column = -1;
    int row = -1;

    bool operator==(const CheckProblem &) const = default;
};

// The colour grid whose steps "Save" holds whole (a step gives all bound colours of a group a
// level or none), and over how many of its groups: the colour-mix grid when its page has a
// first channel; otherwise the CMY grid, when it has one, in its first CmyWholeStepGroups groups
// (the fourth takes no part, nor does the colour wheel). Nothing when neither page has a channel.
struct WholeColourSteps
{
    Grid grid;
    int groups;
};
constexpr int CmyWholeStepGroups = 3; // cyan, magenta and yellow of the first three groups
std::optional<WholeColourSteps> wholeColourSteps(const Fixture &fixture);

// Every problem that keeps the fixture from being saved, all at once: first the channels the
// profile has no room for, then the fixture name and count, the channel rows in channel order,
// the colour, gobo and show steps, and the pages that must be entered again. Empty exactly when
// "Save" has nothing to object to.
QList<CheckProblem> checkFixture(const Fixture &fixture);

// The one refusal "Save" and "Save Fixture As " show, chosen from the same problems: nothing
// exactly when checkFixture() finds none. An empty name wins over everything, then a count of
// 0; otherwise the problem of the latest rule in the list's order, the last one of that rule
// (the first, for a gap among gobo steps or shows).
std::optional<Refusal> saveRefusal(const Fixture &fixture);

// The problems' texts, one a line as `ldf check` prints them.
QStringList problemTexts(const QList<CheckProblem> &problems);

// The rule behind each problem of checkFixture(), in the same order.
QList<Reason> checkReasons(const Fixture &fixture);

// The name of the rule behind a problem, as `ldf check --json` gives it ("label-empty"); it
// never changes, so scripts may rely on it.
QLatin1StringView problemRuleName(Reason reason);

} // namespace qx7
