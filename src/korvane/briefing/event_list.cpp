/*
 * Turns the briefing event table into the lines of the event list and counts its events.
 * eventListEntries walks the table, drops unlisted types and pairs each line with its table index;
 * eventListLines keeps just the texts. Lines are built as ReportText first and then rendered in
 * English. The count follows a different rule from the list, so the two can disagree.
 */
#include "korvane/briefing/event_list.h"

#include <algorithm>

namespace korvane {

bool isListedEventType(int type) {
    return type >= kFirstListedEvent && type <= kLastListedEvent;
}

ReportText eventListLineText(const TBriefingEvent& e) {
    using namespace event_list_texts;
    const auto n = [](long long v) { return ReportText::number(v); };
    const auto line = [](const char* format, std::vector<ReportText> parts) {
        return ReportText::format(format, std::move(parts));
    };
    const ReportText time = n(e.Time);
    const int type = e.EventType;
    // The position is part of the type code, counted from 1: the type two above EvFlightGroupTag1
    // shows Pos: 3.
    if (type >= EvFlightGroupTag1 && type <= EvFlightGroupTag8)
        return line(kFlightGroupTag, {time, n(e.Tag), n(type - EvFlightGroupTag1 + 1)});
    if (type >= EvTextTag1 && type <= EvTextTag8)
        return line(kTextTag,
                    {time, n(e.Tag), n(type - EvTextTag1 + 1), n(e.Color), n(e.X), n(e.Y)});
    switch (type) {
    case EvStopPoint: return line(kStopPoint, {time});
    case EvTitleText: return line(kTitleText, {time, n(e.Tag)});
    case EvCaptionText: return line(kCaptionText, {time, n(e.Tag)});
    case EvMoveMap: return line(kMoveMap, {time, n(e.X), n(e.Y)});
    case EvZoomMap: return line(kZoomMap, {time, n(e.X), n(e.Y)});
    case EvClearBoxes: return line(kClearBoxes, {time});
    case EvClearTextTags: return line(kClearTextTags, {time});
    default: return ReportText::name({});
    }
}

std::string eventListLine(const TBriefingEvent& e) {
    if (!isListedEventType(e.EventType))
        return {};
    return englishText(eventListLineText(e));
}

std::vector<EventListEntry> eventListEntries(const TBriefingEventTable& table) {
    std::vector<EventListEntry> out;
    // The count field is not relied on as a loop bound: -1 gives no lines, and a value above
    // kMaxBriefingEvents stops there.
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    for (int i = 0; i < count; ++i) {
        const TBriefingEvent& e = table.Events[static_cast<std::size_t>(i)];
        // Skipped events still use up an index, so entry.index can be larger than the line's row
        // in the list.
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
    // Events of an invalid type count here although they get no line, so the number can exceed the
    // number of lines.
    return static_cast<int>(std::count_if(
        first, first + count, [](const TBriefingEvent& e) { return e.EventType != EvEndMarker; }));
}

} // namespace korvane
