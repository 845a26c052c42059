/*
 * Formats briefing events as lines of text. eventListEntries walks the table, drops types that
 * isListedEventType rejects and pairs each remaining line with its table index; eventListLines
 * keeps just the text. eventListCount applies a different filter, so it can exceed the number of
 * lines when the table holds unlisted codes other than the end marker.
 */
#include "korvane/briefing/event_list.h"

#include <algorithm>

namespace korvane {

bool isListedEventType(int type) {
    return type >= kFirstListedEvent && type <= kLastListedEvent;
}

std::string eventListLine(const TBriefingEvent& e) {
    if (!isListedEventType(e.EventType))
        return {};
    using std::to_string;
    const std::string time = to_string(e.Time);
    // Begins with a space, so the map lines, whose label ends in one, show two before "X:".
    const std::string xy = " X: " + to_string(e.X) + " Y: " + to_string(e.Y);
    const int type = e.EventType;
    // Positions are shown from 1, whereas tagFlightGroup and addText take them from 0: position
    // index 2 appears as "Pos: 3".
    if (type >= EvFlightGroupTag1 && type <= EvFlightGroupTag8)
        return time + " : Flight Group Tag  FG: " + to_string(e.Tag) +
               " Pos: " + to_string(type - EvFlightGroupTag1 + 1);
    if (type >= EvTextTag1 && type <= EvTextTag8)
        return time + " : Text Tag  Str: " + to_string(e.Tag) +
               " Pos: " + to_string(type - EvTextTag1 + 1) + " Color: " + to_string(e.Color) + xy;
    switch (type) {
    case EvStopPoint: return time + " : Stop Point";
    case EvTitleText: return time + " : Title Text  Str: " + to_string(e.Tag);
    case EvCaptionText: return time + " : Caption Text  Str: " + to_string(e.Tag);
    case EvMoveMap: return time + " : Move Map " + xy;
    case EvZoomMap: return time + " : Zoom Map " + xy;
    case EvClearBoxes: return time + " : Clear Boxes";
    case EvClearTextTags: return time + " : Clear Text Tags";
    default: return {};
    }
}

std::vector<EventListEntry> eventListEntries(const TBriefingEventTable& table) {
    std::vector<EventListEntry> out;
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    for (int i = 0; i < count; ++i) {
        const TBriefingEvent& e = table.Events[static_cast<std::size_t>(i)];
        // Skipped events still advance i, so the index can differ from the row: if event 0 is
        // unlisted, the first line carries index 1.
        if (isListedEventType(e.EventType))
            out.push_back({i, eventListLine(e)});
    }
    return out;
}

std::vector<std::string> eventListLines(const TBriefingEventTable& table) {
    std::vector<std::string> out;
    for (auto& entry : eventListEntries(table))
        out.push_back(std::move(entry.line));
    return out;
}

int eventListCount(const TBriefingEventTable& table) {
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    auto first = table.Events.begin();
    return static_cast<int>(std::count_if(
        first, first + count, [](const TBriefingEvent& e) { return e.EventType != EvEndMarker; }));
}

} // namespace korvane
