/*
 * Supplies the texts and preselected rows of the briefing dialogs, and the time display. The
 * position queries replay the event table for a single position, and both the position lists and
 * the search for a free row are built on them. The entry functions find a text among the 32
 * entries or claim a free one, keeping Text and Length in step.
 */
#include "korvane/briefing/texts.h"

#include <algorithm>

#include "korvane/briefing/geometry.h"
#include "korvane/core/error.h"
#include "korvane/mission/mission.h"
#include "korvane/mission/mission_text.h"

namespace korvane {

namespace {

// Scans the whole table without stopping at the first match, because a later entry may replace or
// clear the one found. Events after t are skipped one by one, so the order of times does not
// matter.
int eventOfPositionAt(const TBriefingEventTable& table, int code, int clearCode, int t) {
    int found = -1;
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    for (int i = 0; i < count; ++i) {
        const TBriefingEvent& e = table.Events[static_cast<std::size_t>(i)];
        if (e.Time > t)
            continue;
        if (e.EventType == clearCode)
            found = -1;
        else if (e.EventType == code)
            found = i;
    }
    return found;
}

} // namespace

int TextTagEventAt(const TBriefingEventTable& table, int position, int t) {
    if (position < 1 || position > kTagPositions)
        return -1;
    // Relies on the eight tag codes following the clear code without a gap, position 1 being the
    // clear code plus 1.
    return eventOfPositionAt(table, EvClearTextTags + position, EvClearTextTags, t);
}

int FlightGroupTagEventAt(const TBriefingEventTable& table, int position, int t) {
    if (position < 1 || position > kTagPositions)
        return -1;
    return eventOfPositionAt(table, EvClearBoxes + position, EvClearBoxes, t);
}

std::vector<std::string> textPositionLines(const TBriefingEventTable& table,
                                           const BriefingTexts& tags, int t) {
    std::vector<std::string> lines;
    for (int n = 1; n <= kTagPositions; ++n) {
        const int i = TextTagEventAt(table, n, t);
        // An index of -1 must not reach the table, so it becomes a null entry and takes the same
        // path as an unknown tag number.
        const TBriefingTextEntry* entry =
            i < 0 ? nullptr
                  : briefingTextEntry(tags, table.Events[static_cast<std::size_t>(i)].Tag);
        lines.push_back(entry ? entry->Text : kUnusedPosition);
    }
    return lines;
}

std::vector<std::string> flightGroupTagPositionLines(const Mission& mission, int t,
                                                     bool playerMark) {
    std::vector<std::string> lines;
    for (int n = 1; n <= kTagPositions; ++n) {
        const int i = FlightGroupTagEventAt(mission.events, n, t);
        const int fg = i < 0 ? -1 : mission.events.Events[static_cast<std::size_t>(i)].Tag;
        // The event's Tag is checked against the current flight groups before it is used as an
        // index.
        if (fg >= 0 && fg < mission.flightGroupCount())
            lines.push_back(flightGroupLine(mission.flightGroups[static_cast<std::size_t>(fg)],
                                            mission.header, playerMark));
        else
            lines.push_back(kUnusedPosition);
    }
    return lines;
}

namespace {
// Positions count from 1 and rows from 0: with positions 1 and 2 in use, position 3 is free and
// row 2 is returned. An event with an unknown tag number counts as in use, although its line reads
// "Unused".
template <class EventAt> int firstFreePosition(EventAt eventAt) {
    for (int n = 1; n <= kTagPositions; ++n)
        if (eventAt(n) < 0)
            return n - 1;
    return 0;
}
} // namespace

int FirstFreeTextPosition(const TBriefingEventTable& table, int t) {
    return firstFreePosition([&](int n) { return TextTagEventAt(table, n, t); });
}

int FirstFreeFlightGroupTagPosition(const TBriefingEventTable& table, int t) {
    return firstFreePosition([&](int n) { return FlightGroupTagEventAt(table, n, t); });
}

std::vector<std::string> briefingTextList(const BriefingTexts& entries) {
    std::vector<std::string> list;
    for (const auto& e : entries)
        list.push_back(e.Text);
    return list;
}

void setBriefingText(TBriefingTextEntry& entry, std::string_view text) {
    // Checked before anything is written, so an entry keeps its old text and length on an error.
    if (text.size() > 65535)
        throw RangeError();
    entry.Text = std::string(text);
    entry.Length = static_cast<std::uint16_t>(text.size());
}

std::optional<int> FindTextEntry(BriefingTexts& entries, std::string_view text) {
    // Checked ahead of the search, so an overlong text throws even when no entry is free, rather
    // than giving nullopt.
    if (text.size() > 65535)
        throw RangeError();
    // Runs from the end, so with equal texts in entries 3 and 7 the result is 7. The search for a
    // free entry below runs from the front.
    for (int n = kBriefingTextCount - 1; n >= 0; --n)
        if (entries[static_cast<std::size_t>(n)].Text == text)
            return n;
    for (int n = 0; n < kBriefingTextCount; ++n) {
        auto& e = entries[static_cast<std::size_t>(n)];
        if (e.isFree()) {
            setBriefingText(e, text);
            return n;
        }
    }
    return std::nullopt;
}

int tickHundredths(int ticksInSecond) {
    // The 100.0 keeps the division in floating point: 5 ticks give 41.67, rounded to 42. The
    // largest input, 11, gives 92, so the result fits two digits.
    return rndInt(ticksInSecond * 100.0 / kBriefingTicksPerSecond);
}

std::string twoDigits(int n) {
    // Only 0 to 9 get a leading zero; negative and longer numbers come out unchanged.
    std::string s = std::to_string(n);
    if (n >= 0 && n < 10)
        s.insert(s.begin(), '0');
    return s;
}

BriefingTimeText briefingTimeText(int ticks) {
    const int t = std::max(ticks, 0);
    // A minute has 720 ticks and a second 12. For 9998, 13 minutes leave 638 ticks, which are 53
    // seconds and 2 ticks, shown as 17.
    return {std::to_string(t / 720), std::to_string((t % 720) / 12),
            twoDigits(tickHundredths(t % 12))};
}

} // namespace korvane
