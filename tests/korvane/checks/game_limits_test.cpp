/*
 * Checks the warnings given when a mission holds more flight groups or messages than the game can
 * take. checkGameLimits must return exactly the expected lines, verifyMission must include them,
 * and checkMission must not. Each case gives the two counts and the lines they should produce,
 * with both limits tested at the last accepted number and one past it.
 */
#include "korvane/checks/game_limits.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "case_name.h"
#include "korvane/checks/mission_check.h"
#include "korvane/checks/verify_mission.h"

namespace korvane {
namespace {

// The first flight group gets player position 1 and the others 0, so that the mission has one
// player craft.
Mission missionWith(int flightGroups, int messages) {
    Mission m = Mission::makeNew();
    for (int i = 0; i < flightGroups; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setPlayerPosition(i == 0 ? 1 : 0);
        m.flightGroups.push_back(fg);
    }
    for (int i = 0; i < messages; ++i)
        m.messages.push_back(TMissionMessage::makeDefault());
    return m;
}

struct LimitCase {
    const char* name;
    int flightGroups, messages;
    std::vector<std::string> lines;
};

class GameLimits : public ::testing::TestWithParam<LimitCase> {};

// The first comparison is exact, order included. The verify report may hold other lines as well,
// so there each expected line is searched for. The last loop looks for the phrase that both
// warnings share.
TEST_P(GameLimits, VerifyWarnsPastEachLimitOfTheGame) {
    const auto& c = GetParam();
    const Mission m = missionWith(c.flightGroups, c.messages);
    EXPECT_EQ(checkGameLimits(m), c.lines);
    // Verify Mission (and check --strict) carry them; the check after saving does not.
    const auto verify = verifyMission(m);
    for (const auto& line : c.lines)
        EXPECT_NE(std::find(verify.begin(), verify.end(), line), verify.end()) << line;
    for (const auto& line : checkMission(m))
        EXPECT_EQ(line.find("The mission has"), std::string::npos) << line;
}

// A warning takes two list entries, the second indented by the width of "WARNING:  ".
const std::string kFortyNine =
    "WARNING:  The mission has 49 flight groups.  The game corrupts its memory with more than 48;";
const std::string kFewerGroups = "          keep to 48 flight groups or fewer.";
const std::string kSeventeen =
    "WARNING:  The mission has 17 messages.  The DOS releases of the game crash with more than 16;";
const std::string kFewerMessages = "          keep to 16 messages or fewer.";

// Exactly 48 groups and 16 messages give no lines. When both limits are passed, the flight group
// warning comes first.
INSTANTIATE_TEST_SUITE_P(
    Limits, GameLimits,
    ::testing::Values(LimitCase{"AtBothLimits", 48, 16, {}},
                      LimitCase{"OneFlightGroupTooMany", 49, 16, {kFortyNine, kFewerGroups}},
                      LimitCase{"OneMessageTooMany", 48, 17, {kSeventeen, kFewerMessages}},
                      LimitCase{
                          "Both", 49, 17, {kFortyNine, kFewerGroups, kSeventeen, kFewerMessages}}),
    namedBy([](const LimitCase& c, long long) { return std::string(c.name); }));

} // namespace
} // namespace korvane
