/*
 * Converts a briefing between its 400 stored words and a table of separate events, and edits that
 * table. In the word stream an event is a time word, a type word and then zero, one, two or four
 * arguments, so the argument count of its code is what moves both UnpackBriefing and PackBriefing
 * from one event to the next. StoreBriefing repacks only when the events differ from what the
 * stored section unpacks to; otherwise it leaves the event words alone. That comparison covers the
 * whole event array, so the editing functions reset the slots they free.
 */
#include "korvane/mission/event_table.h"

#include <algorithm>
#include <vector>

namespace korvane {

namespace {

// Words after the type word by code; -1 where the code has no count.
constexpr std::array<std::int8_t, kEventCodeCount> kArgumentCounts = {
    -1, -1, -1, 0,  1,  1,  2,  2,  0,  // 0 to 8
    1,  1,  1,  1,  1,  1,  1,  1,      // 9 to 16: flight group tags
    0,  4,  4,  4,  4,  4,  4,  4,  4,  // 17 to 25: text tags
    -1, -1, -1, -1, -1, -1, -1, -1, 0}; // 26 to 34: 34 is the end marker

} // namespace

// The range test must come first, since the code is then used as an index. Zero and nullopt
// differ: 34 gives 0, a valid event of two words, while 26 gives nullopt and ends the reading of a
// stream.
std::optional<int> eventArgumentCount(int code) {
    if (code < 0 || code >= kEventCodeCount || kArgumentCounts[static_cast<std::size_t>(code)] < 0)
        return std::nullopt;
    return kArgumentCounts[static_cast<std::size_t>(code)];
}

std::string eventTypeName(int code) {
    // Codes 9 to 16 become positions 1 to 8, so 9 is "Flight Group Tag 1"; text tags work the same
    // way from 18.
    if (code >= 9 && code <= 16)
        return "Flight Group Tag " + std::to_string(code - 8);
    if (code >= 18 && code <= 25)
        return "Text Tag " + std::to_string(code - 17);
    switch (code) {
    case 3: return "Stop Point";
    case 4: return "Title Text";
    case 5: return "Caption Text";
    case 6: return "Move Map";
    case 7: return "Zoom Map";
    case 8: return "Clear Boxes";
    case 17: return "Clear Text Tags";
    default: return "";
    }
}

// Events whose code has no argument count add nothing here, just as PackBriefing skips them, so
// the sum equals the words it writes. The default table needs 4 + 4 + 2 = 10.
int TBriefingEventTable::packedWordCount() const {
    int words = 0;
    for (int i = 0; i < std::clamp<int>(EventCount, 0, kMaxBriefingEvents); ++i)
        if (auto n = eventArgumentCount(Events[static_cast<std::size_t>(i)].EventType))
            words += 2 + *n;
    return words;
}

std::optional<std::string> UnpackBriefing(const TBriefing& stored, TBriefingEventTable& table) {
    // The reset leaves zeros in the slots after the last event read and in the fields an event has
    // no argument for. SameBriefingEvents relies on both.
    table = TBriefingEventTable{};
    table.BriefingLength = static_cast<std::int16_t>(stored.BriefingLength());
    table.Option1 = static_cast<std::int16_t>(stored.Option1());
    table.Option2 = static_cast<std::int16_t>(stored.Option2());
    table.EventWordCount = static_cast<std::int16_t>(stored.EventWordCount());
    table.Option3 = static_cast<std::int16_t>(stored.Option3());

    // Never read past the section's 400 words, whatever the count says.
    const int words = std::min<int>(stored.EventWordCount(), kBriefingEventWords);
    int p = 0;
    // The word count limits where an event may start, not where it ends: one that starts below it
    // is read whole as long as it stays within the 400 words.
    while (p < words) {
        const int index = table.EventCount;
        auto cut = [&](const std::string& why) {
            return "The briefing was cut at event " + std::to_string(index + 1) + " (word " +
                   std::to_string(p) + "): " + why +
                   ". The events before it are shown; the section is saved as it was read "
                   "until the briefing's events are edited.";
        };
        // With p at 399 there is a time word but no type word, which would be word 400.
        if (p + 1 >= kBriefingEventWords)
            return cut("the event runs past the end of the briefing section");
        const std::int16_t type = stored.eventWord(p + 1);
        const auto args = eventArgumentCount(type);
        if (!args)
            return cut("event code " + std::to_string(type) + " is not a valid event");
        // The sum is the position just after the event. Four arguments at p = 394 give 400 and
        // fit; at p = 395 they give 401 and the briefing is cut.
        if (p + 2 + *args > kBriefingEventWords)
            return cut("the event runs past the end of the briefing section");
        if (index >= kMaxBriefingEvents)
            return cut("the table holds at most 200 events");
        TBriefingEvent& ev = table.Events[static_cast<std::size_t>(index)];
        ev.Time = stored.eventWord(p);
        ev.EventType = type;
        if (*args == 1) {
            ev.Tag = stored.eventWord(p + 2);
        } else if (*args == 2) {
            ev.X = stored.eventWord(p + 2);
            ev.Y = stored.eventWord(p + 3);
        } else if (*args == 4) {
            ev.Tag = stored.eventWord(p + 2);
            ev.X = stored.eventWord(p + 3);
            ev.Y = stored.eventWord(p + 4);
            ev.Color = stored.eventWord(p + 5);
        }
        p += 2 + *args;
        // Counted only once it is read in full, so a cut never leaves half an event in the table.
        table.EventCount = static_cast<std::int16_t>(index + 1);
    }
    return std::nullopt;
}

void PackBriefing(const TBriefingEventTable& table, TBriefing& stored) {
    // The limit is tested before anything is written, and the section is built in a separate
    // record that is assigned at the end, so a throw leaves stored as it was.
    if (table.packedWordCount() > kBriefingEventWords)
        throw Error(kTooManyEvents);
    TBriefing out;
    out.setBriefingLength(static_cast<std::uint16_t>(table.BriefingLength));
    out.setOption1(static_cast<std::uint16_t>(table.Option1));
    out.setOption2(static_cast<std::uint16_t>(table.Option2));
    out.setOption3(static_cast<std::uint16_t>(table.Option3));
    int p = 0;
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    for (int i = 0; i < count; ++i) {
        const TBriefingEvent& ev = table.Events[static_cast<std::size_t>(i)];
        const auto args = eventArgumentCount(ev.EventType);
        // p does not advance for a skipped event, so the next one closes the gap.
        if (!args)
            continue;
        out.setEventWord(p, ev.Time);
        out.setEventWord(p + 1, ev.EventType);
        if (*args == 1) {
            out.setEventWord(p + 2, ev.Tag);
        } else if (*args == 2) {
            out.setEventWord(p + 2, ev.X);
            out.setEventWord(p + 3, ev.Y);
        } else if (*args == 4) {
            out.setEventWord(p + 2, ev.Tag);
            out.setEventWord(p + 3, ev.X);
            out.setEventWord(p + 4, ev.Y);
            out.setEventWord(p + 5, ev.Color);
        }
        p += 2 + *args;
    }
    // The count comes from the words just written; the table's own EventWordCount is not used.
    out.setEventWordCount(static_cast<std::uint16_t>(p));
    stored = out;
}

bool SameBriefingEvents(const TBriefingEventTable& a, const TBriefingEventTable& b) {
    // Compares all 200 slots, those past EventCount included, so a leftover event in an unused
    // slot would make a table count as edited.
    return a.EventCount == b.EventCount && a.Events == b.Events;
}

bool BriefingUnedited(const TBriefing& stored, const TBriefingEventTable& table) {
    TBriefingEventTable read;
    // The cut message is dropped on purpose here: a table read from a cut stream still equals a
    // second reading of it, and so counts as unedited.
    UnpackBriefing(stored, read);
    return SameBriefingEvents(read, table);
}

void StoreBriefing(const TBriefingEventTable& table, TBriefing& stored) {
    if (!BriefingUnedited(stored, table))
        return PackBriefing(table, stored);
    // The event words and EventWordCount are not touched on this path, which is what preserves
    // words the table cannot hold.
    stored.setBriefingLength(static_cast<std::uint16_t>(table.BriefingLength));
    stored.setOption1(static_cast<std::uint16_t>(table.Option1));
    stored.setOption2(static_cast<std::uint16_t>(table.Option2));
    stored.setOption3(static_cast<std::uint16_t>(table.Option3));
}

std::optional<ReportText> BriefingEditLossText(const TBriefing& stored,
                                               const TBriefingEventTable& table) {
    TBriefingEventTable read;
    const auto cut = UnpackBriefing(stored, read);
    // Once the events differ, the edit has already been made and there is nothing left to ask.
    if (!SameBriefingEvents(read, table))
        return std::nullopt;
    TBriefing packed;
    // Packs the fresh reading instead of the caller's table, so its header words are those of the
    // section. Changed options in the table therefore cannot pass for lost words.
    PackBriefing(read, packed);
    if (packed.raw == stored.raw)
        return std::nullopt;
    if (cut)
        return ReportText::format(kBriefingLossAfterCut, {ReportText::message(*cut)});
    return ReportText::format(kBriefingLossWords, {ReportText::number(stored.EventWordCount())});
}

std::optional<std::string> BriefingEditLoss(const TBriefing& stored,
                                            const TBriefingEventTable& table) {
    if (auto text = BriefingEditLossText(stored, table))
        return englishText(*text);
    return std::nullopt;
}

bool InsertBriefingEvent(TBriefingEventTable& table, const TBriefingEvent& event,
                         bool removeDuplicates) {
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    if (count >= kMaxBriefingEvents)
        return false;
    int place = count;
    for (int i = 0; i < count; ++i) {
        // Stops at the first later event, which presumes the table is in time order. With times 0,
        // 5, 5, 9 a new event at 5 gets place 3.
        if (table.Events[static_cast<std::size_t>(i)].Time > event.Time) {
            place = i;
            break;
        }
    }
    // Built on a copy: the word limit is judged on the result, so an event that replaces
    // one of its type at its time still fits in a full stream.
    TBriefingEventTable result = table;
    auto first = result.Events.begin();
    // The ranges overlap by all but one slot, so the move has to run from the back. It writes up
    // to index count, which the test above keeps inside the array.
    std::move_backward(first + place, first + count, first + count + 1);
    result.Events[static_cast<std::size_t>(place)] = event;
    result.EventCount = static_cast<std::int16_t>(count + 1);
    // The new event stands after those of its own time, so it is the one that survives and the
    // older one of its type goes.
    if (removeDuplicates)
        RemoveDuplicateEvents(result);
    if (result.packedWordCount() > kBriefingEventWords)
        return false;
    table = result;
    return true;
}

void DeleteBriefingEvent(TBriefingEventTable& table, int time, int type) {
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    auto first = table.Events.begin();
    auto last = first + count;
    auto it = std::find_if(first, last, [&](const TBriefingEvent& e) {
        return e.Time == time && e.EventType == type;
    });
    if (it == last)
        return;
    // Closes the gap and keeps the order; the last slot, now a second copy, is then reset.
    std::move(it + 1, last, it);
    *(last - 1) = TBriefingEvent{};
    table.EventCount = static_cast<std::int16_t>(count - 1);
}

void RemoveDuplicateEvents(TBriefingEventTable& table) {
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    // Walk backwards: the first time a (time, type) pair is met it is the survivor.
    std::vector<std::pair<std::int16_t, std::int16_t>> seen;
    seen.reserve(static_cast<std::size_t>(count));
    std::array<bool, kMaxBriefingEvents> drop{};
    for (int i = count - 1; i >= 0; --i) {
        const TBriefingEvent& e = table.Events[static_cast<std::size_t>(i)];
        // Such events never enter the list of seen pairs, so even exact copies of them stay.
        if (e.Time < 0 || e.Time > 9999 || e.EventType < 0 || e.EventType >= kEventCodeCount)
            continue;
        auto key = std::make_pair(e.Time, e.EventType);
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            drop[static_cast<std::size_t>(i)] = true;
        else
            seen.push_back(key);
    }
    // Packs the survivors in place; out never passes i, so no event is overwritten before it is
    // copied. If slot 0 of three is dropped, slots 1 and 2 move to 0 and 1, and slot 2 is reset.
    int out = 0;
    for (int i = 0; i < count; ++i)
        if (!drop[static_cast<std::size_t>(i)])
            table.Events[static_cast<std::size_t>(out++)] =
                table.Events[static_cast<std::size_t>(i)];
    for (int i = out; i < count; ++i)
        table.Events[static_cast<std::size_t>(i)] = TBriefingEvent{};
    table.EventCount = static_cast<std::int16_t>(out);
}

TBriefingEventTable DefaultBriefingTable() {
    TBriefingEventTable t;
    t.BriefingLength = 9998;
    t.Events[0] = {0, EvMoveMap, 0, 0, 0, 0};
    t.Events[1] = {0, EvZoomMap, 0, 48, 48, 0};
    t.Events[2] = {kEndMarkerTime, EvEndMarker, 0, 0, 0, 0};
    t.EventCount = 3;
    // Two events with two arguments and one with none: 4 + 4 + 2. Keep it in step with the events
    // above.
    t.EventWordCount = 10;
    return t;
}

} // namespace korvane
