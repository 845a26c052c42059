/*
 * Turns raw point coordinates into pixels and back for one of three axis planes, and moves the
 * visible window over them. Three origins are kept, one for each coordinate, and the axis chooses
 * which two are on screen. Scrolling, zooming, centring and changing the axis set origins or zoom
 * first and then run clampAndSync, which bounds the two shown origins and takes the bars from
 * them. The hidden origin is not bounded until a plane that uses it is shown.
 */
#include "korvane/maps/mission_map_view.h"

#include <algorithm>

#include "korvane/briefing/geometry.h"
#include "korvane/core/error.h"
#include "korvane/mission/flight_group.h"

namespace korvane::maps {

namespace {
constexpr Coord kH[kAxisCount] = {CoordX, CoordX, CoordY};
constexpr Coord kV[kAxisCount] = {CoordY, CoordZ, CoordZ};
constexpr const char* kAxisNames[kAxisCount] = {"X/Y", "X/Z", "Y/Z"};

int checkedAxis(int axis) {
    if (axis < 0 || axis >= kAxisCount)
        throw RangeError();
    return axis;
}
} // namespace

Coord horizontalCoord(int axis) {
    return kH[checkedAxis(axis)];
}
Coord verticalCoord(int axis) {
    return kV[checkedAxis(axis)];
}
const char* axisName(int axis) {
    return kAxisNames[checkedAxis(axis)];
}

int pointCoord(const TFlightGroup& fg, int k, Coord c) {
    switch (c) {
    case CoordX: return fg.PointX(k);
    case CoordY: return fg.PointY(k);
    case CoordZ: return fg.PointZ(k);
    }
    throw RangeError();
}

void MissionMapView::reset() {
    axis_ = 0;
    zoom_ = 90;
    origin_ = {-5, -5, -5};
    hBar_ = -10;
    vBar_ = -10;
}

// In a freshly reset view (span 10, origins -5) raw 0 gives (0 + 5) x 38.4 = 192 and (0 + 5) x
// 28.3 = 141.5, the middle of the view.
MapPos MissionMapView::project(int rawH, int rawV) const {
    return {(rawH / 160.0 - originH()) * scaleH(), (rawV / 160.0 - originV()) * scaleV()};
}

bool MissionMapView::inView(int rawH, int rawV) const {
    constexpr int r = kMissionMapLimits.rawPerUnit;
    return insideSpan(rawH, originH(), span(), r) && insideSpan(rawV, originV(), span(), r);
}

MapPos MissionMapView::cursorAt(double x, double y) const {
    return {x / scaleH() + originH(), y / scaleV() + originV()};
}

void MissionMapView::clampAndSync() {
    maps::clampAndSync(origin_[hCoord()], hBar_, span(), kMissionMapLimits);
    maps::clampAndSync(origin_[vCoord()], vBar_, span(), kMissionMapLimits);
}

void MissionMapView::scrollH(int position) {
    hBar_ = std::clamp(position, kMissionMapLimits.scrollMin, kMissionMapLimits.scrollMax);
    origin_[hCoord()] = hBar_ * 0.5;
    clampAndSync();
}

void MissionMapView::scrollV(int position) {
    vBar_ = std::clamp(position, kMissionMapLimits.scrollMin, kMissionMapLimits.scrollMax);
    origin_[vCoord()] = vBar_ * 0.5;
    clampAndSync();
}

void MissionMapView::setZoom(int zoom) {
    // Capping zoom at 99 keeps the span at 1 or more, so the scales never divide by zero.
    zoom = std::clamp(zoom, 0, kMissionMapLimits.maxZoom);
    // From zoom 90 to 80 the shift is -5: an origin of -5 becomes -10 while the span grows from 10
    // to 20, so the centre stays at 0.
    const double shift = 0.5 * (zoom - zoom_);
    for (double& o : origin_)
        o += shift;
    zoom_ = zoom;
    clampAndSync();
}

void MissionMapView::setAxis(int axis) {
    // A bad axis throws here, before any origin has changed.
    checkedAxis(axis);
    origin_.fill(-span() / 2.0);
    clampAndSync();
    axis_ = axis;
    clampAndSync();
}

void MissionMapView::centreOnCursor(MapPos cursor) {
    origin_[hCoord()] = roundToHalf(cursor.h - span() / 2.0);
    origin_[vCoord()] = roundToHalf(cursor.v - span() / 2.0);
    clampAndSync();
}

void MissionMapView::centreOnPoint(int rawH, int rawV) {
    origin_[hCoord()] = rawH / 160.0 - span() / 2.0;
    origin_[vCoord()] = rawV / 160.0 - span() / 2.0;
    for (double& o : origin_)
        o = rnd(o);
    clampAndSync();
}

} // namespace korvane::maps
