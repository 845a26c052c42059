/*
 * Draws whole briefing pictures from small missions built in code and checks them pixel by pixel.
 * A test sets up flight groups, texts and events, draws the picture for one instant, and then
 * looks for colours where the briefing geometry and the painter's text measure say they belong.
 * Expected places therefore follow the zoom, the centre and the font instead of being fixed
 * numbers. After the flight groups are replaced, syncCounts has to run before drawing. The later
 * tests turn to random event tables, equal pictures at different zooms, and the exact set of grid
 * lines.
 */
#include "render/briefing_painter.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <random>
#include <set>

#include "briefing_pixels.h"
#include "case_name.h"
#include "korvane/briefing/canvas_edit.h"
#include "korvane/briefing/geometry.h"
#include "korvane/briefing/scene_fixture.h"

namespace korvane::render {
namespace {

using namespace test;

// Without labels, a search for an IFF colour finds only marks and tag boxes, so counts and bounds
// can be exact.
const BriefingDrawOptions kNoLabels{false, false};

using fixture::flightGroupAt;

// A fatal assertion leaves only the function it stands in. A refused event therefore fails the
// test, but the caller carries on without that event.
void add(Mission& m, TBriefingEvent e) {
    ASSERT_TRUE(InsertBriefingEvent(m.events, e));
}

// Pixels of one colour inside a rectangle, and their bounds.
struct Found {
    int count = 0;
    QRect bounds;
};
// Clipping keeps at() inside the picture, so callers may pass areas that hang over an edge. With
// no hit, bounds stays a null rectangle.
Found find(const QImage& img, QRgb colour, QRect area) {
    Found f;
    area = area.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(img, x, y) == (colour | 0xff000000u)) {
                ++f.count;
                f.bounds = f.bounds.united(QRect(x, y, 1, 1));
            }
    return f;
}

// The pixel of a raw point's mark centre (P, Q) in the default briefing's picture.
QPoint markOf(const Mission& m, int t, int x, int y) {
    // The scene is built for the same instant as the picture, since move and zoom events can
    // change the view over time and a mark's place with it.
    const auto g = briefingGeometry(BuildBriefingScene(m, t), kW, kH);
    const PixelPoint p = g.toPixel(x, y);
    return {rndInt(p.x), rndInt(p.y) + kMarkOffset};
}

class BriefingMarkColour : public ::testing::TestWithParam<std::pair<int, QRgb>> {};

TEST_P(BriefingMarkColour, FlightGroupMarkAndLabelInItsIffColour) {
    const auto [iff, colour] = GetParam();
    Mission m = Mission::makeNew();
    m.flightGroups = {flightGroupAt("Alpha", iff, 700, -300)};
    m.syncCounts();
    const QImage img = DrawBreifing(m, 0, QSize(kW, kH), BriefingDrawOptions{});
    ASSERT_EQ(img.size(), QSize(kW, kH));
    const QPoint c = markOf(m, 0, 700, -300);
    // The area ends at c.x() + 3, one column before the label may begin, so the label's pixels in
    // the same colour do not add to the 16.
    const Found mark = find(img, colour, QRect(c.x() - 4, c.y() - 4, 8, 8));
    EXPECT_EQ(mark.count, 16);
    EXPECT_EQ(mark.bounds, QRect(c.x() - 2, c.y() - 2, 4, 4));
    // The name right of the mark, vertically about the mark's middle.
    const int h = briefingTextMeasure().height;
    const int w = briefingTextMeasure().width("Alpha");
    // With a text height of 13 the top lies 2 + 6 = 8 above the mark's centre.
    const Found label = find(img, colour, QRect(c.x() + 4, c.y() - 2 - h / 2, w, h));
    EXPECT_GT(label.count, 10);
    EXPECT_GE(label.bounds.left(), c.x() + 4);
}

// Six IFF values share four colours: 1 and 4 are both red, 3 and 5 both magenta.
INSTANTIATE_TEST_SUITE_P(
    Iffs, BriefingMarkColour,
    ::testing::Values(std::pair{0, qRgb(0, 255, 0)}, std::pair{1, qRgb(255, 0, 0)},
                      std::pair{2, qRgb(0, 0, 255)}, std::pair{3, qRgb(255, 0, 255)},
                      std::pair{4, qRgb(255, 0, 0)}, std::pair{5, qRgb(255, 0, 255)}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName("Colour", p.first);
    }));

// All three groups sit on the same raw point, and each has one reason not to be drawn: a used flag
// of 0, a used flag of 2, or IFF 6, one past the last that has a colour.
TEST(BriefingPicture, FlightGroupsNotDrawnWhenUnusedPointOrUnknownIff) {
    Mission m = Mission::makeNew();
    m.flightGroups = {flightGroupAt("Off", 0, 0, 0, 0), flightGroupAt("Two", 0, 0, 0, 2),
                      flightGroupAt("Iff", 6, 0, 0)};
    m.syncCounts();
    // Tags on the first and third group show that a tag box does not appear for an undrawn group
    // either.
    add(m, {0, EvFlightGroupTag1, 0, 0, 0, 0});
    add(m, {0, EvFlightGroupTag1 + 1, 2, 0, 0, 0});
    const QImage img = DrawBreifing(m, 0, QSize(kW, kH), BriefingDrawOptions{true, true});
    const QPoint c = markOf(m, 0, 0, 0);
    // Reaches 20 pixels left of the centre and 79 right of it, enough for a box and the start of a
    // label.
    const QRect around(c.x() - 20, c.y() - 20, 100, 40);
    for (QRgb colour : {qRgb(0, 255, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 0, 255)})
        EXPECT_EQ(find(img, colour, around).count, 0);
}

TEST(BriefingPicture, TagBoxClosesInFromFourteenToFive) {
    Mission m = Mission::makeNew();
    m.flightGroups = {flightGroupAt("A", 2, -300, 200)};
    m.syncCounts();
    add(m, {100, EvFlightGroupTag1 + 4, 0, 0, 0, 0});
    const QRgb blue = qRgb(0, 0, 255);
    struct Case {
        int t;
        int out;
    };
    // The distance starts at 14 on the tag's own instant and drops by one per time step until it
    // stays at 5: one step gives 13, nine give 14 - 9 = 5, and 200 still give 5.
    for (const Case& c : std::vector<Case>{{100, 14}, {101, 13}, {109, 5}, {300, 5}}) {
        const QImage img = DrawBreifing(m, c.t, QSize(kW, kH), kNoLabels);
        const QPoint p = markOf(m, c.t, -300, 200);
        // Left and top edges at out, right and bottom one inside the far corner.
        const QRect box(p.x() - c.out, p.y() - c.out, 2 * c.out, 2 * c.out);
        // Three extra pixels on every side would reveal a box drawn too large. The mark inside has
        // the same blue but cannot widen the bounds.
        EXPECT_EQ(find(img, blue, box.adjusted(-3, -3, 3, 3)).bounds, box) << c.t;
        EXPECT_EQ(at(img, box.left(), box.top()), blue) << c.t;
        EXPECT_EQ(at(img, box.right(), box.bottom()), blue) << c.t;
        // The pixel just inside the corner is black, so the box is an outline one pixel thick.
        EXPECT_EQ(at(img, box.left() + 1, box.top() + 1), kBlack) << c.t;
    }
    // One step before the tag there is only the mark, 4 by 4 = 16 pixels.
    const QImage before = DrawBreifing(m, 99, QSize(kW, kH), kNoLabels);
    const QPoint p = markOf(m, 99, -300, 200);
    EXPECT_EQ(find(before, blue, QRect(p.x() - 20, p.y() - 20, 41, 41)).count, 16);
}

TEST(BriefingPicture, BandsGridAndBorder) {
    Mission m = Mission::makeNew();
    m.events = TBriefingEventTable{}; // zoom 50 x 50 at (0, 0)
    // A flight group whose mark falls in the title band is covered by it.
    const MapPoint inBand = briefingGeometry(TBriefingScene{}, kW, kH).toMap(320, -8);
    m.flightGroups = {flightGroupAt("Hidden", 0, inBand.x, inBand.y)};
    m.syncCounts();
    const QImage img = DrawBreifing(m, 0, QSize(kW, kH), kNoLabels);
    for (int x : {0, 100, 639}) {
        // The title band has 15 rows, 0 to 14, and the caption band the last 29, which are 451 to
        // 479 here.
        for (int y = 0; y <= 14; ++y)
            EXPECT_EQ(at(img, x, y), kBand) << x << "," << y;
        for (int y = kH - 29; y < kH; ++y)
            EXPECT_EQ(at(img, x, y), kBand) << x << "," << y;
    }
    // The whole picture is searched, so a mark that was moved out of the band instead of covered
    // would be found too.
    EXPECT_EQ(find(img, qRgb(0, 255, 0), img.rect()).count, 0);
    // Border along the map area.
    EXPECT_EQ(at(img, 0, 200), kGrid);
    EXPECT_EQ(at(img, kW - 1, 200), kGrid);
    EXPECT_EQ(at(img, 300, 15), kGrid);
    EXPECT_EQ(at(img, 300, kH - 30), kGrid);
    // The first vertical line lies |frac(left)| briefing units from the left edge.
    const auto g = briefingGeometry(TBriefingScene{}, kW, kH);
    // Lines stand at whole briefing units. A left edge of -6.4 gives 0.4, the distance to the line
    // at -6.
    const double first = std::abs(g.left - std::trunc(g.left));
    const int x1 = rndInt(first * g.kx);
    const int x2 = rndInt((first + 1) * g.kx);
    EXPECT_EQ(at(img, x1, 100), kGrid);
    EXPECT_EQ(at(img, x2, 100), kGrid);
    EXPECT_EQ(at(img, (x1 + x2) / 2, 100), kBlack);
    // The row is counted from the top of the map area, so the band's 15 rows are added.
    const int y1 = rndInt(std::abs(g.top - std::trunc(g.top)) * g.ky) + 15;
    EXPECT_EQ(at(img, 50, y1), kGrid);
}

TEST(BriefingPicture, CentredYellowTitleAndWhiteCaption) {
    Mission m = Mission::makeNew();
    // The length counts the leading ">", which asks for a centred yellow title and is not drawn
    // itself; hence only "Hello" is measured below.
    m.strings[0] = {6, ">Hello"};
    m.strings[1] = {9, "[Caption]"};
    add(m, {0, EvTitleText, 0, 0, 0, 0});
    add(m, {0, EvCaptionText, 1, 0, 0, 0});
    const QImage img = DrawBreifing(m, 0, QSize(kW, kH), kNoLabels);
    const TextMeasure measure = briefingTextMeasure();
    const int w = measure.width("Hello");
    const int left = kW / 2 - w / 2;
    const Found title = find(img, kYellow, QRect(0, 0, kW, 15));
    ASSERT_GT(title.count, 10);
    // A glyph's ink may start a little inside its box, so up to two pixels are allowed.
    EXPECT_GE(title.bounds.left(), left);
    EXPECT_LE(title.bounds.left(), left + 2);
    EXPECT_LT(title.bounds.right(), left + w);
    // White is the colour of a title without ">", so any white here would mean the mark was not
    // understood.
    EXPECT_EQ(find(img, kWhite, QRect(0, 0, kW, 15)).count, 0);
    // The caption is drawn as typed, brackets included, from x = 5.
    const Found caption = find(img, kWhite, QRect(0, kH - 30, kW, 30));
    ASSERT_GT(caption.count, 10);
    EXPECT_GE(caption.bounds.left(), 5);
    EXPECT_LE(caption.bounds.left(), 7);
    // Ink at or past the width of "[Caption" can only come from the closing bracket.
    EXPECT_GE(caption.bounds.right(), 5 + measure.width("[Caption"));
}

// Texts are copied from images kept between frames; they must match drawing in place.
TEST(BriefingPicture, TitleMatchesTextDrawnInPlace) {
    Mission m = Mission::makeNew();
    m.strings[0] = {14, "Wj[g]y| T/F 12"};
    add(m, {0, EvTitleText, 0, 0, 0, 0});
    // Comparing two QImages takes in their format as well as their pixels, so this has to be the
    // format of the drawn picture.
    QImage expected(kW, 15, QImage::Format_RGB32);
    expected.fill(QColor(kBand));
    {
        // The inner block ends the painter before the image is read for the comparison.
        QPainter p(&expected);
        p.setFont(briefingFont());
        p.setPen(QColor(kWhite));
        // drawText takes the baseline, so the font's ascent as y puts the top of the text on row
        // 0.
        p.drawText(5, QFontMetrics(briefingFont()).ascent(), "Wj[g]y| T/F 12");
    }
    // The second round can be served from the kept image, so both the first drawing and a reused
    // one are compared.
    for (int frame = 0; frame < 2; ++frame) {
        const QImage img = DrawBreifing(m, 0, QSize(kW, kH), kNoLabels);
        EXPECT_EQ(img.copy(0, 0, kW, 15), expected) << frame;
    }
}

TEST(BriefingPicture, TextTagsInTheirColourOrThePreviousOne) {
    Mission m = Mission::makeNew();
    m.tags[0] = {4, "Gray"};
    m.tags[1] = {4, "Kept"};
    // The last value is the colour's index: 6 is gray.
    add(m, {0, EvTextTag1, 0, 0, 0, 6});
    add(m, {0, EvTextTag1 + 1, 1, 0, 200, 99});
    const QImage img = DrawBreifing(m, 0, QSize(kW, kH), kNoLabels);
    const auto g = briefingGeometry(BuildBriefingScene(m, 0), kW, kH);
    const TextMeasure measure = briefingTextMeasure();
    const auto box = [&](int x, int y, const std::string& s) {
        // A tag's text starts at its point and is centred on it vertically. Unlike a mark, it gets
        // no kMarkOffset.
        const PixelPoint p = g.toPixel(x, y);
        return QRect(rndInt(p.x), rndInt(p.y) - measure.height / 2, measure.width(s),
                     measure.height);
    };
    const QRgb gray = qRgb(128, 128, 128);
    // The search goes three pixels beyond the text's box so that ink outside it is seen, and the
    // check below then requires the box to hold all of it.
    const Found first = find(img, gray, box(0, 0, "Gray").adjusted(-3, -3, 3, 3));
    ASSERT_GT(first.count, 10);
    EXPECT_TRUE(box(0, 0, "Gray").contains(first.bounds));
    // Colour 99 lies outside the table: the text before it was gray.
    EXPECT_GT(find(img, gray, box(0, 200, "Kept")).count, 10);
}

TEST(BriefingPicture, StopPointNoticeOnlyAtItsInstant) {
    Mission m = Mission::makeNew();
    add(m, {40, EvStopPoint, 0, 0, 0, 0});
    const int w = briefingTextMeasure().width("Stop Point");
    const QRect corner(kW - w, 0, w, 15);
    // The instants on either side, 39 and 41, have to be free of the notice, so it neither starts
    // early nor lingers.
    EXPECT_GT(find(DrawBreifing(m, 40, QSize(kW, kH), kNoLabels), kCyan, corner).count, 10);
    EXPECT_EQ(find(DrawBreifing(m, 41, QSize(kW, kH), kNoLabels), kCyan, corner).count, 0);
    EXPECT_EQ(find(DrawBreifing(m, 39, QSize(kW, kH), kNoLabels), kCyan, corner).count, 0);
}

TEST(BriefingPicture, PreviewTableDrawsItsZoom) {
    Mission m = Mission::makeNew();
    m.flightGroups = {flightGroupAt("A", 0, 512, 0)};
    m.syncCounts();
    const auto preview = previewTable(m.events, 0, kZoomPreviewMessage, 20, 20);
    ASSERT_TRUE(preview);
    // The view comes from the preview table while the flight groups still come from m. The
    // geometry below has to use this same scene, or the mark would be looked for at the zoom of
    // m.events.
    const auto scene = BuildBriefingScene(*preview, m.tags, m.strings, 0);
    const QImage img = DrawBreifing(scene, m, QSize(kW, kH), kNoLabels);
    const auto g = briefingGeometry(scene, kW, kH);
    const PixelPoint p = g.toPixel(512, 0);
    EXPECT_EQ(at(img, rndInt(p.x), rndInt(p.y) + 15), qRgb(0, 255, 0));
}

// Any table a file or the event list can produce, extreme zooms and positions included.
TEST(BriefingPicture, HostileTablesDrawWithoutFault) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> word(-32768, 32767);
    std::uniform_int_distribution<int> type(-2, 36);
    for (int round = 0; round < 60; ++round) {
        Mission m = Mission::makeNew();
        for (int i = 0; i < 20; ++i)
            m.flightGroups.push_back(flightGroupAt("G" + std::to_string(i), word(rng) & 7,
                                                   word(rng), word(rng),
                                                   static_cast<std::int16_t>(word(rng) & 1)));
        m.syncCounts();
        m.tags[3] = {2, "ab"};
        m.events = TBriefingEventTable{};
        // The table is filled directly instead of through InsertBriefingEvent, so its rows are in
        // no time order and hold values unchecked.
        m.events.EventCount = kMaxBriefingEvents;
        // The remainder keeps the sign, so the third value runs from -39 to 39 and the last from
        // -9 to 9. In two rounds of three the fifth value is only -3 to 3, which gives tiny, zero
        // and negative vertical zooms; in the others it takes the full range.
        for (auto& e : m.events.Events)
            e = {static_cast<std::int16_t>(word(rng) & 63),
                 static_cast<std::int16_t>(type(rng)),
                 static_cast<std::int16_t>(word(rng) % 40),
                 static_cast<std::int16_t>(word(rng)),
                 static_cast<std::int16_t>(round % 3 ? word(rng) % 4 : word(rng)),
                 static_cast<std::int16_t>(word(rng) % 10)};
        // Event times run from 0 to 63, so these are the first instant, one in the middle and the
        // last.
        for (int t : {0, 30, 63}) {
            const QImage img = DrawBreifing(m, t, QSize(320, 200), BriefingDrawOptions{true, true});
            EXPECT_EQ(img.size(), QSize(320, 200));
        }
    }
    // Fewer rows than the bands need.
    EXPECT_EQ(DrawBreifing(Mission::makeNew(), 0, QSize(50, 10), {}).size(), QSize(50, 10));
}

TEST(BriefingPicture, ZoomOneAndTwoDrawTheSamePicture) {
    const auto picture = [](int zoom) {
        Mission m = Mission::makeNew();
        m.flightGroups = {flightGroupAt("Far", 1, 20000, 5000),
                          flightGroupAt("Near", 0, -9000, -4000)};
        m.syncCounts();
        m.tags[0] = {5, "Point"};
        add(m,
            {0, EvZoomMap, 0, static_cast<std::int16_t>(zoom), static_cast<std::int16_t>(zoom), 0});
        add(m, {0, EvTextTag1, 0, 3000, 3000, 0});
        add(m, {0, EvFlightGroupTag1, 1, 0, 0, 0});
        // At instant 4 the tag box is still closing in, at 14 - 4 = 10, so the comparison covers
        // its size too.
        return DrawBreifing(m, 4, QSize(kW, kH), BriefingDrawOptions{});
    };
    const QImage one = picture(1);
    EXPECT_EQ(one, picture(2));
    // Zoom 3 has to differ, which shows that the equality above does not come from a picture that
    // ignores zoom.
    EXPECT_NE(one, picture(3));
}

// Every grid line where the drawing steps put it, and nothing else in the grid colour,
// at sizes the mission window gives and for centres either side of 0.
struct GridCase {
    int width, height, centreX, centreY, zoomX, zoomY;
};

class BriefingGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(BriefingGrid, LinesLieWhereTheStepsPutThem) {
    const GridCase c = GetParam();
    Mission m = Mission::makeNew();
    m.events = TBriefingEventTable{};
    add(m, {0, EvMoveMap, 0, static_cast<std::int16_t>(c.centreX),
            static_cast<std::int16_t>(c.centreY), 0});
    add(m, {0, EvZoomMap, 0, static_cast<std::int16_t>(c.zoomX), static_cast<std::int16_t>(c.zoomY),
            0});
    const QImage img = DrawBreifing(m, 0, QSize(c.width, c.height), kNoLabels);
    const auto g = briefingGeometry(BuildBriefingScene(m, 0), c.width, c.height);
    // The border's columns are always there; the set merges a grid line that falls on the border
    // or on another line's pixel.
    std::set<int> columns = {0, c.width - 1};
    for (double v = std::abs(std::fmod(g.left, 1.0)); v < g.spanX; v += 1)
        columns.insert(rndInt(v * g.kx));
    // The map area runs from row 15 to height - 30, which is 450 for a height of 480.
    std::set<int> rows = {15, c.height - 30};
    for (double v = std::abs(std::fmod(g.top, 1.0)); v < g.spanY; v += 1)
        rows.insert(rndInt(v * g.ky) + 15);
    // A row and a column of the map area that no line of the other kind crosses.
    int freeRow = 16;
    // Along a row that is itself a grid line every pixel has the grid colour, so the columns could
    // not be told apart there.
    while (rows.count(freeRow))
        ++freeRow;
    int freeColumn = 1;
    while (columns.count(freeColumn))
        ++freeColumn;
    // Checked both ways: a missing line fails, and so does grid colour where no line belongs.
    for (int x = 0; x < c.width; ++x)
        EXPECT_EQ(at(img, x, freeRow) == kGrid, columns.count(x) == 1) << "column " << x;
    for (int y = 0; y < c.height; ++y) {
        // Rows computed beyond the map area lie under the caption band and must not show, so the
        // bands are left out of the expected lines.
        const bool band = y < 15 || y > c.height - 30;
        EXPECT_EQ(at(img, freeColumn, y) == kGrid, !band && rows.count(y) == 1) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, BriefingGrid,
    ::testing::Values(GridCase{640, 480, 0, 0, 50, 50}, GridCase{399, 218, 0, 0, 6, 5},
                      GridCase{634, 388, 1000, 500, 9, 7}, GridCase{634, 388, -1400, -700, 9, 7},
                      GridCase{774, 407, 30000, -30000, 12, 9}, GridCase{300, 140, 5000, 0, 4, 8}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // The index belongs in the name because two cases have the same size, 634 by 388, and
        // names within a suite have to differ.
        return caseName(i, p.width, p.height);
    }));

// One side of 0 is enough: the result is a null image, not an error.
TEST(BriefingPicture, EmptySizeGivesAnEmptyImage) {
    EXPECT_TRUE(DrawBreifing(Mission::makeNew(), 0, QSize(0, 100), {}).isNull());
}

} // namespace
} // namespace korvane::render
