#pragma once
// A mission that names its flight groups in every way a mission can, for the tests of
// deleting, pasting and verifying.
#include "korvane/mission/conditions.h"
#include "korvane/mission/mission.h"

namespace korvane::test {

inline TTrigger namesGroup(int fg, std::uint8_t action = 2) {
    return TTrigger::make(action, depend::FlightGroup, static_cast<std::uint8_t>(fg), 0);
}

inline void setTarget(TFlightGroup& fg, int order, int target, int depend, int param) {
    TOrder o = fg.order(order);
    o.setTargetDepend(target, static_cast<std::uint8_t>(depend));
    o.setTargetParam(target, static_cast<std::uint8_t>(param));
    fg.setOrder(order, o);
}

inline TBriefingEvent event(int time, int type, int tag) {
    TBriefingEvent e;
    e.Time = static_cast<std::int16_t>(time);
    e.EventType = static_cast<std::int16_t>(type);
    e.Tag = static_cast<std::int16_t>(tag);
    return e;
}

// Alpha .. Echo (0 to 4). In mission order the references name:
//   Alpha arrival 1 -> 9 (past the end)            Charlie arrival 1 -> 3
//   Delta: arrival 1 -> 4, arrival 2 -> 0, departure -> 2, arrival mothership -> 1,
//          departure mothership -> 4, alternate arrival mothership -> 0,
//          order 1 target 1 -> 2, order 2 target 3 -> 4, order 3 target 4 -> 0
//   Echo departure -> 1
//   message 0: condition 1 -> 4, condition 2 -> 1
//   global goals: primary condition 1 -> 2, bonus condition 2 -> 3
//   briefing: Flight Group Tag 1 -> 4, Flight Group Tag 2 -> 0
// Bytes that look like references but are not: Delta's alternate departure mothership 2
// (method 0) and its order 1 target 2 of category "Ship Type" with parameter 3.
inline Mission referenceMission() {
    Mission m = Mission::makeNew();
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"}) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(name);
        fg.setCraftType(1);
        m.flightGroups.push_back(fg);
    }
    m.flightGroups[1].setPlayerPosition(1);
    m.flightGroups[0].setArrival1(namesGroup(9));
    m.flightGroups[2].setArrival1(namesGroup(3));
    TFlightGroup& d = m.flightGroups[3];
    d.setArrival1(namesGroup(4));
    d.setArrival2(namesGroup(0));
    d.setDeparture(namesGroup(2));
    d.setArrivalMother(1);
    d.setArrivalByMother(1);
    d.setDepartureMother(4);
    d.setDepartureByMother(2);
    d.setAltArrivalMother(0);
    d.setAltArrivalByMother(255);
    d.setAltDepartureMother(2);
    d.setAltDepartureByMother(0);
    setTarget(d, 0, 1, depend::FlightGroup, 2);
    setTarget(d, 0, 2, depend::ShipType, 3);
    setTarget(d, 1, 3, depend::FlightGroup, 4);
    setTarget(d, 2, 4, depend::FlightGroup, 0);
    m.flightGroups[4].setDeparture(namesGroup(1));
    TMissionMessage msg = TMissionMessage::makeDefault();
    msg.setText("1Delta under attack");
    msg.setCondition1(namesGroup(4));
    msg.setCondition2(namesGroup(1));
    m.messages.push_back(msg);
    TGoalSet primary = m.globalGoals.set(GoalSetKind::Primary);
    primary.setCondition1(namesGroup(2));
    m.globalGoals.setSet(GoalSetKind::Primary, primary);
    TGoalSet bonus = m.globalGoals.set(GoalSetKind::Bonus);
    bonus.setCondition2(namesGroup(3, 4));
    m.globalGoals.setSet(GoalSetKind::Bonus, bonus);
    TBriefingEventTable& t = m.events;
    t.Events[0] = event(0, EvMoveMap, 0);
    t.Events[1] = event(0, EvFlightGroupTag1, 4);
    t.Events[2] = event(12, EvFlightGroupTag1 + 1, 0);
    t.Events[3] = event(kEndMarkerTime, EvEndMarker, 0);
    t.EventCount = 4;
    m.syncCounts();
    return m;
}

} // namespace korvane::test
