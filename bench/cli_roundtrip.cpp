// korvane-cli against cp in one run: the same mission roundtripped by the program and
// copied by cp, alternately, so the machine's load weighs on both alike. Read the
// counters, not the times: "ratio" is korvane-cli's time over cp's (the goal: 1.5 at most).
// The saves into full folders weigh it against a durable copy instead (copy, flush, rename,
// flush the folder), which is what a save must do.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_missions.h"
#include "korvane/mission/tie_file.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using namespace korvane;
using Clock = std::chrono::steady_clock;

constexpr const char* kCopy = "/bin/cp";

// A retail mission with a briefing's text tags.
Mission retailMissionWithTags() {
    Mission m = bench::retailMission();
    for (int i = 0; i < 8; ++i)
        m.tags[static_cast<std::size_t>(i)] = {0, "Tag " + std::to_string(i)};
    return m;
}

// Runs the program to its end, its output dropped; the time it took.
double runSeconds(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? seconds : -1.0;
}

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("korvane_bench_cli_" + std::to_string(getpid()));
    Folder() {
        fs::remove_all(dir);
        fs::create_directories(dir / "in");
        fs::create_directories(dir / "cli");
        fs::create_directories(dir / "cp");
    }
    ~Folder() { fs::remove_all(dir); }
    // count copies of the retail mission in "in".
    std::vector<std::string> missions(int count) {
        Mission m = retailMissionWithTags();
        saveMission(m, dir / "in" / "m0.tie");
        std::vector<std::string> files{(dir / "in" / "m0.tie").string()};
        for (int i = 1; i < count; ++i) {
            const fs::path f = dir / "in" / ("m" + std::to_string(i) + ".tie");
            fs::copy_file(dir / "in" / "m0.tie", f, fs::copy_options::overwrite_existing);
            files.push_back(f.string());
        }
        return files;
    }
};

// Each iteration runs korvane-cli with cliArgs and cp with copyArgs once.
void compare(benchmark::State& state, const std::vector<std::string>& cliArgs,
             const std::vector<std::string>& copyArgs) {
    double cli = 0, copy = 0;
    for (auto _ : state) {
        const double a = runSeconds(cliArgs), b = runSeconds(copyArgs);
        if (a < 0 || b < 0) {
            state.SkipWithError("a program failed");
            return;
        }
        cli += a;
        copy += b;
    }
    state.counters["ratio"] = copy > 0 ? cli / copy : 0.0;
    state.counters["cli_ms"] = benchmark::Counter(cli * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["cp_ms"] = benchmark::Counter(copy * 1e3, benchmark::Counter::kAvgIterations);
}

// One mission: korvane-cli roundtrip IN OUT beside cp IN OUT.
void BM_RoundtripOverCopy(benchmark::State& state) {
    Folder f;
    const auto in = f.missions(1);
    compare(state, {KORVANE_CLI_PROGRAM, "roundtrip", in[0], (f.dir / "cli" / "m0.tie").string()},
            {kCopy, in[0], (f.dir / "cp" / "m0.tie").string()});
}
BENCHMARK(BM_RoundtripOverCopy)->Unit(benchmark::kMillisecond);

// One mission saved over its old file in a folder of state.range(0) files: korvane-cli
// roundtrip IN OUT beside a durable copy IN OUT, each into a folder of that many.
void BM_RoundtripInFolderOverDurableCopy(benchmark::State& state) {
    Folder f;
    const auto in = f.missions(1);
    const auto files = static_cast<int>(state.range(0));
    for (const char* folder : {"cli", "cp"})
        for (int i = 0; i < files; ++i)
            fs::copy_file(in[0], f.dir / folder / ("m" + std::to_string(i) + ".tie"));
    compare(state, {KORVANE_CLI_PROGRAM, "roundtrip", in[0], (f.dir / "cli" / "m0.tie").string()},
            {DURABLE_COPY_PROGRAM, in[0], (f.dir / "cp" / "m0.tie").string()});
}
BENCHMARK(BM_RoundtripInFolderOverDurableCopy)->Arg(3)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same for a check, which reads and writes nothing.
void BM_CheckOverCopy(benchmark::State& state) {
    Folder f;
    const auto in = f.missions(1);
    compare(state, {KORVANE_CLI_PROGRAM, "check", in[0]},
            {kCopy, in[0], (f.dir / "cp" / "m0.tie").string()});
}
BENCHMARK(BM_CheckOverCopy)->Unit(benchmark::kMillisecond);

// A thousand missions in one call each: korvane-cli roundtrip M... FOLDER beside
// cp M... FOLDER, and korvane-cli check M... beside the same copy.
void BM_ThousandRoundtripsOverCopy(benchmark::State& state) {
    Folder f;
    const auto in = f.missions(1000);
    std::vector<std::string> cli{KORVANE_CLI_PROGRAM, "roundtrip"}, copy{kCopy};
    cli.insert(cli.end(), in.begin(), in.end());
    copy.insert(copy.end(), in.begin(), in.end());
    cli.push_back((f.dir / "cli").string());
    copy.push_back((f.dir / "cp").string());
    compare(state, cli, copy);
}
BENCHMARK(BM_ThousandRoundtripsOverCopy)->Unit(benchmark::kMillisecond);

void BM_ThousandChecksOverCopy(benchmark::State& state) {
    Folder f;
    const auto in = f.missions(1000);
    std::vector<std::string> cli{KORVANE_CLI_PROGRAM, "check"}, copy{kCopy};
    cli.insert(cli.end(), in.begin(), in.end());
    copy.insert(copy.end(), in.begin(), in.end());
    copy.push_back((f.dir / "cp").string());
    compare(state, cli, copy);
}
BENCHMARK(BM_ThousandChecksOverCopy)->Unit(benchmark::kMillisecond);

} // namespace
