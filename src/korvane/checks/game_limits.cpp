/*
 * Compares the mission's flight group and message counts with the game's limits and gives one
 * warning for each limit passed, flight groups first. checkGameLimits words those same findings as
 * text lines, so both forms always agree.
 */
#include "korvane/checks/game_limits.h"

namespace korvane {

std::vector<Finding> checkGameLimitFindings(const Mission& mission) {
    std::vector<Finding> report;
    // Strictly greater, because the limit itself is still an allowed count: 48 groups pass, 49
    // bring the warning.
    if (mission.flightGroupCount() > kGameMaxFlightGroups)
        report.push_back({Severity::Warning,
                          ReportText::counted("The mission has %n flight groups.  The game "
                                              "corrupts its memory with more than 48;\nkeep to "
                                              "48 flight groups or fewer.",
                                              mission.flightGroupCount())});
    if (mission.messageCount() > kGameMaxMessages)
        report.push_back({Severity::Warning,
                          ReportText::counted("The mission has %n messages.  The DOS releases of "
                                              "the game crash with more than 16;\nkeep to 16 "
                                              "messages or fewer.",
                                              mission.messageCount())});
    return report;
}

std::vector<std::string> checkGameLimits(const Mission& mission) {
    return reportLines(checkGameLimitFindings(mission));
}

} // namespace korvane
