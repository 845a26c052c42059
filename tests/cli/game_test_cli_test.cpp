// korvane-cli test with a stand-in game program: the game's file is back byte for byte
// whatever the program does, and what a killed run left is put back by --restore.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "case_name.h"
#include "cli/child_process.h"
#include "cli_run.h"
#include "korvane/mission/tie_file.h"
#include "korvane/testing/game_fixture.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace korvane {
namespace {
using namespace test;
namespace fs = std::filesystem;

// A program's path as the system runs it: under wine a Unix path is on drive Z:.
std::string runnable(std::string path) {
#ifdef _WIN32
    if (!path.empty() && path[0] == '/') {
        std::replace(path.begin(), path.end(), '/', '\\');
        path = "Z:" + path;
    }
#endif
    return path;
}

std::string standInGame() {
    return runnable(KORVANE_STAND_IN_GAME);
}

void waitFor(const fs::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fileExists(file) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// Ends a process at once, as a kill does: nothing of it runs to put anything back.
void killNow(std::uint64_t pid) {
#ifdef _WIN32
    if (HANDLE h = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid))) {
        ::TerminateProcess(h, 128 + 9);
        ::WaitForSingleObject(h, 10000);
        ::CloseHandle(h);
    }
#else
    ::kill(static_cast<pid_t>(pid), SIGKILL);
#endif
}

std::uint64_t thisProcess() {
#ifdef _WIN32
    return ::GetCurrentProcessId();
#else
    return static_cast<std::uint64_t>(::getpid());
#endif
}

void setDataHome(const fs::path& dir) {
#ifdef _WIN32
    _putenv_s("LOCALAPPDATA", utf8Path(dir).c_str());
#else
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
#endif
}

class GameTestCli : public GameFolderTest {
protected:
    void SetUp() override {
        GameFolderTest::SetUp();
        const char* old = std::getenv(kDataVariable);
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        setDataHome(dir_ / "data");
        // The data folder the program uses is the fixture's test folder's parent.
        testFolder = dir_ / "data" / "Korvane" / "Game Test";
        writeFileAtomic(dir_ / "M.tie", trial());
        record = dir_ / "record";
    }
    void TearDown() override {
#ifdef _WIN32
        _putenv_s(kDataVariable, saved_ ? saved_->c_str() : "");
#else
        if (saved_)
            ::setenv(kDataVariable, saved_->c_str(), 1);
        else
            ::unsetenv(kDataVariable);
#endif
        GameFolderTest::TearDown();
    }
    cli::Args testArgs(const std::vector<std::string>& command) const {
        cli::Args a{
            "test", utf8Path(dir_ / "M.tie"), "--game", utf8Path(game), "--as", "b1m1fw.tie", "--"};
        a.insert(a.end(), command.begin(), command.end());
        return a;
    }
    // What the mission's place held while the game ran: the bytes a save of M.tie gives.
    static Bytes written() {
        Mission m = readMission(trial());
        return writeMission(m);
    }

#ifdef _WIN32
    static constexpr const char* kDataVariable = "LOCALAPPDATA";
#else
    static constexpr const char* kDataVariable = "XDG_DATA_HOME";
#endif
    std::optional<std::string> saved_;
    fs::path record;
};

struct GameRun {
    const char* name;
    std::vector<std::string> modeAndStatus;
    int status;
};

class WhateverTheGameDoes : public GameTestCli, public ::testing::WithParamInterface<GameRun> {};

TEST_P(WhateverTheGameDoes, TheMissionIsInPlaceWhileItRunsAndTheOriginalIsBackAfter) {
    const auto before = snapshot(game);
    const auto& run = GetParam();
    std::vector<std::string> command{standInGame(), run.modeAndStatus[0], utf8Path(record),
                                     "{game}/MISSION/B1M1FW.TIE"};
    command.insert(command.end(), run.modeAndStatus.begin() + 1, run.modeAndStatus.end());
    const auto r = runCliArgs(testArgs(command));
    EXPECT_EQ(r.status, run.status) << r.err;
    EXPECT_EQ(readFile(record), written());
    EXPECT_EQ(snapshot(game), before);
    EXPECT_NE(r.err.find("stands in for B1M1FW.TIE (battle 1, mission 1)"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("The game's own B1M1FW.TIE (battle 1, mission 1) is back in"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(GameTest(testFolder).journals().empty());
    const bool changed = run.modeAndStatus[0] == "change";
    EXPECT_EQ(r.err.find("The game had changed that file") != std::string::npos, changed) << r.err;
    EXPECT_EQ(fs::exists(testFolder / "Kept"), changed);
}

INSTANTIATE_TEST_SUITE_P(Runs, WhateverTheGameDoes,
                         ::testing::Values(GameRun{"Exits", {"exit"}, 0},
                                           GameRun{"ExitsWith7", {"exit", "7"}, 7},
                                           GameRun{"Fails", {"fail"}, 3},
                                           GameRun{"ChangesTheFile", {"change"}, 0}),
                         namedBy([](const GameRun& g, long long) { return std::string(g.name); }));

TEST_F(GameTestCli, WhatCannotBeDoneIsToldWithNothingChanged) {
    const auto before = snapshot(game);
    struct Refusal {
        cli::Args args;
        std::string said;
    };
    const std::vector<Refusal> refusals{
        {{"test", utf8Path(dir_ / "M.tie"), "--game", utf8Path(game), "--as", "B3M1.TIE", "--",
          standInGame(), "exit", utf8Path(record), "{mission}"},
         "B3M1.TIE is not in the mission folder"},
        {{"test", utf8Path(dir_ / "M.tie"), "--game", utf8Path(game), "--as", "../B1M1FW.TIE",
          "true"},
         "--as takes a file name of the mission folder, not a path"},
        {testArgs({utf8Path(dir_ / "no-such-game"), "{mission}"}),
         utf8Path(dir_ / "no-such-game") + " could not be started: "},
        {{"test", utf8Path(dir_ / "M.tie"), "--game", utf8Path(game), "--as", "B1M1FW.TIE"},
         "usage: korvane-cli test"},
        {{"test", "--restore", "--game", utf8Path(game), "B1M1FW.TIE"}, "usage: korvane-cli test"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(joined(r.args));
        const auto result = runCliArgs(r.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(r.said), std::string::npos) << result.err;
        EXPECT_EQ(snapshot(game), before);
        EXPECT_TRUE(GameTest(testFolder).journals().empty());
    }
    EXPECT_FALSE(fs::exists(record));
}

TEST_F(GameTestCli, AReadOnlyMissionFolderIsToldWithNothingChanged) {
#ifdef _WIN32
    GTEST_SKIP() << "a read-only folder on Windows still takes new files";
#endif
    if (isRoot())
        GTEST_SKIP() << "root writes read-only folders";
    const auto before = snapshot(game);
    fs::permissions(mission, fs::perms::owner_write, fs::perm_options::remove);
    const auto r = runCliArgs(testArgs({standInGame(), "exit", utf8Path(record), "{mission}"}));
    fs::permissions(mission, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("The mission folder " + shownPath(mission) + " cannot be written"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(record));
    EXPECT_EQ(snapshot(game), before);
}

TEST_F(GameTestCli, RestoreWithNothingLeftSaysSo) {
    const auto r = runCliArgs({"test", "--restore", "--game", utf8Path(game)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Nothing to put back: no test left " + utf8Path(game) + " changed.\n");
}

// The composed messages as scripts read them, byte for byte: what --restore puts back and
// what it leaves to a test still running.
TEST_F(GameTestCli, RestoreSaysWhatItPutBackAndWhatItLeftInEnglish) {
    const std::string label = "B1M1FW.TIE (battle 1, mission 1)";
    GameTest test(testFolder);
    StandInJournal held = test.begin(utf8Path(game), mission / "B1M1FW.TIE", written(), label);
    const auto running = runCliArgs({"test", "--restore", "--game", utf8Path(game)});
    EXPECT_EQ(running.status, 0);
    EXPECT_EQ(running.err,
              label + " stands in for a test still running (process " + std::to_string(held.owner) +
                  (held.host.empty() ? "" : " on " + held.host) + "); left as it is.\n");
    held.lock.reset(); // as a killed run leaves it
    const auto r = runCliArgs({"test", "--restore", "--game", utf8Path(game)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "A test that was stopped had left " + label + " in the game. The game's own " +
                         label + " is back in " + shownPath(mission) + ".\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(GameTestCli, TheCommandsHelpIsItsOwnAfterTheSeparator) {
    const auto r = runCliArgs(testArgs({standInGame(), "--help"}));
    // The stand-in was run (its usage, status 64): --help after "--" is not ours.
    EXPECT_EQ(r.status, 64);
    EXPECT_EQ(runCliArgs({"test", "--help"}).out.rfind("usage: korvane-cli test MISSION.tie", 0),
              0u);
}

// korvane-cli test run as a process of its own (from a thread of this one) with a game
// that hangs until killed.
class LiveCli : public GameTestCli {
protected:
    void start() {
        std::vector<std::string> words{runnable(KORVANE_CLI_PROGRAM)};
        const auto args = testArgs({standInGame(), "hang", utf8Path(record), "{mission}"});
        words.insert(words.end(), args.begin(), args.end());
        run_ = std::async(std::launch::async, [words] { return cli::runAndWait(words); });
        waitFor(record);
        ASSERT_TRUE(fileExists(record));
        ASSERT_EQ(GameTest(testFolder).journals().size(), 1u);
    }
    std::uint64_t gameProcess() const {
        const Bytes text = readFile(pathFromUtf8(utf8Path(record) + ".pid"));
        return std::strtoull(std::string(text.begin(), text.end()).c_str(), nullptr, 10);
    }
    // The running test's journal, as another program (or a hand) may have left it.
    nlohmann::json editJournal(const std::string& key, const nlohmann::json& value) const {
        const fs::path file = GameTest(testFolder).journals().at(0).folder / "journal.json";
        auto json = nlohmann::json::parse(readFile(file));
        json[key] = value;
        const std::string text = json.dump();
        writeFileAtomic(file, Bytes(text.begin(), text.end()));
        return json;
    }
    void TearDown() override {
        // Whatever failed, the game ends, and with it the run.
        if (run_.valid()) {
            if (fileExists(pathFromUtf8(utf8Path(record) + ".pid")))
                killNow(gameProcess());
            run_.wait();
        }
        GameTestCli::TearDown();
    }
    std::future<cli::ChildResult> run_;
};

struct JournalSays {
    const char* name;
    const char* key;
    bool goneProcess; // else another host's name
};

class ARunInAnotherProcess : public LiveCli, public ::testing::WithParamInterface<JournalSays> {};

// The journal's process id and host name are words for the user only: a run whose process
// holds the test's lock is left alone though its id is gone here or its host is another
// (a container sharing the folder, another PID namespace), and puts back itself.
TEST_P(ARunInAnotherProcess, IsLeftAloneWhateverItsJournalSaysOfItsProcess) {
    const auto before = snapshot(game);
    ASSERT_NO_FATAL_FAILURE(start());
    const auto json =
        editJournal(GetParam().key, GetParam().goneProcess ? nlohmann::json(goneProcessId())
                                                           : nlohmann::json("elsewhere"));
    const auto left = GameTest(testFolder).restoreLeft();
    EXPECT_TRUE(left.restored.empty());
    EXPECT_TRUE(left.errors.empty());
    ASSERT_EQ(left.running.size(), 1u);
    EXPECT_NE(englishText(left.running[0])
                  .find("(process " + std::to_string(json["owner"].get<std::uint64_t>()) + " on " +
                        json["host"].get<std::string>() + "); left as it is."),
              std::string::npos)
        << englishText(left.running[0]);
    EXPECT_EQ(readFile(mission / "B1M1FW.TIE"), written());
    const auto second =
        runCliArgs(testArgs({standInGame(), "exit", utf8Path(dir_ / "second"), "{mission}"}));
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.err.find("B1M1FW.TIE stands in for a test of Korvane's"), std::string::npos)
        << second.err;
    EXPECT_FALSE(fs::exists(dir_ / "second"));
    EXPECT_EQ(readFile(mission / "B1M1FW.TIE"), written());

    killNow(gameProcess());
    const auto run = run_.get();
    EXPECT_TRUE(run.started) << run.error;
    EXPECT_EQ(run.status, 128 + 9);
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(GameTest(testFolder).journals().empty());
    EXPECT_TRUE(entries(testFolder).empty());
}

INSTANTIATE_TEST_SUITE_P(Journals, ARunInAnotherProcess,
                         ::testing::Values(JournalSays{"ItsProcessGone", "owner", true},
                                           JournalSays{"AnotherHost", "host", false}),
                         namedBy([](const JournalSays& j, long long) {
                             return std::string(j.name);
                         }));

// korvane-cli killed while the game runs, its process id then another's (as after a
// restart of the machine): the original is put back all the same.
TEST_F(LiveCli, AKilledRunIsPutBackThoughItsProcessIdLivesOn) {
    const auto before = snapshot(game);
    ASSERT_NO_FATAL_FAILURE(start());
    killNow(GameTest(testFolder).journals().at(0).owner);
    const auto run = run_.get();
    EXPECT_EQ(run.status, 128 + 9);
    killNow(gameProcess());
    editJournal("owner", thisProcess());
    EXPECT_EQ(readFile(mission / "B1M1FW.TIE"), written());

    const auto left = GameTest(testFolder).restoreLeft(utf8Path(game));
    EXPECT_TRUE(left.running.empty()) << englishText(left.running.at(0));
    ASSERT_EQ(left.restored.size(), 1u);
    EXPECT_EQ(left.restored[0].label, "B1M1FW.TIE (battle 1, mission 1)");
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(entries(testFolder).empty());
}

#ifndef _WIN32
// korvane-cli run as a process of its own; its pid.
pid_t startCli(const cli::Args& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<std::string> words{KORVANE_CLI_PROGRAM};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Two runs on one file: the second is refused while the first runs, --restore leaves the
// running one alone, and the first, asked to end (SIGTERM), ends the game and puts back.
TEST_F(GameTestCli, ASecondRunIsRefusedWhileTheFirstRunsAndTheFirstStillPutsBack) {
    const auto before = snapshot(game);
    const pid_t first = startCli(testArgs({standInGame(), "hang", utf8Path(record), "{mission}"}));
    waitFor(record);
    ASSERT_TRUE(fileExists(record));
    const auto second =
        runCliArgs(testArgs({standInGame(), "exit", utf8Path(dir_ / "second"), "{mission}"}));
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.err.find("B1M1FW.TIE stands in for a test of Korvane's (process " +
                              std::to_string(first) + ") already"),
              std::string::npos)
        << second.err;
    EXPECT_FALSE(fs::exists(dir_ / "second"));
    const auto restore = runCliArgs({"test", "--restore", "--game", utf8Path(game)});
    EXPECT_EQ(restore.status, 0);
    EXPECT_NE(restore.err.find("stands in for a test still running"), std::string::npos)
        << restore.err;
    EXPECT_EQ(readFile(mission / "B1M1FW.TIE"), written());

    ::kill(first, SIGTERM);
    int status = 0;
    ::waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(GameTest(testFolder).journals().empty());
}

// korvane-cli itself, killed while the game runs: the journal stays, and the next
// --restore (or the next test) puts the original back.
class KilledCli : public GameTestCli, public ::testing::WithParamInterface<bool> {};

TEST_P(KilledCli, WhatAKilledRunLeftIsPutBackByTheNextStart) {
    const auto before = snapshot(game);
    const cli::Args args = testArgs({standInGame(), "hang", utf8Path(record), "{mission}"});
    const pid_t cli = startCli(args);
    waitFor(record);
    ASSERT_TRUE(fileExists(record));
    ::kill(cli, SIGKILL);
    int status = 0;
    ::waitpid(cli, &status, 0);
    const Bytes pidText = readFile(pathFromUtf8(utf8Path(record) + ".pid"));
    const auto game_pid = std::atoi(std::string(pidText.begin(), pidText.end()).c_str());
    ::kill(game_pid, SIGKILL);
    EXPECT_EQ(readFile(record), written());
    EXPECT_EQ(readFile(mission / "B1M1FW.TIE"), written());
    EXPECT_EQ(GameTest(testFolder).journals().size(), 1u);

    const bool restore = GetParam();
    fs::remove(record);
    const auto r =
        restore ? runCliArgs({"test", "--restore", "--game", utf8Path(game)})
                : runCliArgs(testArgs({standInGame(), "exit", utf8Path(record), "{mission}"}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE((r.out + r.err)
                  .find("A test that was stopped had left B1M1FW.TIE (battle 1, "
                        "mission 1) in the game."),
              std::string::npos)
        << r.out << r.err;
    fs::remove(pathFromUtf8(utf8Path(record) + ".pid"));
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(GameTest(testFolder).journals().empty());
}

INSTANTIATE_TEST_SUITE_P(NextStart, KilledCli, ::testing::Values(true, false),
                         namedBy([](bool restore, long long) {
                             return std::string(restore ? "Restore" : "NextTest");
                         }));
#endif

} // namespace
} // namespace korvane

namespace korvane {
namespace {
using namespace test;

class GameLimitsCli : public ScratchDirTest {};

// check --strict reports the game's limits; the check made after saving does not.
TEST_F(GameLimitsCli, CheckStrictWarnsOfMoreThanSixteenMessages) {
    Mission m = Mission::makeNew();
    TFlightGroup player = TFlightGroup::makeDefault();
    player.setPlayerPosition(1);
    m.flightGroups.push_back(player);
    for (int i = 0; i < 17; ++i)
        m.messages.push_back(TMissionMessage::makeDefault());
    saveMission(m, dir_ / "many.tie");
    const auto strict = runCliArgs({"check", "--strict", utf8Path(dir_ / "many.tie")});
    EXPECT_EQ(strict.status, 1);
    EXPECT_NE(strict.out.find("WARNING:  The mission has 17 messages."), std::string::npos)
        << strict.out;
    const auto plain = runCliArgs({"check", utf8Path(dir_ / "many.tie")});
    EXPECT_EQ(plain.status, 0) << plain.out;
}

} // namespace
} // namespace korvane
