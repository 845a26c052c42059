/*
 * Takes battles from file bytes to JSON and back and expects the same bytes at the end, then
 * expects documents that cannot be a battle to be refused with an exact message. The usual path is
 * WriteBattleBytes, ReadBattleBytes, dumpBattle, test::reparse and buildBattle, with the result
 * written once more for the comparison. The refusal tests start from a valid dump and spoil one
 * thing in it, so the message can only come from that edit. The tests at the end work at the size
 * limits of lfd_layout and one byte past them.
 */
#include "korvane/text/text_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

#include "korvane/battle/battle_fixtures.h"
#include "korvane/text/battle_json.h"

namespace korvane {
namespace {
using text::Json;

// What Load then Save gives for a battle file called battle3.lfd.
TBattleFile loaded(const TBattleFile& b) {
    // Both calls need the same name: the text resource is stored under it, as the "battle3" entry
    // in busyFile shows.
    return ReadBattleBytes(WriteBattleBytes(b, "battle3"), "battle3");
}

// make is a function, so a battle is built when its test runs and not while the suite is being
// registered.
struct BattleCase {
    const char* name;
    std::function<TBattleFile()> make;
};

class BattleJsonRoundTrip : public ::testing::TestWithParam<BattleCase> {};

TEST_P(BattleJsonRoundTrip, BuildsWhatLoadThenSaveWrites) {
    // b has been through the file form once already, so both sides of the comparison below start
    // from what a file can hold, and a difference can only come from the JSON.
    const TBattleFile b = loaded(GetParam().make());
    const TBattleFile built = text::buildBattle(test::reparse(text::dumpBattle(b)));
    // Comparing written bytes covers the whole battle, including parts that no single expectation
    // here names.
    EXPECT_EQ(WriteBattleBytes(built, "battle3"), WriteBattleBytes(b, "battle3"));
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleJsonRoundTrip,
                         ::testing::Values(BattleCase{"New", [] { return NewBattle(); }},
                                           BattleCase{"Tour", test::tourBattle},
                                           BattleCase{"OddDirectory",
                                                      [] {
                                                          TBattleFile b = test::tourBattle();
                                                          // With the whole header at 0xFF, index 7 becomes the
                                                          // only zero. The name starts at offset 4, so it
                                                          // reads as three 0xFF characters, a zero, and more
                                                          // 0xFF bytes in the rest of its field; a dump that
                                                          // stopped at the zero would lose that tail.
                                                          b.directoryHeader.raw.fill(0xFF);
                                                          b.directoryHeader.raw[4 + 3] =
                                                              0; // a name with a tail
                                                          return b;
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BattleJson, HoldsSectionsAsStringsAndThePictureAsHex) {
    const Json j = text::dumpBattle(loaded(test::tourBattle()));
    EXPECT_EQ(j["kind"], "battle");
    EXPECT_EQ(j["directory"]["Name"], "Resource");
    EXPECT_EQ(j["sections"][0][0], "Tour of the Rim");
    EXPECT_EQ(j["sections"][2][1], "Sarn\u00E9 system");
    // The empty fourth string has to stay in the list, since strings are known by their position
    // in a section.
    EXPECT_EQ(j["sections"][3], (Json{"rim1", "RIM2", "rim3", ""}));
    EXPECT_EQ(j["sections"][5][2], "\u00A9 Imperial Navy");
    // The picture is a list of hex strings; these 19 bytes fit in one, while longer data is split
    // over several.
    EXPECT_EQ(j["picture"], (Json{"000000000200010007000100000005ff0000ab"}));
}

// A battle file with more than the editor edits: other resources around its two, bytes after
// a section's last text and after the last section, padding at the end.
Bytes busyFile() {
    Bytes text = test::textData(test::battleSections("Busy"));
    // The first byte counts the sections, so it has to rise to 5 for the section appended below to
    // be read as one.
    text[0] = 5;
    // 5, 0 is the length, low byte first, of the five bytes after it. "ab" and its zero make the
    // section's only string; 'c' and 'd' have no ending zero and so are left as a tail.
    const Bytes fifth{5, 0, 'a', 'b', 0, 'c', 'd'};
    text.insert(text.end(), fifth.begin(), fifth.end());
    // This byte lies past the length of the last section, so it belongs to no section at all.
    text.insert(text.end(), {0xEE});
    // The order fixes the entry numbers the tests below rely on: PANL is 0, the text is 1 and the
    // picture is 2.
    Bytes file = test::lfdBytes({{"PANL", "panel", Bytes{1, 2, 3}},
                                 {"TEXT", "battle3", text},
                                 {"DELT", "batlbmp", test::someDelt(4)}});
    file.insert(file.end(), {0, 0x1A});
    return file;
}

TEST(BattleJson, CarriesWhatTheFileKeepsOnlyWhenItHasAny) {
    const Bytes file = busyFile();
    // Read directly and not through loaded(), because the comparison further down is with the
    // original bytes of the file.
    const TBattleFile b = ReadBattleBytes(file, "battle3");
    const Json j = text::dumpBattle(b);
    // ASSERT and not EXPECT, since the next line looks inside "kept" and needs it to be there.
    ASSERT_TRUE(j.contains("kept"));
    EXPECT_EQ(j["kept"]["textEntry"], 1);
    // 63 and 64 are the hex codes of 'c' and 'd', the tail of the fifth section, whose index is 4.
    EXPECT_EQ(j["sectionTails"][4], "6364");
    EXPECT_EQ(j["afterSections"], "ee");
    const TBattleFile built = text::buildBattle(test::reparse(j));
    // Equality with the whole file shows that the PANL resource, the tail, the 0xEE byte and the
    // two padding bytes all come back in their places.
    EXPECT_EQ(WriteBattleBytes(built, "battle3"), file);

    // The other half of the rule: a battle with nothing extra gets none of these keys, not even
    // empty ones.
    const Json plain = text::dumpBattle(loaded(test::tourBattle()));
    for (const char* key : {"kept", "sectionTails", "afterSections"})
        EXPECT_FALSE(plain.contains(key)) << key;
}

TEST(BattleJson, KeptPartsThatCannotBeWrittenAreRefused) {
    const Json good = text::dumpBattle(ReadBattleBytes(busyFile(), "battle3"));
    // Each edit breaks one rule of the kept parts. The file has three entries, so 7 is outside 0
    // to 2; entry 0 is the PANL; erasing one resource leaves fewer than the directory lists; 32
    // hex digits are 16 bytes, one over the 15 allowed; and a tail of "00" would be read back as
    // an empty string.
    const std::vector<std::pair<std::function<void(Json&)>, std::string>> faults{
        {[](Json& j) { j["kept"]["textEntry"] = 7; }, "kept.textEntry: 7 is out of range 0 to 2"},
        {[](Json& j) { j["kept"]["pictureEntry"] = 0; },
         "kept.pictureEntry: entry 0 is not of type DELT"},
        {[](Json& j) { j["kept"]["resources"].erase(0); },
         "kept.resources: one resource for each of the 3 directory entries"},
        {[](Json& j) { j["kept"]["afterDirectory"] = std::string(32, '0'); },
         "kept.afterDirectory: at most 15 bytes"},
        {[](Json& j) { j["sectionTails"][4] = "00"; },
         "sectionTails[4]: a zero byte would make it a string"},
    };
    for (const auto& [spoil, message] : faults) {
        // A fresh copy for each fault, so that one edit cannot hide or cause the refusal of the
        // next.
        Json j = good;
        spoil(j);
        try {
            text::buildBattle(j);
            // ADD_FAILURE lets the loop go on to the remaining faults, where FAIL would leave the
            // test.
            ADD_FAILURE() << "built: " << message;
        } catch (const text::TextFormError& e) {
            // message is a std::string, so EXPECT_EQ compares the characters and not two pointers.
            EXPECT_EQ(e.what(), message);
        }
    }
}

struct BattleErrorCase {
    const char* name;
    std::function<void(Json&)> edit;
    const char* message;
};

class BattleJsonErrors : public ::testing::TestWithParam<BattleErrorCase> {};

// The reparse is inside the try as well, so a case passes whether reading the text or building the
// battle refuses it, as long as the message matches in full.
TEST_P(BattleJsonErrors, NameTheirPath) {
    Json j = text::dumpBattle(loaded(test::tourBattle()));
    GetParam().edit(j);
    try {
        text::buildBattle(test::reparse(j));
        FAIL() << "built";
    } catch (const text::TextFormError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BattleJsonErrors,
    ::testing::Values(
        BattleErrorCase{"LongString", [](Json& j) { j["sections"][4][0] = std::string(256, 'x'); },
                        "sections[4][0]: 256 characters where a battle holds at most 255"},
        BattleErrorCase{"NotAString", [](Json& j) { j["sections"][1][2] = 3; },
                        "sections[1][2]: expected a string, found a number"},
        BattleErrorCase{"NotAList", [](Json& j) { j["sections"][1] = "Title"; },
                        "sections[1]: expected a list, found a string"},
        BattleErrorCase{"TooManyStrings",
                        [](Json& j) { j["sections"][4] = Json(std::vector<std::string>(256, "")); },
                        "sections[4]: more than 255 strings; a battle's section holds at most "
                        "255"},
        BattleErrorCase{"TooManySections",
                        [](Json& j) {
                            // 257 is one past the limit. The added lists are empty, so the number
                            // of sections is the only limit they break.
                            while (j["sections"].size() < 257)
                                j["sections"].push_back(Json::array());
                        },
                        "sections: more than 256 sections; a battle holds at most 256"},
        BattleErrorCase{"SectionPastItsBytes",
                        [](Json& j) {
                            // 70 strings of 255 characters break neither the limit on strings nor
                            // the one on length, but with an ending zero each they take 70 * 256 =
                            // 17920 bytes, over the 16385 of a section.
                            j["sections"][4] =
                                Json(std::vector<std::string>(70, std::string(255, 'x')));
                        },
                        "sections[4]: 17920 bytes of strings and their ending zeros where a "
                        "section holds at most 16385"},
        BattleErrorCase{"LongPictureName", [](Json& j) { j["sections"][2][0] = "galaxymap"; },
                        "sections[2][0]: the picture name \"galaxymap\" is longer than 8 "
                        "characters; the game could not find it"},
        BattleErrorCase{"NoSections", [](Json& j) { j["sections"] = Json::array(); },
                        "sections: the first string of section 2 names the picture, so a battle "
                        "needs at least three sections and section 2 a string"},
        BattleErrorCase{"EmptySectionTwo", [](Json& j) { j["sections"][2] = Json::array(); },
                        "sections[2]: the first string of section 2 names the picture, so a "
                        "battle needs at least three sections and section 2 a string"},
        BattleErrorCase{"NestedInAField",
                        [](Json& j) {
                            Json deep = 1;
                            // Sixteen lists inside each other. The document, "directory" and
                            // Name's outermost list are levels 1 to 3, so the sixteenth level is
                            // reached after 13 indices, which is the path in the message, and the
                            // list inside it is one too many.
                            for (int i = 0; i < 16; ++i)
                                deep = Json::array({deep});
                            j["directory"]["Name"] = deep;
                        },
                        "directory.Name[0][0][0][0][0][0][0][0][0][0][0][0][0]: nests deeper "
                        "than a mission or battle does (more than 16 levels)"},
        BattleErrorCase{"LongName", [](Json& j) { j["directory"]["Name"] = "Resources"; },
                        "directory.Name: a text of 9 characters does not fit the field's 8"},
        BattleErrorCase{"OddHex", [](Json& j) { j["picture"][0] = "abc"; },
                        "picture[0]: hex digits come in pairs, one pair a byte"},
        BattleErrorCase{"UnknownKey", [](Json& j) { j["galaxy"] = 1; }, "galaxy: unknown key"},
        BattleErrorCase{"Kind", [](Json& j) { j["kind"] = "mission"; },
                        "kind: expected \"battle\", found \"mission\""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// Every limit at once, with texts of characters that take the most room escaped: what
// build writes reads back, and what dump writes build reads.
TEST(LargestDocuments, ABattleAtEveryLimitDumpsWithinTheLimitAndComesBack) {
    using namespace lfd_layout;
    TBattleFile b = NewBattle();
    b.sections.assign(MaxSections, {});
    for (auto& s : b.sections) {
        s.strings.assign(MaxStrings, "");
        // One ending zero is set aside for each string before the characters are shared out. With
        // the limits named in the messages above, 16385 - 255 leaves 16130: 63 strings take 255
        // characters each, the next takes the last 65 and the others stay empty.
        std::size_t room = MaxSectionBytes - MaxStrings;
        for (auto& str : s.strings) {
            str.assign(std::min(room, MaxStringLength), '\x01');
            room -= str.size();
        }
    }
    // The first string of section 2 is the picture's name and may have at most 8 characters, so
    // the 255 put there by the loop have to go.
    b.sections[2].strings[0] = "picture";
    b.picture.assign(MaxPictureBytes, 0xA5);
    const Bytes file = WriteBattleBytes(b, "battle1");
    EXPECT_LE(file.size(), MaxFileSize);
    const TBattleFile read = ReadBattleBytes(file, "battle1");
    // Indenting by two puts each string on a line of its own, so the spaces and line ends count
    // towards the limit too.
    const std::string dump = text::dumpBattle(read).dump(2);
    EXPECT_LE(dump.size(), text::kMaxDocumentBytes);
    const Json parsed =
        text::parseDocument({reinterpret_cast<const std::uint8_t*>(dump.data()), dump.size()});
    EXPECT_EQ(WriteBattleBytes(text::buildBattle(parsed), "battle1"), file);
}

TEST(LargestDocuments, APictureLargerThanABattleHoldsIsNeitherWrittenNorRead) {
    TBattleFile b = NewBattle();
    b.picture.assign(lfd_layout::MaxPictureBytes + 1, 0);
    EXPECT_THROW(WriteBattleBytes(b, "battle1"), FormatError);
    // Back to exactly the limit, which the writer has to accept; the file that is too large is
    // then made by hand from this one, since the writer refuses to make it.
    b.picture.pop_back();
    Bytes file = WriteBattleBytes(b, "battle1");
    // The picture's resource grown by a byte in its entry, its header and its data.
    file.push_back(0);
    // Offset 44 is the length in the second directory entry: two blocks of 16 bytes, then 12 for
    // type and name. The other offset is the length just before the picture's data, which ends the
    // file. With entry, header and data in agreement, the size is the only thing left to refuse.
    for (std::size_t at : {std::size_t{44}, file.size() - lfd_layout::MaxPictureBytes - 1 - 4})
        putU32(file, at, static_cast<std::uint32_t>(lfd_layout::MaxPictureBytes + 1));
    try {
        ReadBattleBytes(file, "battle1");
        FAIL() << "read";
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "The battle's picture has 16777217 bytes, more than the "
                               "16777216 a battle holds.");
    }
    Json j = text::dumpBattle(NewBattle());
    // Two digits make a byte, so these 33554434 digits stand for 16777217 bytes, one more than a
    // battle holds.
    j["picture"] = Json::array({std::string(2 * (lfd_layout::MaxPictureBytes + 1), '0')});
    EXPECT_THROW(text::buildBattle(j), text::TextFormError);
}

} // namespace
} // namespace korvane
