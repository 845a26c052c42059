#include "korvane/briefing/event_list.h"

#include <algorithm>

namespace korvane {

bool isListedEventType(int type) {
    return type >= kFirstListedEvent && type <= kLastListedEvent;
}

namespace {

// The lines' formats: %1 is the time, then the event's numbers.
constexpr const char* kFormats[] = {
    "%1 : Flight Group Tag  FG: %2 Pos: %3",
    "%1 : Text Tag  Str: %2 Pos: %3 Color: %4 X: %5 Y: %6",
    "%1 : Stop Point",
    "%1 : Title Text  Str: %2",
    "%1 : Caption Text  Str: %2",
    "%1 : Move Map  X: %2 Y: %3",
    "%1 : Zoom Map  X: %2 Y: %3",
    "%1 : Clear Boxes",
    "%1 : Clear Text Tags",
};
enum FormatIndex {
    FgTag,
    TextTag,
    StopPoint,
    TitleText,
    CaptionText,
    MoveMap,
    ZoomMap,
    ClearBoxes,
    ClearTextTags
};

} // namespace

std::span<const char* const> eventListFormats() {
    return kFormats;
}

ReportText eventListText(const TBriefingEvent& e) {
    if (!isListedEventType(e.EventType))
        return ReportText::name({});
    using T = ReportText;
    const auto line = [&](FormatIndex f, std::vector<ReportText> numbers = {}) {
        numbers.insert(numbers.begin(), T::number(e.Time));
        return T::format(kFormats[f], std::move(numbers));
    };
    const int type = e.EventType;
    if (type >= EvFlightGroupTag1 && type <= EvFlightGroupTag8)
        return line(FgTag, {T::number(e.Tag), T::number(type - EvFlightGroupTag1 + 1)});
    if (type >= EvTextTag1 && type <= EvTextTag8)
        return line(TextTag, {T::number(e.Tag), T::number(type - EvTextTag1 + 1),
                              T::number(e.Color), T::number(e.X), T::number(e.Y)});
    switch (type) {
    case EvStopPoint: return line(StopPoint);
    case EvTitleText: return line(TitleText, {T::number(e.Tag)});
    case EvCaptionText: return line(CaptionText, {T::number(e.Tag)});
    case EvMoveMap: return line(MoveMap, {T::number(e.X), T::number(e.Y)});
    case EvZoomMap: return line(ZoomMap, {T::number(e.X), T::number(e.Y)});
    case EvClearBoxes: return line(ClearBoxes);
    case EvClearTextTags: return line(ClearTextTags);
    default: return T::name({});
    }
}

std::string eventListLine(const TBriefingEvent& e) {
    return englishText(eventListText(e));
}

std::vector<EventListEntry> eventListEntries(const TBriefingEventTable& table) {
    std::vector<EventListEntry> out;
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    for (int i = 0; i < count; ++i) {
        const TBriefingEvent& e = table.Events[static_cast<std::size_t>(i)];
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
