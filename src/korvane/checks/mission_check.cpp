/*
 * Reports problems with a mission's flight groups: too many ships in total, groups too large to be
 * numbered, and a missing or repeated player position. The checks run one after another and add to
 * a single list, leaving the mission unchanged. An empty list means none of them applied; a
 * mission without flight groups still gets the missing player error.
 */
#include "korvane/checks/mission_check.h"

#include "korvane/checks/report_lines.h"
#include "korvane/mission/code_tables.h"

namespace korvane {

namespace {

// One paragraph of the report; each continuation line begins with ten spaces.
const std::vector<std::string> kArenaWarning{
    std::string(kWarningPrefix) +
        "Number of ships may exceed maximum (28).  Only 28 ships can be in the mission "
        "arena",
    "          concurrently.  However, more ships can be created and used, as long as they do "
    "not",
    "          cause the number of ships in the arena to go over 28.  Attempting to have more "
    "ships",
    "          in the arena will cause the last ships to be created to be absent."};

} // namespace

std::vector<std::string> checkMission(const Mission& mission) {
    std::vector<std::string> report;
    // Adds up all groups without asking whether they are present together, hence the "may" in the
    // warning.
    int ships = 0;
    for (const auto& fg : mission.flightGroups)
        ships += fg.NumCraft();
    // A total equal to the limit passes. The assignment replaces the whole report, so this check
    // has to stay first.
    if (ships > kMaxArenaShips)
        report = kArenaWarning;
    for (const auto& fg : mission.flightGroups) {
        if (fg.NumCraft() <= kMaxNumberedCraft)
            continue;
        // Two entries form one sentence, so nothing may be added between them.
        report.push_back(std::string(kWarningPrefix) + "The flight group " +
                         craftTypeName(fg.CraftType()) + " \"" + fg.Name() +
                         "\" has more than 9 ships.  The additional ships");
        report.push_back("          will not be numbered properly in the CMD.");
    }
    // Counts flight groups with a nonzero position; exactly one adds no line.
    int players = 0;
    for (const auto& fg : mission.flightGroups)
        if (fg.PlayerPosition() != 0)
            ++players;
    if (players == 0)
        report.push_back("ERROR:  No flight group/position is specified for the player.");
    else if (players > 1)
        report.push_back("ERROR:  More than one flight group/position specified for the player.");
    return report;
}

} // namespace korvane
