/*
 * Checks which tags lie under a pixel of a briefing picture. Each test builds an event table,
 * turns it into a scene for one time, derives the geometry from that scene and probes pixels
 * around a point mapped with toPixel. Scene and geometry belong together, since the zoom in the
 * scene sets where a raw point is drawn. An expected hit holds the tag's position followed by the
 * index of its event in the table.
 */
#include "korvane/briefing/hit_test.h"

#include <gtest/gtest.h>

#include <cmath>

#include "case_name.h"
#include "korvane/briefing/scene_fixture.h"

namespace korvane {
namespace {

using namespace fixture;

// 6 pixels a character, "M" 12 high: a stand-in for the picture's font.
const TextMeasure kMeasure{[](const std::string& s) { return 6 * static_cast<int>(s.size()); }, 12};

struct TextHitCase {
    int dx; // pixel offset from (rnd(px), py) of the text at the centre
    double dy;
    bool hit;
};

class TextTagHit : public ::testing::TestWithParam<TextHitCase> {};

TEST_P(TextTagHit, BoxFromTheLeftEdgeOverTheTextAndHalfItsHeight) {
    // Zoom 48, centre (0, 0): raw (0, 0) lies at (320, 217.5) in a 640 x 480 picture.
    const auto table = tableOf({simple(0, EvZoomMap, 0, 48, 48), textTag(0, 3, 0, 0, 0)});
    const BriefingTexts tags = textsOf({"ABCDE"}); // 30 pixels wide
    const auto scene = BuildBriefingScene(table, tags, {}, 0);
    const auto g = briefingGeometry(scene, 640, 480);
    const PixelPoint p = g.toPixel(0, 0);
    // The cases are worked out from these two values, so the test stops here if the geometry
    // differs.
    ASSERT_DOUBLE_EQ(p.x, 320);
    ASSERT_DOUBLE_EQ(p.y, 217.5);
    const auto c = GetParam();
    const int x = 320 + c.dx;
    // The halves in dy cancel the half in p.y: 217.5 - 5.5 is row 212, the first inside, and 217.5
    // + 6.5 is row 224, the first below. Across, 0 and 30 both hit, so the box includes both edges
    // of the 30-pixel text.
    const int y = static_cast<int>(p.y + c.dy);
    const auto hits = textTagsHit(scene, g, kMeasure, x, y);
    EXPECT_EQ(!hits.empty(), c.hit) << x << "," << y;
    if (c.hit) {
        EXPECT_EQ(hits.front(), (BriefingHit{3, 1}));
    }
}

// py - 6 = 211.5 and py + 6 = 223.5: rows 212 to 223 are inside.
INSTANTIATE_TEST_SUITE_P(Edges, TextTagHit,
                         ::testing::Values(TextHitCase{0, 0.5, true}, TextHitCase{30, 0.5, true},
                                           TextHitCase{-1, 0.5, false}, TextHitCase{31, 0.5, false},
                                           TextHitCase{10, -5.5, true},
                                           TextHitCase{10, -6.5, false}, TextHitCase{10, 5.5, true},
                                           TextHitCase{10, 6.5, false}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // Hit and Miss repeat among the cases, so the index is passed along
                             // to tell the names apart.
                             return caseName(i, p.hit ? "Hit" : "Miss");
                         }));

TEST(BriefingHitTest, OverlappingTextsDragTheHighestPosition) {
    // Position 5 comes before position 2 in the table, yet the hits are expected by ascending
    // position. The third text lies far off and must not appear.
    const auto table = tableOf(
        {textTag(0, 5, 0, 100, 100), textTag(0, 2, 0, 100, 100), textTag(0, 7, 0, 9000, 9000)});
    const BriefingTexts tags = textsOf({"overlap"});
    const auto scene = BuildBriefingScene(table, tags, {}, 0);
    const auto g = briefingGeometry(scene, 640, 480);
    const PixelPoint p = g.toPixel(100, 100);
    const int x = rndInt(p.x) + 3;
    const int y = rndInt(p.y);
    const auto hits = textTagsHit(scene, g, kMeasure, x, y);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], (BriefingHit{2, 1}));
    EXPECT_EQ(hits[1], (BriefingHit{5, 0}));
    // Of the two hits, dragging takes position 5, the last in the list, although its event comes
    // first in the table.
    EXPECT_EQ(textTagToDrag(scene, g, kMeasure, x, y), (BriefingHit{5, 0}));
    EXPECT_EQ(textTagToDrag(scene, g, kMeasure, 0, 470), std::nullopt);
}

TEST(BriefingHitTest, TextsNotShownAreNeverHit) {
    // Position 1 cleared at 10, position 2 names no tag entry.
    const auto table =
        tableOf({textTag(0, 1, 0, 0, 0), textTag(0, 2, 99, 0, 0), simple(10, EvClearTextTags)});
    const BriefingTexts tags = textsOf({"text"});
    // Rebuilds the scene for each time asked about. The clearing event at 10 already counts at
    // time 10 itself, so nothing is left to hit there.
    const auto at = [&](int t) {
        const auto scene = BuildBriefingScene(table, tags, {}, t);
        const auto g = briefingGeometry(scene, 640, 480);
        const PixelPoint p = g.toPixel(0, 0);
        return textTagsHit(scene, g, kMeasure, rndInt(p.x) + 1, rndInt(p.y));
    };
    EXPECT_EQ(at(5), (std::vector<BriefingHit>{{1, 0}}));
    EXPECT_TRUE(at(10).empty());
}

TEST(BriefingHitTest, FlightGroupTagWithinThreePixelsOfItsMark) {
    std::vector<TFlightGroup> fgs = {flightGroupAt("A", 0, 0, 0),
                                     flightGroupAt("B", 1, 512, 256, 0)};
    // Positions 2 and 7 both name flight group 1, which is B; position 6 names group 9, though the
    // list holds only two.
    const auto table =
        tableOf({simple(0, EvZoomMap, 0, 48, 48), fgTag(0, 2, 1), fgTag(0, 6, 9), fgTag(0, 7, 1)});
    const auto scene = BuildBriefingScene(table, {}, {}, 0);
    const auto g = briefingGeometry(scene, 640, 480);
    const PixelPoint p = g.toPixel(512, 256);
    const double mx = p.x;
    // The mark is centred 15 pixels below the flight group's point, so the tolerance is measured
    // from there.
    const double my = p.y + 15;
    struct Case {
        int x, y;
        bool hit;
    };
    const int cx = static_cast<int>(std::floor(mx));
    const int cy = static_cast<int>(std::floor(my));
    // The mark's centre falls between pixels, so rounding inwards gives the outermost pixels that
    // hit. With mx near 534.79 the columns 532 to 537 are within 3 pixels, and 531 and 538 miss.
    for (const Case& c : std::vector<Case>{{cx, cy, true},
                                           {static_cast<int>(std::ceil(mx - 3)), cy, true},
                                           {static_cast<int>(std::floor(mx + 3)), cy, true},
                                           {static_cast<int>(std::ceil(mx - 3)) - 1, cy, false},
                                           {static_cast<int>(std::floor(mx + 3)) + 1, cy, false},
                                           {cx, static_cast<int>(std::ceil(my - 3)) - 1, false},
                                           {cx, static_cast<int>(std::floor(my + 3)) + 1, false}}) {
        const auto hits = flightGroupTagsHit(scene, g, fgs, c.x, c.y);
        if (c.hit) {
            // Both positions tagging B, never the tag naming flight group 9; B's point is
            // not in use, which does not matter here.
            EXPECT_EQ(hits, (std::vector<BriefingHit>{{2, 1}, {7, 3}})) << c.x << "," << c.y;
        } else {
            EXPECT_TRUE(hits.empty()) << c.x << "," << c.y;
        }
    }
}

} // namespace
} // namespace korvane
