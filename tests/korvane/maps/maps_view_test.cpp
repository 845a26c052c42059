// The arithmetic of the map views: projection, edges, zoom, scrolling, axis
// changes, centring and the grid.
#include <gtest/gtest.h>

#include <cmath>

#include "case_name.h"
#include "korvane/briefing/geometry.h"
#include "korvane/maps/briefing_map_model.h"
#include "korvane/maps/mission_map_view.h"

using namespace korvane;
using namespace korvane::maps;

namespace {

TEST(MissionMapView, OpeningShowsMinusFiveToFiveAndPlacesRawOneSixtyAt230By170) {
    // Opening zoom is 90 and the span is 100 minus the zoom, here 10. The scales are the 384 by
    // 283 pixel area divided by the span, and a scroll bar counts half units, so -10 stands for
    // origin -5.
    MissionMapView v;
    EXPECT_EQ(v.span(), 10);
    EXPECT_DOUBLE_EQ(v.scaleH(), 38.4);
    EXPECT_DOUBLE_EQ(v.scaleV(), 28.3);
    EXPECT_EQ(v.hScroll(), -10);
    EXPECT_EQ(v.vScroll(), -10);
    // Raw 160 is one display unit, so the pixel is (1 + 5) * 38.4 = 230.4 across and (1 + 5) *
    // 28.3 = 169.8 down. project keeps the fraction; rounding is left to the caller.
    const MapPos p = v.project(160, 160);
    EXPECT_NEAR(p.h, 230.4, 1e-9);
    EXPECT_NEAR(p.v, 169.8, 1e-9);
    EXPECT_EQ(rndInt(p.h), 230);
    EXPECT_EQ(rndInt(p.v), 170);
}

struct EdgeCase {
    int rawH, rawV;
    bool inView;
};
class MissionMapEdges : public ::testing::TestWithParam<EdgeCase> {};
// The opening view ends at raw -800 and 800 on both axes. Both ends are excluded, so 799 is the
// last raw value seen.
TEST_P(MissionMapEdges, OnlyStrictlyInsideIsInView) {
    MissionMapView v;
    EXPECT_EQ(v.inView(GetParam().rawH, GetParam().rawV), GetParam().inView);
}
INSTANTIATE_TEST_SUITE_P(Edges, MissionMapEdges,
                         ::testing::Values(EdgeCase{-800, 0, false}, EdgeCase{-799, 0, true},
                                           EdgeCase{799, 799, true}, EdgeCase{800, 0, false},
                                           EdgeCase{0, -800, false}, EdgeCase{0, 800, false},
                                           EdgeCase{0, 0, true}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.rawH, p.rawV);
                         }));

TEST(MissionMapView, CursorIsTheInverseOfTheProjection) {
    MissionMapView v;
    v.setZoom(60);
    // Scrolling one axis only gives the two axes different origins, -15 and -20, besides their
    // different scales, so an inverse that mixed them up would fail.
    v.scrollH(-30);
    const MapPos p = v.project(1234, -2345);
    const MapPos c = v.cursorAt(p.h, p.v);
    // cursorAt answers in display units; the factor 160 brings the result back to raw for the
    // comparison.
    EXPECT_NEAR(c.h * 160, 1234, 1e-9);
    EXPECT_NEAR(c.v * 160, -2345, 1e-9);
}

TEST(MissionMapView, ZoomKeepsTheCentre) {
    MissionMapView v;
    v.setZoom(95);
    // The origin of the hidden coordinate moves with the zoom too, so all three stay centred for a
    // later change of plane.
    for (Coord c : {CoordX, CoordY, CoordZ})
        EXPECT_DOUBLE_EQ(v.origin(c), -2.5);
    EXPECT_EQ(v.span(), 5);
    EXPECT_EQ(v.hScroll(), -5);
    EXPECT_EQ(v.vScroll(), -5);
    EXPECT_TRUE(v.inView(-399, 399));
    // With origin -2.5 the left edge is raw -400, which is excluded.
    EXPECT_FALSE(v.inView(-400, 0));
    v.setZoom(90);
    EXPECT_DOUBLE_EQ(v.originH(), -5);
}

TEST(MissionMapView, ZoomZeroCoversMinusFiftyToFifty) {
    MissionMapView v;
    v.setZoom(0);
    EXPECT_EQ(v.span(), 100);
    EXPECT_DOUBLE_EQ(v.originH(), -50);
    EXPECT_DOUBLE_EQ(v.originV(), -50);
    EXPECT_EQ(v.hScroll(), -100);
    EXPECT_TRUE(v.inView(-7999, 7999));
    EXPECT_FALSE(v.inView(8000, 0));
}

TEST(MissionMapView, ZoomingOutNearTheEdgeIsPulledBackInside) {
    MissionMapView v;
    v.scrollH(80); // origin 40: the view ends at 50
    EXPECT_DOUBLE_EQ(v.originH(), 40);
    v.setZoom(80); // origins move down by 5 to 35, span 20 would end at 55
    // The origin may not exceed 50 minus the span, here 30. The bar has to follow to 60, or it
    // would show a position the view does not have.
    EXPECT_DOUBLE_EQ(v.originH(), 30);
    EXPECT_EQ(v.hScroll(), 60);
}

struct ScrollCase {
    int position;
    double origin;
    int bar;
};
class MissionMapScroll : public ::testing::TestWithParam<ScrollCase> {};
TEST_P(MissionMapScroll, OriginFollowsTheBarInsideTheBounds) {
    MissionMapView v;
    // The origin is half the bar position, held between -50 and 50 minus the span of 10. Position
    // 81 would give 40.5, so it ends at 40 and the bar itself is set back to 80.
    v.scrollV(GetParam().position);
    EXPECT_DOUBLE_EQ(v.originV(), GetParam().origin);
    EXPECT_EQ(v.vScroll(), GetParam().bar);
    EXPECT_DOUBLE_EQ(v.originH(), -5);
}
INSTANTIATE_TEST_SUITE_P(Positions, MissionMapScroll,
                         ::testing::Values(ScrollCase{30, 15, 30}, ScrollCase{-100, -50, -100},
                                           ScrollCase{100, 40, 80}, ScrollCase{81, 40, 80},
                                           ScrollCase{-3, -1.5, -3}, ScrollCase{500, 40, 80}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName("Position", p.position);
                         }));

TEST(MissionMapView, AnOriginBeyondTheLowerEndFollowsTheBarAlreadyThere) {
    MissionMapView v;
    // Puts the bar at its lower end first. Centring then asks for a position that clamps to the
    // same end, so the bar does not change, and the origin must still be brought back to -50.
    v.scrollH(-100);
    // A point far out at the edge of the raw range: the centred origin would be -210.
    v.centreOnPoint(-32768, 0);
    EXPECT_DOUBLE_EQ(v.originH(), -50);
    EXPECT_EQ(v.hScroll(), -100);
}

TEST(MissionMapView, AxisChangeCentresOnZeroAndShowsTheNewPlane) {
    MissionMapView v;
    v.setZoom(95);
    v.scrollH(20);
    v.scrollV(-40);
    // The scrolled origins of 10 and -20 are dropped but the zoom stays: -2.5 is half of span 5,
    // which centres zero on each coordinate.
    v.setAxis(2);
    EXPECT_EQ(v.axis(), 2);
    EXPECT_EQ(v.hCoord(), CoordY);
    EXPECT_EQ(v.vCoord(), CoordZ);
    for (Coord c : {CoordX, CoordY, CoordZ})
        EXPECT_DOUBLE_EQ(v.origin(c), -2.5);
    EXPECT_EQ(v.hScroll(), -5);
    EXPECT_EQ(v.vScroll(), -5);
}

TEST(MissionMapView, ScrollingInTheXZPlaneMovesZ) {
    MissionMapView v;
    v.setAxis(1);
    // Axis 1 shows X across and Z down, so the vertical bar moves Z by 7 / 2 = 3.5 and leaves the
    // hidden Y alone.
    v.scrollV(7);
    EXPECT_DOUBLE_EQ(v.origin(CoordZ), 3.5);
    EXPECT_DOUBLE_EQ(v.origin(CoordY), -5);
    EXPECT_DOUBLE_EQ(v.origin(CoordX), -5);
}

TEST(MissionMapView, RightButtonCentresOnTheCursorInHalfUnits) {
    MissionMapView v;
    // The new origin is the cursor minus half the span: 1.3 - 5 = -3.7 and -2.7 - 5 = -7.7.
    // Rounding to halves lets the bar, which holds whole numbers of half units, match it exactly.
    v.centreOnCursor({1.3, -2.7});
    EXPECT_DOUBLE_EQ(v.originH(), -3.5); // -3.7 to the nearest half
    EXPECT_DOUBLE_EQ(v.originV(), -7.5); // -7.7
    EXPECT_EQ(v.hScroll(), -7);
    EXPECT_EQ(v.vScroll(), -15);
    EXPECT_DOUBLE_EQ(v.origin(CoordZ), -5);
}

TEST(MissionMapView, SelectionCentresOnWholeUnits) {
    MissionMapView v;
    // Z is not shown in this plane. A half unit is set so that the test can see centring round the
    // hidden origin as well, with ties going to the even number.
    v.setOrigin(CoordZ, -4.5);
    v.centreOnPoint(1000, -500);            // 6.25 and -3.125 display units
    EXPECT_DOUBLE_EQ(v.originH(), 1);       // 1.25
    EXPECT_DOUBLE_EQ(v.originV(), -8);      // -8.125
    EXPECT_DOUBLE_EQ(v.origin(CoordZ), -4); // -4.5 to the even neighbour
}

TEST(MissionMapView, ClampAndSyncOnlyLowersAndSnapsToTheBar) {
    double origin = 48;
    int bar = 0;
    // Origin and bar are both changed in place. The upper limit is the end of the map minus the
    // span: 50 - 10 = 40 here and 128 - 10 = 118 for the briefing map, with the bar at twice the
    // origin.
    clampAndSync(origin, bar, 10, kMissionMapLimits);
    EXPECT_DOUBLE_EQ(origin, 40);
    EXPECT_EQ(bar, 80);
    origin = 120;
    clampAndSync(origin, bar, 10, kBriefingMapLimits);
    EXPECT_DOUBLE_EQ(origin, 118);
    EXPECT_EQ(bar, 236);
}

struct FarOrigin {
    double origin;
    double clamped;
    int bar;
};
class ClampFarOrigins : public ::testing::TestWithParam<FarOrigin> {};
TEST_P(ClampFarOrigins, EndInsideTheBarsRangeOnAHalfUnit) {
    double origin = GetParam().origin;
    int bar = 0;
    // Origins inside the range snap to the nearest bar position: -3.3 doubled is -6.6, so the bar
    // is -7 and the origin -3.5. NaN fails any ordered comparison, so limits alone would not catch
    // it; the expected result is 0.
    clampAndSync(origin, bar, 10, kMissionMapLimits);
    EXPECT_DOUBLE_EQ(origin, GetParam().clamped);
    EXPECT_EQ(bar, GetParam().bar);
}
INSTANTIATE_TEST_SUITE_P(Origins, ClampFarOrigins,
                         ::testing::Values(FarOrigin{1e9, 40, 80}, FarOrigin{-1e9, -50, -100},
                                           FarOrigin{40.3, 40, 80}, FarOrigin{-3.3, -3.5, -7},
                                           FarOrigin{std::nan(""), 0, 0}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // Named by index, because two cases end at the same 40 and NaN has no
                             // useful number to show.
                             return caseName("Origin", i);
                         }));

TEST(MapGrid, MissionGridByZoom) {
    // Zoom 90: half lines drawn, whole lines labelled.
    auto lines = gridLines(-5, 10, 38.4, 90, kMissionGridRule);
    // Lines run from -5 to 4.5 in steps of 0.5, which makes 20; the line at the far edge, 5, is
    // not included. Pixels are rounded: 0.5 * 38.4 = 19.2 becomes 19.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], (GridLine{0, -5, true, true}));
    EXPECT_EQ(lines[1], (GridLine{19, -4.5, false, false}));
    EXPECT_EQ(lines[2].pixel, 38);
    // Zoom 80: only whole lines, no labels.
    lines = gridLines(-10, 20, 384.0 / 20, 80, kMissionGridRule);
    ASSERT_EQ(lines.size(), 20u);
    for (const GridLine& l : lines) {
        EXPECT_TRUE(l.whole);
        EXPECT_FALSE(l.labelled);
    }
    // Zoom 89: labels; zoom 88: none.
    EXPECT_TRUE(gridLines(-5.5, 11, 384.0 / 11, 89, kMissionGridRule)[0].labelled);
    EXPECT_FALSE(gridLines(-6, 12, 32, 88, kMissionGridRule)[0].labelled);
    // Zoom 70: every 5 units.
    lines = gridLines(-15, 30, 12.8, 70, kMissionGridRule);
    // The lines are -15, -10, -5, 0, 5 and 10. The second lies 5 * 12.8 = 64 pixels in.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_DOUBLE_EQ(lines[1].value, -10);
    EXPECT_EQ(lines[1].pixel, 64);
}

TEST(MapGrid, AHalfOriginStartsOffScreenAtTheWholeUnitBelow) {
    // Starting at the whole unit below keeps whole and half lines alternating from the first
    // entry. That line falls at -0.5 * 38.4 = -19.2 pixels, so callers must expect a negative
    // pixel.
    const auto lines = gridLines(-4.5, 10, 38.4, 90, kMissionGridRule);
    EXPECT_DOUBLE_EQ(lines[0].value, -5);
    EXPECT_EQ(lines[0].pixel, -19);
    EXPECT_DOUBLE_EQ(lines[1].value, -4.5);
    EXPECT_FALSE(lines[1].whole);
}

TEST(MapGrid, BriefingGridByZoom) {
    auto lines = gridLines(-5, 10, 38.4, 246, kBriefingGridRule);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_TRUE(lines[0].labelled);
    EXPECT_FALSE(gridLines(-7, 14, 384.0 / 14, 241, kBriefingGridRule)[0].labelled);
    lines = gridLines(-13, 26, 384.0 / 26, 230, kBriefingGridRule);
    for (const GridLine& l : lines)
        EXPECT_FALSE(l.labelled);
    // Only the spacing is checked here, since the origin -13 is not itself a multiple of 5.
    EXPECT_DOUBLE_EQ(lines[1].value - lines[0].value, 5);
}

struct TextCase {
    double v;
    const char* text;
};
class MapNumberText : public ::testing::TestWithParam<TextCase> {};
TEST_P(MapNumberText, TwoDecimalsAtMostFourSignificantDigits) {
    // The value is first cut to four significant digits and then written with two decimals, so
    // 123.456 becomes 123.5 and reads "123.50". 23456 needs more than four digits before the point
    // and changes to exponent form with three exponent digits. A tiny negative loses its sign.
    EXPECT_EQ(mapNumberText(GetParam().v), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Values, MapNumberText,
                         ::testing::Values(TextCase{-5, "-5.00"}, TextCase{0, "0.00"},
                                           TextCase{-0.001, "0.00"}, TextCase{12.5, "12.50"},
                                           TextCase{123.456, "123.50"}, TextCase{-50, "-50.00"},
                                           TextCase{23456, "2.346E+004"},
                                           TextCase{1.0 / 3, "0.33"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(i, p.text);
                         }));

TEST(MapNumberTextPlain, TwoDecimalsWithoutNegativeZero) {
    // Unlike mapNumberText there is no limit of four significant digits; with it this would read
    // 127.50.
    EXPECT_EQ(twoDecimals(127.534), "127.53");
    EXPECT_EQ(twoDecimals(-0.004), "0.00");
    EXPECT_EQ(twoDecimals(-5), "-5.00");
}

TEST(MapRaw, UnitsToRawRoundAndHoldAtTheSigned16BitEdge) {
    EXPECT_EQ(rawFromUnits(1.0, 160), 160);
    // Exact halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2.
    EXPECT_EQ(rawFromUnits(0.003125, 160), 0); // 0.5 raw, to even
    EXPECT_EQ(rawFromUnits(0.009375, 160), 2); // 1.5 raw
    EXPECT_EQ(rawFromUnits(300, 160), 32767);
    EXPECT_EQ(rawFromUnits(-300, 160), -32768);
    // The second argument is the number of raw units per display unit. At 256, -128 lands exactly
    // on -32768 and still fits, while 128 gives 32768, one too many, and is held at 32767.
    EXPECT_EQ(rawFromUnits(-128, 256), -32768);
    EXPECT_EQ(rawFromUnits(128, 256), 32767);
}

} // namespace
