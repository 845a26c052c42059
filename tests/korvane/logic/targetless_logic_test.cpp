// The mission's logic on a mission stored as the game stores its own: "always" and "none"
// conditions on Depend "Flight Group", Param 0 draw no edge, are no reference and make no
// arrival time of their own; arrival "never" follows chains of waits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "korvane/logic/find_references.h"
#include "korvane/logic/logic_fixture.h"
#include "korvane/logic/logic_graph.h"
#include "korvane/mission/never_arrives.h"
#include "korvane/mission/retail_fixture.h"

namespace korvane::logic {
namespace {

using test::retailLogicMission;

// The same mission with every "always" and "none" stored on Depend "None" and Param 0.
Mission plainTargetless(Mission m) {
    // Only a trigger whose action takes no target is rebuilt, on Depend "None" and Param 0 with
    // its action and amount kept. One that takes a target comes back unchanged, so real references
    // survive the rewrite.
    const auto plain = [](TTrigger t) {
        if (!actionTakesTarget(t.Action()))
            t = TTrigger::make(t.Action(), depend::None, 0, t.Amount());
        return t;
    };
    // Both arrival conditions and the departure are rewritten. One left out would keep its old
    // Depend and Param, and the comparison of the two graphs would no longer cover that field.
    for (TFlightGroup& fg : m.flightGroups) {
        fg.setArrival1(plain(fg.Arrival1()));
        fg.setArrival2(plain(fg.Arrival2()));
        fg.setDeparture(plain(fg.Departure()));
    }
    for (TMissionMessage& msg : m.messages) {
        msg.setCondition1(plain(msg.Condition1()));
        msg.setCondition2(plain(msg.Condition2()));
    }
    for (GoalSetKind k : {GoalSetKind::Primary, GoalSetKind::Secondary, GoalSetKind::Bonus}) {
        // The set is changed in a local copy, so nothing reaches the mission until setSet writes
        // it back under the same kind.
        TGoalSet s = m.globalGoals.set(k);
        s.setCondition1(plain(s.Condition1()));
        s.setCondition2(plain(s.Condition2()));
        m.globalGoals.setSet(k, s);
    }
    return m;
}

using EdgeKey = std::tuple<std::string, std::string, EdgeKind, std::string, std::string,
                           std::string, std::string, int>;
// Turns edges into plain tuples so that two graphs can be compared with ==. Ends are given by node
// id, not index, and e.ref is left out. The result keeps the graph's order, so the same edges in
// another order count as a difference.
std::vector<EdgeKey> edges(const Graph& g) {
    std::vector<EdgeKey> out;
    for (const Edge& e : g.edges)
        out.emplace_back(g.nodes[static_cast<std::size_t>(e.from)].id,
                         g.nodes[static_cast<std::size_t>(e.to)].id, e.kind, e.field, e.words,
                         e.label, e.join, e.delaySeconds);
    return out;
}

// The expected rows are a full list in order: an extra row for a targetless condition with Param 0
// fails the test just as a missing row does.
TEST(TargetlessLogic, FindReferencesListsOnlyWhatReallyNamesTheGroup) {
    const Mission m = retailLogicMission();
    std::vector<std::string> fields;
    for (const ReferencePlace& p : findReferences(m, 0))
        fields.push_back(p.where + ": " + p.field);
    EXPECT_EQ(fields, (std::vector<std::string>{
                          "Flight group 14 \"Group 14\" (Arrival): arrival condition 1",
                          "Flight group 15 \"Group 15\" (Arrival): arrival condition 2",
                          "Flight group 20 \"Group 20\" (Orders): order 1, target 1",
                          "Message 0 \"Message number 0\": condition 1",
                          "Message 1 \"Message number 1\": condition 2",
                          "Global goals: primary condition 1",
                      }));
}

// Builds the graph twice, from the stored mission and from its plain twin, and expects equal edges
// and times. The loop then checks the stored graph by itself, since two graphs wrong in the same
// way would still be equal.
TEST(TargetlessLogic, TheGraphIsTheSameWhateverTheirDependAndParamSay) {
    const Mission m = retailLogicMission();
    const Graph g = buildGraph(m);
    const Graph plain = buildGraph(plainTargetless(m));
    EXPECT_EQ(edges(g), edges(plain));
    EXPECT_EQ(g.times.flightGroups, plain.times.flightGroups);
    EXPECT_EQ(g.times.messages, plain.times.messages);
    int fromStart = 0, fromPlayer = 0;
    for (const Edge& e : g.edges) {
        if (e.from == g.startNode()) {
            ++fromStart;
            // Node indices are compared here, with group 14's node as the exclusive upper bound.
            EXPECT_LT(e.to, g.flightGroupNode(14)) << "only groups 0 to 13 are on start";
        }
        if (e.from == g.flightGroupNode(0)) {
            ++fromPlayer;
            ASSERT_TRUE(e.ref.has_value());
            // A reference need not sit in a condition, so the action is checked only where
            // heldCondition returns one.
            if (const auto c = heldCondition(m, *e.ref)) {
                EXPECT_TRUE(actionTakesTarget(c->Action()));
            }
        }
        // "always" hangs on start alone; a "none" never decides and so draws nothing.
        EXPECT_TRUE(e.words != "always" || e.from == g.startNode());
        EXPECT_NE(e.words, "none");
    }
    // Fourteen edges are one for each of groups 0 to 13. Six from group 0 is also the number of
    // rows Find References gives for that group in the test above.
    EXPECT_EQ(fromStart, 14);
    EXPECT_EQ(fromPlayer, 6);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(g.times.flightGroups[static_cast<std::size_t>(i)].text(), "0:00 after start");
}

// One mission of four groups. waits, isOr and expected are all indexed by group, so each needs an
// entry for every group.
struct NeverCase {
    const char* name;
    // Groups A (0) to D (3): arrivals as (action, group) pairs, -1 for "always" on nothing.
    std::vector<std::vector<std::pair<int, int>>> waits;
    // Given to setArrivalOr: 0 needs both arrival conditions, 1 lets either one do.
    std::vector<std::uint8_t> isOr;
    std::vector<std::string> expected;
};

// A group that waits for one that never arrives must itself read "never", however long the chain,
// unless an Or leaves another way in. The message built with each mission checks that messages
// follow the same rule.
TEST(TargetlessLogic, NeverFollowsChainsOfWaits) {
    constexpr int A = 0, B = 1, C = 2;
    // The -1 marks a wait that names no group; the condition lambda below stores it as Param 0.
    const std::pair<int, int> none{action::None, -1}, always{action::Always, -1};
    const std::string aCreated = "after 100% of all (1) Rebel X-Wing A must be created";
    // In OrOpensAnotherWay, B waits for A and is lost with it, but C takes B or "always", so C
    // arrives at 0:00 and D, which waits for C, does too. In BothSidesOfAnOrNever both of B's ways
    // lead to A, so the Or does not help. A bare cycle is not "never": A and B each show the wait
    // for the other. Joining a "none" to A's wait without Or makes A, B and C all "never".
    const std::vector<NeverCase> cases{
        {"Chain",
         {{none}, {{action::Created, A}}, {{2, B}}, {{3, C}}},
         {0, 0, 0, 0},
         {"never", "never", "never", "never"}},
        {"OrOpensAnotherWay",
         {{none}, {{action::Created, A}}, {{2, B}, always}, {{action::Created, C}}},
         {0, 0, 1, 0},
         {"never", "never", "0:00 after start", "0:00 after start"}},
        {"BothSidesOfAnOrNever",
         {{none}, {{action::Created, A}, {3, A}}, {{action::Created, B}}, {always}},
         {0, 1, 0, 0},
         {"never", "never", "never", "0:00 after start"}},
        {"SurvivingIsNoWaitForArrival",
         {{none}, {{action::Survived, A}}, {{action::Created, B}}, {always}},
         {0, 0, 0, 0},
         {"never", "after 100% of all (1) Rebel X-Wing A must have survived",
          "after 100% of all (1) Rebel X-Wing B must be created", "0:00 after start"}},
        {"ACycleStaysCutWhereItCloses",
         {{{action::Created, B}}, {{action::Created, A}}, {always}, {always}},
         {0, 0, 0, 0},
         {"after 100% of all (1) Rebel X-Wing B must be created", aCreated, "0:00 after start",
          "0:00 after start"}},
        {"ACycleWithANoneNeverArrives",
         {{{action::Created, B}, none}, {{action::Created, A}}, {{2, A}}, {always}},
         {0, 0, 0, 0},
         {"never", "never", "never", "0:00 after start"}},
    };
    for (const NeverCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mission m = Mission::makeNew();
        for (std::size_t i = 0; i < c.waits.size(); ++i) {
            TFlightGroup fg = TFlightGroup::makeDefault();
            // Names run from "A" by index, and the expected texts contain them.
            fg.setName(std::string(1, static_cast<char>('A' + i)));
            // The expected texts read "X-Wing" for this craft type, so changing it means changing
            // them too.
            fg.setCraftType(1);
            const auto condition = [](std::pair<int, int> w) {
                // Stored as the game does: Depend "Flight Group", Param 0 for "always"/"none".
                return test::when(w.first, w.second < 0 ? 0 : w.second);
            };
            fg.setArrival1(condition(c.waits[i][0]));
            // A group listed with a single wait keeps the second condition that makeDefault gave
            // it.
            if (c.waits[i].size() > 1)
                fg.setArrival2(condition(c.waits[i][1]));
            fg.setArrivalOr(c.isOr[i]);
            m.flightGroups.push_back(fg);
        }
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setCondition1(test::when(action::Created, C));
        m.messages = {msg};
        // Called once groups and messages are in place and before arrivalTimes reads the mission.
        m.syncCounts();
        const ArrivalTimes times = arrivalTimes(m);
        std::vector<std::string> texts;
        for (const Arrival& a : times.flightGroups)
            texts.push_back(a.text());
        EXPECT_EQ(texts, c.expected);
        // A message waiting for C appears exactly when C can arrive.
        EXPECT_EQ(times.messages[0].kind == Arrival::Kind::Never, c.expected[2] == "never");
    }
}

// On missions of random waits, arrival times and the one "never arrives" rule agree.
TEST(TargetlessLogic, ArrivalTimesSayNeverExactlyWhereTheRuleDoes) {
    // The fixed seed repeats the same missions on each run, so the round and group printed by a
    // failure can be found again.
    std::mt19937 random(20270104);
    const int actions[] = {action::Always, action::None, action::Created, 2, 3, action::Survived};
    int nevers = 0;
    for (int round = 0; round < 200; ++round) {
        Mission m = Mission::makeNew();
        // From 2 to 13 groups.
        const int groups = 2 + static_cast<int>(random() % 12);
        for (int i = 0; i < groups; ++i) {
            TFlightGroup fg = TFlightGroup::makeDefault();
            const auto pick = [&] {
                // The parameter runs from 0 to groups inclusive. With 5 groups, 5 can come up and
                // names no group, and a group can also draw itself, so dangling waits and cycles
                // are compared too.
                return test::when(actions[random() % std::size(actions)],
                                  static_cast<int>(random() % (groups + 1)));
            };
            fg.setArrival1(pick());
            fg.setArrival2(pick());
            fg.setArrivalOr(static_cast<std::uint8_t>(random() % 2));
            m.flightGroups.push_back(fg);
        }
        m.syncCounts();
        // flightGroupsThatNeverArrive and arrivalTimes each get the same finished mission, and
        // their answers are compared group by group.
        const std::vector<bool> never = flightGroupsThatNeverArrive(m);
        const ArrivalTimes times = arrivalTimes(m);
        for (int i = 0; i < groups; ++i) {
            const bool saysNever =
                times.flightGroups[static_cast<std::size_t>(i)].kind == Arrival::Kind::Never;
            EXPECT_EQ(saysNever, never[static_cast<std::size_t>(i)]) << round << "/" << i;
            // The bool adds 0 or 1.
            nevers += saysNever;
        }
    }
    // Without this count the test could pass on missions where no group is ever "never", and the
    // agreement would mean little.
    EXPECT_GT(nevers, 100) << "the missions hold nevers to compare";
}

} // namespace
} // namespace korvane::logic
