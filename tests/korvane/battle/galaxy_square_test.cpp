/*
 * Checks the square that marks a battle's place on the galaxy picture, from its stored text to
 * dragging it with the mouse. The text is parsed into galaxy pixels, doubled into box pixels for
 * display and halved again before it is written back. Zone lookup decides which edge or corner a
 * point grabs, and the drag function moves that part while keeping the square within 0 to 372 by 0
 * to 154. The drag object ties these together: a press picks the zone, moves change the square
 * until release, and moves without a press only update the cursor.
 */
#include "korvane/battle/galaxy_square.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "korvane/battle/battle_text.h"

namespace korvane {
namespace {
using Z = SquareZone;
using C = SquareCursor;

struct ParseCase {
    std::string text;
    GalaxySquare square;
};

class SquareText : public ::testing::TestWithParam<ParseCase> {};

// Numbers are divided by single spaces and the fourth takes whatever is left. In "1  2 3 4" the
// second is empty and becomes 50, the third is 2, and the rest "3 4" is no number, so the fourth
// becomes 60. Values beyond 16777216 either way also fall back, even where they would fit an int.
TEST_P(SquareText, EachNumberFallsBackToItsOwnDefault) {
    EXPECT_EQ(ParseGalaxySquare(GetParam().text), GetParam().square) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SquareText,
    ::testing::Values(ParseCase{"60 60 80 75", {60, 60, 80, 75}},
                      ParseCase{"7 x 30 40", {7, 50, 30, 40}}, ParseCase{"", {50, 50, 60, 60}},
                      ParseCase{"1 2", {1, 2, 60, 60}}, ParseCase{"1 2 3", {1, 2, 3, 60}},
                      ParseCase{" 5 6 7 8", {50, 5, 6, 60}}, ParseCase{"1  2 3 4", {1, 50, 2, 60}},
                      ParseCase{"1 2 3 4 5", {1, 2, 3, 60}}, ParseCase{"-3 +4 5 6", {-3, 4, 5, 6}},
                      ParseCase{"10 20 30 40x", {10, 20, 30, 60}},
                      ParseCase{"99999999999 1 2 3", {50, 1, 2, 3}},
                      ParseCase{"1500000000 1 2 3", {50, 1, 2, 3}},
                      ParseCase{"16777216 -16777216 2 3", {16777216, -16777216, 2, 3}},
                      ParseCase{"16777217 -16777217 2 3", {50, 50, 2, 3}}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(i, p.text);
    }));

TEST(GalaxySquare, NewBattleShowsTheDefaultSquareInTheBox) {
    TBattleFile b = NewBattle();
    // Box pixels are twice galaxy pixels: the new battle's 60 60 80 75 shows as 120 120 160 150.
    EXPECT_EQ(SquareToBox(BattleGalaxySquare(b)), (GalaxySquare{120, 120, 160, 150}));
    // Halving drops the remainder, so the odd coordinates 121 121 161 151 still give 60 60 80 75.
    SetBattleGalaxySquare(b, SquareFromBox({121, 121, 161, 151}));
    EXPECT_EQ(b.sections[2].strings[2], "60 60 80 75");
    // Division rounds towards zero: -3 becomes -1, not -2.
    EXPECT_EQ(SquareFromBox({-3, 1, 3, 5}), (GalaxySquare{-1, 0, 1, 2}));
    EXPECT_EQ(FormatGalaxySquare({7, 50, 30, 40}), "7 50 30 40");
}

struct KeptTextCase {
    const char* text;    // section 2, string 2 as read
    GalaxySquare stored; // the square written back, in galaxy pixels
    const char* after;
};

class SquareTextStore : public ::testing::TestWithParam<KeptTextCase> {};

// The old text is parsed and replaced only if it reads as a different square, so odd spellings
// survive an edit that changes nothing. When it is replaced, defaults become explicit: "7 x 30 40"
// with x set to 8 turns into "8 50 30 40".
TEST_P(SquareTextStore, ATextThatReadsAsTheSquareIsKept) {
    TBattleFile b = NewBattle();
    SetBattleString(b, 2, 2, GetParam().text);
    SetBattleGalaxySquare(b, GetParam().stored);
    EXPECT_EQ(b.sections[2].strings[2], GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Texts, SquareTextStore,
                         ::testing::Values(KeptTextCase{"7 x 30 40", {7, 50, 30, 40}, "7 x 30 40"},
                                           KeptTextCase{
                                               "060 60 80 75", {60, 60, 80, 75}, "060 60 80 75"},
                                           KeptTextCase{"7 x 30 40", {8, 50, 30, 40}, "8 50 30 40"},
                                           KeptTextCase{"", {50, 50, 60, 60}, ""},
                                           KeptTextCase{"", {50, 50, 60, 61}, "50 50 60 61"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(i, p.text);
                         }));

TEST(GalaxySquare, AMissingSquareTextIsWrittenEvenWithTheDefaults) {
    TBattleFile b = NewBattle();
    // Drops string 2 altogether. An empty string would read as the defaults and be kept, but a
    // missing one has to be created, which also grows the list to three.
    b.sections[2].strings.resize(2);
    SetBattleGalaxySquare(b, {50, 50, 60, 60});
    EXPECT_EQ(b.sections[2].strings, (std::vector<std::string>{"batlbmp", "", "50 50 60 60"}));
}

const GalaxySquare kBox{100, 50, 200, 120};

struct ZoneCase {
    int x, y;
    SquareZone zone;
    SquareCursor cursor;
};

class SquareZones : public ::testing::TestWithParam<ZoneCase> {};

// Edges reach one pixel to either side of their line, so x = 99 to 101 grabs the left edge and 102
// is inside. Corners reach further in, to x1 + 4 and y1 + 5, and take precedence over edges.
// Inside and None share the default cursor, so the cursor alone does not tell whether a press will
// grab.
TEST_P(SquareZones, PressGrabsTheLastMatchingZone) {
    const auto [x, y, zone, cursor] = GetParam();
    EXPECT_EQ(GrabZone(kBox, x, y), zone) << x << "," << y;
    EXPECT_EQ(CursorAt(kBox, x, y), cursor) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Points, SquareZones,
    ::testing::Values(
        ZoneCase{150, 85, Z::Inside, C::Default}, ZoneCase{98, 85, Z::None, C::Default},
        ZoneCase{99, 85, Z::Left, C::Horizontal}, ZoneCase{101, 85, Z::Left, C::Horizontal},
        ZoneCase{102, 85, Z::Inside, C::Default}, ZoneCase{201, 85, Z::Right, C::Horizontal},
        ZoneCase{202, 85, Z::None, C::Default}, ZoneCase{99, 49, Z::TopLeft, C::DiagonalNwSe},
        ZoneCase{104, 55, Z::TopLeft, C::DiagonalNwSe}, ZoneCase{105, 55, Z::Inside, C::Default},
        // y1 + 5 is the corner's; the edges start strictly after it.
        ZoneCase{100, 55, Z::TopLeft, C::DiagonalNwSe}, ZoneCase{100, 56, Z::Left, C::Horizontal},
        ZoneCase{100, 115, Z::BottomLeft, C::DiagonalNeSw},
        ZoneCase{100, 114, Z::Left, C::Horizontal}, ZoneCase{196, 49, Z::TopRight, C::DiagonalNeSw},
        ZoneCase{195, 50, Z::Top, C::Vertical}, ZoneCase{201, 121, Z::BottomRight, C::DiagonalNwSe},
        ZoneCase{150, 49, Z::Top, C::Vertical}, ZoneCase{150, 51, Z::Top, C::Vertical},
        ZoneCase{150, 52, Z::Inside, C::Default}, ZoneCase{150, 121, Z::Bottom, C::Vertical},
        ZoneCase{150, 122, Z::None, C::Default}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // The points are all different, so the coordinates are enough for distinct names.
        return caseName(p.x, p.y);
    }));

TEST(GalaxySquare, ZonesOfATinySquareOverlapInTheirOrder) {
    // 6 x 6: every point is in a corner; the later corners win.
    const GalaxySquare tiny{10, 10, 16, 16};
    // (13, 13) lies within all four corners, and the bottom-right one, tested last, wins.
    EXPECT_EQ(GrabZone(tiny, 13, 13), Z::BottomRight);
    // (10, 10) is more than 5 above the bottom edge and more than 4 left of the right edge, so
    // only the top-left corner holds it.
    EXPECT_EQ(GrabZone(tiny, 10, 10), Z::TopLeft);
    EXPECT_EQ(GrabZone(tiny, 16, 10), Z::TopRight);
    EXPECT_EQ(CursorAt(tiny, 12, 12), C::DiagonalNwSe);
}

struct DragCase {
    const char* what;
    GalaxySquare from;
    SquareZone zone;
    int x, y;
    GalaxySquare to;
};

class SquareDrag : public ::testing::TestWithParam<DragCase> {};

// Moving centres the square on the pointer with halved sizes: 40 x 30 at (200, 80) gives 180 to
// 220 and 65 to 95, while a width of 31 shrinks to 2 * 15 = 30. A square pushed over the border is
// clipped, not stopped, but keeps at least 5 pixels. A right or bottom edge pulled past its
// opposite pushes that edge along; a left or top edge stops 5 short of it.
TEST_P(SquareDrag, MovesTheGrabbedEdgesAndKeepsTheSquareInBounds) {
    const auto& c = GetParam();
    EXPECT_EQ(DragSquare(c.from, c.zone, c.x, c.y), c.to) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SquareDrag,
    ::testing::Values(
        DragCase{"moved inside", {120, 120, 160, 150}, Z::Inside, 200, 80, {180, 65, 220, 95}},
        DragCase{"moved past the right border",
                 {120, 120, 160, 150},
                 Z::Inside,
                 371,
                 100,
                 {351, 85, 372, 115}},
        DragCase{"moved far past the right border",
                 {120, 120, 160, 150},
                 Z::Inside,
                 1000,
                 100,
                 {367, 85, 372, 115}},
        DragCase{"moved past the top-left", {120, 120, 160, 150}, Z::Inside, 5, 5, {0, 0, 25, 20}},
        DragCase{"31 wide becomes 30 when moved",
                 {100, 50, 131, 81},
                 Z::Inside,
                 115,
                 65,
                 {100, 50, 130, 80}},
        DragCase{"right edge past the left edge",
                 {100, 50, 200, 120},
                 Z::Right,
                 60,
                 85,
                 {55, 50, 60, 120}},
        DragCase{"bottom edge past the top edge",
                 {100, 50, 200, 120},
                 Z::Bottom,
                 150,
                 10,
                 {100, 5, 200, 10}},
        DragCase{"top-left corner dragged out of the box",
                 {100, 50, 200, 120},
                 Z::TopLeft,
                 -20,
                 -9,
                 {0, 0, 200, 120}},
        DragCase{"bottom-right corner beyond the box",
                 {100, 50, 200, 120},
                 Z::BottomRight,
                 999,
                 999,
                 {100, 50, 372, 154}},
        DragCase{"left edge past the right edge",
                 {100, 50, 200, 120},
                 Z::Left,
                 300,
                 85,
                 {195, 50, 200, 120}},
        DragCase{"top edge to the bottom border",
                 {100, 50, 200, 120},
                 Z::Top,
                 150,
                 154,
                 {100, 115, 200, 120}},
        // Pulled past the left edge close to the border, the square stays on the picture.
        DragCase{"right edge pulled to the left border",
                 {100, 50, 200, 120},
                 Z::Right,
                 2,
                 85,
                 {0, 50, 5, 120}},
        DragCase{"bottom edge pulled to the top border",
                 {100, 50, 200, 120},
                 Z::Bottom,
                 150,
                 -7,
                 {100, 0, 200, 5}}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.what);
    }));

TEST(GalaxySquare, ASquareFromAnyTextDragsIntoTheBoxWithoutOverflow) {
    // Covers the largest accepted values, an inverted square, and numbers that parsing replaces
    // with defaults. Doubling 16777216 gives 33554432, which leaves ample room in an int for the
    // drag arithmetic.
    for (const char* text :
         {"-16777216 -16777216 16777216 16777216", "16777216 16777216 -16777216 -16777216",
          "-1073741823 -1073741823 1073741823 1073741823", "2147483647 0 0 0"}) {
        const GalaxySquare box = SquareToBox(ParseGalaxySquare(text));
        for (Z zone : {Z::Inside, Z::TopLeft, Z::BottomLeft, Z::Right, Z::TopRight, Z::BottomRight,
                       Z::Top, Z::Bottom, Z::Left})
            for (const auto& [x, y] : {std::pair{100, 10}, {-40000, 40000}, {400, -3}}) {
                const GalaxySquare s = DragSquare(box, zone, x, y);
                // Only the bounds are checked here, not the order or size of the edges.
                EXPECT_TRUE(s.x1 >= 0 && s.x2 <= 372 && s.y1 >= 0 && s.y2 <= 154)
                    << text << " zone " << static_cast<int>(zone) << " to " << x << "," << y;
            }
    }
}

TEST(GalaxySquare, DragFollowsPressMoveAndRelease) {
    GalaxySquareDrag drag(kBox);
    // The result tells whether the square changed, so hovering returns false even though it sets
    // the cursor.
    EXPECT_FALSE(drag.move(201, 85));
    EXPECT_EQ(drag.cursor(), C::Horizontal);
    // A press outside the zones must not start a drag.
    EXPECT_FALSE(drag.press(5, 5));
    EXPECT_FALSE(drag.dragging());
    EXPECT_TRUE(drag.press(201, 85));
    EXPECT_EQ(drag.zone(), Z::Right);
    // Only the right edge is held, so y = 10 has no effect.
    EXPECT_TRUE(drag.move(250, 10));
    EXPECT_EQ(drag.square(), (GalaxySquare{100, 50, 250, 120}));
    // Same x as before: the drag goes on, but the square is unchanged and the result is false.
    EXPECT_FALSE(drag.move(250, 90));
    drag.release();
    EXPECT_FALSE(drag.dragging());
    EXPECT_FALSE(drag.move(150, 85));
    EXPECT_EQ(drag.cursor(), C::Default);
    EXPECT_EQ(drag.square(), (GalaxySquare{100, 50, 250, 120}));
}

} // namespace
} // namespace korvane
