#pragma once
// The mission map's view: one of three axis planes, origins in display units,
// zoom, and the two scroll bars that follow the origins of the plane shown.
#include <array>

#include "korvane/maps/view_limits.h"

namespace korvane {
struct TFlightGroup;
}

namespace korvane::maps {

enum Coord : int { CoordX = 0, CoordY = 1, CoordZ = 2 };
inline constexpr int kAxisCount = 3; // "X/Y", "X/Z", "Y/Z"

// Horizontal and vertical coordinate of an axis plane.
Coord horizontalCoord(int axis);
Coord verticalCoord(int axis);
const char* axisName(int axis);

// Point k's coordinate (raw units) by coordinate index.
int pointCoord(const TFlightGroup& fg, int k, Coord c);

// A map position in display units; a pixel position unrounded.
struct MapPos {
    double h = 0;
    double v = 0;
};

class MissionMapView {
public:
    MissionMapView() { reset(); }

    // The view of an opening: "X/Y", zoom 90, origins -5, both bars at -10.
    void reset();

    int axis() const { return axis_; }
    int zoom() const { return zoom_; }
    int span() const { return kMissionMapLimits.spanBase - zoom_; }
    double scaleH() const { return double(kMapWidth) / span(); }
    double scaleV() const { return double(kMapHeight) / span(); }
    Coord hCoord() const { return horizontalCoord(axis_); }
    Coord vCoord() const { return verticalCoord(axis_); }
    double origin(Coord c) const { return origin_[c]; }
    double originH() const { return origin_[hCoord()]; }
    double originV() const { return origin_[vCoord()]; }
    int hScroll() const { return hBar_; }
    int vScroll() const { return vBar_; }

    // Screen position of raw coordinates in the plane shown, unrounded.
    MapPos project(int rawH, int rawV) const;
    // Strictly inside on both axes: points on an edge are not drawn.
    bool inView(int rawH, int rawV) const;
    // The map position under the pixel (x, y) of the view.
    MapPos cursorAt(double x, double y) const;

    // After every change of origin, zoom or axis.
    void clampAndSync();
    // The scroll bars' own handlers: the origin follows the position.
    void scrollH(int position);
    void scrollV(int position);
    // Each step of zoom moves all three origins by half a unit, keeping the centre.
    void setZoom(int zoom);
    // Centres every origin on 0 at the present span, then shows the new plane.
    void setAxis(int axis);
    // Right button: centre on the cursor, origins on half units.
    void centreOnCursor(MapPos cursor);
    // Selection: centre on a point, then every origin on a whole unit.
    void centreOnPoint(int rawH, int rawV);

    // For tests and for callers that restore a view.
    void setOrigin(Coord c, double value) { origin_[c] = value; }

private:
    int axis_ = 0;
    int zoom_ = 90;
    std::array<double, 3> origin_{};
    int hBar_ = 0;
    int vBar_ = 0;
};

} // namespace korvane::maps
