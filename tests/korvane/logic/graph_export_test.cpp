/*
 * Compares the DOT and JSON text written for a graph with what its readers expect. Each test
 * builds a graph from the fixture mission and exports it; DOT is matched by substrings, while JSON
 * is parsed first and then read by key. Node and edge positions in the JSON follow the graph's own
 * order, so a change in the order of building breaks the indexed checks here.
 */
#include "korvane/logic/graph_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "korvane/logic/logic_fixture.h"

namespace korvane::logic {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(GraphExport, DotNamesNodesAsTheCommandLineDocumentsThem) {
    const std::string dot = graphDot(buildGraph(test::logicMission()));
    EXPECT_THAT(dot, HasSubstr("digraph mission {\n  rankdir=LR;\n"));
    EXPECT_THAT(dot, HasSubstr("  start [shape=circle, label=\"Mission start\"];\n"));
    // The doubled backslash puts a backslash and an n into the file, which DOT reads as a line
    // break inside the label; a real newline is not wanted there.
    EXPECT_THAT(dot, HasSubstr("  fg0 [shape=box, label=\"(1) Rebel X-Wing Alpha\\n0:30 after "
                               "start\"];\n"));
    EXPECT_THAT(dot, HasSubstr("  msg1 [shape=note, label=\"Good luck\\n0:15 after start\"];\n"));
    EXPECT_THAT(dot, HasSubstr("  goals [shape=record, label=\"<primary> Primary Goals|<secondary> "
                               "Secondary Goals|<bonus> Bonus Goals|<secret> Secret Goals\"];\n"));
    // Two references in the fixture name group 9, which does not exist, and a dashed box stands
    // for it.
    EXPECT_THAT(dot, HasSubstr("  fg9 [shape=box, style=dashed, label=\"Flight group 9: names no "
                               "flight group\"];\n"));
    EXPECT_THAT(dot, HasSubstr("  fg1 -> fg2 [label=\"destroyed +1:00\", tooltip=\"arrival "
                               "condition 1: 100% of all (1) Imperial X-Wing Bravo must be "
                               "destroyed\"];\n"));
    // The part after the colon is a port of the goals record declared above, so the edge meets the
    // primary field and not the whole box.
    EXPECT_THAT(dot, HasSubstr("  fg3 -> goals:primary [label=\"goal: destroyed\""));
    EXPECT_THAT(dot, HasSubstr("  start -> fg0 [label=\"+0:30\""));
    EXPECT_EQ(dot.substr(dot.size() - 2), "}\n");
}

// Names are 8-bit text; the tools that read DOT and JSON want UTF-8, and a quote or a
// backslash in a name must not end the string.
TEST(GraphExport, TextIsEscapedAndUtf8) {
    Mission m = test::logicMission();
    // One quote, one backslash and one byte above 127. E9 has to come out as the two bytes C3 A9.
    m.flightGroups[0].setName("Al\"ph\\a\xE9");
    const Graph g = buildGraph(m);
    EXPECT_THAT(graphDot(g), HasSubstr("label=\"(1) Rebel X-Wing Al\\\"ph\\\\a\xC3\xA9\\n0:30"));
    EXPECT_THAT(graphDot(g), Not(HasSubstr("\xE9\\n")));
    const auto j = nlohmann::json::parse(graphJson(g));
    // Parsing has already undone the JSON escapes, so only the change to UTF-8 remains visible.
    // Node 0 is the start, which puts group 0 at index 1.
    EXPECT_EQ(j["nodes"][1]["label"], "(1) Rebel X-Wing Al\"ph\\a\xC3\xA9");
}

TEST(GraphExport, JsonHoldsTheSameNodesEdgesAndTimes) {
    const Graph g = buildGraph(test::logicMission());
    const auto j = nlohmann::json::parse(graphJson(g));
    ASSERT_EQ(j["nodes"].size(), g.nodes.size());
    ASSERT_EQ(j["edges"].size(), g.edges.size());
    EXPECT_EQ(j["nodes"][2]["id"], "fg1");
    EXPECT_EQ(j["nodes"][2]["kind"], "flight group");
    EXPECT_EQ(j["nodes"][2]["iff"], 1);
    EXPECT_EQ(j["nodes"][2]["arrival"], "0:45 after start");
    // The start node has no arrival, and the key is left out, not written as empty.
    EXPECT_FALSE(j["nodes"][0].contains("arrival"));
    // Start, seven groups, two messages and four goal sets fill 0 to 13, so the missing group is
    // 14.
    EXPECT_EQ(j["nodes"][14]["kind"], "missing flight group");
    const auto& e = j["edges"][1];
    EXPECT_EQ(e["from"], "fg1");
    EXPECT_EQ(e["to"], "fg2");
    EXPECT_EQ(e["kind"], "arrival");
    EXPECT_EQ(e["field"], "arrival condition 1");
    EXPECT_EQ(e["words"], "100% of all (1) Imperial X-Wing Bravo must be destroyed");
    EXPECT_EQ(e["join"], "OR");
    // A number of seconds, from Charlie's delay of one minute. Edge 4, a departure, has no delay
    // and so no key.
    EXPECT_EQ(e["delay"], 60);
    EXPECT_FALSE(j["edges"][4].contains("delay"));
    EXPECT_EQ(j["edges"][6]["kind"], "order target");
}

} // namespace
} // namespace korvane::logic
