/*
 * Runs the state of the mission map: it copies the flight groups, follows the selection and turns
 * mouse input into view moves or point edits. The filter decides which points can be picked, and
 * its active points are copied from the run state, which open and applySet update first.
 */
#include "korvane/maps/mission_map_model.h"

namespace korvane::maps {

void MissionMapModel::open(const std::vector<TFlightGroup>& groups, MapRunState& run,
                           MapSessionState& session) {
    groups_ = groups;
    view_.reset();
    filter_ = MissionMapFilter{};
    if (!session.mapOpened) {
        run.firstOpening();
        session.mapOpened = true;
    }
    // Copied after firstOpening, which may only just have filled the run state, and before
    // selectGroup, which reads it.
    filter_.active = run.active;
    cursor_ = {};
    drag_.reset();
    rightDrag_ = false;
    selectGroup(groups_.empty() ? -1 : 0);
}

void MissionMapModel::selectGroup(int index) {
    filter_.selected = index >= 0 && index < groupCount() ? index : -1;
    if (filter_.selected < 0 || dragging())
        return;
    const TFlightGroup& fg = groups_[static_cast<std::size_t>(filter_.selected)];
    // From the highest point down, so the first match wins: with 0 and 4 active and in use, the
    // view centres on 4. Without a match it stays put.
    for (int k = kMapPointCount - 1; k >= 0; --k) {
        if (filter_.active[static_cast<std::size_t>(k)] && fg.pointInUse(k)) {
            view_.centreOnPoint(pointCoord(fg, k, view_.hCoord()),
                                pointCoord(fg, k, view_.vCoord()));
            return;
        }
    }
}

void MissionMapModel::applySet(MapRunState& run, int set) {
    run.selectSet(set);
    filter_.active = run.active;
}

bool MissionMapModel::mouseDown(MouseButton button, double x, double y) {
    cursor_ = view_.cursorAt(x, y);
    if (button == MouseButton::Right) {
        rightDrag_ = true;
        view_.centreOnCursor(cursor_);
        return false;
    }
    if (button != MouseButton::Left)
        return false;
    const auto hit = pickPoint(groups_, view_, filter_, cursor_);
    if (!hit)
        return false;
    drag_ = hit;
    filter_.selected = hit->group;
    return true;
}

// Both gestures use the cursor as converted before the view moves.
void MissionMapModel::mouseMove(double x, double y) {
    cursor_ = view_.cursorAt(x, y);
    if (rightDrag_)
        view_.centreOnCursor(cursor_);
    if (drag_)
        dragPoint(groups_[static_cast<std::size_t>(drag_->group)], drag_->point, view_.axis(),
                  cursor_);
}

void MissionMapModel::mouseUp(MouseButton button) {
    if (button == MouseButton::Right)
        rightDrag_ = false;
    else if (button == MouseButton::Left)
        drag_.reset();
}

} // namespace korvane::maps
