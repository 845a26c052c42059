#pragma once
// Missions as real files hold them: codes past every list, tick bytes of 2 and 255,
// references past the last flight group, parameters under categories that take none.
// Built in code so each value that broke an editor is in plain sight.
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "korvane/mission/mission.h"

namespace korvane::test {

inline TGoal goal(std::uint8_t condition, std::uint8_t amount) {
    TGoal g;
    g.setCondition(condition);
    g.setAmount(amount);
    return g;
}

inline void fillRandom(std::span<std::uint8_t> bytes, unsigned seed) {
    std::mt19937 gen(seed); // the same sequence on every platform
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(gen() & 0xFF);
}

// One flight group with a stray value in every kind of field.
inline TFlightGroup strayFlightGroup(int flightGroupCount) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setName("Stray");
    fg.raw[9] = 0xAB; // after the name's zero
    fg.setCraftType(91);
    fg.setNumCraft(3);
    fg.setSpecialCraft(7);
    fg.setRandomSpecial(1); // ticked, though SpecialCraft is not NumCraft
    fg.setSkill(6);
    fg.setFormation(13);
    fg.setMarkings(200);
    fg.setStatus(9);
    fg.setMissile(8);
    fg.setBeam(255);
    fg.setIff(6);
    fg.setObeysRadio(2);
    fg.setArrivalOr(255);
    fg.setArrivalLevel(6);
    fg.setStopCondition(77);
    fg.setArrivalMother(static_cast<std::uint8_t>(flightGroupCount + 5));
    fg.setArrivalByMother(2);
    fg.setDepartureByMother(255);
    fg.setArrival1(TTrigger::make(0, 0, 13, 0)); // parameter 13 under "None"
    fg.setArrival2(TTrigger::make(24, 1, static_cast<std::uint8_t>(flightGroupCount), 10));
    fg.setDeparture(TTrigger::make(2, 12, 4, 7));
    fg.setGoal(GoalKind::Primary, goal(24, 5));
    fg.setGoal(GoalKind::Bonus, goal(2, 9));
    fg.setBonusPoints(65535);
    for (int k = 0; k < 3; ++k) {
        TOrder o = fg.order(k);
        o.setOrder(static_cast<std::uint8_t>(k == 0 ? 45 : 7));
        o.setSpeed(255);
        o.setRep1(200);
        o.setTarget1Depend(0);
        o.setTarget1Param(13);
        o.setTarget2Depend(1);
        o.setTarget2Param(static_cast<std::uint8_t>(flightGroupCount + k));
        o.setTarget3Depend(8);
        o.setTarget3Param(3);
        o.setTarget4Depend(11);
        o.setTarget4Param(255);
        o.setWord10(0x1234);
        o.setWord16(0);
        fg.setOrder(k, o);
    }
    fg.setPointUsed(0, 2);
    fg.setPointUsed(1, -1);
    fg.setPointX(0, 1); // "0.01", which would store 2
    fg.setPointY(0, -32768);
    fg.setPointZ(14, 32767);
    fg.setUnk21(255);
    return fg;
}

// A message with a red "0" digit, OR as 2, conditions past their lists and a full text.
inline TMissionMessage strayMessage(int variant) {
    TMissionMessage m;
    if (variant == 0) {
        m.setText("0Red by its digit");
        m.setCombination(2);
        m.setCondition1(TTrigger::make(30, 10, 200, 12));
        m.setCondition2(TTrigger::make(2, 7, 5, 0));
    } else {
        m.setText(std::string(64, 'x')); // no terminating zero
        m.setShortText(std::string(16, 'y'));
        m.raw[0x58] = 255;
        m.setCombination(255);
        m.setCondition1(TTrigger::make(0, 0, 13, 8));
        m.setCondition2(TTrigger::make(1, 1, 99, 9));
    }
    return m;
}

struct MissionCase {
    const char* name;
    std::function<Mission()> make;
};

inline Mission withCounts(Mission m) {
    m.syncCounts();
    return m;
}

// A retail-sized mission: 35 flight groups of every kind above, messages and goals alike.
inline std::vector<MissionCase> hostileMissions() {
    return {
        {"StrayValues",
         [] {
             Mission m = Mission::makeNew();
             for (int i = 0; i < 35; ++i) {
                 TFlightGroup fg = strayFlightGroup(35);
                 fg.setCraftType(static_cast<std::uint8_t>(i * 3)); // in the list and past it
                 fg.setSkill(static_cast<std::uint8_t>(i % 9));
                 fg.setFormation(static_cast<std::uint8_t>(10 + i % 6));
                 m.flightGroups.push_back(fg);
             }
             m.flightGroups[4].setPlayerPosition(1);
             m.messages = {strayMessage(0), strayMessage(1), TMissionMessage::makeDefault()};
             TGoalSet s = m.globalGoals.set(GoalSetKind::Secondary);
             s.setCondition1(TTrigger::make(2, 9, 60, 0));
             s.setCondition2(TTrigger::make(0, 0, 13, 0));
             s.setCombination(2);
             m.globalGoals.setSet(GoalSetKind::Secondary, s);
             return withCounts(m);
         }},
        {"EveryByte255",
         [] {
             Mission m = Mission::makeNew();
             TFlightGroup fg;
             fg.raw.fill(0xFF);
             m.flightGroups = {fg, fg};
             TMissionMessage msg;
             msg.raw.fill(0xFF);
             m.messages = {msg};
             m.globalGoals.raw.fill(0xFF);
             return withCounts(m);
         }},
        {"EveryByte2",
         [] {
             Mission m = Mission::makeNew();
             TFlightGroup fg;
             fg.raw.fill(2);
             m.flightGroups = {fg, fg, fg};
             TMissionMessage msg;
             msg.raw.fill(2);
             m.messages = {msg};
             m.globalGoals.raw.fill(2);
             return withCounts(m);
         }},
        {"RandomBytes",
         [] {
             Mission m = Mission::makeNew();
             for (unsigned i = 0; i < 12; ++i) {
                 TFlightGroup fg;
                 fillRandom(fg.raw, 100 + i);
                 m.flightGroups.push_back(fg);
                 TMissionMessage msg;
                 fillRandom(msg.raw, 200 + i);
                 m.messages.push_back(msg);
             }
             fillRandom(m.globalGoals.raw, 300);
             return withCounts(m);
         }},
        {"NoFlightGroups",
         [] {
             Mission m = Mission::makeNew();
             m.messages = {strayMessage(0), strayMessage(1)};
             TGoalSet s = m.globalGoals.set(GoalSetKind::Primary);
             s.setCondition1(TTrigger::make(2, 1, 0, 0)); // a flight group the mission lacks
             m.globalGoals.setSet(GoalSetKind::Primary, s);
             return withCounts(m);
         }},
    };
}

// What OK does to a record on top of storing it: the orders' two words become 1.
inline TFlightGroup withOrderWords(TFlightGroup fg) {
    for (int k = 0; k < 3; ++k) {
        TOrder o = fg.order(k);
        o.setWord10(1);
        o.setWord16(1);
        fg.setOrder(k, o);
    }
    return fg;
}

} // namespace korvane::test
