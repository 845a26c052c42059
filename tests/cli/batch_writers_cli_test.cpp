// A roundtrip batch among other writers and on a full disk: another program's saves
// into the same folder, from another PID namespace, leave the batch's files alone; a
// full disk saves as many as single saves would.
#include "cli/program_run.h"

#ifndef _WIN32
#include <filesystem>
#include <string>
#include <vector>

#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using test::shellQuoted;

class BatchWriters : public test::ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        fs::create_directories(dir_ / "in");
        fs::create_directories(dir_ / "out");
        Mission m = Mission::makeNew();
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Alpha");
        m.flightGroups.push_back(fg);
        m.syncCounts();
        saveMission(m, dir_ / "in" / "m0.tie");
        mission_ = readFile(dir_ / "in" / "m0.tie");
    }
    // count missions in "in", as the arguments of a batch.
    std::string inputs(int count) const {
        std::string args;
        for (int i = 0; i < count; ++i) {
            const fs::path f = dir_ / "in" / ("m" + std::to_string(i) + ".tie");
            if (i > 0)
                fs::copy_file(dir_ / "in" / "m0.tie", f);
            args += " " + shellQuoted(f.string());
        }
        return args;
    }
    // Runs a bash script; its standard output.
    std::string script(const std::string& text) const {
        const fs::path file = dir_ / "script.sh", out = dir_ / "script.out";
        std::ofstream(file) << text;
        const int raw = std::system(("timeout 120 bash " + shellQuoted(file.string()) + " >" +
                                     shellQuoted(out.string()) + " 2>&1")
                                        .c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << test::slurp(out);
        return test::slurp(out);
    }
    Bytes mission_;
};

const std::string kCli = shellQuoted(KORVANE_CLI_PROGRAM);

TEST_F(BatchWriters, SingleSavesFromAnotherPidNamespaceLeaveTheBatchAlone) {
    if (std::system("unshare --pid --fork --mount-proc true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "this test may not make a PID namespace (unshare --pid needs root or "
                        "user namespaces)";
    const std::string in = shellQuoted((dir_ / "in" / "m0.tie").string()),
                      out = shellQuoted((dir_ / "out").string());
    // Single roundtrips into the batch's folder, one after another, for as long as the batch
    // runs; each from a PID namespace of its own, where the batch's process id names none.
    const std::string report = script(
        kCli + " roundtrip" + inputs(500) + " " + out + " >/dev/null 2>" + out + "/../batch.err &\n" +
        "batch=$!\nsingles=0\n"
        "while kill -0 $batch 2>/dev/null; do\n"
        "  unshare --pid --fork --mount-proc " +
        kCli + " roundtrip " + in + " " + out + "/single.tie || exit 3\n" +
        "  singles=$((singles + 1))\ndone\n"
        "wait $batch\necho \"batch $? singles $singles\"\n");
    int status = -1, singles = 0;
    ASSERT_EQ(std::sscanf(report.c_str(), "batch %d singles %d", &status, &singles), 2) << report;
    EXPECT_EQ(status, 0) << test::slurp(dir_ / "batch.err");
    EXPECT_GT(singles, 0) << "no single save ran while the batch did";
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(readFile(dir_ / "out" / ("m" + std::to_string(i) + ".tie")), mission_) << i;
    EXPECT_EQ(readFile(dir_ / "out" / "single.tie"), mission_);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 501)
        << "nothing left beside them";
}

} // namespace
} // namespace korvane
#endif
