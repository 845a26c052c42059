/*
 * Checks that a mission can stand in for one of the game's files and that the game's own file
 * comes back byte for byte. begin() keeps the original in a folder of its own under the test
 * folder, with a journal and a held lock, and puts the trial bytes in the game; restore() with
 * that journal reverses it. restoreLeft() does the same for tests whose program is gone and leaves
 * running ones alone. Several GameTest objects on one test folder play separate programs, which
 * meet through the files and locks on disk.
 */
#include "korvane/testing/stand_in.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "case_name.h"
#include "game_fixture.h"
#include "korvane/testing/sha256.h"

namespace korvane {
namespace {
using namespace test;
namespace fs = std::filesystem;

class StandIn : public GameFolderTest {
protected:
    fs::path target() const { return mission / "B1M1FW.TIE"; }
    StandInJournal begin(GameTest& t) {
        return t.begin(utf8Path(game), target(), trial(), "B1M1FW.TIE (battle 1, mission 1)");
    }
    // A journal as a killed program leaves it: its lock let go, its owner gone.
    void orphan(const StandInJournal& j) {
        // Released first, because a held lock marks the test as running whatever owner the journal
        // names.
        j.lock->release();
        const fs::path file = j.folder / "journal.json";
        auto json = nlohmann::json::parse(readFile(file));
        json["owner"] = goneProcessId();
        const std::string text = json.dump();
        writeFileAtomic(file, Bytes(text.begin(), text.end()));
    }
};

TEST_F(StandIn, TheMissionStandsInAndTheOriginalComesBackByteForByte) {
    const auto before = snapshot(game);
    GameTest t(testFolder);
    const auto j = begin(t);
    EXPECT_EQ(readFile(target()), trial());
    // While the game runs, the journal says what was replaced, from where, and its hash.
    const auto journals = t.journals();
    ASSERT_EQ(journals.size(), 1u);
    // The journal stores an absolute, normalised path, so a later program can find the file
    // whatever its working directory.
    EXPECT_EQ(journals[0].target, fs::absolute(target()).lexically_normal());
    EXPECT_EQ(journals[0].originalSize, before.at("MISSION/B1M1FW.TIE").size());
    EXPECT_EQ(journals[0].originalSha256, sha256Hex(before.at("MISSION/B1M1FW.TIE")));
    EXPECT_EQ(journals[0].game, utf8Path(game));
    EXPECT_EQ(readFile(j.folder / "original-B1M1FW.TIE"), before.at("MISSION/B1M1FW.TIE"));

    const auto result = t.restore(j);
    // snapshot() maps each regular file to its bytes, so equality also rules out a stray temporary
    // file in the game folder.
    EXPECT_EQ(snapshot(game), before);
    EXPECT_FALSE(result.keptChanged);
    EXPECT_EQ(result.message(), "The game's own B1M1FW.TIE (battle 1, mission 1) is back in " +
                                    shownPath(mission) + ".");
    EXPECT_TRUE(t.journals().empty());
    EXPECT_TRUE(entries(testFolder).empty());
}

// What the game may do to the file while it runs; each time the original comes back.
struct GameAction {
    const char* name;
    int action; // 0 leave, 1 delete, 2 change, 3 put the original back itself
};

// StandIn already brings in GoogleTest's Test base, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class WhatTheGameDid : public StandIn, public ::testing::WithParamInterface<GameAction> {};

TEST_P(WhatTheGameDid, TheOriginalIsBackAndAChangedFileIsKept) {
    const auto before = snapshot(game);
    GameTest t(testFolder);
    const auto j = begin(t);
    // Differs from both the trial and the original, so restore() can tell that the file is no
    // longer the one put there.
    const Bytes changed = textFile("the game wrote this");
    switch (GetParam().action) {
    case 1: removeFile(target()); break;
    case 2: writeFileAtomic(target(), changed); break;
    case 3: writeFileAtomic(target(), before.at("MISSION/B1M1FW.TIE")); break;
    default: break;
    }
    const auto result = t.restore(j);
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(t.journals().empty());
    // Only action 2 leaves bytes that the restore would lose: after a delete there is no file, and
    // otherwise it is the trial or the original itself. The kept folder holds the changed file and
    // a copy of the original, and the message tells the user where it is.
    if (GetParam().action == 2) {
        ASSERT_TRUE(result.keptChanged);
        EXPECT_EQ(readFile(*result.keptChanged / "changed-B1M1FW.TIE"), changed);
        EXPECT_EQ(readFile(*result.keptChanged / "original-B1M1FW.TIE"),
                  before.at("MISSION/B1M1FW.TIE"));
        EXPECT_NE(result.message().find(shownPath(*result.keptChanged)), std::string::npos);
    } else {
        EXPECT_FALSE(result.keptChanged);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, WhatTheGameDid,
                         ::testing::Values(GameAction{"Nothing", 0}, GameAction{"Deleted", 1},
                                           GameAction{"Changed", 2}, GameAction{"PutBack", 3}),
                         namedBy([](const GameAction& a, long long) {
                             return std::string(a.name);
                         }));

// Fails the nth step of every save made while the test begins.
int gFailAt = -1;
// Counts the hook's calls; set to 0 before each run so that step numbers match from run to run.
int gStep = 0;
int failNth(SaveStep) {
    // The counter moves on with each call, so one run fails at a single step: with gFailAt 2 the
    // third call returns the error and later ones return 0. A gFailAt of -1 matches no step and
    // only counts.
    return gStep++ == gFailAt ? 28 /* ENOSPC, "Disk full" */ : 0;
}

TEST_F(StandIn, AFailureAtAnyStepOfBeginningLeavesTheGameAsItWas) {
    const auto before = snapshot(game);
    // The steps a whole begin takes, counted once without faults.
    int steps = 0;
    {
        gFailAt = -1;
        gStep = 0;
        setSaveFaultHook(&failNth);
        GameTest t(testFolder);
        // The hook stays on through the restore as well, so steps counts the saves of both.
        t.restore(begin(t));
        setSaveFaultHook(nullptr);
        steps = gStep;
    }
    // Guards against an empty loop below: with no steps counted, the test would pass without
    // trying a fault.
    ASSERT_GT(steps, 5);
    for (gFailAt = 0; gFailAt < steps; ++gFailAt) {
        SCOPED_TRACE("failing save step " + std::to_string(gFailAt));
        gStep = 0;
        setSaveFaultHook(&failNth);
        GameTest t(testFolder);
        bool failed = false;
        try {
            const auto j = begin(t);
            // Taken off before the restore. For a step number past those of begin() no fault is
            // raised, and this pass is a plain begin and restore.
            setSaveFaultHook(nullptr);
            t.restore(j); // the fault fell in the restore's saves: it must still work now
        } catch (const Error& e) {
            failed = true;
            EXPECT_NE(std::string(e.what()).find("nothing in the game was changed"),
                      std::string::npos)
                << e.what();
        }
        // Needed again because a throwing begin() skips the call above; the checks and
        // restoreLeft() must run without faults.
        setSaveFaultHook(nullptr);
        EXPECT_EQ(snapshot(game), before);
        if (failed) {
            EXPECT_TRUE(t.journals().empty());
        }
        t.restoreLeft();
        EXPECT_TRUE(t.journals().empty());
    }
}

TEST_F(StandIn, RefusesBeforeChangingAnything) {
    GameTest t(testFolder);
    const auto before = snapshot(game);
    // Returns the error text, or "no refusal" when begin() succeeds, so an unexpected success
    // shows up as a failed comparison.
    auto refusal = [&](const fs::path& file) {
        try {
            t.begin(utf8Path(game), file, trial(), "X");
        } catch (const Error& e) {
            return std::string(e.what());
        }
        return std::string("no refusal");
    };
    EXPECT_EQ(refusal(mission / "B3M1.TIE"), "B3M1.TIE is not in the mission folder " +
                                                 shownPath(mission) +
                                                 "; nothing in the game was changed.");
    fs::create_directory(mission / "DIR.TIE");
    EXPECT_NE(refusal(mission / "DIR.TIE").find("not a file"), std::string::npos);
    fs::remove(mission / "DIR.TIE");
    // The test folder cannot be made: a file is where it belongs.
    writeFileAtomic(dir_ / "data", textFile("x"));
    // testFolder is "Game Test" inside data, so a file named data blocks its creation. The
    // original cannot be kept, and begin() stops before it touches the mission.
    EXPECT_NE(refusal(target()).find("could not keep the original"), std::string::npos);
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(t.journals().empty());
}

TEST_F(StandIn, AReadOnlyMissionFolderOrFileIsToldWithNothingChanged) {
    if (isRoot())
        GTEST_SKIP() << "root writes read-only files";
    GameTest t(testFolder);
    const auto before = snapshot(game);
    // On POSIX a rename can replace a read-only file as long as its folder is writable, so this
    // refusal needs a check of the file's own permission.
    fs::permissions(target(), fs::perms::owner_write, fs::perm_options::remove);
    try {
        t.begin(utf8Path(game), target(), trial(), "X");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("B1M1FW.TIE in " + shownPath(mission) +
                                             " cannot be written"),
                  std::string::npos)
            << e.what();
    }
    fs::permissions(target(), fs::perms::owner_write, fs::perm_options::add);
#ifndef _WIN32 // a read-only folder on Windows still takes new files
    fs::permissions(mission, fs::perms::owner_write, fs::perm_options::remove);
    try {
        t.begin(utf8Path(game), target(), trial(), "X");
        ADD_FAILURE() << "a read-only folder was written";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("The mission folder " + shownPath(mission) +
                                             " cannot be written"),
                  std::string::npos)
            << e.what();
    }
    fs::permissions(mission, fs::perms::owner_write, fs::perm_options::add);
#endif
    EXPECT_EQ(snapshot(game), before);
    // Either no test folder or an empty one will do; exists() comes first so that entries() is not
    // asked about a missing folder.
    EXPECT_FALSE(fs::exists(testFolder) && !entries(testFolder).empty());
}

TEST_F(StandIn, ATestStillRunningIsLeftAloneAndItsFileRefused) {
    GameTest t(testFolder);
    const auto j = begin(t);
    // Another program (or window) asks while this one runs.
    GameTest other(testFolder);
    const auto left = other.restoreLeft();
    EXPECT_TRUE(left.restored.empty());
    ASSERT_EQ(left.running.size(), 1u);
    EXPECT_EQ(readFile(target()), trial());
    try {
        other.checkCanStandIn(target());
        ADD_FAILURE() << "a file under test was taken twice";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("stands in for a test of Korvane's"),
                  std::string::npos)
            << e.what();
    }
    t.restore(j);
}

TEST_F(StandIn, WhatAKilledTestLeftIsPutBackForItsGameOnly) {
    const auto before = snapshot(game);
    GameTest t(testFolder);
    orphan(begin(t));
    try {
        t.checkCanStandIn(target());
        ADD_FAILURE() << "a file a killed test left was taken again";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("put the original back first"), std::string::npos);
    }
    // Another game's restore leaves it.
    EXPECT_TRUE(GameTest(testFolder).restoreLeft(utf8Path(dir_ / "OtherGame")).restored.empty());
    EXPECT_EQ(readFile(target()), trial());

    // The journal holds the game path without an ending separator, and here it is given with one;
    // the two must still count as the same game.
    const auto left = GameTest(testFolder).restoreLeft(utf8Path(game) + kPathSeparator);
    ASSERT_EQ(left.restored.size(), 1u);
    EXPECT_EQ(left.restored[0].label, "B1M1FW.TIE (battle 1, mission 1)");
    EXPECT_TRUE(left.errors.empty());
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(t.journals().empty());
}

TEST_F(StandIn, AJournalThatCannotBeReadIsToldAndKept) {
    GameTest t(testFolder);
    const auto j = begin(t);
    // The game holds the trial at this point, so the journal's folder has the only copy of the
    // original. That is why an unreadable journal is reported and its folder kept, not swept.
    writeFileAtomic(j.folder / "journal.json", textFile("{ cut short"));
    const auto left = t.restoreLeft();
    ASSERT_EQ(left.errors.size(), 1u);
    EXPECT_NE(englishText(left.errors[0]).find("cannot be read"), std::string::npos);
    EXPECT_TRUE(fileExists(j.folder / "original-B1M1FW.TIE"));
}

TEST_F(StandIn, ADamagedCopyOfTheOriginalIsNeverPutBack) {
    GameTest t(testFolder);
    const auto j = begin(t);
    // The copy no longer matches the size and hash in the journal. restore() throws and leaves
    // both the trial and the journal in place, so a later attempt is still possible.
    writeFileAtomic(j.folder / "original-B1M1FW.TIE", textFile("damaged"));
    EXPECT_THROW(t.restore(j), Error);
    EXPECT_EQ(readFile(target()), trial());
    EXPECT_EQ(t.journals().size(), 1u);
}

TEST_F(StandIn, FoldersLeftByAKilledBeginOrRestoreAreSweptAndKeptFilesStay) {
    // Three leftovers: a folder with .new- and the id of a gone process in its name, a mission's
    // folder with a copy but no journal and no lock, and Kept, where changed files are put for the
    // user. The first two go, Kept stays.
    fs::create_directories(testFolder /
                           ("B1M1FW.TIE-0123.new-" + std::to_string(goneProcessId()) + "-1"));
    fs::create_directories(testFolder / "B1M2FW.TIE-4567");
    writeFileAtomic(testFolder / "B1M2FW.TIE-4567" / "original-B1M2FW.TIE", textFile("old"));
    fs::create_directories(testFolder / "Kept" / "B1M1FW.TIE-1");
    GameTest(testFolder).restoreLeft();
    EXPECT_EQ(entries(testFolder), std::vector<std::string>{"Kept"});
    EXPECT_EQ(entries(testFolder / "Kept").size(), 1u);
}

// What a journal says of its process, edited by hand or by another program's view.
struct OwnerEdit {
    const char* name;
    const char* key;
    bool goneProcess; // else another host's name
};

class WhileTheLockIsHeld : public StandIn, public ::testing::WithParamInterface<OwnerEdit> {};

// The lock decides, not the process id or host the journal names: held, the test is left
// alone and its original not put back, even by an explicit restore; let go, it is.
TEST_P(WhileTheLockIsHeld, TheTestRunsWhateverItsJournalSays) {
    const auto before = snapshot(game);
    GameTest t(testFolder);
    const auto j = begin(t);
    const fs::path file = j.folder / "journal.json";
    auto json = nlohmann::json::parse(readFile(file));
    // Both sides are wrapped in json because the two branches of ?: need a common type.
    json[GetParam().key] =
        GetParam().goneProcess ? nlohmann::json(goneProcessId()) : nlohmann::json("elsewhere");
    const std::string text = json.dump();
    writeFileAtomic(file, Bytes(text.begin(), text.end()));

    GameTest other(testFolder);
    // Read back from disk, so seen[0] has the edited owner or host and does not hold the lock,
    // unlike j.
    const auto seen = other.journals();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(testStillRunning(seen[0]));
    const auto left = other.restoreLeft();
    EXPECT_TRUE(left.restored.empty());
    ASSERT_EQ(left.running.size(), 1u);
    EXPECT_NE(englishText(left.running[0]).find("(process " + std::to_string(seen[0].owner)),
              std::string::npos);
    try {
        other.restore(seen[0]);
        ADD_FAILURE() << "a running test's original was put back under it";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("stands in for a test still running"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_THROW(other.checkCanStandIn(target()), Error);
    EXPECT_EQ(readFile(target()), trial());
    EXPECT_EQ(other.journals().size(), 1u);

    j.lock->release(); // as a kill lets go of it
    // seen[0] is the same copy as before, so the changed answer shows that the lock is looked at
    // on each call and not remembered from reading.
    EXPECT_FALSE(testStillRunning(seen[0]));
    EXPECT_EQ(other.restoreLeft().restored.size(), 1u);
    EXPECT_EQ(snapshot(game), before);
    EXPECT_TRUE(entries(testFolder).empty());
}

INSTANTIATE_TEST_SUITE_P(Journals, WhileTheLockIsHeld,
                         ::testing::Values(OwnerEdit{"ItsProcessGone", "owner", true},
                                           OwnerEdit{"AnotherHost", "host", false}),
                         namedBy([](const OwnerEdit& e, long long) {
                             return std::string(e.name);
                         }));

// A journal an earlier version wrote has no lock: its process id and host decide, as they
// did then.
struct EarlierJournal {
    const char* name;
    // Edits to make; when a flag is false the journal keeps this process's id or this host.
    bool ownerGone, otherHost;
    bool restored;
};

class AnEarlierVersionsJournal : public StandIn,
                                 public ::testing::WithParamInterface<EarlierJournal> {};

TEST_P(AnEarlierVersionsJournal, IsJudgedByItsProcessAndHost) {
    const auto& c = GetParam();
    const auto before = snapshot(game);
    GameTest t(testFolder);
    {
        const auto j = begin(t);
        // The lock goes before its file, since Windows may refuse to delete a file that is open.
        j.lock->release();
        fs::remove(j.folder / "running.lock");
        const fs::path file = j.folder / "journal.json";
        auto json = nlohmann::json::parse(readFile(file));
        json["version"] = 1;
        if (c.ownerGone)
            json["owner"] = goneProcessId(); // else this process's, alive
        if (c.otherHost)
            json["host"] = "elsewhere";
        const std::string text = json.dump();
        writeFileAtomic(file, Bytes(text.begin(), text.end()));
    }
    const auto seen = t.journals();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].withLock);
    EXPECT_EQ(testStillRunning(seen[0]), !c.restored);
    const auto left = GameTest(testFolder).restoreLeft();
    EXPECT_TRUE(left.errors.empty());
    EXPECT_EQ(left.restored.size(), c.restored ? 1u : 0u);
    EXPECT_EQ(left.running.size(), c.restored ? 0u : 1u);
    if (c.restored) {
        EXPECT_EQ(snapshot(game), before);
        EXPECT_TRUE(entries(testFolder).empty());
    } else {
        EXPECT_EQ(readFile(target()), trial());
        EXPECT_NE(englishText(left.running[0]).find(" on " + seen[0].host + "); left as it is."),
                  std::string::npos)
            << englishText(left.running[0]);
    }
}

// Only a gone process on this host is put back. A process id says nothing about another host, so
// that test counts as running even though no local process has the id.
INSTANTIATE_TEST_SUITE_P(Owners, AnEarlierVersionsJournal,
                         ::testing::Values(EarlierJournal{"OwnerGone", true, false, true},
                                           EarlierJournal{"OwnerAlive", false, false, false},
                                           EarlierJournal{"AnotherHost", true, true, false}),
                         namedBy([](const EarlierJournal& e, long long) {
                             return std::string(e.name);
                         }));

// A test's folder without a journal whose lock another holds is a begin under way: left
// alone, and the game's file is not taken, until the lock is let go.
TEST_F(StandIn, AFolderWhoseLockIsHeldIsABeginUnderWay) {
    const auto before = snapshot(game);
    GameTest t(testFolder);
    const auto done = begin(t);
    // A full round first gives the folder name used for this mission; restore() removes the
    // folder, so it is made again below.
    t.restore(done);
    const fs::path folder = done.folder;
    fs::create_directories(folder);
    ProcessLock beginning;
    ASSERT_TRUE(beginning.take(folder / "running.lock"));
    // A copy without a journal looks just like the leftovers that restoreLeft() sweeps away; the
    // held lock is what tells them apart.
    writeFileAtomic(folder / "original-B1M1FW.TIE", textFile("half written"));
    try {
        begin(t);
        ADD_FAILURE() << "a file being put in the game was taken twice";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("is being put in the game by another test"),
                  std::string::npos)
            << e.what();
    }
    t.restoreLeft();
    EXPECT_TRUE(fileExists(folder / "original-B1M1FW.TIE"));
    EXPECT_EQ(snapshot(game), before);

    beginning.release();
    t.restoreLeft();
    EXPECT_TRUE(entries(testFolder).empty());
}

TEST(UserDataFolder, FollowsTheSystemsDataHome) {
#ifdef _WIN32
    const char* local = std::getenv("LOCALAPPDATA");
    if (!local)
        GTEST_SKIP() << "LOCALAPPDATA is not set here";
    EXPECT_EQ(userDataFolder(), fs::path(local) / "Korvane");
#else
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv() may invalidate the pointer getenv() returned; afterwards
    // old only tells whether the variable was set.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(userDataFolder(), fs::path("/tmp/xdg-data/Korvane"));
    // A relative one is ignored, as the XDG rules say.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(userDataFolder(), fs::path(std::getenv("HOME")) / ".local/share/Korvane");
    EXPECT_EQ(defaultTestFolder(), userDataFolder() / "Game Test");
    // Unset and empty are different states, so each is put back as it was. The checks above use
    // EXPECT, which goes on after a failure, so a failed check still reaches this.
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
#endif
}

} // namespace
} // namespace korvane
