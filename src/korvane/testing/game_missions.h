#pragma once
// The game's own missions, as its battle slots list them (read as the Battle Manager
// reads them): what a mission under test may stand in for.
#include <filesystem>
#include <string>
#include <vector>

#include "korvane/core/report_text.h"

namespace korvane {

// The resource and mission folders of a game folder: its RESOURCE and MISSION folders
// in any case, as texts ending in the separator (the names as given when not there).
struct GameFolders {
    std::string game, resource, mission;
};
GameFolders gameFoldersOf(const std::string& gameDir);

struct GameMission {
    int slot = 0;   // battle slot, 1 to 20
    int number = 0; // its place in the battle's list, from 1
    std::string battleName;
    std::string title;    // the first line of the mission's description, may be empty
    std::string fileName; // as it is in the mission folder ("B1M1FW.TIE")
    std::filesystem::path file;
    bool present = false; // the file is there
};

// "B1M1FW.TIE (battle 1, mission 1)": its parts, and its English as journals keep it.
ReportText standInLabelText(const GameMission& m);
std::string standInLabel(const GameMission& m);
// "Battle 1 "Imperial Tour", mission 1: B1M1FW.TIE "Patrol"" for a list line.
std::string gameMissionLine(const GameMission& m);

struct GameMissionList {
    std::vector<GameMission> missions; // slot order, then list order
    // Slot files that are there but cannot be read, one message each.
    std::vector<std::string> problems;
};

// Every mission of every battle slot that holds a readable battle. Throws nothing for
// a missing folder: the list is then empty.
GameMissionList readGameMissions(const std::string& resourceDir, const std::string& missionDir);

// The mission of that file name (ignoring case) in the list, or nullptr.
const GameMission* findGameMission(const GameMissionList& list, const std::string& fileName);

} // namespace korvane
