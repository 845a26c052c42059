#pragma once
// The texts that name IFFs, flight groups and messages in every list of the editor.
#include <array>
#include <string>
#include <vector>

#include "korvane/mission/flight_group.h"
#include "korvane/mission/message.h"
#include "korvane/mission/mission_header.h"

namespace korvane {

struct Mission;

inline constexpr int kIffCount = 6;

// "Rebel", "Imperial", the header's names for 2 to 5 ("IFF 3".. when unnamed),
// and "IFF 7" and so on for a value the editors never produce.
std::string GetIFFName(const TMissionHeader& header, int iff);
std::array<std::string, kIffCount> iffDisplayNames(const TMissionHeader& header);

// "(1) Rebel None New Ship", with "*" after it for the player's group when playerMark.
// An unknown craft type is named by its code ("Craft 91").
std::string flightGroupLine(const TFlightGroup& fg, const TMissionHeader& header, bool playerMark);
std::vector<std::string> flightGroupLines(const Mission& mission, bool playerMark);

// The short text when shortIds is on and it is set, else the text without its colour digit.
std::string messageLine(const TMissionMessage& message, bool shortIds);
std::vector<std::string> messageLines(const Mission& mission, bool shortIds);

} // namespace korvane
