/*
 * Checks how the game's folder is recognised and searched for. One function judges a single folder
 * and either returns its parts or names what is missing; another turns a description of the system
 * into places, each with a depth limit; the finder walks those places and keeps the folders that
 * pass the check. The tests build fake games in a temporary directory and pass the environment in
 * explicitly, so the results do not depend on what is installed on the machine.
 */
#include "korvane/battle/game_finder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "battle_fixtures.h"
#include "case_name.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using test::TempDir;

// A game folder as a release leaves it: the program and the two folders, in the case given.
fs::path makeGame(const fs::path& at, const std::string& program = "TIE95.EXE",
                  const std::string& resource = "RESOURCE",
                  const std::string& mission = "MISSION") {
    // Creates missing parents too, so callers can pass deeply nested paths. An empty name leaves
    // that part of the game out.
    fs::create_directories(at);
    if (!program.empty())
        std::ofstream(at / program) << "MZ";
    if (!resource.empty())
        fs::create_directories(at / resource);
    if (!mission.empty())
        fs::create_directories(at / mission);
    return at;
}

struct CheckCase {
    const char* name;
    const char* program;
    const char* resource;
    const char* mission;
    const char* problem; // after nothing: "" when it is the game; "@" stands for the folder
};

class CheckGame : public ::testing::TestWithParam<CheckCase> {};

// The names are written to disk in varying case and must come back in that spelling, because a
// path in another case would not open on a case-sensitive file system.
TEST_P(CheckGame, FindsTheGameOrSaysWhatTheFolderLacks) {
    const CheckCase& c = GetParam();
    TempDir dir;
    const fs::path at = makeGame(dir / "TIE", c.program, c.resource, c.mission);
    const GameCheck check = CheckGameFolder(at);
    std::string problem = c.problem;
    // The temporary folder's path is known only at run time, so it replaces the placeholder here.
    if (auto pos = problem.find('@'); pos != std::string::npos)
        problem.replace(pos, 1, at.string());
    // Being found and having an empty problem text must go together.
    EXPECT_EQ(check.found, problem.empty()) << check.problem;
    EXPECT_EQ(check.problem, problem);
    if (check.found) {
        EXPECT_EQ(check.game.tie, at);
        EXPECT_EQ(check.game.resource, at / c.resource); // as spelt on disk
        EXPECT_EQ(check.game.mission, at / c.mission);
        EXPECT_EQ(check.game.program, c.program);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CheckGame,
    ::testing::Values(
        CheckCase{"Windows95Release", "TIE95.EXE", "RESOURCE", "MISSION", ""},
        CheckCase{"CdReleaseInLowerCase", "tiecd.exe", "resource", "Mission", ""},
        CheckCase{"DosRelease", "TIE.EXE", "RESOURCE", "MISSION", ""},
        CheckCase{"NoMission", "TIE95.EXE", "RESOURCE", "", "no MISSION folder in @"},
        CheckCase{"NoResource", "TIE95.EXE", "", "MISSION", "no RESOURCE folder in @"},
        CheckCase{"NeitherFolder", "TIE95.EXE", "", "", "no RESOURCE or MISSION folder in @"},
        CheckCase{"NoProgram", "", "RESOURCE", "MISSION",
                  "no TIE Fighter program (TIE95.EXE, TIECD.EXE, TIE.EXE, TIEFIGHT.EXE) in @"},
        CheckCase{"AnotherGamesProgram", "XWING.EXE", "RESOURCE", "MISSION",
                  "no TIE Fighter program (TIE95.EXE, TIECD.EXE, TIE.EXE, TIEFIGHT.EXE) in @"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain file and a path that does not exist give the same message. A file called MISSION must
// not satisfy the check for the folder of that name.
TEST(GameFinder, AFileIsNoFolderAndAFileNamedMissionIsNoMissionFolder) {
    TempDir dir;
    std::ofstream(dir / "plain") << "x";
    EXPECT_EQ(CheckGameFolder(dir / "plain").problem,
              (dir / "plain").string() + " is not a folder");
    EXPECT_EQ(CheckGameFolder(dir / "gone").problem, (dir / "gone").string() + " is not a folder");
    const fs::path at = makeGame(dir / "TIE", "TIE95.EXE", "RESOURCE", "");
    std::ofstream(at / "MISSION") << "x";
    EXPECT_EQ(CheckGameFolder(at).problem, "no MISSION folder in " + at.string());
}

// Both must match, so a listed folder with the wrong depth counts as absent.
bool hasPlace(const std::vector<SearchPlace>& places, const fs::path& folder, int depth) {
    return std::any_of(places.begin(), places.end(), [&](const SearchPlace& p) {
        return p.folder == folder && p.depth == depth;
    });
}

TEST(GameFinder, LooksWhereTheReleasesInstall) {
    GameSearchEnvironment win;
    win.windows = true;
    win.driveRoots = {"C:/", "D:/"};
    win.home = "C:/Users/pilot";
    const auto w = GameSearchPlaces(win);
    for (const fs::path& root : win.driveRoots) {
        // Depth 1 on a drive root reaches only the folders directly in it; the program folders get
        // 2, enough for a publisher's folder with the game inside.
        EXPECT_TRUE(hasPlace(w, root, 1)) << root;
        EXPECT_TRUE(hasPlace(w, root / "Program Files (x86)", 2));
        EXPECT_TRUE(hasPlace(w, root / "Program Files" / "Steam" / "steamapps" / "common", 2));
        EXPECT_TRUE(hasPlace(w, root / "GOG Games", 2));
    }
    EXPECT_FALSE(hasPlace(w, win.home, 2)) << "a Windows home holds no game";

    GameSearchEnvironment lin;
    lin.home = "/home/pilot";
    lin.winePrefix = "/home/pilot/.wine";
    const auto l = GameSearchPlaces(lin);
    // The Wine prefix is treated like a Windows drive, with its drive_c as the root.
    EXPECT_TRUE(hasPlace(l, "/home/pilot/.wine/drive_c", 1));
    EXPECT_TRUE(hasPlace(l, "/home/pilot/.wine/drive_c/Program Files (x86)", 2));
    EXPECT_TRUE(hasPlace(l, "/home/pilot/.local/share/Steam/steamapps/common", 2));
    EXPECT_TRUE(hasPlace(l, "/home/pilot", 2));
    for (const SearchPlace& p : l)
        EXPECT_LE(p.depth, 2) << p.folder << ": the home folder is looked at shallowly";
}

TEST(GameFinder, FindsFakeGamesInThePlacesItLooksAndNowhereElse) {
    TempDir dir;
    GameSearchEnvironment env;
    env.home = dir / "home";
    env.winePrefix = dir / "home" / ".wine";
    const fs::path c = env.winePrefix / "drive_c";
    // Three levels below drive_c, so its depth of 1 does not reach it; the entry for Program Files
    // (x86), with depth 2, does.
    const fs::path inWine = makeGame(c / "Program Files (x86)" / "LucasArts" / "TIE Fighter");
    const fs::path onCd = makeGame(c / "TIECD", "TIECD.EXE");
    const fs::path inHome = makeGame(env.home / "games" / "tie", "tie.exe", "resource", "mission");
    // Too deep below the home folder, hidden, or lacking a folder: not found.
    makeGame(env.home / "a" / "b" / "c" / "TIE");
    makeGame(env.home / ".cache" / "TIE");
    makeGame(env.home / "broken", "TIE95.EXE", "RESOURCE", "");
    // A link back up is not followed (it would loop).
    std::error_code ec;
    // The error code overload does not throw, so the test still runs where links cannot be
    // created; it just has no loop to avoid then.
    fs::create_directory_symlink(env.home, env.home / "games" / "loop", ec);

    const std::vector<FoundGame> found = FindGames(GameSearchPlaces(env));
    std::vector<fs::path> tie;
    for (const FoundGame& g : found)
        tie.push_back(g.tie);
    // Order matters in this comparison: the game directly in drive_c, then the one under Program
    // Files (x86), then the one in the home folder. Each appears once, although the Wine prefix
    // itself lies inside the home folder.
    EXPECT_EQ(tie, (std::vector<fs::path>{onCd, inWine, inHome}));
    // Stops the test before found[2] is read if fewer games turned up.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[2].resource, inHome / "resource");
    EXPECT_EQ(found[2].mission, inHome / "mission");
    EXPECT_EQ(found[2].program, "tie.exe");
}

// Places are listed whether or not they exist, so the finder must pass over missing folders
// without throwing.
TEST(GameFinder, NothingToFindIsAnEmptyListNotAnError) {
    GameSearchEnvironment env;
    env.home = "/nonexistent/korvane-home";
    env.winePrefix = "/nonexistent/korvane-home/.wine";
    EXPECT_TRUE(FindGames(GameSearchPlaces(env)).empty());
}

} // namespace
} // namespace korvane
