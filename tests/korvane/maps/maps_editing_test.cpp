// Point sets, the points dialog's store and copying points between flight groups.
#include <gtest/gtest.h>

#include "case_name.h"
#include "korvane/maps/mission_map_model.h"

using namespace korvane;
using namespace korvane::maps;

namespace {

// Each group gets its own values, 100, 200, 300 and so on for X, so a test can tell from a copied
// number which group it came from.
std::vector<TFlightGroup> groupsWithStartPoints(int n) {
    std::vector<TFlightGroup> groups;
    for (int i = 0; i < n; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setPointX(0, static_cast<std::int16_t>(100 * (i + 1)));
        fg.setPointY(0, static_cast<std::int16_t>(-10 * (i + 1)));
        fg.setPointZ(0, static_cast<std::int16_t>(i + 1));
        fg.setPointUsed(0, 1);
        groups.push_back(fg);
    }
    return groups;
}

// run is kept across missions while each mission has its own session state. The first opening with
// a fresh session renames sets 1 and 2 and selects set 1, and mapOpened then marks the session as
// done.
TEST(MapPointSets, FirstOpeningOfEachMissionFillsSetsOneAndTwoAndKeepsOtherFlags) {
    MapRunState run;
    EXPECT_EQ(run.sets[2].name, "Point Set 3");
    MapSessionState first;
    MissionMapModel m;
    m.open({}, run, first);
    EXPECT_TRUE(first.mapOpened);
    EXPECT_EQ(run.sets[0].name, "Start Point 1");
    EXPECT_EQ(run.sets[1].name, "Waypoints");
    EXPECT_EQ(run.selectedSet, 0);
    PointFlags waypoints{};
    // Points 4 to 11 are the eight waypoints.
    for (int k = 4; k <= 11; ++k)
        waypoints[static_cast<std::size_t>(k)] = true;
    EXPECT_EQ(run.sets[1].flags, waypoints);
    EXPECT_EQ(m.filter().active, run.sets[0].flags);

    // The user reshapes the sets; a second opening of the same mission leaves them.
    run.sets[0].name = "Mine";
    // A flag outside the set's own point, to show later that a refill adds to the flags and does
    // not clear them.
    run.sets[0].flags[13] = true;
    m.applySet(run, 2);
    m.open({}, run, first);
    EXPECT_EQ(run.sets[0].name, "Mine");
    EXPECT_EQ(run.selectedSet, 2);
    EXPECT_EQ(m.filter().active, run.sets[2].flags);

    // Another mission's first opening renames them again and selects set 1.
    MapSessionState second;
    // Same run state with a new session, so the sets are filled again although the user had
    // renamed one.
    m.open({}, run, second);
    EXPECT_EQ(run.sets[0].name, "Start Point 1");
    EXPECT_TRUE(run.sets[0].flags[13]);
    EXPECT_EQ(run.selectedSet, 0);
    EXPECT_TRUE(m.filter().active[13]);
}

// Mission map coordinates are 160 raw to a display unit. With set 1 active only start point 1
// counts: 100 / 160 = 0.625.
TEST(MapPointSets, OpeningCentresOnTheHighestActivePointInUseOfGroupZero) {
    auto groups = groupsWithStartPoints(2);
    groups[0].setPointX(5, 1000); // waypoint 2, 6.25 display units
    groups[0].setPointY(5, -500);
    groups[0].setPointUsed(5, 1);
    // Point 6 is higher than point 5 and also active in set 2, but its word is 2 and not 1, so it
    // must not win.
    groups[0].setPointX(6, 9000);
    groups[0].setPointUsed(6, 2); // not in use
    MapRunState run;
    MapSessionState session;
    MissionMapModel m;
    m.open(groups, run, session);
    EXPECT_DOUBLE_EQ(m.view().originH(), -4); // start point 1 only: 0.625 - 5 rounded
    // The waypoints become active, and selecting the group centres on point 5: 6.25 - 5 = 1.25
    // gives 1, and -3.125 - 5 = -8.125 gives -8.
    m.applySet(run, 1);
    m.selectGroup(0);
    EXPECT_DOUBLE_EQ(m.view().originH(), 1);
    EXPECT_DOUBLE_EQ(m.view().originV(), -8);
}

TEST(MapPointCells, LowByteTicksTheBoxAndCellsShowDisplayUnits) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setPointUsed(0, 2);
    // 256 is not zero, but its low byte is, so the box stays clear; 2 in the low byte ticks it.
    fg.setPointUsed(1, 256);
    fg.setPointUsed(2, 1);
    fg.setPointX(2, 160);
    fg.setPointY(2, -80);
    const PointCells c = pointCellsOf(fg);
    EXPECT_TRUE(c.used[0]);
    EXPECT_FALSE(c.used[1]);
    EXPECT_TRUE(c.used[2]);
    EXPECT_EQ(c.cells[2][0], "1.00");
    EXPECT_EQ(c.cells[2][1], "-0.50");
    EXPECT_EQ(c.cells[2][2], "0.00");
}

// A cell whose text is unchanged must not be written back, or opening and closing the dialog would
// shift points: 7 is shown as 0.04, and 0.04 * 160 = 6.4 stores 6.
TEST(MapPointCells, UntouchedCellsKeepRawValuesTwoDecimalsCannotShow) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setPointX(3, 7);      // shown 0.04, which would store 6
    fg.setPointZ(9, -32768); // shown -204.80
    PointCells c = pointCellsOf(fg);
    storePointCells(fg, c);
    EXPECT_EQ(fg.PointX(3), 7);
    EXPECT_EQ(fg.PointZ(9), -32768);
    // The same number with another text counts as an edit, so this time the cell is converted and
    // 6 is stored.
    c.cells[3][0] = "0.040";
    storePointCells(fg, c);
    EXPECT_EQ(fg.PointX(3), 6);
}

TEST(MapPointCells, StoreWritesZeroOrOneAndEveryCoordinate) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setPointUsed(0, 2);
    fg.setPointUsed(1, 256);
    PointCells c = pointCellsOf(fg);
    // Stored to the nearest raw unit: 1.005 * 160 = 160.8 gives 161, and 204.79 * 160 = 32766.4
    // gives 32766.
    c.cells[13] = {"1.005", "-2", "204.79"};
    c.used[0] = false;
    storePointCells(fg, c);
    EXPECT_EQ(fg.PointUsed(0), 0);
    // The box was read as clear from 256 and is stored as 0, so unlike coordinates an untouched
    // used word can change.
    EXPECT_EQ(fg.PointUsed(1), 0);
    EXPECT_EQ(fg.PointX(13), 161);
    EXPECT_EQ(fg.PointY(13), -320);
    EXPECT_EQ(fg.PointZ(13), 32766);
    // Point 14 is not the dialog's.
    EXPECT_EQ(fg.PointUsed(14), 0);
}

// row is the point and column is 0 to 2 for X, Y and Z; the error must report the same pair.
struct BadCell {
    int row, column;
    const char* text;
    const char* message;
};
class MapPointCellErrors : public ::testing::TestWithParam<BadCell> {};
TEST_P(MapPointCellErrors, ABadCellStoresNothingAndNamesItself) {
    TFlightGroup fg = TFlightGroup::makeDefault();
    fg.setPointX(0, 77);
    const TFlightGroup before = fg;
    PointCells c = pointCellsOf(fg);
    // Every box is ticked and the first cell gets a good new value, so a store that wrote as it
    // went would leave traces before reaching the bad cell.
    c.used.fill(true);
    c.cells[0][0] = "3.00";
    c.cells[static_cast<std::size_t>(GetParam().row)][static_cast<std::size_t>(GetParam().column)] =
        GetParam().text;
    try {
        storePointCells(fg, c);
        // Reached only when storePointCells does not throw; without it a missing error would pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const PointCellError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
        EXPECT_EQ(e.row(), GetParam().row);
        EXPECT_EQ(e.column(), GetParam().column);
    }
    // Compares the whole group, so a single used word or the 3.00 having been stored would fail.
    EXPECT_EQ(fg, before);
}
// Two cells are not numbers and two are out of range: 205 * 160 = 32800 is above 32767, and
// -204.81 * 160 = -32769.6 is below -32768.
INSTANTIATE_TEST_SUITE_P(
    Cells, MapPointCellErrors,
    ::testing::Values(BadCell{3, 1, "abc", "'abc' is not a valid floating point value"},
                      BadCell{13, 2, "", "'' is not a valid floating point value"},
                      BadCell{7, 0, "205", "Range check error"},
                      BadCell{0, 2, "-204.81", "Range check error"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName("Row", p.row, "Column", p.column, p.text);
    }));

TEST(MapCopyPoints, AllFlightGroupsCopiesWithinEachGroupIntoFreeTargetsOnly) {
    auto groups = groupsWithStartPoints(3);
    groups[1].setPointUsed(4, 1); // waypoint 1 already in use
    groups[1].setPointX(4, 5555);
    // In order: the source entry, the source point, a flag for each target group, the target
    // point, and whether points already in use are overwritten.
    CopyPointsRequest r{kAllFlightGroups, 0, {true, true, true}, 4, false};
    copyPoints(groups, r);
    // Groups 0 and 2 each receive their own start point, not one shared source.
    for (int e : {0, 2}) {
        EXPECT_EQ(groups[e].PointUsed(4), 1);
        EXPECT_EQ(groups[e].PointX(4), groups[e].PointX(0));
        EXPECT_EQ(groups[e].PointY(4), groups[e].PointY(0));
        EXPECT_EQ(groups[e].PointZ(4), groups[e].PointZ(0));
    }
    EXPECT_EQ(groups[1].PointX(4), 5555);
    r.overwriteUsed = true;
    copyPoints(groups, r);
    // With overwriting on, group 1's 5555 gives way to its own start point X, 200.
    EXPECT_EQ(groups[1].PointX(4), 200);
}

TEST(MapCopyPoints, FromOneGroupToTheSelectedOnes) {
    auto groups = groupsWithStartPoints(4);
    groups[2].setPointUsed(13, 2); // a word that is not 0 counts as used
    // Source entry 2 is group 1, since single groups are counted from 1 here; the 200 expected
    // below is that group's X.
    CopyPointsRequest r{2, 0, {true, false, true, true}, 13, false};
    copyPoints(groups, r);
    EXPECT_EQ(groups[0].PointX(13), 200);
    EXPECT_EQ(groups[0].PointUsed(13), 1);
    // Group 1 is the source but its own flag is off, so its point 13 stays unused.
    EXPECT_EQ(groups[1].PointUsed(13), 0);
    EXPECT_EQ(groups[2].PointUsed(13), 2);
    EXPECT_EQ(groups[2].PointX(13), 0);
    EXPECT_EQ(groups[3].PointZ(13), 2);
}

// With source and target the same point, the coordinates stay and only the used word can change. 0
// becomes 1; 5 already counts as used and is kept, until overwriting turns it into 1.
TEST(MapCopyPoints, OntoItselfOnlySwitchesThePointOn) {
    auto groups = groupsWithStartPoints(1);
    groups[0].setPointUsed(0, 0);
    const TFlightGroup before = groups[0];
    copyPoints(groups, {1, 0, {true}, 0, false});
    EXPECT_EQ(groups[0].PointUsed(0), 1);
    EXPECT_EQ(groups[0].PointX(0), before.PointX(0));
    groups[0].setPointUsed(0, 5);
    copyPoints(groups, {1, 0, {true}, 0, false});
    EXPECT_EQ(groups[0].PointUsed(0), 5);
    copyPoints(groups, {1, 0, {true}, 0, true});
    EXPECT_EQ(groups[0].PointUsed(0), 1);
}

// Point 14 lies outside the dialog's rows 0 to 13, yet it is a valid target here.
TEST(MapCopyPoints, TheBriefingPointCopiesToo) {
    auto groups = groupsWithStartPoints(2);
    copyPoints(groups, {1, 0, {false, true}, 14, false});
    EXPECT_EQ(groups[1].PointUsed(14), 1);
    EXPECT_EQ(groups[1].PointX(14), 100);
}

// With two groups, entries 3 and -1 name no group, 15 is past the last point, -1 is before the
// first, and a third flag has no group to go with it.
TEST(MapCopyPoints, EntriesAndPointsOutsideTheListsAreRefused) {
    auto groups = groupsWithStartPoints(2);
    const auto before = groups;
    for (const CopyPointsRequest& r :
         {CopyPointsRequest{3, 0, {true}, 1, false}, CopyPointsRequest{-1, 0, {true}, 1, false},
          CopyPointsRequest{1, 15, {true}, 1, false}, CopyPointsRequest{1, 0, {true}, -1, false},
          CopyPointsRequest{1, 0, {true, true, true}, 1, false}}) {
        EXPECT_THROW(copyPoints(groups, r), RangeError);
        // The last request also selects two groups that do exist, so the check has to come before
        // the first copy for the list to stay equal.
        EXPECT_EQ(groups, before);
    }
}

} // namespace
