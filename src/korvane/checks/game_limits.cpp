#include "korvane/checks/game_limits.h"

#include "korvane/checks/report_lines.h"

namespace korvane {

std::vector<std::string> checkGameLimits(const Mission& mission) {
    std::vector<std::string> report;
    const std::string indent(kWarningPrefix.size(), ' ');
    if (mission.flightGroupCount() > kGameMaxFlightGroups) {
        report.push_back(std::string(kWarningPrefix) + "The mission has " +
                         std::to_string(mission.flightGroupCount()) +
                         " flight groups.  The game corrupts its memory with more than 48;");
        report.push_back(indent + "keep to 48 flight groups or fewer.");
    }
    if (mission.messageCount() > kGameMaxMessages) {
        report.push_back(std::string(kWarningPrefix) + "The mission has " +
                         std::to_string(mission.messageCount()) +
                         " messages.  The DOS releases of the game crash with more than 16;");
        report.push_back(indent + "keep to 16 messages or fewer.");
    }
    return report;
}

} // namespace korvane
