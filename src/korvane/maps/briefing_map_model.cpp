/*
 * Keeps the state behind a plan view of one position per flight group and changes it on mouse,
 * scroll and zoom input. BriefingMapView is the window: offsets in map units, a zoom that sets the
 * span, and two scroll bar positions that go through keepInBounds together with the offsets.
 * BriefingMapModel owns copies of the flight groups, the selection and the drag state. Mouse
 * pixels become map units through the view, and a drag turns those into raw units in the copied
 * records.
 */
#include "korvane/maps/briefing_map_model.h"

#include <algorithm>
#include <cmath>

#include "korvane/briefing/geometry.h"

namespace korvane::maps {

namespace {
constexpr int kRaw = kBriefingMapLimits.rawPerUnit;
// In map units: a pointer exactly on the pick tolerance must still hit despite floating-point
// rounding.
constexpr double kPickSlack = 1e-9;
} // namespace

// A bar counts half units, so -10 belongs to offset -5. No keepInBounds follows, so these values
// have to agree by themselves.
void BriefingMapView::reset() {
    zoom_ = 246;
    x0_ = y0_ = -5;
    hBar_ = vBar_ = -10;
}

bool BriefingMapView::visible(int rawX, int rawY) const {
    return insideSpan(rawX, x0_, span(), kRaw) && insideSpan(rawY, y0_, span(), kRaw);
}

// Raw to map units, minus the offset, times pixels per unit. Nothing is clipped: a point outside
// the window gives a pixel outside it.
MapPos BriefingMapView::project(int rawX, int rawY) const {
    return {(rawX / double(kRaw) - x0_) * sx(), (rawY / double(kRaw) - y0_) * sy()};
}

MapPos BriefingMapView::pointerAt(double mx, double my) const {
    return {x0_ + mx / sx(), y0_ + my / sy()};
}

void BriefingMapView::keepInBounds() {
    clampAndSync(x0_, hBar_, span(), kBriefingMapLimits);
    clampAndSync(y0_, vBar_, span(), kBriefingMapLimits);
}

// One bar step is half a unit, so position -10 gives offset -5. keepInBounds then has the last
// word, as it also takes the span into account.
void BriefingMapView::scrollH(int position) {
    hBar_ = std::clamp(position, kBriefingMapLimits.scrollMin, kBriefingMapLimits.scrollMax);
    x0_ = hBar_ * 0.5;
    keepInBounds();
}

void BriefingMapView::scrollV(int position) {
    vBar_ = std::clamp(position, kBriefingMapLimits.scrollMin, kBriefingMapLimits.scrollMax);
    y0_ = vBar_ * 0.5;
    keepInBounds();
}

void BriefingMapView::setZoom(int zoom) {
    zoom = std::clamp(zoom, 0, kBriefingMapLimits.maxZoom);
    // Needs the old zoom_, so it comes before the assignment. From 246 to 240 the span grows by 6
    // and both offsets drop by 3, which holds the centre; keepInBounds follows last because it
    // reads the new span.
    const double shift = 0.5 * (zoom - zoom_);
    x0_ += shift;
    y0_ += shift;
    zoom_ = zoom;
    keepInBounds();
}

void BriefingMapView::centreOnPointer(MapPos pointer) {
    x0_ = roundToHalf(pointer.h - span() * 0.5);
    y0_ = roundToHalf(pointer.v - span() * 0.5);
    keepInBounds();
}

void BriefingMapView::centreOn(int rawX, int rawY) {
    x0_ = rawX / double(kRaw) - span() * 0.5;
    y0_ = rawY / double(kRaw) - span() * 0.5;
    keepInBounds();
}

bool BriefingMapModel::open(const std::vector<TFlightGroup>& groups) {
    groups_ = groups;
    view_.reset();
    iffShown.fill(true);
    grid = true;
    pointer_ = {};
    drag_.reset();
    rightDrag_ = false;
    // Comes last, as selectGroup centres the fresh view and would not do so with an old drag still
    // set.
    return selectGroup(groups_.empty() ? -1 : 0);
}

bool BriefingMapModel::iffIsShown(int iff) const {
    if (iff < 0 || iff >= kMapIffCount)
        return true;
    return iffShown[static_cast<std::size_t>(iff)];
}

// index must be valid, it is not checked. mouseDown picks from the same test, so a group that is
// not drawn cannot be picked.
bool BriefingMapModel::drawn(int index) const {
    const TFlightGroup& fg = groups_[static_cast<std::size_t>(index)];
    return iffIsShown(fg.Iff()) && fg.pointInUse(Point) &&
           view_.visible(fg.PointX(Point), fg.PointY(Point));
}

std::vector<int> BriefingMapModel::drawnGroups() const {
    std::vector<int> out;
    for (int i = 0; i < groupCount(); ++i)
        if (drawn(i))
            out.push_back(i);
    return out;
}

// An index outside the list clears the selection and leaves the view where it is.
bool BriefingMapModel::selectGroup(int index) {
    selected_ = index >= 0 && index < groupCount() ? index : -1;
    if (selected_ < 0)
        return false;
    const TFlightGroup& fg = groups_[static_cast<std::size_t>(selected_)];
    if (!drag_ && fg.pointInUse(Point))
        view_.centreOn(fg.PointX(Point), fg.PointY(Point));
    return fg.PointUsed(Point) != 0;
}

// Writes 1 or 0, so a different non-zero word is not kept. Without a selection nothing happens.
void BriefingMapModel::setShowCurrent(bool on) {
    if (selected_ >= 0)
        groups_[static_cast<std::size_t>(selected_)].setPointUsed(Point, on ? 1 : 0);
}

bool BriefingMapModel::mouseDown(MouseButton button, double mx, double my) {
    pointer_ = view_.pointerAt(mx, my);
    if (button == MouseButton::Right) {
        rightDrag_ = true;
        view_.centreOnPointer(pointer_);
        return false;
    }
    if (button != MouseButton::Left)
        return false;
    std::optional<int> hit;
    for (int i : drawnGroups()) {
        const TFlightGroup& fg = groups_[static_cast<std::size_t>(i)];
        const double dx = std::abs(pointer_.h - fg.PointX(Point) / double(kRaw));
        const double dy = std::abs(pointer_.v - fg.PointY(Point) / double(kRaw));
        // Two pixels on each axis, converted to map units. The loop goes on after a hit, so with
        // groups 1 and 4 both under the pointer, 4 wins.
        if (dx <= 2 / view_.sx() + kPickSlack && dy <= 2 / view_.sy() + kPickSlack)
            hit = i;
    }
    if (!hit)
        return false;
    // While this is set, selectGroup does not centre, so the view cannot jump away under a dragged
    // point.
    drag_ = hit;
    selected_ = *hit;
    return true;
}

// The pointer is converted once, before a right drag moves the view; with both buttons down, the
// dragged group gets that earlier position.
void BriefingMapModel::mouseMove(double mx, double my) {
    pointer_ = view_.pointerAt(mx, my);
    if (rightDrag_)
        view_.centreOnPointer(pointer_);
    if (drag_) {
        TFlightGroup& fg = groups_[static_cast<std::size_t>(*drag_)];
        fg.setPointX(Point, rawFromUnits(pointer_.h, kRaw));
        fg.setPointY(Point, rawFromUnits(pointer_.v, kRaw));
    }
}

void BriefingMapModel::mouseUp(MouseButton button) {
    if (button == MouseButton::Right)
        rightDrag_ = false;
    else if (button == MouseButton::Left)
        drag_.reset();
}

void BriefingMapModel::inherit() {
    auto scaled = [](int v) {
        const double r = rnd(v * 1.6);
        // Tested before the cast, which is undefined for values that do not fit. 100 becomes 160
        // and -20480 just fits as -32768, but 20480 gives 32768 and throws.
        if (r < -32768 || r > 32767)
            throw RangeError();
        return static_cast<std::int16_t>(r);
    };
    // Works on a copy, so a throw halfway leaves groups_ untouched.
    std::vector<TFlightGroup> result = groups_;
    for (TFlightGroup& fg : result) {
        fg.setPointX(Point, scaled(fg.PointX(0)));
        fg.setPointY(Point, scaled(fg.PointY(0)));
        fg.setPointUsed(Point, fg.PointUsed(0));
    }
    groups_ = std::move(result);
}

} // namespace korvane::maps
