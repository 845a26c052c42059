/*
 * Checks the warnings of checkReferences: first for numbers that lead to no flight group, string
 * or tag, then for groups whose arrival depends on a group that never arrives. Both tables run
 * through the same test body, which starts from a clean mission, lets the row's function change it
 * and compares the exact lines. The tests at the end cover verifyMission, which puts these lines
 * after those of the save check, a mission whose last group was deleted, and the agreement between
 * two ways of wording a place.
 */
#include <gtest/gtest.h>

#include <functional>

#include "korvane/checks/reference_check.h"
#include "korvane/checks/verify_mission.h"
#include "korvane/mission/reference_fixture.h"

namespace korvane {
namespace {

using test::event;
using test::namesGroup;

// Two flight groups, Alpha the player's: nothing to report.
Mission clean() {
    Mission m = Mission::makeNew();
    for (const char* name : {"Alpha", "Bravo"}) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(name);
        m.flightGroups.push_back(fg);
    }
    // Without a player, verifyMission would report an error even for this mission, and the test
    // that expects an empty result from it would fail.
    m.flightGroups[0].setPlayerPosition(1);
    m.syncCounts();
    return m;
}

// A failed ASSERT leaves only this helper. The failure is recorded, but the row that called it
// runs on.
void addEvent(Mission& m, const TBriefingEvent& e) {
    ASSERT_TRUE(InsertBriefingEvent(m.events, e));
}

// Text and Length are separate fields, so both are set here to keep them in step.
void setText(TBriefingTextEntry& entry, const std::string& text) {
    entry.Text = text;
    entry.Length = static_cast<std::uint16_t>(text.size());
}

// change may edit the mission it is given or replace it altogether, as the rows built with
// neverAlpha do. An empty lines means that nothing may be reported.
struct CheckCase {
    const char* name;
    std::function<void(Mission&)> change;
    std::vector<std::string> lines;
};

class ReferenceCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ReferenceCheck, ReportsEachReferenceThatNamesNothing) {
    Mission m = clean();
    GetParam().change(m);
    EXPECT_EQ(checkReferences(m), GetParam().lines);
}

// Being a std::string, it lets the rows join literals with +. It must stay above kBravoWaits,
// which is built from it during static initialization, in order of definition.
const std::string W = "WARNING:  ";

// The clean mission has groups 0 and 1, so 2 is the first number that names nothing. Groups and
// messages are numbered from 0 in the text, orders from 1: setTarget's order index 2 is reported
// as order 3, while its target 3 stays target 3. A target of 40 in another category is no group
// number and draws no line.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReferenceCheck,
    ::testing::Values(
        CheckCase{"Nothing", [](Mission&) {}, {}},
        CheckCase{"ArrivalCondition",
                  [](Mission& m) { m.flightGroups[1].setArrival1(namesGroup(8)); },
                  {W + "Flight group 1 \"Bravo\", arrival condition 1 names flight group 8, "
                       "which does not exist."}},
        CheckCase{"ExistingGroupIsFine",
                  [](Mission& m) { m.flightGroups[1].setDeparture(namesGroup(1)); },
                  {}},
        CheckCase{
            "OrderTarget",
            [](Mission& m) { test::setTarget(m.flightGroups[0], 2, 3, depend::FlightGroup, 2); },
            {W + "Flight group 0 \"Alpha\", order 3, target 3 names flight group 2, "
                 "which does not exist."}},
        CheckCase{
            "OrderTargetOfAnotherCategory",
            [](Mission& m) { test::setTarget(m.flightGroups[0], 0, 1, depend::ShipType, 40); },
            {}},
        CheckCase{"MothershipByMethodOnly",
                  [](Mission& m) {
                      // Neither group 12 nor group 13 exists, but just the departure has its
                      // method set to 1. The 13 must draw no line, as its method does not use a
                      // mothership.
                      m.flightGroups[0].setDepartureMother(12);
                      m.flightGroups[0].setDepartureByMother(1);
                      m.flightGroups[0].setAltArrivalMother(13); // method 0: hyperspace
                  },
                  {W + "Flight group 0 \"Alpha\", departure mothership names flight group 12, "
                       "which does not exist."}},
        CheckCase{"MessageCondition",
                  [](Mission& m) {
                      TMissionMessage msg = TMissionMessage::makeDefault();
                      // The leading 2 is not shown: the expected line quotes the message as "Hold
                      // position".
                      msg.setText("2Hold position");
                      // 255 is reported like other missing groups, not taken to mean that no group
                      // is named.
                      msg.setCondition2(namesGroup(255));
                      m.messages.push_back(msg);
                      m.syncCounts();
                  },
                  {W + "Message 0 \"Hold position\", condition 2 names flight group 255, "
                       "which does not exist."}},
        CheckCase{"GlobalGoal",
                  [](Mission& m) {
                      // s is a local copy, so the changed set has to be handed back with setSet to
                      // reach the mission.
                      TGoalSet s = m.globalGoals.set(GoalSetKind::Secondary);
                      s.setCondition1(namesGroup(2));
                      m.globalGoals.setSet(GoalSetKind::Secondary, s);
                  },
                  {W + "Global goals, secondary condition 1 names flight group 2, which does "
                       "not exist."}},
        CheckCase{"BriefingTagsInEventOrder",
                  [](Mission& m) {
                      // The first event added here is number 2 in the warnings, so these four are
                      // 2 to 5. The last names group 1, which exists, and is passed over; -1
                      // counts as a group that does not exist, not as an unset value.
                      addEvent(m, event(24, EvFlightGroupTag1 + 2, 5));
                      addEvent(m, event(36, EvTextTag1, 4)); // tag 4 is empty
                      addEvent(m, event(48, EvFlightGroupTag1, -1));
                      addEvent(m, event(60, EvFlightGroupTag1, 1));
                  },
                  {W + "Briefing event 2 (Flight Group Tag 3 at time 24) names flight group 5, "
                       "which does not exist.",
                   W + "Briefing event 3 (Text Tag 1 at time 36) names tag 4, whose text is "
                       "empty.",
                   W + "Briefing event 4 (Flight Group Tag 1 at time 48) names flight group -1, "
                       "which does not exist."}},
        CheckCase{"TitleCaptionAndTextTags",
                  [](Mission& m) {
                      // Titles and captions look up strings, text tags look up tags. With string 3
                      // and tag 0 filled, events 2 and 4 are fine; event 3 finds an empty string,
                      // while 5 and 6 lie outside the lists and get the other wording.
                      setText(m.strings[3], "Operation Dawn");
                      setText(m.tags[0], "Target");
                      addEvent(m, event(0, EvTitleText, 3));
                      addEvent(m, event(0, EvCaptionText, 4));
                      addEvent(m, event(12, EvTextTag1 + 1, 0));
                      addEvent(m, event(12, EvTextTag1 + 2, 32));
                      addEvent(m, event(24, EvCaptionText, -3));
                  },
                  {W + "Briefing event 3 (Caption Text at time 0) names string 4, whose text "
                       "is empty.",
                   W + "Briefing event 5 (Text Tag 3 at time 12) names tag 32, which does not "
                       "exist.",
                   W + "Briefing event 6 (Caption Text at time 24) names string -3, which does "
                       "not exist."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Alpha's arrival made "none"; Charlie added after Bravo.
Mission neverAlpha(const std::function<void(Mission&)>& change) {
    Mission m = clean();
    m.flightGroups[0].setArrival1(TTrigger::make(action::None, depend::None, 0, 0));
    TFlightGroup charlie = TFlightGroup::makeDefault();
    charlie.setName("Charlie");
    m.flightGroups.push_back(charlie);
    m.syncCounts();
    // change runs last, so it sees all three groups, Alpha as 0, Bravo as 1 and Charlie as 2, and
    // what it sets stands.
    change(m);
    return m;
}

const std::string kBravoWaits =
    W + "Flight group 1 \"Bravo\" waits for flight group 0 \"Alpha\", which never arrives.";

// A wait is reported when the condition needs the other group to have arrived, as created,
// attacked and destroyed do. Survived and always do not, so the same link to Alpha then gives no
// line.
INSTANTIATE_TEST_SUITE_P(
    NeverArrives, ReferenceCheck,
    ::testing::Values(
        CheckCase{"WaitsForAGroupThatNeverArrives",
                  [](Mission& m) {
                      // The assignment discards the clean mission passed in as m; the inner
                      // function works on n, the mission with three groups.
                      m = neverAlpha([](Mission& n) {
                          n.flightGroups[1].setArrival1(namesGroup(0, action::Created));
                      });
                  },
                  {kBravoWaits}},
        CheckCase{"AlongAChainEachWaitIsTold",
                  [](Mission& m) {
                      m = neverAlpha([](Mission& n) {
                          // Bravo waits through arrival 2 alone. Without setArrivalOr one
                          // condition that cannot come true is enough to keep the group out, and
                          // Charlie's wait for Bravo then fails in turn.
                          n.flightGroups[1].setArrival2(namesGroup(0, 3)); // attacked
                          n.flightGroups[2].setArrival1(namesGroup(1, 2)); // destroyed
                      });
                  },
                  {kBravoWaits, W + "Flight group 2 \"Charlie\" waits for flight group 1 "
                                    "\"Bravo\", which never arrives."}},
        CheckCase{"AfterTheReferencesThatNameNothing",
                  [](Mission& m) {
                      m = neverAlpha([](Mission& n) {
                          // Both of Bravo's conditions wait for Alpha, yet one line is expected
                          // for the pair. Charlie's missing group comes first although Bravo has
                          // the lower number, since the waits follow after all missing references.
                          n.flightGroups[1].setArrival1(namesGroup(0, action::Created));
                          n.flightGroups[1].setArrival2(namesGroup(0, 2));
                          n.flightGroups[2].setDeparture(namesGroup(7));
                      });
                  },
                  {W + "Flight group 2 \"Charlie\", departure condition names flight group 7, "
                       "which does not exist.",
                   kBravoWaits}},
        CheckCase{"AnotherWayInIsNoWait",
                  [](Mission& m) {
                      m = neverAlpha([](Mission& n) {
                          n.flightGroups[1].setArrival1(namesGroup(0, action::Created));
                          n.flightGroups[1].setArrivalOr(1); // or arrival 2, "always"
                      });
                  },
                  {}},
        CheckCase{"SurvivingNeedsNoArrival",
                  [](Mission& m) {
                      m = neverAlpha([](Mission& n) {
                          n.flightGroups[1].setArrival1(namesGroup(0, action::Survived));
                      });
                  },
                  {}},
        CheckCase{"AlwaysOnTheGroupNamesNothing",
                  [](Mission& m) {
                      m = neverAlpha([](Mission& n) {
                          n.flightGroups[1].setArrival1(namesGroup(0, action::Always));
                      });
                  },
                  {}},
        CheckCase{"ACycleIsNoNever",
                  [](Mission& m) {
                      // This row keeps the clean mission with two groups. They wait for each
                      // other, but neither has an arrival of "none", and the check must also come
                      // to an end on such a loop.
                      m.flightGroups[0].setArrival1(namesGroup(1, action::Created));
                      m.flightGroups[1].setArrival1(namesGroup(0, action::Created));
                  },
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerifyMission, AddsItsLinesAfterTheSaveCheck) {
    Mission m = clean();
    m.flightGroups[0].setPlayerPosition(0);
    m.flightGroups[1].setArrival2(namesGroup(3));
    EXPECT_EQ(verifyMission(m),
              (std::vector<std::string>{
                  "ERROR:  No flight group/position is specified for the player.",
                  W + "Flight group 1 \"Bravo\", arrival condition 2 names flight group 3, which "
                      "does not exist."}));
    EXPECT_TRUE(verifyMission(clean()).empty());
}

TEST(VerifyMission, FindsWhatAPlainDeleteLeavesBehind) {
    Mission m = test::referenceMission();
    m.flightGroups.pop_back(); // Echo goes, nothing renumbered
    m.syncCounts();
    const std::vector<std::string> lines = checkReferences(m);
    // An ASSERT, because front() and back() below are undefined on an empty vector.
    ASSERT_EQ(lines.size(), 6u);
    // Group 9 was missing before the delete as well: group 4 is gone after removing one, so there
    // were at most five groups. The last line is one the delete itself caused.
    EXPECT_EQ(lines.front(), W + "Flight group 0 \"Alpha\", arrival condition 1 names flight "
                                 "group 9, which does not exist.");
    EXPECT_EQ(lines.back(), W + "Briefing event 1 (Flight Group Tag 1 at time 0) names flight "
                                "group 4, which does not exist.");
}

TEST(VerifyMission, WordsEveryPlaceAsFindReferencesDoes) {
    // The parts the editor words in its language make, in English, the very text the
    // other windows show for the place.
    const Mission m = test::referenceMission();
    const auto refs = flightGroupReferences(m);
    // Keeps the loop below from passing on an empty or nearly empty list without having compared
    // much.
    ASSERT_GE(refs.size(), 16u);
    for (const FlightGroupReference& ref : refs)
        EXPECT_EQ(englishText(referenceWhereText(m, ref)), referenceWhere(m, ref));
}

} // namespace
} // namespace korvane
