#include "korvane/checks/verify_mission.h"

#include <utility>

#include "korvane/checks/game_limits.h"
#include "korvane/checks/mission_check.h"
#include "korvane/checks/reference_check.h"

namespace korvane {

std::vector<std::string> verifyMission(const Mission& mission) {
    std::vector<std::string> report = checkMission(mission);
    for (auto& line : checkGameLimits(mission))
        report.push_back(std::move(line));
    for (auto& line : checkReferences(mission))
        report.push_back(std::move(line));
    return report;
}

} // namespace korvane
