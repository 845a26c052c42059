/*
 * Finds which text tags and flight group marks lie under a pointer position, given a built scene
 * and its geometry. Both searches walk the tag positions in ascending order, turn raw map points
 * into unrounded pixels with toPixel, and return each hit as a position counted from 1 with the
 * event that set it. The drag choice reuses the text search, so both agree on what is touched.
 */
#include "korvane/briefing/hit_test.h"

#include <cmath>

namespace korvane {

std::vector<BriefingHit> textTagsHit(const TBriefingScene& scene, const BriefingGeometry& geometry,
                                     const TextMeasure& measure, int x, int y) {
    std::vector<BriefingHit> hits;
    // Integer division: a height of 13 gives 6, so the band reaches 6 pixels up and down from p.y.
    const int half = measure.height / 2;
    for (int n = 0; n < kTagPositions; ++n) {
        const SceneTextTag& text = scene.textTags[static_cast<std::size_t>(n)];
        if (!text.shown)
            continue;
        const PixelPoint p = geometry.toPixel(text.x, text.y);
        // Only x is rounded. The row test uses the unrounded p.y: with p.y 40.5 and half 6, rows
        // 35 to 46 hit.
        const double left = rnd(p.x);
        // Calling an empty std::function would throw, so without a width callback only the column
        // x == left can hit.
        const int w = measure.width ? measure.width(text.text) : 0;
        if (left <= x && x <= left + w && p.y - half <= y && y <= p.y + half)
            hits.push_back({n + 1, text.event});
    }
    return hits;
}

std::optional<BriefingHit> textTagToDrag(const TBriefingScene& scene,
                                         const BriefingGeometry& geometry,
                                         const TextMeasure& measure, int x, int y) {
    auto hits = textTagsHit(scene, geometry, measure, x, y);
    if (hits.empty())
        return std::nullopt;
    // Hits are in ascending order, so the last one has the highest position.
    return hits.back();
}

std::vector<BriefingHit> flightGroupTagsHit(const TBriefingScene& scene,
                                            const BriefingGeometry& geometry,
                                            const std::vector<TFlightGroup>& flightGroups, int x,
                                            int y) {
    std::vector<BriefingHit> hits;
    for (int n = 0; n < kTagPositions; ++n) {
        const SceneFlightGroupTag& tag = scene.flightGroupTags[static_cast<std::size_t>(n)];
        // Skips unset positions (-1) and indices past the list before the index is used.
        if (tag.flightGroup < 0 || tag.flightGroup >= static_cast<int>(flightGroups.size()))
            continue;
        const TFlightGroup& fg = flightGroups[static_cast<std::size_t>(tag.flightGroup)];
        const PixelPoint p = geometry.toPixel(fg.PointX(TFlightGroup::BriefingPoint),
                                              fg.PointY(TFlightGroup::BriefingPoint));
        // For a point at pixel row 100 the mark is centred on row 115, so rows 112 to 118 hit.
        if (std::abs(x - p.x) <= 3 && std::abs(y - (p.y + kMarkOffset)) <= 3)
            hits.push_back({n + 1, tag.event});
    }
    return hits;
}

} // namespace korvane
