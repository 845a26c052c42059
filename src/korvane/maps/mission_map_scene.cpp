/*
 * Decides which points of the flight groups show on the mission map, how large their dots are,
 * which one a click hits and how a drag changes it. drawnPoints and pickPoint both go through
 * forEachDrawnPoint with the same view and filter, so what can be picked is what is drawn.
 */
#include "korvane/maps/mission_map_scene.h"

#include <algorithm>
#include <cmath>

#include "korvane/briefing/geometry.h"
#include "korvane/mission/code_tables.h"
#include "korvane/mission/flight_group.h"

namespace korvane::maps {

namespace {
// Float noise must not decide a click that lies exactly on the tolerance.
constexpr double kPickSlack = 1e-9;
} // namespace

bool MissionMapFilter::iffIsShown(int iff) const {
    if (iff < 0 || iff >= kMapIffCount)
        return true;
    return iffShown[static_cast<std::size_t>(iff)];
}

// The selected group shows under onlyCurrent or allForCurrent even when its IFF is hidden; under
// onlyCurrent no other group shows.
bool MissionMapFilter::groupDrawn(const TFlightGroup& fg, int index) const {
    const bool current = index == selected;
    return (iffIsShown(fg.Iff()) && !onlyCurrent) || (onlyCurrent && current) ||
           (allForCurrent && current);
}

bool MissionMapFilter::pointDrawn(const TFlightGroup& fg, int index, int k) const {
    if (!fg.pointInUse(k))
        return false;
    return active[static_cast<std::size_t>(k)] || (allForCurrent && index == selected);
}

std::vector<DrawnPoint> drawnPoints(std::span<const TFlightGroup> groups,
                                    const MissionMapView& view, const MissionMapFilter& filter) {
    std::vector<DrawnPoint> out;
    forEachDrawnPoint(groups, view, filter, [&](int i, int k, int rh, int rv) {
        out.push_back({{i, k}, rh, rv});
    });
    return out;
}

// Size 300 gives 0.15 units, which is 3 pixels at scale 20. At scale 2 it rounds to 0 and is
// raised to 1, so a dot never vanishes.
DotHalfSize dotHalfSize(const TFlightGroup& fg, const MissionMapView& view, bool relativeDots) {
    const CraftTypeInfo* craft = findCraftType(fg.CraftType());
    if (!relativeDots || !craft)
        return {};
    const double metres = craft->size / 1000.0 / 2;
    return {std::max(1, rndInt(view.scaleH() * metres)),
            std::max(1, rndInt(view.scaleV() * metres))};
}

// The result is in map units. Fixed dots get 2 pixels at any zoom; relative dots get half the
// craft's size, at least 0.01, so size 10 gives 0.01 and not 0.005.
MapPos pickTolerance(const TFlightGroup& fg, const MissionMapView& view, bool relativeDots) {
    const CraftTypeInfo* craft = findCraftType(fg.CraftType());
    if (!relativeDots || !craft)
        return {2 / view.scaleH(), 2 / view.scaleV()};
    const double t = std::max(0.01, craft->size / 1000.0 / 2);
    return {t, t};
}

std::optional<PointRef> pickPoint(std::span<const TFlightGroup> groups, const MissionMapView& view,
                                  const MissionMapFilter& filter, MapPos cursor) {
    std::optional<PointRef> hit;
    forEachDrawnPoint(groups, view, filter, [&](int i, int k, int rh, int rv) {
        const MapPos tol =
            pickTolerance(groups[static_cast<std::size_t>(i)], view, filter.relativeDots);
        // Raw 320 lies at 2 units. A later hit replaces an earlier one, so of overlapping points
        // the last one visited wins.
        const double dh = std::abs(rh / 160.0 - cursor.h);
        const double dv = std::abs(rv / 160.0 - cursor.v);
        if (dh <= tol.h + kPickSlack && dv <= tol.v + kPickSlack)
            hit = PointRef{i, k};
    });
    return hit;
}

// Writes just the two coordinates the axis shows; the third keeps its value.
void dragPoint(TFlightGroup& fg, int k, int axis, MapPos cursor) {
    const std::int16_t h = rawFromUnits(cursor.h, kMissionMapLimits.rawPerUnit);
    const std::int16_t v = rawFromUnits(cursor.v, kMissionMapLimits.rawPerUnit);
    auto set = [&](Coord c, std::int16_t value) {
        switch (c) {
        case CoordX: fg.setPointX(k, value); break;
        case CoordY: fg.setPointY(k, value); break;
        case CoordZ: fg.setPointZ(k, value); break;
        }
    };
    set(horizontalCoord(axis), h);
    set(verticalCoord(axis), v);
}

} // namespace korvane::maps
