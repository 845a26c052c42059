#pragma once
// A mission whose logic holds every kind of edge: start and chained delays, AND and OR,
// motherships, order targets, own goals, messages, global goals, a cycle and a reference
// past the last flight group.
#include "korvane/mission/conditions.h"
#include "korvane/mission/mission.h"

namespace korvane::test {

inline TTrigger when(int action, int fg, int amount = 0) {
    return TTrigger::make(static_cast<std::uint8_t>(action), depend::FlightGroup,
                          static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(amount));
}

inline constexpr int kCreated = 1, kDestroyed = 2, kAttacked = 3;

// 0 Alpha    always, 0:30                       -> 0:30 after start
// 1 Bravo    Alpha created, 0:15                -> 0:45 after start
// 2 Charlie  Bravo destroyed OR Alpha attacked, 1:00
// 3 Delta    flight group 9 destroyed AND always; from Charlie's hangar; departs when
//            Bravo is destroyed; order 1 target 2 is Bravo; own primary goal: destroyed
// 4 Echo     Foxtrot created     } a cycle
// 5 Foxtrot  Echo created        }
// 6 Golf     Bravo created, 0:05                -> 0:50 after start
// message 0  Charlie destroyed, delay 2 (10 s); message 1 always, delay 3 (15 s)
// primary global goal: Delta destroyed; bonus condition 2 names flight group 9 too
inline Mission logicMission() {
    Mission m = Mission::makeNew();
    const char* names[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf"};
    for (const char* name : names) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(name);
        fg.setCraftType(1);
        m.flightGroups.push_back(fg);
    }
    auto& fg = m.flightGroups;
    fg[1].setIff(1);
    fg[0].setArrivalSeconds(30);
    fg[1].setArrival1(when(kCreated, 0));
    fg[1].setArrivalSeconds(15);
    fg[2].setArrival1(when(kDestroyed, 1));
    fg[2].setArrival2(when(kAttacked, 0, 4));
    fg[2].setArrivalOr(1);
    fg[2].setArrivalMinutes(1);
    fg[3].setArrival1(when(kDestroyed, 9));
    fg[3].setArrivalMother(2);
    fg[3].setArrivalByMother(1);
    fg[3].setDepartureMother(0); // by hyperspace: not a reference
    fg[3].setDeparture(when(kDestroyed, 1));
    TOrder o = fg[3].order(0);
    o.setOrder(3);
    o.setTarget2Depend(depend::FlightGroup);
    o.setTarget2Param(1);
    fg[3].setOrder(0, o);
    TGoal g;
    g.setCondition(kDestroyed);
    fg[3].setGoal(GoalKind::Primary, g);
    fg[4].setArrival1(when(kCreated, 5));
    fg[5].setArrival1(when(kCreated, 4));
    fg[6].setArrival1(when(kCreated, 1));
    fg[6].setArrivalSeconds(5);
    TMissionMessage first = TMissionMessage::makeDefault();
    first.setText("1Charlie is down");
    first.setCondition1(when(kDestroyed, 2));
    first.setDelay(2);
    TMissionMessage second = TMissionMessage::makeDefault();
    second.setText("Good luck");
    second.setDelay(3);
    m.messages = {first, second};
    TGoalSet primary = m.globalGoals.set(GoalSetKind::Primary);
    primary.setCondition1(when(kDestroyed, 3));
    m.globalGoals.setSet(GoalSetKind::Primary, primary);
    TGoalSet bonus = m.globalGoals.set(GoalSetKind::Bonus);
    bonus.setCondition2(when(kDestroyed, 9));
    m.globalGoals.setSet(GoalSetKind::Bonus, bonus);
    m.syncCounts();
    return m;
}

} // namespace korvane::test
