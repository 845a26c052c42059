#pragma once
// A condition read as the editors read it: amount, parameter, "must", action, with the
// lists' own texts, so the map, Find References and the command line say the same.
#include <string>

#include "korvane/logic/logic_words.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/flight_group.h"

namespace korvane::logic {

// "100% of all (3) Imperial TIE Bomber Beta must be destroyed"; an action that takes no
// target ("always", "none") alone.
// A flight group past the list reads "flight group 9 (names no flight group)".
std::string conditionWords(const TTrigger& condition, const MissionNames& names,
                           const Wording& wording = englishWording());

// A flight group's own goal as the Win Conditions page reads it:
// "100 percent of this flight group must be destroyed".
std::string ownGoalWords(const TGoal& goal, const Wording& wording = englishWording());

// An order target under its order, as the Orders page shows it: "Attack: (3) Imperial ...".
std::string orderTargetWords(const TOrder& order, int target, const MissionNames& names,
                             const Wording& wording = englishWording());

// The action short enough for an edge: "destroyed", "created", "survived"; goals pass
// their own table.
std::string shortAction(int action, const CodeTable& table = codes::actionCondition,
                        const Wording& wording = englishWording());

// A flight group number that names none: "flight group 9 (names no flight group)".
std::string noFlightGroupWords(int target, const Wording& wording = englishWording());

// "0:30", "12:05": minutes and seconds.
std::string clockText(int seconds);

} // namespace korvane::logic
