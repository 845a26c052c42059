#pragma once
// The briefing event list as text: one line per event of types 3 to 25, in table order.
#include <span>
#include <string>
#include <vector>

#include "korvane/checks/report_lines.h"
#include "korvane/mission/event_table.h"

namespace korvane {

inline constexpr int kFirstListedEvent = EvStopPoint;
inline constexpr int kLastListedEvent = EvTextTag8;

// Stop points, texts, map moves and tags; the end marker and invalid codes are not listed.
bool isListedEventType(int type);

// The line of one event; empty for a type that is not listed.
std::string eventListLine(const TBriefingEvent& event);
// The same line as a format and its numbers, for a window to word in its language.
ReportText eventListText(const TBriefingEvent& event);
// Every format of a line, in English, for the translators.
std::span<const char* const> eventListFormats();

// One listed event: its index in the table, so selecting a line acts on that event.
struct EventListEntry {
    int index = 0;
    std::string line;
    bool operator==(const EventListEntry&) const = default;
};

std::vector<EventListEntry> eventListEntries(const TBriefingEventTable& table);
std::vector<std::string> eventListLines(const TBriefingEventTable& table);

// The count shown beside "Events:": every event but the end marker. Counted rather than
// taken as EventCount - 1, so a table without an end marker (possible in a file) shows
// its real number and an empty table shows 0.
int eventListCount(const TBriefingEventTable& table);

} // namespace korvane
