/*
 * Checks which places findReferences reports for one flight group, and the sentence
 * noReferencesText gives when there are none. Each test builds a fixture mission, asks for a group
 * by its index and compares the results as finished lines or field by field. The order of the
 * results is checked along with their contents. In the wording, orders, targets and conditions
 * count from 1, while a place's slot counts from 0.
 */
#include "korvane/logic/find_references.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/logic/logic_fixture.h"
#include "korvane/mission/reference_fixture.h"

namespace korvane::logic {
namespace {

std::vector<std::string> lines(const Mission& m, int fg) {
    std::vector<std::string> out;
    for (const ReferencePlace& p : findReferences(m, fg))
        out.push_back(p.line());
    return out;
}

// Every kind of place, in mission order, with the editor page for a flight group's field.
TEST(FindReferences, ListsEveryPlaceThatNamesTheGroupInMissionOrder) {
    const Mission m = test::referenceMission();
    EXPECT_EQ(lines(m, 4),
              (std::vector<std::string>{
                  "Flight group 3 \"Delta\" (Arrival): arrival condition 1: 100% of all (1) "
                  "Rebel X-Wing Echo must be destroyed",
                  "Flight group 3 \"Delta\" (Arr/Dep Methods): departure mothership: (1) Rebel "
                  "X-Wing Echo",
                  "Flight group 3 \"Delta\" (Orders): order 2, target 3: Hold Station: (1) "
                  "Rebel X-Wing Echo",
                  "Message 0 \"Delta under attack\": condition 1: 100% of all (1) Rebel X-Wing "
                  "Echo must be destroyed",
                  "Briefing event 1 at time 0: Flight Group Tag 1: (1) Rebel X-Wing Echo",
              }));
    const std::vector<ReferencePlace> places = findReferences(m, 0);
    // Fatal on a wrong count, because the lines below index up to places[3].
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0].page, "Arrival");
    EXPECT_EQ(places[1].page, "Arr/Dep Methods");
    EXPECT_EQ(places[2].page, "Orders");
    EXPECT_EQ(places[2].field, "order 3, target 4");
    // The slot is the order's index from 0, so "order 3" gives 2. A place outside the orders page,
    // such as the arrival condition, gives -1.
    EXPECT_EQ(places[2].slot, 2);
    EXPECT_EQ(places[0].slot, -1);
    EXPECT_EQ(places[3].where, "Briefing event 2 at time 12");
    EXPECT_EQ(places[3].field, "Flight Group Tag 2");
    EXPECT_EQ(places[3].ref.holder, ReferenceHolder::Briefing);
}

TEST(FindReferences, GlobalGoalsAndDepartures) {
    const Mission m = test::referenceMission();
    const std::vector<ReferencePlace> places = findReferences(m, 2);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].line(), "Flight group 3 \"Delta\" (Departure): departure condition: 100% "
                                "of all (1) Rebel X-Wing Charlie must be destroyed");
    EXPECT_EQ(places[0].page, "Departure");
    EXPECT_EQ(places[2].line(), "Global goals: primary condition 1: 100% of all (1) Rebel "
                                "X-Wing Charlie must be destroyed");
    // Pages belong to the flight group editor, so a global goal has none. Its slot is the goal set
    // instead, 0 for primary.
    EXPECT_EQ(places[2].page, "");
    EXPECT_EQ(places[2].slot, 0);
}

TEST(FindReferences, NothingFoundSaysSoInTheGroupsOwnLine) {
    Mission m = test::logicMission();
    // Golf is the group that nothing in the fixture names. Count, side and craft are changed from
    // the fixture's values so that the sentence has to take each of them from the group.
    m.flightGroups[6].setNumCraft(3);
    m.flightGroups[6].setIff(1);
    m.flightGroups[6].setCraftType(7);
    EXPECT_TRUE(findReferences(m, 6).empty());
    EXPECT_EQ(noReferencesText(m, 6),
              "No flight group, message, goal or briefing tag names (3) Imperial " +
                  craftTypeName(7) + " Golf.");
    // A number outside the list finds nothing rather than failing.
    EXPECT_TRUE(findReferences(m, 7).empty());
    // The fixture's seven groups are 0 to 6, so 7 is one past the last and -1 lies below the
    // first.
    EXPECT_TRUE(findReferences(m, -1).empty());
}

} // namespace
} // namespace korvane::logic
