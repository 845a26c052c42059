/*
 * Checks what the refs, graph and check commands print for missions saved to a scratch folder,
 * along with their exit statuses and the way they refuse bad arguments. Expected output comes from
 * two sides: literal sentences pin the wording, and calls into the logic library for the same
 * mission show that the command prints what the library gives. The layout test goes further and
 * rebuilds boxes, labels and edges from the printed JSON, then measures them for collisions.
 * Refusals give status 2, whereas warnings from the strict check give status 1.
 */
#include "cli/cli_run.h"
#include "cli/escort_mission.h"
#include "korvane/mission/retail_fixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "../../bench/bench_missions.h"
#include "korvane/logic/find_references.h"
#include "korvane/logic/graph_export.h"
#include "korvane/logic/map_layout.h"
#include "korvane/mission/tie_file.h"

namespace korvane {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class LogicCli : public test::ScratchDirTest {
protected:
    // Takes the mission by value, so the caller's copy stays untouched by saving, and returns the
    // path as a string ready to be an argument. Saving again under the same name in a test
    // replaces the earlier file.
    std::string save(Mission m, const char* name) const {
        const std::string p = (dir_ / name).string();
        saveMission(m, p);
        return p;
    }
};

// The whole output is compared, so the order is part of the rule: flight groups by number, then
// messages, then global goals. Group 2, the Ithor, is listed among its own references because its
// orders name it too.
TEST_F(LogicCli, RefsPrintsEveryPlaceInMissionOrder) {
    const std::string p = save(test::escortMission(), "escort.tie");
    const auto r = test::runCliArgs({"refs", p, "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string target = " (Orders): order 3, target 1: Await Boarding (Disabled): "
                               "(3) Traders Freighter Ithor\n";
    const std::string expected =
        "Flight group 0 \"Alpha\"" + target + "Flight group 1 \"Vorknkx\"" + target +
        "Flight group 2 \"Ithor\"" + target + "Flight group 3 \"Merlin\"" + target +
        "Message 0 \"Alpha, intercept the pirates.\": condition 2: At least one of all (3) "
        "Traders Freighter Ithor must be attacked\n"
        "Global goals: primary condition 2: At least one of all (3) Traders Freighter Ithor "
        "must have survived\n";
    EXPECT_EQ(r.out, expected);
}

TEST_F(LogicCli, RefsWithNothingFoundPrintsTheEditorsSentence) {
    // The escort mission has groups 0 to 3, so the appended one is number 4 and nothing refers to
    // it. The list is changed directly, hence syncCounts before saving.
    Mission m = test::escortMission();
    m.flightGroups.push_back(TFlightGroup::makeDefault());
    m.syncCounts();
    const auto r = test::runCliArgs({"refs", save(m, "more.tie"), "4"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Compared both with the library's sentence and with a literal: the first shows that the
    // command uses the shared text, the second catches a change to that text itself.
    EXPECT_EQ(r.out, logic::noReferencesText(m, 4) + "\n");
    EXPECT_EQ(r.out, "No flight group, message, goal or briefing tag names (1) Rebel None New "
                     "Ship.\n");
}

// Stored as the game stores them, "always" and "none" on Param 0 name no group.
TEST_F(LogicCli, RefsAndGraphLeaveOutConditionsThatNameNothing) {
    const std::string p = save(test::retailLogicMission(), "retail.tie");
    const auto r = test::runCliArgs({"refs", p, "0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Flight group 14 \"Group 14\" (Arrival): arrival condition 1: 100% of all (1) "
              "Rebel X-Wing Group 0* must be attacked\n"
              "Flight group 15 \"Group 15\" (Arrival): arrival condition 2: 100% of all (1) "
              "Rebel X-Wing Group 0* must be destroyed\n"
              "Flight group 20 \"Group 20\" (Orders): order 1, target 1: Disable Target: (1) "
              "Rebel X-Wing Group 0*\n"
              "Message 0 \"Message number 0\": condition 1: 100% of all (1) Rebel X-Wing "
              "Group 0* must be created\n"
              "Message 1 \"Message number 1\": condition 2: 100% of all (1) Rebel X-Wing "
              "Group 0* must be attacked\n"
              "Global goals: primary condition 1: 100% of all (1) Rebel X-Wing Group 0* must "
              "have survived\n");
    const auto graph = test::runCliArgs({"graph", "--json", p});
    ASSERT_EQ(graph.status, 0) << graph.err;
    const auto j = nlohmann::json::parse(graph.out);
    // The comparisons below add 0 or 1 for each edge. The six edges expected from fg0 match the
    // six lines that refs printed for group 0: two arrivals, one order, two messages and one goal.
    int fromPlayer = 0, fromStart = 0;
    for (const auto& e : j["edges"]) {
        fromPlayer += e["from"] == "fg0";
        fromStart += e["from"] == "start";
        // The word "always" is allowed only on an edge from the start node. On an edge from a
        // flight group it would mean that a condition naming nothing had been taken for a
        // reference to that group.
        EXPECT_TRUE(e["from"] == "start" || e["words"] != "always");
        EXPECT_NE(e["words"], "none");
    }
    EXPECT_EQ(fromPlayer, 6);
    EXPECT_EQ(fromStart, 14);
}

TEST_F(LogicCli, StrictCheckTellsOfGroupsWaitingForOnesThatNeverArrive) {
    Mission m = test::retailLogicMission();
    // With this condition and a cleared or flag, group 8 never arrives, and the groups behind it
    // fall in a chain. Group 8 itself gets no line among the last three; each names a group that
    // waits.
    m.flightGroups[8].setArrival1(test::retailNone());
    m.flightGroups[8].setArrivalOr(0);
    const auto r = test::runCliArgs({"check", "--strict", save(m, "never.tie")});
    // Warnings give status 1, apart from the 2 used for arguments or files that cannot be used.
    EXPECT_EQ(r.status, 1);
    // Group 15 waits for 8; 22 for 15; 29 for 22.
    // After the save check's lines (35 ships in the arena), in flight group order.
    EXPECT_THAT(
        r.out, EndsWith("\nWARNING:  Flight group 15 \"Group 15\" waits for flight group 8 \"Group "
                        "8\", which never arrives.\n"
                        "WARNING:  Flight group 22 \"Group 22\" waits for flight group 15 \"Group "
                        "15\", which never arrives.\n"
                        "WARNING:  Flight group 29 \"Group 29\" waits for flight group 22 \"Group "
                        "22\", which never arrives.\n"));
    EXPECT_THAT(test::runCliArgs({"check", save(m, "never.tie")}).out,
                Not(HasSubstr("never arrives")))
        << "the check after saving does not look at logic";
}

TEST_F(LogicCli, RefsRefusesNumbersOutsideTheListAndBadFiles) {
    const std::string p = save(test::escortMission(), "escort.tie");
    // With four groups the valid numbers are 0 to 3, so 4 is the first one past the end. "1x"
    // shows that leading digits are not enough, and the empty string that a missing number is not
    // read as 0.
    for (const char* n : {"4", "-1", "two", "1x", ""}) {
        SCOPED_TRACE(n);
        const auto r = test::runCliArgs({"refs", p, n});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // The argument is echoed as typed, so the empty one leaves nothing between "group " and
        // the colon.
        EXPECT_EQ(r.err, std::string("no flight group ") + n +
                             ": the mission has 4 flight groups, numbered from 0\n");
    }
    EXPECT_EQ(test::runCliArgs({"refs", p}).status, 2);
    // Without any groups even 0 is refused, and the sentence differs because there is no range to
    // name.
    const auto empty = test::runCliArgs({"refs", save(Mission::makeNew(), "empty.tie"), "0"});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err, "no flight group 0: the mission has none\n");
    const auto missing = test::runCliArgs({"refs", (dir_ / "none.tie").string(), "0"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("File not found"));
}

TEST_F(LogicCli, GraphPrintsDotByDefaultAndJsonOnRequest) {
    const Mission m = test::escortMission();
    const std::string p = save(m, "escort.tie");
    // Built from the saved file rather than from m, so that the graph rests on the same data the
    // command reads.
    const logic::Graph g = logic::buildGraph(loadMission(p));
    const auto dot = test::runCliArgs({"graph", p});
    EXPECT_EQ(dot.status, 0) << dot.err;
    EXPECT_EQ(dot.out, logic::graphDot(g));
    // The two literals guard the content: the comparison above would still hold if graphDot itself
    // changed.
    EXPECT_THAT(dot.out, HasSubstr("  fg0 -> fg1 [label=\"created +1:30\""));
    EXPECT_THAT(dot.out, HasSubstr("  fg1 -> goals:primary [label=\"goal: destroyed\""));
    EXPECT_EQ(test::runCliArgs({"graph", p, "--dot"}).out, dot.out);

    // Here the option stands before the file, while --dot above stands after it; both orders must
    // work.
    const auto json = test::runCliArgs({"graph", "--json", p});
    EXPECT_EQ(json.status, 0) << json.err;
    const auto j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j["nodes"].size(), g.nodes.size());
    EXPECT_EQ(j["edges"].size(), g.edges.size());
    // Flight group 0 is at index 1 because another node comes before the groups.
    EXPECT_EQ(j["nodes"][1]["arrival"], g.times.flightGroups[0].text());
}

// Reads the four numbers in the order of MapBox's own fields. at() throws on a short array, so a
// malformed box fails the test.
logic::MapBox boxOf(const nlohmann::json& j) {
    return {j.at(0).get<double>(), j.at(1).get<double>(), j.at(2).get<double>(),
            j.at(3).get<double>()};
}

// The comparisons are strict, so boxes that merely touch do not overlap: if a ends at 10 and b
// starts at 10, then 10 < 10 is false.
bool overlap(const logic::MapBox& a, const logic::MapBox& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// --layout prints what the map draws, and what it prints keeps labels and edges clear of
// each other and of the boxes, measured on the JSON alone.
TEST_F(LogicCli, GraphLayoutPrintsTheMapAsDrawnAndItKeepsClear) {
    struct Case {
        const char* name;
        Mission mission;
        bool all;
    };
    // The densest mission runs twice, with arrival edges alone and with all edges, since more
    // edges and labels leave less room to keep clear.
    for (const Case& c : {Case{"retail", bench::retailMission(), false},
                          Case{"densest", bench::referencesMission(), false},
                          Case{"densest", bench::referencesMission(), true},
                          Case{"random", bench::randomMission(7), true}}) {
        SCOPED_TRACE(std::string(c.name) + (c.all ? " --all" : ""));
        const std::string p = save(c.mission, "layout.tie");
        cli::Args args{"graph", p, "--layout"};
        if (c.all)
            args.push_back("--all");
        const auto r = test::runCliArgs(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const logic::Graph g = logic::buildGraph(c.mission);
        // layoutMap's second argument is the opposite of --all: true keeps the map to arrival
        // edges, as the count further down confirms.
        EXPECT_EQ(r.out, logic::mapLayoutJson(g, logic::layoutMap(g, !c.all)));
        const auto j = nlohmann::json::parse(r.out);
        std::map<std::string, int> ids;
        std::vector<logic::MapBox> boxes;
        for (const auto& n : j.at("nodes")) {
            // The size before push_back is the index the box is about to get. Edges name their
            // ends by id, but measureMap needs indexes into boxes, so this loop has to finish
            // before the edges are read.
            ids[n.at("id").get<std::string>()] = static_cast<int>(boxes.size());
            boxes.push_back(boxOf(n.at("box")));
        }
        std::vector<logic::MeasuredEdge> edges;
        std::vector<logic::MapBox> labels;
        for (const auto& e : j.at("edges")) {
            // Must come before the lookups with [], which would add an unknown id with index 0 and
            // so measure the edge against the wrong box.
            ASSERT_TRUE(ids.count(e.at("from")) && ids.count(e.at("to")));
            logic::MeasuredEdge m{ids[e.at("from")], ids[e.at("to")], {}, {}};
            for (const auto& pt : e.at("points"))
                m.points.push_back({pt.at(0).get<double>(), pt.at(1).get<double>()});
            // An edge may go without a label, but one that is present must have text.
            if (e.contains("label")) {
                EXPECT_FALSE(e.at("label").at("text").get<std::string>().empty());
                labels.push_back(boxOf(e.at("label").at("box")));
            }
            edges.push_back(std::move(m));
        }
        // Shows that no edge was dropped to keep the map clear: without --all the JSON must hold
        // exactly the arrival edges, with it every edge of the graph.
        EXPECT_EQ(edges.size(), static_cast<std::size_t>(std::count_if(
                                    g.edges.begin(), g.edges.end(), [&](const logic::Edge& e) {
                                        return c.all || logic::isArrivalEdge(e);
                                    })));
        int labelOverlaps = 0, labelsOverBoxes = 0;
        for (std::size_t a = 0; a < labels.size(); ++a) {
            // Starting at a + 1 visits each pair once and keeps a label from being compared with
            // itself; three labels give the pairs 0-1, 0-2 and 1-2.
            for (std::size_t b = a + 1; b < labels.size(); ++b)
                labelOverlaps += overlap(labels[a], labels[b]);
            for (const logic::MapBox& box : boxes)
                labelsOverBoxes += overlap(labels[a], box);
        }
        EXPECT_EQ(labelOverlaps, 0);
        EXPECT_EQ(labelsOverBoxes, 0);
        EXPECT_EQ(logic::measureMap(boxes, edges).edgesThroughBoxes, 0);
    }
}

TEST_F(LogicCli, GraphRefusesStrayArguments) {
    const std::string p = save(test::escortMission(), "escort.tie");
    // In turn: no file, two files, an unknown option, an option without a file, --all without
    // --layout, and two formats at once. Each must print the usage on stderr and nothing on
    // stdout, so that a script reading the output never takes the usage for a graph.
    for (const cli::Args& args : std::vector<cli::Args>{{"graph"},
                                                        {"graph", p, p},
                                                        {"graph", p, "--svg"},
                                                        {"graph", "--json"},
                                                        {"graph", p, "--all"},
                                                        {"graph", p, "--layout", "--json"}}) {
        const auto r = test::runCliArgs(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.err, HasSubstr("graph FILE.tie [--dot|--json|--layout [--all]]"));
    }
}

} // namespace
} // namespace korvane
