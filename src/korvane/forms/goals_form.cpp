/*
 * Lets three goal sets share one group of controls. Filling copies the sets into the form's
 * working array and shows set 0. selectGoalSet writes the controls into the working copy before it
 * loads another set, and storeGlobalGoalsForm does the same for the set still on screen before it
 * merges the working copies into a base. Until one of those two runs, the controls of the shown
 * set are newer than its entry in working.
 */
#include "korvane/forms/goals_form.h"

namespace korvane {

namespace {

constexpr std::array<std::string_view, kGoalSetCount> kSetNames{"Primary Goals", "Secondary Goals",
                                                                "Bonus Goals"};
// Index of the combination byte in TGoalSet::raw. The merge copies it raw, so a stored 2 survives
// there.
constexpr std::size_t kCombination = 25;

// The shown set's controls stored over its working copy.
TGoalSet storeShown(const GlobalGoalsForm& form) {
    // Callers test form.shown first, since the cast would turn -1 into a huge index.
    const auto k = static_cast<std::size_t>(form.shown);
    const TGoalSet& base = form.working[k];
    TGoalSet s = base;
    s.setCondition1(storeConditionFields(form.controls.condition1, base.Condition1(), form.names,
                                         goalConditionControls(form.shown, 1),
                                         ConditionStoreOrder::ActionDependParamAmount));
    s.setCondition2(storeConditionFields(form.controls.condition2, base.Condition2(), form.names,
                                         goalConditionControls(form.shown, 2),
                                         ConditionStoreOrder::ActionDependParamAmount));
    // Only exactly 1 reads as OR: a 2 stays 2 while the buttons are untouched.
    if (form.controls.orButton != base.isOr())
        s.setCombination(form.controls.orButton ? 1 : 0);
    return s;
}

} // namespace

std::string_view goalSetName(int set) {
    if (set < 0 || set >= kGoalSetCount)
        throw RangeError();
    return kSetNames[static_cast<std::size_t>(set)];
}

ConditionControlNames goalConditionControls(int set, int n) {
    const std::string d = std::to_string(n);
    return {"Depend" + d, "Percent" + d, "Param" + d, "Action" + d,
            std::string(goalSetName(set)) + ", condition " + d};
}

std::vector<ReportText> globalGoalsFormPlaces() {
    std::vector<ReportText> out;
    for (int set = 0; set < kGoalSetCount; ++set)
        for (int n = 1; n <= 2; ++n)
            for (ReportText& p : goalConditionControls(set, n).places())
                out.push_back(std::move(p));
    return out;
}

GoalSetControls showGoalSet(const TGoalSet& set, const MissionNames& names) {
    return {fillConditionRow(set.Condition1(), names), fillConditionRow(set.Condition2(), names),
            set.isOr()};
}

GlobalGoalsForm fillGlobalGoalsForm(const TGlobalGoals& goals, const MissionNames& names) {
    GlobalGoalsForm f;
    f.names = names;
    for (int k = 0; k < kGoalSetCount; ++k)
        f.working[static_cast<std::size_t>(k)] = goals.set(static_cast<GoalSetKind>(k));
    selectGoalSet(f, 0);
    return f;
}

void selectGoalSet(GlobalGoalsForm& form, int set) {
    // Called for its range check alone, so a bad set throws before the form is touched.
    goalSetName(set);
    // A fresh form has shown at -1, so the first call from fillGlobalGoalsForm stores nothing.
    // Otherwise the empty default controls would overwrite a working set.
    if (form.shown >= 0)
        form.working[static_cast<std::size_t>(form.shown)] = storeShown(form);
    form.shown = set;
    form.controls = showGoalSet(form.working[static_cast<std::size_t>(set)], form.names);
}

TGlobalGoals storeGlobalGoalsForm(const GlobalGoalsForm& form, const TGlobalGoals& base) {
    std::array<TGoalSet, kGoalSetCount> working = form.working;
    if (form.shown >= 0)
        working[static_cast<std::size_t>(form.shown)] = storeShown(form);
    TGlobalGoals out = base;
    for (int k = 0; k < kGoalSetCount; ++k) {
        const auto kind = static_cast<GoalSetKind>(k);
        // Starting from base's own set keeps the bytes that the conditions and the combination do
        // not cover.
        TGoalSet s = out.set(kind);
        const TGoalSet& w = working[static_cast<std::size_t>(k)];
        s.setCondition1(w.Condition1());
        s.setCondition2(w.Condition2());
        s.raw[kCombination] = w.raw[kCombination];
        out.setSet(kind, s);
    }
    return out;
}

} // namespace korvane
