/*
 * Renders briefings to PNG files by calling runCli within the test program, with string streams in
 * place of stdout and stderr. SetUp saves a small mission and loads it back; the command reads the
 * file while the tests pass the loaded copy to the painter, and the two pictures must agree pixel
 * for pixel. The failing cases check the status, the message and that no picture appears or is
 * overwritten.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <sstream>

#include "cli/command.h"
#include "file_fixture.h"
#include "korvane/briefing/geometry.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"
#include "render/briefing_painter.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;

struct Result {
    int status;
    std::string out, err;
};

// Both streams are captured apart from each other, so a test can tell a result from an error. The
// status is what the program would exit with.
Result run(const cli::Args& args) {
    std::ostringstream out, err;
    const int status = cli::runCli(args, out, err);
    return {status, out.str(), err.str()};
}

// A mission with one green flight group tagged at 0 and a text from 726 on.
Mission sample() {
    Mission m = Mission::makeNew();
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setName("Red One");
    fg.setCraftType(2);
    // DefaultSizeAndLabelsDrawTheTabsPicture looks for green near this point, (300, -200), so the
    // numbers must change in both places.
    fg.setPointX(TFlightGroup::BriefingPoint, 300);
    fg.setPointY(TFlightGroup::BriefingPoint, -200);
    fg.setPointUsed(TFlightGroup::BriefingPoint, 1);
    m.flightGroups.push_back(fg);
    m.syncCounts();
    // The number is the length, 4 for "Goal". The text event at 726 names this entry by its index,
    // 0.
    m.tags[0] = {4, "Goal"};
    EXPECT_TRUE(InsertBriefingEvent(m.events, {0, EvFlightGroupTag1, 0, 0, 0, 0}));
    // Nothing shows this text before 726, so the pictures for 0 and 726 differ and drawing the
    // wrong time would fail the comparison.
    EXPECT_TRUE(InsertBriefingEvent(m.events, {726, EvTextTag1, 0, -500, 300, 7}));
    return m;
}

class RenderBriefingCli : public test::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        mission_ = sample();
        saveMission(mission_, path("m.tie"));
        // Saving packs the briefing, so the mission built in memory may differ from the one in the
        // file. Loading it back gives the painter the same input as the command.
        mission_ = loadMission(path("m.tie"));
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    // The PNG korvane-cli wrote, compared with the painter's own picture.
    void expectSameAsPainter(const char* file, int t, QSize size,
                             const render::BriefingDrawOptions& options) const {
        const QImage written(QString::fromStdString(path(file)));
        // Stops the helper if the file is missing or unreadable. An ASSERT leaves only the
        // function it stands in, so the calling test goes on.
        ASSERT_FALSE(written.isNull());
        EXPECT_EQ(written.size(), size);
        const QImage expected = render::DrawBreifing(mission_, t, size, options);
        // QImage treats pictures of different pixel formats as unequal, and a loaded PNG need not
        // come in the painter's format.
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected);
    }

    Mission mission_;
};

TEST_F(RenderBriefingCli, DefaultSizeAndLabelsDrawTheTabsPicture) {
    const Result r = run({"render-briefing", path("m.tie"), "0", path("out.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("640x480"), std::string::npos);
    // The first flag is for names and the second for types, so without options names are drawn and
    // types are not.
    expectSameAsPainter("out.png", 0, QSize(640, 480), render::BriefingDrawOptions{true, false});
    const QImage img(QString::fromStdString(path("out.png")));
    const auto g = briefingGeometry(BuildBriefingScene(mission_, 0), 640, 480);
    const PixelPoint p = g.toPixel(300, -200);
    // Looks 15 pixels below the group's point for its green. This doesn't depend on the painter's
    // picture, so it fails even if both pictures are equally blank. The OR makes the pixel opaque,
    // as qRgb's colours are.
    EXPECT_EQ(img.pixel(rndInt(p.x), rndInt(p.y) + 15) | 0xff000000u, qRgb(0, 255, 0));
}

TEST_F(RenderBriefingCli, SizeLabelsAndTimeAsTheDisplayShowsIt) {
    struct Case {
        cli::Args extra;
        QSize size;
        render::BriefingDrawOptions options;
    };
    // Naming one kind of label replaces the default instead of adding to it: --types alone turns
    // names off, and both options are needed to get both.
    const std::vector<Case> cases = {
        {{"--size", "320x200", "--types"}, {320, 200}, {false, true}},
        {{"--names", "--types"}, {640, 480}, {true, true}},
        {{"--no-labels", "--size", "100x60"}, {100, 60}, {false, false}},
    };
    for (const Case& c : cases) {
        // Two spellings of one time: at 12 ticks a second, 1:00.50 is 60.5 x 12 = 726.
        for (const std::string time : {"726", "1:00.50"}) {
            cli::Args args = {"render-briefing", path("m.tie"), time, path("out.png")};
            args.insert(args.end(), c.extra.begin(), c.extra.end());
            const Result r = run(args);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_NE(r.out.find("726 ticks"), std::string::npos) << r.out;
            expectSameAsPainter("out.png", 726, c.size, c.options);
        }
    }
}

TEST_F(RenderBriefingCli, ErrorsLeaveNoFileAndKeepAnOldOne) {
    struct Case {
        cli::Args args;
        std::string message;
    };
    // A time can fail in two ways: 40000 and -1 are read as numbers but lie out of range, while
    // "soon" is not a time at all. Sizes are split likewise, since 0x10 has the right form but a
    // width of 0.
    const std::vector<Case> cases = {
        {{"render-briefing", path("none.tie"), "0", path("out.png")}, "File not found"},
        {{"render-briefing", path("m.tie"), "0", path("out.png"), "--size", "0x10"},
         "--size takes 1 to"},
        {{"render-briefing", path("m.tie"), "0", path("out.png"), "--size", "wide"},
         "is not a size"},
        {{"render-briefing", path("m.tie"), "40000", path("out.png")}, "Range check error"},
        {{"render-briefing", path("m.tie"), "-1", path("out.png")}, "Range check error"},
        {{"render-briefing", path("m.tie"), "soon", path("out.png")}, "is not a time"},
        // One digit after the dot would read as hundredths; seconds stop at 59.
        {{"render-briefing", path("m.tie"), "0:1.5", path("out.png")}, "is not a time"},
        {{"render-briefing", path("m.tie"), "1:70.00", path("out.png")}, "is not a time"},
        {{"render-briefing", path("m.tie"), "0"}, "usage:"},
        {{"render-briefing", path("m.tie"), "0", path("out.png"), "--bogus"}, "usage:"},
        {{"render-briefing", path("m.tie"), "0", path("out.png"), "--size"}, "usage:"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // No case may create out.png, so the file can't be left over from an earlier turn of the
        // loop.
        EXPECT_FALSE(fs::exists(path("out.png"))) << c.message;
    }
    // Three bytes that are no picture stand for an older file. A failed run must leave them as
    // they are, so the target can't be opened for writing before the mission has loaded.
    writeFileAtomic(path("old.png"), Bytes{1, 2, 3});
    EXPECT_EQ(run({"render-briefing", path("none.tie"), "0", path("old.png")}).status, 2);
    EXPECT_EQ(readFile(path("old.png")), (Bytes{1, 2, 3}));
}

TEST_F(RenderBriefingCli, ATruncatedFileIsRefused) {
    const Bytes all = readFile(path("m.tie"));
    // Even a mission without groups takes 1520 bytes, so 300 end well before the file is complete.
    writeFileAtomic(path("cut.tie"), std::span(all.data(), 300));
    const Result r = run({"render-briefing", path("cut.tie"), "0", path("out.png")});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.empty());
    EXPECT_FALSE(fs::exists(path("out.png")));
}

} // namespace
} // namespace korvane
