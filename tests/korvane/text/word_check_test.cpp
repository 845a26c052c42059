/*
 * Checks that the descriptive words beside the codes in a mission's JSON never affect what is
 * built, and that a word which disagrees with its code is reported. Each case edits the dump of
 * one shared mission, builds it, and compares the file with the one built from the unedited dump.
 * The edited document is then set against a fresh dump of the built mission, whose words are right
 * for its codes, and the differences must be exactly the warnings listed. The edits may touch
 * words only, since a changed code would change the file.
 */
#include "korvane/text/word_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "korvane/text/battle_json.h"
#include "korvane/text/mission_json.h"
#include "korvane/text/text_fixtures.h"

namespace korvane {
namespace {
using text::Json;

// The warnings are compared as a whole list, so their number and order matter; an empty list means
// that nothing may be reported.
struct WordCase {
    const char* name;
    std::function<void(Json&)> edit;
    std::vector<std::string> warnings;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the bytes of
// the case.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name;
}

// The escort mission with a flight group whose name needs escaping in a message, and an
// arrival of a category past the known ones, whose parameter has no words.
Mission mission() {
    Mission m = test::escortMission();
    m.flightGroups[1].setName("Vor\x07");
    // Param is 4 and the category 255, so the dump has no words to set beside this parameter.
    m.flightGroups[2].setArrival1(test::trigger(1, 255, 4, 0));
    return readMission(writeMission(m));
}

class MissionWords : public ::testing::TestWithParam<WordCase> {};

// A word is only ever told about: the file built is the one its code alone builds.
TEST_P(MissionWords, AreToldAndIgnored) {
    const Mission m = mission();
    const Json dumped = text::dumpMission(m);
    Json edited = dumped;
    GetParam().edit(edited);
    // The edited document goes through the parser, as one read from a file would.
    edited = test::reparse(edited);
    Mission built = text::buildMission(edited);
    Mission plain = text::buildMission(dumped);
    EXPECT_EQ(writeMission(built), writeMission(plain));
    // The second dump comes from the built mission, so the correct word in a warning is derived
    // from the code and not from the edited text.
    EXPECT_EQ(text::wordDisagreements(edited, text::dumpMission(built)), GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Words, MissionWords,
    ::testing::Values(
        WordCase{"AllEqual", [](Json&) {}, {}},
        WordCase{"AnEqualWordRewritten",
                 [](Json& j) { j["flightGroups"][0]["CraftTypeText"] = "TIE Interceptor"; },
                 {}},
        WordCase{"AWordLeftOut", [](Json& j) { j["flightGroups"][0].erase("CraftTypeText"); }, {}},
        WordCase{"CraftType",
                 [](Json& j) { j["flightGroups"][0]["CraftTypeText"] = "Star Destroyer"; },
                 {"flightGroups[0].CraftTypeText says \"Star Destroyer\" but CraftType 6 is TIE "
                  "Interceptor; the word is ignored"}},
        WordCase{"NotAString",
                 [](Json& j) { j["flightGroups"][1]["IffText"] = 5; },
                 {"flightGroups[1].IffText says 5 but Iff 2 is Pirate; the word is ignored"}},
        WordCase{"Escaped",
                 [](Json& j) { j["messages"][1]["Condition1"]["ParamText"] = "\x1b[31m"; },
                 {"messages[1].Condition1.ParamText says \"\\u001b[31m\" but Param 1 is (1) "
                  "Pirate Corellian Transport Vor\\u0007; the word is ignored"}},
        WordCase{"TwoInNestedRecords",
                 [](Json& j) {
                     // Two edits in nested records must give two warnings, the flight group's
                     // before the global goal's.
                     j["flightGroups"][3]["Orders"][1]["OrderText"] = "Attack";
                     j["globalGoals"]["Primary"]["Condition1"]["ActionText"] = "";
                 },
                 {"flightGroups[3].Orders[1].OrderText says \"Attack\" but Order 4 is "
                  "Rendezvous; the word is ignored",
                  "globalGoals.Primary.Condition1.ActionText says \"\" but Action 2 is be "
                  "destroyed; the word is ignored"}},
        WordCase{"ACodeWithoutWords",
                 [](Json& j) { j["flightGroups"][2]["Arrival1"]["ParamText"] = "Alpha"; },
                 {"flightGroups[2].Arrival1.ParamText says \"Alpha\" but Param 4 has no words; "
                  "the word is ignored"}},
        WordCase{"Event",
                 [](Json& j) { j["briefing"]["events"][5]["ColorText"] = "Red"; },
                 {"briefing.events[5].ColorText says \"Red\" but Color 3 is Blue; the word is "
                  "ignored"}},
        WordCase{"Question",
                 [](Json& j) { j["postQuestions"][0]["Byte1Text"] = "failed"; },
                 {"postQuestions[0].Byte1Text says \"failed\" but Byte1 1 is Item 1; the word "
                  "is ignored"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane
