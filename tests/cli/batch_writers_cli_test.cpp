// A roundtrip batch among other writers and on a full disk: another program's saves
// into the same folder, from another PID namespace, leave the batch's files alone; a
// full disk saves as many as single saves would.
#include "cli/program_run.h"

#ifndef _WIN32
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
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
    const std::string report =
        script(kCli + " roundtrip" + inputs(500) + " " + out + " >/dev/null 2>" + out +
               "/../batch.err &\n" +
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

// A small disk of its own, nearly full, in a mount namespace of the test's own: a batch
// saves as many missions there as one save after another would, says which it could
// not, and leaves no temporary behind; a mission not saved keeps what it held.
TEST_F(BatchWriters, ABatchOnANearlyFullDiskSavesAsManyAsSingleSaves) {
    if (::geteuid() != 0 || std::system("unshare --mount true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "mounting a small disk needs root and a mount namespace of its own";
    ASSERT_LE(mission_.size(), 4096u) << "one page of the disk a mission";
    struct Case {
        int old, added, freePages, saved;
    };
    // Old missions the disk holds, new ones added beside them, pages left free.
    const std::vector<Case> cases{{10, 0, 1, 10}, {10, 0, 0, 0}, {0, 5, 2, 2}, {6, 3, 1, 7}};
    const std::string list = inputs(20);
    for (const Case& c : cases) {
        const int count = c.old + c.added;
        std::map<std::string, int> saved;
        for (const std::string how : {"single", "batch"}) {
            const fs::path disk = dir_ / ("disk-" + how);
            fs::create_directories(disk);
            const std::string d = shellQuoted(disk.string());
            std::string run =
                "mount -t tmpfs -o size=" + std::to_string(4096 * (c.old + c.freePages)) +
                " tmpfs " + d + " || exit 5\ncd " + shellQuoted((dir_ / "in").string()) + "\n";
            std::string names;
            for (int i = 0; i < count; ++i)
                names += " m" + std::to_string(i) + ".tie";
            for (int i = 0; i < c.old; ++i)
                run += "printf old > " + d + "/m" + std::to_string(i) + ".tie\n";
            if (how == "single")
                run += "for m in" + names + "; do " + kCli + " roundtrip $m " + d + "/$m; done\n";
            else
                run += kCli + " roundtrip" + names + " " + d + "\n";
            run += "echo \"status $?\"\nfor m in" + names + "; do cmp -s $m " + d +
                   "/$m && echo \"new $m\"; "
                   "printf old | cmp -s - " +
                   d +
                   "/$m && echo \"old $m\"; done\n"
                   "ls -A " +
                   d + " | grep -v '^m[0-9]*.tie$' | sed 's/^/left /'\n";
            std::ofstream(dir_ / "disk.sh") << run;
            const std::string report = script("unshare --mount --propagation private bash " +
                                              shellQuoted((dir_ / "disk.sh").string()) + " 2>" +
                                              shellQuoted((dir_ / "disk.err").string()) + "\n");
            const std::string errors = test::slurp(dir_ / "disk.err");
            const std::string tag = how + " " + std::to_string(c.old) + "+" +
                                    std::to_string(c.added) + " free " +
                                    std::to_string(c.freePages);
            std::set<std::string> fresh, kept;
            for (const auto& line : test::textLines(report)) {
                if (line.starts_with("new "))
                    fresh.insert(line.substr(4));
                if (line.starts_with("old "))
                    kept.insert(line.substr(4));
                EXPECT_FALSE(line.starts_with("left ")) << tag << ": " << line;
            }
            saved[how] = static_cast<int>(fresh.size());
            // Each old mission is whole, old or new.
            for (int i = 0; i < c.old; ++i) {
                const std::string name = "m" + std::to_string(i) + ".tie";
                EXPECT_NE(fresh.contains(name), kept.contains(name)) << tag << ": " << name;
            }
            EXPECT_NE(report.find(std::string("status ") + (saved[how] == count ? "0" : "2")),
                      std::string::npos)
                << tag << report;
            if (how == "batch") {
                // Each mission not saved is told, by the name it could not be written as.
                const auto lines = test::textLines(errors);
                EXPECT_EQ(static_cast<int>(lines.size()), count - saved[how]) << tag << errors;
                for (const auto& line : lines)
                    EXPECT_EQ(line.rfind(disk.string() + "/m", 0), 0u) << tag << errors;
            }
        }
        EXPECT_EQ(saved["batch"], saved["single"]) << c.old << "+" << c.added;
        EXPECT_EQ(saved["batch"], c.saved) << c.old << "+" << c.added;
    }
}

} // namespace
} // namespace korvane
#endif
