// What the editor adds to the game's picture stays readable: flight group labels whole
// beside their marks at the map's edges, and the stop and clear notices clear of the title.
// With KORVANE_SCREENSHOT_DIR set the pictures are also written there to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QRect>

#include <string>
#include <vector>

#include "briefing_pixels.h"
#include "case_name.h"
#include "korvane/briefing/geometry.h"
#include "korvane/briefing/scene_fixture.h"
#include "render/briefing_painter.h"

namespace korvane::render {
namespace {

using namespace test;

// A picture that cannot be written fails the test, but the checks after it still run. The
// directory is not created here, so it has to exist.
void keep(const QImage& img, const std::string& name) {
    const QString dir = qEnvironmentVariable("KORVANE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(img.save(QDir(dir).filePath(QString::fromStdString(name) + ".png")));
    }
}

// Pixels within an area that satisfy a test, and their bounds.
struct Found {
    // While count is 0, bounds stays a null rectangle, whose left is 0 and right is -1. Test count
    // before relying on an edge.
    int count = 0;
    QRect bounds;
};
// The clip matters because QImage::pixel may only be asked for points inside the picture. QRect's
// bottom() and right() name the last row and column, hence the <= in both loops. An area wholly
// outside the picture gives count 0.
template <class Test> Found findWhere(const QImage& img, QRect area, Test test) {
    Found f;
    area = area.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(x, y)) {
                ++f.count;
                f.bounds = f.bounds.united(QRect(x, y, 1, 1));
            }
    return f;
}
// at() sets the alpha bits, so colour has to be opaque too, as a value made by qRgb is.
Found find(const QImage& img, QRgb colour, QRect area) {
    return findWhere(img, area, [&](int x, int y) { return at(img, x, y) == colour; });
}
// Where two pictures of one size differ.
Found changed(const QImage& before, const QImage& after, QRect area) {
    // The area is clipped to after alone, so before has to be at least as large.
    return findWhere(after, area,
                     [&](int x, int y) { return at(before, x, y) != at(after, x, y); });
}

int width(const std::string& s) {
    return briefingTextMeasure().width(s);
}

// ---- The notices and the title ----

// A title whose drawn right edge lies at maxRight or just short of it (at most one
// character), left-aligned at x = 5 or centred after a leading ">".
std::string titleReaching(int maxRight, bool centred) {
    const std::string words = "Escort the convoy to the jump point and hold there ";
    std::string text;
    // Gives the first column past the text, with the ">" left out of the measuring. Centred with
    // maxRight 632, a width of 624 gives 320 - 312 + 624 = 632 and is accepted, while 625 gives
    // 633 and is not.
    const auto right = [&](const std::string& t) {
        const int w = width(t);
        return centred ? kW / 2 - w / 2 + w : 5 + w;
    };
    // The next character is measured before it is added, so the text cannot pass maxRight. The
    // words repeat when one round is too short, and the text stays empty if not even one character
    // fits.
    for (std::size_t i = 0; right(text + words[i % words.size()]) <= maxRight; ++i)
        text += words[i % words.size()];
    return centred ? ">" + text : text;
}

// The order doubles as the index into the name table of noticeCaseName, so a new kind needs its
// name at the same position there as well as a case in titleOf.
enum class TitleKind {
    None,
    Short,
    Centred,
    UpToStrs,
    OverStrs,
    CentredOverStrs,
    Across,
    CentredWide
};

// The title and the three notice flags are the input; underBand is the expected outcome.
struct NoticeCase {
    TitleKind title;
    bool stop, boxes, texts;
    bool underBand; // the notices move just under the title band
};

// Left edges of the notices' fixed places, and the gap a title keeps from them.
int stopLeft() {
    // The notices share one right-aligned row, so each left edge is the picture's width less the
    // width of everything from that notice to the right edge. A notice keeps its place whether or
    // not the others are shown. If "Stop Point" measured 70 pixels, it would start at column 570.
    return kW - width("Stop Point");
}
int boxesLeft() {
    return kW - width("Stop Point  Clr FG Boxes");
}
int strsLeft() {
    return kW - width("Stop Point  Clr FG Boxes  Clr Strs");
}
int gap() {
    return width("  ");
}

std::string titleOf(TitleKind kind) {
    switch (kind) {
    case TitleKind::None: return "";
    case TitleKind::Short: return "Patrol";
    case TitleKind::Centred: return ">Operation Korvane";
    // Ends two spaces short of where "Clr Strs" begins.
    case TitleKind::UpToStrs: return titleReaching(strsLeft() - gap() - 1, false);
    // Runs over the place of "Clr Strs" but ends two spaces short of "Clr FG Boxes".
    case TitleKind::OverStrs: return titleReaching(boxesLeft() - gap() - 1, false);
    case TitleKind::CentredOverStrs: return titleReaching(boxesLeft() - gap() - 1, true);
    // The limit is 940 in a picture 640 wide, so this title passes through the places of all three
    // notices and off the right edge.
    case TitleKind::Across: return titleReaching(kW + 300, false);
    // Ending near column 632 leaves about 8 pixels free on either side, as the text is centred.
    case TitleKind::CentredWide: return titleReaching(kW - 8, true);
    }
    return "";
}

// Joins the title kind with the notices shown, so a failing case can be told from its name. Two
// cases with the same title and notices would get the same name, which GoogleTest does not accept
// within a suite.
std::string noticeCaseName(const NoticeCase& c) {
    static const char* const kinds[] = {"None",     "Short",           "Centred", "UpToStrs",
                                        "OverStrs", "CentredOverStrs", "Across",  "CentredWide"};
    const std::string shown =
        std::string(c.stop ? "Stop" : "") + (c.boxes ? "Boxes" : "") + (c.texts ? "Strs" : "");
    return caseName(kinds[static_cast<int>(c.title)], shown.empty() ? "NoNotice" : shown);
}

class BriefingNotices : public ::testing::TestWithParam<NoticeCase> {};

// The same scene is drawn twice, first with the title alone and then with the notice flags set, so
// whatever differs between the two pictures is the notices' doing.
TEST_P(BriefingNotices, NeitherNoticeNorTitleCoversTheOther) {
    const NoticeCase c = GetParam();
    Mission m = Mission::makeNew();
    m.flightGroups.clear();
    m.syncCounts();
    TBriefingScene scene = BuildBriefingScene(m, 0);
    scene.title = titleOf(c.title);
    if (c.title == TitleKind::OverStrs || c.title == TitleKind::CentredOverStrs) {
        // The case is only meaningful when the title does run over "Clr Strs".
        const std::string shown = scene.title.substr(scene.title.starts_with('>') ? 1 : 0);
        // The ">" only asks for centring and is not drawn, so it is stripped before measuring. The
        // left edge follows the same rule as in titleReaching.
        const int left = scene.title.starts_with('>') ? kW / 2 - width(shown) / 2 : 5;
        ASSERT_GT(left + width(shown), strsLeft() + gap());
        ASSERT_LT(left, strsLeft());
    }
    const QImage titleOnly = DrawBreifing(scene, m, QSize(kW, kH), {});
    scene.stopHere = c.stop;
    scene.boxesClearedHere = c.boxes;
    scene.textsClearedHere = c.texts;
    const QImage img = DrawBreifing(scene, m, QSize(kW, kH), {});
    keep(img, "notices_" + noticeCaseName(c));

    // Both tops keep a margin of two pixels: from the picture's top edge, or from row 15, the
    // first row under the title band.
    EXPECT_EQ(briefingNoticesTop(scene, kW), c.underBand ? 17 : 2);
    const int h = briefingTextMeasure().height;
    const QRect band(0, 0, kW, 15);
    // Covers rows 15 to h + 20, so notices that start at row 17 have two spare rows above them and
    // four below.
    const QRect underBand(0, 15, kW, h + 6);
    // Nothing is drawn where the notices are not.
    EXPECT_EQ(changed(titleOnly, img, c.underBand ? band : underBand).count, 0);
    struct Shown {
        bool shown;
        int left;
        const char* text;
        QRgb colour;
    };
    for (const Shown& n : {Shown{c.stop, stopLeft(), "Stop Point", kCyan},
                           Shown{c.boxes, boxesLeft(), "Clr FG Boxes", kYellow},
                           Shown{c.texts, strsLeft(), "Clr Strs", kMagenta}}) {
        if (!n.shown)
            continue;
        const QRect place(n.left, c.underBand ? 17 : 2, width(n.text), h);
        // What the title alone has in that colour is taken off first, since a centred title is
        // yellow like "Clr FG Boxes" and could otherwise pass for the notice.
        EXPECT_GT(find(img, n.colour, place).count, find(titleOnly, n.colour, place).count + 10)
            << n.text;
    }
    // Every pixel of the band that is not its fill colour counts as title. When the notices have
    // moved down there is nothing in the band to compare.
    if (!c.underBand) {
        // The notices' ink and the title's keep apart, so both read.
        const Found title =
            findWhere(titleOnly, band, [&](int x, int y) { return at(titleOnly, x, y) != kBand; });
        const Found notices = changed(titleOnly, img, band);
        if (title.count > 0 && notices.count > 0) {
            // At least two empty columns must lie between them: with the title's last ink in
            // column 100, the notices may start at 103 but not at 102.
            EXPECT_LT(title.bounds.right() + 2, notices.bounds.left());
        }
    }
}

// The leftmost notice shown decides. A title over the place of "Clr Strs" leaves the others in the
// band while that notice is off, but sends all of them down once it is on. With no notice shown,
// the top stays at 2 even beside the widest centred title.
INSTANTIATE_TEST_SUITE_P(
    Titles, BriefingNotices,
    ::testing::Values(NoticeCase{TitleKind::None, true, true, true, false},
                      NoticeCase{TitleKind::Short, true, true, true, false},
                      NoticeCase{TitleKind::Centred, true, true, true, false},
                      NoticeCase{TitleKind::UpToStrs, true, true, true, false},
                      NoticeCase{TitleKind::OverStrs, true, true, false, false},
                      NoticeCase{TitleKind::OverStrs, false, false, true, true},
                      NoticeCase{TitleKind::OverStrs, true, true, true, true},
                      NoticeCase{TitleKind::CentredOverStrs, true, false, false, false},
                      NoticeCase{TitleKind::CentredOverStrs, false, false, true, true},
                      NoticeCase{TitleKind::Across, true, false, false, true},
                      NoticeCase{TitleKind::Across, false, true, false, true},
                      NoticeCase{TitleKind::Across, true, true, true, true},
                      NoticeCase{TitleKind::CentredWide, true, false, false, true},
                      NoticeCase{TitleKind::CentredWide, false, false, false, false}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return noticeCaseName(p);
    }));

// ---- Flight group labels ----

struct PlaceCase {
    // p and q are the mark's centre, and expected is the label's top left corner. The label size
    // is given as numbers, so these cases depend on no font.
    const char* name;
    int p, q, labelWidth;
    QSize picture;
    QPoint expected;
};

class BriefingLabelPlace : public ::testing::TestWithParam<PlaceCase> {};

// The label starts 4 right of the centre if it fits: 606 + 4 + 30 = 640 just does. From 607 it
// would end at 641, so it goes left, to 607 - 4 - 30 = 573. The mark covers p - 2 to p + 1, so at
// 641 it still shows in column 639 and its label is brought inside, while at 642 it is wholly
// outside and the label is not moved.
TEST_P(BriefingLabelPlace, WholeBesideItsMark) {
    const PlaceCase c = GetParam();
    // Vertically, a mark at 17 would put the label at 9, so it moves down to 15; one at 449 moves
    // it up from 441 to 438, ending on row 450, the last above the caption band. With no room on
    // either side the label goes 4 below the centre, or above the mark when the caption band is
    // too near: 85 gives 69, whose last row 81 clears the mark's first row, 83.
    EXPECT_EQ(briefingLabelAt(c.p, c.q, QSize(c.labelWidth, 13), c.picture), c.expected);
}

// Label 13 pixels high: its top lies 8 above the mark's centre unless moved.
INSTANTIATE_TEST_SUITE_P(
    Places, BriefingLabelPlace,
    ::testing::Values(PlaceCase{"Middle", 300, 200, 30, {640, 480}, {304, 192}},
                      PlaceCase{"LeftEdge", 0, 200, 30, {640, 480}, {4, 192}},
                      PlaceCase{"EndsAtTheRightEdge", 606, 200, 30, {640, 480}, {610, 192}},
                      PlaceCase{"OnePastTheRightEdge", 607, 200, 30, {640, 480}, {573, 192}},
                      PlaceCase{"MarkAtTheRightEdge", 639, 200, 30, {640, 480}, {605, 192}},
                      PlaceCase{"MarkPartlyOutRight", 641, 200, 30, {640, 480}, {607, 192}},
                      PlaceCase{"MarkOutRight", 642, 200, 30, {640, 480}, {646, 192}},
                      PlaceCase{"MarkOutLeft", -5, 200, 30, {640, 480}, {-1, 192}},
                      PlaceCase{"NoRoomEitherSide", 75, 60, 90, {150, 120}, {30, 64}},
                      PlaceCase{"NoRoomEitherSideNearTheLeft", 20, 60, 90, {100, 120}, {0, 64}},
                      PlaceCase{"NoRoomEitherSideNearTheCaption", 75, 85, 90, {150, 120}, {30, 69}},
                      PlaceCase{"WiderThanThePicture", 75, 60, 200, {150, 120}, {0, 64}},
                      PlaceCase{"UnderTheTitleBand", 300, 17, 30, {640, 480}, {304, 15}},
                      PlaceCase{"MarkPartlyUnderTheBand", 300, 14, 30, {640, 480}, {304, 15}},
                      PlaceCase{"MarkInTheTitleBand", 300, 12, 30, {640, 480}, {304, 4}},
                      PlaceCase{"AboveTheCaptionBand", 300, 449, 30, {640, 480}, {304, 438}},
                      PlaceCase{"MarkInTheCaptionBand", 300, 454, 30, {640, 480}, {304, 446}},
                      PlaceCase{"RightEdgeUnderTheBand", 630, 16, 30, {640, 480}, {596, 15}},
                      PlaceCase{"MapAreaLowerThanTheLabel", 50, 20, 30, {200, 50}, {54, 12}}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.name);
    }));

enum class Side { Right, Left, Below };

struct LabelCase {
    const char* name;
    int p, q; // wanted mark centre
    BriefingDrawOptions options;
    QSize picture;
    Side side;
};

// The label's pixels: those of its colour outside the mark.
Found labelInk(const QImage& img, QPoint mark) {
    // The mark covers two pixels before its centre and one after it, in both directions. The
    // search takes in the whole picture, so label pixels that stray into a band are found as well.
    const QRect markRect(mark.x() - 2, mark.y() - 2, 4, 4);
    return findWhere(img, img.rect(), [&](int x, int y) {
        return !markRect.contains(x, y) && at(img, x, y) == kGreen;
    });
}

// The flight group has IFF 0, whose green is the colour labelInk looks for.
Mission oneFlightGroup(int rawX, int rawY) {
    Mission m = Mission::makeNew();
    m.flightGroups = {fixture::flightGroupAt("Escort Alpha", 0, rawX, rawY)};
    m.flightGroups[0].setCraftType(5); // T/F
    m.syncCounts();
    return m;
}

class BriefingLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(BriefingLabel, ReadsWholeInThePicture) {
    const LabelCase c = GetParam();
    // The probe mission serves only to get the view's geometry, which is needed to turn the wanted
    // pixel into a raw point for the real mission.
    const Mission probe = oneFlightGroup(0, 0);
    const auto g =
        briefingGeometry(BuildBriefingScene(probe, 0), c.picture.width(), c.picture.height());
    // toPixel's row lacks kMarkOffset, so it is taken off before the way back to the map and added
    // again for mark below.
    const MapPoint raw = g.toMap(c.p, c.q - kMarkOffset);
    const Mission m = oneFlightGroup(raw.x, raw.y);
    const PixelPoint pt = g.toPixel(raw.x, raw.y);
    const QPoint mark(rndInt(pt.x), rndInt(pt.y) + kMarkOffset);
    // Raw points are whole numbers, so the way to the map and back may miss the wanted pixel
    // slightly. Later checks use mark, the centre really drawn, not c.p and c.q.
    ASSERT_LE(std::abs(mark.x() - c.p), 1);
    ASSERT_LE(std::abs(mark.y() - c.q), 1);

    const QImage img = DrawBreifing(m, 0, c.picture, c.options);
    keep(img, std::string("label_") + c.name);
    EXPECT_EQ(at(img, mark.x(), mark.y()), kGreen) << "the mark stays at its point";
    const Found ink = labelInk(img, mark);
    ASSERT_GT(ink.count, 10);
    // The map area starts at row 15 and ends above the 29 caption rows, and 15 + 29 = 44. For a
    // height of 480 that leaves rows 15 to 450.
    EXPECT_TRUE(QRect(0, 15, c.picture.width(), c.picture.height() - 44).contains(ink.bounds))
        << "inside the map area";
    // As many pixels as the label drawn in the middle of a large picture: none cut off.
    const auto big = briefingGeometry(BuildBriefingScene(probe, 0), kW, kH);
    // The same label with the same options, drawn where nothing crowds it. Comparing pixel counts
    // shows a cut label without knowing the glyphs.
    const QImage free = DrawBreifing(probe, 0, QSize(kW, kH), c.options);
    const PixelPoint centre = big.toPixel(0, 0);
    const Found whole = labelInk(free, QPoint(rndInt(centre.x), rndInt(centre.y) + kMarkOffset));
    switch (c.side) {
    case Side::Right:
        EXPECT_EQ(ink.count, whole.count);
        EXPECT_GE(ink.bounds.left(), mark.x() + 4);
        break;
    case Side::Left:
        EXPECT_EQ(ink.count, whole.count);
        // The label's box ends 4 before the centre, so its last column is at most mark.x() - 5.
        EXPECT_LT(ink.bounds.right(), mark.x() - 4);
        break;
    case Side::Below:
        // No room beside the mark on either side: under it, about its middle.
        EXPECT_EQ(ink.count, whole.count);
        // The mark's last row is mark.y() + 1. Reaching past the mark on both sides shows that the
        // label is centred under it rather than set beside it.
        EXPECT_GT(ink.bounds.top(), mark.y() + 1);
        EXPECT_LT(ink.bounds.left(), mark.x() - 2);
        EXPECT_GT(ink.bounds.right(), mark.x() + 1);
        break;
    }
}

// The first flag shows names and the second craft types, so kBoth gives the widest label.
constexpr BriefingDrawOptions kNames{true, false};
constexpr BriefingDrawOptions kTypes{false, true};
constexpr BriefingDrawOptions kBoth{true, true};

// The side depends on the label's width as well as the mark: at kW - 40 the craft type alone still
// fits on the right, while name and type together go left.
INSTANTIATE_TEST_SUITE_P(
    Marks, BriefingLabel,
    ::testing::Values(LabelCase{"NamesMiddle", 320, 240, kNames, {kW, kH}, Side::Right},
                      LabelCase{"NamesLeftEdge", 2, 240, kNames, {kW, kH}, Side::Right},
                      LabelCase{"NamesRightEdge", kW - 6, 240, kNames, {kW, kH}, Side::Left},
                      LabelCase{"NamesMarkOnTheBorder", kW - 1, 240, kNames, {kW, kH}, Side::Left},
                      LabelCase{"TypesRightEdge", kW - 3, 100, kTypes, {kW, kH}, Side::Left},
                      LabelCase{"TypesNearRightEdge", kW - 40, 100, kTypes, {kW, kH}, Side::Right},
                      LabelCase{"BothRightEdge", kW - 40, 300, kBoth, {kW, kH}, Side::Left},
                      LabelCase{"BothUnderTitle", 320, 17, kBoth, {kW, kH}, Side::Right},
                      LabelCase{"BothRightEdgeUnderTitle", kW - 4, 17, kBoth, {kW, kH}, Side::Left},
                      LabelCase{"NamesAboveCaption", 100, kH - 31, kNames, {kW, kH}, Side::Right},
                      LabelCase{"BothNarrowPicture", 60, 60, kBoth, {120, 120}, Side::Below}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.name);
    }));

} // namespace
} // namespace korvane::render
