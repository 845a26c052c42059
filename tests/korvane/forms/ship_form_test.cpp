/*
 * Checks the flight group editor from record to form and back. fillShipForm turns a record into
 * control values, a test edits some of them, and storeShipForm returns a new record made from the
 * form and the original. Controls left alone must keep their bytes, even values their lists cannot
 * offer, while a value that does not fit raises a FieldError naming the control and its page. The
 * later tests call the condition and order stores directly, and use a record full of out-of-range
 * codes.
 */
#include "korvane/forms/ship_form.h"

#include <gtest/gtest.h>

#include <functional>

#include "case_name.h"
#include "korvane/mission/hostile_mission.h"
#include "korvane/mission/mission.h"

namespace korvane {
namespace {

// Three flight groups; the second is the player's. Group 0 has a bit of everything.
Mission sampleMission() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 3; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setCraftType(static_cast<std::uint8_t>(5 + i));
        fg.setNumCraft(static_cast<std::uint8_t>(2 + i));
        m.flightGroups.push_back(fg);
    }
    m.flightGroups[1].setPlayerPosition(1);
    // Taken only after the last push_back, since adding a group could move the vector's storage
    // and leave this reference dangling.
    TFlightGroup& fg = m.flightGroups[0];
    // Bytes after the name's terminating zero belong to nobody and must survive.
    fg.raw[10] = 0xAB;
    fg.setUnk3(200);
    fg.setUnk21(7);
    // Bonus points are stored in units of 50, so this 3 is shown as 150.
    fg.setBonusPoints(3);
    // Action 2, category 2, parameter 52 and amount 2; the parameter is the entry that the fill
    // test expects to read "Star Destroyers".
    fg.setArrival1(TTrigger::make(2, 2, 52, 2));
    fg.setDeparture(TTrigger::make(9, 1, 2, 6));
    fg.setArrivalMother(2);
    fg.setPointUsed(0, 1);
    // 160 stored steps make one unit on the grid: 160 is shown as 1.00 and -80 as -0.50.
    fg.setPointX(0, 160);
    fg.setPointY(0, -80);
    // The highest value of a signed 16-bit coordinate. It is shown as 204.79, which would convert
    // back to 32766.
    fg.setPointZ(14, 32767);
    // order returns a copy here, so the changes count only once setOrder writes it back.
    TOrder o = fg.order(1);
    o.setOrder(12);
    o.setSpeed(7);
    o.setOrdUnk4(0x44);
    o.setOrdUnk5(0x55);
    // Neither 0 nor 1, so the untouched store can be seen to replace it.
    o.setWord10(9);
    fg.setOrder(1, o);
    m.syncCounts();
    return m;
}

TEST(ShipStore, FillShowsTheRecordAsTheControlsDo) {
    Mission m = sampleMission();
    ShipForm f = fillShipForm(m, 0);
    EXPECT_EQ(f.fgName, "New Ship");
    EXPECT_EQ(f.numShips, "2");
    EXPECT_EQ(f.specShip, "1");
    EXPECT_EQ(f.bonusScore, "150");
    EXPECT_EQ(f.shipType, 5);
    EXPECT_EQ(f.side, 0);
    EXPECT_EQ(f.mother[0], 2);
    EXPECT_EQ(f.arrival1.depend, 2);
    EXPECT_EQ(f.arrival1.param, 52);
    EXPECT_EQ(f.arrival1.parameters[52], "Star Destroyers");
    EXPECT_EQ(f.departure.parameters.size(), 3u);
    // The star marks the player's group, which is the second one.
    EXPECT_EQ(f.departure.parameters[1].back(), '*');
    EXPECT_EQ(f.nav[0][0], "1");
    EXPECT_EQ(f.nav[0][1], "1.00");
    EXPECT_EQ(f.nav[0][2], "-0.50");
    EXPECT_EQ(f.nav[14][3], "204.79");
    EXPECT_EQ(f.unk[2], "200");
    EXPECT_EQ(f.unk[6], "64");
    EXPECT_EQ(f.shownSlot, 0);
    // Three groups allow the indexes 0 to 2.
    EXPECT_THROW(fillShipForm(m, 3), RangeError);
    EXPECT_THROW(fillShipForm(m, -1), RangeError);
}

TEST(ShipStore, UntouchedFormStoresTheSameBytesButTheOrderWords) {
    Mission m = sampleMission();
    const TFlightGroup& before = m.flightGroups[0];
    TFlightGroup after = storeShipForm(fillShipForm(m, 0), before);
    for (int k = 0; k < 3; ++k) {
        // storeShipForm puts 1 into both words of all three orders, even with no edit, so the 9
        // set in the sample is lost. storeOrderFields alone leaves these words as they are.
        EXPECT_EQ(after.order(k).Word10(), 1);
        EXPECT_EQ(after.order(k).Word16(), 1);
    }
    EXPECT_EQ(after.order(1).OrdUnk4(), 0x44);
    EXPECT_EQ(after.order(1).OrdUnk5(), 0x55);
    // The expected record is the original with only those words changed; whatever else differs is
    // a byte the store should not have touched.
    TFlightGroup expected = before;
    for (int k = 0; k < 3; ++k) {
        TOrder o = expected.order(k);
        o.setWord10(1);
        o.setWord16(1);
        expected.setOrder(k, o);
    }
    // Comparing byte by byte makes a failure name the offset.
    for (std::size_t i = 0; i < TFlightGroup::Size; ++i)
        EXPECT_EQ(after.raw[i], expected.raw[i]) << "byte " << i;
}

TEST(ShipStore, ShownOrderSlotIsStoredIntoTheWorkingCopy) {
    Mission m = sampleMission();
    ShipForm f = fillShipForm(m, 0);
    // The slot number and the shown order must change together: the store writes shownOrder over
    // the slot that shownSlot names, so a new number alone would put order 1 into slot 2.
    f.shownSlot = 2;
    f.shownOrder = showOrder(f.orders[2], f.names);
    f.shownOrder.order = 19;
    f.shownOrder.speed = "55";
    TFlightGroup fg = storeShipForm(f, m.flightGroups[0]);
    EXPECT_EQ(fg.order(2).Order(), 19);
    // Speed is stored in tens and the remainder is dropped, so 55 gives 5.
    EXPECT_EQ(fg.order(2).Speed(), 5);
    EXPECT_EQ(fg.order(1).Order(), 12); // the other slots come from the working copy
}

// One edit that makes the store fail, with the control and full text it must report. row and
// column stay -1 unless the failing control is the waypoint grid.
struct FailCase {
    const char* what;
    std::function<void(ShipForm&)> change;
    std::string control;
    std::string message;
    int row = -1;
    int column = -1;
};

class ShipStoreFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(ShipStoreFailure, NamesTheControlAndStoresNothing) {
    const FailCase& c = GetParam();
    Mission m = sampleMission();
    ShipForm f = fillShipForm(m, 0);
    c.change(f);
    try {
        storeShipForm(f, m.flightGroups[0]);
        FAIL() << c.what << ": stored";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), c.control) << c.what;
        EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        // The message is made of the cause, a colon and the place, so a caller can also show the
        // two parts separately.
        EXPECT_EQ(e.cause() + ": " + e.where(), c.message) << c.what;
        EXPECT_EQ(e.row(), c.row) << c.what;
        EXPECT_EQ(e.column(), c.column) << c.what;
    }
}

// Opens the message for values that do not fit; grid cells that are not numbers have a text of
// their own.
const std::string kRange = "Range check error";

// Most numbers lie just past what the field holds after scaling: bonus -60 / 50 is -1 and 3276800
// / 50 is 65536, speed 2560 / 10 is 256, and coordinate 205 x 160 is 32800, above 32767. Grid
// positions are reported counting from 1, so nav[4][0] is row 5, column 1.
INSTANTIATE_TEST_SUITE_P(
    Fields, ShipStoreFailure,
    ::testing::Values(
        FailCase{"ships 256", [](ShipForm& f) { f.numShips = "256"; }, "NumShips",
                 kRange + ": Number of Ships in FG (General page)"},
        FailCase{"position -1", [](ShipForm& f) { f.specShip = "-1"; }, "SpecShip",
                 kRange + ": Special Ship's Position (General page)"},
        FailCase{"no ship type", [](ShipForm& f) { f.shipType = kNoSelection; }, "ShipType",
                 kRange + ": Ship Type (General page)"},
        FailCase{"no beam", [](ShipForm& f) { f.beam = kNoSelection; }, "Beam",
                 kRange + ": Beam (General page)"},
        FailCase{"no secret goal", [](ShipForm& f) { f.goalCondition[2] = kNoSelection; },
                 "ScrCond", kRange + ": Secret Goal condition (Win Conditions page)"},
        FailCase{"bonus -60", [](ShipForm& f) { f.bonusScore = "-60"; }, "BonusScore",
                 kRange + ": Points for Completing Bonus Goal (Win Conditions page)"},
        FailCase{"bonus past 65535 x 50", [](ShipForm& f) { f.bonusScore = "3276800"; },
                 "BonusScore", kRange + ": Points for Completing Bonus Goal (Win Conditions page)"},
        FailCase{"category 7", [](ShipForm& f) { f.arrival2.rebuild(depend::Unknown7, f.names); },
                 "Param2", kRange + ": Arrival condition 2 parameter (Arrival page)"},
        FailCase{"no departure action", [](ShipForm& f) { f.departure.action = kNoSelection; },
                 "DepartAction", kRange + ": Departure condition action (Departure page)"},
        FailCase{"seconds 300", [](ShipForm& f) { f.sec = "300"; }, "Sec",
                 kRange + ": Arrival Delay seconds (Arrival page)"},
        FailCase{"no stop", [](ShipForm& f) { f.stop = kNoSelection; }, "Stop",
                 kRange + ": Stop Condition (Departure page)"},
        FailCase{"no mothership", [](ShipForm& f) { f.mother[3] = kNoSelection; }, "AltDepMom",
                 kRange + ": Alternate Departure Method mothership (Arr/Dep Methods page)"},
        FailCase{"speed 2560", [](ShipForm& f) { f.shownOrder.speed = "2560"; }, "OrdSpeed",
                 kRange + ": Order 1, Percent of Full Speed (Orders page)"},
        FailCase{"target 3 empty", [](ShipForm& f) { f.shownOrder.rows[2].target = kNoSelection; },
                 "TargParam3", kRange + ": Order 1, Target 3 parameter (Orders page)"},
        FailCase{"used 40000", [](ShipForm& f) { f.nav[4][0] = "40000"; }, "NavGrid",
                 kRange + ": Waypoint 1, Use This Point (Navigation page)", 5, 1},
        FailCase{"letters", [](ShipForm& f) { f.nav[2][2] = "abc"; }, "NavGrid",
                 "'abc' is not a valid floating point value: Start Point 3, Y Coordinate "
                 "(Navigation page)",
                 3, 3},
        FailCase{"empty cell", [](ShipForm& f) { f.nav[14][3] = ""; }, "NavGrid",
                 "'' is not a valid floating point value: Briefing Point, Z Coordinate (Navigation "
                 "page)",
                 15, 4},
        FailCase{"coordinate 205", [](ShipForm& f) { f.nav[0][1] = "205"; }, "NavGrid",
                 kRange + ": Start Point 1, X Coordinate (Navigation page)", 1, 2},
        FailCase{"unknown 9 256", [](ShipForm& f) { f.unk[8] = "256"; }, "Unk9",
                 kRange + ": Unknown 9 (Unknown page)"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.what);
    }));

TEST(ShipStore, FirstFailingFieldInStoreOrderIsReported) {
    Mission m = sampleMission();
    ShipForm f = fillShipForm(m, 0);
    f.unk[0] = "x9999"; // letters: the default 0, so this one passes
    // This cell, the coordinate "zz" and the negative minutes would each fail alone. The minutes
    // are stored first, so they are the ones reported, whatever the order of the edits here.
    f.unk[1] = "999";
    f.nav[0][1] = "zz";
    f.min = "-1";
    try {
        storeShipForm(f, m.flightGroups[0]);
        FAIL();
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), "Min");
    }
}

TEST(ShipStore, CoordinatesConvertOnlyWhereTheTextChanged) {
    Mission m = sampleMission();
    TFlightGroup& base = m.flightGroups[0];
    // Set before the form is filled, so that the form shows this value.
    base.setPointX(3, 1); // shown as "0.01", which would store 2
    ShipForm f = fillShipForm(m, 0);
    EXPECT_EQ(f.nav[3][1], "0.01");
    // 1.005 x 160 is 160.8, which rounds to 161 rather than being cut to 160.
    f.nav[5][1] = "1.005"; // 160.8
    f.nav[5][2] = "1";
    f.nav[5][3] = "-0.50";
    f.nav[6][1] = "0.015";  // 2.4 rounds to 2
    f.nav[6][2] = "0.0125"; // exactly 2 after the two multiplications
    TFlightGroup fg = storeShipForm(f, base);
    // The cell was not edited, so its text is not converted; 0.01 x 160 is 1.6 and would have
    // turned the 1 into 2.
    EXPECT_EQ(fg.PointX(3), 1);
    // Kept for the same reason: 204.79 x 160 is 32766.4.
    EXPECT_EQ(fg.PointZ(14), 32767);
    EXPECT_EQ(fg.PointX(5), 161);
    EXPECT_EQ(fg.PointY(5), 160);
    EXPECT_EQ(fg.PointZ(5), -80);
    EXPECT_EQ(fg.PointX(6), 2);
    EXPECT_EQ(fg.PointY(6), 2);
}

TEST(ShipStore, RandomSpecialCraftIgnoresThePositionEdit) {
    Mission m = sampleMission();
    ShipForm f = fillShipForm(m, 0);
    f.randomSpShip = true;
    // Out of range if it were read, but with the random box ticked the position is ignored and
    // must not raise an error.
    f.specShip = "999";
    f.numShips = "4";
    TFlightGroup fg = storeShipForm(f, m.flightGroups[0]);
    // The special craft takes the number of ships instead, here the new 4.
    EXPECT_EQ(fg.SpecialCraft(), 4);
    EXPECT_EQ(fg.RandomSpecial(), 1);
}

TEST(FieldStore, ConditionStoreOrderDecidesWhichListIsReported) {
    // With no selection anywhere every list would fail, so the reported one shows which is stored
    // first.
    ConditionRow row; // nothing selected at all
    const ConditionControlNames names{"D", "P", "Q", "A", "Condition 1"};
    // Returns the control and message of the failure as one string, so each order can be checked
    // in a single line.
    auto failing = [&](ConditionStoreOrder order) {
        try {
            storeConditionFields(row, TTrigger{}, MissionNames{}, names, order);
        } catch (const FieldError& e) {
            return e.control() + " " + e.what();
        }
        return std::string("stored");
    };
    EXPECT_EQ(failing(ConditionStoreOrder::DependAmountParamAction),
              "D Range check error: Condition 1 category");
    EXPECT_EQ(failing(ConditionStoreOrder::ActionDependParamAmount),
              "A Range check error: Condition 1 action");
    row.depend = 3;
    row.amount = 7;
    row.param = 1;
    row.action = 22;
    TTrigger t = storeConditionFields(row, TTrigger{}, MissionNames{}, names,
                                      ConditionStoreOrder::ActionDependParamAmount);
    // make takes action, category, parameter and amount, whichever order the fields were stored
    // in.
    EXPECT_EQ(t, TTrigger::make(22, 3, 1, 7));
}

TEST(FieldStore, OrderFieldsKeepTheBytesTheEditorDoesNotShow) {
    TOrder base;
    // Every byte gets the same odd value, so any byte still 0xEE at the end was not written.
    base.raw.fill(0xEE);
    MissionNames names;
    base.setOrder(3);
    // Target 1 gets a real category and parameter; the other three keep 0xEE, which is 238.
    base.setTargetDepend(1, 0);
    base.setTargetParam(1, 0);
    OrderView view = showOrder(base, names);
    // Rows 2 to 4 hold category 0xEE: shown as an extra entry, and stored back untouched.
    EXPECT_EQ(view.rows[1].dependExtra, "Category 238");
    EXPECT_EQ(storeOrderFields(view, base, names, 0), base);
    view.rows[1].rebuild(8, names); // a category with no targets
    try {
        // The last argument is the order's index from 0 and serves only the message here: 1 is
        // reported as "Order 2".
        storeOrderFields(view, base, names, 1);
        FAIL();
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), "TargParam2");
        EXPECT_EQ(std::string(e.what()),
                  "Range check error: Order 2, Target 2 parameter (Orders page)");
    }
    // r counts targets from 1 as the controls do, hence the r - 1. Giving rows 2 to 4 the empty
    // category also repairs the row that just failed.
    for (int r = 2; r <= 4; ++r)
        view.rows[static_cast<std::size_t>(r - 1)].rebuild(depend::None, names);
    // An empty number field is stored as 0, while rep1, which is not edited, keeps its 0xEE.
    view.rep2 = "";
    TOrder stored = storeOrderFields(view, base, names, 0);
    EXPECT_EQ(stored.OrdUnk4(), 0xEE);
    EXPECT_EQ(stored.OrdUnk5(), 0xEE);
    EXPECT_EQ(stored.Word10(), 0xEEEE);
    EXPECT_EQ(stored.Word16(), 0xEEEE);
    EXPECT_EQ(stored.Rep2(), 0);
    EXPECT_EQ(stored.Rep1(), 0xEE);
    EXPECT_EQ(stored.Target2Depend(), 0);
    EXPECT_EQ(stored.Target2Param(), 0);
    EXPECT_EQ(stored.Order(), 3);
}

// Codes past a list show as an extra entry, selected: the table's text or the code.
TEST(ShipStore, CodesPastTheirListsShowAsExtraEntries) {
    Mission m = Mission::makeNew();
    // A single group, so the only valid mothership or group index is 0.
    m.flightGroups = {test::strayFlightGroup(1)};
    m.syncCounts();
    const ShipForm f = fillShipForm(m, 0);
    const std::map<std::string, std::string, std::less<>> expected{
        {"ShipType", "Craft 91"}, {"Skill", "Skill 6"},
        {"Form", "Formation 13"}, {"Markings", "Markings 200"},
        {"Status", "Status 9"},   {"Missile", "Missile 8"},
        {"Beam", "Beam 255"},     {"Side", "6"},
        {"Level", "Level 6"},     {"Stop", "Stop 77"},
        {"ArrMom", "6"},          {"PriModify", "Amount 5"},
        {"PriCond", "Action 24"}, {"BonModify", "Amount 9"},
    };
    // The whole map is compared, so an additional entry for a control whose code is in its list
    // would fail too.
    EXPECT_EQ(f.extras, expected);
    // The additional entry comes right after the real ones, so its index equals their count.
    EXPECT_EQ(f.shipType, kShipEditorCraftCount);
    EXPECT_EQ(f.skill, 6);
    // The index is the position in the list, not the stored code: after the one group the
    // additional entry "6" stands at 1.
    EXPECT_EQ(f.mother[0], 1);
    EXPECT_EQ(f.arrival1.parameters, (std::vector<std::string>{"None", "13"}));
    EXPECT_EQ(f.arrival1.param, 1);
    EXPECT_EQ(f.departure.dependExtra, "Category 12");
    EXPECT_EQ(f.shownOrder.orderExtra, "Order 45");
    // A real entry picked instead of the extra one stores its own code.
    ShipForm picked = f;
    picked.skill = 2;
    picked.arrival1.param = 0;
    const TFlightGroup fg = storeShipForm(picked, m.flightGroups[0]);
    EXPECT_EQ(fg.Skill(), 2);
    EXPECT_EQ(fg.Arrival1(), TTrigger{});
    // The formation still has its additional entry selected and keeps its code 13, although other
    // fields were changed.
    EXPECT_EQ(fg.Formation(), 13);
}

// The special craft is derived from three controls, and only when one of them changed.
TEST(ShipStore, SpecialCraftRuleAppliesOnlyWhenItsControlsChange) {
    Mission m = Mission::makeNew();
    m.flightGroups = {test::strayFlightGroup(1)}; // random ticked, special 7 of 3 craft
    m.syncCounts();
    const TFlightGroup& base = m.flightGroups[0];
    ShipForm f = fillShipForm(m, 0);
    // Nothing changed, so the 7 stays even though the rule would give 3, the number of ships.
    TFlightGroup fg = storeShipForm(f, base);
    EXPECT_EQ(fg.SpecialCraft(), 7);
    EXPECT_EQ(fg.RandomSpecial(), 1);
    // One changed control is enough for the rule to run; with the random box still ticked the
    // special craft becomes the 5 ships.
    f.numShips = "5";
    fg = storeShipForm(f, base);
    EXPECT_EQ(fg.SpecialCraft(), 5);
    EXPECT_EQ(fg.RandomSpecial(), 1);
    // Back to the stored number, so now the unticked box and the typed position set the rule off,
    // and the 2 is stored as the special craft.
    f.numShips = "3";
    f.randomSpShip = false;
    f.specShip = "2";
    fg = storeShipForm(f, base);
    EXPECT_EQ(fg.SpecialCraft(), 2);
    EXPECT_EQ(fg.RandomSpecial(), 0);
}

// Tick boxes and radio pairs filled from bytes other than 0 and 1 keep them untouched.
TEST(ShipStore, TickAndRadioBytesPastOneStayUntilChanged) {
    Mission m = Mission::makeNew();
    m.flightGroups = {test::strayFlightGroup(1)};
    m.syncCounts();
    const TFlightGroup& base = m.flightGroups[0];
    ShipForm f = fillShipForm(m, 0);
    // The same kind of byte reads differently by control: it ticks the radio and mothership boxes,
    // but does not select OR for the arrival pair.
    EXPECT_TRUE(f.radio);
    EXPECT_FALSE(f.orButton);
    EXPECT_TRUE(f.byMother[2]);
    // Each control is turned to its opposite, so the store must write a plain 0 or 1 over the old
    // byte.
    f.radio = false;
    f.orButton = true;
    f.byMother[2] = false;
    const TFlightGroup fg = storeShipForm(f, base);
    EXPECT_EQ(fg.ObeysRadio(), 0);
    EXPECT_EQ(fg.ArrivalOr(), 1);
    EXPECT_EQ(fg.DepartureByMother(), 0);
    EXPECT_EQ(fg.ArrivalByMother(), 2); // untouched
}

} // namespace
} // namespace korvane
