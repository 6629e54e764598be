#pragma once

#include "profile/profilecheck.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// Warnings: what the controller loads but a technician will regret on the rig. They sit beside
// the refusals of "Save" (profile/profilecheck.h) and never stop it; docs/checks.md lists them
// with an example and the fix of each.
//
// They live above the formats because the label rules read labels with the import's word table
// of kinds (formats/formats.h: channelNamed), so the import and the checks know the same words.

namespace qx7 {

struct Fixture;

enum class WarningRule : unsigned char {
    FineWithoutCoarse,
    StrobeAtStart,
    LabelNamesOther,
    GenericNamesAttribute,
    RepeatedLabel,
    WheelStepOrder,
    BlackColourStep,
};

// Every rule once, in the order the list shows their warnings, with its name: short, in
// English, never translated and never changed, as `ldf check --json` and the dismissals in the
// user's settings keep it.
struct WarningRuleInfo
{
    WarningRule rule;
    QLatin1StringView name;
};
std::span<const WarningRuleInfo> warningRules();
QLatin1StringView warningRuleName(WarningRule rule);
std::optional<WarningRule> warningRuleNamed(QStringView name);

// The one edit that mends a warning, where one is obvious.
struct WarningFix
{
    enum class Kind : unsigned char {
        ChooseAttribute, // give channel `row` the attribute `attribute`, keeping its label
        SortSteps, // put the levels of `column` of `grid` in DMX order, each once
    };
    Kind kind;
    int row = -1;
    int attribute = 0;
    Grid grid = Grid::Gobo;
    int column = -1;

    bool operator==(const WarningFix &) const = default;
};

struct CheckWarning
{
    WarningRule rule;
    CheckProblem where; // its text and the row or cell it names, as a problem has them
    std::optional<WarningFix> fix;

    bool operator==(const CheckWarning &) const = default;
};

// Every warning of the fixture, rule by rule in the order of warningRules(), each rule's in
// channel or step order. Cheap enough to run on every edit.
QList<CheckWarning> checkWarnings(const Fixture &fixture);

// The fix's text for a button or menu ("Make it Gobo").
QString fixText(const WarningFix &fix);

// Applies a warning's fix: an attribute is chosen as the channel table chooses it (and its
// derived page entered as the loader enters it, so that "Save" needs no visit), the label
// kept; steps are sorted and repeats dropped. Returns false, leaving the fixture as it was,
// when the fixture changed so that the fix no longer fits (the limits refuse the attribute,
// the column is no longer bound).
bool applyFix(Fixture &fixture, const WarningFix &fix);

} // namespace qx7
