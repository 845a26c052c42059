#pragma once
// A small game folder built in code for the game test's tests: battle slots listing
// missions, the mission files, and a test folder of its own beside it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "file_fixture.h"
#include "korvane/battle/battle_fixtures.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/game_paths.h"
#include "korvane/core/file_io.h"
#include "korvane/testing/game_missions.h"
#include "korvane/testing/stand_in.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace korvane::test {

// Every file under dir by its relative path, with its bytes.
inline std::map<std::string, Bytes> snapshot(const std::filesystem::path& dir) {
    std::map<std::string, Bytes> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            files[utf8Path(std::filesystem::relative(e.path(), dir).generic_u8string())] =
                readFile(e.path());
    return files;
}

inline TBattleFile battleListing(const std::string& name,
                                 const std::vector<std::string>& missions) {
    TBattleFile b = NewBattle();
    b.sections[0].strings[0] = name;
    b.sections[3].strings = missions;
    b.sections[3].strings.emplace_back();
    for (const auto& m : missions)
        b.sections.push_back(TTextSection{{"Title of " + m, "more", ""}});
    return b;
}

// A process id that was there and is gone, for journals left by a killed program.
inline std::uint64_t goneProcessId() {
#ifdef _WIN32
    return 0xFFFFFFF0u; // no process has it (ids are multiples of four)
#else
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<std::uint64_t>(child);
#endif
}

class GameFolderTest : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        game = dir_ / "TIE";
        resource = game / "RESOURCE";
        mission = game / "MISSION";
        testFolder = dir_ / "data" / "Game Test";
        std::filesystem::create_directories(resource);
        std::filesystem::create_directories(mission);
        WriteBattleFile(battleListing("Imperial Tour", {"B1M1FW", "b1m2fw"}),
                        resource / "battle1.lfd");
        WriteBattleFile(battleListing("Second Tour", {"B3M1"}), resource / "battle3.lfd");
        writeFileAtomic(mission / "B1M1FW.TIE", missionFile("first"));
        writeFileAtomic(mission / "B1M2FW.TIE", missionFile("second"));
    }

    GameFolders folders() const { return gameFoldersOf(utf8Path(game)); }
    // The mission put in the game: any bytes but the original's.
    static Bytes trial() { return missionFile("under test"); }

    std::filesystem::path game, resource, mission, testFolder;
};

} // namespace korvane::test
