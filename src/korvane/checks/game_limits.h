#pragma once
// Where the game itself is known to fail, whatever the file format allows: Verify
// Mission and `check --strict` warn of these.
#include <string>
#include <vector>

#include "korvane/checks/report_lines.h"
#include "korvane/mission/mission.h"

namespace korvane {

// Past these the game corrupts its memory (flight groups) or its DOS releases crash
// (messages).
inline constexpr int kGameMaxFlightGroups = 48;
inline constexpr int kGameMaxMessages = 16;

// One two-line warning per limit the mission goes past.
std::vector<Finding> checkGameLimitFindings(const Mission& mission);
std::vector<std::string> checkGameLimits(const Mission& mission);

} // namespace korvane
