#include "cli/cli_run.h"
#include "cli/escort_mission.h"
#include "mission/retail_fixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "korvane/logic/find_references.h"
#include "korvane/logic/graph_export.h"
#include "korvane/mission/tie_file.h"

namespace korvane {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class LogicCli : public test::ScratchDirTest {
protected:
    std::string save(Mission m, const char* name) const {
        const std::string p = (dir_ / name).string();
        saveMission(m, p);
        return p;
    }
};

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
    Mission m = test::escortMission();
    m.flightGroups.push_back(TFlightGroup::makeDefault());
    m.syncCounts();
    const auto r = test::runCliArgs({"refs", save(m, "more.tie"), "4"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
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
    int fromPlayer = 0, fromStart = 0;
    for (const auto& e : j["edges"]) {
        fromPlayer += e["from"] == "fg0";
        fromStart += e["from"] == "start";
        EXPECT_TRUE(e["from"] == "start" || e["words"] != "always");
        EXPECT_NE(e["words"], "none");
    }
    EXPECT_EQ(fromPlayer, 6);
    EXPECT_EQ(fromStart, 14);
}

TEST_F(LogicCli, StrictCheckTellsOfGroupsWaitingForOnesThatNeverArrive) {
    Mission m = test::retailLogicMission();
    m.flightGroups[8].setArrival1(test::retailNone());
    m.flightGroups[8].setArrivalOr(0);
    const auto r = test::runCliArgs({"check", "--strict", save(m, "never.tie")});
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
    for (const char* n : {"4", "-1", "two", "1x", ""}) {
        SCOPED_TRACE(n);
        const auto r = test::runCliArgs({"refs", p, n});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("no flight group ") + n +
                             ": the mission has 4 flight groups, numbered from 0\n");
    }
    EXPECT_EQ(test::runCliArgs({"refs", p}).status, 2);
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
    const logic::Graph g = logic::buildGraph(loadMission(p));
    const auto dot = test::runCliArgs({"graph", p});
    EXPECT_EQ(dot.status, 0) << dot.err;
    EXPECT_EQ(dot.out, logic::graphDot(g));
    EXPECT_THAT(dot.out, HasSubstr("  fg0 -> fg1 [label=\"created +1:30\""));
    EXPECT_THAT(dot.out, HasSubstr("  fg1 -> goals:primary [label=\"goal: destroyed\""));
    EXPECT_EQ(test::runCliArgs({"graph", p, "--dot"}).out, dot.out);

    const auto json = test::runCliArgs({"graph", "--json", p});
    EXPECT_EQ(json.status, 0) << json.err;
    const auto j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j["nodes"].size(), g.nodes.size());
    EXPECT_EQ(j["edges"].size(), g.edges.size());
    EXPECT_EQ(j["nodes"][1]["arrival"], g.times.flightGroups[0].text());
}

TEST_F(LogicCli, GraphRefusesStrayArguments) {
    const std::string p = save(test::escortMission(), "escort.tie");
    for (const cli::Args& args : std::vector<cli::Args>{
             {"graph"}, {"graph", p, p}, {"graph", p, "--svg"}, {"graph", "--json"}}) {
        const auto r = test::runCliArgs(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.err, HasSubstr("graph FILE.tie [--dot|--json]"));
    }
}

} // namespace
} // namespace korvane
