/*
 * Rebuilds the briefing picture's state by replaying the event table from its start up to a given
 * time. Events apply in table order, so a later entry replaces what an earlier one set, and a
 * clear event wipes the tags set before it. Each call starts from a default scene, so going back
 * in time needs no undo.
 */
#include "korvane/briefing/scene.h"

#include <algorithm>

#include "korvane/mission/mission.h"

namespace korvane {

const TBriefingTextEntry* briefingTextEntry(const BriefingTexts& entries, int n) {
    if (n < 0 || n >= kBriefingTextCount)
        return nullptr;
    return &entries[static_cast<std::size_t>(n)];
}

namespace {

// Sets number and text together, so an event with an invalid number also removes the earlier title
// or caption.
void setLine(const BriefingTexts& strings, int n, int& number, std::string& text) {
    const TBriefingTextEntry* e = briefingTextEntry(strings, n);
    number = e ? n : -1;
    text = e ? e->Text : std::string();
}

} // namespace

TBriefingScene BuildBriefingScene(const TBriefingEventTable& table, const BriefingTexts& tags,
                                  const BriefingTexts& strings, int t) {
    TBriefingScene s;
    const int count = std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
    for (int i = 0; i < count; ++i) {
        const TBriefingEvent& e = table.Events[static_cast<std::size_t>(i)];
        // Skips rather than stops, so the table need not be sorted by time: an entry further down
        // may still be due.
        if (e.Time > t)
            continue;
        const int type = e.EventType;
        if (type >= EvFlightGroupTag1 && type <= EvFlightGroupTag8) {
            // The offset from the first code is the slot counted from 0, so position 1 lies in
            // slot 0.
            auto& tag = s.flightGroupTags[static_cast<std::size_t>(type - EvFlightGroupTag1)];
            tag.flightGroup = e.Tag;
            // A tag set at tick 100 has age 4 at tick 104 and stays at 9 from tick 109 on.
            tag.age = std::min(t - e.Time, kMaxTagAge);
            tag.event = i;
        } else if (type >= EvTextTag1 && type <= EvTextTag8) {
            auto& text = s.textTags[static_cast<std::size_t>(type - EvTextTag1)];
            const TBriefingTextEntry* entry = briefingTextEntry(tags, e.Tag);
            // A tag number without an entry still takes the position and replaces its earlier
            // text, but is not shown.
            text.shown = entry != nullptr;
            text.tag = e.Tag;
            text.text = entry ? entry->Text : std::string();
            text.x = e.X;
            text.y = e.Y;
            text.color = e.Color;
            text.event = i;
        } else {
            switch (type) {
            // True only at the exact tick of a stop event; the "or" keeps a later stop entry with
            // another time from resetting it.
            case EvStopPoint: s.stopHere = s.stopHere || e.Time == t; break;
            case EvTitleText: setLine(strings, e.Tag, s.titleString, s.title); break;
            case EvCaptionText: setLine(strings, e.Tag, s.captionString, s.caption); break;
            case EvMoveMap:
                s.centreX = e.X;
                s.centreY = e.Y;
                break;
            case EvZoomMap:
                s.zoomX = e.X;
                s.zoomY = e.Y;
                break;
            case EvClearBoxes:
                // The defaults also put event back to -1, so no cleared position still points into
                // the table.
                s.flightGroupTags.fill(SceneFlightGroupTag{});
                s.boxesClearedHere = s.boxesClearedHere || e.Time == t;
                break;
            case EvClearTextTags:
                s.textTags.fill(SceneTextTag{});
                s.textsClearedHere = s.textsClearedHere || e.Time == t;
                break;
            default: break;
            }
        }
    }
    return s;
}

TBriefingScene BuildBriefingScene(const Mission& mission, int t) {
    return BuildBriefingScene(mission.events, mission.tags, mission.strings, t);
}

} // namespace korvane
