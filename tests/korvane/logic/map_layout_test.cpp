#include "korvane/logic/map_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../../bench/bench_missions.h"
#include "korvane/logic/logic_fixture.h"
#include "korvane/mission/retail_fixture.h"

namespace korvane::logic {
namespace {

struct MapCase {
    const char* name;
    Mission mission;
    bool arrivalsOnly;
};

std::vector<MapCase> mapCases() {
    std::vector<MapCase> cases{
        {"logic-all", test::logicMission(), false},
        {"retail-arrivals", bench::retailMission(), true},
        {"retail-all", bench::retailMission(), false},
        {"densest-arrivals", bench::referencesMission(), true},
        {"densest-all", bench::referencesMission(), false},
        {"retail-stored-arrivals", test::retailLogicMission(), true},
        {"retail-stored-all", test::retailLogicMission(), false},
    };
    for (unsigned seed = 0; seed < 20; ++seed)
        for (const bool arrivals : {true, false})
            cases.push_back({arrivals ? "random-arrivals" : "random-all",
                             bench::randomMission(seed), arrivals});
    return cases;
}

bool onSide(MapPoint p, const MapBox& b) {
    return (p.x == b.x || p.x == b.right()) && p.y > b.y && p.y < b.bottom();
}

// What a reader sees is readable: no label over another or over a box, no edge through
// a box it does not end at, every edge from its cause's box to its effect's, every box
// apart from the others, every label no wider than labels may be.
TEST(MapLayout, LabelsAndEdgesKeepClearOnEveryKindOfMission) {
    for (const MapCase& c : mapCases()) {
        SCOPED_TRACE(c.name);
        const Graph g = buildGraph(c.mission);
        const MapLayout map = layoutMap(g, c.arrivalsOnly);
        const MapFaults f = measureMap(g, map);
        EXPECT_EQ(f.labelOverlaps, 0);
        EXPECT_EQ(f.labelsOverBoxes, 0);
        EXPECT_EQ(f.edgesThroughBoxes, 0);
        int shown = 0;
        for (std::size_t i = 0; i < g.edges.size(); ++i) {
            const MapEdge& e = map.edges[i];
            EXPECT_EQ(e.shown, !c.arrivalsOnly || isArrivalEdge(g.edges[i]));
            if (!e.shown)
                continue;
            ++shown;
            ASSERT_GE(e.points.size(), 2u);
            EXPECT_TRUE(
                onSide(e.points.front(), map.nodes[static_cast<std::size_t>(g.edges[i].from)]));
            EXPECT_TRUE(
                onSide(e.points.back(), map.nodes[static_cast<std::size_t>(g.edges[i].to)]));
            EXPECT_EQ(g.edges[i].label.empty(), e.label.empty());
            EXPECT_LE(e.label.w, kLabelMaxWidth);
        }
        EXPECT_GT(shown, 0);
        for (std::size_t a = 0; a < map.nodes.size(); ++a)
            for (std::size_t b = a + 1; b < map.nodes.size(); ++b) {
                const MapBox &p = map.nodes[a], &q = map.nodes[b];
                if (!p.empty() && !q.empty()) {
                    EXPECT_FALSE(p.x < q.right() && q.x < p.right() && p.y < q.bottom() &&
                                 q.y < p.bottom());
                }
            }
    }
}

// Two groups at the start, each waited for by a group of the other's: ordered by index
// the two arrows cross; the layout swaps the second column and nothing crosses as drawn.
// Four groups each waiting for both of two others cross at least once; so does the map.
TEST(MapLayout, CrossingsAsDrawnAreOnlyTheUnavoidableOnes) {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 6; ++i)
        m.flightGroups.push_back(TFlightGroup::makeDefault());
    m.flightGroups[2].setArrival1(test::when(test::kCreated, 1));
    m.flightGroups[3].setArrival1(test::when(test::kCreated, 0));
    m.syncCounts();
    EXPECT_EQ(measureMap(buildGraph(m), layoutMap(buildGraph(m), true)).crossings, 0);
    for (int i : {4, 5}) {
        m.flightGroups[static_cast<std::size_t>(i)].setArrival1(test::when(test::kCreated, 2));
        m.flightGroups[static_cast<std::size_t>(i)].setArrival2(test::when(test::kCreated, 3));
    }
    m.flightGroups[2].setArrival2(test::when(test::kCreated, 0));
    m.flightGroups[3].setArrival2(test::when(test::kCreated, 1));
    const Graph g = buildGraph(m);
    const MapFaults f = measureMap(g, layoutMap(g, true));
    EXPECT_GE(f.crossings, 1);
    EXPECT_LE(f.crossings, 2);
}

// A retail mission as the game stores it: its "always" and "none" name nothing, so the
// map is the few real conditions, and crosses no more than dot's drawing of the same
// graph does (once in either view; the benchmark prints both).
TEST(MapLayout, TheMissionAsTheGameStoresItCrossesNoMoreThanDot) {
    const Graph g = buildGraph(test::retailLogicMission());
    const struct {
        bool arrivalsOnly;
        int dotCrossings;
    } views[] = {{true, 1}, {false, 1}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.arrivalsOnly ? "arrivals" : "all references");
        const MapLayout map = layoutMap(g, view.arrivalsOnly);
        const MapFaults f = measureMap(g, map);
        EXPECT_LE(f.crossings, view.dotCrossings);
        EXPECT_EQ(f.edgesThroughBoxes, 0);
        EXPECT_EQ(f.labelOverlaps + f.labelsOverBoxes, 0);
        // Groups 14 to 34 each wait for an earlier one: a column per step of the chain.
        EXPECT_GE(map.order.layers, 3);
    }
}

// A label too wide for its column is cut with "...", and the layout says so.
TEST(MapLayout, ALabelTooWideIsShortened) {
    Graph g;
    g.nodes = {{NodeKind::Start, 0, "start", "Mission start"},
               {NodeKind::FlightGroup, 0, "fg0", "Alpha"},
               {NodeKind::FlightGroup, 1, "fg1", "Bravo"}};
    Edge e;
    e.from = 0;
    e.to = 1;
    e.label = "+0:30";
    g.edges.push_back(e);
    e.from = 1;
    e.to = 2;
    e.label = std::string(60, 'W');
    g.edges.push_back(e);
    const MapLayout map = layoutMap(g, false);
    EXPECT_FALSE(map.edges[0].labelShortened);
    EXPECT_EQ(map.edges[0].labelText, "+0:30");
    EXPECT_NEAR(map.edges[0].label.w, labelTextWidth("+0:30") + 8, 1e-9);
    EXPECT_TRUE(map.edges[1].labelShortened);
    EXPECT_TRUE(map.edges[1].labelText.ends_with("..."));
    EXPECT_LE(labelTextWidth(map.edges[1].labelText) + 8, kLabelMaxWidth);
    EXPECT_GT(labelTextWidth(map.edges[1].labelText + "W") + 8, kLabelMaxWidth - 12);
}

// The measure itself: what crosses, what passes through a box, what overlaps.
TEST(MapMeasure, CountsWhatAReaderWouldSee) {
    const std::vector<MapBox> boxes{
        {0, 0, 10, 10}, {100, 0, 10, 10}, {0, 100, 10, 10}, {100, 100, 10, 10}, {50, 45, 10, 10}};
    struct Row {
        const char* what;
        std::vector<MeasuredEdge> edges;
        MapFaults expected;
    };
    const MapBox none{};
    const std::vector<Row> rows{
        {"an X between four boxes",
         {{0, 3, {{10, 5}, {100, 105}}, none}, {2, 1, {{10, 105}, {100, 5}}, none}},
         {1, 2, 0, 0}},
        {"two edges from one box, one through the middle box",
         {{0, 1, {{10, 5}, {100, 5}}, none}, {0, 3, {{10, 5}, {100, 105}}, none}},
         {0, 1, 0, 0}},
        {"a polyline crossing at a joint counts once",
         {{0, 3, {{10, 5}, {55, 30}, {100, 105}}, none},
          {2, 1, {{10, 105}, {55, 30}, {100, 5}}, none}},
         {1, 0, 0, 0}},
        {"an edge along a row of boxes",
         {{2, 3, {{10, 105}, {100, 105}}, none}, {0, 1, {{10, 5}, {100, 5}}, none}},
         {0, 0, 0, 0}},
        {"labels over each other and over a box",
         {{0, 1, {{10, 5}, {100, 5}}, {30, 0, 30, 10}},
          {2, 3, {{10, 105}, {100, 105}}, {40, 5, 30, 10}},
          {2, 1, {{10, 110}, {10, 120}}, {95, 95, 10, 10}}},
         {0, 0, 1, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const MapFaults f = measureMap(boxes, r.edges);
        EXPECT_EQ(f.crossings, r.expected.crossings);
        EXPECT_EQ(f.edgesThroughBoxes, r.expected.edgesThroughBoxes);
        EXPECT_EQ(f.labelOverlaps, r.expected.labelOverlaps);
        EXPECT_EQ(f.labelsOverBoxes, r.expected.labelsOverBoxes);
    }
}

} // namespace
} // namespace korvane::logic
