#pragma once
// Finding the game on disk: a folder holding the game's program with its RESOURCE and
// MISSION folders beside it, in the places the game's releases install to.
#include <filesystem>
#include <string>
#include <vector>

namespace korvane {

// The game's program in its releases (DOS floppy and CD, Windows 95 and later editions).
inline constexpr const char* kGamePrograms[] = {"TIE95.EXE", "TIECD.EXE", "TIE.EXE",
                                                "TIEFIGHT.EXE"};

struct FoundGame {
    std::filesystem::path tie, resource, mission; // as spelt on disk
    std::string program;                          // its file name, as spelt on disk
};

// The game at folder, or why folder is none: "no MISSION folder in C:\TIE", "no RESOURCE
// or MISSION folder in ...", "no TIE Fighter program (TIE95.EXE, ...) in ...", "... is not
// a folder". Names are looked up ignoring case.
struct GameCheck {
    bool found = false;
    FoundGame game;      // when found
    std::string problem; // when not
};
GameCheck CheckGameFolder(const std::filesystem::path& folder);

// What the search knows of the system it runs on.
struct GameSearchEnvironment {
    bool windows = false;
    std::vector<std::filesystem::path> driveRoots; // Windows: C:\, D:\ ...
    std::filesystem::path home;                    // the user's home folder
    std::filesystem::path winePrefix;              // Linux: $WINEPREFIX, else ~/.wine
};

// The folders to look in, each with how deep below it to look: on Windows each drive's
// root and its Program Files, store and CD folders; on Linux the same inside the wine
// prefix's drive_c, the Steam library, and the home folder (shallowly).
struct SearchPlace {
    std::filesystem::path folder;
    int depth = 0; // 0: the folder itself; 1: its folders too; 2: theirs as well
};
std::vector<SearchPlace> GameSearchPlaces(const GameSearchEnvironment& env);

// Every game found in the places (each once), in the order of the places. Folders that
// cannot be read are passed over; links are not followed below a place.
std::vector<FoundGame> FindGames(const std::vector<SearchPlace>& places);

} // namespace korvane
