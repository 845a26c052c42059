/*
 * Keeps the linked parts of a mission in step: the header counts follow the list sizes, and the
 * default event table is packed into a briefing that has just been cleared.
 */
#include "korvane/mission/mission.h"

namespace korvane {

void Mission::syncCounts() {
    header.setNumFlightGroups(static_cast<std::uint16_t>(flightGroups.size()));
    header.setNumMessages(static_cast<std::uint16_t>(messages.size()));
}

void Mission::resetBriefing() {
    briefing = TBriefing{};
    tags.fill(TBriefingTextEntry{});
    strings.fill(TBriefingTextEntry{});
    events = DefaultBriefingTable();
    PackBriefing(events, briefing);
}

Mission Mission::makeNew() {
    Mission m;
    m.resetBriefing();
    return m;
}

} // namespace korvane
