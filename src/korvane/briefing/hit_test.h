#pragma once
// What a pointer position in the briefing picture touches. Texts are measured by the
// caller with the picture's own font, so the library needs no display.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "korvane/briefing/geometry.h"
#include "korvane/briefing/scene.h"
#include "korvane/mission/flight_group.h"

namespace korvane {

// Measures texts in the font the picture is drawn with.
struct TextMeasure {
    std::function<int(const std::string&)> width;
    int height = 0; // the height of "M"
};

struct BriefingHit {
    int position = 0; // tag or text position 1 to 8
    int event = -1;   // index in the event table
    bool operator==(const BriefingHit&) const = default;
};

// Text tags shown in the scene under pixel (x, y), positions in ascending order: hit when
// rnd(px) <= x <= rnd(px) + width and py - h div 2 <= y <= py + h div 2.
std::vector<BriefingHit> textTagsHit(const TBriefingScene& scene, const BriefingGeometry& geometry,
                                     const TextMeasure& measure, int x, int y);
// The text a press starts dragging: where texts overlap, the highest position hit.
std::optional<BriefingHit> textTagToDrag(const TBriefingScene& scene,
                                         const BriefingGeometry& geometry,
                                         const TextMeasure& measure, int x, int y);

// Flight group tags whose flight group's briefing point (marks 15 pixels lower) lies
// within 3 pixels of (x, y) both ways, positions in ascending order. The point need not
// be in use; a tag naming no flight group is never hit.
std::vector<BriefingHit> flightGroupTagsHit(const TBriefingScene& scene,
                                            const BriefingGeometry& geometry,
                                            const std::vector<TFlightGroup>& flightGroups, int x,
                                            int y);

} // namespace korvane
