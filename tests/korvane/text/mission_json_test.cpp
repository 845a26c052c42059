/*
 * Checks that a mission dumped to JSON and built back keeps its bytes, and that a document with a
 * fault is refused with the path of that fault. A typical test takes the escort mission, dumps it,
 * edits the JSON, builds a mission from it and compares the written files, as equal bytes also
 * cover fields that no assertion names. Missions are often written and read back first, so that
 * both sides start from what a file can hold. Documents often pass through test::reparse, so that
 * numbers arrive as the parser delivers them. Two parameterized suites hold the tables of round
 * trips and of faults.
 */
#include "korvane/text/text_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

#include "korvane/mission/hostile_mission.h"
#include "korvane/text/mission_json.h"

namespace korvane {
namespace {
using text::Json;

// Every byte of every record 0xFF: codes past every table, texts with no zero.
Mission allBytesSet() {
    Mission m = test::escortMission();
    for (auto& fg : m.flightGroups)
        fg.raw.fill(0xFF);
    for (auto& msg : m.messages)
        msg.raw.fill(0xFF);
    m.globalGoals.raw.fill(0xFF);
    m.header.raw.fill(0xFF);
    // Must follow the header fill, which overwrote whatever counts the header holds.
    m.syncCounts();
    m.events.BriefingLength = -1; // the word 65535
    m.events.Option2 = -2;
    // Length 9 against two characters leaves seven zero bytes that the JSON has to account for
    // through the length.
    m.tags[3] = {9, "ab"}; // length past the text: zero bytes follow
    m.strings[31] = {1, "\xFF"};
    // A pre-mission question with a length but no text: four zero bytes, which must not collapse
    // into an unused entry.
    m.preQuestions[9] = {4, 0, 0, ""};
    // In a post-mission question the length also counts Byte1 and Byte2, so 2 means those two
    // bytes and no text.
    m.postQuestions[4] = {2, 0xFF, 0xFE, ""};
    // Length 9 is two bytes, the four characters of "Why?" and three zeros.
    m.postQuestions[3] = {9, 11, 12, "Why?"};
    return m;
}

// Texts with bytes after their zero, 8-bit characters, and an order's bytes nobody reads.
Mission textsWithTails() {
    Mission m = test::withUninterpretedBytes(test::escortMission());
    // The literal is split because a hex escape takes as many hex digits as follow: unsplit, the
    // "a" of "and" would become part of \xD1.
    m.flightGroups[2].setName("\xD1"
                              "and\xFA");
    m.flightGroups[2].raw[0x00C + 11] = 0x80; // the pilot's last byte, after its zero
    m.messages[0].raw[63] = 0x01;
    m.header.raw[0x19A + 11] = 0x31;
    return m;
}

// A briefing cut at an event code the reader does not know, with words after it.
Mission cutBriefing() {
    Mission m = test::escortMission();
    TBriefing stored;
    stored.setBriefingLength(600);
    stored.setOption3(7);
    // Read as events: time 0, Move Map to 5, 6; then time 12 with code 27, where reading stops as
    // the number of its arguments is unknown. The words 1, 2, 3 and the Clear Boxes event at time
    // 24 are therefore never decoded, yet a round trip has to keep them.
    const std::vector<std::int16_t> words = {0, EvMoveMap, 5, 6, 12, 27, 1, 2, 3, 24, EvClearBoxes};
    for (std::size_t i = 0; i < words.size(); ++i)
        stored.setEventWord(static_cast<int>(i), words[i]);
    stored.setEventWordCount(static_cast<std::uint16_t>(words.size()));
    stored.setEventWord(300, 99); // past the count
    // The raw section is patched into the written file and read from there, so the mission holds
    // what the reader makes of a cut stream.
    return test::withStoredBriefing(m, stored);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. It is a bare pointer, so the text must outlive the case. The mission is made by a
// function, which runs inside the test rather than when the suite is registered.
struct RoundTripCase {
    const char* name;
    std::function<Mission()> make;
};

class MissionJsonRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// dump then build gives what Load then Save gives, byte for byte.
TEST_P(MissionJsonRoundTrip, BuildsWhatLoadThenSaveWrites) {
    Mission m = GetParam().make();
    // The first write and read settle the mission into the form a file gives, which is the form
    // the dump is meant to describe.
    const Mission loaded = readMission(writeMission(m));
    Mission built = text::buildMission(test::reparse(text::dumpMission(loaded)));
    EXPECT_EQ(writeMission(built), test::loadSave(loaded));
    // The second dump catches a difference in the loaded data that the written bytes would not
    // show.
    EXPECT_EQ(text::dumpMission(built), text::dumpMission(loaded));
}

// Designed missions, and missions as real files hold them (stray values at every offset).
std::vector<RoundTripCase> roundTripCases() {
    std::vector<RoundTripCase> cases{{"New", [] { return Mission::makeNew(); }},
                                     {"Escort", [] { return test::escortMission(); }},
                                     {"AllBytesSet", allBytesSet},
                                     {"TextsWithTails", textsWithTails},
                                     {"CutBriefing", cutBriefing},
                                     {"BytesAfterTheLastQuestion", [] {
                                          // The bytes include a zero in the middle and end in
                                          // 0xFF, so neither may be taken for an end mark.
                                          Mission m = test::escortMission();
                                          m.trailing = {1, 2, 0, 0xFF};
                                          return m;
                                      }}};
    for (const auto& c : test::hostileMissions())
        cases.push_back({c.name, c.make});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionJsonRoundTrip, ::testing::ValuesIn(roundTripCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissionJson, NamesEveryFieldWithItsCodesWords) {
    Mission m = test::escortMission();
    // Craft type 5 is set here so that the words for it can be checked both in the group itself
    // and in texts that describe a group, such as an order's target.
    m.flightGroups[0].setCraftType(5);
    // Code 40 has no word of its own, so the text expected below is the field's name and the
    // number, "Status 40".
    m.flightGroups[1].setStatus(40);
    m.postQuestions[0].Byte1 = 4;
    m.postQuestions[0].Byte2 = 1;
    const Json j = text::dumpMission(readMission(writeMission(m)));
    const Json& fg = j["flightGroups"][0];
    EXPECT_EQ(fg["Name"], "Alpha");
    EXPECT_EQ(fg["CraftType"], 5);
    EXPECT_EQ(fg["CraftTypeText"], "TIE Fighter");
    EXPECT_EQ(fg["Arrival2"]["Depend"], 2);
    EXPECT_EQ(fg["Arrival2"]["ParamText"], "TIE Fighters");
    EXPECT_EQ(fg["Orders"][1]["OrderText"], "Rendezvous");
    EXPECT_EQ(fg["Orders"][0]["Target1ParamText"], "(2) Imperial TIE Fighter Alpha*");
    EXPECT_EQ(fg["Orders"][0]["Target4Depend"], 9);
    EXPECT_EQ(fg["Orders"][0]["Target4ParamText"], "Rebel Craft");
    EXPECT_EQ(fg["Goals"][2]["Condition"], 21);
    // Points are arrays with one entry for each stored value, 15 here, not one key per point.
    EXPECT_EQ(fg["PointX"].size(), 15u);
    EXPECT_EQ(j["flightGroups"][1]["IffText"], "Pirate");
    EXPECT_EQ(j["flightGroups"][1]["StatusText"], "Status 40");
    EXPECT_EQ(j["messages"][0]["Text"], "1Alpha, intercept the pirates.");
    EXPECT_EQ(j["briefing"]["events"][5]["TypeText"], "Text Tag 2");
    EXPECT_EQ(j["briefing"]["events"][5]["ColorText"], "Blue");
    // An event carries just the arguments its type uses, so this one has no X, and building
    // refuses an argument that does not belong to the type.
    EXPECT_FALSE(j["briefing"]["events"][4].contains("X"));
    // The raw stream is added under "stored" when the events could not be read whole, as with the
    // cut briefing; this one was read to its end.
    EXPECT_FALSE(j["briefing"].contains("stored"));
    // A tag whose length equals its text is a plain string; one with a different length becomes an
    // object with Text and Length.
    EXPECT_EQ(j["tags"][0], "Pirates");
    // An unused question is null, which keeps its place so that later questions keep their index.
    EXPECT_EQ(j["preQuestions"][1], nullptr);
    EXPECT_EQ(j["postQuestions"][0]["Byte1Text"], "successful");
    EXPECT_EQ(j["postQuestions"][0]["Byte2Text"], "Primary Goals");
    // The keys follow the record; what is left of "New Ship" after "Alpha" is kept.
    std::vector<std::string> keys;
    // This order is only meaningful because Json keeps keys in the order they were inserted; a
    // sorted object would put "Cargo" before "Name".
    for (const auto& [key, value] : fg.items())
        keys.push_back(key);
    // Stops the test before begin() + 4 below could run past the end of a shorter list.
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
              (std::vector<std::string>{"Name", "NameTail", "Pilot", "Cargo"}));
}

TEST(MissionJson, CarriesTheBytesAfterATextsZero) {
    const Json j = text::dumpMission(textsWithTails());
    EXPECT_EQ(j["flightGroups"][0]["Name"], "Alpha");
    // The name field has 12 bytes. "Alpha" and its zero take six, which leaves six for the tail:
    // 69 70 is "ip", then 00 00 7e 00. The tail is written whole, up to the field's end, including
    // its zeros.
    EXPECT_EQ(j["flightGroups"][0]["NameTail"], "697000007e00"); // "ip" of "New Ship"
    // Each 8-bit character becomes the Unicode character of the same number, 0xD1 to U+00D1 and
    // 0xFA to U+00FA.
    EXPECT_EQ(j["flightGroups"][2]["Name"], "\u00D1and\u00FA");
    // A tail of nothing but zeros is left out, and a missing tail builds as zeros.
    EXPECT_FALSE(j["flightGroups"][3].contains("CargoTail"));
}

TEST(MissionJson, CarriesBytesAfterTheLastQuestionOnlyWhenThereAreAny) {
    Mission m = test::escortMission();
    EXPECT_FALSE(text::dumpMission(m).contains("trailing"));
    m.trailing = {0x1A, 0};
    const Json j = text::dumpMission(m);
    // The braces make an array with one string: the bytes are given as a list of hex strings, not
    // as a single string.
    EXPECT_EQ(j["trailing"], (Json{"1a00"}));
    EXPECT_EQ(text::buildMission(test::reparse(j)).trailing, m.trailing);
}

// JSON makes no difference between 3 and 3.0; neither do build and diff.
TEST(MissionJson, WholeNumbersWrittenWithAPointOrAnExponentBuild) {
    const Mission m = test::escortMission();
    Json j = text::dumpMission(m);
    // This and the briefing length of 1.2e3 restate values the escort mission already has, 10 and
    // 1200, so the expected mission differs only in the point, where -3e2 is -300.
    j["flightGroups"][3]["Orders"][1]["Speed"] = 10.0;
    j["flightGroups"][0]["PointY"][4] = -3e2;
    j["briefing"]["BriefingLength"] = 1.2e3;
    Mission expected = m;
    expected.flightGroups[0].setPointY(4, -300);
    Mission built = text::buildMission(test::reparse(j));
    EXPECT_EQ(writeMission(built), test::loadSave(expected));
}

TEST(MissionJson, EditsBuildTheEditedMission) {
    Mission m = test::escortMission();
    m = readMission(writeMission(m));
    Json j = text::dumpMission(m);
    j["flightGroups"][1]["Name"] = "Beta";
    j["flightGroups"][1]["Orders"][0]["Speed"] = 7;
    // The words beside a code are for the reader; only the code is built, so the expected mission
    // has no matching change.
    j["flightGroups"][1]["CraftTypeText"] = "ignored on the way back";
    j["briefing"]["events"][0]["Time"] = 5;
    // Length 12 with a text of nine characters asks for three zero bytes after "Freighter".
    j["tags"][4] = {{"Text", "Freighter"}, {"Length", 12}};
    Mission built = text::buildMission(j);
    Mission expected = m;
    // The JSON describes the whole field: no tail, so zeros after the new name.
    std::fill_n(expected.flightGroups[1].raw.begin(), 12, 0);
    // The field is cleared before the name is set, as setting a shorter name leaves the old bytes
    // after its zero.
    expected.flightGroups[1].setName("Beta");
    // The order is a copy, so the change reaches the flight group only through setOrder.
    TOrder o = expected.flightGroups[1].order(0);
    o.setSpeed(7);
    expected.flightGroups[1].setOrder(0, o);
    expected.events.Events[0].Time = 5;
    expected.tags[4] = {12, "Freighter"};
    EXPECT_EQ(writeMission(built), writeMission(expected));
}

// An edit of a briefing whose stored stream could not be read whole is the edit built.
TEST(MissionJson, EditsOfACutBriefingAreBuilt) {
    Json j = text::dumpMission(cutBriefing());
    // Makes sure the case is the intended one: the document still holds the raw stream while its
    // events are edited.
    ASSERT_TRUE(j["briefing"].contains("stored"));
    j["briefing"]["BriefingLength"] = 720;
    // The edited events no longer match the raw stream, so they must win over it. The result is
    // the Move Map event that was read plus this one, and the undecoded words after code 27 are
    // gone.
    j["briefing"]["events"].push_back({{"Time", 30}, {"Type", EvStopPoint}});
    Mission built = text::buildMission(j);
    const Mission back = readMission(writeMission(built));
    EXPECT_EQ(back.events.BriefingLength, 720);
    // Asserted before the events are indexed below.
    ASSERT_EQ(back.events.EventCount, 2);
    EXPECT_EQ(back.events.Events[0], (TBriefingEvent{0, EvMoveMap, 0, 5, 6, 0}));
    EXPECT_EQ(back.events.Events[1], (TBriefingEvent{30, EvStopPoint, 0, 0, 0, 0}));
}

// The edit introduces one fault into a correct dump of the escort mission, and the message is the
// complete text expected, so a change in wording also has to be made here.
struct ErrorCase {
    const char* name;
    std::function<void(Json&)> edit;
    const char* message;
};

class MissionJsonErrors : public ::testing::TestWithParam<ErrorCase> {};

// Every fault names where in the document it lies.
TEST_P(MissionJsonErrors, NameTheirPath) {
    Json j = text::dumpMission(test::escortMission());
    GetParam().edit(j);
    try {
        text::buildMission(test::reparse(j));
        // Reached only if the build accepts the document. Exceptions of another type are not
        // caught here and fail the test on their own.
        FAIL() << "built";
    } catch (const text::TextFormError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MissionJsonErrors,
    ::testing::Values(
        ErrorCase{"OutOfRange", [](Json& j) { j["flightGroups"][3]["Orders"][1]["Speed"] = 300; },
                  "flightGroups[3].Orders[1].Speed: 300 is out of range 0 to 255"},
        ErrorCase{"Negative",
                  [](Json& j) { j["globalGoals"]["Bonus"]["Condition2"]["Action"] = -1; },
                  "globalGoals.Bonus.Condition2.Action: -1 is out of range 0 to 255"},
        ErrorCase{"PointPastInt16", [](Json& j) { j["flightGroups"][0]["PointY"][4] = 40000; },
                  "flightGroups[0].PointY[4]: 40000 is out of range -32768 to 32767"},
        ErrorCase{"WrongType", [](Json& j) { j["flightGroups"][0]["Name"] = 5; },
                  "flightGroups[0].Name: expected a string, found a number"},
        ErrorCase{"Fraction", [](Json& j) { j["messages"][1]["Delay"] = 1.5; },
                  "messages[1].Delay: expected a whole number, found a number with a fraction"},
        // Whole numbers the parser holds as doubles: past 64 bits, or written with a point
        // or an exponent.
        ErrorCase{"WholeWithAPointOutOfRange",
                  [](Json& j) { j["flightGroups"][3]["Orders"][1]["Speed"] = 256.0; },
                  "flightGroups[3].Orders[1].Speed: 256.0 is out of range 0 to 255"},
        ErrorCase{"WholePast64Bits",
                  [](Json& j) { j["messages"][1]["Delay"] = 18446744073709551616.0; },
                  "messages[1].Delay: 1.8446744073709552e+19 is out of range 0 to 255"},
        ErrorCase{"WholeFarBelow", [](Json& j) { j["flightGroups"][0]["PointY"][4] = -1e30; },
                  "flightGroups[0].PointY[4]: -1e+30 is out of range -32768 to 32767"},
        // Keys as values are shown: escaped, so none reaches a terminal raw or cuts the text.
        ErrorCase{"KeyWithEscape", [](Json& j) { j["flightGroups"][2]["Shi\x1b[31m"] = 1; },
                  "flightGroups[2].\"Shi\\u001b[31m\": unknown key"},
        ErrorCase{"KeyWithBell", [](Json& j) { j["header"]["\a"] = 1; },
                  "header.\"\\u0007\": unknown key"},
        ErrorCase{"KeyWithZero",
                  [](Json& j) { j["flightGroups"][0][std::string("Na\0me", 5)] = 1; },
                  "flightGroups[0].\"Na\\u0000me\": unknown key"},
        ErrorCase{"UnknownKey", [](Json& j) { j["flightGroups"][2]["Shields"] = 1; },
                  "flightGroups[2].Shields: unknown key"},
        ErrorCase{"Missing", [](Json& j) { j["flightGroups"][1].erase("Waves"); },
                  "flightGroups[1].Waves: missing"},
        ErrorCase{"TextTooLong", [](Json& j) { j["flightGroups"][0]["Cargo"] = "Thirteen char"; },
                  "flightGroups[0].Cargo: a text of 13 characters does not fit the field's 12"},
        ErrorCase{"WideCharacter", [](Json& j) { j["messages"][0]["ShortText"] = "\u03A9"; },
                  "messages[0].ShortText: holds a character past 255, which the game's 8-bit "
                  "texts cannot hold"},
        ErrorCase{"ShortArray", [](Json& j) { j["header"]["IffNames"].erase(3); },
                  "header.IffNames: 3 entries where the record has 4"},
        ErrorCase{"BadHex", [](Json& j) { j["header"]["Unk0C"] = "zz0000000000000000000000"; },
                  "header.Unk0C: \"zz\" is not a hex byte"},
        ErrorCase{"TailTooLong",
                  [](Json& j) { j["flightGroups"][0]["PilotTail"] = "0102030405060708090a0b0c"; },
                  "flightGroups[0].PilotTail: 12 bytes do not fit after a text's zero in a "
                  "field of 12"},
        ErrorCase{"EventType", [](Json& j) { j["briefing"]["events"][2]["Type"] = 27; },
                  "briefing.events[2].Type: 27 is not an event type the briefing can store"},
        ErrorCase{"EventArgument", [](Json& j) { j["briefing"]["events"][0]["Tag"] = 1; },
                  "briefing.events[0].Tag: unknown key for a Move Map event"},
        ErrorCase{"BriefingWord", [](Json& j) { j["briefing"]["BriefingLength"] = 70000; },
                  "briefing.BriefingLength: 70000 is out of range 0 to 65535"},
        ErrorCase{"TagCount", [](Json& j) { j["tags"].erase(0); },
                  "tags: 31 entries where a mission has 32"},
        ErrorCase{"TagLength",
                  [](Json& j) {
                      // The smallest length allowed is that of the text, here 3, since a shorter
                      // one would cut the text in the file.
                      j["tags"][2] = {{"Text", "abc"}, {"Length", 2}};
                  },
                  "tags[2].Length: 2 is out of range 3 to 65535"},
        ErrorCase{"TagLengthBelowItsText",
                  [](Json& j) {
                      j["tags"][2] = {{"Text", "Ripoblus Convoy"}, {"Length", 4}};
                  },
                  "tags[2].Length: 4 is out of range 15 to 65535"},
        ErrorCase{"QuestionLengthZero",
                  [](Json& j) {
                      // Zero would mark the question as unused and drop its text. A pre-mission
                      // question stores no Byte1 or Byte2, so the minimum is the four characters
                      // alone.
                      j["preQuestions"][1] = {{"Text", "Why?"}, {"Length", 0}};
                  },
                  "preQuestions[1].Length: 0 is out of range 4 to 65535"},
        ErrorCase{"PostQuestionLengthBelowItsText",
                  [](Json& j) {
                      // The minimum is the nine characters of "Well done" plus Byte1 and Byte2,
                      // which gives 11.
                      j["postQuestions"][0]["Length"] = 2;
                      j["postQuestions"][0]["Text"] = "Well done";
                  },
                  "postQuestions[0].Length: 2 is out of range 11 to 65535"},
        ErrorCase{"QuestionByte", [](Json& j) { j["postQuestions"][0]["Byte1"] = 256; },
                  "postQuestions[0].Byte1: 256 is out of range 0 to 255"},
        ErrorCase{"TooManyGroups",
                  [](Json& j) {
                      // Copied first, because growing the array may move its entries and leave a
                      // reference to the first one dangling.
                      const Json fg = j["flightGroups"][0];
                      // Stops at 257 groups, one more than the limit, so the limit itself is what
                      // is tested.
                      while (j["flightGroups"].size() < 257)
                          j["flightGroups"].push_back(fg);
                  },
                  "flightGroups: more than 256 flight groups; a mission holds at most 256"},
        ErrorCase{"Kind", [](Json& j) { j["kind"] = "battle"; },
                  "kind: expected \"mission\", found \"battle\""},
        ErrorCase{"TopLevelKey", [](Json& j) { j["notes"] = "x"; }, "notes: unknown key"}),
    [](const auto& info) { return std::string(info.param.name); });

// Events of the largest kind need more words than the section holds.
TEST(MissionJson, RefusesABriefingPastItsWords) {
    Json j = text::dumpMission(Mission::makeNew());
    // A tag event takes six words: time, type and four arguments. The 67 below need 402, while 66
    // would need 396 and stay within 400.
    Json tag = {{"Time", 1}, {"Type", 18}, {"Tag", 0}, {"X", 0}, {"Y", 0}, {"Color", 0}};
    j["briefing"]["events"] = Json::array();
    for (int i = 0; i < 67; ++i)
        j["briefing"]["events"].push_back(tag);
    EXPECT_THROW(
        {
            try {
                text::buildMission(j);
            } catch (const text::TextFormError& e) {
                EXPECT_STREQ(e.what(), "briefing.events: the events need 402 words where the "
                                       "briefing holds 400");
                // Thrown again so that EXPECT_THROW sees it; swallowed here, the statement would
                // count as throwing nothing.
                throw;
            }
        },
        text::TextFormError);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// The largest mission a file holds, its texts of characters that take the most room
// escaped, every record byte set: its dump stays within the limit and builds back.
TEST(LargestDocuments, AMissionAtEveryLimitDumpsWithinTheLimitAndComesBack) {
    Mission m = Mission::makeNew();
    TFlightGroup fg;
    fg.raw.fill(0x01);
    m.flightGroups.assign(kMaxRecords, fg);
    TMissionMessage msg;
    msg.raw.fill(0x01);
    m.messages.assign(kMaxRecords, msg);
    // 65535 is the largest length a 16-bit word can state.
    const std::string longest(0xFFFF, '\x01');
    for (auto& t : m.tags)
        t = {0xFFFF, longest};
    for (auto& t : m.strings)
        t = {0xFFFF, longest};
    for (auto& q : m.preQuestions)
        q = {0xFFFF, 0, 0, longest};
    for (auto& q : m.postQuestions)
        q = {0xFFFF, 1, 1, longest.substr(2)};
    const Bytes file = writeMission(m);
    EXPECT_LE(file.size(), tie_layout::MaxFileSize);
    // Indented by two, so the spaces and line breaks count towards the limit as well.
    const std::string dump = text::dumpMission(readMission(file)).dump(2);
    EXPECT_LE(dump.size(), text::kMaxDocumentBytes);
    Mission built = text::buildMission(
        text::parseDocument({reinterpret_cast<const std::uint8_t*>(dump.data()), dump.size()}));
    EXPECT_EQ(writeMission(built), file);
}

} // namespace
} // namespace korvane
