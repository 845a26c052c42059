#pragma once
// The briefing event list as text: one line per event of types 3 to 25, in table order.
#include <array>
#include <string>
#include <vector>

#include "korvane/core/report_text.h"
#include "korvane/mission/event_table.h"

namespace korvane {

inline constexpr int kFirstListedEvent = EvStopPoint;
inline constexpr int kLastListedEvent = EvTextTag8;

// Stop points, texts, map moves and tags; the end marker and invalid codes are not listed.
bool isListedEventType(int type);

// The lines' formats: the time, then the event's numbers.
namespace event_list_texts {
inline constexpr const char* kFlightGroupTag = "%1 : Flight Group Tag  FG: %2 Pos: %3";
inline constexpr const char* kTextTag = "%1 : Text Tag  Str: %2 Pos: %3 Color: %4 X: %5 Y: %6";
inline constexpr const char* kStopPoint = "%1 : Stop Point";
inline constexpr const char* kTitleText = "%1 : Title Text  Str: %2";
inline constexpr const char* kCaptionText = "%1 : Caption Text  Str: %2";
inline constexpr const char* kMoveMap = "%1 : Move Map  X: %2 Y: %3";
inline constexpr const char* kZoomMap = "%1 : Zoom Map  X: %2 Y: %3";
inline constexpr const char* kClearBoxes = "%1 : Clear Boxes";
inline constexpr const char* kClearTextTags = "%1 : Clear Text Tags";
inline constexpr std::array kAll{kFlightGroupTag, kTextTag,     kStopPoint,
                                 kTitleText,      kCaptionText, kMoveMap,
                                 kZoomMap,        kClearBoxes,  kClearTextTags};
} // namespace event_list_texts

// The line of one event, as parts and in English; empty for a type that is not listed.
ReportText eventListLineText(const TBriefingEvent& event);
std::string eventListLine(const TBriefingEvent& event);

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
