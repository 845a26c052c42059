// What the mission map draws, picks and drags.
#include <gtest/gtest.h>

#include "case_name.h"
#include "korvane/maps/mission_map_model.h"

using namespace korvane;
using namespace korvane::maps;

namespace {

// Builds a default flight group with one point switched on: point k gets its raw coordinates and
// the used word 1, while its other points keep their defaults. Coordinates are narrowed to signed
// 16 bits, so callers must stay within -32768 to 32767.
TFlightGroup groupAt(int iff, int k, int x, int y, int z = 0) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setIff(static_cast<std::uint8_t>(iff));
    fg.setPointX(k, static_cast<std::int16_t>(x));
    fg.setPointY(k, static_cast<std::int16_t>(y));
    fg.setPointZ(k, static_cast<std::int16_t>(z));
    fg.setPointUsed(k, 1);
    return fg;
}

// The base filter for these tests: point 0 is in the active set and group 0 is the current one. A
// test that needs another point sets its active flag itself.
MissionMapFilter activeStartPoint() {
    MissionMapFilter f;
    f.active[0] = true;
    f.selected = 0;
    return f;
}

// Reduces drawn points to their {group, point} references in the order drawn, so the comparisons
// below check order as well as content.
std::vector<PointRef> refs(const std::vector<DrawnPoint>& pts) {
    std::vector<PointRef> out;
    for (const auto& p : pts)
        out.push_back(p.ref);
    return out;
}

TEST(MissionMapFilterTest, HiddenIffShowsOnlyWithShowAllForCurrentWhichAlsoShowsInactivePoints) {
    std::vector<TFlightGroup> groups{groupAt(1, 0, 0, 0)};
    // Raw 160 is one display unit, well inside the opening view of -5 to 5, so only the filter can
    // keep this point off the map.
    groups[0].setPointX(5, 160);
    groups[0].setPointUsed(5, 1); // waypoint 2, not in the active set
    MissionMapView view;
    MissionMapFilter f = activeStartPoint();
    f.iffShown[1] = false;
    EXPECT_TRUE(drawnPoints(groups, view, f).empty());
    f.allForCurrent = true;
    EXPECT_EQ(refs(drawnPoints(groups, view, f)), (std::vector<PointRef>{{0, 0}, {0, 5}}));
    // With -1 no group is current, so allForCurrent has nothing to act on and the hidden IFF takes
    // effect again.
    f.selected = -1;
    EXPECT_TRUE(drawnPoints(groups, view, f).empty());
}

TEST(MissionMapFilterTest, ShowOnlyCurrentDrawsTheSelectedGroupWhateverItsIff) {
    // The three groups share one position, so the view cannot tell them apart and only the filter
    // decides.
    std::vector<TFlightGroup> groups{groupAt(0, 0, 0, 0), groupAt(1, 0, 0, 0), groupAt(0, 0, 0, 0)};
    MissionMapView view;
    MissionMapFilter f = activeStartPoint();
    f.onlyCurrent = true;
    f.selected = 1;
    f.iffShown[1] = false;
    EXPECT_EQ(refs(drawnPoints(groups, view, f)), (std::vector<PointRef>{{1, 0}}));
}

TEST(MissionMapFilterTest, OnlyWordOneInsideTheViewIsDrawnAndAnUnknownIffCountsAsShown) {
    // Raw -800 is -5 display units, exactly the left edge of the opening view. A point on the edge
    // does not count as inside, which drops group 2.
    std::vector<TFlightGroup> groups{groupAt(0, 0, 0, 0), groupAt(7, 0, 10, 10),
                                     groupAt(0, 0, -800, 0), groupAt(0, 0, 0, 0)};
    // The used word is compared with 1, not tested for being nonzero, so a 2 leaves group 3
    // undrawn.
    groups[3].setPointUsed(0, 2);
    MissionMapView view;
    MissionMapFilter f = activeStartPoint();
    // The loop clears each flag, so group 1 with IFF 7 cannot owe its place in the result to an
    // entry of this array.
    for (bool& shown : f.iffShown)
        shown = false;
    f.iffShown[0] = true;
    EXPECT_EQ(refs(drawnPoints(groups, view, f)), (std::vector<PointRef>{{0, 0}, {1, 0}}));
}

struct DotCase {
    int craft;
    bool relative;
    int zoom;
    DotHalfSize half;
};
class MissionMapDots : public ::testing::TestWithParam<DotCase> {};
TEST_P(MissionMapDots, HalfSizes) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setCraftType(static_cast<std::uint8_t>(GetParam().craft));
    MissionMapView view;
    view.setZoom(GetParam().zoom);
    // A relative half size is half the craft's metres, at 1000 to a display unit, times the scale,
    // then rounded. For 1600 m at zoom 90 that is 0.8 * 38.4 = 30.72, so 31, and 0.8 * 28.3 =
    // 22.64, so 23.
    const DotHalfSize h = dotHalfSize(fg, view, GetParam().relative);
    EXPECT_EQ(h.w, GetParam().half.w);
    EXPECT_EQ(h.h, GetParam().half.h);
}
INSTANTIATE_TEST_SUITE_P(
    Crafts, MissionMapDots,
    ::testing::Values(DotCase{53, true, 90, {31, 23}}, // Star Destroyer: 62 x 46 pixels
                      DotCase{75, true, 90, {1, 1}},   // mine: 2 x 2
                      DotCase{0, true, 90, {1, 1}},    // no size: at least 1
                      DotCase{53, false, 90, {2, 2}},  // fixed 4 x 4 dot
                      DotCase{91, true, 90, {2, 2}},   // past the table: fixed dot
                      DotCase{255, true, 50, {2, 2}}, DotCase{49, true, 0, {2, 2}}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // Craft 53 appears twice at zoom 90, so the relative flag has to be part of the name:
        // gtest needs distinct names within a suite.
        return caseName("Craft", p.craft, p.relative ? "Relative" : "Absolute", "Zoom", p.zoom);
    })); // 1300 m at span 100: 2.496, 1.8395

TEST(MissionMapPick, TheHigherGroupAndThenTheHigherPointWins) {
    std::vector<TFlightGroup> groups{groupAt(0, 0, 100, 100), groupAt(0, 0, 100, 100),
                                     groupAt(0, 0, 300, 300)};
    groups[2].setPointX(3, 300);
    groups[2].setPointY(3, 300);
    groups[2].setPointUsed(3, 1);
    MissionMapView view;
    MissionMapFilter f = activeStartPoint();
    // Point 3 has to be active to compete with point 0 of the same group; otherwise the second
    // expectation would find only point 0.
    f.active[3] = true;
    // The cursor is given in display units, hence the division by 160.0. Group 1 wins the tie
    // although group 0 is the selected one, so selection gives no priority.
    EXPECT_EQ(pickPoint(groups, view, f, {100 / 160.0, 100 / 160.0}), (PointRef{1, 0}));
    EXPECT_EQ(pickPoint(groups, view, f, {300 / 160.0, 300 / 160.0}), (PointRef{2, 3}));
}

TEST(MissionMapPick, TwoPixelsPickAndThreeDoNot) {
    // Raw X -750 lies at pixel 12.0 exactly; raw Y 160 at pixel 169.8.
    std::vector<TFlightGroup> groups{groupAt(0, 0, -750, 160)};
    MissionMapView view;
    const MissionMapFilter f = activeStartPoint();
    // (-750 / 160 + 5) * 38.4 = 0.3125 * 38.4 = 12. The assertion below guards this, since the
    // whole-pixel offsets that follow rely on it.
    const MapPos exact = view.project(-750, 160);
    ASSERT_DOUBLE_EQ(exact.h, 12.0);
    // Offsets are in pixels from the point's projected position and go through cursorAt, because
    // pickPoint expects display units.
    auto at = [&](double dx, double dy) {
        return pickPoint(groups, view, f, view.cursorAt(exact.h + dx, exact.v + dy)).has_value();
    };
    EXPECT_TRUE(at(0, 0));
    EXPECT_TRUE(at(2, 0));
    // Each axis is tested separately: (-2, 2) is about 2.83 pixels away in a straight line and
    // still picks, so the reach is a square and not a circle.
    EXPECT_TRUE(at(-2, 2));
    EXPECT_TRUE(at(2, -2));
    EXPECT_FALSE(at(3, 0));
    EXPECT_FALSE(at(0, -3));
    EXPECT_FALSE(at(-3, 3));
    // Whole pixels of the mouse around 169.8: 168 and 171 pick, 167 and 172 do not.
    EXPECT_TRUE(pickPoint(groups, view, f, view.cursorAt(12, 171)).has_value());
    // Pixel 172 is 2.2 below the point and already misses, while 171 is only 1.2 below. The
    // distance is measured from the unrounded 169.8; from a rounded 170, pixel 172 would pick.
    EXPECT_FALSE(pickPoint(groups, view, f, view.cursorAt(12, 172)).has_value());
    EXPECT_TRUE(pickPoint(groups, view, f, view.cursorAt(12, 168)).has_value());
    EXPECT_FALSE(pickPoint(groups, view, f, view.cursorAt(12, 167)).has_value());
}

TEST(MissionMapPick, RelativeDotsPickWithinHalfTheCraftsSize) {
    std::vector<TFlightGroup> groups{groupAt(0, 0, 0, 0), groupAt(0, 0, 160, 0)};
    groups[0].setCraftType(53); // 1600 m: 0.8 display units
    groups[1].setCraftType(0);  // no size: 0.01
    MissionMapView view;
    MissionMapFilter f = activeStartPoint();
    f.relativeDots = true;
    EXPECT_EQ(pickPoint(groups, view, f, {-0.79, 0.79}), (PointRef{0, 0}));
    // This lies 0.01 units outside the craft, about 0.38 pixels. The two-pixel reach of fixed dots
    // is therefore not added to a relative dot.
    EXPECT_FALSE(pickPoint(groups, view, f, {-0.81, 0}).has_value());
    // The cursor is 0.009 from group 1, inside its 0.01, and 1.009 from group 0, outside its 0.8.
    // In the next check it is 0.21 from group 1, so the lower group gets the pick.
    EXPECT_EQ(pickPoint(groups, view, f, {1.009, 0}), (PointRef{1, 0}));
    EXPECT_EQ(pickPoint(groups, view, f, {0.79, 0}), (PointRef{0, 0}));
}

TEST(MissionMapPick, HiddenAndOutOfViewPointsCannotBePicked) {
    std::vector<TFlightGroup> groups{groupAt(1, 0, 0, 0), groupAt(0, 0, -800, 0)};
    MissionMapView view;
    MissionMapFilter f = activeStartPoint();
    f.iffShown[1] = false;
    // Both cursors sit exactly on a point, so distance cannot be the reason for the miss: the
    // first point has a hidden IFF, the second lies on the view's edge.
    EXPECT_FALSE(pickPoint(groups, view, f, {0, 0}).has_value());
    EXPECT_FALSE(pickPoint(groups, view, f, {-5, 0}).has_value());
}

struct DragCase {
    int axis;
    std::array<int, 3> expected; // X, Y, Z after dragging to (1.5, -2.25) from (7, 8, 9)
};
class MissionMapDrag : public ::testing::TestWithParam<DragCase> {};
TEST_P(MissionMapDrag, ChangesTheTwoCoordinatesOfThePlaneOnly) {
    TFlightGroup fg = groupAt(0, 2, 7, 8, 9);
    // Display units become raw ones by a factor of 160: 1.5 gives 240 and -2.25 gives -360. Axis 0
    // writes X and Y, axis 1 X and Z, axis 2 Y and Z; the distinct start values show which
    // coordinate was left alone.
    dragPoint(fg, 2, GetParam().axis, {1.5, -2.25});
    EXPECT_EQ(fg.PointX(2), GetParam().expected[0]);
    EXPECT_EQ(fg.PointY(2), GetParam().expected[1]);
    EXPECT_EQ(fg.PointZ(2), GetParam().expected[2]);
}
INSTANTIATE_TEST_SUITE_P(Planes, MissionMapDrag,
                         ::testing::Values(DragCase{0, {240, -360, 9}}, DragCase{1, {240, 8, -360}},
                                           DragCase{2, {7, 240, -360}}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName("Axis", p.axis);
                         }));

TEST(MissionMapDragTest, BeyondTheRawRangeTheCoordinateStaysAtTheEdge) {
    TFlightGroup fg = groupAt(0, 0, 0, 0, 5);
    // 250 * 160 = 40000 and -1000 * 160 = -160000 do not fit in 16 bits. They are held at the
    // nearest limit; plain wrapping would turn 40000 into -25536 and throw the point to the other
    // side of the map.
    dragPoint(fg, 0, 1, {250, -1000});
    EXPECT_EQ(fg.PointX(0), 32767);
    EXPECT_EQ(fg.PointZ(0), -32768);
    EXPECT_EQ(fg.PointY(0), 0);
}

TEST(MissionMapModelTest, LeftPressPicksSelectsWithoutCentringAndMovesDrag) {
    std::vector<TFlightGroup> groups{groupAt(0, 0, 0, 0), groupAt(0, 0, 160, 160, 33)};
    MapRunState run;
    MapSessionState session;
    MissionMapModel m;
    m.open(groups, run, session);
    EXPECT_EQ(m.selected(), 0);
    const MapPos at = m.view().project(160, 160);
    EXPECT_TRUE(m.mouseDown(MouseButton::Left, at.h + 1, at.v - 1));
    EXPECT_EQ(m.selected(), 1);
    EXPECT_EQ(m.dragged(), (PointRef{1, 0}));
    // Centring on the picked point at one unit would have moved the origin to -4, and the point
    // would have slipped from under the mouse.
    EXPECT_DOUBLE_EQ(m.view().originH(), -5);
    // Selecting in the list during a drag does not move the view either.
    m.groups()[0].setPointX(0, 4000);
    // Group 0 now lies at 25 units, so centring on it would give origin 20. The drag also keeps
    // its own target: the moves below still change group 1 although group 0 is selected.
    m.selectGroup(0);
    EXPECT_DOUBLE_EQ(m.view().originH(), -5);
    // The point jumps to the cursor, as the offset of the press is not kept: one pixel right and
    // one up turns raw (160, 160) into (164, 154).
    m.mouseMove(at.h + 1, at.v - 1); // ending where it started still rewrites both
    const MapPos c = m.view().cursorAt(at.h + 1, at.v - 1);
    EXPECT_EQ(m.groups()[1].PointX(0), rawFromUnits(c.h, 160));
    EXPECT_EQ(m.groups()[1].PointY(0), rawFromUnits(c.v, 160));
    EXPECT_NE(m.groups()[1].PointX(0), 160);
    EXPECT_EQ(m.groups()[1].PointZ(0), 33);
    m.mouseMove(0, 0);
    // Pixel 0 is display unit -5, raw -800. That is on the edge and no longer in view, yet the
    // drag still writes it.
    EXPECT_EQ(m.groups()[1].PointX(0), -800);
    EXPECT_EQ(m.groups()[1].PointY(0), -800);
    m.mouseUp(MouseButton::Left);
    EXPECT_FALSE(m.dragging());
    m.mouseMove(100, 100);
    EXPECT_EQ(m.groups()[1].PointX(0), -800);
    EXPECT_EQ(groups[1].PointX(0), 160); // the mission's records are not touched
}

TEST(MissionMapModelTest, AMissClickDoesNothingAndRightButtonCentresWhileHeld) {
    std::vector<TFlightGroup> groups{groupAt(0, 0, 0, 0)};
    MapRunState run;
    MapSessionState session;
    MissionMapModel m;
    m.open(groups, run, session);
    // Pixel (300, 20) is about (2.8, -4.3) in display units, far from the only point at the
    // centre.
    EXPECT_FALSE(m.mouseDown(MouseButton::Left, 300, 20));
    EXPECT_FALSE(m.dragging());
    m.mouseUp(MouseButton::Left);
    m.mouseDown(MouseButton::Right, 384, 283); // cursor (5, 5)
    EXPECT_TRUE(m.rightDragging());
    // The cursor becomes the centre: 5 minus half the span of 10 gives origin 0, already on the
    // press and before any move.
    EXPECT_DOUBLE_EQ(m.view().originH(), 0);
    EXPECT_DOUBLE_EQ(m.view().originV(), 0);
    // Pixels are converted with the view left by the previous event. With the origin now at 0,
    // pixel 0 means 0 instead of -5, and centring on it leads back to -5.
    m.mouseMove(0, 0); // cursor (0, 0)
    EXPECT_DOUBLE_EQ(m.view().originH(), -5);
    m.mouseUp(MouseButton::Right);
    m.mouseMove(384, 0);
    EXPECT_DOUBLE_EQ(m.view().originH(), -5);
    // The cursor position goes on following the mouse after release; only the centring stops.
    EXPECT_DOUBLE_EQ(m.cursor().h, 5);
}

} // namespace
