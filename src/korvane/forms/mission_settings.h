#pragma once
// Mission-wide settings edited in small dialogs: IFF names and hostility,
// and which flight group the player flies in.
#include <string>
#include <string_view>

#include "korvane/mission/mission.h"

namespace korvane {

inline constexpr std::size_t kIffNameChars = 11; // field holds 11 characters with the "1" mark

struct IffSetting {
    bool hostile = false;
    std::string name;
    bool operator==(const IffSetting&) const = default;
};

// A stored IFF field: a leading "1" marks the IFF hostile and is not part of the name.
IffSetting iffSettingFromField(std::string_view stored);
// The field's text: "1" before the name when hostile. Never longer than the 12-byte field.
std::string iffFieldFromSetting(const IffSetting& s);

// The group the player dialog opens on: the last with a player position, else 0.
// -1 when the mission has no flight groups.
int currentPlayerGroup(const Mission& m);

// The position as stored: empty or below 1 gives 1, then above the group's craft gives NumCraft.
// Text that is not a whole number counts as empty.
int normalisedPlayerPosition(std::string_view text, int numCraft);

// Clears the current group's position and gives the chosen group the normalised position.
// Only the current group is cleared; other marked groups keep theirs.
void movePlayer(Mission& m, int currentGroup, int chosenGroup, std::string_view positionText);

// The dialogs' OK, untouched meaning unchanged: a field whose control still shows what
// it was filled with keeps its bytes, including any after its terminating zero.
void storeIffSetting(TMissionHeader& h, int iff, const IffSetting& filled,
                     const IffSetting& edited);
void storeEndText(TMissionHeader& h, EndText which, std::string_view filled,
                  std::string_view edited);
// Nothing changes while the list still shows the current group and the position its
// first text; otherwise movePlayer.
void storePlayerFlightGroup(Mission& m, int currentGroup, int chosenGroup,
                            std::string_view filledText, std::string_view positionText);

} // namespace korvane
