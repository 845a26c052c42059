/*
 * Turns a mission's goals into readable lines. The constructor gathers group names, craft types,
 * IFF names and one table of conditions per goal kind, writing each flight group's own goal as a
 * condition on that group. After that, lines() works from these tables alone: it skips goals
 * without an action and joins amount, subject and action into a sentence.
 */
#include "korvane/checks/goals_listing.h"

#include "korvane/mission/code_tables.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/mission_text.h"

namespace korvane {

namespace {

// Global goals are told apart by row alone, so the constructor must put exactly this many in front
// for each kind with a global set.
constexpr int kGlobalEntries = 2;

// Secret leaves the switch and takes the final return, which also gives every path a value.
GoalKind flightGroupGoal(GoalListKind kind) {
    switch (kind) {
    case GoalListKind::Primary: return GoalKind::Primary;
    case GoalListKind::Secondary: return GoalKind::Secondary;
    case GoalListKind::Bonus: return GoalKind::Bonus;
    case GoalListKind::Secret: break;
    }
    return GoalKind::Secret;
}

bool hasGlobalSet(GoalListKind kind) {
    return kind != GoalListKind::Secret;
}

std::size_t index(GoalListKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

std::string goalCombinationLine(bool isOr) {
    return std::string(62, ' ') + (isOr ? "OR" : "AND");
}

MissionGoalsListing::MissionGoalsListing(const Mission& mission) {
    for (const auto& fg : mission.flightGroups)
        groups_.push_back({fg.Name(), fg.CraftType()});
    iffNames_ = iffDisplayNames(mission.header);
    for (int k = 0; k < 4; ++k) {
        // The same number is cast to GoalListKind and, for 0 to 2, to GoalSetKind, so both enums
        // must keep the same order.
        const auto kind = static_cast<GoalListKind>(k);
        auto& table = tables_[index(kind)];
        // The guard also protects isOr_, which has three elements and no place for the secret
        // kind's index 3.
        if (hasGlobalSet(kind)) {
            const TGoalSet set = mission.globalGoals.set(static_cast<GoalSetKind>(k));
            table.push_back(set.Condition1());
            table.push_back(set.Condition2());
            isOr_[index(kind)] = set.isOr();
        }
        // Each flight group gets a row even when its goal is empty, so rows stay aligned: group 4
        // is row 6 after two global goals, and row 4 for secret goals.
        for (std::size_t i = 0; i < mission.flightGroups.size(); ++i) {
            const TGoal goal = mission.flightGroups[i].goal(flightGroupGoal(kind));
            table.push_back(TTrigger::make(goal.Condition(), depend::FlightGroup,
                                           static_cast<std::uint8_t>(i), goal.Amount()));
        }
    }
}

const std::vector<TTrigger>& MissionGoalsListing::table(GoalListKind kind) const {
    return tables_[index(kind)];
}

std::string MissionGoalsListing::subject(const TTrigger& goal) const {
    const int p = goal.Param();
    switch (goal.Depend()) {
    case depend::FlightGroup:
        if (p < static_cast<int>(groups_.size())) {
            const Group& g = groups_[static_cast<std::size_t>(p)];
            return "ships in " + craftTypeName(g.craftType) + " group " + g.name;
        }
        // After a deletion a goal may name a flight group that is gone.
        return "ships in missing flight group " + std::to_string(p);
    // The parameter is one below the craft type number: 4 names type 5.
    case depend::ShipType: return craftTypeName(p + 1) + "s";
    case depend::ShipCategory: return codes::shipCategory.text(p);
    case depend::ObjectCategory: return codes::objectCategory.text(p);
    case depend::IffCode:
        // Names exist only for parameters below kIffCount. A larger one is shown by its number
        // counted from 1, so 7 is reported as 8.
        return (p < kIffCount ? iffNames_[static_cast<std::size_t>(p)]
                              : unknownCodeText("IFF", p + 1)) +
               " craft";
    case depend::ShipOrders: return codes::orderGroup.text(p);
    case depend::Miscellaneous: return codes::miscellaneous.text(p);
    default: return {};
    }
}

std::vector<std::string> MissionGoalsListing::lines(GoalListKind kind) const {
    std::vector<std::string> out;
    const auto& table = tables_[index(kind)];
    const bool global = hasGlobalSet(kind);
    for (std::size_t k = 0; k < table.size(); ++k) {
        const TTrigger& goal = table[k];
        // Comes before the combination line, so an empty second global goal adds no "AND" or "OR".
        if (goal.Action() == 0 || goal.Action() == 10)
            continue;
        const bool isGlobal = global && k < kGlobalEntries;
        if (isGlobal && k == 1)
            out.push_back(goalCombinationLine(isOr_[index(kind)]));
        // Global and flight group goals look up their amount in different code tables, so the
        // row's origin must be known before the line is built.
        const CodeTable& amounts = isGlobal ? codes::amount : codes::goalAmountListing;
        out.push_back(amounts.text(goal.Amount()) + " " + subject(goal) + " must " +
                      codes::actionListing.text(goal.Action()));
    }
    return out;
}

std::vector<std::string> goalListingLines(const Mission& mission, GoalListKind kind) {
    // The temporary listing lives until the end of this statement, and the lines are returned by
    // value, so nothing refers to it afterwards.
    return MissionGoalsListing(mission).lines(kind);
}

} // namespace korvane
