/*
 * Runs the dump, build, diff and roundtrip commands and checks their exit status, their two output
 * streams and the files they leave. Most tests save a mission in the scratch folder, dump it to
 * JSON, edit that JSON and then build it or diff it against the mission. Later commands read what
 * earlier ones wrote, so the preparing steps mostly use ASSERT and stop the test when they fail.
 * The expected status is 0 for success or no difference, 1 for differences found and 2 for a
 * refusal.
 */
#include "cli/cli_run.h"
#include "cli/escort_mission.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"
#include "korvane/text/json_form.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using test::runCliArgs;
using text::Json;

class TextCli : public test::ScratchDirTest {
protected:
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::string saveMission(Mission m, const std::string& name) const {
        // The qualification is needed: this member hides the namespace's function, and a plain
        // saveMission(m, path(name)) would call the member again without end.
        korvane::saveMission(m, path(name));
        return path(name);
    }
    std::string read(const std::string& p) const {
        Bytes b = readFile(p);
        return {b.begin(), b.end()};
    }
    void write(const std::string& p, const std::string& text) const {
        // The length comes from text.size(), not from a terminator, so a zero byte inside the text
        // reaches the file. DiffAndBuildAgree relies on this.
        writeFileAtomic(p, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
};

TEST_F(TextCli, DumpThenBuildGivesWhatLoadThenSaveGives) {
    const std::string in =
        saveMission(test::withUninterpretedBytes(test::escortMission()), "m.tie");
    const auto toStdout = runCliArgs({"dump", in});
    ASSERT_EQ(toStdout.status, 0) << toStdout.err;
    ASSERT_EQ(runCliArgs({"dump", in, path("m.json")}).status, 0);
    EXPECT_EQ(read(path("m.json")), toStdout.out);
    EXPECT_NE(toStdout.out.find(
                  "\n      \"CraftType\": 6,\n      \"CraftTypeText\": \"TIE Interceptor\",\n"),
              std::string::npos);

    const auto built = runCliArgs({"build", path("m.json"), path("built.tie")});
    ASSERT_EQ(built.status, 0) << built.err;
    ASSERT_EQ(runCliArgs({"roundtrip", in, path("saved.tie")}).status, 0);
    // The reference is the roundtrip output rather than the input: the way through JSON has to
    // keep just what a plain load and save keeps.
    EXPECT_EQ(readFile(path("built.tie")), readFile(path("saved.tie")));

    const auto same = runCliArgs({"diff", in, path("built.tie")});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");
}

// A designer renames a flight group and changes an order in a text editor, builds, and
// sees exactly those two changes.
TEST_F(TextCli, TwoEditsShowAsTwoLines) {
    const std::string in = saveMission(test::escortMission(), "m.tie");
    ASSERT_EQ(runCliArgs({"dump", in, path("m.json")}).status, 0);
    Json j = Json::parse(read(path("m.json")));
    j["flightGroups"][1]["Name"] = "Smuggler";
    j["flightGroups"][1]["Orders"][2]["Speed"] = 5;
    write(path("m.json"), j.dump(2));
    ASSERT_EQ(runCliArgs({"build", path("m.json"), path("edited.tie")}).status, 0);

    const auto d = runCliArgs({"diff", in, path("edited.tie")});
    EXPECT_EQ(d.status, 1);
    // Both lines carry the old name "Vorknkx", although the edited file says "Smuggler": the label
    // comes from the first file given to diff. Indexes count from 0, as in the JSON.
    EXPECT_EQ(d.out, "flightGroups[1] \"Vorknkx\": Name \"Vorknkx\" -> \"Smuggler\"\n"
                     "flightGroups[1] \"Vorknkx\": Orders[2].Speed 10 -> 5\n");
    // A dump compares with the file it came from.
    EXPECT_EQ(runCliArgs({"diff", in, path("m.json")}).out, d.out);
}

TEST_F(TextCli, AFaultNamesItsPathAndWritesNothing) {
    const std::string in = saveMission(test::escortMission(), "m.tie");
    ASSERT_EQ(runCliArgs({"dump", in, path("m.json")}).status, 0);
    Json j = Json::parse(read(path("m.json")));
    // Cut down to a byte, 300 would turn into 44 (300 - 256) without a word, so build has to check
    // the range before it stores the number.
    j["flightGroups"][3]["Orders"][1]["Speed"] = 300;
    write(path("bad.json"), j.dump(2));
    const auto r = runCliArgs({"build", path("bad.json"), path("out.tie")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "flightGroups[3].Orders[1].Speed: 300 is out of range 0 to 255\n");
    EXPECT_FALSE(fs::exists(path("out.tie")));

    // An existing output stays as it was.
    const Bytes before = readFile(in);
    // The output here is the valid mission itself, so the fault must be found before anything is
    // written over it.
    EXPECT_EQ(runCliArgs({"build", path("bad.json"), in}).status, 2);
    EXPECT_EQ(readFile(in), before);

    write(path("broken.json"), "{\"kind\": \"mission\",");
    const auto broken = runCliArgs({"build", path("broken.json"), path("out.tie")});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("broken.json: The text is not valid JSON"), std::string::npos);
    EXPECT_FALSE(fs::exists(path("out.tie")));

    // The brackets balance, so the text is refused for its depth of 100000 and not for its syntax.
    // A parser that calls itself for each level could run out of stack here.
    write(path("deep.json"), std::string(100000, '[') + std::string(100000, ']'));
    const auto deep = runCliArgs({"diff", path("deep.json"), path("deep.json")});
    EXPECT_EQ(deep.status, 2);
    EXPECT_NE(deep.err.find("nests deeper"), std::string::npos);
}

// A word beside a code is told about by build and by diff, and never changes the file.
TEST_F(TextCli, AWordThatDisagreesWithItsCodeIsToldAndIgnored) {
    const std::string in = saveMission(test::escortMission(), "m.tie");
    ASSERT_EQ(runCliArgs({"dump", in, path("m.json")}).status, 0);
    // Built before the edit, this is the reference for what the unchanged codes give.
    ASSERT_EQ(runCliArgs({"build", path("m.json"), path("plain.tie")}).status, 0);
    Json j = Json::parse(read(path("m.json")));
    // Only the word changes. CraftType stays 6, and that number alone decides what build writes.
    j["flightGroups"][0]["CraftTypeText"] = "Star Destroyer";
    write(path("m.json"), j.dump(2));
    const std::string warning = "warning: " + path("m.json") +
                                ": flightGroups[0].CraftTypeText says \"Star Destroyer\" but "
                                "CraftType 6 is TIE Interceptor; the word is ignored\n";

    const auto built = runCliArgs({"build", path("m.json"), path("built.tie")});
    EXPECT_EQ(built.status, 0);
    EXPECT_EQ(built.err, warning);
    EXPECT_EQ(readFile(path("built.tie")), readFile(path("plain.tie")));
    const auto d = runCliArgs({"diff", in, path("m.json")});
    // The warning goes to the error stream and does not count as a difference, so the status stays
    // 0.
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(d.out, "");
    EXPECT_EQ(d.err, warning);

    // The words as the code has them say nothing.
    j["flightGroups"][0]["CraftTypeText"] = "TIE Interceptor";
    write(path("m.json"), j.dump(2));
    EXPECT_EQ(runCliArgs({"build", path("m.json"), path("built.tie")}).err, "");
    EXPECT_EQ(runCliArgs({"diff", path("m.json"), in}).err, "");
}

// diff compares what build would write: the same numbers whole, the same texts refused.
TEST_F(TextCli, DiffAndBuildAgree) {
    const std::string in = saveMission(test::escortMission(), "m.tie");
    ASSERT_EQ(runCliArgs({"dump", in, path("m.json")}).status, 0);
    const std::string dump = read(path("m.json"));
    Json j = Json::parse(dump);
    j["flightGroups"][3]["Orders"][1]["Speed"] = 10.0;
    write(path("point.json"), j.dump(2));
    // Makes sure the text really holds 10.0. Written as plain 10, it would leave the case of a
    // whole number with a decimal point untested.
    ASSERT_NE(read(path("point.json")).find("\"Speed\": 10.0"), std::string::npos);
    ASSERT_EQ(runCliArgs({"build", path("point.json"), path("point.tie")}).status, 0);
    EXPECT_EQ(readFile(path("point.tie")), readFile(in));
    EXPECT_EQ(runCliArgs({"diff", in, path("point.json")}).status, 0);

    j["flightGroups"][3]["Orders"][1]["Speed"] = 4.0;
    write(path("point.json"), j.dump(2));
    const auto d = runCliArgs({"diff", in, path("point.json")});
    EXPECT_EQ(d.status, 1);
    // 4.0 is reported as 4, so diff shows the number as it would be stored, not as it was typed.
    EXPECT_EQ(d.out, "flightGroups[3] \"Merlin\": Orders[1].Speed 10 -> 4\n");

    // What follows a zero byte was ignored by both once: a second document, here.
    write(path("zero.json"), dump + std::string(1, '\0') + dump);
    for (const cli::Args& args : {cli::Args{"build", path("zero.json"), path("zero.tie")},
                                  cli::Args{"diff", in, path("zero.json")}}) {
        const auto r = runCliArgs(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_NE(r.err.find("zero.json: The text is not valid JSON: a zero byte at line"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists(path("zero.tie")));
}

TEST_F(TextCli, BattlesRoundTripAndDiff) {
    ASSERT_EQ(runCliArgs({"new-battle", path("battle4.lfd")}).status, 0);
    ASSERT_EQ(runCliArgs({"dump", path("battle4.lfd"), path("b.json")}).status, 0);
    // The built battle keeps the name battle4.lfd, so it needs a folder of its own beside the
    // original.
    fs::create_directories(dir_ / "copy");
    ASSERT_EQ(runCliArgs({"build", path("b.json"), path("copy/battle4.lfd")}).status, 0);
    EXPECT_EQ(readFile(path("copy/battle4.lfd")), readFile(path("battle4.lfd")));

    Json j = Json::parse(read(path("b.json")));
    j["sections"][0][0] = "Tour of Duty";
    write(path("b.json"), j.dump(2));
    ASSERT_EQ(runCliArgs({"build", path("b.json"), path("copy/battle4.lfd")}).status, 0);
    const auto d = runCliArgs({"diff", path("battle4.lfd"), path("copy/battle4.lfd")});
    EXPECT_EQ(d.status, 1);
    // An entry of sections[0] is a bare text, not an object with fields, so no field name stands
    // between the path and the values. A new battle has it empty, hence the "" on the left.
    EXPECT_EQ(d.out, "sections[0][0]: \"\" -> \"Tour of Duty\"\n");
}

TEST_F(TextCli, RefusesWhatItCannotDo) {
    const std::string in = saveMission(test::escortMission(), "m.tie");
    ASSERT_EQ(runCliArgs({"new-battle", path("battle1.lfd")}).status, 0);
    // Kept because one case names the mission as its own output; the comparison after the loop
    // shows that the refusal left it alone.
    const Bytes before = readFile(in);
    struct Case {
        const char* name;
        cli::Args args;
    };
    const std::vector<Case> cases{
        {"no file", {"dump"}},
        {"output is the input", {"dump", in, in}},
        {"not a mission", {"dump", path("notes.txt")}},
        {"mission against battle", {"diff", in, path("battle1.lfd")}},
        {"missing file", {"diff", in, path("gone.tie")}},
        {"build to no known kind", {"build", path("battle1.lfd"), path("x.bin")}},
    };
    for (const auto& c : cases) {
        const auto r = runCliArgs(c.args);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_NE(r.err, "") << c.name;
        EXPECT_EQ(r.out, "") << c.name;
    }
    EXPECT_EQ(readFile(in), before);
    EXPECT_FALSE(fs::exists(path("x.bin")));
}

} // namespace
} // namespace korvane
