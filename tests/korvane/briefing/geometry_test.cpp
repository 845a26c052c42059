#include "korvane/briefing/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "korvane/briefing/scene.h"

namespace korvane {
namespace {

TEST(BriefingRounding, TiesGoToEven) {
    struct Case {
        double v;
        double r;
    };
    for (const Case& c : std::vector<Case>{{0.5, 0},
                                           {1.5, 2},
                                           {2.5, 2},
                                           {3.5, 4},
                                           {-0.5, 0},
                                           {-1.5, -2},
                                           {-2.5, -2},
                                           {2.4999, 2},
                                           {2.5001, 3},
                                           {-2.5001, -3},
                                           {7, 7},
                                           {16.6667, 17},
                                           {8.3333, 8}}) {
        EXPECT_EQ(rnd(c.v), c.r) << c.v;
        EXPECT_EQ(rndInt(c.v), static_cast<int>(c.r)) << c.v;
    }
    EXPECT_EQ(rndInt(std::nan("")), 0);
    EXPECT_EQ(rndInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(rndInt(-1e300), std::numeric_limits<int>::min());
}

TEST(BriefingGeometry, DefaultZoomSpansAndEdges) {
    const auto g = briefingGeometry(TBriefingScene{}, 640, 480);
    EXPECT_DOUBLE_EQ(g.spanX, 292.0 / 49);
    EXPECT_DOUBLE_EQ(g.spanY, 112.0 / 49);
    EXPECT_DOUBLE_EQ(g.kx, 640 / (292.0 / 49));
    EXPECT_DOUBLE_EQ(g.ky, 435 / (112.0 / 49));
    EXPECT_DOUBLE_EQ(g.left, -146.0 / 49);
    EXPECT_DOUBLE_EQ(g.top, -56.0 / 49);
    // The centre of the map lies in the middle of the map area.
    const PixelPoint centre = g.toPixel(0, 0);
    EXPECT_DOUBLE_EQ(centre.x, 320);
    EXPECT_DOUBLE_EQ(centre.y, 217.5);
}

TEST(BriefingGeometry, ZoomOneCountsAsTwo) {
    for (int w : {640, 333}) {
        const auto one = briefingGeometry(w, 400, 1000, -2000, 1, 1);
        const auto two = briefingGeometry(w, 400, 1000, -2000, 2, 2);
        EXPECT_DOUBLE_EQ(one.spanX, 292);
        EXPECT_DOUBLE_EQ(one.spanY, 112);
        EXPECT_DOUBLE_EQ(one.kx, two.kx);
        EXPECT_DOUBLE_EQ(one.ky, two.ky);
        EXPECT_DOUBLE_EQ(one.left, two.left);
        EXPECT_DOUBLE_EQ(one.top, two.top);
    }
}

TEST(BriefingGeometry, ZoomBelowOneMirrors) {
    const auto g = briefingGeometry(640, 480, 0, 0, 0, -1);
    EXPECT_DOUBLE_EQ(g.spanX, -292);
    EXPECT_DOUBLE_EQ(g.spanY, -56);
    EXPECT_LT(g.kx, 0);
    // A point right of the centre is drawn left of the middle.
    EXPECT_LT(g.toPixel(256, 0).x, g.toPixel(0, 0).x);
}

TEST(BriefingGeometry, PointsOffsetFromTheCentreByBriefingUnits) {
    const auto g = briefingGeometry(640, 480, 2560, -1280, 48, 48);
    const PixelPoint c = g.toPixel(2560, -1280);
    const PixelPoint p = g.toPixel(2560 + 256, -1280 + 512);
    EXPECT_NEAR(p.x - c.x, g.kx, 1e-9);
    EXPECT_NEAR(p.y - c.y, 2 * g.ky, 1e-9);
}

// Back to the same pixel wherever a pixel spans at least one raw unit.
TEST(BriefingGeometry, PixelToMapAndBack) {
    for (int zoom : {4, 20, 48, 50}) {
        const auto g = briefingGeometry(640, 480, -3000, 4000, zoom, zoom);
        for (int x = 0; x < 640; x += 37)
            for (int y = 15; y < 450; y += 41) {
                const MapPoint m = g.toMap(x, y);
                const PixelPoint back = g.toPixel(m.x, m.y);
                EXPECT_EQ(rndInt(back.x), x) << zoom << " " << x;
                EXPECT_EQ(rndInt(back.y), y) << zoom << " " << y;
            }
    }
}

TEST(BriefingGeometry, MapPointIsRoundedHalfToEven) {
    // With kx = 1 and left = 0 a pixel is 256 raw units; 1/512 of a pixel is half a unit.
    BriefingGeometry g;
    g.kx = g.ky = 1;
    EXPECT_EQ(g.toMap(0.5 / 256, 1.5 / 256), (MapPoint{0, 2}));
    EXPECT_EQ(g.toMap(2.5 / 256, -0.5 / 256), (MapPoint{2, 0}));
}

TEST(BriefingGeometry, MapPointsFromTheMouseAreClampedToSixteenBits) {
    // Zoomed all the way out the picture spans 74752 raw units across.
    const auto g = briefingGeometry(640, 480, 30000, -30000, 2, 2);
    EXPECT_EQ(g.toMap(639, 0).x, 32767);
    EXPECT_EQ(g.toMap(0, 0).y, -32768);
    EXPECT_EQ(g.toMap(0, 5000).y, 32767);
    EXPECT_EQ(g.toMap(-5000, 0).x, -32768);
    EXPECT_EQ(g.toMap(320, -90000).y, -32768);
    // A zero-sized picture divides by zero; the result is still a point.
    const auto empty = briefingGeometry(0, 45, 0, 0, 50, 50);
    EXPECT_EQ(empty.toMap(0, 0), (MapPoint{0, 0}));
}

} // namespace
} // namespace korvane
