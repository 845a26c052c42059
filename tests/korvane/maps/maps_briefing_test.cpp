// The briefing map: bounds, zoom, centring, pick, drag, Inherit.
#include <gtest/gtest.h>

#include "korvane/maps/briefing_map_model.h"

using namespace korvane;
using namespace korvane::maps;

namespace {

// Point 14 is the briefing point. Coordinates are raw, 256 to a briefing unit, so 2560 lies at 10.
TFlightGroup briefingAt(int iff, int x, int y, int used = 1) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setIff(static_cast<std::uint8_t>(iff));
    fg.setPointX(14, static_cast<std::int16_t>(x));
    fg.setPointY(14, static_cast<std::int16_t>(y));
    fg.setPointUsed(14, static_cast<std::int16_t>(used));
    return fg;
}

// Zoom 246 shows 256 - 246 = 10 units. The point (10, -5) is centred by starting half of that
// before it, at (5, -10), and the scroll bars hold twice the offsets.
TEST(BriefingMap, OpeningCentresOnTheFirstGroupsBriefingPoint) {
    BriefingMapModel m;
    EXPECT_TRUE(m.open({briefingAt(0, 2560, -1280)}));
    EXPECT_EQ(m.view().zoom(), 246);
    EXPECT_DOUBLE_EQ(m.view().x0(), 5);
    EXPECT_DOUBLE_EQ(m.view().y0(), -10);
    EXPECT_EQ(m.view().hScroll(), 10);
    EXPECT_EQ(m.view().vScroll(), -20);
}

TEST(BriefingMap, CentringOnAPositionBetweenHalfUnitsLandsOnTheBarsHalfUnit) {
    // (2600, -1300) is (10.16, -5.08): the exact offsets 5.16 and -10.08 follow the bars.
    BriefingMapModel m;
    // 5.16 doubles to about 10.3, which the bar holds as 10, and the view goes back to 10 / 2 = 5.
    m.open({briefingAt(0, 2600, -1300)});
    EXPECT_DOUBLE_EQ(m.view().x0(), 5);
    EXPECT_DOUBLE_EQ(m.view().y0(), -10);
    EXPECT_EQ(m.view().hScroll(), 10);
    EXPECT_EQ(m.view().vScroll(), -20);
}

TEST(BriefingMap, OpeningWithoutGroupsOrWithTheFirstOffKeepsTheDefaultView) {
    BriefingMapModel m;
    EXPECT_FALSE(m.open({}));
    EXPECT_EQ(m.selected(), -1);
    EXPECT_DOUBLE_EQ(m.view().x0(), -5);
    EXPECT_EQ(m.view().hScroll(), -10);
    // With no groups, inherit has nothing to convert and must leave the list empty without
    // failing.
    m.inherit();
    EXPECT_TRUE(m.groups().empty());
    EXPECT_FALSE(m.open({briefingAt(0, 2560, 0, 0)}));
    EXPECT_DOUBLE_EQ(m.view().x0(), -5);
}

TEST(BriefingMap, ZoomKeepsTheCentreAndBoundsLowerTheOffsets) {
    BriefingMapView v;
    // The default view runs from -5 to 5 around 0. Zoom 250 spans 6, so keeping that centre gives
    // -3.
    v.setZoom(250);
    EXPECT_DOUBLE_EQ(v.x0(), -3);
    EXPECT_DOUBLE_EQ(v.y0(), -3);
    EXPECT_EQ(v.span(), 6);
    v.setZoom(246);
    // 120 plus the span of 10 would end at 130, beyond the edge at 128, so the offset drops to
    // 118.
    v.setOffsets(120, 0);
    v.keepInBounds();
    EXPECT_DOUBLE_EQ(v.x0(), 118);
    EXPECT_EQ(v.hScroll(), 236);
    // Scroll positions are half units: -256 is offset -128, the lowest there is.
    v.scrollV(-256);
    EXPECT_DOUBLE_EQ(v.y0(), -128);
    v.setZoom(0); // span 256 from -128 - 123: pulled back inside
    EXPECT_DOUBLE_EQ(v.y0(), -128);
    // The centre 118 + 5 = 123 would put x0 at -5, but a span of 256 fits only from -128.
    EXPECT_DOUBLE_EQ(v.x0(), -128);
}

TEST(BriefingMap, VisibilityIsStrict) {
    BriefingMapView v; // -5 to 5 briefing units
    // -1280 is exactly -5, on the view's edge, and the edge itself does not count as visible.
    EXPECT_FALSE(v.visible(-1280, 0));
    EXPECT_TRUE(v.visible(-1279, 1279));
    EXPECT_FALSE(v.visible(0, 1280));
    const MapPos p = v.project(0, 0);
    EXPECT_DOUBLE_EQ(p.h, 192);
    EXPECT_DOUBLE_EQ(p.v, 141.5);
}

// Groups 0 and 1 share a position so that the pick has to choose. An offset of 2 pixels still hits
// and 3 misses.
TEST(BriefingMap, ThePickTakesTheHigherIndexAndNeverAHiddenIff) {
    BriefingMapModel m;
    m.open({briefingAt(0, 256, 256), briefingAt(0, 256, 256), briefingAt(1, 512, 0),
            briefingAt(9, 0, 0)});
    const MapPos at = m.view().project(256, 256);
    EXPECT_TRUE(m.mouseDown(MouseButton::Left, at.h + 2, at.v - 2));
    EXPECT_EQ(m.dragged(), 1);
    EXPECT_EQ(m.selected(), 1);
    m.mouseUp(MouseButton::Left);
    EXPECT_FALSE(m.mouseDown(MouseButton::Left, at.h + 3, at.v));
    // Hiding IFF 0 takes groups 0 and 1 out of both picking and drawing.
    m.iffShown[0] = false;
    EXPECT_FALSE(m.mouseDown(MouseButton::Left, at.h, at.v));
    EXPECT_EQ(m.drawnGroups(), (std::vector<int>{2, 3})); // IFF 9 always shown
    const MapPos origin = m.view().project(0, 0);
    EXPECT_TRUE(m.mouseDown(MouseButton::Left, origin.h, origin.v));
    EXPECT_EQ(m.dragged(), 3);
}

TEST(BriefingMap, DragMovesToThePointerAndHoldsAtTheRawEdge) {
    BriefingMapModel m;
    m.open({briefingAt(0, 0, 0)});
    const double x0 = m.view().x0(); // -5 after centring on (0, 0)
    ASSERT_DOUBLE_EQ(x0, -5);
    // Asserted, because without a drag under way the moves below would test nothing.
    ASSERT_TRUE(m.mouseDown(MouseButton::Left, 192, 141.5));
    // The map is 384 by 283 pixels over 10 units, so its top right corner is (5, -5), or 1280 and
    // -1280 raw.
    m.mouseMove(384, 0); // pointer (5, -5)
    EXPECT_EQ(m.groups()[0].PointX(14), 1280);
    EXPECT_EQ(m.groups()[0].PointY(14), -1280);
    m.mouseMove(384 * 100, -283 * 100); // far outside the map: (995, -1005)
    // 995 * 256 does not fit 16 bits, so the value stops at the limit instead of wrapping, and the
    // drag goes on.
    EXPECT_EQ(m.groups()[0].PointX(14), 32767);
    EXPECT_EQ(m.groups()[0].PointY(14), -32768);
    EXPECT_TRUE(m.dragged().has_value());
    m.mouseUp(MouseButton::Left);
    EXPECT_FALSE(m.dragged().has_value());
}

TEST(BriefingMap, RightButtonCentresOnThePointerInHalfUnits) {
    BriefingMapModel m;
    m.open({});
    m.mouseDown(MouseButton::Right, 300, 100); // pointer (2.8125, -1.466...)
    // 2.8125 - 5 = -2.1875 goes to the nearest half unit, -2; -1.466 - 5 = -6.466 goes to -6.5.
    EXPECT_DOUBLE_EQ(m.view().x0(), -2);
    EXPECT_DOUBLE_EQ(m.view().y0(), -6.5);
    m.mouseUp(MouseButton::Right);
    // Once the button is up, a move must not shift the view.
    m.mouseMove(0, 0);
    EXPECT_DOUBLE_EQ(m.view().x0(), -2);
}

TEST(BriefingMap, SelectionCentresOutsideADragAndSetsShowCurrentWithoutWriting) {
    BriefingMapModel m;
    m.open({briefingAt(0, 0, 0, 0), briefingAt(0, 2560, 2560, 2)});
    // The result is true for the word 2 and false for 0 further down, while centring needs the
    // word to be 1.
    EXPECT_TRUE(m.selectGroup(1));
    EXPECT_EQ(m.groups()[1].PointUsed(14), 2); // not in use: no centring, word kept
    EXPECT_DOUBLE_EQ(m.view().x0(), -5);
    m.setShowCurrent(true);
    EXPECT_EQ(m.groups()[1].PointUsed(14), 1);
    EXPECT_TRUE(m.selectGroup(1));
    EXPECT_DOUBLE_EQ(m.view().x0(), 5);
    EXPECT_FALSE(m.selectGroup(0));
    m.setShowCurrent(false);
    EXPECT_EQ(m.groups()[0].PointUsed(14), 0);
}

// Raw start points are scaled by 1.6, so 1000 becomes 1600, and fractions go to the nearest whole:
// -4.8 becomes -5. The used word is carried over as well, which switches b's briefing point off.
TEST(BriefingMap, InheritScalesStartPointOneIntoTheBriefingPoint) {
    TFlightGroup a = briefingAt(0, 9, 9, 1);
    a.setPointX(0, 1000);
    a.setPointY(0, 500);
    a.setPointUsed(0, 1);
    TFlightGroup b = briefingAt(0, 9, 9, 1);
    b.setPointX(0, 5);  // 8.0
    b.setPointY(0, -3); // -4.8
    b.setPointUsed(0, 0);
    BriefingMapModel m;
    m.open({a, b});
    m.inherit();
    EXPECT_EQ(m.groups()[0].PointX(14), 1600);
    EXPECT_EQ(m.groups()[0].PointY(14), 800);
    EXPECT_EQ(m.groups()[0].PointUsed(14), 1);
    EXPECT_EQ(m.groups()[1].PointX(14), 8);
    EXPECT_EQ(m.groups()[1].PointY(14), -5);
    EXPECT_EQ(m.groups()[1].PointUsed(14), 0);
}

TEST(BriefingMap, InheritBeyondTheRawRangeChangesNothing) {
    TFlightGroup near = TFlightGroup::makeDefault();
    near.setPointX(0, 100);
    TFlightGroup far = TFlightGroup::makeDefault();
    far.setPointY(0, -20480); // -32768 exactly: still fits
    TFlightGroup beyond = TFlightGroup::makeDefault();
    beyond.setPointX(0, 20480); // 32768
    BriefingMapModel m;
    m.open({near, far});
    m.inherit();
    EXPECT_EQ(m.groups()[1].PointY(14), -32768);
    m.open({near, far, beyond});
    // near and far would convert by themselves. Comparing the whole list shows that one value out
    // of range stops the change for all groups.
    const auto before = m.groups();
    EXPECT_THROW(m.inherit(), RangeError);
    EXPECT_EQ(m.groups(), before);
}

} // namespace
