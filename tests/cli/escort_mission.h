/*
 * Builds complete missions in memory for tests to save and read back. escortMission starts from
 * Mission::makeNew, appends four groups made by the group helper, then adds goals, messages,
 * global goals, a briefing and questions; the trigger and goal helpers narrow plain ints to
 * byte-wide fields. withUninterpretedBytes takes such a mission by value and overwrites further
 * raw bytes in the copy. The refs and graph tests compare text made from these names and numbers,
 * so changing a value here changes what they must expect.
 */
#pragma once
// Missions as a designer builds them, every section filled, for the CLI tests.
#include <stdexcept>
#include <string>
#include <vector>

#include "korvane/mission/mission.h"

namespace korvane::test {

// Takes ints so that callers can pass plain literals. Each is cut to its low eight bits, so 256
// would silently become 0.
inline TTrigger trigger(int action, int depend, int param, int amount) {
    return TTrigger::make(static_cast<std::uint8_t>(action), static_cast<std::uint8_t>(depend),
                          static_cast<std::uint8_t>(param), static_cast<std::uint8_t>(amount));
}

inline TGoal goal(int condition, int amount) {
    TGoal g;
    g.setCondition(static_cast<std::uint8_t>(condition));
    g.setAmount(static_cast<std::uint8_t>(amount));
    return g;
}

// Holds what each caller chooses for its group; group() fills the rest with fixed values or values
// worked out from the index.
struct GroupSpec {
    const char* name;
    int craftType, numCraft, iff, player;
};

// The index is the group's position in the mission. It varies the pilot, formation, arrival level
// and map points, so that two groups mixed up on a round trip would differ.
inline TFlightGroup group(const GroupSpec& shape, int index) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setName(shape.name);
    fg.setPilot("Pilot " + std::to_string(index));
    fg.setCargo("Spare parts");
    fg.setSpecialCargo("Plans");
    fg.setCraftType(static_cast<std::uint8_t>(shape.craftType));
    fg.setNumCraft(static_cast<std::uint8_t>(shape.numCraft));
    fg.setIff(static_cast<std::uint8_t>(shape.iff));
    fg.setPlayerPosition(static_cast<std::uint8_t>(shape.player));
    fg.setSkill(2);
    // The remainder keeps the value within 0 to 12 for any non-negative index, as the one for the
    // arrival level keeps that within 0 to 5.
    fg.setFormation(static_cast<std::uint8_t>(index % 13));
    fg.setWaves(1);
    fg.setArrivalLevel(static_cast<std::uint8_t>(index % 6));
    fg.setArrival1(trigger(1, 1, 0, 0));
    fg.setArrival2(trigger(2, 2, 4, 2));
    fg.setArrivalOr(1);
    // With the 30 seconds below, this gives the "+1:30" that the graph test looks for in an edge
    // label.
    fg.setArrivalMinutes(1);
    fg.setArrivalSeconds(30);
    fg.setDeparture(trigger(9, 1, 1, 6));
    fg.setArrivalMother(0);
    fg.setArrivalByMother(static_cast<std::uint8_t>(index == 3));
    for (int k = 0; k < 3; ++k) {
        TOrder o = fg.order(k);
        o.setOrder(static_cast<std::uint8_t>(3 + k));
        o.setSpeed(10);
        o.setRep1(2);
        o.setRep2(1);
        o.setTarget1Depend(1);
        // The parameter follows the order's position, so in every group the third order (k = 2)
        // points at flight group 2. That is the "order 3, target 1" line the refs test expects
        // once per group.
        o.setTarget1Param(static_cast<std::uint8_t>(k));
        o.setTarget2Depend(2);
        o.setTarget2Param(4);
        o.setTarget3Depend(5);
        o.setTarget3Param(2);
        o.setTarget4Depend(9);
        o.setTarget4Param(36);
        o.setWord10(1);
        o.setWord16(1);
        fg.setOrder(k, o);
    }
    fg.setBonusPoints(3);
    // Only these five points are filled; the others stay as makeDefault left them. For index 3 and
    // k = 14 the point is x = 160 * 17 = 2720, y = -1120, z = 7, well inside 16 bits.
    for (int k : {0, 4, 5, 13, 14}) {
        fg.setPointX(k, static_cast<std::int16_t>(160 * (index + k)));
        fg.setPointY(k, static_cast<std::int16_t>(-80 * k));
        fg.setPointZ(k, static_cast<std::int16_t>(k - 7));
        fg.setPointUsed(k, 1);
    }
    return fg;
}

// A short escort mission as a designer builds it: four flight groups, the player's among
// them, named IFFs, end texts, messages, global goals of every kind, a briefing with
// every kind of event, tags, strings and questions.
inline Mission escortMission() {
    Mission m = Mission::makeNew();
    m.header.setIffName(2, "1Pirate");
    m.header.setIffName(3, "Traders");
    m.header.setEndText(EndText::PrimarySuccess1, "The pirates are gone.");
    m.header.setEndText(EndText::PrimaryFailure2, "The convoy was lost.");
    m.header.setBriefingOfficers(3);
    const std::vector<GroupSpec> groups{{"Alpha", 6, 2, 1, 1},
                                        {"Vorknkx", 38, 1, 2, 0},
                                        {"Ithor", 32, 3, 3, 0},
                                        {"Merlin", 47, 1, 1, 0}};
    for (std::size_t i = 0; i < groups.size(); ++i)
        m.flightGroups.push_back(group(groups[i], static_cast<int>(i)));
    // Goals go in by position, so the four groups must already be in the list. Each kind sits on a
    // different group.
    m.flightGroups[1].setGoal(GoalKind::Primary, goal(2, 0));
    m.flightGroups[2].setGoal(GoalKind::Secondary, goal(9, 1));
    m.flightGroups[3].setGoal(GoalKind::Bonus, goal(12, 4));
    m.flightGroups[0].setGoal(GoalKind::Secret, goal(21, 5));

    TMissionMessage intercept = TMissionMessage::makeDefault();
    intercept.setText("1Alpha, intercept the pirates.");
    intercept.setShortText("INTERCEPT");
    intercept.setCondition1(trigger(1, 1, 1, 0));
    // Parameter 2 with depend 1 names flight group 2, which makes this a place that refs must
    // report.
    intercept.setCondition2(trigger(3, 1, 2, 4));
    intercept.setDelay(2);
    intercept.setCombination(1);
    TMissionMessage done = TMissionMessage::makeDefault();
    done.setText("3Mission complete");
    done.setCondition1(trigger(2, 1, 1, 0));
    m.messages = {intercept, done};
    // Comes after both lists are filled. A test that adds a group later has to call it again
    // before saving.
    m.syncCounts();

    TGoalSet primary;
    primary.setCondition1(trigger(2, 2, 37, 0));
    primary.setCondition2(trigger(9, 1, 2, 4));
    primary.setCombination(1);
    TGoalSet secondary;
    secondary.setCondition1(trigger(10, 0, 0, 0));
    secondary.setCondition2(trigger(10, 0, 0, 0));
    TGoalSet bonus;
    bonus.setCondition1(trigger(5, 5, 3, 2));
    bonus.setCondition2(trigger(10, 0, 0, 0));
    m.globalGoals.setSet(GoalSetKind::Primary, primary);
    m.globalGoals.setSet(GoalSetKind::Secondary, secondary);
    m.globalGoals.setSet(GoalSetKind::Bonus, bonus);

    // Times never go backwards, and two pairs share one (24 and 72), so events at equal times are
    // covered too.
    const std::vector<TBriefingEvent> events{
        {0, EvTitleText, 0, 0, 0, 0},        {12, EvCaptionText, 1, 0, 0, 0},
        {24, EvFlightGroupTag1, 1, 0, 0, 0}, {24, EvTextTag1 + 1, 0, -200, 150, 3},
        {60, EvStopPoint, 0, 0, 0, 0},       {72, EvClearBoxes, 0, 0, 0, 0},
        {72, EvClearTextTags, 0, 0, 0, 0},   {90, EvMoveMap, 0, 10, -20, 0},
        {100, EvZoomMap, 0, 64, 64, 0},      {110, EvFlightGroupTag8, 3, 0, 0, 0}};
    // A refused event throws, so a test can't go on with a briefing that is missing some of its
    // events.
    for (const auto& e : events)
        if (!InsertBriefingEvent(m.events, e))
            throw std::logic_error("the briefing has room");
    m.events.BriefingLength = 1200;
    m.tags[0] = {7, "Pirates"};
    m.tags[1] = {6, "Convoy"};
    m.strings[0] = {15, "Escort Mission"};
    m.strings[1] = {24, "Protect the freighters."};
    m.preQuestions[0] = {30, 0, 0, "Who are they?\x02Pirates, sir."};
    m.preQuestions[1] = {0, 0, 0, ""};
    m.postQuestions[0] = {22, 1, 4, "What went wrong?\x02Al"};
    return m;
}

// Bytes nobody interprets, set so that a round trip has to carry them.
inline Mission withUninterpretedBytes(Mission m) {
    // Each byte is 0xA0 plus the last hex digit of its offset: 0x00C gets 0xAC and 0x017 gets
    // 0xA7.
    for (std::size_t off : {0x008u, 0x009u, 0x00Cu, 0x017u, 0x198u, 0x199u})
        m.header.raw[off] = static_cast<std::uint8_t>(0xA0 + off % 16);
    for (auto& fg : m.flightGroups) {
        fg.setUnk1(0x11);
        fg.setUnk9(0x99);
        fg.setUnk17(0x17);
        fg.setUnk21(0xFF);
        fg.raw[10] = 0x7E; // after the name's terminating zero
        TOrder o = fg.order(1);
        o.setOrdUnk4(0x44);
        o.setOrdUnk5(0x55);
        fg.setOrder(1, o);
        // Point 7 is not among those group() fills, and 2 differs from the 1 it writes, so the
        // flag's exact value has to survive and not just whether it is set.
        fg.setPointUsed(7, 2);
    }
    // Fills raw bytes 36 to 52 with the values 8 to 24, each different from its neighbours, so a
    // shift by one place would show.
    for (std::size_t off = 8; off < 25; ++off)
        m.globalGoals.raw[28 + off] = static_cast<std::uint8_t>(off);
    m.globalGoals.raw[84 - 1] = 0xEE;
    // Needs a mission with at least two messages, as escortMission makes.
    m.messages[1].raw[0x3F] = 0x3F;
    return m;
}

} // namespace korvane::test
