/*
 * Checks that one ship form can edit several flight groups at once: a control on which they differ
 * shows various, and a store puts only what was changed into each group's own record. fourGroups
 * builds the mission, fillShipSelection turns the picked groups into a form, a test edits a copy
 * of that form, and storeShipSelection returns records to compare with the expected ones. A table
 * of ControlCase entries drives one parameterised test through agreeing and differing groups,
 * changed and unchanged. Separate tests cover order slots, condition rows, the special craft rule
 * and rejected input.
 */
#include "korvane/forms/ship_selection.h"

#include <gtest/gtest.h>

#include <functional>

#include "case_name.h"
#include "korvane/mission/mission.h"

namespace korvane {
namespace {

using Fg = TFlightGroup;
// The gap makes positions in the selection differ from group numbers: position 1 is group 2 and
// position 2 is group 3. Code that mixed up the two would compare the wrong records.
const std::vector<int> kSelected{0, 2, 3}; // group 1 is not selected

// Four groups that agree on every control, each with bytes of its own that no control
// shows (after the name's zero), and odd values in the controls.
Mission fourGroups() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 4; ++i) {
        Fg fg = Fg::makeDefault();
        fg.setName("Wing");
        // Set after setName, so nothing setName writes can replace it. The values run from 0xA0 to
        // 0xA3, so a store that copied one group's record over another fails the raw comparison.
        fg.raw[10] = static_cast<std::uint8_t>(0xA0 + i);
        fg.setCraftType(5);
        fg.setNumCraft(3);
        // Position 1 differs from the 3 craft, so this is a position of its own and must survive a
        // new number of craft.
        fg.setSpecialCraft(1);
        fg.setUnk3(200);
        fg.setArrival1(TTrigger::make(2, 2, 52, 2));
        fg.setDeparture(TTrigger::make(9, 1, 2, 6));
        // In 160ths this is 1.00625. Text with two decimals cannot carry that back (1.01 would be
        // 161.6), so an untouched cell has to keep its stored value.
        fg.setPointX(0, 161);
        TOrder o = fg.order(1);
        o.setOrder(12);
        o.setSpeed(7);
        o.setOrdUnk4(0x44);
        // A store turns this 9 into 1 even when nothing was edited, so an unchanged record is not
        // a plain copy of the old one.
        o.setWord10(9);
        fg.setOrder(1, o);
        m.flightGroups.push_back(fg);
    }
    // Only the unselected group gets this, so the selected ones go on agreeing.
    m.flightGroups[1].setPlayerPosition(1);
    m.syncCounts();
    return m;
}

// OK with nothing changed still writes 1 into Word10 and Word16 of each order.
Fg orderWordsSet(Fg fg) {
    // Works on a copy, so the mission's group keeps its old words. Expected records pass through
    // here in the unchanged runs too; otherwise slot 1 would be expected to keep its 9.
    for (int k = 0; k < 3; ++k) {
        TOrder o = fg.order(k);
        o.setWord10(1);
        o.setWord16(1);
        fg.setOrder(k, o);
    }
    return fg;
}

// One row of the table. The expectation runs on each selected group in turn, including group 2
// after it was made to differ, so a rule that depends on the old value must be written as a
// condition and not as a fixed result.
struct ControlCase {
    // May carry a note after a space, which controlOf cuts off, so two cases can test the same
    // control.
    std::string control;
    // Null leaves out the runs with differing groups.
    std::function<void(Fg&)> differ; // makes group 2 differ on the control's bytes
    std::function<void(ShipForm&)> change;
    std::function<void(Fg&)> expect; // what the change does to each group's record
    // Needed for a parameter list: in a various row it holds nothing but the various entry, so no
    // position in it stands for a parameter.
    bool variousCanChange = true;    // false: no value to pick while the control is various
};

// The pointer and value are captured by copy, because the table calls the function long after this
// one has returned.
std::function<void(Fg&)> setter(void (Fg::*set)(std::uint8_t), std::uint8_t v) {
    return [set, v](Fg& f) { (f.*set)(v); };
}

// T is deduced from both arguments and they must agree. Text therefore has to be passed as
// std::string, since a plain literal would deduce a different type and not compile.
template <class T> std::function<void(ShipForm&)> formSet(T ShipForm::*member, T value) {
    return [member, value](ShipForm& f) { f.*member = value; };
}

// The special craft follows the number of craft only for a group whose position is empty.
void setCraft(Fg& f, std::uint8_t n) {
    // Has to be read before the number changes, as it compares with the old one. With 3 craft,
    // position 3 becomes 9 when 9 is stored, while position 1 stays 1; a random special craft
    // follows as well.
    const bool last = f.SpecialCraft() == f.NumCraft() || f.RandomSpecial() == 1;
    f.setNumCraft(n);
    if (last)
        f.setSpecialCraft(n);
}

std::function<void(Fg&)> goalSet(GoalKind kind, bool amount, std::uint8_t v) {
    return [=](Fg& f) {
        // The goal is edited as a local value and reaches the record only through setGoal. The
        // same get, edit and set pattern is used for triggers and orders below.
        TGoal g = f.goal(kind);
        amount ? g.setAmount(v) : g.setCondition(v);
        f.setGoal(kind, g);
    };
}

std::function<void(Fg&)> triggerSet(TTrigger (Fg::*get)() const, void (Fg::*set)(const TTrigger&),
                                    void (TTrigger::*field)(std::uint8_t), std::uint8_t v) {
    return [=](Fg& f) {
        TTrigger t = (f.*get)();
        (t.*field)(v);
        (f.*set)(t);
    };
}

// Slots count from 0 here, so slot 0 is the one the form shows first.
std::function<void(Fg&)> orderSet(int slot, std::function<void(TOrder&)> edit) {
    return [=](Fg& f) {
        TOrder o = f.order(slot);
        edit(o);
        f.setOrder(slot, o);
    };
}

// The view of slot 0 as the user edits it, various or not.
std::function<void(ShipForm&)> viewSet(std::function<void(OrderView&, const MissionNames&)> edit) {
    // The names are handed on because rebuilding a target row's parameters needs them.
    return [=](ShipForm& f) { edit(f.shownOrder, f.names); };
}

std::vector<ControlCase> namedCases() {
    using F = ShipForm;
    // Each differing value is applied to group 2 alone, and the edit is then made to the shared
    // form. Where the two touch different fields, as with the order and speed of a slot, the run
    // also proves that group 2 keeps its own value in the field left alone.
    std::
        vector<ControlCase>
            c =
                {
                    {"FGName", [](Fg& f) { f.setName("Rho"); },
                     formSet(&F::fgName, std::string("Ace\xE9")),
                     [](Fg& f) { f.setName("Ace\xE9"); }},
                    {"Pilot", [](Fg& f) { f.setPilot("Vx"); },
                     formSet(&F::pilot, std::string("Maarek")),
                     [](Fg& f) { f.setPilot("Maarek"); }},
                    {"Cargo", [](Fg& f) { f.setCargo("Ore"); },
                     formSet(&F::cargo, std::string("Spice")), [](Fg& f) { f.setCargo("Spice"); }},
                    {"Special", [](Fg& f) { f.setSpecialCargo("Key"); },
                     formSet(&F::special, std::string("Plans")),
                     [](Fg& f) { f.setSpecialCargo("Plans"); }},
                    {"NumShips", setter(&Fg::setNumCraft, 6),
                     formSet(&F::numShips, std::string("9")), [](Fg& f) { setCraft(f, 9); }},
                    {"SpecShip", setter(&Fg::setSpecialCraft, 2),
                     formSet(&F::specShip, std::string("2")), setter(&Fg::setSpecialCraft, 2)},
                    {"Waves", setter(&Fg::setWaves, 4), formSet(&F::waves, std::string("3")),
                     setter(&Fg::setWaves, 3)},
                    {"BonusScore", [](Fg& f) { f.setBonusPoints(7); },
                     formSet(&F::bonusScore, std::string("250")),
                     [](Fg& f) { f.setBonusPoints(5); }},
                    {"Min", setter(&Fg::setArrivalMinutes, 8), formSet(&F::min, std::string("12")),
                     setter(&Fg::setArrivalMinutes, 12)},
                    {"Sec", setter(&Fg::setArrivalSeconds, 8), formSet(&F::sec, std::string("59")),
                     setter(&Fg::setArrivalSeconds, 59)},
                    {"RandomSpShip", setter(&Fg::setRandomSpecial, 1),
                     formSet(&F::randomSpShip, true),
                     [](Fg& f) {
                         // A group that is already random is left as it is. With group 2
                         // differing, it keeps position 1, while groups 0 and 3 go from 1 to their
                         // number of craft, 3.
                         if (f.RandomSpecial() != 1) {
                             f.setRandomSpecial(1);
                             f.setSpecialCraft(f.NumCraft());
                         }
                     }},
                    // 5 reads as ticked too, and stays 5 where it was.
                    {"Radio", setter(&Fg::setObeysRadio, 5), formSet(&F::radio, true),
                     [](Fg& f) {
                         // Only a zero is replaced: groups at 0 get 1, and group 2 keeps its 5.
                         if (!f.ObeysRadio())
                             f.setObeysRadio(1);
                     }},
                    {"AndButton", setter(&Fg::setArrivalOr, 1), formSet(&F::orButton, true),
                     [](Fg& f) {
                         if (f.ArrivalOr() != 1)
                             f.setArrivalOr(1);
                     }},
                    // Codes past the lists differ as extra entries.
                    {"ShipType", setter(&Fg::setCraftType, 200), formSet(&F::shipType, 20),
                     setter(&Fg::setCraftType, 20)},
                    {"Skill", setter(&Fg::setSkill, 9), formSet(&F::skill, 4),
                     setter(&Fg::setSkill, 4)},
                    {"Form", setter(&Fg::setFormation, 2), formSet(&F::form, 11),
                     setter(&Fg::setFormation, 11)},
                    {"Markings", setter(&Fg::setMarkings, 1), formSet(&F::markings, 2),
                     setter(&Fg::setMarkings, 2)},
                    {"Side", setter(&Fg::setIff, 2), formSet(&F::side, 3), setter(&Fg::setIff, 3)},
                    {"Status", setter(&Fg::setStatus, 99), formSet(&F::status, 8),
                     setter(&Fg::setStatus, 8)},
                    {"Missile", setter(&Fg::setMissile, 1), formSet(&F::missile, 7),
                     setter(&Fg::setMissile, 7)},
                    {"Beam", setter(&Fg::setBeam, 1), formSet(&F::beam, 3),
                     setter(&Fg::setBeam, 3)},
                    {"Level", setter(&Fg::setArrivalLevel, 3), formSet(&F::level, 5),
                     setter(&Fg::setArrivalLevel, 5)},
                    {"Stop", setter(&Fg::setStopCondition, 1), formSet(&F::stop, 4),
                     setter(&Fg::setStopCondition, 4)},
                    {"PriModify", goalSet(GoalKind::Primary, true, 9),
                     [](F& f) { f.goalAmount[0] = 3; }, goalSet(GoalKind::Primary, true, 3)},
                    {"BonCond", goalSet(GoalKind::Bonus, false, 1),
                     [](F& f) { f.goalCondition[3] = 5; }, goalSet(GoalKind::Bonus, false, 5)},
                    {"ArrMom", setter(&Fg::setArrivalMother, 3), [](F& f) { f.mother[0] = 1; },
                     setter(&Fg::setArrivalMother, 1)},
                    {"DepMom", setter(&Fg::setDepartureMother, 250), [](F& f) { f.mother[2] = 2; },
                     setter(&Fg::setDepartureMother, 2)},
                    {"ArrType1", setter(&Fg::setArrivalByMother, 3),
                     [](F& f) { f.byMother[0] = true; },
                     [](Fg& f) {
                         // Any nonzero value counts as ticked, so group 2 keeps its 3 and only
                         // groups holding 0 get 1.
                         if (!f.ArrivalByMother())
                             f.setArrivalByMother(1);
                     }},
                    {"AltDepType1", setter(&Fg::setAltDepartureByMother, 1),
                     [](F& f) { f.byMother[3] = true; },
                     [](Fg& f) {
                         if (!f.AltDepartureByMother())
                             f.setAltDepartureByMother(1);
                     }},
                    // Condition rows: a row differing anywhere shows "(various)" in all its lists
                    // and only the list changed is written; a category change rebuilds the
                    // parameters.
                    {"Percent1",
                     triggerSet(&Fg::Arrival1, &Fg::setArrival1, &TTrigger::setParam, 3),
                     [](F& f) { f.arrival1.amount = 6; },
                     triggerSet(&Fg::Arrival1, &Fg::setArrival1, &TTrigger::setAmount, 6)},
                    {"Depend2",
                     triggerSet(&Fg::Arrival2, &Fg::setArrival2, &TTrigger::setAmount, 4),
                     [](F& f) { f.arrival2.rebuild(1, f.names); },
                     [](Fg& f) {
                         // Choosing another category also resets the parameter to the first entry
                         // of the new list, so two fields change. The amount stays, including the
                         // 4 that makes group 2 differ.
                         TTrigger t = f.Arrival2();
                         t.setDepend(1);
                         t.setParam(0);
                         f.setArrival2(t);
                     }},
                    {"DepartParam", nullptr, [](F& f) { f.departure.param = 0; },
                     triggerSet(&Fg::Departure, &Fg::setDeparture, &TTrigger::setParam, 0), false},
                    {"DepartAction",
                     triggerSet(&Fg::Departure, &Fg::setDeparture, &TTrigger::setDepend, 3),
                     [](F& f) { f.departure.action = 3; },
                     triggerSet(&Fg::Departure, &Fg::setDeparture, &TTrigger::setAction, 3)},
                    // Orders: slot 1 is shown; a slot differing anywhere is various as a whole.
                    {"OrderList", orderSet(0, [](TOrder& o) { o.setRep2(9); }),
                     viewSet([](OrderView& v, auto&) { v.order = 12; }),
                     orderSet(0, [](TOrder& o) { o.setOrder(12); })},
                    {"OrdSpeed", orderSet(0, [](TOrder& o) { o.setSpeed(3); }),
                     viewSet([](OrderView& v, auto&) { v.speed = "55"; }),
                     orderSet(0, [](TOrder& o) { o.setSpeed(5); })},
                    {"Rep1", orderSet(0, [](TOrder& o) { o.setOrdUnk5(1); }),
                     viewSet([](OrderView& v, auto&) { v.rep1 = "200"; }),
                     orderSet(0, [](TOrder& o) { o.setRep1(200); })},
                    {"OrdDepend3", orderSet(0, [](TOrder& o) { o.setTargetParam(3, 7); }),
                     viewSet([](OrderView& v, const MissionNames& n) { v.rows[2].rebuild(1, n); }),
                     orderSet(0,
                              [](TOrder& o) {
                                  // Targets are numbered from 1 in the order but from 0 in the
                                  // view, so rows[2] is target 3. The rebuild puts the parameter
                                  // back to 0, which also replaces the 7 that group 2 held.
                                  o.setTargetDepend(3, 1);
                                  o.setTargetParam(3, 0);
                              })},
                    // Slot 2 is not showing: its working copy, or its various view, says the
                    // change.
                    {
                        "OrderList slot 2", orderSet(1, [](TOrder& o) { o.setSpeed(1); }),
                        [](F& f) {
                            // Editing shownOrder would reach slot 0 instead. Slot 1 goes from
                            // order 12 to 3 in each selected group, and its speed must stay: 7, or
                            // 1 in group 2 when it differs.
                            if (f.variousOrders[1])
                                f.variousOrders[1]->order = 3;
                            else
                                f.orders[1].setOrder(3);
                        },
                        orderSet(1, [](TOrder& o) { o.setOrder(3); })},
                };
    return c;
}

std::vector<ControlCase> allCases() {
    std::vector<ControlCase> c = namedCases();
    using Set = void (Fg::*)(int, std::int16_t);
    // Indexed by column less one, so kNavColumns must not exceed the number of entries here.
    const Set sets[] = {&Fg::setPointUsed, &Fg::setPointX, &Fg::setPointY, &Fg::setPointZ};
    for (int p = 0; p < Fg::PointCount; ++p)
        for (int col = 1; col <= kNavColumns; ++col) {
            const Set set = sets[col - 1];
            // Coordinates are held in 160ths: -3.25 times 160 is -520. The first column is the
            // used flag, which is stored as typed.
            const std::int16_t changed = col == 1 ? 2 : -520; // "-3.25"
            c.push_back({navCellControl(p, col),
                         // One 160th apart: the cells may show the same text, the bytes differ.
                         [=](Fg& f) { (f.*set)(p, 1); },
                         [=](ShipForm& f) {
                             f.nav[static_cast<std::size_t>(p)][static_cast<std::size_t>(col - 1)] =
                                 col == 1 ? "2" : "-3.25";
                         },
                         [=](Fg& f) { (f.*set)(p, changed); }});
        }
    // Unknown bytes are numbered from 1 and the form's array from 0. The 250 and the 77 differ, so
    // a changed run cannot pass by leaving group 2 as it was.
    for (int k = 1; k <= kShipUnknownCount; ++k)
        c.push_back({unknownControl(k), [k](Fg& f) { setUnknownByte(f, k, 250); },
                     [k](ShipForm& f) { f.unk[static_cast<std::size_t>(k - 1)] = "77"; },
                     [k](Fg& f) { setUnknownByte(f, k, 77); }});
    return c;
}

// The first of two names of a case, so "OrderList slot 2" tests the control OrderList.
std::string controlOf(const ControlCase& c) {
    // Without a space, find gives npos and the whole name is returned. A control's own name must
    // therefore not contain a space.
    return c.control.substr(0, c.control.find(' '));
}
bool isOrderControl(const std::string& control) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Order controls are set apart because various belongs to a whole slot: in "OrderList slot 2"
    // the slot that differs is not the one showing, so the control's name alone cannot tell.
    return control.rfind("Ord", 0) == 0 || control.rfind("Rep", 0) == 0;
}

// Holds no state of its own; each run builds its mission inside the test.
class ShipSelectionControl : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ShipSelectionControl, ShowsAgreementAndStoresOnlyWhatChanged) {
    const ControlCase& c = GetParam();
    const std::string control = controlOf(c);
    for (const bool differ : {false, true}) {
        if (differ && !c.differ)
            continue;
        // Built anew for each pass, since making group 2 differ alters the mission in place. The
        // mission then stays untouched and supplies the old records for the expectation.
        Mission m = fourGroups();
        if (differ)
            c.differ(m.flightGroups[2]);
        const ShipSelection sel = fillShipSelection(m, kSelected);
        ASSERT_EQ(sel.count(), 3);
        if (!isOrderControl(control)) {
            EXPECT_EQ(showsVarious(sel, control), differ) << control;
        }
        for (const bool change : {false, true}) {
            if (change && differ && !c.variousCanChange)
                continue;
            SCOPED_TRACE(control + (differ ? ", groups differ" : ", groups agree") +
                         (change ? ", changed" : ", unchanged"));
            // A fresh copy for each run, so an edit does not leak into the next one and the
            // selection remains the baseline that changes are measured against.
            ShipForm form = sel.shown;
            form.extras.clear(); // as the dialog's form: the lists only say their positions
            if (change) {
                c.change(form);
                // The edit sets only the value, so the mark that the control is various has to be
                // removed separately.
                form.various.erase(control);
            }
            if (!isOrderControl(control)) {
                EXPECT_EQ(controlChanged(form, sel, control), change);
            }
            const std::vector<Fg> out = storeShipSelection(form, sel);
            // Must hold before the loop, which pairs result g with group kSelected[g].
            ASSERT_EQ(out.size(), kSelected.size());
            for (std::size_t g = 0; g < out.size(); ++g) {
                // The fixed order words go in first and the edit on top. Comparing all of raw then
                // also catches a write to a byte that no control shows. With differing groups and
                // no edit, each group must come back with its own value.
                Fg expected = orderWordsSet(m.flightGroups[static_cast<std::size_t>(kSelected[g])]);
                if (change)
                    c.expect(expected);
                EXPECT_EQ(out[g].raw, expected.raw) << "group " << kSelected[g];
            }
        }
    }
}

// The full case name is used, not controlOf, because test names must be unique and two cases share
// OrderList.
INSTANTIATE_TEST_SUITE_P(EveryControl, ShipSelectionControl, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return caseName(info.param.control); });

TEST(ShipSelection, OrderSlotsDifferAsAWholeAndShowVariousInEveryControl) {
    Mission m = fourGroups();
    TOrder o = m.flightGroups[3].order(0);
    o.setOrdUnk4(1); // a byte no control shows
    m.flightGroups[3].setOrder(0, o);
    const ShipSelection sel = fillShipSelection(m, kSelected);
    // An assert, so a missing various view stops the test before the view's contents are examined.
    ASSERT_TRUE(sel.shown.variousOrders[0].has_value());
    EXPECT_FALSE(sel.shown.variousOrders[1].has_value());
    const OrderView& v = sel.shown.shownOrder;
    EXPECT_EQ(v.orderExtra, kVarious);
    // The various entry sits just past the named orders, at the position equal to their count.
    EXPECT_EQ(v.order, kOrderCount);
    EXPECT_EQ(v.speed, "");
    for (const TargetRow& row : v.rows) {
        EXPECT_EQ(row.dependExtra, kVarious);
        EXPECT_EQ(row.targets, std::vector<std::string>{std::string(kVarious)});
    }
}

TEST(ShipSelection, VariousConditionRowShowsVariousInEveryList) {
    Mission m = fourGroups();
    // Only one number differs, 53 against 52, and in the first selected group. That is enough to
    // make all four lists of the row various.
    m.flightGroups[0].setArrival1(TTrigger::make(2, 2, 53, 2));
    const ShipSelection sel = fillShipSelection(m, kSelected);
    EXPECT_EQ(sel.shown.arrival1.dependExtra, kVarious);
    EXPECT_EQ(sel.shown.arrival1.amountExtra, kVarious);
    EXPECT_EQ(sel.shown.arrival1.actionExtra, kVarious);
    EXPECT_EQ(sel.shown.arrival1.parameters, std::vector<std::string>{std::string(kVarious)});
    for (const char* list : {"Depend1", "Percent1", "Param1", "Action1"})
        EXPECT_TRUE(showsVarious(sel, list)) << list;
    EXPECT_FALSE(showsVarious(sel, "Depend2"));
}

// The special craft is derived per group, from its own number of craft and position.
TEST(ShipSelection, SpecialCraftRulePerGroupOnlyWhenItsControlsChanged) {
    Mission m = fourGroups();
    m.flightGroups[2].setSpecialCraft(3); // an empty position: "the last craft"
    m.flightGroups[3].setNumCraft(9);     // already what the user types
    m.flightGroups[3].setSpecialCraft(9);
    const ShipSelection sel = fillShipSelection(m, kSelected);
    ShipForm form = sel.shown;
    // Typed over a mixed selection, as the groups hold 3, 3 and 9 craft. Results come back in
    // selection order, so out[1] is group 2 and out[2] is group 3.
    form.numShips = "9";
    const std::vector<Fg> out = storeShipSelection(form, sel);
    EXPECT_EQ(out[0].SpecialCraft(), 1); // a position of its own stays
    EXPECT_EQ(out[1].SpecialCraft(), 9); // "the last craft" follows
    EXPECT_EQ(out[2].raw, orderWordsSet(m.flightGroups[3]).raw);
}

TEST(ShipSelection, AFailingValueNamesTheControlAndStoresNothing) {
    struct Case {
        const char* control;
        std::function<void(ShipForm&)> change;
    };
    // 256 and 300 do not fit a byte, and 900 times 160 is 144000, past the 16-bit range. A bad
    // coordinate is reported under the grid's name, not that of its cell.
    const Case cases[] = {
        {"NumShips", [](ShipForm& f) { f.numShips = "256"; }},
        {"Sec", [](ShipForm& f) { f.sec = "300"; }},
        {"OrdSpeed", [](ShipForm& f) { f.shownOrder.speed = "3000"; }},
        {"NavGrid", [](ShipForm& f) { f.nav[4][2] = "900"; }},
    };
    // The second pass makes another control various, so the error must name the bad control in a
    // mixed selection too.
    for (const bool differ : {false, true})
        for (const Case& c : cases) {
            Mission m = fourGroups();
            if (differ)
                m.flightGroups[3].setSpecialCraft(2);
            const ShipSelection sel = fillShipSelection(m, kSelected);
            ShipForm form = sel.shown;
            c.change(form);
            try {
                storeShipSelection(form, sel);
                // Reached only when nothing was thrown. An exception of another type passes the
                // handler and fails the test through the framework.
                ADD_FAILURE() << c.control << " stored";
            } catch (const FieldError& e) {
                EXPECT_EQ(e.control(), c.control);
            }
        }
}

TEST(ShipSelection, RejectsAnEmptyOrForeignSelection) {
    const Mission m = fourGroups();
    EXPECT_THROW(fillShipSelection(m, {}), RangeError);
    // Valid groups are 0 to 3, so 4 is one past the end. The valid 0 beside it does not save the
    // selection.
    EXPECT_THROW(fillShipSelection(m, {0, 4}), RangeError);
    // Form and selection come from the same groups, which are valid, so the unknown control name
    // is the only cause left for the exception.
    EXPECT_THROW(controlChanged(fillShipSelection(m, {0, 1}).shown, fillShipSelection(m, {0, 1}),
                                "NoSuchControl"),
                 RangeError);
}

} // namespace
} // namespace korvane
