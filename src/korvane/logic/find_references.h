#pragma once
// Every place that names one flight group, in mission order, with the words the editors
// show there: what Find References lists and korvane-cli refs prints.
#include <string>
#include <vector>

#include "korvane/logic/logic_words.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/mission.h"

namespace korvane::logic {

struct ReferencePlace {
    FlightGroupReference ref;
    std::string where; // "Flight group 3 \"Delta\" (Arrival)", "Message 0 \"...\"",
                       // "Global goals", "Briefing event 1 at time 12"
    std::string page;  // the Ship Editor page for a flight group's field, else "" (English)
    std::string field; // "arrival condition 1", "order 2, target 1", "Flight Group Tag 2"
    std::string words; // the condition, mothership, target or tag as the editors read it
    int slot = -1;     // the order of an order target, the set of a global goal (0 to 2)

    // "where: field: words"
    std::string line() const;
};

// where, field and words in the wording given; korvane-cli's English by default.
std::vector<ReferencePlace> findReferences(const Mission& mission, int flightGroup,
                                           const Wording& wording = englishWording());

// What Find References says when nothing names the flight group: "No flight group,
// message, goal or briefing tag names (3) Imperial TIE Bomber Beta."
std::string noReferencesText(const Mission& mission, int flightGroup,
                             const Wording& wording = englishWording());

} // namespace korvane::logic
