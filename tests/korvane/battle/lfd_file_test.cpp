/*
 * Checks the reading and writing of LFD battle files: a directory of 16-byte entries, then the
 * resources, each behind a 16-byte header of its own, with the battle's sections in a TEXT and its
 * picture in a DELT. Test files are built in memory, often by patching a valid one at fixed
 * offsets, then go through ReadBattleBytes and, for round trips, WriteBattleBytes. Those offsets
 * count on the order of the resources, so a change to the fixtures' layout must be followed here.
 * Parameterized suites cover malformed input, refused writes and files without the expected TEXT;
 * single tests cover round trips and names.
 */
#include "korvane/battle/lfd_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "battle_fixtures.h"
#include "case_name.h"
#include "korvane/battle/battle_text.h"
#include "korvane/battle/delt.h"

namespace korvane {
namespace {
using namespace test;

TEST(LfdFile, NewBattleSavedAsBattle7NamesItsEntriesAndReadsBack) {
    TempDir dir;
    const TBattleFile battle = NewBattle();
    WriteBattleFile(battle, dir / "BATTLE7.LFD");
    const Bytes bytes = readFile(dir / "BATTLE7.LFD");
    // A 2-byte section count, then for each section a 2-byte length and its strings with their
    // zero bytes: 2 + 4 + 6 + 23 + 3 = 38.
    const std::size_t textLength = 2 + (2 + 2) + (2 + 4) + (2 + 8 + 1 + 12) + (2 + 1);
    // 80 is the directory header (16), two entries (32) and two resource headers (32), so with 38
    // bytes of text the picture data starts at byte 118.
    ASSERT_EQ(bytes.size(), 80 + textLength + delt_layout::EncodedSize);
    TLfdHeader entry;
    std::copy_n(bytes.begin() + 16, 16, entry.raw.begin());
    EXPECT_EQ(entry.type(), "TEXT");
    EXPECT_EQ(entry.name(), "battle7");
    EXPECT_EQ(entry.length(), static_cast<std::int32_t>(textLength));
    std::copy_n(bytes.begin() + 32, 16, entry.raw.begin());
    EXPECT_EQ(entry.type(), "DELT");
    EXPECT_EQ(entry.name(), "batlbmp");
    EXPECT_EQ(getU32(bytes, lfd_layout::TextHeaderLengthPos), textLength);

    const TBattleFile back = ReadBattleFile(dir / "BATTLE7.LFD");
    EXPECT_EQ(back.sections, battle.sections);
    EXPECT_EQ(back.picture, battle.picture);
    EXPECT_EQ(back.directoryHeader.name(), "Resource");
    EXPECT_EQ(back.entries.size(), 2u);
}

TEST(LfdFile, WritingWhatWasReadGivesTheSameBytes) {
    const Bytes original = WriteBattleBytes(NewBattle(), "battle1");
    TBattleFile b = ReadBattleBytes(original, "battle1");
    EXPECT_EQ(WriteBattleBytes(b, "battle1"), original);

    // A file laid out the same way by hand, with missions and odd texts.
    Sections s = battleSections("Tour", {"m1", "M2"});
    // An empty string ahead of the others takes one zero byte, which a reader that skips empty
    // texts would lose on writing.
    s[4].insert(s[4].begin(), "");
    const Bytes byHand = battleBytes("battle1", s);
    b = ReadBattleBytes(byHand, "battle1");
    EXPECT_EQ(WriteBattleBytes(b, "battle1"), byHand);

    TempDir dir;
    dir.write("battle1.lfd", byHand);
    WriteBattleFile(ReadBattleFile(dir / "battle1.lfd"), dir / "battle1.lfd");
    EXPECT_EQ(readFile(dir / "battle1.lfd"), byHand);
}

TEST(LfdFile, TextNameComesFromTheFileNameInLowerCase) {
    EXPECT_EQ(BattleTextName("BATTLE3.LFD"), "battle3");
    EXPECT_EQ(BattleTextName(std::filesystem::path("dir") / "MyTour.lfd"), "mytour");
    // The extension need not be .lfd, yet a name with none at all, such as "ab", gives an empty
    // name rather than itself.
    EXPECT_EQ(BattleTextName("battle3.bak"), "battle3");
    EXPECT_EQ(BattleTextName(".lfd"), "");
    EXPECT_EQ(BattleTextName("ab"), "");
}

TEST(LfdFile, TextNameIgnoresCaseButPictureNameDoesNot) {
    TempDir dir;
    dir.write("BATTLE3.LFD", battleBytes("Battle3", battleSections()));
    EXPECT_EQ(BattleName(ReadBattleFile(dir / "BATTLE3.LFD")), "Tour");

    // Renamed on disk: the entry still says battle3.
    std::filesystem::copy_file(dir / "BATTLE3.LFD", dir / "mytour.lfd");
    EXPECT_THROW(
        {
            try {
                ReadBattleFile(dir / "mytour.lfd");
            } catch (const FormatError& e) {
                // A renamed battle says which name it still holds.
                EXPECT_STREQ(e.what(), ("mytour.lfd holds a battle made as BATTLE3.LFD: its text "
                                        "is named \"Battle3\", and the game finds a battle's "
                                        "text only under its file's own name (\"mytour\"). "
                                        "Named BATTLE3.LFD again it opens; the Battle Manager's "
                                        "Import puts it in a slot under the slot's own name."));
                // Rethrown so that EXPECT_THROW still sees it; swallowed here, the statement would
                // count as not throwing.
                throw;
            }
        },
        FormatError);

    const Bytes wrongCase = lfdBytes(
        {{"TEXT", "battle3", textData(battleSections())}, {"DELT", "BatlBmp", someDelt()}});
    EXPECT_THROW(ReadBattleBytes(wrongCase, "battle3"), FormatError);
}

// The file a community battle might be: resources of other kinds around the battle's
// two, a second picture, bytes after a section's last string and after the last section,
// the TEXT entry's name in another case, padding at the end.
Bytes busyBattle() {
    Bytes text = textData(battleSections("Second"));
    text[0] = 5; // a fifth section: "ab" and two bytes without a zero
    // The length 5 as two bytes, low byte first, then "ab" with its zero, then "cd", which no zero
    // ends and which is therefore kept as the section's tail.
    const Bytes fifth{5, 0, 'a', 'b', 0, 'c', 'd'};
    text.insert(text.end(), fifth.begin(), fifth.end());
    text.insert(text.end(), {0xEE, 0xEF}); // after the last section
    Bytes file = lfdBytes({{"PANL", "panel", Bytes{1, 2, 3, 4, 5}},
                           {"DELT", "other", someDelt(1)},
                           {"TEXT", "Battle2", text},
                           {"FONT", "font8", Bytes(300, 7)},
                           {"DELT", "batlbmp", someDelt(4)}});
    file.insert(file.end(), {0, 0, 0x1A});
    return file;
}

// The header and data of the resource of directory entry k, as they lie in file.
Bytes resourceBytes(const Bytes& file, const TBattleFile& b, std::size_t k) {
    // Entry k must belong to b, and b must have been read from file, as the offset is used
    // unchecked. It points at the resource's header, so 16 bytes more than the entry's length are
    // taken.
    const auto at = static_cast<std::size_t>(*ResourceOffset(b, b.entries[k]));
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                 file.begin() + static_cast<std::ptrdiff_t>(at + 16) + b.entries[k].length());
}

TEST(LfdFile, WhatTheEditorDoesNotEditIsWrittenBackAsRead) {
    const Bytes file = busyBattle();
    TBattleFile b = ReadBattleBytes(file, "battle2");
    EXPECT_EQ(BattleName(b), "Second");
    EXPECT_EQ(b.picture, someDelt(4));
    ASSERT_EQ(b.sections.size(), 5u);
    EXPECT_EQ(b.sections[4].strings, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(b.sections[4].tail, "cd");
    EXPECT_EQ(WriteBattleBytes(b, "battle2"), file);

    // Edited: the TEXT and DELT resources change size; everything else stays as it was,
    // in its order, and the padding stays at the end.
    SetBattleString(b, 0, 0, "A much longer battle name");
    b.picture = someDelt(5);
    b.picture.resize(60, 5);
    const Bytes written = WriteBattleBytes(b, "battle2");
    const TBattleFile again = ReadBattleBytes(written, "battle2");
    ASSERT_EQ(again.entries.size(), 5u);
    EXPECT_EQ(BattleName(again), "A much longer battle name");
    EXPECT_EQ(again.picture, b.picture);
    EXPECT_EQ(again.sections[4].tail, "cd");
    EXPECT_EQ(again.afterSections, (Bytes{0xEE, 0xEF}));
    EXPECT_EQ(again.entries[2].name(), "Battle2") << "a name that still matches keeps its case";
    // Entry 2 is the TEXT and entry 4 the battle's picture. The others are compared at the offset
    // their own file gives, as entry 3 lies behind the TEXT and has moved.
    for (std::size_t k : {0u, 1u, 3u})
        EXPECT_EQ(resourceBytes(written, again, k), resourceBytes(file, b, k)) << k;
    EXPECT_EQ(Bytes(written.end() - 3, written.end()), (Bytes{0, 0, 0x1A}));
    EXPECT_EQ(WriteBattleBytes(again, "battle2"), written);

    // Saved under another name, the TEXT entry takes the new one.
    const TBattleFile renamed = ReadBattleBytes(WriteBattleBytes(b, "battle9"), "battle9");
    EXPECT_EQ(renamed.entries[2].name(), "battle9");
    EXPECT_EQ(renamed.entries.size(), 5u);
}

TEST(LfdFile, KeptResourcesAndTheLargestPictureAreRefusedRatherThanWrittenUnreadable) {
    // The kept resources and a picture at its own limit would make a file past the size a
    // battle is read at: refused at write, never written unreadable.
    TBattleFile b = ReadBattleBytes(busyBattle(), "battle2");
    ASSERT_TRUE(b.keepsLayout());
    b.picture.assign(lfd_layout::MaxPictureBytes, 1);
    // These bytes alone are as long as the largest file, so with anything else in front the total
    // is past it.
    b.trailing.assign(lfd_layout::MaxFileSize, 0);
    try {
        (void)WriteBattleBytes(b, "battle2");
        FAIL() << "written past the size it is read at";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("with the resources it keeps"), std::string::npos)
            << e.what();
    }
}

TEST(LfdFile, ADirectoryLengthBetweenEntriesKeepsTheBytesItCovers) {
    // 2.5 entries long: the resources start 8 bytes after the second entry.
    Bytes file = battleBytes("battle1", battleSections());
    // 40 bytes are two entries of 16 and 8 bytes that make no entry. Those 8 go in at 16 + 32 =
    // 48, so the TEXT header moves to 56.
    putU32(file, 12, 40);
    file.insert(file.begin() + 48, {1, 2, 3, 4, 5, 6, 7, 8});
    const TBattleFile b = ReadBattleBytes(file, "battle1");
    EXPECT_EQ(b.afterDirectory, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(WriteBattleBytes(b, "battle1"), file);
}

TEST(LfdFile, ANewBattleOrADirectoryThatDoesNotTileIsWrittenAsTwoResources) {
    EXPECT_FALSE(NewBattle().keepsLayout());
    // A resource of negative length: its neighbours' places cannot be told, so only the
    // battle's own two resources are written.
    Bytes file = lfdBytes({{"TEXT", "battle2", textData(battleSections())},
                           {"DELT", "batlbmp", someDelt(4)},
                           {"PANL", "panel", Bytes{1, 2, 3}}});
    // The third entry starts at 16 * 3 = 48, its length at 60. It is the last one, so the TEXT and
    // DELT ahead of it can still be located. Placed before them, such an entry makes the file
    // unreadable, as the malformed cases show.
    putU32(file, 16 * 3 + 12, static_cast<std::uint32_t>(-1));
    const TBattleFile b = ReadBattleBytes(file, "battle2");
    EXPECT_FALSE(b.keepsLayout());
    const TBattleFile again = ReadBattleBytes(WriteBattleBytes(b, "battle2"), "battle2");
    EXPECT_EQ(again.entries.size(), 2u);
    EXPECT_EQ(again.sections, b.sections);
    EXPECT_EQ(again.picture, b.picture);
}

TEST(LfdFile, SectionTextsFollowTheirZeroBytes) {
    // Each string counts its zero byte: 1 + 2 + 1 = 4. The tail has none and adds its plain 2.
    TTextSection empty{{"", "x", ""}};
    EXPECT_EQ(empty.byteLength(), 4u);
    empty.tail = "ab";
    EXPECT_EQ(empty.byteLength(), 6u);
}

TEST(LfdFile, ResourceOffsetWalksTheDirectory) {
    const Bytes file = lfdBytes({{"PANL", "p", Bytes(10)},
                                 {"TEXT", "t", textData(battleSections())},
                                 {"DELT", "batlbmp", someDelt()}});
    const TBattleFile b = ReadBattleBytes(file, "t");
    // Three entries take 48 bytes after the 16 of the directory header, so the first resource is
    // at 64. The second follows the first one's 16-byte header and 10 bytes of data, at 90.
    EXPECT_EQ(ResourceOffset(b, b.entries[0]), 16 + 48);
    EXPECT_EQ(ResourceOffset(b, b.entries[1]), 16 + 48 + 16 + 10);
    // An entry is found by its contents, so a copy serves as well as a reference into entries. One
    // that is not in the directory gives nullopt instead of a position.
    const TLfdHeader copy = b.entries[1];
    EXPECT_EQ(ResourceOffset(b, copy), ResourceOffset(b, b.entries[1]));
    EXPECT_EQ(ResourceOffset(b, TLfdHeader::make("TEXT", "none", 0)), std::nullopt);
}

// Names the exception type a malformed file must end with; one of the other two fails the case
// even though no battle was read.
enum class Fails { Format, File, Range };

struct MalformedCase {
    const char* what;
    std::function<Bytes()> make;
    Fails fails;
};

const Sections kSections = battleSections();
const std::size_t kTextLength = textData(kSections).size();
// Ahead of the text data lie the directory header (16), two entries (32) and the TEXT header (16);
// the DELT header follows the text at once.
const std::size_t kDeltHeader = 64 + kTextLength;

Bytes base() {
    return battleBytes("battle1", kSections);
}
// Takes signed values so that a case can write a negative length: -5 becomes 0xFFFFFFFB, which
// reads back as -5 in a signed field. The offsets refer to b, by default a fresh base file.
Bytes withU32(std::vector<std::pair<std::size_t, std::int64_t>> puts, Bytes b = base()) {
    for (auto [off, v] : puts)
        putU32(b, off, static_cast<std::uint32_t>(v));
    return b;
}
Bytes withU16(std::size_t off, std::uint16_t v) {
    Bytes b = base();
    putU16(b, off, v);
    return b;
}
Bytes withSections(const Sections& s) {
    return battleBytes("battle1", s);
}
// The panel really has 10 bytes; only its directory length, at 16 + 12 = 28, is changed. Positions
// come from adding up the lengths ahead, so a wrong one sends the reader to the wrong place for
// the TEXT.
Bytes withPanel(std::int64_t panelLength) {
    return withU32({{28, panelLength}}, lfdBytes({{"PANL", "p", Bytes(10)},
                                                  {"TEXT", "battle1", textData(kSections)},
                                                  {"DELT", "batlbmp", someDelt()}}));
}

class MalformedLfd : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLfd, EndsWithItsErrorAndDeliversNoBattle) {
    const Bytes data = GetParam().make();
    try {
        ReadBattleBytes(data, "battle1");
        // FAIL records the failure and returns from the test without throwing, so none of the
        // handlers below can take it for the reader's error.
        FAIL() << "read a battle from " << GetParam().what;
    } catch (const FormatError& e) {
        EXPECT_EQ(GetParam().fails, Fails::Format) << e.what();
        // A file with no TEXT resource is no battle; the texts are checked in
        // NoTextResourceSaysWhy.
        const std::string why = e.what();
        EXPECT_TRUE(why.rfind("Error reading LFD file!", 0) == 0 ||
                    why.rfind("Not a battle: it holds no TEXT resource", 0) == 0)
            << why;
    } catch (const FileError& e) {
        EXPECT_EQ(GetParam().fails, Fails::File) << e.what();
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    } catch (const RangeError&) {
        EXPECT_EQ(GetParam().fails, Fails::Range);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLfd,
    ::testing::Values(
        MalformedCase{"a file shorter than a header", [] { return Bytes(10, 0); }, Fails::File},
        MalformedCase{"a directory header of length 0",
                      [] {
                          // With no entries there is no TEXT to find, so this ends as a file that
                          // is no battle.
                          return withU32({{12, 0}});
                      },
                      Fails::Format},
        MalformedCase{"a directory longer than the file",
                      [] {
                          // 1600 bytes are 100 entries, within the limit of 256, so the missing
                          // bytes decide and not the count.
                          return withU32({{12, 1600}});
                      },
                      Fails::File},
        MalformedCase{"a negative directory length",
                      [] {
                          return withU32({{12, -32}});
                      },
                      Fails::Range},
        MalformedCase{"257 directory entries",
                      [] {
                          // One entry too many. The file is also too short for this directory, so
                          // expecting Range fixes that the count is checked before the entries are
                          // read.
                          return withU32({{12, 257 * 16}});
                      },
                      Fails::Range},
        MalformedCase{"a TEXT header whose length differs",
                      [] {
                          // Byte 60 is the length in the TEXT's own header; the directory entry
                          // keeps the right value at 28.
                          return withU32({{60, static_cast<std::int64_t>(kTextLength) + 1}});
                      },
                      Fails::Format},
        MalformedCase{"a TEXT header whose name differs after its end",
                      [] {
                          Bytes b = base();
                          // "battle1" fills seven of the name's eight bytes. This changes the
                          // eighth, at 59, in the resource header alone, so the comparison with
                          // the directory has to cover the whole field.
                          b[48 + 4 + 7] = 'x';
                          return b;
                      },
                      Fails::Format},
        MalformedCase{"a TEXT resource longer than the file",
                      [] {
                          // Both copies of the length agree, so the check for a difference passes
                          // and the end of the file is what stops the read.
                          return withU32({{28, 100000}, {60, 100000}});
                      },
                      Fails::File},
        MalformedCase{"a TEXT resource of negative length",
                      [] {
                          return withU32({{28, -5}, {60, -5}});
                      },
                      Fails::Format},
        MalformedCase{"257 sections", [] { return withU16(64, 257); }, Fails::Range},
        MalformedCase{"a section of 16386 bytes", [] { return withU16(66, 16386); }, Fails::Range},
        MalformedCase{"a section longer than its TEXT resource", [] { return withU16(66, 1000); },
                      Fails::Format},
        MalformedCase{"more sections than the TEXT resource holds", [] { return withU16(64, 9); },
                      Fails::Format},
        MalformedCase{"256 strings in a section",
                      [] {
                          Sections s = kSections;
                          // 256 empty strings take just 256 bytes, far below the limit for a
                          // section, so it is the count that is refused.
                          s.push_back(std::vector<std::string>(256, ""));
                          return withSections(s);
                      },
                      Fails::Range},
        MalformedCase{"a string of 256 characters",
                      [] {
                          Sections s = kSections;
                          s[1][0] = std::string(256, 'a');
                          return withSections(s);
                      },
                      Fails::Range},
        MalformedCase{"no section 2",
                      [] {
                          // Sections count from 0, and section 2 carries the picture's name as its
                          // first string; here there are just 0 and 1.
                          return withSections({{"a", "b"}, {"c"}});
                      },
                      Fails::Format},
        MalformedCase{"an empty section 2",
                      [] {
                          return withSections({{"a"}, {"c"}, {}, {""}});
                      },
                      Fails::Format},
        MalformedCase{"no DELT resource",
                      [] {
                          return lfdBytes({{"TEXT", "battle1", textData(kSections)}});
                      },
                      Fails::Format},
        MalformedCase{"a DELT resource of negative length",
                      [] {
                          return withU32({{kDeltHeader + 12, -1}});
                      },
                      Fails::Format},
        MalformedCase{"a DELT resource longer than the file",
                      [] {
                          // Expected as File and not Format: the picture is read by the length in
                          // its own header, whereas a TEXT header that disagrees with the
                          // directory is refused outright.
                          return withU32({{kDeltHeader + 12, 100000}});
                      },
                      Fails::File},
        MalformedCase{"an earlier resource claiming more than the file",
                      [] { return withPanel(1000000); }, Fails::File},
        MalformedCase{"an earlier resource of negative length", [] { return withPanel(-1000); },
                      Fails::Format}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // The descriptions hold spaces, which gtest does not accept in a test name, so they go
        // through caseName. Keep them distinct, since names within a suite must differ.
        return caseName(p.what);
    }));

TEST(LfdFile, EveryTruncationOfAValidFileFailsCleanly) {
    const Bytes full = base();
    // The picture comes last with nothing behind it, so even a cut of one byte takes part of the
    // battle. n = 0 is the empty file.
    for (std::size_t n = 0; n < full.size(); ++n) {
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(ReadBattleBytes(cut, "battle1"), Error) << n;
    }
    EXPECT_NO_THROW(ReadBattleBytes(full, "battle1"));
}

// textName is the file's name without its extension, and the TEXT entry is named after the file,
// so "battle123" tests the name limit as well.
struct RefusedWrite {
    const char* what;
    std::function<void(TBattleFile&)> change;
    std::string textName;
};

class RefusedBattleWrite : public ::testing::TestWithParam<RefusedWrite> {};

TEST_P(RefusedBattleWrite, LeavesTheOldFileAndWritesNothing) {
    TempDir dir;
    TBattleFile b = NewBattle();
    GetParam().change(b);
    const auto path = dir / (GetParam().textName + ".lfd");
    // An old file is already there, so the test can tell a refused write from one that began and
    // emptied the file.
    dir.write(GetParam().textName + ".lfd", textFile("old"));
    EXPECT_THROW(WriteBattleFile(b, path), Error);
    EXPECT_EQ(readFile(path), textFile("old"));
    // One entry in the folder means that no half-written or temporary file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// The section over 16385 bytes is made of parts that are allowed by themselves: 70 strings of 240
// characters. With their zero bytes they come to 70 * 241 = 16870, so only the total can be what
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBattleWrite,
    ::testing::Values(
        RefusedWrite{"a file name of 9 characters", [](TBattleFile&) {}, "battle123"},
        RefusedWrite{"a picture name of 9 characters",
                     [](TBattleFile& b) { b.sections[2].strings[0] = "picture12"; }, "b"},
        RefusedWrite{"no picture name", [](TBattleFile& b) { b.sections.resize(2); }, "b"},
        RefusedWrite{"a text of 256 characters",
                     [](TBattleFile& b) { b.sections[0].strings[0] = std::string(256, 'x'); }, "b"},
        RefusedWrite{"256 strings in a section",
                     [](TBattleFile& b) { b.sections[3].strings.resize(256); }, "b"},
        RefusedWrite{
            "a section over 16385 bytes",
            [](TBattleFile& b) { b.sections[3].strings.assign(70, std::string(240, 'y')); }, "b"},
        RefusedWrite{"257 sections", [](TBattleFile& b) { b.sections.resize(257); }, "b"},
        RefusedWrite{"a text holding a zero byte",
                     [](TBattleFile& b) { b.sections[0].strings[0] = std::string("a\0b", 3); },
                     "b"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.what);
    }));

TEST(LfdFile, ASectionOfTheLargestSizeReadsAndWritesBack) {
    Sections s = kSections;
    // 64 strings of 255 characters, each with a zero byte, are 16384 bytes; the empty string adds
    // the last one. One byte more is the malformed section of 16386.
    s.push_back(std::vector<std::string>(64, std::string(255, 'w')));
    s.back().push_back("");
    const Bytes data = withSections(s);
    const TBattleFile b = ReadBattleBytes(data, "battle1");
    ASSERT_EQ(b.sections.size(), s.size());
    EXPECT_EQ(b.sections.back().byteLength(), 16385u);
    EXPECT_EQ(WriteBattleBytes(b, "battle1"), data);
}

TEST(LfdFile, EightCharacterNamesAreWrittenWithoutTerminator) {
    TBattleFile b = NewBattle();
    b.sections[2].strings[0] = "picture8";
    const Bytes bytes = WriteBattleBytes(b, "battle20");
    // The name starts after the 4-byte type: at 16 + 4 = 20 in the first entry and 32 + 4 = 36 in
    // the second. Eight letters fill the field, so no zero byte ends them and a reader must stop
    // at its width.
    EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 28), "battle20");
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 44), "picture8");
    EXPECT_EQ(ReadBattleBytes(bytes, "BATTLE20").sections, b.sections);
}

// held chooses between the two outcomes: null expects NotABattleError, a name expects
// RenamedBattleError carrying that name. In both, why must be the whole message.
struct NoTextCase {
    const char* name;
    std::vector<Resource> resources;
    const char* held; // the renamed battle's TEXT name; nullptr: no battle at all
    const char* why;  // the message
};

class NoTextResource : public ::testing::TestWithParam<NoTextCase> {};

// A file that holds no battle says what it holds; a renamed battle says the name it was
// made under, which reads it.
TEST_P(NoTextResource, SaysWhy) {
    const NoTextCase& c = GetParam();
    const Bytes file = lfdBytes(c.resources);
    try {
        ReadBattleBytes(file, "battle3");
        FAIL() << "a battle was read";
    } catch (const NotABattleError& e) {
        EXPECT_EQ(c.held, nullptr) << "taken for no battle: " << e.what();
        EXPECT_EQ(e.what(), std::string(c.why));
    } catch (const RenamedBattleError& e) {
        ASSERT_NE(c.held, nullptr) << "taken for a renamed battle: " << e.what();
        EXPECT_EQ(e.heldName(), c.held);
        EXPECT_EQ(e.wantedName(), "battle3");
        EXPECT_EQ(e.what(), std::string(c.why));
        EXPECT_EQ(ReadBattleBytes(file, e.heldName()).sections[0].strings, battleSections()[0]);
    }
}

// Eight of these are more than the message lists: it names six and ends with "...".
std::vector<Resource> voices(int n) {
    std::vector<Resource> out;
    for (int i = 0; i < n; ++i)
        out.push_back({"VOIC", "voice" + std::to_string(i), Bytes(4)});
    return out;
}

// In RenamedBesideOtherTexts, "strings" has one empty section and so no picture name, and the
// search has to go on to "tour". In TextsWithoutAPicture there is no DELT, so neither text counts
// as a renamed battle; "battle33" also shows that a name merely beginning with the wanted one does
// not match.
INSTANTIATE_TEST_SUITE_P(
    Files, NoTextResource,
    ::testing::Values(
        NoTextCase{"NoTextAtAll",
                   {{"PANL", "battle3", Bytes(4)}, {"DELT", "batlbmp", someDelt()}},
                   nullptr,
                   "Not a battle: it holds no TEXT resource (it holds 2 resources: PANL battle3, "
                   "DELT batlbmp)."},
        NoTextCase{"NoDirectory",
                   {},
                   nullptr,
                   "Not a battle: it holds no TEXT resource (it holds no resource at all)."},
        NoTextCase{"ManyVoices", voices(8), nullptr,
                   "Not a battle: it holds no TEXT resource (it holds 8 resources: VOIC voice0, "
                   "VOIC voice1, VOIC voice2, VOIC voice3, VOIC voice4, VOIC voice5, ...)."},
        NoTextCase{"UnprintableNames",
                   {{"V\x01IC", "a\tb", Bytes(4)}},
                   nullptr,
                   "Not a battle: it holds no TEXT resource (it holds 1 resource: V?IC a?b)."},
        NoTextCase{
            "Renamed",
            {{"TEXT", "mytour", textData(battleSections())}, {"DELT", "batlbmp", someDelt()}},
            "mytour",
            "This file holds a battle made as MYTOUR.LFD: its text is named \"mytour\", and the "
            "game finds a battle's text only under its file's own name (\"battle3\"). Named "
            "MYTOUR.LFD again it opens; the Battle Manager's Import puts it in a slot under the "
            "slot's own name."},
        NoTextCase{"RenamedBesideOtherTexts",
                   {{"TEXT", "strings", Bytes{1, 0, 0, 0}},
                    {"TEXT", "tour", textData(battleSections())},
                    {"DELT", "batlbmp", someDelt()}},
                   "tour",
                   "This file holds a battle made as TOUR.LFD: its text is named \"tour\", and the "
                   "game finds a battle's text only under its file's own name (\"battle3\"). "
                   "Named TOUR.LFD again it opens; the Battle Manager's Import puts it in a slot "
                   "under the slot's own name."},
        NoTextCase{"TextsWithoutAPicture",
                   {{"TEXT", "a", textData(battleSections())},
                    {"TEXT", "battle33", textData(battleSections())}},
                   nullptr,
                   "Not a battle: it holds no TEXT resource named \"battle3\" after the file, and "
                   "its TEXT resources \"a\", \"battle33\" hold no battle that reads (it holds 2 "
                   "resources: TEXT a, TEXT battle33)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LfdFile, ARenamedFileIsToldByItsNameAndReadsUnderTheNameItHolds) {
    TempDir dir;
    // "Tour Ete" gives a name of eight characters with its space, which still fits; "My Long Tour"
    // gives twelve and gets the extra remark about length.
    dir.write("Tour Ete.LFD", battleBytes("tour", battleSections()));
    dir.write("My Long Tour.lfd", battleBytes("tour", battleSections()));
    dir.write("VOICE.LFD", lfdBytes(voices(2)));
    const auto messageOf = [&](const char* name) {
        try {
            ReadBattleFile(dir / name);
        } catch (const Error& e) {
            return std::string(e.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(messageOf("Tour Ete.LFD"),
              "Tour Ete.LFD holds a battle made as TOUR.LFD: its text is named \"tour\", and the "
              "game finds a battle's text only under its file's own name (\"tour ete\"). Named "
              "TOUR.LFD again it opens; the Battle Manager's Import puts it in a slot under the "
              "slot's own name.");
    EXPECT_NE(messageOf("My Long Tour.lfd")
                  .find("(\"my long tour\", longer than the 8 letters a name holds)"),
              std::string::npos);
    EXPECT_EQ(messageOf("VOICE.LFD"),
              "VOICE.LFD is not a battle: it holds no TEXT resource (it holds 2 resources: VOIC "
              "voice0, VOIC voice1).");
    // The second argument takes the place of the name derived from the file, so the battle opens
    // while the file keeps its new name.
    EXPECT_EQ(ReadBattleFile(dir / "Tour Ete.LFD", "tour").sections[1].strings,
              battleSections()[1]);
}

} // namespace
} // namespace korvane
