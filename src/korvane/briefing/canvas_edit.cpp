/*
 * Turns each tool action of the briefing tab into a change of the event table and reads back the
 * values its dialogs start from. New events go through insert, which narrows every field to 16
 * bits, while previewTable builds its event directly in a copy. For texts, FindTextEntry first
 * supplies the entry number the event refers to; as that may take a free entry, the range checks
 * on time, colour and position run before it. The last two functions convert a length between
 * ticks and minutes, seconds and hundredths, at 12 ticks a second.
 */
#include "korvane/briefing/canvas_edit.h"

#include <algorithm>
#include <cstdlib>

#include "korvane/briefing/geometry.h"
#include "korvane/briefing/texts.h"
#include "korvane/core/error.h"
#include "korvane/mission/mission.h"

namespace korvane {

namespace {

// Throws where a plain cast would wrap: 40000 would otherwise be stored as -25536.
std::int16_t word(long long v) {
    if (v < -32768 || v > 32767)
        throw RangeError();
    return static_cast<std::int16_t>(v);
}

// The stored count is clamped before it bounds a loop or an index check, so a count of -1 reads as
// an empty table and one above the maximum as a full one.
int eventCount(const TBriefingEventTable& table) {
    return std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
}

// All six values are narrowed before the table is touched, so a RangeError leaves it unchanged. A
// false from InsertBriefingEvent is reported as TooManyEvents whatever its cause.
BriefingEdit insert(TBriefingEventTable& table, int t, int type, int tag, int x, int y, int color) {
    const TBriefingEvent e{word(t), word(type), word(tag), word(x), word(y), word(color)};
    return InsertBriefingEvent(table, e) ? BriefingEdit::Done : BriefingEdit::TooManyEvents;
}

// Scans the whole table and lets later matches overwrite earlier ones, so table order decides
// between events of equal time. With matching events at 0, 24 and 60, t = 30 gives the pair stored
// at 24.
SliderPair lastPairAt(const TBriefingEventTable& table, int t, int type) {
    SliderPair p;
    for (int i = 0; i < eventCount(table); ++i) {
        const TBriefingEvent& e = table.Events[static_cast<std::size_t>(i)];
        if (e.Time <= t && e.EventType == type)
            p = {e.X, e.Y};
    }
    return p;
}

BriefingEdit setLine(TBriefingEventTable& table, BriefingTexts& strings, int t, int type,
                     std::string_view text) {
    // Checked before the text can take a free entry.
    word(t);
    if (text.empty())
        return BriefingEdit::EmptyText;
    const auto n = FindTextEntry(strings, text);
    if (!n)
        return BriefingEdit::TextsFull;
    return insert(table, t, type, *n, 0, 0, 0);
}

TBriefingEvent& eventAt(TBriefingEventTable& table, int event) {
    if (event < 0 || event >= eventCount(table))
        throw RangeError();
    return table.Events[static_cast<std::size_t>(event)];
}

// The index is added to the first tag code of a group, so one past the last position would produce
// the code of a different event type.
void checkPosition(int positionIndex) {
    if (positionIndex < 0 || positionIndex >= kTagPositions)
        throw RangeError();
}

} // namespace

SliderPair currentZoom(const TBriefingEventTable& table, int t) {
    return lastPairAt(table, t, EvZoomMap);
}

SliderPair currentMapCentre(const TBriefingEventTable& table, int t) {
    return lastPairAt(table, t, EvMoveMap);
}

BriefingEdit zoomMap(TBriefingEventTable& table, int t, int x, int y) {
    return insert(table, t, EvZoomMap, 0, x, y, 0);
}

BriefingEdit moveMap(TBriefingEventTable& table, int t, int x, int y) {
    return insert(table, t, EvMoveMap, 0, x, y, 0);
}

std::optional<TBriefingEventTable> previewTable(const TBriefingEventTable& table, int t,
                                                int message, int x, int y) {
    const int count = eventCount(table);
    if (count >= kMaxBriefingEvents)
        return std::nullopt;
    // A message other than the zoom one is treated as a move.
    const auto type = message == kZoomPreviewMessage ? EvZoomMap : EvMoveMap;
    TBriefingEventTable copy = table;
    // Stays at count, the end of the list, when no event is later than t. The strict comparison
    // below puts the preview behind events of the same time: times 0, 10, 10, 20 with t = 10 give
    // place 3.
    int place = count;
    for (int i = 0; i < count; ++i)
        if (copy.Events[static_cast<std::size_t>(i)].Time > t) {
            place = i;
            break;
        }
    // Not InsertBriefingEvent: the preview keeps duplicates and is never refused for
    // the packed size, since it is never stored.
    auto first = copy.Events.begin();
    // Shifts the tail up by one, starting from its end because the ranges overlap. With count 5
    // and place 3, entries 3 and 4 move to 4 and 5 and slot 3 becomes free. The check for a full
    // table above guarantees the extra slot.
    std::move_backward(first + place, first + count, first + count + 1);
    copy.Events[static_cast<std::size_t>(place)] = {word(t), type, 0, word(x), word(y), 0};
    copy.EventCount = static_cast<std::int16_t>(count + 1);
    return copy;
}

BriefingEdit setTitleText(TBriefingEventTable& table, BriefingTexts& strings, int t,
                          std::string_view text) {
    return setLine(table, strings, t, EvTitleText, text);
}

BriefingEdit setCaptionText(TBriefingEventTable& table, BriefingTexts& strings, int t,
                            std::string_view text) {
    return setLine(table, strings, t, EvCaptionText, text);
}

BriefingEdit tagFlightGroup(TBriefingEventTable& table, int flightGroupCount, int t,
                            int positionIndex, int flightGroup) {
    // Comes before the index checks, so a mission without flight groups gets Nothing rather than a
    // RangeError, whatever the other arguments hold.
    if (flightGroupCount <= 0)
        return BriefingEdit::Nothing;
    checkPosition(positionIndex);
    if (flightGroup < 0 || flightGroup >= flightGroupCount)
        throw RangeError();
    // The tag types have consecutive codes, so position index 2 selects the third one. The flight
    // group index goes into the Tag field.
    return insert(table, t, EvFlightGroupTag1 + positionIndex, flightGroup, 0, 0, 0);
}

BriefingEdit addText(TBriefingEventTable& table, BriefingTexts& tags, int t, int positionIndex,
                     std::string_view text, int color, MapPoint at) {
    checkPosition(positionIndex);
    word(t);
    word(color);
    if (text.empty())
        return BriefingEdit::EmptyText;
    const auto n = FindTextEntry(tags, text);
    if (!n)
        return BriefingEdit::TextsFull;
    return insert(table, t, EvTextTag1 + positionIndex, *n, at.x, at.y, color);
}

void moveTextEvent(TBriefingEventTable& table, int event, MapPoint to) {
    TBriefingEvent& e = eventAt(table, event);
    e.X = to.x;
    e.Y = to.y;
}

BriefingEdit editTextEvent(TBriefingEventTable& table, BriefingTexts& tags, int event,
                           std::string_view text, int color) {
    TBriefingEvent& e = eventAt(table, event);
    const std::int16_t c = word(color);
    // Colour and text length are both checked before the event is written, so a RangeError leaves
    // the old colour and tag in place.
    if (text.size() > 65535)
        throw RangeError();
    if (text.empty())
        return BriefingEdit::EmptyText;
    e.Color = c;
    const auto n = FindTextEntry(tags, text);
    if (!n)
        return BriefingEdit::TextsFull;
    e.Tag = static_cast<std::int16_t>(*n);
    return BriefingEdit::Done;
}

// The index only supplies a time and a type to delete by. If events 5 and 7 share both, passing 7
// removes event 5.
void deleteEventLike(TBriefingEventTable& table, int event) {
    const TBriefingEvent e = eventAt(table, event);
    DeleteBriefingEvent(table, e.Time, e.EventType);
}

bool hasEventAt(const TBriefingEventTable& table, int t, int type) {
    for (int i = 0; i < eventCount(table); ++i) {
        const TBriefingEvent& e = table.Events[static_cast<std::size_t>(i)];
        if (e.Time == t && e.EventType == type)
            return true;
    }
    return false;
}

BriefingEdit toggleEventAt(TBriefingEventTable& table, int t, int type) {
    if (hasEventAt(table, t, type)) {
        DeleteBriefingEvent(table, t, type);
        return BriefingEdit::Done;
    }
    return insert(table, t, type, 0, 0, 0, 0);
}

void clearBriefing(Mission& mission) {
    mission.resetBriefing();
}

BriefingLengthParts splitBriefingLength(int ticks) {
    // A negative length is shown as zero. For 1000 ticks the parts are 1 minute, 23 seconds and 4
    // remaining ticks, which tickHundredths converts.
    const int l = std::max(ticks, 0);
    return {l / 720, (l % 720) / 12, tickHundredths(l % 12)};
}

int briefingLengthFromParts(long long minutes, long long seconds, long long hundredths) {
    // Bounded first so that the sum cannot overflow.
    constexpr long long kBound = 1LL << 40;
    if (std::max({std::abs(minutes), std::abs(seconds), std::abs(hundredths)}) > kBound)
        throw RangeError();
    const long long ticks = minutes * 720 + seconds * 12 +
                            static_cast<long long>(rnd(static_cast<double>(hundredths) * 12 / 100));
    // Only the sum is limited, not the single parts: 0 minutes 90 seconds is accepted as 1080
    // ticks, 45 minutes give 32400, and 46 minutes give 33120 and throw. In the other direction, 1
    // minute, 23 seconds and 33 hundredths make 720 + 276 + rnd(3.96) = 1000.
    if (ticks < 0 || ticks > 32767)
        throw RangeError();
    return static_cast<int>(ticks);
}

} // namespace korvane
