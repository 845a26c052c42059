#pragma once
// The global goals dialog without widgets: a working copy of the three goal sets, the set
// its controls show and those controls. What the user did not change stores the bytes it
// was filled from.
#include <array>

#include "korvane/forms/field_store.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/message.h"

namespace korvane {

inline constexpr int kGoalSetCount = 3;

// The controls of the set shown.
struct GoalSetControls {
    ConditionRow condition1, condition2;
    bool orButton = false;
};

struct GlobalGoalsForm {
    MissionNames names; // for the parameter lists, as at opening
    std::array<TGoalSet, kGoalSetCount> working{};
    int shown = -1; // the set the controls show, or none
    GoalSetControls controls;
};

// "Primary Goals", "Secondary Goals", "Bonus Goals": the selector's entries.
std::string_view goalSetName(int set);
// The condition rows' control names, with where they are for set 0 to 2.
ConditionControlNames goalConditionControls(int set, int n);
// Every place the global goals store can name in its errors.
std::vector<ReportText> globalGoalsFormPlaces();

GoalSetControls showGoalSet(const TGoalSet& set, const MissionNames& names);
// Opening: the working copy from goals, primary set shown.
GlobalGoalsForm fillGlobalGoalsForm(const TGlobalGoals& goals, const MissionNames& names);
// The selector's change: the shown set's controls are stored into its working copy (a
// FieldError leaves the form as it was), then set is shown.
void selectGoalSet(GlobalGoalsForm& form, int set);
// OK: the shown set stored, then bytes 0 to 7 and 25 of each working set over base.
TGlobalGoals storeGlobalGoalsForm(const GlobalGoalsForm& form, const TGlobalGoals& base);

} // namespace korvane
