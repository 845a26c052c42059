// What every korvane-cli command promises, whichever file defines it: help for it, a usage
// error without arguments, and on failure the error on stderr, status 2 and no file left.
#include "cli/cli_run.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "korvane/battle/battle_text.h"
#include "korvane/battle/bmp.h"
#include "korvane/battle/delt.h"
#include "korvane/battle/lfd_file.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;

using Result = test::CliResult;

Result run(const cli::Args& args) {
    return test::runCliArgs(args);
}

// Splits with std::getline, so the newline that ends the last line adds no empty entry: "a\nb\n"
// gives two lines and an empty text none. The counts below rely on this, since a one-line message
// with its newline has size 1.
std::vector<std::string> lines(const std::string& text) {
    return test::textLines(text);
}

TEST(CliHelp, ListsEveryCommandWithItsUsageAndSummary) {
    const Result r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto help = lines(r.out);
    // With an empty command table the loop below would pass without checking anything.
    ASSERT_FALSE(cli::commands().empty());
    for (const auto& c : cli::commands()) {
        // The usage must be a whole line of the help, indented by two spaces; one that is wrapped
        // or stands inside a longer line isn't found.
        const auto usage = std::find(help.begin(), help.end(), "  " + c.usage);
        ASSERT_NE(usage, help.end()) << c.name;
        // The summary is read from the entry after the usage, so a usage on the last line must
        // stop the test before usage[1] reaches past the end.
        ASSERT_NE(usage + 1, help.end()) << c.name;
        // rfind with position 0 can match only at the start, which makes it a starts-with test.
        EXPECT_EQ(usage[1].rfind("      ", 0), 0u) << c.name << ": a summary follows";
        // Six spaces of indent plus at least seven characters of text; 12 or fewer in all is too
        // short for a summary.
        EXPECT_GT(usage[1].size(), 12u) << c.name;
    }
    for (const auto& line : help) {
        // Only lines indented by six spaces or more are held to 79 characters; usage lines,
        // indented by two, may run longer.
        if (line.rfind("      ", 0) == 0) {
            EXPECT_LE(line.size(), 79u) << line;
        }
    }
    EXPECT_NE(r.out.find("Exit status"), std::string::npos);
}

TEST(CliHelp, CoversTheCommandsOfEveryGroup) {
    // A set drops repeated names, and the last check of this test uses that: with one command
    // registered twice, it holds one name fewer than the table has entries.
    std::set<std::string> names;
    for (const auto& c : cli::commands())
        names.insert(c.name);
    // These names must be there, but the list needn't be complete: a command missing from it
    // passes here. What demands a case for each new command is the last loop of
    // EveryCommandFailsCleanly.
    for (const char* name :
         {"info", "check", "events", "goals", "roundtrip", "new", "battle", "new-battle", "picture",
          "set-picture", "slots", "import", "export", "delete"})
        EXPECT_TRUE(names.count(name)) << name;
#if KORVANE_CLI_RENDER
    for (const char* name : {"render-briefing", "render-map"})
        EXPECT_TRUE(names.count(name)) << name;
#endif
    EXPECT_EQ(names.size(), cli::commands().size()) << "no command registered twice";
}

TEST(CliHelp, EachCommandExplainsItselfAndRefusesMissingArguments) {
    for (const auto& c : cli::commands()) {
        EXPECT_EQ(c.usage.rfind(c.name + " ", 0), 0u) << c.usage;
        const Result help = run({c.name, "--help"});
        EXPECT_EQ(help.status, 0) << c.name;
        EXPECT_EQ(help.out.rfind("usage: korvane-cli " + c.usage + "\n", 0), 0u) << help.out;
        EXPECT_GT(lines(help.out).size(), 1u) << c.name << ": the summary too";

        // Without arguments the answer is the usage line alone, exact to the byte and on stderr;
        // asked for with --help, the same line opens stdout and the status is 0.
        const Result bare = run({c.name});
        EXPECT_EQ(bare.status, 2) << c.name;
        EXPECT_EQ(bare.out, "") << c.name;
        EXPECT_EQ(bare.err, "usage: korvane-cli " + c.usage + "\n") << c.name;
    }
}

TEST(CliHelp, NoCommandOrAnUnknownOneIsAnError) {
    const Result none = run({});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    // A call with nothing at all still lists the commands, but on stderr and with status 2, so a
    // script that lost its arguments sees a failure.
    EXPECT_NE(none.err.find("Commands:"), std::string::npos);
    const Result unknown = run({"frobnicate", "x"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err.rfind("unknown command: frobnicate\n", 0), 0u);
}

TEST(CliHelp, TellsItsVersion) {
    for (const char* option : {"--version", "-v"}) {
        const Result r = run({option});
        EXPECT_EQ(r.status, 0) << option;
        EXPECT_EQ(r.out, std::string("korvane-cli ") + KORVANE_VERSION + "\n") << option;
        EXPECT_EQ(r.err, "") << option;
    }
}

// --- error paths ---------------------------------------------------------------------

class CliErrors : public test::ScratchDirTest {
protected:
    // Builds one sound and one damaged file of each kind, so that a case can pair a bad input with
    // a good output or the reverse and fail for one reason only. The base SetUp comes first, as
    // everything after it is written below dir_.
    void SetUp() override {
        ScratchDirTest::SetUp();
        fs::create_directories(dir_ / "res");
        fs::create_directories(dir_ / "msn");
        // A folder with a mission's extension: the name looks right, and only a look at what it is
        // can refuse it, as input or as output.
        fs::create_directories(dir_ / "folder.tie");
        Mission m = Mission::makeNew();
        saveMission(m, dir_ / "good.tie");
        Bytes cut = readFile(dir_ / "good.tie");
        // Half a mission starts like a real one and then stops, so the reader fails midway, with
        // "Read beyond end of file", and not at the first bytes.
        cut.resize(cut.size() / 2);
        writeFileAtomic(dir_ / "cut.tie", cut);
        const TBattleFile battle = NewBattle();
        WriteBattleFile(battle, dir_ / "good.lfd");
        Bytes cutBattle = readFile(dir_ / "good.lfd");
        cutBattle.resize(cutBattle.size() / 2);
        writeFileAtomic(dir_ / "cut.lfd", cutBattle);
        // The picture comes from the new battle itself, so when set-picture is given cut.lfd and
        // good.bmp, the battle is what it fails on.
        WriteBmpFile(DecodeDelt(battle), dir_ / "good.bmp");
        // The BMP signature "BM" and three bytes more: it passes for a bitmap by its first two
        // bytes but ends inside the header.
        writeFileAtomic(dir_ / "junk.bmp", Bytes{'B', 'M', 1, 2, 3});
    }
    // With an empty name this gives the folder with a separator at its end, because appending an
    // empty path adds one; the DIR replacement below needs that.
    std::string p(const char* name) const { return (dir_ / name).string(); }

    // Every file below the folder with its bytes, to see that a failure changed nothing.
    std::map<std::string, Bytes> snapshot() const {
        // Folders go in too, with empty contents, so a folder left behind changes the map just as
        // a file does.
        std::map<std::string, Bytes> files;
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            files[fs::relative(e.path(), dir_).string()] =
                e.is_regular_file() ? readFile(e.path()) : Bytes{};
        return files;
    }
};

// One failing call. args[0] is the command and args[1] goes into the failure messages, so a case
// needs at least two entries.
struct ErrorCase {
    cli::Args args;    // names of files in the test folder are given relative to it
    std::string error; // the whole of stderr; empty: any one-line message
};

TEST_F(CliErrors, EveryCommandFailsCleanly) {
    // For an output in a missing folder, the message names the first part that is missing:
    // no/such/out.tie is answered with "DIR/no", not "DIR/no/such".
    const std::vector<ErrorCase> cases{
        {{"info", "missing.tie"}, "missing.tie: File not found\n"},
        {{"info", "cut.tie", "--no-short-ids"}, "cut.tie: Read beyond end of file\n"},
        {{"check", "cut.tie"}, "cut.tie: Read beyond end of file\n"},
        {{"events", "folder.tie"}, "folder.tie: a folder is not a file\n"},
        {{"goals", "missing.tie", "secret"}, "missing.tie: File not found\n"},
        {{"goals", "good.tie", "tertiary"}, ""},
        {{"refs", "missing.tie", "0"}, "missing.tie: File not found\n"},
        {{"refs", "good.tie", "9"}, ""},
        {{"graph", "cut.tie"}, "cut.tie: Read beyond end of file\n"},
        {{"graph", "folder.tie", "--json"}, "folder.tie: a folder is not a file\n"},
        {{"roundtrip", "missing.tie", "out.tie"}, "missing.tie: File not found\n"},
        {{"roundtrip", "cut.tie", "out.tie"}, "cut.tie: Read beyond end of file\n"},
        {{"roundtrip", "good.tie", "no/such/out.tie"}, "DIR/no: no such folder\n"},
        {{"roundtrip", "good.tie", "folder.tie"}, "folder.tie: a folder is not a file\n"},
        {{"new", "no/such/out.tie"}, "DIR/no: no such folder\n"},
        {{"new", "folder.tie"}, "folder.tie: a folder is not a file\n"},
        {{"battle", "missing.lfd"}, "missing.lfd: File not found\n"},
        {{"battle", "cut.lfd"}, ""},
        {{"new-battle", "no/such/out.lfd"}, "DIR/no: no such folder\n"},
        {{"picture", "missing.lfd", "out.bmp"}, "missing.lfd: File not found\n"},
        {{"picture", "cut.lfd", "out.bmp"}, ""},
        {{"picture", "good.lfd", "no/such/out.bmp"}, "DIR/no: no such folder\n"},
        {{"set-picture", "good.lfd", "missing.bmp"}, "missing.bmp: File not found\n"},
        {{"set-picture", "good.lfd", "junk.bmp"}, ""},
        {{"set-picture", "cut.lfd", "good.bmp"}, ""},
        {{"import", "missing.lfd", "1", "res", "msn"}, ""},
        {{"import", "good.lfd", "21", "res", "msn"}, ""},
        {{"export", "1", "res", "msn", "out.lfd"}, ""},
        {{"delete", "1", "res", "msn", "--yes"}, ""},
        {{"render-briefing", "missing.tie", "0", "out.png"}, "missing.tie: File not found\n"},
        {{"render-briefing", "good.tie", "soon", "out.png"}, ""},
        {{"render-briefing", "good.tie", "0", "no/such/out.png"}, "DIR/no: no such folder\n"},
        {{"render-map", "cut.tie", "out.png"}, "cut.tie: Read beyond end of file\n"},
        {{"render-map", "good.tie", "no/such/out.png"}, "DIR/no: no such folder\n"},
        {{"dump", "missing.tie"}, "missing.tie: File not found\n"},
        {{"dump", "cut.tie", "out.json"}, "cut.tie: Read beyond end of file\n"},
        {{"dump", "good.tie", "no/such/out.json"}, "DIR/no: no such folder\n"},
        {{"dump", "good.lfd", "folder.tie"}, "folder.tie: a folder is not a file\n"},
        {{"build", "missing.json", "out.tie"}, "missing.json: File not found\n"},
        {{"build", "good.tie", "out.tie"}, ""},
        {{"diff", "good.tie", "missing.tie"}, "missing.tie: File not found\n"},
        {{"diff", "cut.lfd", "good.lfd"}, ""},
        {{"test", "missing.tie", "--game", "res", "--as", "B1M1FW.TIE", "true"},
         "missing.tie: File not found\n"},
    };
    std::set<std::string> covered;
    // Taken once for all cases, which share the folder and must leave it as it was; a case that
    // changes something therefore makes the later ones fail as well, and the first failure is the
    // one to look at.
    const auto before = snapshot();
    for (const auto& c : cases) {
#if !KORVANE_CLI_RENDER
        if (c.args[0].rfind("render-", 0) == 0)
            continue; // built without the render layer
#endif
        // Works on a copy, so c.args keeps the short names for the messages.
        cli::Args args = c.args;
        // Any argument with a dot, and the folders res and msn, becomes a full path in the test
        // folder; the command, numbers and options stay as they are. Outputs are moved too:
        // out.tie would land in the folder, where snapshot() sees it. An option's value with a
        // dot, such as B1M1FW.TIE, is rewritten as well.
        for (std::size_t i = 1; i < args.size(); ++i)
            if (args[i].find('.') != std::string::npos || args[i] == "res" || args[i] == "msn")
                args[i] = p(args[i].c_str());
        const Result r = run(args);
        const std::string what = args[0] + " " + c.args[1];
        covered.insert(args[0]);
        EXPECT_EQ(r.status, 2) << what;
        EXPECT_EQ(r.out, "") << what;
        if (c.error.empty()) {
            EXPECT_EQ(lines(r.err).size(), 1u) << what << ": " << r.err;
            // A usage text would mean that the arguments were refused before the command got to
            // the fault the case is about.
            EXPECT_EQ(r.err.find("usage:"), std::string::npos) << what << ": " << r.err;
        } else {
            // DIR: the test's folder, as the arguments name it.
            std::string expected = c.error;
            // "DIR/no: no such folder" loses its first four characters and gets p("") in front,
            // which already ends in a separator. The other messages hold the bare file name,
            // though the argument was a full path.
            if (expected.rfind("DIR/", 0) == 0)
                expected = p("") + expected.substr(4);
            EXPECT_EQ(r.err, expected) << what;
        }
        EXPECT_EQ(snapshot(), before) << what << " left a file behind or changed one";
    }
    covered.insert("slots"); // below: it lists the other slots before it fails
    // A newly registered command fails here until it has a case above.
    for (const auto& c : cli::commands())
        EXPECT_TRUE(covered.count(c.name)) << c.name << " has no error case here";
}

// The listing itself succeeded: the damaged slot is told, and the status stays 0.
TEST_F(CliErrors, SlotsListsAnUnreadableSlotAndWarns) {
    // The copy gets a slot's file name, but the TEXT resource inside is still called "good", after
    // the file it was first written to; the warning below names both.
    fs::copy_file(dir_ / "cut.lfd", dir_ / "res" / "battle2.lfd");
    const auto before = snapshot();
    const Result r = run({"slots", p("res")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "battle2.lfd is not a battle: it holds no TEXT resource named \"battle2\" "
                     "after the file, and its TEXT resource \"good\" holds no battle that reads "
                     "(it holds 2 resources: TEXT good, DELT batlbmp).\n");
    const auto listed = lines(r.out);
    // One line for each of the 20 slots, with slot n at index n - 1; the import case above with
    // slot 21 is the first number past the end.
    ASSERT_EQ(listed.size(), 20u);
    EXPECT_EQ(listed[0], "Battle1 - Empty");
    EXPECT_EQ(listed[1].rfind("Battle2 - ", 0), 0u);
    // A damaged slot must not look free, or a user might pick it for an import. What follows the
    // dash is left open here.
    EXPECT_NE(listed[1], "Battle2 - Empty");
    EXPECT_EQ(snapshot(), before);
}

} // namespace
} // namespace korvane
