// The pictures of the mission map and the briefing map, checked pixel by pixel.
#include <QImage>
#include <gtest/gtest.h>
#include <random>
#include <set>

#include "render/briefing_map_painter.h"
#include "render/map_canvas.h"
#include "render/mission_map_painter.h"

using namespace korvane;
using namespace korvane::maps;
using korvane::render::PaintMap;

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kWholeLine = qRgb(128, 0, 0);
const QRgb kHalfLine = qRgb(64, 0, 0);

TFlightGroup pointAt(int iff, int x, int y, int craft = 1) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setName("Alpha");
    fg.setIff(static_cast<std::uint8_t>(iff));
    fg.setCraftType(static_cast<std::uint8_t>(craft));
    fg.setPointX(0, static_cast<std::int16_t>(x));
    fg.setPointY(0, static_cast<std::int16_t>(y));
    fg.setPointUsed(0, 1);
    fg.setPointX(14, static_cast<std::int16_t>(x));
    fg.setPointY(14, static_cast<std::int16_t>(y));
    fg.setPointUsed(14, 1);
    return fg;
}

MissionMapFilter noGrid() {
    MissionMapFilter f;
    f.grid = false;
    f.active[0] = true;
    return f;
}

int countColour(const QImage& img, QRect r, QRgb c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.rect().contains(x, y) && img.pixel(x, y) == c)
                ++n;
    return n;
}

// The bounding box of the pixels of colour c.
QRect extent(const QImage& img, QRect within, QRgb c) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (img.pixel(x, y) == c)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

TEST(MapCanvasText, EveryPathDrawsTheSameGlyphsAndClipsAtTheEdges) {
    const std::string text = "Alpha - SP1 \xC4\xFF";
    const QRgb white = qRgb(255, 255, 255);
    auto draw = [&](int w, int h, int left, int top) {
        render::MapCanvas c(w, h, render::mapGlyphs());
        c.fill(kBlack);
        c.text(left, top, text, white);
        return c.take();
    };
    const QImage inside = draw(384, 283, 20, 20);
    ASSERT_GT(countColour(inside, inside.rect(), white), 40);
    // Another line length takes the pixel-by-pixel path.
    const QImage narrow = draw(120, 40, 20, 20);
    // Over the top-left corner and past the bottom-right one.
    const QImage corner = draw(384, 283, -7, -6);
    const QImage far = draw(384, 283, 330, 275);
    // Each pixel of a picture against the inside one moved by (dx, dy).
    auto sameAs = [&](const QImage& img, int dx, int dy) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QPoint from(x + dx, y + dy);
                const QRgb expected = inside.rect().contains(from) ? inside.pixel(from) : kBlack;
                if (img.pixel(x, y) != expected)
                    return testing::AssertionFailure() << "pixel " << x << "," << y;
            }
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(sameAs(narrow, 0, 0));
    EXPECT_TRUE(sameAs(corner, 27, 26));
    EXPECT_TRUE(sameAs(far, -310, -255));
}

TEST(MissionMapPicture, HasTheViewsSizeAndIsBlackWithNothingToDraw) {
    const QImage img = PaintMap(std::span<const TFlightGroup>{}, MissionMapView{}, noGrid());
    EXPECT_EQ(img.size(), QSize(384, 283));
    EXPECT_EQ(countColour(img, img.rect(), kBlack), 384 * 283);
}

TEST(MissionMapPicture, TheFixedDotOfRawOneSixtyCoversFourByFourAround230By170) {
    const std::vector<TFlightGroup> groups{pointAt(0, 160, 160)};
    const QImage img = PaintMap(groups, MissionMapView{}, noGrid());
    EXPECT_EQ(extent(img, {200, 150, 33, 40}, kGreen), QRect(228, 168, 4, 4));
    // The label starts two pixels right of the dot: "Alpha - SP1" in the IFF colour.
    const QRect label = extent(img, {232, 150, 150, 40}, kGreen);
    EXPECT_GE(label.left(), 234);
    EXPECT_LE(label.left(), 236);
    EXPECT_GT(label.width(), 30);
    EXPECT_LT(label.top(), 170);
    EXPECT_GT(label.bottom(), 165);
}

TEST(MissionMapPicture, APointOnTheLeftEdgeIsNotDrawn) {
    const std::vector<TFlightGroup> groups{pointAt(0, -800, 0)};
    const QImage img = PaintMap(groups, MissionMapView{}, noGrid());
    EXPECT_EQ(countColour(img, img.rect(), kGreen), 0);
}

TEST(MissionMapPicture, RelativeDotsDrawAStarDestroyerAt62By46) {
    const std::vector<TFlightGroup> groups{pointAt(1, 0, 0, 53)};
    MissionMapFilter f = noGrid();
    f.relativeDots = true;
    const QImage img = PaintMap(groups, MissionMapView{}, f);
    // Centre (192, 141.5) rounds to (192, 142).
    EXPECT_EQ(extent(img, {100, 100, 125, 80}, kRed), QRect(161, 119, 62, 46));
}

TEST(MissionMapPicture, LaterGroupsCoverEarlierOnesAndAnUnknownIffIsGrey) {
    const std::vector<TFlightGroup> groups{pointAt(0, 0, 0), pointAt(1, 0, 0), pointAt(12, 480, 0)};
    const QImage img = PaintMap(groups, MissionMapView{}, noGrid());
    EXPECT_EQ(img.pixel(192, 142), kRed);
    EXPECT_EQ(countColour(img, {188, 138, 8, 8}, kGreen), 0);
    // 3 display units right: x = 8 x 38.4 = 307.2.
    EXPECT_EQ(img.pixel(307, 142), kGrey);
}

TEST(MissionMapPicture, GridLinesByZoom) {
    MissionMapFilter f = noGrid();
    f.grid = true;
    MissionMapView view;
    QImage img = PaintMap(std::span<const TFlightGroup>{}, view, f);
    EXPECT_EQ(img.pixel(0, 105), kWholeLine);  // -5
    EXPECT_EQ(img.pixel(19, 105), kHalfLine);  // -4.5
    EXPECT_EQ(img.pixel(38, 105), kWholeLine); // -4
    EXPECT_EQ(img.pixel(100, 0), kWholeLine);  // horizontal -5
    EXPECT_EQ(img.pixel(100, 14), kHalfLine);  // horizontal -4.5
    EXPECT_EQ(img.pixel(30, 105), kBlack);
    // Labels of whole lines at zoom 90: text pixels beside the line near the top.
    EXPECT_GT(countColour(img, {28, 1, 9, 12}, kWholeLine), 3);
    // Zoom 88: no labels, and zoom 80: no half lines.
    view.setZoom(88);
    img = PaintMap(std::span<const TFlightGroup>{}, view, f);
    const double s = view.scaleH();
    const int x1 = static_cast<int>(s) + 1; // between the first two lines
    EXPECT_EQ(countColour(img, {x1 - 10 + 2, 2, 6, 10}, kWholeLine), 0);
    view.setZoom(80);
    img = PaintMap(std::span<const TFlightGroup>{}, view, f);
    EXPECT_EQ(img.pixel(10, 105), kBlack); // 19.2 x 0.5 rounded
    EXPECT_EQ(img.pixel(19, 105), kWholeLine);
}

TEST(MissionMapPicture, TheXZPlanesRowsFollowZ) {
    MissionMapFilter f = noGrid();
    f.grid = true;
    MissionMapView view;
    view.setAxis(1);              // X/Z, every origin -5
    view.setOrigin(CoordY, -4.5); // Y is not shown: it must not move a line
    view.scrollV(7);              // Z from 3.5
    const QImage img = PaintMap(std::span<const TFlightGroup>{}, view, f);
    // Rows from the origin's fraction 0.5: Z 4 at 14.15 (whole), 4.5 at 28.3
    // (half), 5 at 42.45 (whole); none at the top edge.
    EXPECT_EQ(img.pixel(100, 0), kBlack);
    EXPECT_EQ(img.pixel(100, 14), kWholeLine);
    EXPECT_EQ(img.pixel(100, 28), kHalfLine);
    EXPECT_EQ(img.pixel(100, 42), kWholeLine);
}

TEST(BriefingMapPicture, ShownGroupsAreFourByFourSquaresAndHiddenOnesAreNot) {
    BriefingMapModel m;
    m.open({pointAt(0, 0, 0), pointAt(1, 512, 0), pointAt(0, 0, 512)});
    m.groups()[2].setPointUsed(14, 2);
    m.grid = false;
    m.selectGroup(1); // centres on (2, 0): X0 = -3, Y0 = -5
    ASSERT_DOUBLE_EQ(m.view().x0(), -3);
    QImage img = PaintMap(m);
    EXPECT_EQ(img.size(), QSize(384, 283));
    // (0, 0) is at (3 x 38.4, 5 x 28.3) = (115.2, 141.5) -> (115, 142).
    EXPECT_EQ(extent(img, {100, 120, 18, 40}, kGreen), QRect(113, 140, 4, 4));
    EXPECT_EQ(extent(img, {170, 120, 26, 40}, kRed), QRect(190, 140, 4, 4));
    EXPECT_GT(countColour(img, {196, 125, 60, 25}, kRed), 10); // its name
    EXPECT_EQ(countColour(img, {100, 150, 40, 60}, kGreen), 0);
    m.iffShown[1] = false;
    img = PaintMap(m);
    EXPECT_EQ(countColour(img, img.rect(), kRed), 0);
}

TEST(BriefingMapPicture, GridLabelsOnlyAboveZoom241AndFiveUnitStepsAtOrBelow230) {
    BriefingMapModel m;
    m.open({});
    QImage img = PaintMap(m);
    EXPECT_EQ(img.pixel(0, 105), kWholeLine);
    EXPECT_EQ(img.pixel(19, 105), kHalfLine);
    EXPECT_GT(countColour(img, {28, 1, 9, 12}, kWholeLine), 3);
    m.view().setZoom(230); // span 26, from -18
    img = PaintMap(m);
    const double sx = m.view().sx();
    EXPECT_EQ(img.pixel(0, 105), kWholeLine);
    EXPECT_EQ(img.pixel(static_cast<int>(sx * 5 + 0.5), 105), kWholeLine);
    EXPECT_EQ(countColour(img, {1, 2, static_cast<int>(sx * 5) - 2, 100}, kHalfLine), 0);
    EXPECT_EQ(countColour(img, {2, 2, static_cast<int>(sx * 5) - 4, 12}, kWholeLine), 0);
}

// Records of random bytes (names without an end, IFF and craft types past the tables,
// points far out) in every plane and at the zoom limits: every pixel is black, grid or
// one of the IFF colours, and nothing outside a table or the picture is touched.
TEST(MapPictures, HostileRecordsDrawOnlyTheirColours) {
    std::mt19937 random(20240611);
    std::vector<TFlightGroup> groups(255);
    for (TFlightGroup& fg : groups) {
        for (auto& b : fg.raw)
            b = static_cast<std::uint8_t>(random());
        for (int k = 0; k < TFlightGroup::PointCount; ++k) {
            if (random() % 2)
                fg.setPointUsed(k, 1);
            const int spread = random() % 4 == 0 ? 32768 : 9000;
            fg.setPointX(k, static_cast<std::int16_t>(int(random() % (2 * spread)) - spread));
            fg.setPointY(k, static_cast<std::int16_t>(int(random() % (2 * spread)) - spread));
        }
    }
    std::set<QRgb> palette{kBlack, kWholeLine, kHalfLine, kGrey};
    for (int iff = 0; iff < 6; ++iff)
        palette.insert(render::mapIffColour(iff).rgb());
    // Only palette colours, and some flight group drawn.
    auto onlyPalette = [&](const QImage& img) {
        int groupPixels = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (!palette.count(c))
                    return false;
                groupPixels += c != kBlack && c != kWholeLine && c != kHalfLine;
            }
        return groupPixels > 100;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (int zoom : {0, 45, 80}) {
            MissionMapView view;
            view.setAxis(axis);
            view.setZoom(zoom);
            MissionMapFilter f;
            f.active.fill(true);
            f.allForCurrent = true;
            f.selected = 7;
            for (bool relative : {false, true}) {
                f.relativeDots = relative;
                const QImage img = PaintMap(groups, view, f);
                EXPECT_EQ(img.size(), QSize(384, 283));
                EXPECT_TRUE(onlyPalette(img)) << "axis " << axis << " zoom " << zoom;
            }
        }
    }
    BriefingMapModel brief;
    brief.open(groups);
    for (int zoom : {0, 128, 200}) {
        brief.view().setZoom(zoom);
        const QImage img = PaintMap(brief);
        EXPECT_EQ(img.size(), QSize(384, 283));
        EXPECT_TRUE(onlyPalette(img)) << "briefing zoom " << zoom;
    }
}

} // namespace
