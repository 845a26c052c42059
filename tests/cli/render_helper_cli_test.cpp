// korvane-cli holds no Qt: its render commands run korvane-cli-render, found beside it
// (a build folder) or where the install puts it, by korvane-cli's own location only.
// The real programs run here, copied into the layouts they are installed in.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"
#include "program_run.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using Args = std::vector<std::string>;

using test::shellQuoted;
using test::slurp;

// Takes the usage text from cli::commands(), so the expected output follows a change of wording
// there. An unknown name gives "(no NAME)", which fails the comparison with a readable text.
std::string usageOf(const std::string& name) {
    for (const auto& c : cli::commands())
        if (c.name == name)
            return c.usage;
    return "(no " + name + ")";
}

// Each test starts with a folder work that holds m.tie and is the current folder of its runs, so
// bare names such as m.tie and map.png resolve there. Copied programs go into other folders, which
// keeps the two apart.
class RenderHelper : public test::ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        fs::create_directories(dir_ / "work");
        Mission m = Mission::makeNew();
        saveMission(m, dir_ / "work" / "m.tie");
    }

    // Runs program in the folder work, with `extraPath` first on PATH.
    test::CliResult run(const fs::path& program, const Args& args,
                        const std::string& extraPath = "") {
        return test::runProgram(program, args, dir_ / "work", dir_, extraPath);
    }

    // Copies a program into folder (below the scratch folder) and returns its new path.
    fs::path place(const char* program, const fs::path& folder) {
        fs::create_directories(dir_ / folder);
        const fs::path to = dir_ / folder / fs::path(program).filename();
        fs::copy_file(program, to);
        return to;
    }

    // A korvane-cli-render that only leaves a mark: it must never be the one run.
    void placeDecoy(const fs::path& folder) {
        fs::create_directories(dir_ / folder);
        const fs::path decoy = dir_ / folder / "korvane-cli-render";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it can be run. The mark goes to dir_ itself, one place for all decoys.
        std::ofstream(decoy) << "#!/bin/sh\ntouch " << shellQuoted((dir_ / "decoy-ran").string())
                             << "\n";
        // A file made by ofstream gets no execute permission. Without this a search could pass
        // over the decoy, and its missing mark would prove nothing.
        fs::permissions(decoy, fs::perms::owner_all);
    }
};

TEST_F(RenderHelper, PassesOutputErrorsAndStatusThrough) {
    struct Case {
        Args args;
        int status;
        std::string out, err;
    };
    // The failure messages print args[0] and args[1], so a case needs at least two arguments. The
    // third case leaves out the output name and expects the usage line with status 2.
    const std::vector<Case> cases{
        {{"render-map", "m.tie", "map.png"}, 0, "map.png: X/Y, zoom 90, 384x283\n", ""},
        {{"render-map", "gone.tie", "map.png"}, 2, "", "gone.tie: File not found\n"},
        {{"render-map", "m.tie"}, 2, "", "usage: korvane-cli " + usageOf("render-map") + "\n"},
        {{"render-briefing", "m.tie", "0", "b.png", "--size", "64x48"},
         0,
         "Briefing at 0:0.00 (0 ticks), 64x48, written to b.png\n",
         ""},
    };
    for (const auto& c : cases) {
        const auto r = run(KORVANE_CLI_PROGRAM, c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1] << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.err, c.err) << c.args[0] << " " << c.args[1];
    }
    EXPECT_TRUE(fs::is_regular_file(dir_ / "work" / "map.png"));
    EXPECT_TRUE(fs::is_regular_file(dir_ / "work" / "b.png"));
}

TEST_F(RenderHelper, HelpOfARenderCommandNeedsNoHelper) {
    const fs::path cli = place(KORVANE_CLI_PROGRAM, "alone");
    const auto r = run(cli, {"render-map", "--help"});
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 matches only at the very start, so more help text may follow the usage
    // line.
    EXPECT_EQ(r.out.rfind("usage: korvane-cli " + usageOf("render-map") + "\n", 0), 0u) << r.out;
    const auto all = run(cli, {"--help"});
    EXPECT_NE(all.out.find("  render-briefing FILE.tie TIME OUT.png"), std::string::npos);
}

TEST_F(RenderHelper, IsFoundWhereTheInstallPutsItAndThroughALink) {
    const fs::path cli = place(KORVANE_CLI_PROGRAM, "usr/bin");
    place(KORVANE_CLI_RENDER_PROGRAM, "usr/libexec/korvane");
    fs::create_directories(dir_ / "links");
    // The link has another name and its folder holds no helper, so the second run succeeds only if
    // korvane-cli is traced through the link to usr/bin.
    fs::create_symlink(cli, dir_ / "links" / "kc");
    // One decoy waits in the current folder, the other in the folder put first on PATH.
    placeDecoy("work");
    placeDecoy("decoys");
    for (const fs::path& program : {cli, dir_ / "links" / "kc"}) {
        // Clears the picture of the first pass, which would otherwise satisfy the check in the
        // second. Removing a file that does not exist is no error.
        fs::remove(dir_ / "work" / "map.png");
        const auto r = run(program, {"render-map", "m.tie", "map.png"}, (dir_ / "decoys").string());
        EXPECT_EQ(r.status, 0) << program << ": " << r.err;
        EXPECT_EQ(r.err, "") << program;
        EXPECT_TRUE(fs::is_regular_file(dir_ / "work" / "map.png")) << program;
    }
    EXPECT_FALSE(fs::exists(dir_ / "decoy-ran"));
}

TEST_F(RenderHelper, MissingHelperIsToldAndNotLookedForInPathOrTheCurrentFolder) {
    const fs::path cli = place(KORVANE_CLI_PROGRAM, "alone");
    placeDecoy("work");
    placeDecoy("decoys");
    const auto r = run(cli, {"render-map", "m.tie", "map.png"}, (dir_ / "decoys").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Compares the message only up to " and ", so the second place looked in is left open.
    EXPECT_EQ(r.err.rfind("render-map is run by korvane-cli-render, which is not installed with "
                          "korvane-cli (looked for " +
                              (dir_ / "alone" / "korvane-cli-render").string() + " and ",
                          0),
              0u)
        << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "decoy-ran"));
    EXPECT_FALSE(fs::exists(dir_ / "work" / "map.png"));
    // The file commands do not need it.
    EXPECT_EQ(run(cli, {"roundtrip", "m.tie", "again.tie"}).status, 0);
    EXPECT_EQ(readFile(dir_ / "work" / "again.tie"), readFile(dir_ / "work" / "m.tie"));
}

// The file commands start like cp only while korvane-cli loads no Qt (nor ICU with it).
TEST_F(RenderHelper, KorvaneCliLinksNoQt) {
    if (std::system("command -v ldd >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no ldd here";
    const auto r = run("/bin/sh", {"-c", "ldd " + shellQuoted(KORVANE_CLI_PROGRAM)});
    ASSERT_EQ(r.status, 0) << r.err;
    // Shows that ldd really listed libraries, since an empty listing would pass the checks below.
    // ldd also lists what those libraries need in turn, so an indirect link to Qt is found too.
    EXPECT_NE(r.out.find("libc.so"), std::string::npos) << r.out;
    for (const char* lib : {"libQt", "libicu", "libGL", "libfontconfig", "libfreetype"})
        EXPECT_EQ(r.out.find(lib), std::string::npos) << lib << " in\n" << r.out;
    // The same search must find Qt in the helper, which shows that the listing would reveal it.
    const auto render = run("/bin/sh", {"-c", "ldd " + shellQuoted(KORVANE_CLI_RENDER_PROGRAM)});
    EXPECT_NE(render.out.find("libQt6Gui"), std::string::npos) << render.out;
}

} // namespace
} // namespace korvane
#endif
