#pragma once
// A mission tried in the game stands in for one of the game's own mission files. Before
// the game's file is replaced, a copy of it and a journal (what was replaced, from where,
// its size and hash) are written durably into a test folder of the user's; putting the
// original back checks it byte for byte and clears the journal. The process running a
// test holds a lock file in the test's folder from the start of its begin until its
// restore; the system lets go of it when that process ends however it ends, so a journal
// whose lock nobody holds (killed, or the machine stopped) is found by the next start and
// put back, while one whose lock is held is left alone in any process, container or PID
// namespace.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvane/core/report_text.h"

namespace korvane {
class ProcessLock;

// The user's data folder, as the editor's QStandardPaths::AppLocalDataLocation gives it:
// $XDG_DATA_HOME/Korvane (else ~/.local/share/Korvane) on Linux, %LOCALAPPDATA%\Korvane
// on Windows. Throws Error when the system names none.
std::filesystem::path userDataFolder();
// Where the tests keep their journals and the game's originals: "Game Test" in it.
std::filesystem::path defaultTestFolder();

struct StandInJournal {
    std::filesystem::path folder; // this test's own folder in the test folder
    std::string game;             // the game folder, as given
    std::filesystem::path target; // the game's file the mission stands in for
    std::string label;            // "B1M1FW.TIE (battle 1, mission 1)"
    std::uintmax_t originalSize = 0, writtenSize = 0;
    std::string originalSha256, writtenSha256;
    std::uint64_t owner = 0; // the process running the test, and its machine: words for
    std::string host;        // the user, and all that tells an older journal's test alive
    bool withLock = true;    // false for a journal of an earlier version, made without one
    // The test's lock, in the journal begin returns: whoever keeps that journal (or a copy)
    // keeps the test running for every other process; restore lets go of it.
    std::shared_ptr<ProcessLock> lock;
};

struct RestoreResult {
    std::filesystem::path target;
    std::string label;
    // The game's file as the game left it, when it was neither the original nor what the
    // test wrote: kept here, beside a copy of the original.
    std::optional<std::filesystem::path> keptChanged;
    // "The game's own B1M1FW.TIE (battle 1, mission 1) is back in /game/MISSION/." and,
    // for a changed file, where it is kept.
    ReportText messageText() const;
    std::string message() const; // its English
};

class GameTest {
public:
    explicit GameTest(std::filesystem::path testFolder);
    const std::filesystem::path& testFolder() const { return root_; }

    // Throws TextError, naming the path and the reason, when the mission cannot stand in
    // for target: target not there or no file, its folder or the file not writable, a
    // test of target already running or left to put back.
    void checkCanStandIn(const std::filesystem::path& target) const;

    // Copies target into the test folder and writes the journal (both flushed to the
    // disk), then writes mission in target's place with the safe save. Throws Error on
    // any failure, with the game's file unchanged and no journal left.
    StandInJournal begin(const std::string& game, const std::filesystem::path& target,
                         std::span<const std::uint8_t> mission, const std::string& label);

    // Puts the original back byte for byte, checks it, and clears the journal. A file
    // the game changed is kept first. Throws Error (the journal kept, so a later restore
    // can try again) when the original cannot be put back, or when another process holds
    // the test's lock.
    RestoreResult restore(const StandInJournal& journal);

    // Every journal in the test folder; those that cannot be read are named in errors.
    std::vector<StandInJournal> journals(std::vector<ReportText>* errors = nullptr) const;

    struct LeftOver {
        std::vector<RestoreResult> restored;
        std::vector<ReportText> running; // tests still running elsewhere: left alone
        std::vector<ReportText> errors;  // journals that could not be put back
    };
    // Puts back what tests whose program is gone left, for every game or only for the
    // game folder named; tests still running (this process's too) are left alone.
    LeftOver restoreLeft(const std::string& gameOnly = "");

private:
    std::filesystem::path folderFor(const std::filesystem::path& target) const;
    std::filesystem::path root_;
};

// Whether the test of that journal is run by a process that is still there: one that
// holds its lock (this one too, when it has the journal begin gave).
bool testStillRunning(const StandInJournal& journal);

} // namespace korvane
