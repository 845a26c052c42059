#pragma once
// The briefing map dialog without its widgets: every flight group's briefing
// position (point 14) on a plan view in briefing units, with zoom, scrolling,
// centring, pick and drag, and Inherit from the start points.
#include <array>
#include <optional>
#include <vector>

#include "korvane/maps/mission_map_model.h"

namespace korvane::maps {

class BriefingMapView {
public:
    BriefingMapView() { reset(); }
    // Zoom 246, offsets -5, both bars at -10.
    void reset();

    int zoom() const { return zoom_; }
    int span() const { return kBriefingMapLimits.spanBase - zoom_; }
    double sx() const { return double(kMapWidth) / span(); }
    double sy() const { return double(kMapHeight) / span(); }
    double x0() const { return x0_; }
    double y0() const { return y0_; }
    int hScroll() const { return hBar_; }
    int vScroll() const { return vBar_; }

    // Strictly inside on both axes, raw units.
    bool visible(int rawX, int rawY) const;
    MapPos project(int rawX, int rawY) const;
    MapPos pointerAt(double mx, double my) const;

    void keepInBounds();
    void scrollH(int position);
    void scrollV(int position);
    // Each step of zoom moves both offsets by half a unit, keeping the centre.
    void setZoom(int zoom);
    // The view follows the pointer: offsets on half units.
    void centreOnPointer(MapPos pointer);
    // Selection: centred exactly, then kept in bounds.
    void centreOn(int rawX, int rawY);

    void setOffsets(double x0, double y0) { x0_ = x0, y0_ = y0; }

private:
    int zoom_ = 246;
    double x0_ = -5;
    double y0_ = -5;
    int hBar_ = -10;
    int vBar_ = -10;
};

class BriefingMapModel {
public:
    static constexpr int Point = 14; // the briefing position

    // Copies the records, resets the view and the flags, selects flight group 0.
    // Returns the state ShowCurrent takes from that selection.
    bool open(const std::vector<TFlightGroup>& groups);

    const std::vector<TFlightGroup>& groups() const { return groups_; }
    std::vector<TFlightGroup>& groups() { return groups_; }
    int groupCount() const { return static_cast<int>(groups_.size()); }
    BriefingMapView& view() { return view_; }
    const BriefingMapView& view() const { return view_; }

    std::array<bool, kMapIffCount> iffShown{true, true, true, true, true, true};
    bool grid = true;

    int selected() const { return selected_; }
    MapPos pointer() const { return pointer_; }
    std::optional<int> dragged() const { return drag_; }
    bool rightDragging() const { return rightDrag_; }

    // An IFF outside the table has no check box to hide it: always shown.
    bool iffIsShown(int iff) const;
    // Shown IFF, briefing position in use and inside the view.
    bool drawn(int index) const;
    std::vector<int> drawnGroups() const;

    // ShipSelChange. Outside a drag the view centres on the group's briefing position
    // when it is in use. Returns the state of ShowCurrent (the word is not 0); setting
    // the box from here does not write the record.
    bool selectGroup(int index);
    // ShowCurChange: the user switched the selected group's briefing position on or off.
    void setShowCurrent(bool on);

    // A left click picking a group selects it (returns true) without moving the view.
    bool mouseDown(MouseButton button, double mx, double my);
    void mouseMove(double mx, double my);
    void mouseUp(MouseButton button);

    // Every briefing position from start point 1 (x 1.6, rounded) with its in-use word.
    // All or nothing: RangeError when one of them leaves the signed 16-bit range.
    void inherit();

private:
    std::vector<TFlightGroup> groups_;
    BriefingMapView view_;
    int selected_ = -1;
    MapPos pointer_;
    std::optional<int> drag_;
    bool rightDrag_ = false;
};

} // namespace korvane::maps
