// korvane-cli render-map: the map as the dialog opens it, or in a plane and at a zoom.
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

#include "case_name.h"
#include "cli/command.h"
#include "file_fixture.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

// Saves a mission with a single start point and runs the command within the test program. The
// tests for views and for bad arguments derive from this class to add their parameters.
class RenderMapCli : public test::FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        Mission m = Mission::makeNew();
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setPointX(0, 160); // start point 1 at (1, 1, 0) display units
        fg.setPointY(0, 160);
        fg.setPointUsed(0, 1);
        m.flightGroups.push_back(fg);
        m.syncCounts();
        saveMission(m, tie());
    }
    std::string tie() const { return (dir_ / "one.tie").string(); }
    std::string png() const { return (dir_ / "map.png").string(); }

    int run(const cli::Args& args) {
        // Emptied before each run, so the streams hold the output of the last one alone.
        out_.str({});
        err_.str({});
        return cli::runCli(args, out_, err_);
    }

    std::ostringstream out_, err_;
};

struct ViewCase {
    std::vector<std::string> options;
    QPoint dot; // where the green dot's centre lies
};

class RenderMapViews : public RenderMapCli, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(RenderMapViews, DrawsTheStartPointWhereTheDialogWould) {
    cli::Args args{"render-map", tie(), png()};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    ASSERT_EQ(run(args), 0) << err_.str();
    const QImage img(QString::fromStdString(png()));
    // Has to stop the test on a mismatch, as the pixel positions below are valid only in a picture
    // of this size.
    ASSERT_EQ(img.size(), QSize(384, 283));
    const QPoint c = GetParam().dot;
    // The 4 x 4 fixed dot spans c - 2 to c + 1.
    EXPECT_EQ(img.pixel(c.x() - 2, c.y() - 2), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(c.x() + 1, c.y() + 1), qRgb(0, 255, 0));
    // One pixel to the left of the dot and one below it must not be green. Together with the two
    // corners this fixes the dot's place and keeps it from growing in those directions.
    EXPECT_NE(img.pixel(c.x() - 3, c.y()), qRgb(0, 255, 0));
    EXPECT_NE(img.pixel(c.x(), c.y() + 2), qRgb(0, 255, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Options, RenderMapViews,
    ::testing::Values(
        // Opening: centred on the start point, origins -4: (5 x 38.4, 5 x 28.3).
        ViewCase{{}, {192, 142}},
        // Axis X/Z re-centres on 0: X 1 at 6 x 38.4, Z 0 at 5 x 28.3.
        ViewCase{{"--axis", "X/Z"}, {230, 142}},
        // Zoom 95 keeps the centre: origins -1.5, span 5: (2.5 x 76.8, 2.5 x 56.6).
        ViewCase{{"--zoom", "95"}, {192, 142}},
        ViewCase{{"--axis", "Y/Z", "--zoom", "95"}, {269, 142}}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(i, joined(p.options));
    }));

TEST_F(RenderMapCli, SaysWhatItDrew) {
    // The options are given in the opposite order to the output, which names the plane first and
    // then the zoom.
    ASSERT_EQ(run({"render-map", tie(), png(), "--zoom", "80", "--axis", "X/Z"}), 0);
    EXPECT_EQ(out_.str(), png() + ": X/Z, zoom 80, 384x283\n");
}

struct BadArgs {
    std::vector<std::string> args;
    const char* message;
};
class RenderMapBadArgs : public RenderMapCli, public ::testing::WithParamInterface<BadArgs> {};

TEST_P(RenderMapBadArgs, FailWithStatusTwoAndWriteNothing) {
    cli::Args args{"render-map"};
    // TIE and PNG are replaced by real paths here because the parameters are created before the
    // fixture has a scratch folder. Other words, such as missing.tie, are passed on as they are.
    for (const std::string& a : GetParam().args)
        args.push_back(a == "TIE" ? tie() : a == "PNG" ? png() : a);
    EXPECT_EQ(run(args), 2);
    EXPECT_NE(err_.str().find(GetParam().message), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(png()));
}

// The zoom cases lie just outside both ends of the range, -1 and 100, and a word that is no number
// gets the same message. A plane is accepted only in its listed spelling, so Z/X is refused
// although X/Z exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderMapBadArgs,
    ::testing::Values(BadArgs{{"TIE"}, "usage: korvane-cli render-map"},
                      BadArgs{{"TIE", "PNG", "--axis", "Z/X"}, "--axis takes X/Y, X/Z or Y/Z"},
                      BadArgs{{"TIE", "PNG", "--zoom", "100"}, "from 0 to 99"},
                      BadArgs{{"TIE", "PNG", "--zoom", "-1"}, "from 0 to 99"},
                      BadArgs{{"TIE", "PNG", "--zoom", "ten"}, "from 0 to 99"},
                      BadArgs{{"TIE", "PNG", "--zoom"}, "usage: korvane-cli render-map"},
                      BadArgs{{"TIE", "PNG", "--relative"}, "usage: korvane-cli render-map"},
                      BadArgs{{"missing.tie", "PNG"}, "File not found"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(i, joined(p.args));
    }));

TEST_F(RenderMapCli, ATruncatedMissionIsAnErrorAndNoPicture) {
    const Bytes whole = readFile(tie());
    // The file is replaced by its own first 300 bytes. They come from the copy in memory, so
    // overwriting the source does no harm.
    writeFileAtomic(tie(), std::span(whole).first(300));
    EXPECT_EQ(run({"render-map", tie(), png()}), 2);
    EXPECT_FALSE(err_.str().empty());
    EXPECT_FALSE(fs::exists(png()));
}

} // namespace
