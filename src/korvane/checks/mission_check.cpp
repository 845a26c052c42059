/*
 * Runs three checks over the flight groups and reports in a fixed order: the total number of
 * ships, groups too large to be numbered, then the player's position. The first two give warnings,
 * the last an error. checkMission turns the findings into text lines.
 */
#include "korvane/checks/mission_check.h"

#include "korvane/mission/code_tables.h"

namespace korvane {

std::vector<Finding> checkMissionFindings(const Mission& mission) {
    using T = ReportText;
    std::vector<Finding> report;
    // Sums the craft of all groups whatever their arrival times, so the total can pass the limit
    // although fewer ships meet in the arena; hence the wording "may exceed". A total of 28
    // passes, 29 warns.
    int ships = 0;
    for (const auto& fg : mission.flightGroups)
        ships += fg.NumCraft();
    if (ships > kMaxArenaShips)
        report.push_back(
            {Severity::Warning,
             T::format("Number of ships may exceed maximum (28).  Only 28 ships can be in the "
                       "mission arena\nconcurrently.  However, more ships can be created and "
                       "used, as long as they do not\ncause the number of ships in the arena to "
                       "go over 28.  Attempting to have more ships\nin the arena will cause the "
                       "last ships to be created to be absent.")});
    for (const auto& fg : mission.flightGroups) {
        if (fg.NumCraft() <= kMaxNumberedCraft)
            continue;
        report.push_back({Severity::Warning,
                          T::format("The flight group %1 \"%2\" has more than 9 ships.  The "
                                    "additional ships\nwill not be numbered properly in the CMD.",
                                    {T::name(craftTypeName(fg.CraftType())), T::name(fg.Name())})});
    }
    // Counts groups, not positions: a group with any nonzero position adds one. Exactly one such
    // group gives no finding.
    int players = 0;
    for (const auto& fg : mission.flightGroups)
        if (fg.PlayerPosition() != 0)
            ++players;
    if (players == 0)
        report.push_back(
            {Severity::Error, T::format("No flight group/position is specified for the player.")});
    else if (players > 1)
        report.push_back(
            {Severity::Error, T::format("More than one flight group/position specified for the "
                                        "player.")});
    return report;
}

std::vector<std::string> checkMission(const Mission& mission) {
    return reportLines(checkMissionFindings(mission));
}

} // namespace korvane
