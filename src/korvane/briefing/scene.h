#pragma once
// The state of the briefing picture at one instant, rebuilt from the event table.
#include <array>
#include <string>

#include "korvane/mission/event_table.h"

namespace korvane {

struct Mission;

inline constexpr int kTagPositions = 8;
inline constexpr int kBriefingTextCount = 32; // tags and strings alike
inline constexpr int kMaxTagAge = 9;

using BriefingTexts = std::array<TBriefingTextEntry, kBriefingTextCount>;

struct SceneFlightGroupTag {
    int flightGroup = -1; // the event's Tag; may name no flight group
    int age = 0;          // ticks since it was tagged, at most kMaxTagAge
    int event = -1;       // index in the table of the event that set it
    bool operator==(const SceneFlightGroupTag&) const = default;
};

struct SceneTextTag {
    // The event of this position; shown only when its tag number names an entry.
    bool shown = false;
    int tag = -1;
    std::string text;
    int x = 0;
    int y = 0;
    int color = 0;
    int event = -1; // index in the table, -1 when no event holds the position
    bool operator==(const SceneTextTag&) const = default;
};

struct TBriefingScene {
    int centreX = 0;
    int centreY = 0;
    int zoomX = 50;
    int zoomY = 50;
    // String numbers of the title and caption, -1 for none; an event naming no entry
    // (outside 0 to 31) leaves -1 and an empty text, which is not drawn.
    int titleString = -1;
    int captionString = -1;
    std::string title;
    std::string caption;
    std::array<SceneFlightGroupTag, kTagPositions> flightGroupTags{};
    std::array<SceneTextTag, kTagPositions> textTags{};
    bool stopHere = false;
    bool boxesClearedHere = false;
    bool textsClearedHere = false;
    bool operator==(const TBriefingScene&) const = default;
};

// The picture's state at time t: the events with Time <= t, in table order.
TBriefingScene BuildBriefingScene(const TBriefingEventTable& table, const BriefingTexts& tags,
                                  const BriefingTexts& strings, int t);
TBriefingScene BuildBriefingScene(const Mission& mission, int t);

// The text of entry n, or nullptr when n lies outside 0 to 31.
const TBriefingTextEntry* briefingTextEntry(const BriefingTexts& entries, int n);

} // namespace korvane
