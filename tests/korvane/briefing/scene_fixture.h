/*
 * Builds briefing tables, text entries and flight groups from plain values, so that tests can
 * state their input in a line or two. The event helpers make single TBriefingEvent records,
 * tableOf packs them into a table and eventsOf reads them back out. The integers are narrowed by
 * casts with no range check, so callers must pass values that fit.
 */
#pragma once
// Small briefing fixtures built in code, shared by the scene, texts, hit test and
// canvas edit tests.
#include <string>
#include <vector>

#include "korvane/briefing/scene.h"
#include "korvane/mission/mission.h"

namespace korvane::fixture {

// Events keep the order given, with no sorting, so a test can build an unsorted table. The list
// must not be longer than the Events array.
inline TBriefingEventTable tableOf(const std::vector<TBriefingEvent>& events) {
    TBriefingEventTable t;
    for (std::size_t i = 0; i < events.size(); ++i)
        t.Events[i] = events[i];
    t.EventCount = static_cast<std::int16_t>(events.size());
    return t;
}

// Returns just the first EventCount events; unused slots are left out.
inline std::vector<TBriefingEvent> eventsOf(const TBriefingEventTable& t) {
    return {t.Events.begin(), t.Events.begin() + t.EventCount};
}

// Length is set along with Text so that the two agree. Entries past the given list stay empty.
inline BriefingTexts textsOf(const std::vector<std::string>& texts) {
    BriefingTexts entries{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        entries[i].Text = texts[i];
        entries[i].Length = static_cast<std::uint16_t>(texts[i].size());
    }
    return entries;
}

inline TFlightGroup flightGroupAt(const std::string& name, int iff, int x, int y,
                                  std::int16_t used = 1) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setName(name);
    fg.setIff(static_cast<std::uint8_t>(iff));
    fg.setPointX(TFlightGroup::BriefingPoint, static_cast<std::int16_t>(x));
    fg.setPointY(TFlightGroup::BriefingPoint, static_cast<std::int16_t>(y));
    fg.setPointUsed(TFlightGroup::BriefingPoint, used);
    return fg;
}

// A table full of Stop Points at distinct times.
inline TBriefingEventTable fullTable() {
    TBriefingEventTable t;
    for (int i = 0; i < kMaxBriefingEvents; ++i)
        t.Events[static_cast<std::size_t>(i)] = {
            static_cast<std::int16_t>(i), EvStopPoint, 0, 0, 0, 0};
    t.EventCount = kMaxBriefingEvents;
    return t;
}

// The position counts from 1, so position 2 gives type EvTextTag1 + 1 and appears in the scene at
// textTags[1].
inline TBriefingEvent textTag(int time, int position, int tag, int x, int y, int color = 0) {
    return {static_cast<std::int16_t>(time), static_cast<std::int16_t>(EvTextTag1 + position - 1),
            static_cast<std::int16_t>(tag),  static_cast<std::int16_t>(x),
            static_cast<std::int16_t>(y),    static_cast<std::int16_t>(color)};
}

inline TBriefingEvent fgTag(int time, int position, int flightGroup) {
    return {static_cast<std::int16_t>(time),
            static_cast<std::int16_t>(EvFlightGroupTag1 + position - 1),
            static_cast<std::int16_t>(flightGroup),
            0,
            0,
            0};
}

// Events share one record layout, so the type decides what the arguments mean: a title or caption
// takes its string number from tag, a zoom or move its two values from x and y.
inline TBriefingEvent simple(int time, int type, int tag = 0, int x = 0, int y = 0) {
    return {static_cast<std::int16_t>(time), static_cast<std::int16_t>(type),
            static_cast<std::int16_t>(tag),  static_cast<std::int16_t>(x),
            static_cast<std::int16_t>(y),    0};
}

} // namespace korvane::fixture
