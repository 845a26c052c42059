#include "korvane/mission/never_arrives.h"

#include "korvane/mission/conditions.h"

namespace korvane {

int waitsForNeverArriving(const TTrigger& condition, const std::vector<bool>& never) {
    if (!namesFlightGroup(condition) || actionTarget(condition.Action()) != ActionTarget::Arrived)
        return -1;
    const auto fg = static_cast<std::size_t>(condition.Param());
    return fg < never.size() && never[fg] ? condition.Param() : -1;
}

bool conditionNeverMet(const TTrigger& condition, const std::vector<bool>& never) {
    return condition.Action() == action::None || waitsForNeverArriving(condition, never) >= 0;
}

std::vector<bool> flightGroupsThatNeverArrive(const Mission& mission) {
    std::vector<bool> never(mission.flightGroups.size(), false);
    // Each pass marks the groups the last one's make impossible; a group once marked stays
    // so, so this ends after at most one pass per group.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < never.size(); ++i) {
            if (never[i])
                continue;
            const TFlightGroup& fg = mission.flightGroups[i];
            const bool a = conditionNeverMet(fg.Arrival1(), never);
            const bool b = conditionNeverMet(fg.Arrival2(), never);
            if (fg.ArrivalOr() == 1 ? a && b : a || b) {
                never[i] = true;
                changed = true;
            }
        }
    }
    return never;
}

} // namespace korvane
