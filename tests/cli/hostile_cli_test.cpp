// korvane-cli among hostile surroundings: pipes, devices and folders where files belong,
// links, an output that is an input, a folder that is not there. The real program runs
// under a time limit, without XDG_RUNTIME_DIR, so a hang fails and stray noise shows.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "cli/command.h"
#include "cli_run.h"
#include "korvane/battle/battle_fixtures.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/hostile_files.h"
#include "program_run.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using Args = std::vector<std::string>;

using test::kTimedOut;
using test::slurp;

// Looks the name up in the table of commands built into the test, so a case for a command left out
// of this build is skipped rather than failed.
bool hasCommand(const std::string& name) {
    const auto& all = cli::commands();
    return std::any_of(all.begin(), all.end(), [&](const auto& c) { return c.name == name; });
}

// One row of the table below. place runs after the common files are written and before the program
// starts; check runs after the common expectations. Either may be left empty. args[0] must be the
// command's name, as the test looks it up. An empty errHas demands a silent stderr, while an empty
// outHas accepts any output.
struct HostileCliCase {
    const char* name;
    std::function<void(const fs::path& dir)> place;
    Args args;
    int status;
    std::string errHas; // a part of stderr ("" when stderr must be empty)
    std::string outHas = {};
    std::function<void(const fs::path& dir)> check = {};
};

// GoogleTest finds this through the argument's namespace and shows the case by name instead of
// dumping the bytes of the struct.
void PrintTo(const HostileCliCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileCli : public test::ScratchDirTest,
                   public ::testing::WithParamInterface<HostileCliCase> {
protected:
    // Runs the program in the scratch folder; relative paths are as the user typed them.
    test::CliResult run(const Args& args) {
        // The scratch folder serves twice: as the working folder, so that "m.tie" or "res"
        // resolves there, and as the place for the captured .out and .err files.
        return test::runProgram(KORVANE_CLI_PROGRAM, args, dir_, dir_);
    }
};

TEST_P(HostileCli, RefusesClearlyAndNeverHangs) {
    const HostileCliCase& c = GetParam();
    if (!hasCommand(c.args[0]))
        GTEST_SKIP() << c.args[0] << " is not built";
    // These exist before place runs because tourOf and slotListing write into tours and res
    // without creating them.
    for (const char* d : {"res", "msn", "tours", "elsewhere"})
        fs::create_directories(dir_ / d);
    Mission m = Mission::makeNew();
    saveMission(m, dir_ / "m.tie");
    WriteBattleFile(NewBattle(), dir_ / "b.lfd");
    if (c.place)
        c.place(dir_);
    // Read after place and before the run, so that a difference later can only come from the
    // program.
    const Bytes mission = readFile(dir_ / "m.tie");

    const auto r = run(c.args);
    // Stops the case here, since a status of 124 means timeout ended the program and its output
    // would tell nothing more.
    ASSERT_NE(r.status, kTimedOut) << "korvane-cli hung";
    EXPECT_EQ(r.status, c.status) << r.err;
    // The empty string needs its own branch: find("") succeeds on any text, so noise on stderr
    // would pass unnoticed.
    if (c.errHas.empty())
        EXPECT_EQ(r.err, "");
    else
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
    // With an empty outHas, find returns 0 and this holds for any output.
    EXPECT_NE(r.out.find(c.outHas), std::string::npos) << r.out;
    EXPECT_EQ(readFile(dir_ / "m.tie"), mission) << "an input was overwritten";
    if (c.check)
        c.check(dir_);
}

// Writes a battle that lists the single mission m1, then lets the callback make tours/m1.tie, so
// each case chooses whether a file, a pipe or a link stands there.
void tourOf(const fs::path& dir, const std::function<void(const fs::path&)>& mission) {
    TBattleFile b = NewBattle();
    AddMission(b, "m1");
    WriteBattleFile(b, dir / "tours" / "tour.lfd");
    mission(dir / "tours" / "m1.tie");
}

// Fills slot n with a battle that lists the given missions, for example res/battle1.lfd by
// default. It writes no mission files; a case that needs something in msn must put it there
// itself.
void slotListing(const fs::path& dir, const std::vector<std::string>& missions, int n = 1) {
    TBattleFile b = NewBattle();
    for (const auto& m : missions)
        AddMission(b, m);
    WriteBattleFile(b, dir / "res" / ("battle" + std::to_string(n) + ".lfd"));
}

void writeText(const fs::path& p, const std::string& text) {
    writeFileAtomic(p, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// A mission dump with a million empty flight groups: 3 MB.
std::string hugeList() {
    // The first empty group is already in this literal, so the loop starts at 1 and adds 999,999
    // more of three bytes each.
    std::string s = R"({"kind":"mission","flightGroups":[{})";
    for (int i = 1; i < 1000000; ++i)
        s += ",{}";
    return s + "]}";
}

// 2 GB that take no room on the disk.
void sparse(const fs::path& p) {
    // The file must exist before resize_file can extend it; the added bytes read as zeros. The
    // shift is done in uintmax_t because 2 << 30 is 2,147,483,648, one more than a 32-bit int
    // holds. That is well above both limits named in the cases below, 100,663,296 and 16,842,752
    // bytes.
    writeText(p, "{");
    fs::resize_file(p, std::uintmax_t{2} << 30);
}

// Imports the pack that tourOf writes into slot 1, so a success shows as res/battle1.lfd and
// msn/m1.tie, and a refusal must leave those out.
const Args kImport{"import", "tours/tour.lfd", "1", "res", "msn", "--yes"};

// Fields follow the order of HostileCliCase, and a row may stop early because outHas and check
// have defaults. Status 0 beside a text for stderr means that the trouble is reported but does not
// stop the command.
const HostileCliCase kCases[] = {
    {"SlotsOfAMissingFolder", {}, {"slots", "nofolder"}, 2, "The folder nofolder does not exist."},
    {"SlotsOfAFile", {}, {"slots", "m.tie"}, 2, "m.tie is not a folder."},
    {"SlotsWithAPipe",
     [](const fs::path& d) { test::makeFifo(d / "res" / "battle3.lfd"); },
     {"slots", "res"},
     0,
     "res/battle3.lfd is not a file.",
     "Battle3 - Unreadable (res/battle3.lfd is not a file.)"},
    {"SlotsWithADevice",
     [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "res" / "battle4.lfd"); },
     {"slots", "res"},
     0,
     "res/battle4.lfd is not a file.",
     "Battle4 - Unreadable"},
    {"ImportBesideAnUnreadableSlot",
     [](const fs::path& d) {
         // The junk sits in slot 2 while the import goes to slot 1: the unreadable neighbour is
         // reported, yet the import must still finish with status 0.
         writeFileAtomic(d / "res" / "battle2.lfd", test::textFile("junk"));
         tourOf(d, [](const fs::path& p) { writeFileAtomic(p, test::missionFile("m1")); });
     },
     kImport, 0, "Read beyond end of file", "",
     [](const fs::path& d) {
         EXPECT_TRUE(fs::is_regular_file(d / "res" / "battle1.lfd"));
         EXPECT_EQ(readFile(d / "msn" / "m1.tie"), test::missionFile("m1"));
     }},
    {"ImportAPackWithAPipe",
     [](const fs::path& d) { tourOf(d, [](const fs::path& p) { test::makeFifo(p); }); }, kImport, 2,
     "tours/m1.tie is not a file. The battle was not imported.", "",
     [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "res" / "battle1.lfd")); }},
    {"ImportAPackWithALinkToAnotherFile",
     [](const fs::path& d) {
         // The link leads to a real file, so the refusal has to come from its content. The message
         // names the link in tours, not the file behind it.
         writeFileAtomic(d / "elsewhere" / "notes.txt", test::textFile("private notes"));
         tourOf(d,
                [&](const fs::path& p) { fs::create_symlink(d / "elsewhere" / "notes.txt", p); });
     },
     kImport, 2, "tours/m1.tie is not a mission (", "",
     [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "msn" / "m1.tie")); }},
    {"ImportAPackWithALinkToAMission",
     [](const fs::path& d) {
         writeFileAtomic(d / "elsewhere" / "real.tie", test::missionFile("real"));
         tourOf(d, [&](const fs::path& p) { fs::create_symlink(d / "elsewhere" / "real.tie", p); });
     },
     kImport, 0, "", "",
     [](const fs::path& d) {
         // symlink_status looks at the entry itself. A plain is_regular_file on the path would
         // follow a link and pass even if the import had copied the link instead of the mission.
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "msn" / "m1.tie")));
         EXPECT_EQ(readFile(d / "msn" / "m1.tie"), test::missionFile("real"));
     }},
    {"DeleteLeavesAFolderWithAMissionsName",
     [](const fs::path& d) {
         // The slot lists m1, but a folder holds the place of its file. The slot file still goes,
         // the folder stays, and status 2 tells that something was left.
         slotListing(d, {"m1"});
         fs::create_directory(d / "msn" / "m1.tie");
     },
     {"delete", "1", "res", "msn", "--yes"},
     2,
     "msn/m1.tie is not a file. It was not deleted.",
     "",
     [](const fs::path& d) {
         EXPECT_TRUE(fs::is_directory(d / "msn" / "m1.tie"));
         EXPECT_FALSE(fs::exists(d / "res" / "battle1.lfd"));
     }},
    {"RenderMapOverItsInput",
     {},
     {"render-map", "m.tie", "m.tie"},
     2,
     "The output file m.tie is the input file m.tie"},
    {"RenderBriefingOverItsInputSpelledOtherwise",
     {},
     {"render-briefing", "m.tie", "0", "./tours/../m.tie"},
     2,
     "is the input file m.tie"},
    {"RoundtripOntoALinkToItsInput",
     [](const fs::path& d) { fs::create_symlink(d / "m.tie", d / "link.tie"); },
     {"roundtrip", "m.tie", "link.tie"},
     2,
     "The output file link.tie is the input file m.tie",
     "",
     [](const fs::path& d) { EXPECT_TRUE(fs::is_symlink(d / "link.tie")); }},
    {"PictureOverItsBattle",
     {},
     {"picture", "b.lfd", "b.lfd"},
     2,
     "is the input file b.lfd",
     "",
     [](const fs::path& d) { EXPECT_NO_THROW(ReadBattleFile(d / "b.lfd")); }},
    {"ExportOntoTheSlotFile",
     [](const fs::path& d) { slotListing(d, {}); },
     {"export", "1", "res", "msn", "res/battle1.lfd", "--yes"},
     2,
     "is the input file"},
    {"RenderMapSaysNothingOfTheRuntimeFolder",
     {},
     {"render-map", "m.tie", "out.png"},
     0,
     "",
     "out.png"},
    {"RenderBriefingSaysNothingOfTheRuntimeFolder",
     {},
     {"render-briefing", "m.tie", "0", "o.png"},
     0,
     "",
     "written to o.png"},
    {"InfoTellsOfBytesAfterTheLastQuestionAsKept",
     [](const fs::path& d) {
         // The longer mission goes to t.tie because m.tie itself must stay as it was for the
         // common check.
         Bytes b = readFile(d / "m.tie");
         b.insert(b.end(), {1, 2, 3});
         writeFileAtomic(d / "t.tie", b);
     },
     {"info", "t.tie"},
     0,
     "",
     "3 bytes after the last question, not part of the mission, kept as they are\n"},
    {"RoundtripKeepsBytesAfterTheLastQuestion",
     [](const fs::path& d) {
         Bytes b = readFile(d / "m.tie");
         b.insert(b.end(), {1, 2, 3});
         writeFileAtomic(d / "t.tie", b);
     },
     {"roundtrip", "t.tie", "u.tie"},
     0,
     "",
     "",
     [](const fs::path& d) { EXPECT_EQ(slurp(d / "u.tie"), slurp(d / "t.tie")); }},
    // Hostile text forms and inputs of any size answer at once: the time limit above.
    {"BuildOfAMillionFlightGroups",
     [](const fs::path& d) { writeText(d / "huge.json", hugeList()); },
     {"build", "huge.json", "out.tie"},
     2,
     "huge.json: flightGroups: more than 256 flight groups; a mission holds at most 256",
     "",
     [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "out.tie")); }},
    {"DiffOfAMillionFlightGroups",
     [](const fs::path& d) { writeText(d / "huge.json", hugeList()); },
     {"diff", "m.tie", "huge.json"},
     2,
     "flightGroups: more than 256 flight groups"},
    {"BuildOfASparseTwoGigabyteFile",
     [](const fs::path& d) { sparse(d / "sparse.json"); },
     {"build", "sparse.json", "out.tie"},
     2,
     "sparse.json: more than 100663296 bytes, larger than any dump can be"},
    {"SetPictureOfASparseTwoGigabyteFile",
     [](const fs::path& d) { sparse(d / "sparse.bmp"); },
     {"set-picture", "b.lfd", "sparse.bmp"},
     2,
     "sparse.bmp: more than 16842752 bytes, larger than any battle picture can be"},
    {"BuildWithAKeyTwice",
     [](const fs::path& d) { writeText(d / "twice.json", R"({"kind":"mission","kind":"x"})"); },
     {"build", "twice.json", "out.tie"},
     2,
     "twice.json: kind: the key is given twice; a key may appear once in an object"},
    {"ANameWithControlCharacters",
     {},
     {"info", "red\x1b[31m\n.tie"},
     2,
     "red\\x1b[31m\\n.tie: File not found\n"},
    {"AMissingFolder", {}, {"info", "nonexistent-dir/m.tie"}, 2, "nonexistent-dir: no such folder"},
    {"AnEmptyName", {}, {"info", ""}, 2, "An empty file name names no file"},
#ifdef __linux__
    {"AFileOfTheSystem",
     {},
     {"info", "/proc/self/status"},
     2,
     "/proc/self/status is not a regular file"},
#endif
};

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(Cases, HostileCli, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane
#endif
