#pragma once
// What the mission map draws and what a click can pick: the filters, the
// drawn points in drawing order, dot sizes, pick tolerances and the drag.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "korvane/maps/mission_map_view.h"
#include "korvane/mission/flight_group.h"

namespace korvane::maps {

inline constexpr int kMapPointCount = 14; // points 0 to 13; 14 belongs to the briefing
inline constexpr int kMapIffCount = 6;
using PointFlags = std::array<bool, kMapPointCount>;

struct MissionMapFilter {
    std::array<bool, kMapIffCount> iffShown{true, true, true, true, true, true};
    bool grid = true;
    bool onlyCurrent = false;
    bool allForCurrent = false;
    bool relativeDots = false;
    PointFlags active{};
    int selected = -1; // the flight group selected in ShipSel, or -1

    // An IFF outside the table has no check box to hide it, so it always counts as shown.
    bool iffIsShown(int iff) const;
    bool groupDrawn(const TFlightGroup& fg, int index) const;
    // In use and active (or all points of the current group); the view is tested apart.
    bool pointDrawn(const TFlightGroup& fg, int index, int k) const;
};

struct PointRef {
    int group = -1;
    int point = -1;
    bool operator==(const PointRef&) const = default;
};

// Calls f(group, point, rawH, rawV) for every point Paint draws, in drawing order:
// groups by index, points 0 to 13.
template <class F>
void forEachDrawnPoint(std::span<const TFlightGroup> groups, const MissionMapView& view,
                       const MissionMapFilter& filter, F&& f);

struct DrawnPoint {
    PointRef ref;
    int rawH = 0;
    int rawV = 0;
};
std::vector<DrawnPoint> drawnPoints(std::span<const TFlightGroup> groups,
                                    const MissionMapView& view, const MissionMapFilter& filter);

// Half width and height of a dot in pixels: 2 and 2, or the craft's size at the scale
// (rounded, at least 1). A craft type the table does not know gets the fixed dot.
struct DotHalfSize {
    int w = 2;
    int h = 2;
};
DotHalfSize dotHalfSize(const TFlightGroup& fg, const MissionMapView& view, bool relativeDots);

// Half the craft's size in display units (at least 0.01) with relative dots, else two
// pixels; an unknown craft type gets the two pixels of its fixed dot.
MapPos pickTolerance(const TFlightGroup& fg, const MissionMapView& view, bool relativeDots);

// The last drawn point whose exact position lies within the tolerance of the cursor.
std::optional<PointRef> pickPoint(std::span<const TFlightGroup> groups, const MissionMapView& view,
                                  const MissionMapFilter& filter, MapPos cursor);

// The point jumps to the cursor in the plane shown; the third coordinate stays.
// Held at the signed 16-bit edge when the cursor lies beyond it.
void dragPoint(TFlightGroup& fg, int k, int axis, MapPos cursor);

// ---------------------------------------------------------------------------------

template <class F>
void forEachDrawnPoint(std::span<const TFlightGroup> groups, const MissionMapView& view,
                       const MissionMapFilter& filter, F&& f) {
    const Coord h = view.hCoord();
    const Coord v = view.vCoord();
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        const TFlightGroup& fg = groups[static_cast<std::size_t>(i)];
        if (!filter.groupDrawn(fg, i))
            continue;
        for (int k = 0; k < kMapPointCount; ++k) {
            if (!filter.pointDrawn(fg, i, k))
                continue;
            const int rh = pointCoord(fg, k, h);
            const int rv = pointCoord(fg, k, v);
            if (view.inView(rh, rv))
                f(i, k, rh, rv);
        }
    }
}

} // namespace korvane::maps
