// korvane-cli test: a mission tried in the game in place of one of its own, the game's
// file put back afterwards whatever the command did; and --restore for what a killed
// run left.
#include <ostream>
#include <string>
#include <vector>

#include "cli/child_process.h"
#include "cli/command.h"
#include "korvane/battle/game_paths.h"
#include "korvane/core/file_io.h"
#include "korvane/mission/tie_file.h"
#include "korvane/testing/game_missions.h"
#include "korvane/testing/stand_in.h"

namespace korvane::cli {
namespace {

struct TestArgs {
    // The mission to try, the game folder, and the name of the game's file it replaces; empty
    // means not given.
    std::string mission, game, as;
    bool restore = false;
    std::vector<std::string> command;
};

// Options before the mission's command; "--" or the first word after MISSION.tie that
// is no option begins it.
bool parse(const Args& args, TestArgs& t) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            // The + 1 leaves out the "--" itself; everything after it belongs to the command, even
            // words that look like options.
            t.command.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            break;
        }
        if (a == "--restore") {
            t.restore = true;
        } else if (a == "--game" || a == "--as") {
            if (i + 1 >= args.size())
                return false;
            (a == "--game" ? t.game : t.as) = args[++i];
        } else if (a.starts_with("--")) {
            // Reached only before the command begins, since both ways of starting it leave the
            // loop. In "M.tie --as B.TIE run --fast", "--fast" goes to run.
            return false;
        } else if (t.mission.empty() && !t.restore) {
            t.mission = a;
        } else {
            // The first plain word is the mission and the second starts the command. After
            // --restore even the first one lands here, which the test below then refuses.
            t.command.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
    }
    if (t.game.empty())
        return false;
    // Checked after the loop because --restore may come last: "M.tie --restore" has already stored
    // a mission and is refused here.
    if (t.restore)
        return t.mission.empty() && t.as.empty() && t.command.empty();
    return !t.mission.empty() && !t.as.empty() && !t.command.empty();
}

std::string replaced(std::string word, const std::string& key, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the key is not
    // expanded again and the loop ends. With key "{game}" and value "G", "{game}/{game}" becomes
    // "G/G".
    for (std::size_t at = word.find(key); at != std::string::npos;
         at = word.find(key, at + value.size()))
        word.replace(at, key.size(), value);
    return word;
}

// Says what was put back from a killed run; false when something could not be.
bool tellLeftOver(const GameTest::LeftOver& left, std::ostream& out, std::ostream& err) {
    for (const auto& r : left.restored)
        out << "A test that was stopped had left " << r.label << " in the game. " << r.message()
            << "\n";
    for (const auto& line : left.running)
        err << englishText(line) << "\n";
    for (const auto& line : left.errors)
        err << englishText(line) << "\n";
    // Tests reported as running are told but do not count as a failure; only errors do.
    return left.errors.empty();
}

int runRestore(const TestArgs& t, std::ostream& out, std::ostream& err) {
    GameTest game(defaultTestFolder());
    const auto left = game.restoreLeft(t.game);
    const bool ok = tellLeftOver(left, out, err);
    // Said only when all three lists are empty, so it never follows a report of a test still
    // running or a failed restore.
    if (left.restored.empty() && left.errors.empty() && left.running.empty())
        out << "Nothing to put back: no test left " << escapeControls(t.game) << " changed.\n";
    return ok ? 0 : 2;
}

int runTest(const Args& args, std::ostream& out, std::ostream& err) {
    TestArgs t;
    if (!parse(args, t))
        return usageError("test", err);
    if (t.restore)
        return runRestore(t, out, err);

    Mission mission = loadMissionArg(t.mission, err);
    // The file's bytes are made before anything in the game changes, so a mission that cannot be
    // written stops the command here.
    const Bytes bytes = writeMission(mission);
    const GameFolders folders = gameFoldersOf(t.game);
    const std::string name = utf8Path(argPath(t.as).filename());
    // filename() drops any folder, so "MISSION/B1.TIE" yields "B1.TIE", differs from the argument
    // and is refused.
    if (name != t.as || name.empty())
        throw Error("--as takes a file name of the mission folder, not a path: " +
                    escapeControls(t.as));
    const auto target = FindIgnoringCase(folders.mission, name);
    if (!target || !fileExists(*target))
        throw Error(escapeControls(name) + " is not in the mission folder " +
                    escapeControls(folders.mission) + "; nothing in the game was changed.");
    const auto listed = readGameMissions(folders.resource, folders.mission);
    // Looked up by the name found on disk, whose case may differ from what the user typed; a file
    // that the game's list does not have gets a label made from its path.
    const GameMission* m = findGameMission(listed, utf8Path(target->filename()));
    const std::string label = m ? standInLabel(*m) : fileLabel(*target);

    GameTest game(defaultTestFolder());
    if (!tellLeftOver(game.restoreLeft(t.game), err, err))
        return 2;
    // Holds the test's lock until the restore below: a kill lets go of it, for the next start.
    const StandInJournal journal = game.begin(t.game, *target, bytes, label);
    err << "Testing in the game: " << escapeControls(t.mission) << " stands in for " << label
        << ".\n";

    std::vector<std::string> words;
    // "{mission}" becomes the path of the file replaced in the game's mission folder, not the path
    // of the MISSION.tie argument.
    for (const auto& w : t.command)
        words.push_back(replaced(replaced(w, "{game}", t.game), "{mission}", utf8Path(*target)));
    const ChildResult run = runAndWait(words);
    if (!run.started)
        err << run.error << "\n";
    try {
        err << game.restore(journal).message() << "\n";
    } catch (const Error& e) {
        // A failed restore outranks the command's own status: the user gets the line that tries
        // again, and the exit status is 2.
        err << e.what() << "\nkorvane-cli test --restore --game " << escapeControls(t.game)
            << " tries again.\n";
        return 2;
    }
    return run.started ? run.status : 2;
}

CommandRegistrar test{
    {"test",
     "test MISSION.tie --game GAME_DIR --as NAME.TIE [--] COMMAND [ARGS...] | test --restore "
     "--game GAME_DIR",
     "Put MISSION.tie in GAME_DIR's mission folder in place of NAME.TIE (refused when NAME.TIE "
     "is not there), run COMMAND with its ARGS, {game} and {mission} in them replaced by the "
     "game folder and the file written, wait for it, put the game's own file back byte for "
     "byte, and exit with COMMAND's status (2 when the test itself fails). COMMAND runs as "
     "given, without a shell. The original is kept with a journal in the user's data folder "
     "first, so --restore puts back what a killed run left (and a test of the editor's), "
     "and says what; with nothing to put back it says so and exits 0. Give -- before a "
     "COMMAND that takes --help.",
     runTest}};

} // namespace
} // namespace korvane::cli
