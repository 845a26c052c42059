#pragma once
// Verify Mission and `check --strict`: every check of the library in one report.
#include <string>
#include <vector>

#include "korvane/mission/mission.h"

namespace korvane {

// checkMission's lines, the game's limits (checkGameLimits), then checkReferences'.
std::vector<std::string> verifyMission(const Mission& mission);

} // namespace korvane
