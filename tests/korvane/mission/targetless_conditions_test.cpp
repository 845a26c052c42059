// Conditions whose action takes no target ("always", "none") name no flight group, however
// the game stores them (Depend "Flight Group", Param 0): not listed, not counted, and
// their bytes left as they are by deleting and pasting.
#include <gtest/gtest.h>

#include <functional>

#include "korvane/mission/fg_references.h"
#include "korvane/mission/record_block.h"
#include "korvane/mission/retail_fixture.h"

namespace korvane {
namespace {

using test::retailLogicMission;

TEST(TargetlessConditions, OnlyAlwaysAndNoneTakeNoTarget) {
    for (int action = 0; action < 256; ++action) {
        SCOPED_TRACE(action);
        const bool takes = action != action::Always && action != action::None;
        EXPECT_EQ(actionTakesTarget(action), takes);
        const auto a = static_cast<std::uint8_t>(action);
        EXPECT_EQ(namesFlightGroup(TTrigger::make(a, depend::FlightGroup, 3, 0)), takes);
        for (int category : {depend::None, depend::ShipType, depend::IffCode, 200})
            EXPECT_FALSE(
                namesFlightGroup(TTrigger::make(a, static_cast<std::uint8_t>(category), 3, 0)));
    }
    EXPECT_EQ(actionTarget(action::Survived), ActionTarget::Any);
    EXPECT_EQ(actionTarget(2), ActionTarget::Arrived);
    EXPECT_EQ(actionTarget(24), ActionTarget::Any) << "past the table: not known";
}

struct ConditionPlace {
    const char* name;
    std::function<void(Mission&, const TTrigger&)> set;
    ReferenceHolder holder;
    NamingPlace place;
    // Flight group 2 and message 2 hold the place; the global goals are one record.
    int holderIndex() const { return holder == ReferenceHolder::GlobalGoals ? 0 : 2; }
};

// Every condition that can name a flight group, as each holder stores it.
std::vector<ConditionPlace> conditionPlaces() {
    using enum NamingPlace;
    const auto goal = [](GoalSetKind kind, int which) {
        return [kind, which](Mission& m, const TTrigger& t) {
            TGoalSet s = m.globalGoals.set(kind);
            which == 1 ? s.setCondition1(t) : s.setCondition2(t);
            m.globalGoals.setSet(kind, s);
        };
    };
    return {
        {"Arrival1", [](Mission& m, const TTrigger& t) { m.flightGroups[2].setArrival1(t); },
         ReferenceHolder::FlightGroup, Arrival1},
        {"Arrival2", [](Mission& m, const TTrigger& t) { m.flightGroups[2].setArrival2(t); },
         ReferenceHolder::FlightGroup, Arrival2},
        {"Departure", [](Mission& m, const TTrigger& t) { m.flightGroups[2].setDeparture(t); },
         ReferenceHolder::FlightGroup, Departure},
        {"Message1", [](Mission& m, const TTrigger& t) { m.messages[2].setCondition1(t); },
         ReferenceHolder::Message, MessageCondition1},
        {"Message2", [](Mission& m, const TTrigger& t) { m.messages[2].setCondition2(t); },
         ReferenceHolder::Message, MessageCondition2},
        {"Primary2", goal(GoalSetKind::Primary, 2), ReferenceHolder::GlobalGoals,
         PrimaryCondition2},
        {"Secondary1", goal(GoalSetKind::Secondary, 1), ReferenceHolder::GlobalGoals,
         SecondaryCondition1},
        {"Bonus2", goal(GoalSetKind::Bonus, 2), ReferenceHolder::GlobalGoals, BonusCondition2},
    };
}

TEST(TargetlessConditions, NameNothingInAnyPlaceAConditionCanStand) {
    const Mission base = retailLogicMission();
    const std::vector<FlightGroupReference> before = flightGroupReferences(base);
    for (const ConditionPlace& p : conditionPlaces()) {
        SCOPED_TRACE(p.name);
        for (int action : {action::Always, action::None}) {
            Mission m = base;
            p.set(m, TTrigger::make(static_cast<std::uint8_t>(action), depend::FlightGroup, 5, 0));
            std::vector<FlightGroupReference> refs = flightGroupReferences(m);
            // The place's old reference, if it had one, is gone; nothing else changed.
            const auto here = [&](const FlightGroupReference& r) {
                return r.place == p.place && r.holderIndex == p.holderIndex();
            };
            std::erase_if(refs, here);
            std::vector<FlightGroupReference> others = before;
            std::erase_if(others, here);
            EXPECT_EQ(refs, others);
            EXPECT_EQ(flightGroupReferences(m).size(), others.size());
            if (p.holder == ReferenceHolder::FlightGroup) {
                EXPECT_FALSE(namesFlightGroup(m.flightGroups[2], p.place));
            }
        }
        Mission m = base;
        p.set(m, TTrigger::make(2, depend::FlightGroup, 5, 0)); // "be destroyed"
        int found = 0;
        for (const FlightGroupReference& r : flightGroupReferences(m))
            if (r.place == p.place && r.holderIndex == p.holderIndex()) {
                ++found;
                EXPECT_EQ(r.holder, p.holder);
                EXPECT_EQ(r.target, 5);
                EXPECT_EQ(placeInfo(r.place).holder, p.holder);
                EXPECT_EQ(placeInfo(r.place).kind, PlaceKind::Condition);
                EXPECT_EQ(heldCondition(m, r), TTrigger::make(2, depend::FlightGroup, 5, 0));
            }
        EXPECT_EQ(found, 1);
        if (p.holder == ReferenceHolder::FlightGroup) {
            EXPECT_TRUE(namesFlightGroup(m.flightGroups[2], p.place));
        }
    }
}

// Each condition of the mission with the record it is in: flight groups, messages, goals.
std::vector<TTrigger> conditionsOf(const Mission& m) {
    std::vector<TTrigger> out;
    for (const TFlightGroup& fg : m.flightGroups)
        out.insert(out.end(), {fg.Arrival1(), fg.Arrival2(), fg.Departure()});
    for (const TMissionMessage& msg : m.messages)
        out.insert(out.end(), {msg.Condition1(), msg.Condition2()});
    for (GoalSetKind k : {GoalSetKind::Primary, GoalSetKind::Secondary, GoalSetKind::Bonus}) {
        const TGoalSet s = m.globalGoals.set(k);
        out.insert(out.end(), {s.Condition1(), s.Condition2()});
    }
    return out;
}

TEST(TargetlessConditions, DeletingTheirParamsGroupLeavesTheirBytesAndCountsOnlyRealOnes) {
    const Mission before = retailLogicMission();
    // Six places name group 0; 35 name a later group outside it (groups 15 to 34 and
    // messages 1 to 15). The "always" and "none" conditions on Param 0 count for nothing.
    const DeleteImpact impact = deleteImpact(before, {0});
    EXPECT_EQ(impact.deleted, 6);
    EXPECT_EQ(impact.later, 35);
    Mission after = before;
    deleteFlightGroups(after, {0}, true);
    // Group 0's three conditions went with it; every other condition is where it was.
    std::vector<TTrigger> was = conditionsOf(before);
    was.erase(was.begin(), was.begin() + 3);
    const std::vector<TTrigger> now = conditionsOf(after);
    ASSERT_EQ(now.size(), was.size());
    int targetless = 0, renumbered = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        SCOPED_TRACE(i);
        if (!actionTakesTarget(was[i].Action())) {
            ++targetless;
            EXPECT_EQ(now[i].raw, was[i].raw) << "byte for byte";
        } else if (now[i].raw != was[i].raw) {
            ++renumbered;
            EXPECT_EQ(now[i].Param(), was[i].Param() == 0 ? kNoFlightGroup : was[i].Param() - 1);
        }
    }
    // 13 start groups with three each, 21 later ones with 41, 15 messages and 5 goals.
    EXPECT_EQ(targetless, 39 + 41 + 15 + 5);
    EXPECT_EQ(renumbered, 5 + 35) << "the sixth, an order target, is no condition";
}

TEST(TargetlessConditions, PastingLeavesTheirBytesAndTheQuestionCountsOnlyRealOnes) {
    Mission m = retailLogicMission();
    // Groups 0 to 13 hold only "always" and "none" on Param 0, 0 among them: nothing in the
    // copies is renumbered to name the copy of group 0.
    const RecordBlock startGroups = copyFlightGroups(m, {0, 1, 2, 3, 13});
    EXPECT_FALSE(outsideReferences(startGroups).any());
    Mission pasted = m;
    ASSERT_TRUE(pasteBlock(pasted, startGroups, OutsideRule::SameGroup));
    for (std::size_t k = 0; k < startGroups.flightGroups.size(); ++k) {
        const TFlightGroup& copy = pasted.flightGroups[static_cast<std::size_t>(35 + k)];
        const TFlightGroup& source = startGroups.flightGroups[k];
        EXPECT_EQ(copy.Arrival1().raw, source.Arrival1().raw);
        EXPECT_EQ(copy.Arrival2().raw, source.Arrival2().raw);
        EXPECT_EQ(copy.Departure().raw, source.Departure().raw);
    }
    // Groups 14 and 15 name groups 0 and 8 in three conditions; their "always" and
    // "none" on Param 0 are not counted among the outside references.
    const RecordBlock two = copyFlightGroups(m, {14, 15});
    const OutsideReferences outside = outsideReferences(two);
    EXPECT_EQ(outside.references, 3);
    EXPECT_EQ(outside.groups, 2);
    Mission other = Mission::makeNew();
    PasteReport report;
    ASSERT_TRUE(pasteBlock(other, two, OutsideRule::SameGroup, &report));
    EXPECT_EQ(report.unmatched, 3);
    EXPECT_EQ(other.flightGroups[0].Arrival2().raw, m.flightGroups[14].Arrival2().raw);
    EXPECT_EQ(other.flightGroups[0].Departure().raw, m.flightGroups[14].Departure().raw);
    EXPECT_EQ(other.flightGroups[1].Departure().raw, m.flightGroups[15].Departure().raw);
}

} // namespace
} // namespace korvane
