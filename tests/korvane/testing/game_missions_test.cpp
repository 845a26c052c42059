/*
 * Checks the SHA-256 function against known digests, then the list of missions that
 * readGameMissions() draws from a game folder. GameFolderTest builds that folder before each test:
 * battle slot 1 lists two missions whose files exist, slot 3 lists one with no file, and slot 2 is
 * empty. Tests take the folder paths from folders() and pass them on, so a test that renames a
 * folder does it before that call.
 */
#include "korvane/testing/game_missions.h"

#include <gtest/gtest.h>

#include <cctype>

#include "case_name.h"
#include "game_fixture.h"
#include "korvane/testing/sha256.h"

namespace korvane {
namespace {
using namespace test;

struct HashCase {
    const char* name;
    std::string input;
    const char* hex;
};

class Sha256 : public ::testing::TestWithParam<HashCase> {};

// The standard's vectors, and the lengths where the padding needs a second block.
TEST_P(Sha256, MatchesTheStandardsVectors) {
    const auto& c = GetParam();
    const Bytes data(c.input.begin(), c.input.end());
    EXPECT_EQ(sha256Hex(data), c.hex);
}

// Padding adds one byte and an 8-byte length to the message. With 56 characters that makes 65, one
// over a 64-byte block, so a second is needed; 64 characters fill a block and leave the padding a
// block of its own. A million is exactly 15625 blocks.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha256,
    ::testing::Values(
        HashCase{"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        HashCase{"Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        HashCase{"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                 "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        HashCase{"SixtyFourBytes", std::string(64, 'a'),
                 "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        HashCase{"MillionA", std::string(1000000, 'a'),
                 "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    namedBy([](const HashCase& c, long long) { return std::string(c.name); }));

class GameMissions : public GameFolderTest {};

TEST_F(GameMissions, ListsEveryBattlesMissionsInSlotOrderWithTheirNames) {
    const auto f = folders();
    const auto list = readGameMissions(f.resource, f.mission);
    // battleListing() ends its mission list with an empty string, which is not counted as a
    // mission.
    ASSERT_EQ(list.missions.size(), 3u);
    const auto& first = list.missions[0];
    EXPECT_EQ(first.slot, 1);
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.battleName, "Imperial Tour");
    EXPECT_EQ(first.title, "Title of B1M1FW");
    EXPECT_EQ(first.fileName, "B1M1FW.TIE");
    EXPECT_TRUE(first.present);
    EXPECT_EQ(standInLabel(first), "B1M1FW.TIE (battle 1, mission 1)");
    // The file as it is on disk, whatever case the battle lists it in.
    EXPECT_EQ(list.missions[1].fileName, "B1M2FW.TIE");
    EXPECT_EQ(list.missions[1].number, 2);
    EXPECT_EQ(list.missions[2].slot, 3);
    EXPECT_FALSE(list.missions[2].present);
    EXPECT_EQ(gameMissionLine(list.missions[2]),
              "Battle 3 \"Second Tour\", mission 1: B3M1.TIE \"Title of B3M1\" (not in the "
              "mission folder)");
    // The search ignores case and returns a pointer into list, so the result is valid only as long
    // as the list is.
    EXPECT_EQ(findGameMission(list, "b1m2fw.tie"), &list.missions[1]);
    EXPECT_EQ(findGameMission(list, "B9M9.TIE"), nullptr);
    // An unused slot and a mission without its file are not problems.
    EXPECT_TRUE(list.problems.empty());
}

TEST_F(GameMissions, AnUnreadableSlotIsToldAndTheOthersListed) {
    writeFileAtomic(resource / "battle2.lfd", textFile("not a battle"));
    const auto f = folders();
    const auto list = readGameMissions(f.resource, f.mission);
    EXPECT_EQ(list.missions.size(), 3u);
    ASSERT_EQ(list.problems.size(), 1u);
}

TEST_F(GameMissions, AGameFolderWithoutBattlesListsNothing) {
    const auto f = gameFoldersOf(utf8Path(dir_ / "nowhere"));
    EXPECT_TRUE(readGameMissions(f.resource, f.mission).missions.empty());
}

TEST_F(GameMissions, FindsTheGamesFoldersInAnyCase) {
    std::filesystem::rename(resource, game / "resource");
    // Looked up after the rename, so on a case-sensitive file system the path must carry the name
    // as it is on disk.
    const auto f = folders();
    std::string expected = utf8Path(game / "resource") + kPathSeparator;
    std::string found = f.resource;
#ifdef _WIN32
    // Windows, ignoring case itself, finds the name as asked.
    for (auto* text : {&expected, &found})
        for (char& c : *text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
#endif
    EXPECT_EQ(found, expected);
    EXPECT_EQ(f.mission, utf8Path(mission) + kPathSeparator);
}

} // namespace
} // namespace korvane
