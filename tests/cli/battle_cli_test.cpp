#include <gtest/gtest.h>

#include <sstream>

#include "case_name.h"
#include "cli/command.h"
#include "korvane/battle/battle_fixtures.h"
#include "korvane/battle/battle_slots.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/bmp.h"
#include "korvane/battle/delt.h"
#include "korvane/battle/game_paths.h"

namespace korvane {
namespace {
using namespace test;
namespace fs = std::filesystem;

struct CliRun {
    int status;
    std::string out, err;
};

// The arguments start with the command, without a program name. The streams are kept apart because
// the tests also check which of the two a message goes to.
CliRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = cli::runCli(args, out, err);
    return {status, out.str(), err.str()};
}

class BattleCli : public ::testing::Test {
protected:
    // The members are set up before this body runs, so res and msn already point into the
    // temporary folder.
    BattleCli() {
        fs::create_directories(res);
        fs::create_directories(msn);
    }
    std::string p(const fs::path& path) const { return path.string(); }
    // The battle's name is the first string of section 0. Missions are given without ".tie", and
    // only their names are stored: a test that needs the mission files writes them itself, or
    // leaves them out to provoke an error.
    void putBattle(const fs::path& file, const std::string& name,
                   const std::vector<std::string>& missions) {
        TBattleFile b = NewBattle();
        b.sections[0].strings[0] = name;
        for (const auto& m : missions)
            AddMission(b, m);
        WriteBattleFile(b, file);
    }

    // Must stay declared before res and msn: members are initialised in the order of declaration,
    // and both paths are built from this one.
    TempDir dir;
    fs::path res = dir / "res", msn = dir / "msn";
};

TEST_F(BattleCli, BattleListsEverySectionsStrings) {
    putBattle(dir / "tour.lfd", "Tour", {"m1"});
    const CliRun r = run({"battle", p(dir / "tour.lfd")});
    EXPECT_EQ(r.status, 0);
    // An empty string still prints as a line of two spaces, so every string of a section can be
    // counted: section 1 shows four empty ones. The mission m1 shows up in section 3.
    EXPECT_EQ(r.out, "Section 0:\n  Tour\n  \nSection 1:\n  \n  \n  \n  \n"
                     "Section 2:\n  batlbmp\n  \n  60 60 80 75\nSection 3:\n  m1\n  \n"
                     "Section 4:\n  \n");
}

TEST_F(BattleCli, NewBattleWritesTheDefaultBattle) {
    EXPECT_EQ(run({"new-battle", p(dir / "BATTLE7.LFD")}).status, 0);
    const TBattleFile b = ReadBattleFile(dir / "BATTLE7.LFD");
    EXPECT_EQ(b.sections, NewBattle().sections);
    EXPECT_EQ(b.picture, NewBattle().picture);

    // The name has 12 characters before its extension and the limit is 8; BATTLE7 above has 7 and
    // passes.
    const CliRun refused = run({"new-battle", p(dir / "verylongname.lfd")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("longer than 8 characters"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "verylongname.lfd"));
}

TEST_F(BattleCli, PictureAndSetPictureExchangeBitmaps) {
    putBattle(dir / "tour.lfd", "Tour", {});
    // The picture of a new battle is plain white, index 255 at every pixel.
    ASSERT_EQ(run({"picture", p(dir / "tour.lfd"), p(dir / "white.bmp")}).status, 0);
    const IndexedPicture white = ReadBmpFile(dir / "white.bmp");
    EXPECT_EQ(white.width, 91);
    EXPECT_EQ(white.height, 75);
    EXPECT_EQ(white.palette, DeltPaletteScaled());
    EXPECT_TRUE(
        std::all_of(white.pixels.begin(), white.pixels.end(), [](auto i) { return i == 255; }));

    // A picture with a palette of its own: entry 1 is red, and row 10 is drawn with it across the
    // full width of 91.
    IndexedPicture mine(91, 75, {});
    mine.palette[1] = Rgb{255, 0, 0};
    for (int x = 0; x < 91; ++x)
        mine.setIndex(x, 10, 1);
    WriteBmpFile(mine, dir / "mine.bmp");
    ASSERT_EQ(run({"set-picture", p(dir / "tour.lfd"), p(dir / "mine.bmp")}).status, 0);
    const TBattleFile b = ReadBattleFile(dir / "tour.lfd");
    EXPECT_EQ(b.picture, EncodeDelt(mine));
    // Pixel (40, 10) lies on the red row. It was index 1 in the bitmap and is 179 in the battle,
    // so indices are not carried over as they are but translated to the battle picture's palette.
    EXPECT_EQ(DecodeDelt(b).index(40, 10), 179);
    EXPECT_EQ(BattleName(b), "Tour");

    // A bitmap that cannot be read must leave the battle with the picture it had.
    EXPECT_EQ(run({"set-picture", p(dir / "tour.lfd"), p(dir / "none.bmp")}).status, 2);
    EXPECT_EQ(ReadBattleFile(dir / "tour.lfd").picture, b.picture);
}

TEST_F(BattleCli, SlotsListsTheTwentyLines) {
    putBattle(res / "battle2.lfd", "Second", {});
    const CliRun r = run({"slots", p(res)});
    EXPECT_EQ(r.status, 0);
    // getline yields no extra entry for the newline at the end, so the size is the number of lines
    // printed.
    std::istringstream lines(r.out);
    std::vector<std::string> all;
    for (std::string l; std::getline(lines, l);)
        all.push_back(l);
    ASSERT_EQ(all.size(), 20u);
    // Slot n is at index n - 1, and slots without a battle are listed too.
    EXPECT_EQ(all[0], "Battle1 - Empty");
    EXPECT_EQ(all[1], "Battle2 - Second");
    EXPECT_EQ(all[19], "Battle20 - Empty");
}

TEST_F(BattleCli, ImportAsksAndAnswersNoWithoutYes) {
    putBattle(res / "battle1.lfd", "Old", {});
    putBattle(dir / "tour.lfd", "New", {"m1"});
    // The mission to import lies beside tour.lfd. An older one of the same name waits in msn, so
    // the import has a second question to ask.
    writeFileAtomic(dir / "m1.tie", missionFile("mission"));
    writeFileAtomic(msn / "m1.tie", missionFile("old mission"));

    CliRun r = run({"import", p(dir / "tour.lfd"), "1", p(res), p(msn)});
    // A declined import is no failure: the status is 0, only the first question was printed and
    // the old battle stays.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(battle_slots::ConfirmImport) + "\n");
    EXPECT_EQ(BattleName(ReadBattleFile(res / "battle1.lfd")), "Old");

    r = run({"import", p(dir / "tour.lfd"), "1", p(res), p(msn), "--yes"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string target = WithTrailingSeparator(p(msn)) + "m1.tie";
    // With --yes the questions are still printed, in the order they are asked, and the second
    // names the mission file to be overwritten.
    EXPECT_EQ(r.out,
              std::string(battle_slots::ConfirmImport) + "\n" + OverwriteQuestion(target) + "\n");
    EXPECT_EQ(BattleName(ReadBattleFile(res / "battle1.lfd")), "New");
    EXPECT_EQ(readFile(msn / "m1.tie"), missionFile("mission"));
}

TEST_F(BattleCli, ExportWritesTheBattleAndReportsMissingMissions) {
    putBattle(res / "battle4.lfd", "Four", {"here", "gone"});
    writeFileAtomic(msn / "here.tie", missionFile("here"));
    fs::create_directories(dir / "out");
    const CliRun r = run({"export", "4", p(res), p(msn), p(dir / "out" / "t4.lfd")});
    // One mission is missing, which makes the status 2, yet the battle and the mission that was
    // found are both written.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, MissingMissionMessage(WithTrailingSeparator(p(msn)) + "gone.tie") + "\n");
    EXPECT_EQ(BattleName(ReadBattleFile(dir / "out" / "t4.lfd")), "Four");
    EXPECT_EQ(readFile(dir / "out" / "here.tie"), missionFile("here"));

    // The file exists now: without --yes the save is not confirmed.
    writeFileAtomic(dir / "out" / "t4.lfd", textFile("keep"));
    const CliRun again = run({"export", "4", p(res), p(msn), p(dir / "out" / "t4.lfd")});
    EXPECT_EQ(again.out, OverwriteQuestion(p(dir / "out" / "t4.lfd")) + "\n");
    EXPECT_EQ(readFile(dir / "out" / "t4.lfd"), textFile("keep"));
}

TEST_F(BattleCli, DeleteWithYesRemovesTheBattle) {
    putBattle(res / "battle2.lfd", "Two", {"a", "b"});
    // Only a.tie is written. b.tie does not exist, so deleting it fails and gives the error and
    // status 2, while the battle and a.tie go all the same.
    writeFileAtomic(msn / "a.tie", missionFile("a"));
    const CliRun r = run({"delete", "2", p(res), p(msn), "--yes"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, std::string(battle_slots::ConfirmDelete) +
                         "\n\nFiles deleted: battle2.lfd, a.tie, b.tie\n");
    EXPECT_EQ(r.err, "Error deleting file!\n");
    EXPECT_FALSE(fs::exists(res / "battle2.lfd"));
    EXPECT_FALSE(fs::exists(msn / "a.tie"));

    // The first call emptied the slot, so the same command now has nothing to delete and says so.
    const CliRun empty = run({"delete", "2", p(res), p(msn), "--yes"});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err, "There is no battle in the currently selected slot!\n");
}

// what becomes the test's name through caseName, so it must differ between cases. message need
// only occur somewhere in stderr.
struct ErrorCase {
    const char* what;
    std::vector<std::string> args;
    std::string message;
};

class BattleCliErrors : public BattleCli, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(BattleCliErrors, PrintTheMessageAndExitWith2) {
    TBattleFile hostile = NewBattle();
    // A mission name that climbs two folders up. With the section added next, the battle has the
    // shape AddMission leaves for one mission: the name and an empty string in section 3, and one
    // empty string in section 4.
    hostile.sections[3].strings = {"../../x", ""};
    hostile.sections.push_back(TTextSection{{""}});
    WriteBattleFile(hostile, res / "battle1.lfd");
    std::vector<std::string> args;
    for (const auto& a : GetParam().args) {
        std::string s = a;
        // The cases are built before the temporary folder exists, so they carry prefixes that are
        // replaced here: "RES/battle1.lfd" becomes the res path followed by "/battle1.lfd", and
        // "RES" alone the folder itself.
        for (auto [key, value] :
             {std::pair{"RES", p(res)}, {"MSN", p(msn)}, {"DIR", p(dir.path())}})
            if (s.starts_with(key))
                s = value + s.substr(std::string(key).size());
        args.push_back(s);
    }
    const CliRun r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    // Also holds for the delete case with --yes: the bad name is refused before the battle file is
    // touched.
    EXPECT_TRUE(fs::exists(res / "battle1.lfd"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleCliErrors,
    ::testing::Values(
        ErrorCase{"missing battle", {"battle", "DIR/none.lfd"}, "File not found"},
        ErrorCase{"picture of a missing battle",
                  {"picture", "DIR/none.lfd", "DIR/o.bmp"},
                  "File not found"},
        ErrorCase{"picture into a missing directory",
                  {"picture", "RES/battle1.lfd", "DIR/no/such/dir.bmp"},
                  "/no: no such folder"},
        ErrorCase{"slot 0", {"delete", "0", "RES", "MSN"}, "SLOT must be a number from 1 to 20"},
        ErrorCase{"slot x", {"export", "x", "RES", "MSN", "DIR/o.lfd"}, "SLOT must be"},
        ErrorCase{"too few arguments", {"import", "a.lfd", "1"}, "usage:"},
        ErrorCase{"hostile mission name on delete",
                  {"delete", "1", "RES", "MSN", "--yes"},
                  "\"../../x\""},
        ErrorCase{"hostile mission name on export",
                  {"export", "1", "RES", "MSN", "DIR/o.lfd"},
                  "\"../../x\""},
        ErrorCase{"import of a missing file",
                  {"import", "DIR/none.lfd", "3", "RES", "MSN"},
                  "File not found!"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // "slot 0" becomes Slot0. The index is not needed, since the descriptions already differ.
        return caseName(p.what);
    }));

} // namespace
} // namespace korvane
