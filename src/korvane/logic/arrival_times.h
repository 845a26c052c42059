#pragma once
// When each flight group arrives and each message appears, as far as the conditions
// say: a time after mission start when only start and delays decide it, otherwise the
// event it waits for; never, when it needs a "none" or waits on a group that never
// arrives. Cycles in hand-made files are cut where they close.
#include <string>
#include <vector>

#include "korvane/logic/logic_words.h"
#include "korvane/mission/mission.h"

namespace korvane::logic {

struct Arrival {
    enum class Kind { Start, After, Never };
    Kind kind = Kind::Start;
    int seconds = 0;   // after start, or after the event
    std::string event; // what it waits for, for After, in the wording it was made with

    // "0:30 after start", "after 100% of all ... must be destroyed", "1:00 after ...",
    // "never".
    std::string text(const Wording& wording = englishWording()) const;
    bool operator==(const Arrival&) const = default;
};

struct ArrivalTimes {
    std::vector<Arrival> flightGroups; // in index order
    std::vector<Arrival> messages;
};

ArrivalTimes arrivalTimes(const Mission& mission, const Wording& wording = englishWording());

// Delays in seconds: the flight group's minutes and seconds, the message's steps of 5.
int arrivalDelay(const TFlightGroup& fg);
int messageDelay(const TMissionMessage& message);

} // namespace korvane::logic
