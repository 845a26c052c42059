/*
 * Checks how the bytes that name flight groups are found, rewritten and renumbered when groups are
 * deleted or pasted. A scan of the mission yields the references in mission order, and the tests
 * scan again after a change to compare the targets with an expected list in that order. Whether a
 * byte is a reference depends on its neighbours: a parameter counts under the flight group
 * category, and a mothership number counts when its method uses it. A delete can follow the groups
 * that move or leave the stored numbers alone.
 */
#include "korvane/mission/fg_references.h"

#include <gtest/gtest.h>

#include "korvane/mission/reference_fixture.h"

namespace korvane {
namespace {

using test::referenceMission;

std::vector<int> targets(const Mission& m) {
    std::vector<int> out;
    for (const auto& ref : flightGroupReferences(m))
        out.push_back(ref.target);
    return out;
}

// Walks the same scan as targets(), so entry i of both lists describes the same reference.
std::vector<std::string> wheres(const Mission& m) {
    std::vector<std::string> out;
    for (const auto& ref : flightGroupReferences(m))
        out.push_back(referenceWhere(m, ref));
    return out;
}

TEST(FlightGroupReferences, EveryKindIsFoundInMissionOrder) {
    const Mission m = referenceMission();
    EXPECT_EQ(wheres(m), (std::vector<std::string>{
                             "Flight group 0 \"Alpha\", arrival condition 1",
                             "Flight group 2 \"Charlie\", arrival condition 1",
                             "Flight group 3 \"Delta\", arrival condition 1",
                             "Flight group 3 \"Delta\", arrival condition 2",
                             "Flight group 3 \"Delta\", departure condition",
                             "Flight group 3 \"Delta\", arrival mothership",
                             "Flight group 3 \"Delta\", departure mothership",
                             "Flight group 3 \"Delta\", alternate arrival mothership",
                             "Flight group 3 \"Delta\", order 1, target 1",
                             "Flight group 3 \"Delta\", order 2, target 3",
                             "Flight group 3 \"Delta\", order 3, target 4",
                             "Flight group 4 \"Echo\", departure condition",
                             "Message 0 \"Delta under attack\", condition 1",
                             "Message 0 \"Delta under attack\", condition 2",
                             "Global goals, primary condition 1",
                             "Global goals, bonus condition 2",
                             "Briefing event 1 (Flight Group Tag 1 at time 0)",
                             "Briefing event 2 (Flight Group Tag 2 at time 12)",
                         }));
    // Alpha's target 9 names none of the five groups and is listed all the same: a target is
    // reported as it is stored.
    EXPECT_EQ(targets(m), (std::vector<int>{9, 3, 4, 0, 2, 1, 4, 0, 2, 4, 0, 1, 4, 1, 2, 3, 4, 0}));
}

TEST(FlightGroupReferences, RetargetWritesTheNamingByteOnly) {
    Mission m = referenceMission();
    // Collected once and usable through the whole loop, because retarget() changes numbers and
    // moves no records.
    const auto refs = flightGroupReferences(m);
    for (const auto& ref : refs)
        retarget(m, ref, 7);
    EXPECT_EQ(targets(m), std::vector<int>(refs.size(), 7));
    const TFlightGroup& d = m.flightGroups[3];
    EXPECT_EQ(d.Arrival1().Depend(), depend::FlightGroup);
    EXPECT_EQ(d.Arrival1().Action(), 2);
    EXPECT_EQ(d.ArrivalByMother(), 1);
    EXPECT_EQ(d.AltDepartureMother(), 2) << "a mothership not used by its method stays";
    EXPECT_EQ(d.order(0).Target2Param(), 3) << "a target of another category stays";
    // A target is stored in one byte, so 256 is refused.
    EXPECT_THROW(retarget(m, refs[0], 256), RangeError);
}

// In the impact, later counts references that have to shift and deleted counts those whose group
// goes. References held by a deleted group are left out: with Charlie deleted, seven targets are 3
// or 4, but one of them is Charlie's own, so later is 6. Alpha's target 9 is in neither count.
struct DeleteCase {
    const char* name;
    std::vector<int> deleted;
    bool keep;
    int left; // flight groups afterwards
    DeleteImpact impact;
    std::vector<int> targets; // every reference afterwards, in mission order
};

class DeleteRenumbering : public ::testing::TestWithParam<DeleteCase> {};

// Expected where the named group was deleted with keep on. The scan still finds such a reference,
// so it holds its place in the list.
constexpr int X = kNoFlightGroup;

TEST_P(DeleteRenumbering, EveryReferenceNamesWhatItMust) {
    const DeleteCase& c = GetParam();
    Mission m = referenceMission();
    // Taken before the delete, because the indices in c.deleted refer to the groups as they stand
    // now.
    const DeleteImpact impact = deleteImpact(m, c.deleted);
    EXPECT_EQ(impact.later, c.impact.later);
    EXPECT_EQ(impact.deleted, c.impact.deleted);
    // With keep, a target drops by the number of deleted groups below it: deleting 1 and 3 turns 4
    // into 2 and 2 into 1. Without keep the bytes stay, so after deleting group 2 a target of 4
    // lies past the four groups left.
    deleteFlightGroups(m, c.deleted, c.keep);
    EXPECT_EQ(m.flightGroupCount(), c.left);
    EXPECT_EQ(m.header.NumFlightGroups(), m.flightGroupCount());
    EXPECT_EQ(targets(m), c.targets);
    // What only looked like a reference is never touched.
    for (const TFlightGroup& fg : m.flightGroups)
        if (fg.Name() == "Delta") {
            // Delta is looked up by name since its index can move. In the TwoKept case it is gone,
            // and nothing is compared here.
            EXPECT_EQ(fg.AltDepartureMother(), 2);
            EXPECT_EQ(fg.order(0).Target2Param(), 3);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteRenumbering,
    ::testing::Values(
        DeleteCase{"FirstKept",
                   {0},
                   true,
                   4,
                   {13, 4},
                   {2, 3, X, 1, 0, 3, X, 1, 3, X, 0, 3, 0, 1, 2, 3, X}},
        DeleteCase{"FirstAsBefore",
                   {0},
                   false,
                   4,
                   {13, 4},
                   {3, 4, 0, 2, 1, 4, 0, 2, 4, 0, 1, 4, 1, 2, 3, 4, 0}},
        DeleteCase{"MiddleKept",
                   {2},
                   true,
                   4,
                   {6, 3},
                   {9, 3, 0, X, 1, 3, 0, X, 3, 0, 1, 3, 1, X, 2, 3, 0}},
        DeleteCase{"MiddleAsBefore",
                   {2},
                   false,
                   4,
                   {6, 3},
                   {9, 4, 0, 2, 1, 4, 0, 2, 4, 0, 1, 4, 1, 2, 3, 4, 0}},
        DeleteCase{
            "LastKept", {4}, true, 4, {0, 5}, {9, 3, X, 0, 2, 1, X, 0, 2, X, 0, X, 1, 2, 3, X, 0}},
        DeleteCase{"LastAsBefore",
                   {4},
                   false,
                   4,
                   {0, 5},
                   {9, 3, 4, 0, 2, 1, 4, 0, 2, 4, 0, 4, 1, 2, 3, 4, 0}},
        // Bravo and Delta at once, given out of order and twice: Delta's own references
        // go with it.
        DeleteCase{"TwoKept", {3, 1, 3}, true, 3, {3, 4}, {9, X, X, 2, X, 1, X, 2, 0}},
        DeleteCase{"OutOfRangeDeletesNothing",
                   {5, -1},
                   true,
                   5,
                   {0, 0},
                   {9, 3, 4, 0, 2, 1, 4, 0, 2, 4, 0, 1, 4, 1, 2, 3, 4, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlightGroupReferences, KeptDeleteLeavesEveryOtherByteAlone) {
    const Mission before = referenceMission();
    Mission kept = before;
    Mission plain = before;
    deleteFlightGroups(kept, {2}, true);
    deleteFlightGroups(plain, {2}, false);
    // Outside the naming bytes the two deletes agree byte for byte.
    for (const auto& ref : flightGroupReferences(plain))
        retarget(plain, ref, 0);
    // With the references of both missions set to 0, the one difference that keep may make is
    // gone, and the comparison below covers the remaining bytes.
    for (const auto& ref : flightGroupReferences(kept))
        retarget(kept, ref, 0);
    EXPECT_TRUE(kept == plain);
    EXPECT_EQ(kept.flightGroups[0].Name(), "Alpha");
    EXPECT_EQ(kept.flightGroups[2].Name(), "Delta");
    EXPECT_EQ(kept.flightGroups[1].PlayerPosition(), 1) << "the player's group moves with it";
}

TEST(FlightGroupReferences, PastedGroupsNameEachOthersCopies) {
    Mission source = referenceMission();
    // Copy Bravo, Delta and Echo; Delta names Bravo (arrival mothership) and Echo
    // (arrival 1, departure mothership, order 2), Echo names Bravo.
    const std::vector<int> copied{1, 3, 4};
    // The block must list the groups in the same order as copied, which tells the renumbering the
    // old index of each record.
    std::vector<TFlightGroup> block{source.flightGroups[1], source.flightGroups[3],
                                    source.flightGroups[4]};
    // The first copy lands at 7, so the old indices 1, 3 and 4 become 7, 8 and 9.
    renumberPasted(block, copied, 7);
    std::vector<int> delta;
    // 8 is the index that Delta's copy takes, as the second record of a block starting at 7.
    for (const auto& ref : recordReferences(block[1], 8))
        delta.push_back(ref.target);
    // Names of groups outside the copy (Alpha 0, Charlie 2) are kept as they were.
    EXPECT_EQ(delta, (std::vector<int>{9, 0, 2, 7, 9, 0, 2, 9, 0}));
    // Echo's departure condition named Bravo, old index 1, whose copy is now 7.
    EXPECT_EQ(block[2].Departure().Param(), 7);
    EXPECT_EQ(block[0], source.flightGroups[1]) << "Bravo names nobody";
}

TEST(FlightGroupReferences, NormalisedIndicesAreSortedUniqueAndInRange) {
    // -2 and 9 fall outside 0 to 4, and the repeated 4 is dropped. With a count of 0 even index 0
    // is out of range, so the result is empty.
    EXPECT_EQ(normalisedIndices({4, 1, 4, -2, 9, 0}, 5), (std::vector<int>{0, 1, 4}));
    EXPECT_TRUE(normalisedIndices({0}, 0).empty());
}

} // namespace
} // namespace korvane
