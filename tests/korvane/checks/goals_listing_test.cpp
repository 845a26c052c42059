/*
 * Checks the text listing of a mission's goals, one kind at a time. For primary, secondary and
 * bonus goals the listing takes the two global conditions first and then one goal from each flight
 * group in order; secret goals come from the flight groups alone. Conditions that ask for nothing
 * are left out, and codes beyond the name tables are shown as numbers so that the listing never
 * stops halfway. The helpers at the top fill in goals, and the tests compare whole lines.
 */
#include "korvane/checks/goals_listing.h"

#include <gtest/gtest.h>

#include "korvane/mission/conditions.h"

namespace korvane {
namespace {

constexpr std::uint8_t kDestroyed = 2;
constexpr std::uint8_t kArrive = 1;
constexpr std::uint8_t kNone = 10;
constexpr GoalListKind kAllKinds[] = {GoalListKind::Primary, GoalListKind::Secondary,
                                      GoalListKind::Bonus, GoalListKind::Secret};

// The combination words are pushed right by 62 spaces, so comparisons depend on this exact width.
const std::string kOr = std::string(62, ' ') + "OR";
const std::string kAnd = std::string(62, ' ') + "AND";

// Works on a TGoalSet value and hands it back with setSet; without that last call the changes to
// the local set would not be stored.
void setGlobal(Mission& m, GoalSetKind kind, TTrigger c1, TTrigger c2, std::uint8_t combination) {
    TGoalSet set = m.globalGoals.set(kind);
    set.setCondition1(c1);
    set.setCondition2(c2);
    set.setCombination(combination);
    m.globalGoals.setSet(kind, set);
}

TFlightGroup group(const char* name, std::uint8_t craftType) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setName(name);
    fg.setCraftType(craftType);
    return fg;
}

void setGoal(TFlightGroup& fg, GoalKind kind, std::uint8_t condition, std::uint8_t amount) {
    TGoal g;
    g.setCondition(condition);
    g.setAmount(amount);
    fg.setGoal(kind, g);
}

// Condition 10 marks a goal that is not set. It fills the second condition where a test wants no
// combination line.
const TTrigger kNoGoal = TTrigger::make(kNone, 0, 0, 0);

TEST(GoalsListing, NewMissionListsNothingForEveryKind) {
    const Mission m = Mission::makeNew();
    for (auto kind : kAllKinds)
        EXPECT_TRUE(goalListingLines(m, kind).empty());
}

// The word depends on the second condition alone: with no first goal the listing still opens with
// OR or AND. Parameters count from 0, so IFF code 2 is written as IFF 3.
TEST(GoalsListing, CombinationLineOnlyWhenTheSecondGlobalGoalIsListed) {
    const TTrigger destroyStarDestroyers = TTrigger::make(kDestroyed, depend::ShipType, 52, 0);
    const TTrigger arriveIff2 = TTrigger::make(kArrive, depend::IffCode, 2, 1);
    const std::string line1 = "100% of all Star Destroyers must be destroyed";
    const std::string line2 = "75% of all IFF 3 craft must arrive";
    struct Case {
        TTrigger c1, c2;
        std::uint8_t combination;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {destroyStarDestroyers, kNoGoal, 1, {line1}},
        {destroyStarDestroyers, arriveIff2, 1, {line1, kOr, line2}},
        {destroyStarDestroyers, arriveIff2, 0, {line1, kAnd, line2}},
        {destroyStarDestroyers, arriveIff2, 2, {line1, kAnd, line2}}, // only exactly 1 is OR
        {kNoGoal, arriveIff2, 1, {kOr, line2}},
        {TTrigger::make(0, 1, 0, 0), arriveIff2, 0, {kAnd, line2}}, // "always" is not listed
    };
    for (const auto& c : cases) {
        // The three global sets have the same numbers in GoalSetKind and GoalListKind, which is
        // why k is cast to both. The inner loop proves that a goal set for one kind does not leak
        // into the other lists, the secret one included.
        for (int k = 0; k < 3; ++k) {
            Mission m = Mission::makeNew();
            setGlobal(m, static_cast<GoalSetKind>(k), c.c1, c.c2, c.combination);
            EXPECT_EQ(goalListingLines(m, static_cast<GoalListKind>(k)), c.lines);
            for (int other = 0; other < 4; ++other) {
                if (other != k) {
                    EXPECT_TRUE(goalListingLines(m, static_cast<GoalListKind>(other)).empty());
                }
            }
        }
    }
}

// The global goal names flight group 1, which is Alpha because groups count from 0, and it comes
// before Red's own goal. Amount codes are read differently for the two sources: 1 means 75% in a
// global condition but 50% in a flight group's goal. An amount with no name, such as 7, is printed
// as dashes.
TEST(GoalsListing, FlightGroupGoalsOfEachKindFollowTheGlobalOnes) {
    Mission m = Mission::makeNew();
    m.flightGroups.push_back(group("Red", 1));
    m.flightGroups.push_back(group("Alpha", 5));
    setGoal(m.flightGroups[0], GoalKind::Primary, kDestroyed, 0);
    setGoal(m.flightGroups[0], GoalKind::Secondary, kArrive, 1);
    setGoal(m.flightGroups[0], GoalKind::Secret, 9, 2);
    setGoal(m.flightGroups[0], GoalKind::Bonus, 22, 3);
    setGoal(m.flightGroups[1], GoalKind::Primary, 4, 4);
    setGoal(m.flightGroups[1], GoalKind::Secret, 12, 7);
    m.syncCounts();
    setGlobal(m, GoalSetKind::Primary, TTrigger::make(kDestroyed, depend::FlightGroup, 1, 1),
              kNoGoal, 0);

    const std::string red = "ships in X-Wing group Red";
    const std::string alpha = "ships in TIE Fighter group Alpha";
    EXPECT_EQ(goalListingLines(m, GoalListKind::Primary),
              (std::vector<std::string>{"75% of all " + alpha + " must be destroyed",
                                        "100% of all " + red + " must be destroyed",
                                        "The special craft in " + alpha + " must be captured"}));
    EXPECT_EQ(goalListingLines(m, GoalListKind::Secondary),
              (std::vector<std::string>{"50% of all " + red + " must arrive"}));
    EXPECT_EQ(
        goalListingLines(m, GoalListKind::Bonus),
        (std::vector<std::string>{"All but one of all " + red + " must be blasted to 50% hull"}));
    EXPECT_EQ(goalListingLines(m, GoalListKind::Secret),
              (std::vector<std::string>{"At least one of all " + red + " must have survived",
                                        "--- " + alpha + " must have completed mission"}));
}

// With three groups the bonus table has 2 + 3 = 5 entries, and group 2's goal sits at index 2 + 2
// = 4 as a trigger on that flight group with its amount code 4 unchanged. The secret table has no
// global part, hence 3. Groups without a goal keep their entry, so an index always leads back to
// its group. The last check makes sure that a full mission fits the table.
TEST(GoalsListing, TablesHoldTheGlobalConditionsThenOneEntryPerGroup) {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 3; ++i)
        m.flightGroups.push_back(group("G", 1));
    setGoal(m.flightGroups[2], GoalKind::Bonus, 3, 4);
    m.syncCounts();
    const MissionGoalsListing listing(m);
    const auto& bonus = listing.table(GoalListKind::Bonus);
    ASSERT_EQ(bonus.size(), 5u);
    EXPECT_EQ(bonus[0], m.globalGoals.set(GoalSetKind::Bonus).Condition1());
    EXPECT_EQ(bonus[4], TTrigger::make(3, depend::FlightGroup, 2, 4));
    EXPECT_EQ(listing.table(GoalListKind::Secret).size(), 3u);
    EXPECT_LE(2 + kMaxRecords, kGoalTableSize);
}

struct SubjectCase {
    const char* name;
    TTrigger goal;
    std::string line;
};

class GoalsListingSubject : public ::testing::TestWithParam<SubjectCase> {};

// The second condition is unset, so exactly one line is expected. The name "1Pirates" is shown
// without its leading digit, and the group of craft type 200 serves the case of a type beyond the
// table.
TEST_P(GoalsListingSubject, NamesTheCategoryParameter) {
    Mission m = Mission::makeNew();
    m.header.setIffName(3, "1Pirates");
    m.flightGroups.push_back(group("Red", 1));
    m.flightGroups.push_back(group("Odd", 200));
    m.syncCounts();
    setGlobal(m, GoalSetKind::Secondary, GetParam().goal, kNoGoal, 0);
    EXPECT_EQ(goalListingLines(m, GoalListKind::Secondary),
              std::vector<std::string>{GetParam().line});
}

// Keeps the condition fixed at destroyed, so that the cases differ just in category, parameter and
// amount.
TTrigger destroy(int depend, int param, int amount = 0) {
    return TTrigger::make(kDestroyed, static_cast<std::uint8_t>(depend),
                          static_cast<std::uint8_t>(param), static_cast<std::uint8_t>(amount));
}

// Ship type parameters are one lower than craft types: 0 is the X-Wing that a flight group stores
// as 1, and 90 is reported as Craft 91. Categories 0, 7 and 8 give no subject, which leaves two
// spaces in the line.
INSTANTIATE_TEST_SUITE_P(
    Categories, GoalsListingSubject,
    ::testing::Values(
        SubjectCase{"none", destroy(0, 7), "100% of all  must be destroyed"},
        SubjectCase{"flightGroup", destroy(1, 0, 9),
                    "The player's craft in ships in X-Wing group Red must be destroyed"},
        SubjectCase{"shipType", destroy(2, 0), "100% of all X-Wings must be destroyed"},
        SubjectCase{"shipCategory", destroy(3, 6), "100% of all Mines must be destroyed"},
        SubjectCase{"objectCategory", destroy(4, 1), "100% of all Weapons must be destroyed"},
        SubjectCase{"iffNamed", destroy(5, 3), "100% of all Pirates craft must be destroyed"},
        SubjectCase{"iffRebel", destroy(5, 0), "100% of all Rebel craft must be destroyed"},
        SubjectCase{"orders", destroy(6, 29),
                    "100% of all Starships Returning to Base must be destroyed"},
        SubjectCase{"unknown7", destroy(7, 3), "100% of all  must be destroyed"},
        SubjectCase{"unknown8", destroy(8, 3), "100% of all  must be destroyed"},
        SubjectCase{"misc", destroy(9, 54), "100% of all Mines must be destroyed"},
        // Values no table holds are named by their code; the listing goes on.
        SubjectCase{"craftTypePastTable", destroy(1, 1),
                    "100% of all ships in Craft 200 group Odd must be destroyed"},
        SubjectCase{"groupPastTheLast", destroy(1, 7),
                    "100% of all ships in missing flight group 7 must be destroyed"},
        SubjectCase{"shipTypePastTable", destroy(2, 90), "100% of all Craft 91s must be destroyed"},
        SubjectCase{"shipCategoryPastList", destroy(3, 7),
                    "100% of all Ship Category 7 must be destroyed"},
        SubjectCase{"iffPastSix", destroy(5, 6), "100% of all IFF 7 craft must be destroyed"},
        SubjectCase{"amountPastTable", destroy(2, 0, 10), "Amount 10 X-Wings must be destroyed"},
        SubjectCase{"actionPastTable", TTrigger::make(24, 2, 0, 0),
                    "100% of all X-Wings must Action 24"},
        SubjectCase{"actionDashes", TTrigger::make(13, 2, 0, 0), "100% of all X-Wings must ---"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stray goal comes first on purpose: if it threw or ended the loop, Red's line would be
// missing. Craft type, condition and amount are all out of range at once, and each is replaced by
// its number.
TEST(GoalsListing, StrayCodesNeitherThrowNorHideLaterGoals) {
    Mission m = Mission::makeNew();
    m.flightGroups.push_back(group("Stray", 250));
    m.flightGroups.push_back(group("Red", 1));
    setGoal(m.flightGroups[0], GoalKind::Primary, 200, 200);
    setGoal(m.flightGroups[1], GoalKind::Primary, kDestroyed, 0);
    m.syncCounts();
    const auto lines = goalListingLines(m, GoalListKind::Primary);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Amount 200 ships in Craft 250 group Stray must Action 200");
    EXPECT_EQ(lines[1], "100% of all ships in X-Wing group Red must be destroyed");
}

// The order matters as well as the wording, since a selector entry is matched to its kind by
// position.
TEST(GoalsListing, KindNamesAreTheSelectorEntries) {
    const std::vector<std::string> names(kGoalListKindNames.begin(), kGoalListKindNames.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Primary Goals", "Secondary Goals", "Bonus Goals",
                                               "Secret Goals"}));
    EXPECT_EQ(goalCombinationLine(true), kOr);
    EXPECT_EQ(goalCombinationLine(false), kAnd);
}

} // namespace
} // namespace korvane
