/*
 * Runs three checks over one mission and joins their findings into a single list, which the second
 * function words as report lines.
 */
#include "korvane/checks/verify_mission.h"

#include <utility>

#include "korvane/checks/game_limits.h"
#include "korvane/checks/mission_check.h"
#include "korvane/checks/reference_check.h"

namespace korvane {

std::vector<Finding> verifyMissionFindings(const Mission& mission) {
    std::vector<Finding> report = checkMissionFindings(mission);
    // Both checks must share one signature, or the braced list has no single pointer type to
    // deduce; their order here is the report's order.
    for (auto* more : {&checkGameLimitFindings, &checkReferenceFindings})
        for (Finding& f : more(mission))
            report.push_back(std::move(f));
    return report;
}

std::vector<std::string> verifyMission(const Mission& mission) {
    return reportLines(verifyMissionFindings(mission));
}

} // namespace korvane
