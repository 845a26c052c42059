#pragma once
// What the sections of a battle's TEXT resource mean: names and titles, the picture
// name, the system name and galaxy square, the mission list and one description
// section per mission. Reading tolerates missing sections and strings (they read
// as empty); writing creates them.
#include <filesystem>
#include <string>
#include <vector>

#include "korvane/battle/lfd_file.h"

namespace korvane {

namespace battle_text {
inline constexpr std::size_t NamesSection = 0;    // battle name, cutscene name
inline constexpr std::size_t TitlesSection = 1;   // two battle, two cutscene title lines
inline constexpr std::size_t PictureSection = 2;  // picture name, system name, square
inline constexpr std::size_t MissionsSection = 3; // mission names, then ""
inline constexpr std::size_t FirstDescription = 4;
inline constexpr std::size_t SquareString = 2;
inline constexpr std::size_t MaxMissions = 252; // keeps the section count within 256
inline constexpr std::size_t MaxDescriptionLines = 254;
inline constexpr std::size_t MaxTextLength = 255;
inline constexpr std::size_t MaxMissionName = 8;
inline constexpr const char* NewPictureName = "batlbmp";
inline constexpr const char* NewSquareText = "60 60 80 75";
} // namespace battle_text

// A new battle: directory "RMAP" "Resource", the four sections of a battle without
// missions, and a white 91x75 picture already encoded.
TBattleFile NewBattle();

// Whether the battle has string k of section s.
bool HasBattleString(const TBattleFile& battle, std::size_t section, std::size_t k);
// String k of section s, or "" when the battle does not have it.
std::string BattleString(const TBattleFile& battle, std::size_t section, std::size_t k);
// Creates missing sections and strings (empty) up to the place. RangeError for a
// text longer than 255 characters.
void SetBattleString(TBattleFile& battle, std::size_t section, std::size_t k,
                     const std::string& text);

// The texts of the General tab.
struct BattleTexts {
    std::string name, cutsceneName;
    std::string title1, title2, cutTitle1, cutTitle2;
    std::string system;
    bool operator==(const BattleTexts&) const = default;
};
BattleTexts GetBattleTexts(const TBattleFile& battle);
// Checks every text before changing any. RangeError past 255 characters.
void SetBattleTexts(TBattleFile& battle, const BattleTexts& texts);
// Only the texts that differ from what the window was filled with: one left alone keeps
// its string as it is. A string the battle lacks is still made (empty), so the file has
// every place the game reads.
void SetBattleTexts(TBattleFile& battle, const BattleTexts& filled, const BattleTexts& edited);

// The battle's name as the Battle Manager lists it.
inline std::string BattleName(const TBattleFile& b) {
    return BattleString(b, 0, 0);
}

// Section 3 without the empty string that ends it.
std::vector<std::string> BattleMissionNames(const TBattleFile& battle);
// A mission file's name as a battle lists it: without directory and last four
// characters, case unchanged.
std::string MissionNameFromFile(const std::filesystem::path& file);
// Mission names end up in paths. Throws FormatError, naming the name, for one that
// is empty, longer than 8 characters, or holds "/", "\", ":" or "..".
void CheckMissionName(const std::string& name);
void CheckMissionNames(const TBattleFile& battle);

// Section 4 + m without its ending empty string; empty for a mission index out of
// range or a section the battle lacks.
std::vector<std::string> MissionDescription(const TBattleFile& battle, int m);
// Replaces section 4 + m by the lines and the ending empty string. Ignored for an
// index out of range. RangeError past 254 lines or 255 characters a line.
void SetMissionDescription(TBattleFile& battle, int m, const std::vector<std::string>& lines);

// Appends a mission with an empty description. RangeError past 252 missions;
// FormatError for a name CheckMissionName refuses.
void AddMission(TBattleFile& battle, const std::string& name);
// Removes the mission's name and description; later ones move down.
void DeleteMission(TBattleFile& battle, int m);
// Exchanges two missions' names and descriptions.
void SwapMissions(TBattleFile& battle, int a, int b);

} // namespace korvane
