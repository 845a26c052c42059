#pragma once
// Verify Mission and `check --strict`: every check of the library in one report.
#include <string>
#include <vector>

#include "korvane/checks/report_lines.h"
#include "korvane/mission/mission.h"

namespace korvane {

// checkMission's findings, the game's limits (checkGameLimits), then checkReferences'.
std::vector<Finding> verifyMissionFindings(const Mission& mission);
// The report's lines of those findings.
std::vector<std::string> verifyMission(const Mission& mission);

} // namespace korvane
