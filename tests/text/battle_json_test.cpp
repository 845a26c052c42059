/*
 * Checks that a battle survives the trip through its JSON form and that a faulty form is refused
 * with a message naming the place. Battles are first written and read back as LFD bytes, so each
 * test starts from what a load gives. The round trip turns such a battle into JSON and back and
 * compares the bytes written from both; one test pins the layout of the JSON itself. The error
 * cases each spoil one valid tree and compare the whole message.
 */
#include "text/text_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

#include "korvane/text/battle_json.h"

namespace korvane {
namespace {
using text::Json;

// What Load then Save gives for a battle file called battle3.lfd.
TBattleFile loaded(const TBattleFile& b) {
    // Both calls take the same name, because a battle written under one name and read under
    // another raises an error.
    return ReadBattleBytes(WriteBattleBytes(b, "battle3"), "battle3");
}

struct BattleCase {
    const char* name;
    std::function<TBattleFile()> make;
};

class BattleJsonRoundTrip : public ::testing::TestWithParam<BattleCase> {};

TEST_P(BattleJsonRoundTrip, BuildsWhatLoadThenSaveWrites) {
    const TBattleFile b = loaded(GetParam().make());
    const TBattleFile built = text::buildBattle(test::reparse(text::dumpBattle(b)));
    // Bytes are compared instead of fields, so anything the writer puts in the file and the JSON
    // drops or alters shows up here.
    EXPECT_EQ(WriteBattleBytes(built, "battle3"), WriteBattleBytes(b, "battle3"));
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleJsonRoundTrip,
                         ::testing::Values(BattleCase{"New", [] { return NewBattle(); }},
                                           BattleCase{"Tour", test::tourBattle},
                                           BattleCase{"OddDirectory",
                                                      [] {
                                                          TBattleFile b = test::tourBattle();
                                                          b.directoryHeader.raw.fill(0xFF);
                                                          // Index 7 is the fourth byte of the name, after the
                                                          // 4 bytes of the type: the name ends after three
                                                          // 0xFF bytes, and the 0xFF bytes behind the zero
                                                          // must survive the round trip too.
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
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    // Letter case stays, and so does the empty last string.
    EXPECT_EQ(j["sections"][3], (Json{"rim1", "RIM2", "rim3", ""}));
    EXPECT_EQ(j["sections"][5][2], "\u00A9 Imperial Navy");
    EXPECT_EQ(j["picture"], (Json{"000000000200010007000100000005ff0000ab"}));
}

struct BattleErrorCase {
    const char* name;
    std::function<void(Json&)> edit;
    const char* message;
};

class BattleJsonErrors : public ::testing::TestWithParam<BattleErrorCase> {};

TEST_P(BattleJsonErrors, NameTheirPath) {
    Json j = text::dumpBattle(loaded(test::tourBattle()));
    GetParam().edit(j);
    try {
        text::buildBattle(j);
        // Reached only when buildBattle accepts the faulty tree; an exception of another type
        // passes the catch and fails the test as well.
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
                        "sections[4]: 256 strings where a battle holds at most 255"},
        BattleErrorCase{"TooManySections",
                        [](Json& j) {
                            // Filled up to 257, one above the limit, however many sections the
                            // tour battle brings below that.
                            while (j["sections"].size() < 257)
                                j["sections"].push_back(Json::array());
                        },
                        "sections: 257 sections where a battle holds at most 256"},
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
