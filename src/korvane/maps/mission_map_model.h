#pragma once
// The mission map dialog without its widgets: the working copies of the flight
// groups, the view, the filters, the cursor and the two mouse gestures. The dialog
// forwards its controls' events here and paints what this holds.
#include <vector>

#include "korvane/maps/point_editing.h"
#include "korvane/mission/flight_group.h"

namespace korvane::maps {

enum class MouseButton { Left, Right, Other };

class MissionMapModel {
public:
    // Takes copies of the records and resets the view and the filters. The first
    // opening from a mission window fills point sets 1 and 2 and selects set 1.
    // Selects flight group 0 (when there is one) and centres on it.
    void open(const std::vector<TFlightGroup>& groups, MapRunState& run, MapSessionState& session);

    const std::vector<TFlightGroup>& groups() const { return groups_; }
    std::vector<TFlightGroup>& groups() { return groups_; }
    int groupCount() const { return static_cast<int>(groups_.size()); }

    MissionMapView& view() { return view_; }
    const MissionMapView& view() const { return view_; }
    MissionMapFilter& filter() { return filter_; }
    const MissionMapFilter& filter() const { return filter_; }

    MapPos cursor() const { return cursor_; }
    bool dragging() const { return drag_.has_value(); }
    std::optional<PointRef> dragged() const { return drag_; }
    bool rightDragging() const { return rightDrag_; }
    int selected() const { return filter_.selected; }

    // ShipSelChange: the selection follows; outside a drag the view centres on the
    // highest active point in use of the group, on whole units.
    void selectGroup(int index);
    // SetChange.
    void applySet(MapRunState& run, int set);

    // Mouse handlers, pixel positions in the view. mouseDown returns true when a left
    // click picked a point, which selects its flight group (without centring).
    bool mouseDown(MouseButton button, double x, double y);
    void mouseMove(double x, double y);
    void mouseUp(MouseButton button);

private:
    std::vector<TFlightGroup> groups_;
    MissionMapView view_;
    MissionMapFilter filter_;
    MapPos cursor_;
    std::optional<PointRef> drag_;
    bool rightDrag_ = false;
};

} // namespace korvane::maps
