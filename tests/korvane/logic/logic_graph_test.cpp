/*
 * Checks the graph built from a mission: its nodes, its edges from cause to effect, and the
 * arrival times worked out along them. Most tests use the small fixture mission and compare exact
 * positions, so the order in which nodes and edges are added is part of what they hold fixed.
 * Others replace one group's conditions, build a long cycle, or run missions with out-of-range
 * codes, where only general rules can be checked. Edges refer to nodes by index, and each edge
 * also keeps the reference it came from, if it has one.
 */
#include "korvane/logic/logic_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "korvane/logic/logic_fixture.h"
#include "korvane/mission/hostile_mission.h"

namespace korvane::logic {
namespace {

using test::logicMission;

// Uses at(), so an edge with a node index out of range throws and fails the test instead of
// reading past the list.
std::string idOf(const Graph& g, int node) {
    return g.nodes.at(static_cast<std::size_t>(node)).id;
}

// One expected edge, with its ends given as node ids so that the table does not depend on node
// indices.
struct EdgeCase {
    const char* from;
    const char* to;
    EdgeKind kind;
    const char* field;
    const char* label;
    const char* join;
};

// Mission order: the flight groups' references, the messages', the global goals', then
// the edges from start and the own goals.
TEST(LogicGraph, HoldsEveryKindOfEdgeFromCauseToEffect) {
    const Graph g = buildGraph(logicMission());
    // A delay belongs to the waiting group and not to a condition, so both of Charlie's edges
    // carry +1:00. Its join, OR, is on both as well. Delta's departure mothership is set but not
    // used, and gives no edge.
    const std::vector<EdgeCase> expected{
        {"fg0", "fg1", EdgeKind::Arrival, "arrival condition 1", "created +0:15", "AND"},
        {"fg1", "fg2", EdgeKind::Arrival, "arrival condition 1", "destroyed +1:00", "OR"},
        {"fg0", "fg2", EdgeKind::Arrival, "arrival condition 2", "attacked +1:00", "OR"},
        {"fg9", "fg3", EdgeKind::Arrival, "arrival condition 1", "destroyed", "AND"},
        {"fg1", "fg3", EdgeKind::Departure, "departure condition", "destroyed", ""},
        {"fg2", "fg3", EdgeKind::Mothership, "arrival mothership", "arrives from", ""},
        {"fg1", "fg3", EdgeKind::OrderTarget, "order 1, target 2", "order 1 target 2", ""},
        {"fg5", "fg4", EdgeKind::Arrival, "arrival condition 1", "created", "AND"},
        {"fg4", "fg5", EdgeKind::Arrival, "arrival condition 1", "created", "AND"},
        {"fg1", "fg6", EdgeKind::Arrival, "arrival condition 1", "created +0:05", "AND"},
        {"fg2", "msg0", EdgeKind::MessageCondition, "condition 1", "destroyed +0:10", "AND"},
        {"fg3", "goals:primary", EdgeKind::GoalCondition, "primary condition 1", "destroyed",
         "AND"},
        {"fg9", "goals:bonus", EdgeKind::GoalCondition, "bonus condition 2", "destroyed", "AND"},
        {"start", "fg0", EdgeKind::Arrival, "arrival condition 1", "+0:30", "AND"},
        {"start", "msg1", EdgeKind::MessageCondition, "condition 1", "+0:15", "AND"},
        {"fg3", "goals:primary", EdgeKind::OwnGoal, "primary goal", "goal: destroyed", ""},
    };
    // Fatal on a wrong count, since the loop indexes both lists together.
    ASSERT_EQ(g.edges.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Edge& e = g.edges[i];
        const EdgeCase& want = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(idOf(g, e.from), want.from);
        EXPECT_EQ(idOf(g, e.to), want.to);
        EXPECT_EQ(e.kind, want.kind);
        EXPECT_EQ(e.field, want.field);
        EXPECT_EQ(e.label, want.label);
        EXPECT_EQ(e.join, want.join);
    }
}

TEST(LogicGraph, EdgesCarryTheEditorsWords) {
    const Graph g = buildGraph(logicMission());
    EXPECT_EQ(g.edges[0].words, "100% of all (1) Rebel X-Wing Alpha must be created");
    // The delay is also kept as plain seconds, beside its form in the label, +0:15.
    EXPECT_EQ(g.edges[0].delaySeconds, 15);
    EXPECT_EQ(g.edges[2].words, "At least one of all (1) Rebel X-Wing Alpha must be attacked");
    // Words for a group that does not exist still name its number, so the reader can find the bad
    // reference.
    EXPECT_EQ(g.edges[3].words,
              "100% of all flight group 9 (names no flight group) must be destroyed");
    EXPECT_EQ(g.edges[5].words, "(1) Rebel X-Wing Charlie");
    EXPECT_EQ(g.edges[6].words, "Circle and Evade: (1) Imperial X-Wing Bravo");
    EXPECT_EQ(g.edges[13].words, "always");
    EXPECT_EQ(g.edges[15].words, "100 percent of this flight group must be destroyed");
    // Each edge says which record holds it, for the editor that opens on it.
    EXPECT_EQ(g.edges[6].holder, ReferenceHolder::FlightGroup);
    EXPECT_EQ(g.edges[6].holderIndex, 3);
    EXPECT_EQ(g.edges[10].holder, ReferenceHolder::Message);
    EXPECT_EQ(g.edges[11].holder, ReferenceHolder::GlobalGoals);
    // An edge from the start stands for a condition that names no group, so it has no reference.
    EXPECT_FALSE(g.edges[13].ref.has_value());
    ASSERT_TRUE(g.edges[6].ref.has_value());
    EXPECT_EQ(g.edges[6].ref->target, 1);
    // What a slot means depends on the edge: the order's index from 0 for an order target, the
    // goal set for a global goal, and -1 for a mothership, which has neither.
    EXPECT_EQ(g.edges[6].slot, 0);
    EXPECT_EQ(g.edges[5].slot, -1);
    EXPECT_EQ(g.edges[12].slot, 2); // the bonus set
}

TEST(LogicGraph, NodesAreStartGroupsMessagesGoalSetsThenMissingGroups) {
    const Graph g = buildGraph(logicMission());
    std::vector<std::string> ids;
    for (const Node& n : g.nodes)
        ids.push_back(n.id);
    EXPECT_EQ(ids, (std::vector<std::string>{
                       "start", "fg0", "fg1", "fg2", "fg3", "fg4", "fg5", "fg6", "msg0", "msg1",
                       "goals:primary", "goals:secondary", "goals:bonus", "goals:secret", "fg9"}));
    // Two references to 9 share one node, which says what Verify Mission says of them.
    const Node& missing = g.nodes.back();
    EXPECT_EQ(missing.kind, NodeKind::Missing);
    EXPECT_EQ(missing.label, "Flight group 9: names no flight group");
    // The missing group's node comes last, after the nodes with fixed places. Asking for 8, which
    // nothing names, gives -1 and adds no node.
    EXPECT_EQ(g.missingNode(9), static_cast<int>(g.nodes.size()) - 1);
    EXPECT_EQ(g.missingNode(8), -1);
    EXPECT_EQ(g.nodes[2].label, "(1) Imperial X-Wing Bravo");
    EXPECT_EQ(g.nodes[2].iff, 1);
    // The fixture's text is "1Charlie is down"; the leading digit is not part of the label.
    EXPECT_EQ(g.nodes[8].label, "Charlie is down");
    EXPECT_EQ(g.flightGroupNode(7), -1);
    // Node indices are offsets into the one list: start takes 1 and the groups 7, so message 1 is
    // at 1 + 7 + 1 = 9. The goal sets begin at 10, which puts set 2 at 12.
    EXPECT_EQ(g.messageNode(1), 9);
    EXPECT_EQ(g.goalSetNode(2), 12);
}

TEST(LogicGraph, ArrivalTimesFollowChainsOfDelaysAndStopAtEvents) {
    const Graph g = buildGraph(logicMission());
    std::vector<std::string> fg, msg;
    for (const Arrival& a : g.times.flightGroups)
        fg.push_back(a.text());
    for (const Arrival& a : g.times.messages)
        msg.push_back(a.text());
    // Delays add up while each link is a creation at a known time: Alpha at 0:30, Bravo 0:15 later
    // at 0:45, Golf 0:05 after that at 0:50. A destruction or an attack has no known time, so
    // Charlie's minute counts from the event. Echo and Foxtrot wait for each other, and each is
    // reported as waiting for the other's creation.
    EXPECT_EQ(fg, (std::vector<std::string>{
                      "0:30 after start",
                      "0:45 after start",
                      "1:00 after 100% of all (1) Imperial X-Wing Bravo must be destroyed or At "
                      "least one of all (1) Rebel X-Wing Alpha must be attacked",
                      "after 100% of all flight group 9 (names no flight group) must be destroyed",
                      "after 100% of all (1) Rebel X-Wing Foxtrot must be created",
                      "after 100% of all (1) Rebel X-Wing Echo must be created",
                      "0:50 after start",
                  }));
    // Message delays count in steps of five seconds: 2 gives 0:10 and 3 gives 0:15.
    EXPECT_EQ(msg, (std::vector<std::string>{
                       "0:10 after 100% of all (1) Rebel X-Wing Charlie must be destroyed",
                       "0:15 after start"}));
}

// A pair of conditions with its join, and the arrival text it should give.
struct TimeCase {
    const char* name;
    TTrigger c1, c2;
    int isOr;
    std::string expected;
};

// Golf's conditions replaced, with Alpha at 0:30 and Bravo at 0:45 after start.
TEST(LogicGraph, ConditionPairsCombineAsTheirJoinSays) {
    using test::when;
    // Code 0 is always met, from the start of the mission, and code 10 is never met. The third
    // condition is an event with no known time.
    const TTrigger always = TTrigger::make(0, 0, 0, 0);
    const TTrigger none = TTrigger::make(10, 0, 0, 0);
    const TTrigger rebelsGone = TTrigger::make(2, depend::IffCode, 0, 0);
    // With two known times, AND takes the later and OR the earlier. A condition met from the start
    // drops out of an AND and decides an OR; one never met does the reverse. An event joined by OR
    // to a known time cannot be settled, so both stay in the text. In the last case a join value
    // of 2 behaves as AND.
    const std::vector<TimeCase> cases{
        {"BothAlways", always, always, 0, "0:00 after start"},
        {"AndTakesTheLater", when(1, 0), when(1, 1), 0, "0:45 after start"},
        {"OrTakesTheEarlier", when(1, 0), when(1, 1), 1, "0:30 after start"},
        {"AlwaysOrEvent", rebelsGone, always, 1, "0:00 after start"},
        {"EventAndAlways", rebelsGone, always, 0, "after 100% of all Rebel must be destroyed"},
        {"TimeOrEvent", when(1, 1), rebelsGone, 1,
         "after 100% of all Rebel must be destroyed, or at 0:45 after start"},
        {"NoneAndAlways", none, always, 0, "never"},
        {"NoneOrTime", none, when(1, 0), 1, "0:30 after start"},
        {"ArrivalOrTwoIsAnd", when(1, 0), when(1, 1), 2, "0:45 after start"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh mission for each case, so that no conditions carry over from the one before.
        Mission m = logicMission();
        TFlightGroup& h = m.flightGroups[6];
        h.setArrival1(c.c1);
        h.setArrival2(c.c2);
        h.setArrivalOr(static_cast<std::uint8_t>(c.isOr));
        // Golf has a delay of five seconds in the fixture; left in place, it would turn 0:45 into
        // 0:50.
        h.setArrivalSeconds(0);
        EXPECT_EQ(arrivalTimes(m).flightGroups[6].text(), c.expected);
    }
}

TEST(LogicGraph, ALongCycleEndsAndEveryGroupOnItWaitsForAnEvent) {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 200; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        // Each group waits for the next, and the remainder sends the last back to the first: (199
        // + 1) % 200 is 0. No group on the ring has a time of its own to start from.
        fg.setArrival1(test::when(test::kCreated, (i + 1) % 200));
        fg.setArrivalSeconds(1);
        m.flightGroups.push_back(fg);
    }
    m.syncCounts();
    const Graph g = buildGraph(m);
    ASSERT_EQ(g.times.flightGroups.size(), 200u);
    // Following the chain must stop when it comes round again, and must not add up the one-second
    // delays into a time after start.
    for (const Arrival& a : g.times.flightGroups)
        EXPECT_EQ(a.kind, Arrival::Kind::After);
    // One edge for each group: the second condition, left at its default, adds none, and a group
    // waiting for another gets no edge from the start.
    EXPECT_EQ(std::count_if(g.edges.begin(), g.edges.end(),
                            [](const Edge& e) { return e.kind == EdgeKind::Arrival; }),
              200);
}

TEST(LogicGraph, PagesAndTheArrivalsFilter) {
    EXPECT_EQ(shipEditorPage(EdgeKind::Arrival), "Arrival");
    EXPECT_EQ(shipEditorPage(EdgeKind::Departure), "Departure");
    EXPECT_EQ(shipEditorPage(EdgeKind::Mothership), "Arr/Dep Methods");
    EXPECT_EQ(shipEditorPage(EdgeKind::OrderTarget), "Orders");
    EXPECT_EQ(shipEditorPage(EdgeKind::OwnGoal), "Win Conditions");
    EXPECT_EQ(shipEditorPage(EdgeKind::MessageCondition), "");
    const Graph g = buildGraph(logicMission());
    const auto arrivals = std::count_if(g.edges.begin(), g.edges.end(),
                                        [](const Edge& e) { return isArrivalEdge(e); });
    // Only eight of the fixture's edges have the kind Arrival, so the filter takes in more than
    // that one kind.
    EXPECT_EQ(arrivals, 10);
}

// Files as they come: codes past every list and references past the last group.
TEST(LogicGraph, EveryHostileMissionGivesAGraphWhoseEdgesMeetItsNodes) {
    for (const test::MissionCase& c : test::hostileMissions()) {
        SCOPED_TRACE(c.name);
        const Mission m = c.make();
        const Graph g = buildGraph(m);
        const int nodes = static_cast<int>(g.nodes.size());
        for (const Edge& e : g.edges) {
            // Holds for references past the last group too, since those lead to a missing-group
            // node.
            EXPECT_TRUE(e.from >= 0 && e.from < nodes && e.to >= 0 && e.to < nodes);
            EXPECT_FALSE(e.words.empty());
        }
        std::size_t references = 0;
        // Briefing tags name groups but give no edges, so they are left out of the count. Adding
        // the comparison's result adds 1 or 0.
        for (const FlightGroupReference& ref : flightGroupReferences(m))
            references += ref.holder != ReferenceHolder::Briefing;
        // Edges from the start and own goals carry no reference, so only edges with one are
        // matched against the mission's references. An equal count means that none was dropped or
        // doubled.
        EXPECT_EQ(std::count_if(g.edges.begin(), g.edges.end(),
                                [](const Edge& e) { return e.ref.has_value(); }),
                  static_cast<std::ptrdiff_t>(references));
        EXPECT_EQ(g.times.flightGroups.size(), m.flightGroups.size());
    }
}

} // namespace
} // namespace korvane::logic
