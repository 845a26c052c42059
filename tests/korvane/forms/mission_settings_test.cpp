/*
 * Checks two mission-wide settings. An IFF name field is split into a hostile mark, the leading 1,
 * and the name, then joined again. The player's place is found from the marks on the flight
 * groups, and movePlayer clears the old group's mark and sets one that is kept within the new
 * group's craft.
 */
#include <gtest/gtest.h>

#include "case_name.h"
#include "korvane/forms/mission_settings.h"

using namespace korvane;

namespace {

// Flat, and the setting built in the test: GCC 12 at -O3 takes the string inside a
// nested aggregate of a ::testing::Values temporary for uninitialized.
struct IffCase {
    std::string stored;
    bool hostile;
    std::string name;
    std::string storedBack;
};

class IffFieldTest : public ::testing::TestWithParam<IffCase> {};

TEST_P(IffFieldTest, ReadsAndWritesTheHostileMark) {
    const auto& c = GetParam();
    const IffSetting shown{c.hostile, c.name};
    // Both directions are checked against the same setting, so reading and writing cannot drift
    // apart.
    EXPECT_EQ(iffSettingFromField(c.stored), shown);
    EXPECT_EQ(iffFieldFromSetting(shown), c.storedBack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IffFieldTest,
    ::testing::Values(IffCase{"Pirates", false, "Pirates", "Pirates"},
                      IffCase{"1Pirates", true, "Pirates", "1Pirates"}, IffCase{"1", true, "", "1"},
                      IffCase{"", false, "", ""},
                      // A full 12-byte field from a file is kept whole, never cut.
                      IffCase{"ABCDEFGHIJKL", false, "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
                      IffCase{"1ABCDEFGHIJK", true, "ABCDEFGHIJK", "1ABCDEFGHIJK"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(i, p.stored);
    }));

TEST(IffField, UncheckingDropsTheMark) {
    // The mark is kept apart from the name, so clearing it leaves "Rebels" without its digit.
    IffSetting s = iffSettingFromField("1Rebels");
    s.hostile = false;
    EXPECT_EQ(iffFieldFromSetting(s), "Rebels");
}

// Makes one flight group per number, with that many craft; none of these tests sets a mark before
// its own calls.
Mission missionWithCraft(std::initializer_list<int> crafts) {
    Mission m = Mission::makeNew();
    for (int n : crafts) {
        auto fg = TFlightGroup::makeDefault();
        fg.setNumCraft(static_cast<std::uint8_t>(n));
        m.flightGroups.push_back(fg);
    }
    return m;
}

TEST(PlayerGroup, CurrentIsTheLastMarkedGroupElseTheFirst) {
    Mission m = missionWithCraft({2, 3, 4});
    EXPECT_EQ(currentPlayerGroup(m), 0);
    m.flightGroups[0].setPlayerPosition(1);
    m.flightGroups[2].setPlayerPosition(2);
    // Groups 0 and 2 are both marked, and the later one wins.
    EXPECT_EQ(currentPlayerGroup(m), 2);
    // Without groups there is no first one to fall back on, hence -1.
    EXPECT_EQ(currentPlayerGroup(Mission::makeNew()), -1);
}

TEST(PlayerGroup, PositionIsNormalised) {
    struct Case {
        const char* text;
        int craft;
        // Empty, unreadable, zero and negative input all become 1, and 9 is cut to the 3 craft
        // there are. A group without craft gives 0 whatever is typed.
        int expected;
    } cases[] = {{"", 3, 1},  {"0", 3, 1},   {"-4", 3, 1}, {"2", 3, 2},
                 {"9", 3, 3}, {"abc", 3, 1}, {"1", 0, 0},  {"0", 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(normalisedPlayerPosition(c.text, c.craft), c.expected)
            << c.text << "/" << c.craft;
}

TEST(PlayerGroup, MovingClearsOnlyTheCurrentGroup) {
    Mission m = missionWithCraft({2, 3, 4});
    m.flightGroups[0].setPlayerPosition(1);
    m.flightGroups[1].setPlayerPosition(2);
    // The arguments are the old group, the new group and the typed position.
    movePlayer(m, 1, 2, "7");
    EXPECT_EQ(m.flightGroups[0].PlayerPosition(), 1); // a second marked group keeps its mark
    EXPECT_EQ(m.flightGroups[1].PlayerPosition(), 0);
    EXPECT_EQ(m.flightGroups[2].PlayerPosition(), 4); // capped at the group's craft
}

TEST(PlayerGroup, UnchangedDialogOnAnUnmarkedMissionStoresPositionOne) {
    Mission m = missionWithCraft({2});
    // Old and new group are the same here, so the old mark has to be cleared before the new one is
    // set; the other way round would leave 0. The typed "0" becomes 1.
    movePlayer(m, currentPlayerGroup(m), 0, "0");
    EXPECT_EQ(m.flightGroups[0].PlayerPosition(), 1);
}

} // namespace
