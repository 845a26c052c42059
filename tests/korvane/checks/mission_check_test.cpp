/*
 * Builds small missions from tables of flight groups and compares the whole report of
 * checkMission, line by line and in order, with the text expected. missionOf turns a table row
 * into a Mission, and concat and large assemble the expected lines from shared pieces. The rows
 * fix the order: the warning on the total comes first, then two lines for each large group in
 * group order, then the error about the player. A separate test takes the total to a size that is
 * impractical to write as a row.
 */
#include "korvane/checks/mission_check.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Expected once the craft of all groups together exceed 28: one group of 29 brings these four
// lines, one of 28 does not.
const std::vector<std::string> kTotalLines{
    "WARNING:  Number of ships may exceed maximum (28).  Only 28 ships can be in the mission "
    "arena",
    "          concurrently.  However, more ships can be created and used, as long as they do "
    "not",
    "          cause the number of ships in the arena to go over 28.  Attempting to have more "
    "ships",
    "          in the arena will cause the last ships to be created to be absent."};
const char* kNumbering = "          will not be numbered properly in the CMD.";
const char* kNoPlayer = "ERROR:  No flight group/position is specified for the player.";
const char* kTwoPlayers = "ERROR:  More than one flight group/position specified for the player.";

// The numbers are plain ints to keep the rows short. missionOf narrows them to a byte, so a row
// must stay within 0 to 255.
struct Group {
    int craft;
    int craftType;
    const char* name;
    int player;
};

Mission missionOf(const std::vector<Group>& groups) {
    Mission m = Mission::makeNew();
    for (const auto& g : groups) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setNumCraft(static_cast<std::uint8_t>(g.craft));
        fg.setCraftType(static_cast<std::uint8_t>(g.craftType));
        fg.setName(g.name);
        fg.setPlayerPosition(static_cast<std::uint8_t>(g.player));
        m.flightGroups.push_back(fg);
    }
    m.syncCounts();
    return m;
}

// Joins the parts in the order given, so the order of the arguments is the order the report must
// have.
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<std::string> large(const std::string& craft, const std::string& name) {
    return {"WARNING:  The flight group " + craft + " \"" + name +
                "\" has more than 9 ships.  The additional ships",
            kNumbering};
}

struct CheckCase {
    const char* name;
    std::vector<Group> groups;
    std::vector<std::string> report;
};

class MissionCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(MissionCheck, ReportsInOrder) {
    const Mission m = missionOf(GetParam().groups);
    const Mission before = m;
    EXPECT_EQ(checkMission(m), GetParam().report);
    EXPECT_EQ(m, before);
}

// The rows sit on both sides of the limits. 9 + 9 + 9 + 1 = 28 craft report nothing, while 29
// bring the total warning; a group of 9 is quiet, one of 10 is large.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissionCheck,
    ::testing::Values(
        CheckCase{"newMission", {}, {kNoPlayer}},
        CheckCase{
            "exactly28", {{9, 1, "A", 1}, {9, 1, "B", 0}, {9, 1, "C", 0}, {1, 1, "D", 0}}, {}},
        CheckCase{"oneGroupOf28", {{28, 1, "Red", 1}}, large("X-Wing", "Red")},
        CheckCase{
            "oneGroupOf29", {{29, 1, "Red", 1}}, concat({kTotalLines, large("X-Wing", "Red")})},
        CheckCase{"threeGroupsOf10",
                  {{10, 1, "Red", 0}, {10, 53, "Devastator", 1}, {10, 0, "Blue", 0}},
                  concat({kTotalLines, large("X-Wing", "Red"),
                          large("Star Destroyer", "Devastator"), large("None", "Blue")})},
        CheckCase{"nineIsNotLarge", {{9, 1, "Red", 2}}, {}},
        CheckCase{"twoPlayers", {{1, 1, "Red", 1}, {1, 1, "Red", 1}}, {kTwoPlayers}},
        CheckCase{
            "largeAndNoPlayer", {{12, 1, "Red", 0}}, concat({large("X-Wing", "Red"), {kNoPlayer}})},
        CheckCase{
            "twelveCharacterName", {{10, 1, "ABCDEFGHIJKL", 1}}, large("X-Wing", "ABCDEFGHIJKL")},
        // A name is put in as it is, even one that looks like a part of the text or
        // holds a line break.
        CheckCase{"nameLikeAFormat", {{10, 1, "%2\n%n%1", 1}}, large("X-Wing", "%2\n%n%1")},
        CheckCase{"unknownCraftType",
                  {{10, 91, "Odd", 1}, {10, 255, "Odder", 0}},
                  concat({large("Craft 91", "Odd"), large("Craft 255", "Odder")})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MissionCheckTotal, CountsEveryGroupsCraft) {
    // 255 groups of 255 craft: the total is far above what a byte holds.
    std::vector<Group> groups(255, Group{255, 1, "G", 0});
    // Without a player the report would end with one more line, and the count below would be off.
    groups[0].player = 1;
    const auto report = checkMission(missionOf(groups));
    // 255 * 255 is 65025, which would wrap to 1 in a byte and lose the warning. Expected are 4
    // total lines and 2 for each group, 514 in all.
    ASSERT_EQ(report.size(), 4u + 2u * 255u);
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 4), kTotalLines);
}

} // namespace
} // namespace korvane
