// korvane-cli with any name the file system accepts, and with things that are not files
// where a mission or a battle is expected.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "cli/cli_run.h"
#include "file_fixture.h"
#include "korvane/battle/battle_fixtures.h"
#include "korvane/battle/battle_slots.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/game_paths.h"
#include "korvane/mission/tie_file.h"
#include "korvane/mission/tie_fixture.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using namespace test;

// Arguments as the command line gives them: UTF-8.
std::string arg(const fs::path& p) {
    return utf8Path(p);
}

// The names are char8_t text because fs::path reads that as UTF-8 on every platform, while a plain
// char string would be taken in the system's own encoding on Windows. name is ASCII, as it becomes
// part of the test's name.
struct NameCase {
    const char* name;
    std::u8string folder, mission, copy, tour, exportFolder;
};
// GoogleTest finds this by argument lookup and shows the case's name in its output instead of the
// struct's bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class CliNames : public FileTest, public ::testing::WithParamInterface<NameCase> {
protected:
    // An empty b is left out, since appending an empty path would put a separator at the end of
    // the result.
    fs::path at(const std::u8string& a, const std::u8string& b = {}) const {
        return b.empty() ? dir_ / fs::path(a) : dir_ / fs::path(a) / fs::path(b);
    }
};

TEST_P(CliNames, MissionsRoundTripUnderTheName) {
    const NameCase& c = GetParam();
    fs::create_directory(at(c.folder));
    const fs::path in = at(c.folder, c.mission), out = at(c.folder, c.copy);
    writeFileAtomic(in, build(fullFixture()));
    CliResult r = runCliArgs({"roundtrip", arg(in), arg(out)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(out), readFile(in));
    // The expected names are sorted because their order depends on the case: "Attaque" (the
    // mission) comes before "Copie", but 写し (the copy) before 帝国の反撃. Comparing the whole folder
    // also shows that no temporary file stayed behind.
    std::vector<std::string> both{u8text(c.copy), u8text(c.mission)};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(entries(at(c.folder)), both);

    // With the file gone, the same name has to come back intact in an error message, as UTF-8 and
    // without its folder.
    fs::remove(in);
    r = runCliArgs({"info", arg(in)});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, u8text(c.mission) + ": File not found\n");
}

// The game's folders in upper case, as it installs them; the pack beside it.
TEST_P(CliNames, TheBattleManagerImportsExportsAndDeletesUnderTheNames) {
    const NameCase& c = GetParam();
    const fs::path game = at(c.folder), res = game / "RESOURCE", msn = game / "MISSION";
    const fs::path tourDir = at(c.folder, u8"Tours"), out = at(c.exportFolder);
    for (const auto& d : {res, msn, tourDir, out})
        fs::create_directories(d);
    TBattleFile b = NewBattle();
    // This string is the title that BattleName gives back after the import and the export.
    b.sections[0].strings[0] = "Tour";
    // The battle lists "m1" while the file on disk is M1.TIE, so the import has to find it
    // whatever the case of its letters, even on a file system that tells them apart.
    AddMission(b, "m1");
    AddMission(b, "m2");
    const fs::path tour = tourDir / fs::path(c.tour);
    WriteBattleFile(b, tour);
    writeFileAtomic(tourDir / "M1.TIE", missionFile("one"));
    writeFileAtomic(tourDir / "m2.tie", missionFile("two"));

    // Slot 3 becomes battle3.lfd in the resource folder, and the missions beside the tour file go
    // to the mission folder.
    CliResult r = runCliArgs({"import", arg(tour), "3", arg(res), arg(msn), "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(BattleName(ReadBattleFile(res / "battle3.lfd")), "Tour");
    // Each copy keeps the name its file has on disk.
    EXPECT_EQ(entries(msn), (std::vector<std::string>{"M1.TIE", "m2.tie"}));
    EXPECT_EQ(readFile(msn / "M1.TIE"), missionFile("one"));

    r = runCliArgs({"export", "3", arg(res), arg(msn), arg(out / "T3.LFD"), "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(BattleName(ReadBattleFile(out / "T3.LFD")), "Tour");
    // Export writes the missions next to the battle file. The list is in byte order, with capitals
    // before small letters, hence m2.tie last.
    EXPECT_EQ(entries(out), (std::vector<std::string>{"M1.TIE", "T3.LFD", "m2.tie"}));

    r = runCliArgs({"delete", "3", arg(res), arg(msn), "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Delete takes the slot's missions along with its battle file, so both folders are as empty as
    // before the import.
    EXPECT_TRUE(entries(res).empty());
    EXPECT_TRUE(entries(msn).empty());
}

// The last argument names each test after its case; GoogleTest accepts only letters, digits and
// underscores there, so the folder and file names themselves wouldn't do.
INSTANTIATE_TEST_SUITE_P(Names, CliNames,
                         ::testing::Values(NameCase{"Latin1", u8"José", u8"Attaque d'Été.tie",
                                                    u8"Copie d'Été.tie", u8"tour.lfd", u8"Sortie"},
                                           NameCase{"Cjk", u8"任務", u8"帝国の反撃.tie",
                                                    u8"写し.tie", u8"tour.lfd", u8"輸出"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- things that are not files -------------------------------------------------------------

// A pack's "missions" that are a named pipe or a file no mission can be: the pack is refused,
// naming it, before anything is written, and nothing waits on the pipe. Without them, the
// pack goes in.
TEST_F(FileTest, ImportCopiesOnlyFilesThatCanBeMissions) {
    const fs::path res = dir_ / "RESOURCE", msn = dir_ / "MISSION", tours = dir_ / "tours";
    for (const auto& d : {res, msn, tours})
        fs::create_directories(d);
    TBattleFile b = NewBattle();
    // The order matters: with pipe and huge both unfit, the first run is expected to name pipe,
    // and huge only once the pipe is gone.
    for (const char* m : {"pipe", "huge", "good"})
        AddMission(b, m);
    WriteBattleFile(b, tours / "tour.lfd");
#ifndef _WIN32
    ::mkfifo((tours / "pipe.tie").c_str(), 0600);
#endif
    writeFileAtomic(tours / "huge.tie", Bytes{});
    // One byte over the limit, the smallest size that must be refused. Growing an empty file
    // avoids writing the data, and the added part reads as zeros.
    fs::resize_file(tours / "huge.tie", tie_layout::MaxFileSize + 1);
    writeFileAtomic(tours / "good.tie", missionFile("good"));
    const std::string from = WithTrailingSeparator(arg(tours));
    const cli::Args import{"import", arg(tours / "tour.lfd"), "1", arg(res), arg(msn)};

    CliResult r;
#ifndef _WIN32
    // Opening a pipe for reading waits until someone writes to it, and nobody does here, so an
    // import that opened it would hang the test.
    r = runCliArgs(import);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, from + "pipe.tie is not a file. The battle was not imported.\n");
    EXPECT_TRUE(entries(msn).empty());
    fs::remove(tours / "pipe.tie");
#endif
    r = runCliArgs(import);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, from + "huge.tie is not a mission (huge.tie: more than " +
                         std::to_string(tie_layout::MaxFileSize) +
                         " bytes, larger than any mission can be). The battle was not imported.\n");
    // good.tie would have been copied by now if the missions were checked one by one while
    // copying; neither it nor the battle file may be there.
    EXPECT_TRUE(entries(msn).empty());
    EXPECT_TRUE(entries(res).empty());

    fs::remove(tours / "huge.tie");
    r = runCliArgs(import);
    // A mission that is missing, unlike one that is unfit, doesn't stop the import: each gets its
    // line, in the battle's order, and the rest is copied.
    EXPECT_EQ(r.err, "Mission file " + from + "pipe.tie not found!\nMission file " + from +
                         "huge.tie not found!\n");
    EXPECT_EQ(entries(msn), std::vector<std::string>{"good.tie"});
    EXPECT_EQ(readFile(msn / "good.tie"), missionFile("good"));
}

// make puts the thing in the test's folder and returns its path; it is a function because that
// folder is known only once the test runs. error is the expected line without its newline.
struct NotAFileCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;
    std::string error;
    bool posixOnly;
};
void PrintTo(const NotAFileCase& c, std::ostream* os) {
    *os << c.name;
}

class CliNotAFile : public FileTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(CliNotAFile, InfoRefusesAtOnceNamingIt) {
#ifdef _WIN32
    // Skips before make is called, so on Windows the pipe case never returns a path to something
    // it didn't create.
    if (GetParam().posixOnly)
        GTEST_SKIP() << "needs named pipes or devices as POSIX systems have them";
#endif
    // Besides the wording, this checks that info comes back at all: reading /dev/zero never
    // reaches an end, and opening the pipe would wait for a writer.
    const CliResult r = runCliArgs({"info", arg(GetParam().make(dir_))});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, GetParam().error + "\n");
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliNotAFile,
    ::testing::Values(NotAFileCase{"Fifo",
                                   [](const fs::path& d) {
#ifndef _WIN32
                                       ::mkfifo((d / "pipe.tie").c_str(), 0600);
#endif
                                       return d / "pipe.tie";
                                   },
                                   "pipe.tie: a named pipe is not a file", true},
                      NotAFileCase{"Device", [](const fs::path&) { return fs::path("/dev/zero"); },
                                   "zero: a device is not a file", true},
                      NotAFileCase{"Folder",
                                   [](const fs::path& d) {
                                       fs::create_directory(d / "m.tie");
                                       return d / "m.tie";
                                   },
                                   "m.tie: a folder is not a file", false},
                      NotAFileCase{"OversizedSparse",
                                   [](const fs::path& d) {
                                       writeFileAtomic(d / "big.tie", Bytes{});
                                       fs::resize_file(d / "big.tie", tie_layout::MaxFileSize + 1);
                                       return d / "big.tie";
                                   },
                                   "big.tie: more than " + std::to_string(tie_layout::MaxFileSize) +
                                       " bytes, larger than any mission can be",
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane
