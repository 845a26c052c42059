#pragma once
// The table edits made by the briefing tab's tools, all at one time t. The widgets ask
// their questions and show their messages; these functions only change the data.
#include <optional>
#include <string_view>

#include "korvane/briefing/geometry.h"
#include "korvane/briefing/scene.h"

namespace korvane {

enum class BriefingEdit {
    Done,          // the table (and maybe the texts) changed
    TooManyEvents, // the table is full: show kTooManyEvents, change nothing
    TextsFull,     // no free tag or string: show kTagDatabaseFull / kStringDatabaseFull
    EmptyText,     // an empty text names no entry: show kEmptyBriefingText, change nothing
    Nothing,       // nothing to do (no flight groups, no such event)
};

// Slider values the zoom and move dialogs open with: X and Y of the last event of
// that type at or before t, (1, 1) when there is none.
struct SliderPair {
    int x = 1;
    int y = 1;
    bool operator==(const SliderPair&) const = default;
};
SliderPair currentZoom(const TBriefingEventTable& table, int t);
SliderPair currentMapCentre(const TBriefingEventTable& table, int t);

inline constexpr int kZoomSliderMin = 1, kZoomSliderMax = 300, kZoomSliderTick = 10;
inline constexpr int kMoveSliderMin = -32767, kMoveSliderMax = 32767, kMoveSliderTick = 1000;
inline constexpr int kZoomPreviewMessage = 1026;
inline constexpr int kMovePreviewMessage = 1027;

// On OK of the zoom / move dialog: a Zoom Map or Move Map event at t. Values outside
// the signed 16-bit range throw RangeError.
BriefingEdit zoomMap(TBriefingEventTable& table, int t, int x, int y);
BriefingEdit moveMap(TBriefingEventTable& table, int t, int x, int y);

// The table a preview (message 1026 zoom or 1027 move) is drawn from: a copy with a
// Zoom Map / Move Map event after every event of time t or earlier, duplicates kept.
// nullopt when the table holds 200 events (no preview).
std::optional<TBriefingEventTable> previewTable(const TBriefingEventTable& table, int t,
                                                int message, int x, int y);

// Title or caption: the string number of text (found or stored), then the event.
// An empty text is refused: it would name a free entry, which the next new text takes.
BriefingEdit setTitleText(TBriefingEventTable& table, BriefingTexts& strings, int t,
                          std::string_view text);
BriefingEdit setCaptionText(TBriefingEventTable& table, BriefingTexts& strings, int t,
                            std::string_view text);

// Tag Ship's OK: position index 0 to 7, flight group index in list order. Nothing when
// the mission has no flight groups.
BriefingEdit tagFlightGroup(TBriefingEventTable& table, int flightGroupCount, int t,
                            int positionIndex, int flightGroup);

// Add Text's OK: position index 0 to 7, colour index 0 to 7, at map point (mx, my).
// An empty text is refused.
BriefingEdit addText(TBriefingEventTable& table, BriefingTexts& tags, int t, int positionIndex,
                     std::string_view text, int color, MapPoint at);

// A drag: the event keeps its time, so the text moves for its whole lifetime.
void moveTextEvent(TBriefingEventTable& table, int event, MapPoint to);

// The string properties dialog's OK: the colour is set first, then the tag number;
// TextsFull leaves the old tag number (and the new colour). An empty text changes nothing.
BriefingEdit editTextEvent(TBriefingEventTable& table, BriefingTexts& tags, int event,
                           std::string_view text, int color);

// "Delete This String" and "Delete this flight group tag": removes the first event of
// that event's time and type.
void deleteEventLike(TBriefingEventTable& table, int event);

// The toggles (Clear Text Tags 17, Clear Boxes 8, Stop Point 3): whether one lies at
// exactly t decides the question; Yes then calls toggleEventAt.
bool hasEventAt(const TBriefingEventTable& table, int t, int type);
BriefingEdit toggleEventAt(TBriefingEventTable& table, int t, int type);

// Clear Briefing: the default briefing, every tag and string emptied, section repacked.
// The questions and the officers are kept.
void clearBriefing(Mission& mission);

// The options dialog's time boxes.
struct BriefingLengthParts {
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
    bool operator==(const BriefingLengthParts&) const = default;
};
BriefingLengthParts splitBriefingLength(int ticks);
// m * 720 + s * 12 + rnd(h * 12 / 100); RangeError when it leaves 0 to 32767.
int briefingLengthFromParts(long long minutes, long long seconds, long long hundredths);

} // namespace korvane
