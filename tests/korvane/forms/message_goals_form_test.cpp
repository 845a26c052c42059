// The message editor's and the global goals' forms: what they show, what an edit stores,
// and what stays as it was.
#include <gtest/gtest.h>

#include <functional>

#include "korvane/forms/goals_form.h"
#include "korvane/forms/message_form.h"
#include "korvane/mission/mission.h"

namespace korvane {
namespace {

MissionNames twoShips() {
    Mission m = Mission::makeNew();
    // Two groups make 0 and 1 the flight group parameters that exist, which the cases below rely
    // on.
    m.flightGroups = {TFlightGroup::makeDefault(), TFlightGroup::makeDefault()};
    m.syncCounts();
    return MissionNames::of(m);
}

// A text of "2Report in" goes in as the stored field, colour digit included, since setText does
// not interpret it.
TMissionMessage message(std::string_view text, std::uint8_t delay = 0,
                        std::uint8_t combination = 0) {
    TMissionMessage m;
    m.setText(text);
    m.setDelay(delay);
    m.setCombination(combination);
    return m;
}

// One edit of the form. base serves twice, as the record shown and as the record stored over; edit
// may also assert what the form shows before it changes anything.
struct MessageEdit {
    const char* name;
    TMissionMessage base;
    std::function<void(MessageForm&)> edit;
    std::function<void(const TMissionMessage&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const MessageEdit& c, std::ostream* os) {
    *os << c.name;
}

class MessageFormEdit : public ::testing::TestWithParam<MessageEdit> {};

TEST_P(MessageFormEdit, StoresTheEditAndNothingElse) {
    const MessageEdit& c = GetParam();
    // Fill, edit and store run in this order on the same base record, so a difference between out
    // and c.base can only come from the edit or from the store itself.
    MessageForm f = fillMessageForm(c.base, twoShips());
    c.edit(f);
    const TMissionMessage out = storeMessageForm(f, c.base);
    c.check(out);
    // Bytes the edit does not reach stay: both conditions and the short text here.
    EXPECT_EQ(out.Condition1(), c.base.Condition1());
    // The second condition is compared above only through Condition1's counterpart cases:
    // SecondConditionChosen changes it on purpose, so it cannot be part of this shared check.
    EXPECT_EQ(out.ShortText(), c.base.ShortText());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, MessageFormEdit,
    ::testing::Values(
        MessageEdit{"BlueShownWithoutItsDigitAndKept", message("2Report in"),
                    [](MessageForm& f) {
                        // The digit 2 is split off into the colour, leaving only the words in the
                        // text control; storing puts the digit back in front.
                        EXPECT_EQ(f.colour, MessageColour::Blue);
                        EXPECT_EQ(f.msg, "Report in");
                    },
                    [](const TMissionMessage& m) { EXPECT_EQ(m.Text(), "2Report in"); }},
        MessageEdit{"LeadingZeroKeptUntouched", message("0Red"),
                    [](MessageForm& f) { f.delay = "0"; },
                    [](const TMissionMessage& m) { EXPECT_EQ(m.Text(), "0Red"); }},
        MessageEdit{"LeadingZeroDroppedOnceTheTextChanges", message("0Red"),
                    [](MessageForm& f) { f.msg = "Red!"; },
                    [](const TMissionMessage& m) { EXPECT_EQ(m.Text(), "Red!"); }},
        MessageEdit{"RedStoresNoDigit", message("3Purple"),
                    [](MessageForm& f) { f.colour = MessageColour::Red; },
                    [](const TMissionMessage& m) { EXPECT_EQ(m.Text(), "Purple"); }},
        MessageEdit{"DelayInStepsOfFive", message("x", 3),
                    [](MessageForm& f) {
                        // The stored 3 is shown as 3 x 5 = 15. Typing 17 gives 17 / 5 = 3 again,
                        // so the byte ends up the same although the text changed.
                        EXPECT_EQ(f.delay, "15");
                        f.delay = "17";
                    },
                    [](const TMissionMessage& m) { EXPECT_EQ(m.Delay(), 3); }},
        MessageEdit{"FourSecondsStoreZero", message("x", 3), [](MessageForm& f) { f.delay = "4"; },
                    [](const TMissionMessage& m) { EXPECT_EQ(m.Delay(), 0); }},
        MessageEdit{"CombinationTwoStaysWhileUntouched", message("x", 0, 2),
                    [](MessageForm& f) { EXPECT_TRUE(f.orButton); },
                    [](const TMissionMessage& m) { EXPECT_EQ(m.Combination(), 2); }},
        MessageEdit{"CombinationTwoSetToAndStoresZero", message("x", 0, 2),
                    [](MessageForm& f) { f.orButton = false; },
                    [](const TMissionMessage& m) { EXPECT_EQ(m.Combination(), 0); }},
        MessageEdit{"OrStoresOne", message("x"), [](MessageForm& f) { f.orButton = true; },
                    [](const TMissionMessage& m) { EXPECT_EQ(m.Combination(), 1); }},
        MessageEdit{"SecondConditionChosen", message("x"),
                    [](MessageForm& f) {
                        // The category comes first, because param is an index into the parameter
                        // list that rebuild makes for it.
                        f.condition2.rebuild(depend::FlightGroup, f.names);
                        f.condition2.param = 1;
                    },
                    [](const TMissionMessage& m) {
                        // The arguments are action, category, parameter and amount: category 1
                        // with the second flight group, and nothing else set.
                        EXPECT_EQ(m.Condition2(), TTrigger::make(0, 1, 1, 0));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// One way to make the form impossible to store. control is the name the exception must carry and
// message its whole text, so a change of wording breaks these cases.
struct MessageFailure {
    const char* name;
    std::function<void(MessageForm&)> spoil;
    const char* control;
    const char* message;
};

void PrintTo(const MessageFailure& c, std::ostream* os) {
    *os << c.name;
}

class MessageFormFailure : public ::testing::TestWithParam<MessageFailure> {};

TEST_P(MessageFormFailure, NamesTheControlAndWhereItIs) {
    const MessageFailure& c = GetParam();
    const TMissionMessage base = TMissionMessage::makeDefault();
    // The default record is the starting point, so the one spoilt control is what the store has to
    // report.
    MessageForm f = fillMessageForm(base, twoShips());
    c.spoil(f);
    try {
        storeMessageForm(f, base);
        // Reached only when nothing was thrown; without it a store that accepted the bad value
        // would pass the test.
        FAIL() << "stored";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), c.control);
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

// The delays lie just outside a byte on either side: -5 / 5 is -1 and 1280 / 5 is 256. Category 7
// is reported on the parameter list, not on the category, and an empty action list on the action.
INSTANTIATE_TEST_SUITE_P(
    Fields, MessageFormFailure,
    ::testing::Values(MessageFailure{"DelayMinusFive", [](MessageForm& f) { f.delay = "-5"; },
                                     "Delay", "Range check error: Time Delay"},
                      MessageFailure{"Delay1280", [](MessageForm& f) { f.delay = "1280"; }, "Delay",
                                     "Range check error: Time Delay"},
                      MessageFailure{"CategorySeven",
                                     [](MessageForm& f) { f.condition1.rebuild(7, f.names); },
                                     "Param1", "Range check error: Condition 1 parameter"},
                      MessageFailure{"NoAction",
                                     [](MessageForm& f) { f.condition2.action = kNoSelection; },
                                     "Action2", "Range check error: Condition 2 action"}),
    [](const auto& info) { return std::string(info.param.name); });

// Goals whose primary set holds values the dialog cannot offer as they are: a parameter past the
// groups, a combination of 2 and a marked byte. They show whether a store rewrites more than was
// edited.
TGlobalGoals goalsWithStrays() {
    TGlobalGoals g = TGlobalGoals::makeDefault();
    TGoalSet s = g.set(GoalSetKind::Primary);
    s.setCondition1(TTrigger::make(2, 1, 5, 0)); // past the two flight groups
    s.setCombination(2);
    s.raw[10] = 0xAB;
    // s is a copy, so its changes reach the goals only through setSet.
    g.setSet(GoalSetKind::Primary, s);
    return g;
}

TEST(GlobalGoalsForm, SwitchingSetsKeepsEditsAndOkWritesOnlyTheirBytes) {
    const TGlobalGoals base = goalsWithStrays();
    GlobalGoalsForm f = fillGlobalGoalsForm(base, twoShips());
    EXPECT_EQ(f.shown, 0);
    EXPECT_FALSE(f.controls.orButton); // 2 is not OR here
    // Parameter 5 has no group behind it, so the list ends with an additional entry that shows the
    // bare number.
    EXPECT_EQ(f.controls.condition1.parameters.back(), "5");
    // This edit exists only in the controls until the next switch, which must put it into the
    // working copy of set 0.
    f.controls.condition2.action = 3;
    selectGoalSet(f, 2);
    // The third set shows its own default action, so the 3 typed for the first set has not leaked
    // into it.
    EXPECT_EQ(f.controls.condition2.action, 10);
    selectGoalSet(f, 0);
    EXPECT_EQ(f.controls.condition2.action, 3);
    f.controls.orButton = true;
    const TGlobalGoals out = storeGlobalGoalsForm(f, base);
    // The expected goals start from base and get just the two edited values. Comparing the whole
    // record then also covers the 0xAB byte, the parameter 5 and the two other sets.
    TGlobalGoals expected = base;
    TGoalSet s = expected.set(GoalSetKind::Primary);
    s.setCondition2(TTrigger::make(3, 0, 0, 0));
    s.setCombination(1);
    expected.setSet(GoalSetKind::Primary, s);
    EXPECT_EQ(out, expected);
}

TEST(GlobalGoalsForm, AFailingSwitchLeavesTheFormAsItWas) {
    const TGlobalGoals base = goalsWithStrays();
    GlobalGoalsForm f = fillGlobalGoalsForm(base, twoShips());
    // With category 8 the parameter cannot be stored, and leaving a set stores its controls first,
    // so the switch has to fail.
    f.controls.condition1.rebuild(8, f.names);
    const GlobalGoalsForm before = f;
    try {
        selectGoalSet(f, 1);
        FAIL() << "switched";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), "Param1");
        EXPECT_EQ(std::string(e.what()), "Range check error: Primary Goals, condition 1 parameter");
    }
    // The switch must finish its checks before it changes the index or the working sets; otherwise
    // the user would land on another set with half an edit stored.
    EXPECT_EQ(f.shown, before.shown);
    EXPECT_EQ(f.working, before.working);
    EXPECT_THROW(selectGoalSet(f, 3), RangeError);
}

TEST(GlobalGoalsForm, OnlyConditionsAndCombinationAreCopiedBack) {
    const TGlobalGoals base = goalsWithStrays();
    GlobalGoalsForm f = fillGlobalGoalsForm(base, twoShips());
    // The working set is changed directly, past the controls, so the bytes that the final store
    // takes from it can be told from those it takes from base.
    f.working[1].raw[8] = 0x77; // not a byte the dialog copies back
    f.working[1].raw[25] = 0;
    f.working[1].setCondition1(TTrigger::make(2, 0, 0, 0));
    const TGlobalGoals out = storeGlobalGoalsForm(f, base);
    EXPECT_EQ(out.set(GoalSetKind::Secondary).raw[8], base.set(GoalSetKind::Secondary).raw[8]);
    EXPECT_EQ(out.set(GoalSetKind::Secondary).Condition1(), TTrigger::make(2, 0, 0, 0));
    // The primary set is the one shown, so it is stored from its controls; with no edit there it
    // must come out equal to base, stray values included.
    EXPECT_EQ(out.set(GoalSetKind::Primary), base.set(GoalSetKind::Primary));
}

} // namespace
} // namespace korvane
