#pragma once
// A mission the size of a retail one (35 flight groups, 16 messages) that stores its
// "always" and "none" conditions as the game's own missions do: Depend "Flight Group",
// Param 0. Those name nothing; only the few real conditions and targets name the player's
// group, flight group 0.
#include "korvane/mission/conditions.h"
#include "korvane/mission/mission.h"

namespace korvane::test {

inline constexpr int kRetailGroups = 35;
inline constexpr int kRetailMessages = 16;

// As stored by the game: category "Flight Group", flight group 0.
inline TTrigger retailAlways() {
    return TTrigger::make(action::Always, depend::FlightGroup, 0, 0);
}
inline TTrigger retailNone() {
    return TTrigger::make(action::None, depend::FlightGroup, 0, 0);
}
inline TTrigger retailWhen(int action, int fg, int amount = 0) {
    return TTrigger::make(static_cast<std::uint8_t>(action), depend::FlightGroup,
                          static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(amount));
}

// Groups 0 to 13 arrive at start ("always" OR "none"), 14 to 34 after an earlier group is
// destroyed or attacked; every departure is "none". What really names group 0, in
// mission order: group 14's arrival 1 (attacked), group 15's arrival 2 (destroyed),
// group 20's order 1 target 1, message 0's condition 1 (created), message 1's
// condition 2 (attacked) and the primary goal's condition 1 (survived): six places. Every
// "always" and "none" condition besides stores Param 0 as well.
inline Mission retailLogicMission() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < kRetailGroups; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        fg.setCraftType(static_cast<std::uint8_t>(1 + i % 40));
        fg.setIff(static_cast<std::uint8_t>(i % 4));
        fg.setDeparture(retailNone());
        if (i < 14) {
            fg.setArrival1(retailAlways());
            fg.setArrival2(retailNone());
            fg.setArrivalOr(1);
        } else {
            fg.setArrival1(retailWhen(i % 2 == 0 ? 3 : 2, i == 14 ? 0 : i - 7));
            fg.setArrival2(i == 15 ? retailWhen(2, 0) : retailAlways());
            fg.setArrivalSeconds(static_cast<std::uint8_t>(i));
        }
        m.flightGroups.push_back(fg);
    }
    m.flightGroups[0].setPlayerPosition(1);
    TOrder escort = m.flightGroups[20].order(0);
    escort.setOrder(11);
    escort.setTarget1Depend(depend::FlightGroup);
    escort.setTarget1Param(0);
    m.flightGroups[20].setOrder(0, escort);
    for (int i = 0; i < kRetailMessages; ++i) {
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText("1Message number " + std::to_string(i));
        msg.setCondition1(i == 0 ? retailWhen(1, 0) : retailWhen(2, 14 + i));
        msg.setCondition2(i == 1 ? retailWhen(3, 0) : retailAlways());
        m.messages.push_back(msg);
    }
    TGoalSet primary = m.globalGoals.set(GoalSetKind::Primary);
    primary.setCondition1(retailWhen(action::Survived, 0));
    primary.setCondition2(retailNone());
    m.globalGoals.setSet(GoalSetKind::Primary, primary);
    TGoalSet bonus = m.globalGoals.set(GoalSetKind::Bonus);
    bonus.setCondition1(retailNone());
    bonus.setCondition2(retailNone());
    m.globalGoals.setSet(GoalSetKind::Bonus, bonus);
    m.syncCounts();
    return m;
}

} // namespace korvane::test
