#pragma once
// The check run after a mission is saved: problems the game would have with it.
#include <string>
#include <vector>

#include "korvane/mission/mission.h"

namespace korvane {

inline constexpr int kMaxArenaShips = 28;
inline constexpr int kMaxNumberedCraft = 9;

// The report's lines, empty when nothing was found. Only reports: the mission is
// not changed, and a craft type the table does not hold is named by its code.
std::vector<std::string> checkMission(const Mission& mission);

} // namespace korvane
