#pragma once
// The check run after a mission is saved: problems the game would have with it.
#include <string>
#include <vector>

#include "korvane/checks/report_lines.h"
#include "korvane/mission/mission.h"

namespace korvane {

inline constexpr int kMaxArenaShips = 28;
inline constexpr int kMaxNumberedCraft = 9;

// What the check finds, in report order, empty when nothing was found. Only reports: the
// mission is not changed, and a craft type the table does not hold is named by its code.
std::vector<Finding> checkMissionFindings(const Mission& mission);
// The report's lines of those findings.
std::vector<std::string> checkMission(const Mission& mission);

} // namespace korvane
