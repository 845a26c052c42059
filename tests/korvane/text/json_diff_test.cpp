/*
 * Checks the lines diffDocuments gives for two dumped documents: where the change is, the old
 * value and the new one, with words beside a code that has them. Mission cases copy one fixture,
 * change the copy, send both through the file format and compare the complete list of lines, so a
 * surplus line fails as much as a lacking one. The remaining tests cover battles, keys with
 * control characters, and a mission set against a battle.
 */
#include "korvane/text/text_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

#include "korvane/text/battle_json.h"
#include "korvane/text/json_diff.h"
#include "korvane/text/mission_json.h"

namespace korvane {
namespace {
using text::Json;

// lines is the entire expected result in order; an empty list means that no difference may be
// reported.
struct MissionChange {
    const char* name;
    std::function<void(Mission&)> change;
    std::vector<std::string> lines;
};

class MissionDiff : public ::testing::TestWithParam<MissionChange> {};

// Going through the file bytes makes the diff see what a saved mission holds, not what was merely
// set in memory.
Json dumped(Mission m) {
    return text::dumpMission(readMission(writeMission(m)));
}

TEST_P(MissionDiff, NamesEachChangedField) {
    Mission before = test::escortMission();
    Mission after = before;
    GetParam().change(after);
    EXPECT_EQ(text::diffDocuments(dumped(before), dumped(after)), GetParam().lines);
}

// An order is replaced as a whole through setOrder, so the case changes a copy of the existing
// order and its other bytes stay equal.
TOrder withSpeed(TOrder o, int speed) {
    o.setSpeed(static_cast<std::uint8_t>(speed));
    return o;
}

// A group or message is labelled with its old name even when the name is what changes: "Alpha"
// stays the label while Name goes to "Beta". For the global goals, raw[28 + 25] is expected to
// come out as Secondary.Combination.
INSTANTIATE_TEST_SUITE_P(
    Changes, MissionDiff,
    ::testing::Values(
        MissionChange{"Nothing", [](Mission&) {}, {}},
        MissionChange{"Name",
                      [](Mission& m) { m.flightGroups[0].setName("Beta"); },
                      {"flightGroups[0] \"Alpha\": Name \"Alpha\" -> \"Beta\""}},
        MissionChange{"CodeWithWords",
                      [](Mission& m) { m.flightGroups[2].setCraftType(5); },
                      {"flightGroups[2] \"Ithor\": CraftType 32 (Freighter) -> 5 (TIE Fighter)"}},
        MissionChange{"Order",
                      [](Mission& m) {
                          m.flightGroups[3].setOrder(1, withSpeed(m.flightGroups[3].order(1), 4));
                      },
                      {"flightGroups[3] \"Merlin\": Orders[1].Speed 10 -> 4"}},
        MissionChange{"Point",
                      [](Mission& m) { m.flightGroups[1].setPointZ(14, 3); },
                      {"flightGroups[1] \"Vorknkx\": PointZ[14] 7 -> 3"}},
        MissionChange{
            "Condition",
            [](Mission& m) { m.messages[1].setCondition1(test::trigger(2, 1, 3, 0)); },
            {"messages[1] \"3Mission complete\": Condition1.Param 1 ((1) Pirate Corellian "
             "Transport Vorknkx) -> 3 ((1) Imperial Escort Carrier Merlin)"}},
        // Names and words as values are shown: escaped.
        MissionChange{
            "ControlCharacters",
            [](Mission& m) {
                // The hex escape ends at 'i', which is not a hex digit, so the name gets the
                // single byte 7 between "Mer" and "in".
                m.flightGroups[3].setName("Mer\x07in");
                // Param 3 refers to flight group 3, renamed just above. The words on the new side
                // are therefore taken from the new document, and the control character must be
                // escaped there too.
                m.messages[1].setCondition1(test::trigger(2, 1, 3, 0));
            },
            {"flightGroups[3] \"Merlin\": Name \"Merlin\" -> \"Mer\\u0007in\"",
             "messages[1] \"3Mission complete\": Condition1.Param 1 ((1) Pirate Corellian "
             "Transport Vorknkx) -> 3 ((1) Imperial Escort Carrier Mer\\u0007in)"}},
        MissionChange{"GroupAdded",
                      [](Mission& m) {
                          m.flightGroups.push_back(TFlightGroup::makeDefault());
                          // Brings the stored counts into line with the list before the mission is
                          // written. The expected result has no separate line for a changed count.
                          m.syncCounts();
                      },
                      {"flightGroups[4] \"New Ship\": added"}},
        MissionChange{"GroupRemoved",
                      [](Mission& m) {
                          m.flightGroups.pop_back();
                          m.syncCounts();
                      },
                      {"flightGroups[3] \"Merlin\": removed"}},
        MissionChange{"MessageAdded",
                      [](Mission& m) {
                          m.messages.push_back(TMissionMessage::makeDefault());
                          m.syncCounts();
                      },
                      {"messages[2] \"New Message\": added"}},
        MissionChange{
            "Header",
            [](Mission& m) { m.header.setEndText(EndText::SecondarySuccess1, "Well done"); },
            {"header: EndTexts[2] \"\" -> \"Well done\""}},
        MissionChange{"GlobalGoal",
                      [](Mission& m) { m.globalGoals.raw[28 + 25] = 1; },
                      {"globalGoals: Secondary.Combination 0 -> 1"}},
        MissionChange{"Event",
                      [](Mission& m) { m.events.Events[9].X = 11; },
                      {"briefing: events[9].X 10 -> 11"}},
        MissionChange{
            "EventAdded",
            [](Mission& m) {
                // Time 9999 puts the event last, at index 13. The four zeros given here do not
                // appear in the expected line.
                ASSERT_TRUE(InsertBriefingEvent(m.events, {9999, EvStopPoint, 0, 0, 0, 0}));
            },
            {"briefing: events[13] added {\"Time\":9999,\"Type\":3,\"TypeText\":\"Stop Point\"}"}},
        MissionChange{"Tag",
                      [](Mission& m) {
                          m.tags[1] = {7, "Convoy2"};
                      },
                      {"tags[1]: \"Convoy\" -> \"Convoy2\""}},
        MissionChange{"Question",
                      [](Mission& m) { m.postQuestions[0].Byte1 = 5; },
                      {"postQuestions[0]: Byte1 1 (Item 1) -> 5 (failed)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BattleDiff, NamesChangedStringsAndSections) {
    TBattleFile a = test::tourBattle();
    TBattleFile b = a;
    b.sections[2].strings[1] = "Kessel system";
    // The tour battle has seven sections, so the new one is reported as sections[7], with its
    // empty second string shown.
    b.sections.push_back({{"Extra", ""}});
    // Byte 3 is the fourth pair of hex digits. The diff goes string by string, so the whole hex
    // line is shown for one changed byte.
    b.picture[3] = 1;
    EXPECT_EQ(
        text::diffDocuments(text::dumpBattle(a), text::dumpBattle(b)),
        (std::vector<std::string>{"sections[2][1]: \"Sarn\u00E9 system\" -> \"Kessel system\"",
                                  "sections[7]: added [\"Extra\",\"\"]",
                                  "picture[0]: \"000000000200010007000100000005ff0000ab\" -> "
                                  "\"000000010200010007000100000005ff0000ab\""}));
    EXPECT_TRUE(text::diffDocuments(text::dumpBattle(a), text::dumpBattle(a)).empty());
}

TEST(DocumentDiff, ShowsKeysEscaped) {
    const Json a = {{"kind", "mission"}, {"header", Json::object()}};
    Json b = a;
    // An escape character printed raw could act on the terminal that shows the diff, so keys are
    // escaped as values are.
    b["header"]["k\x1b[2J"] = 1;
    // The length is given because the zero would otherwise end the literal at once. This key is
    // expected second although it would sort first: lines follow the order of the document.
    b["header"][std::string("\0z", 2)] = 2;
    EXPECT_EQ(text::diffDocuments(a, b),
              (std::vector<std::string>{"header: \"k\\u001b[2J\" added 1",
                                        "header: \"\\u0000z\" added 2"}));
}

// Documents of different kinds have no common fields worth listing, so the call must throw and not
// return a long list of changes.
TEST(DocumentDiff, RefusesToCompareAMissionWithABattle) {
    EXPECT_THROW(
        text::diffDocuments(text::dumpMission(Mission::makeNew()), text::dumpBattle(NewBattle())),
        text::TextFormError);
}

} // namespace
} // namespace korvane
