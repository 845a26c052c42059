// Several files in one call: `korvane-cli check *.tie`. Each file's report under its
// name, a file that fails told and the others still done, the exit status the worst.
#include "cli/cli_run.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "korvane/battle/battle_text.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using Result = test::CliResult;

// Each test starts from three inputs: good.tie, on which check has nothing to report; sub/new.tie,
// which has no player; and cut.tie, which cannot be read to its end. The out folder starts empty,
// so whatever a test finds there was saved by its own run.
class BatchCli : public test::ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        fs::create_directories(dir_ / "sub");
        fs::create_directories(dir_ / "out");
        Mission player = Mission::makeNew();
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Alpha");
        // This is what keeps check silent on good.tie. sub/new.tie is saved without such a group
        // and gets the missing player error.
        fg.setPlayerPosition(1);
        player.flightGroups.push_back(fg);
        player.syncCounts();
        saveMission(player, dir_ / "good.tie");
        Mission fresh = Mission::makeNew();
        saveMission(fresh, dir_ / "sub" / "new.tie");
        // The first half of a good mission's bytes: the file exists and opens, and reading it
        // fails later with "Read beyond end of file".
        Bytes cut = readFile(dir_ / "good.tie");
        cut.resize(cut.size() / 2);
        writeFileAtomic(dir_ / "cut.tie", cut);
    }
    // Full path of a file in the test folder; the name may lead through a subfolder, as
    // "sub/new.tie" does.
    std::string p(const std::string& name) const { return (dir_ / name).string(); }
    Result run(const cli::Args& args) const { return test::runCliArgs(args); }
};

TEST_F(BatchCli, CheckReportsEachFileUnderItsNameAndExitsWithTheWorst) {
    // Files are named relative to the test folder. In out and err an "@" stands for that folder,
    // whose path is known only while the test runs.
    struct Case {
        std::vector<std::string> files;
        int status;
        std::string out, err;
    };
    const std::string noPlayer =
        "  ERROR:  No flight group/position is specified for the player.\n";
    // The first case gives one file twice and expects two reports: repeated names are not merged.
    // The statuses go up from 0 (nothing to report) over 1 (errors in the mission) to 2 (a file
    // that could not be read).
    const std::vector<Case> cases{
        {{"good.tie", "good.tie"},
         0,
         "@good.tie: nothing to report\n@good.tie: nothing to report\n",
         ""},
        {{"good.tie", "sub/new.tie"},
         1,
         "@good.tie: nothing to report\n@sub/new.tie:\n" + noPlayer,
         ""},
        // A file that fails stops nothing: the one after it is still checked.
        {{"cut.tie", "sub/new.tie", "missing.tie"},
         2,
         "@sub/new.tie:\n" + noPlayer,
         "@cut.tie: Read beyond end of file\n@missing.tie: File not found\n"},
    };
    for (const auto& c : cases) {
        cli::Args args{"check"};
        for (const auto& f : c.files)
            args.push_back(p(f));
        const Result r = run(args);
        // Puts the folder's path for each "@". Joining the folder with an empty name leaves a
        // separator at the end, so "@good.tie" becomes the folder, a separator and "good.tie",
        // just as p gives it to the command.
        auto named = [&](std::string text) {
            for (std::size_t at; (at = text.find('@')) != std::string::npos;)
                text.replace(at, 1, (dir_ / "").string());
            return text;
        };
        EXPECT_EQ(r.status, c.status) << c.files.front();
        EXPECT_EQ(r.out, named(c.out)) << c.files.front();
        EXPECT_EQ(r.err, named(c.err)) << c.files.front();
    }
}

// A name cannot make a line of its own or move the terminal's cursor.
TEST_F(BatchCli, NamesAreShownWithTheirControlCharactersEscaped) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows file names cannot hold control characters";
#endif
    const std::string odd = p("odd\nname\x1b[2J.tie");
    fs::copy_file(dir_ / "good.tie", odd);
    const Result r = run({"check", odd, p("missing\n.tie")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, p("odd\\nname\\x1b[2J.tie") + ": nothing to report\n");
    EXPECT_EQ(r.err, p("missing\\n.tie") + ": File not found\n");
}

TEST_F(BatchCli, InfoEventsAndBattleIndentEachReportUnderItsFile) {
    // battle reads .lfd files where the other commands read missions, so it gets this one file as
    // both arguments.
    WriteBattleFile(NewBattle(), dir_ / "tour.lfd");
    for (const char* command : {"info", "events", "battle"}) {
        const bool battle = std::string(command) == "battle";
        const std::string a = battle ? p("tour.lfd") : p("good.tie");
        const std::string b = battle ? p("tour.lfd") : p("sub/new.tie");
        // Each file is run alone first, and that output serves as the expected text. The test thus
        // holds the joint call to adding names and indents, and need not change when a report's
        // wording does.
        const Result one = run({command, a});
        const Result other = run({command, b});
        ASSERT_EQ(one.status, 0) << command << one.err;
        const Result both = run({command, a, b});
        EXPECT_EQ(both.status, 0) << command;
        // Two spaces go before every line, so "a" and "b" on two lines come back as "  a" and "
        // b", each with its newline.
        auto indented = [](const std::string& text) {
            std::string out;
            for (const auto& line : test::textLines(text))
                out += "  " + line + "\n";
            return out;
        };
        // A file with an empty report still gets a line, "name: no events", so that no file given
        // goes unmentioned.
        const auto report = [&](const std::string& file, const std::string& text) {
            return text.empty() ? file + ": no events\n" : file + ":\n" + indented(text);
        };
        EXPECT_EQ(both.out, report(a, one.out) + report(b, other.out)) << command;
        EXPECT_EQ(both.err, "") << command;
    }
    // --no-short-ids holds for every file, wherever it is given.
    const Result ids = run({"info", p("good.tie"), "--no-short-ids", p("sub/new.tie")});
    // Had the flag been taken for a file name, that file would be missing and the status 2.
    EXPECT_EQ(ids.status, 0);
    EXPECT_EQ(test::textLines(ids.out).size(), 4u + 3u) << ids.out;
}

TEST_F(BatchCli, WarningsOfOneFileAmongSeveralNameIt) {
    Mission fresh = Mission::makeNew();
    Bytes b = writeMission(fresh);
    // The Zoom Map event's code made one without an argument count: the briefing is cut
    // there, and the mission loads with a warning.
    const std::size_t typeWord = tie_layout::HeaderSize + tie_layout::GlobalGoalsSize + 10 + 2 * 5;
    // The offset adds only fixed sizes and 20 bytes (10 + 2 * 5), so it fits the mission as
    // makeNew gives it. If the mission above gets more content, check that the offset still hits
    // the event's type.
    putU16(b, typeWord, 30);
    writeFileAtomic(dir_ / "long.tie", b);
    const Result r = run({"info", p("long.tie"), p("good.tie")});
    // A warning is not a failure: the mission loads and the status stays 0.
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match only at the start, so this tests for a prefix and leaves the
    // warning's own wording open.
    EXPECT_EQ(r.err.rfind(p("long.tie") + ": warning: ", 0), 0u) << r.err;
    EXPECT_EQ(test::textLines(r.err).size(), 1u) << r.err;
}

TEST_F(BatchCli, RoundtripSavesEachIntoTheFolderUnderItsName) {
    const Result r = run({"roundtrip", p("good.tie"), p("cut.tie"), p("sub/new.tie"), p("out")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, p("cut.tie") + ": Read beyond end of file\n");
    EXPECT_EQ(readFile(dir_ / "out" / "good.tie"), readFile(dir_ / "good.tie"));
    EXPECT_EQ(readFile(dir_ / "out" / "new.tie"), readFile(dir_ / "sub" / "new.tie"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "cut.tie")) << "no half-written file";

    // A thousand missions in one call.
    cli::Args many{"roundtrip"};
    fs::create_directories(dir_ / "many");
    fs::create_directories(dir_ / "again");
    for (int i = 0; i < 1000; ++i) {
        const fs::path f = dir_ / "many" / ("m" + std::to_string(i) + ".tie");
        fs::copy_file(dir_ / "good.tie", f);
        many.push_back(f.string());
    }
    many.push_back(p("again"));
    const Result all = run(many);
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.err, "");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "again"), fs::directory_iterator()),
              1000);
    EXPECT_EQ(readFile(dir_ / "again" / "m999.tie"), readFile(dir_ / "good.tie"));
}

#ifdef _WIN32
constexpr int kDiskFullCode = 112; // ERROR_DISK_FULL
#else
constexpr int kDiskFullCode = ENOSPC;
#endif
int replaces = 0;
int failSecondReplace(SaveStep s) {
    return s == SaveStep::Replace && ++replaces == 2 ? kDiskFullCode : 0;
}

// The missions are put in place together at the end: one that cannot be is told under
// the name it was given and keeps what it held; the others are saved.
TEST_F(BatchCli, RoundtripTellsAMissionThatCouldNotBePutInPlace) {
    writeFileAtomic(dir_ / "out" / "new.tie", Bytes{'o', 'l', 'd'});
    replaces = 0;
    setSaveFaultHook(&failSecondReplace);
    const Result r = run({"roundtrip", p("good.tie"), p("sub/new.tie"), p("out")});
    setSaveFaultHook(nullptr);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, (dir_ / "out" / "new.tie").string() + ": Disk full\n")
        << "the target it could not write";
    EXPECT_EQ(readFile(dir_ / "out" / "good.tie"), readFile(dir_ / "good.tie"));
    EXPECT_EQ(readFile(dir_ / "out" / "new.tie"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 2)
        << "no temporary file left";
}

TEST_F(BatchCli, RoundtripOfSeveralRefusesWhatWouldLoseAMission) {
    fs::copy_file(dir_ / "good.tie", dir_ / "sub" / "good.tie");
    const std::vector<std::pair<cli::Args, std::string>> cases{
        // Not a folder: the missions would have nowhere to go.
        {{"roundtrip", p("good.tie"), p("sub/new.tie"), p("nowhere")},
         "The folder " + p("nowhere") +
             " does not exist; with several missions the last argument names the folder they "
             "are saved in.\n"},
        // Two of one name: the second would be saved over the first.
        {{"roundtrip", p("good.tie"), p("sub/good.tie"), p("out")},
         "Two of the missions are named good.tie; in " + p("out") +
             " one would be saved over the other. Nothing was saved.\n"},
    };
    for (const auto& [args, message] : cases) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, message);
        EXPECT_TRUE(fs::is_empty(dir_ / "out"));
    }
    // Saving into the folder it is read from is saving over the input: refused for that
    // mission alone.
    fs::remove(dir_ / "sub" / "good.tie");
    const Bytes before = readFile(dir_ / "sub" / "new.tie");
    const Result over = run({"roundtrip", p("sub/new.tie"), p("good.tie"), p("sub")});
    EXPECT_EQ(over.status, 2);
    EXPECT_NE(over.err.find("is the input file"), std::string::npos) << over.err;
    EXPECT_EQ(readFile(dir_ / "sub" / "new.tie"), before);
    EXPECT_EQ(readFile(dir_ / "sub" / "good.tie"), readFile(dir_ / "good.tie"));
}

#ifndef _WIN32
// An output that is any input, itself or through a link, is refused for that mission
// alone: saving it would write over a mission the batch reads.
TEST_F(BatchCli, RoundtripRefusesAnOutputThatIsAnyInput) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make; // makes out/good.tie
    };
    const std::vector<Case> cases{
        {"a link to the other input",
         [&](const fs::path& o) { fs::create_symlink(dir_ / "sub" / "new.tie", o); }},
        {"a link to its own input",
         [&](const fs::path& o) { fs::create_symlink(dir_ / "good.tie", o); }},
        {"a relative link to its own input",
         [&](const fs::path& o) { fs::create_symlink("../good.tie", o); }},
        {"another name of the other input",
         [&](const fs::path& o) { fs::create_hard_link(dir_ / "sub" / "new.tie", o); }},
    };
    const Bytes good = readFile(dir_ / "good.tie"), fresh = readFile(dir_ / "sub" / "new.tie");
    for (const auto& c : cases) {
        fs::remove_all(dir_ / "out");
        fs::create_directories(dir_ / "out");
        c.make(dir_ / "out" / "good.tie");
        const Result r = run({"roundtrip", p("good.tie"), p("sub/new.tie"), p("out")});
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_EQ(r.err.rfind("The output file " + p("out/good.tie") + " is the input file ", 0),
                  0u)
            << c.what << ": " << r.err;
        EXPECT_EQ(test::textLines(r.err).size(), 1u) << c.what << ": " << r.err;
        EXPECT_EQ(readFile(dir_ / "good.tie"), good) << c.what;
        EXPECT_EQ(readFile(dir_ / "sub" / "new.tie"), fresh) << c.what;
        EXPECT_EQ(readFile(dir_ / "out" / "new.tie"), fresh) << c.what << ": the other is saved";
    }
}
#endif

} // namespace
} // namespace korvane
