/*
 * Checks the round trip between a stored condition, whose bytes hold an action, a category, a
 * parameter and an amount, and the editable row that shows those bytes as positions in lists of
 * texts. The fixture builds a small mission and takes its flight group lines and IFF names once;
 * the list, fill and store calls then work from those names and not from the mission. A row is
 * filled from a trigger, may be rebuilt for another category, and is stored against the trigger it
 * came from. Further tests pin the text lists themselves, since a code serves as the position of
 * its text.
 */
#include "korvane/mission/conditions.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "korvane/mission/mission.h"

namespace korvane {
namespace {

// Three flight groups, the second flown by the player; IFF 2 named, the rest unnamed.
Mission threeGroupMission() {
    Mission m = Mission::makeNew();
    TFlightGroup a = TFlightGroup::makeDefault();
    a.setName("Red");
    a.setCraftType(1);
    a.setNumCraft(3);
    TFlightGroup b = TFlightGroup::makeDefault();
    b.setName("Alpha");
    b.setCraftType(5);
    b.setIff(1);
    // A player position of 1 is what puts the * at the end of this group's line.
    b.setPlayerPosition(1);
    TFlightGroup c = TFlightGroup::makeDefault();
    c.setName("Pirate");
    c.setCraftType(14);
    c.setIff(2);
    m.flightGroups = {a, b, c};
    // The digit in front is not part of the shown name: the tests below expect "Smugglers" in the
    // lines and in the IFF names.
    m.header.setIffName(2, "1Smugglers");
    m.syncCounts();
    return m;
}

class ConditionsTest : public ::testing::Test {
protected:
    Mission mission = threeGroupMission();
    // Members are initialised in the order of their declaration, so mission must stay above names,
    // which is built from it.
    MissionNames names = MissionNames::of(mission);
};

TEST_F(ConditionsTest, MissionNamesRememberMarkedLinesAndIffNames) {
    ASSERT_EQ(names.flightGroupLines.size(), 3u);
    // A line joins the number of craft, the IFF name, the craft type and the group name: 3 craft,
    // the default IFF, craft type 1 and "Red" give this text.
    EXPECT_EQ(names.flightGroupLines[0], "(3) Rebel X-Wing Red");
    EXPECT_EQ(names.flightGroupLines[1], "(1) Imperial TIE Fighter Alpha*");
    EXPECT_EQ(names.flightGroupLines[2], "(1) Smugglers Z-95 Headhunter Pirate");
    // Names that were not set fall back to Rebel and Imperial for the first two and then to "IFF"
    // with a number counted from one, so index 3 reads "IFF 4".
    EXPECT_EQ(names.iffNames, (std::array<std::string, 6>{"Rebel", "Imperial", "Smugglers", "IFF 4",
                                                          "IFF 5", "IFF 6"}));
}

TEST(Conditions, CategoryNames) {
    EXPECT_EQ(codes::category.list(),
              (std::vector<std::string>{"None", "Flight Group", "Ship Type", "Ship Category",
                                        "Object Category", "IFF Code", "Ship Orders", "?\?-7-?\?",
                                        "?\?-8-?\?", "Miscellaneous"}));
    // Ten entries cover codes 0 to 9; a code beyond them gets the list's name and the number
    // instead of an error.
    EXPECT_EQ(codes::category.text(12), "Category 12");
}

// A category with the length of its parameter list and the two end entries. With size 0 the two
// texts are not compared.
struct ListSizeCase {
    int category;
    std::size_t size;
    std::string_view first;
    std::string_view last;
};

class ParameterListTest : public ConditionsTest,
                          public ::testing::WithParamInterface<ListSizeCase> {};

TEST_P(ParameterListTest, EntriesByCategory) {
    const ListSizeCase& c = GetParam();
    std::vector<std::string> list = conditionParameterList(c.category, names);
    // This check is fatal because front() and back() are undefined on an empty vector, which a
    // wrong result could be.
    ASSERT_EQ(list.size(), c.size);
    if (c.size > 0) {
        EXPECT_EQ(list.front(), c.first);
        EXPECT_EQ(list.back(), c.last);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Categories, ParameterListTest,
    ::testing::Values(
        ListSizeCase{0, 1, "None", "None"},
        ListSizeCase{1, 3, "(3) Rebel X-Wing Red", "(1) Smugglers Z-95 Headhunter Pirate"},
        ListSizeCase{2, 90, "X-Wings", "Unk90s"}, ListSizeCase{3, 7, "Starfighters", "Mines"},
        ListSizeCase{4, 3, "Space Craft", "Satellites"}, ListSizeCase{5, 6, "Rebel", "IFF 6"},
        ListSizeCase{6, 30, "Stationary Craft", "Starships Returning to Base"},
        ListSizeCase{7, 0, "", ""}, ListSizeCase{8, 0, "", ""},
        ListSizeCase{9, 55, "Rookie Flown Craft", "Mines"}, ListSizeCase{10, 0, "", ""},
        ListSizeCase{255, 0, "", ""}, ListSizeCase{-1, 0, "", ""}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName("Category", p.category);
    }));

// Parameter p stands for craft type p + 1, so 52 names type 53. Storing the craft code itself as
// the parameter would show the type after it.
TEST_F(ConditionsTest, ShipTypeParameterIsCraftCodeMinusOne) {
    std::vector<std::string> list = conditionParameterList(depend::ShipType, names);
    EXPECT_EQ(list[52], "Star Destroyers");
    EXPECT_EQ(list[9], "*TIE New1s"); // placeholders stay in the list
    EXPECT_EQ(list[84], "Unk85s");
    for (int p = 0; p < 90; ++p)
        EXPECT_EQ(list[p], craftTypeName(p + 1) + "s");
}

// The list is built in blocks: positions 0 to 5 are pilot skills, 6 to 35 repeat the 30 order
// groups, and "Rebel Craft" follows at 36. Order group k is therefore entry 6 + k, and a text
// inserted before it would shift what stored parameters mean.
TEST(Conditions, MiscellaneousRepeatsOrderGroupsAfterSkills) {
    ASSERT_EQ(codes::miscellaneous.size(), 55);
    EXPECT_EQ(codes::miscellaneous.text(5), "Top Ace Flown Craft");
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(codes::miscellaneous.text(6 + k), codes::orderGroup.text(k));
    EXPECT_EQ(codes::miscellaneous.text(36), "Rebel Craft");
    EXPECT_EQ(codes::miscellaneous.text(38), "---");
    // The comma belongs to this entry's text, unlike the plain "---" at 38.
    EXPECT_EQ(codes::miscellaneous.text(44), ",---");
    EXPECT_EQ(codes::miscellaneous.text(48), "Utility Craft");
    EXPECT_EQ(codes::miscellaneous.text(55), "Miscellaneous 55");
}

// Several codes share one text, for example 11, 27 and 28. A text therefore cannot be turned back
// into its code, and a row has to go by position and not by the words.
TEST(Conditions, OrderGroupTextsRepeatAsDistinctCodes) {
    ASSERT_EQ(codes::orderGroup.size(), 30);
    EXPECT_EQ(codes::orderGroup.text(7), codes::orderGroup.text(26));
    EXPECT_EQ(codes::orderGroup.text(11), "Craft Attempting to Disable");
    EXPECT_EQ(codes::orderGroup.text(27), codes::orderGroup.text(11));
    EXPECT_EQ(codes::orderGroup.text(28), codes::orderGroup.text(11));
    EXPECT_EQ(codes::orderGroup.text(13), codes::orderGroup.text(18));
    EXPECT_EQ(codes::orderGroup.text(25), "Starships Waiting for Boarding Craft to Appear");
}

// Both lists are indexed by the same amount code, so they must agree in length and order. The
// editor's list keeps a dash entry at 7 and 8 to hold the place of those codes.
TEST(Conditions, AmountWordingsDifferOnlyAtSevenAndEight) {
    ASSERT_EQ(codes::amount.size(), 10);
    ASSERT_EQ(codes::amountEditor.size(), 10);
    EXPECT_EQ(codes::amount.text(7), "All non-special craft in");
    EXPECT_EQ(codes::amount.text(8), "All non-player craft in");
    EXPECT_EQ(codes::amount.text(9), "The player's craft in");
    for (int code = 0; code < 10; ++code) {
        if (code == 7 || code == 8) {
            EXPECT_EQ(codes::amountEditor.text(code), "---");
        } else {
            EXPECT_EQ(codes::amountEditor.text(code), codes::amount.text(code));
        }
    }
    EXPECT_EQ(codes::amount.text(12), "Amount 12");
}

// An action code with its text in three lists. They can disagree about a code: 13 has a wording as
// a condition and as a goal, but "---" in the listing.
struct ActionCase {
    int code;
    std::string_view condition;
    std::string_view goal;
    std::string_view listing;
};

class ActionTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ActionTest, ThreeWordings) {
    const ActionCase& c = GetParam();
    EXPECT_EQ(codes::actionCondition.text(c.code), c.condition);
    EXPECT_EQ(codes::actionGoal.text(c.code), c.goal);
    EXPECT_EQ(codes::actionListing.text(c.code), c.listing);
}

// Codes 23 and 24 sit on either side of the end of the lists: 23 has a text of its own, 24 gets
// the numbered fallback.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionTest,
    ::testing::Values(
        ActionCase{0, "always", "Always", "Always"},
        ActionCase{1, "be created", "arrive", "arrive"}, ActionCase{10, "none", "none", "none"},
        ActionCase{12, "have completed its mission", "have completed its mission",
                   "have completed mission"},
        ActionCase{13, "have completed its primary mission", "have completed its Primary Mission",
                   "---"},
        ActionCase{18, "have failed its bonus mission", "have failed its Bonus Mission", "---"},
        ActionCase{21, "have started to be captured", "have started to be captured",
                   "is begun to be captured"},
        ActionCase{22, "be blasted to 50% hull strength", "be blasted to 50% hull",
                   "be blasted to 50% hull"},
        ActionCase{23, "run out of missiles", "run out of missiles", "run out of missiles"},
        ActionCase{24, "Action 24", "Action 24", "Action 24"},
        ActionCase{30, "Action 30", "Action 30", "Action 30"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.code, p.listing);
    }));

TEST_F(ConditionsTest, AllZeroConditionReadsNoneHundredPercentAlways) {
    // Zero is a valid code in the lists used here, so an empty trigger shows selected entries at
    // position 0 and not a missing selection.
    ConditionRow row = fillConditionRow(TTrigger{}, names);
    EXPECT_EQ(row.depend, 0);
    EXPECT_EQ(row.parameters, std::vector<std::string>{"None"});
    EXPECT_EQ(row.param, 0);
    EXPECT_EQ(codes::amount.text(row.amount), "100% of all");
    EXPECT_EQ(codes::actionCondition.text(row.action), "always");
}

TEST_F(ConditionsTest, StarDestroyerConditionShowsItsEntries) {
    // make() takes action, category, parameter and amount in that order. Three of them are 2 here,
    // so the checks below tell them apart by their texts.
    ConditionRow row = fillConditionRow(TTrigger::make(2, 2, 52, 2), names);
    EXPECT_EQ(codes::category.text(row.depend), "Ship Type");
    EXPECT_EQ(codes::amount.text(row.amount), "50% of all");
    ASSERT_EQ(row.param, 52);
    EXPECT_EQ(row.parameters[52], "Star Destroyers");
    EXPECT_EQ(codes::actionCondition.text(row.action), "be destroyed");
}

// A trigger with the extra entries its row should show. The text pointers must not be null, since
// the test reads the first character to see whether a text is empty.
struct PastEndCase {
    const char* label;
    TTrigger trigger;
    // The extra entry each list shows ("" when the code has an entry of its own).
    const char* dependExtra;
    const char* paramExtra;
    const char* amountExtra;
    const char* actionExtra;
};

class ConditionPastEndTest : public ConditionsTest,
                             public ::testing::WithParamInterface<PastEndCase> {};

// A code past its list shows as one extra entry after the list's own, selected, and an
// untouched row stores every byte back.
TEST_P(ConditionPastEndTest, ShowsTheCodeAsAnExtraEntryAndStoresItBack) {
    const PastEndCase& c = GetParam();
    ConditionRow row = fillConditionRow(c.trigger, names);
    EXPECT_EQ(row.dependExtra, c.dependExtra);
    EXPECT_EQ(row.amountExtra, c.amountExtra);
    EXPECT_EQ(row.actionExtra, c.actionExtra);
    // An extra entry comes right after the list's own, so its position is the list's size and not
    // the code: category 255 is selected at position 10.
    EXPECT_EQ(row.depend, *c.dependExtra ? codes::category.size() : c.trigger.Depend());
    EXPECT_EQ(row.amount, *c.amountExtra ? codes::amount.size() : c.trigger.Amount());
    EXPECT_EQ(row.action, *c.actionExtra ? codes::actionCondition.size() : c.trigger.Action());
    // Even a category with no list of its own has a selected entry after filling: for category 7,
    // parameter 0 becomes the entry "0" at position 0.
    ASSERT_GE(row.param, 0);
    // The list is asked for afresh to get its length without the extra entry. Three flight groups
    // put parameter 3 at position 3, and "None" puts parameter 13 at position 1.
    const int own = static_cast<int>(conditionParameterList(c.trigger.Depend(), names).size());
    if (*c.paramExtra) {
        EXPECT_EQ(row.param, own);
        EXPECT_EQ(row.parameters.back(), c.paramExtra);
    } else {
        EXPECT_EQ(static_cast<int>(row.parameters.size()), own);
    }
    // Storing cannot simply write the positions back: amount 255 is shown at position 10 and must
    // return as 255.
    EXPECT_EQ(storeConditionRow(row, c.trigger, names), c.trigger);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionPastEndTest,
    ::testing::Values(
        // One past the last flight group, as after a deletion.
        PastEndCase{"flightGroupPastEnd", TTrigger::make(2, 1, 3, 0), "", "3", "", ""},
        PastEndCase{"category7", TTrigger::make(2, 7, 0, 0), "", "0", "", ""},
        PastEndCase{"category8", TTrigger::make(2, 8, 4, 0), "", "4", "", ""},
        PastEndCase{"category10", TTrigger::make(2, 10, 0, 0), "Category 10", "0", "", ""},
        PastEndCase{"noneWithParameter13", TTrigger::make(0, 0, 13, 0), "", "13", "", ""},
        PastEndCase{"shipTypePastEnd", TTrigger::make(2, 2, 90, 0), "", "90", "", ""},
        PastEndCase{"amount10", TTrigger::make(2, 0, 0, 10), "", "", "Amount 10", ""},
        PastEndCase{"action24", TTrigger::make(24, 0, 0, 0), "", "", "", "Action 24"},
        PastEndCase{"all255", TTrigger::make(255, 255, 255, 255), "Category 255", "255",
                    "Amount 255", "Action 255"}),
    [](const auto& info) { return std::string(info.param.label); });

// A row with a position missing is refused, so no byte is made up for it. A position can be
// missing because it was cleared or because the new category has nothing to select.
TEST_F(ConditionsTest, ChangedListsWithoutSelectionCannotBeStored) {
    const TTrigger base = TTrigger::make(2, 1, 3, 0);
    ConditionRow row = fillConditionRow(base, names);
    row.amount = kNoSelection;
    EXPECT_THROW(storeConditionRow(row, base, names), RangeError);
    // Filled again so that the amount cleared above cannot be the cause of the second throw.
    row = fillConditionRow(base, names);
    row.rebuild(depend::Unknown7, names); // no entries: nothing to store as the parameter
    EXPECT_THROW(storeConditionRow(row, base, names), RangeError);
}

TEST_F(ConditionsTest, ParameterPositionCountsOnlyUnderItsOwnCategory) {
    // "None" with parameter 13 shows "13" at position 1; position 1 of another category is
    // that category's second entry and stores 1.
    const TTrigger base = TTrigger::make(0, 0, 13, 0);
    ConditionRow row = fillConditionRow(base, names);
    ASSERT_EQ(row.param, 1);
    // rebuild() resets the parameter to the first entry, so position 1 has to be set after it.
    row.rebuild(depend::FlightGroup, names);
    row.param = 1;
    EXPECT_EQ(storeConditionRow(row, base, names), TTrigger::make(0, 1, 1, 0));
}

// These triggers stay inside their lists, and many name a last entry, such as action 23, amount 9,
// parameter 54 of category 9 and parameter 29 of category 6, where an index that is off by one
// would show.
TEST_F(ConditionsTest, StoreGivesBackWhatFillShowed) {
    for (TTrigger t :
         {TTrigger::make(2, 2, 52, 2), TTrigger::make(23, 1, 2, 9), TTrigger::make(10, 5, 5, 7),
          TTrigger::make(0, 9, 54, 8), TTrigger::make(1, 6, 29, 0), TTrigger::make(4, 3, 6, 6),
          TTrigger::make(5, 4, 2, 1)}) {
        SCOPED_TRACE(int(t.Depend()));
        EXPECT_EQ(storeConditionRow(fillConditionRow(t, names), t, names), t);
    }
}

// rebuild() replaces the list and forgets the old parameter: going to IFF codes and back to ship
// types stores 0, not the 52 that the base trigger still holds. Action and amount keep their
// values.
TEST_F(ConditionsTest, CategoryChangeResetsParameterToFirstEntry) {
    ConditionRow row = fillConditionRow(TTrigger::make(2, 2, 52, 2), names);
    row.rebuild(depend::IffCode, names);
    EXPECT_EQ(row.param, 0);
    EXPECT_EQ(row.parameters.size(), 6u);
    row.rebuild(depend::ShipType, names);
    EXPECT_EQ(row.param, 0);
    EXPECT_EQ(row.parameters.size(), 90u);
    EXPECT_EQ(storeConditionRow(row, TTrigger::make(2, 2, 52, 2), names),
              TTrigger::make(2, 2, 0, 2));
}

TEST_F(ConditionsTest, FlightGroupCategoryListsTheRememberedLines) {
    ConditionRow row;
    row.rebuild(depend::FlightGroup, names);
    EXPECT_EQ(row.parameters, names.flightGroupLines);
    EXPECT_EQ(row.param, 0);
    EXPECT_EQ(row.parameters[1].back(), '*');
}

TEST(Conditions, FlightGroupCategoryWithoutFlightGroupsCannotBeStored) {
    MissionNames empty = MissionNames::of(Mission::makeNew());
    ConditionRow row;
    // With amount and action set, the parameter is the position left without a selection, so the
    // throw must come from it.
    row.amount = 0;
    row.action = 0;
    row.rebuild(depend::FlightGroup, empty);
    EXPECT_TRUE(row.parameters.empty());
    EXPECT_EQ(row.param, kNoSelection);
    EXPECT_THROW(storeConditionRow(row, TTrigger{}, empty), RangeError);
}

// No text is returned where the list has no entry, unlike in a filled row, which shows the bare
// number. Index 3 is the first one past the three groups.
TEST_F(ConditionsTest, ParameterTextOfAStoredCondition) {
    EXPECT_EQ(conditionParameterText(depend::ShipType, 52, names), "Star Destroyers");
    EXPECT_EQ(conditionParameterText(depend::FlightGroup, 1, names),
              "(1) Imperial TIE Fighter Alpha*");
    EXPECT_EQ(conditionParameterText(depend::FlightGroup, 3, names), std::nullopt);
    EXPECT_EQ(conditionParameterText(depend::Unknown7, 0, names), std::nullopt);
}

// A position is valid from 0 to one less than the size, so code 10 in a list of 10 gives no
// selection, and neither does 0 in an empty list.
TEST(Conditions, ListPositionAndByteStore) {
    EXPECT_EQ(listPosition(0, 1), 0);
    EXPECT_EQ(listPosition(9, 10), 9);
    EXPECT_EQ(listPosition(10, 10), kNoSelection);
    EXPECT_EQ(listPosition(0, 0), kNoSelection);
    EXPECT_EQ(listPosition(-1, 10), kNoSelection);
    // The byte conversion has bounds of its own, 0 to 255, whatever the length of the list.
    // kNoSelection lies outside them, so a missing selection cannot turn into a byte.
    EXPECT_EQ(positionToByte(0), 0);
    EXPECT_EQ(positionToByte(255), 255);
    EXPECT_THROW(positionToByte(kNoSelection), RangeError);
    EXPECT_THROW(positionToByte(256), RangeError);
}

} // namespace
} // namespace korvane
