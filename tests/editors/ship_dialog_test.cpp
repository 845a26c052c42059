// Fill and store of the Ship Editor, field by field, and stores that fail.
#include <QCheckBox>
#include <QLocale>
#include <QRadioButton>
#include <functional>

#include "case_name.h"
#include "editors/navigation_grid.h"
#include "editors/orders_editor.h"
#include "editors/ship_dialog.h"
#include "ship_test_support.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using namespace korvane::test;

namespace {

QCheckBox* check(const QWidget& root, const char* name) {
    return control<QCheckBox>(root, name);
}
QRadioButton* radio(const QWidget& root, const char* name) {
    return control<QRadioButton>(root, name);
}

// One row of the round-trip table. The callbacks run in the order declared, around one fill and
// one store. A row whose change does nothing checks that an untouched control keeps a value it
// cannot display, such as 2 behind a tick box.
struct FieldCase {
    const char* what;
    std::function<void(TFlightGroup&)> prepare; // the record before opening
    std::function<void(TShipDlg&)> shown;       // what the controls show
    std::function<void(TShipDlg&)> change;      // the user's edits
    // Here before is the record as prepare left it, not the bare fixture, so a row can compare
    // bytes that the store must leave alone.
    std::function<void(const TFlightGroup& before, const TFlightGroup& after)> stored;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// FieldCase. Without it, a failing row would be printed as raw bytes instead of its description.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.what;
}

void noPrepare(TFlightGroup&) {}
// Has the signature of both shown and change, so the rows use it for either; in the change slot it
// means that the user edits nothing.
void noCheck(TShipDlg&) {}

class ShipDialogField : public ::testing::TestWithParam<FieldCase> {
protected:
    // The default locale belongs to the whole process, and the coordinate texts depend on it.
    // Setting it before each row keeps "1.00" from becoming "1,00" on a machine, or after a test,
    // with another locale.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

// Runs one row against flight group 0 of a new mission: prepare the record, fill the dialog, check
// the controls, edit them, store, check the record. The dialog is never shown, so filling and
// storing must work for pages that were never visible.
TEST_P(ShipDialogField, FillsAndStores) {
    const FieldCase& c = GetParam();
    Mission m = threeShipMission();
    c.prepare(m.flightGroups[0]);
    // Copied after prepare and before the store, because the store writes into the same mission.
    const TFlightGroup before = m.flightGroups[0];
    TShipDlg dlg;
    dlg.fill(m, 0);
    c.shown(dlg);
    c.change(dlg);
    // Collects the messages the store raises, so that an unexpected refusal reports its text
    // through the assertion below.
    ScopedScriptedPrompt prompt;
    // Must stop the test here: after a refused store, the row's checks would only compare a record
    // that was not written.
    ASSERT_TRUE(dlg.store(m, 0)) << c.what << ": " << prompt.texts().join("|").toStdString();
    c.stored(before, m.flightGroups[0]);
    // Compares with a newly built fixture, so threeShipMission must give the same data on each
    // call. This looks at group 1, the direct neighbour of the edited record.
    EXPECT_EQ(m.flightGroups[1], threeShipMission().flightGroups[1]) << "another record changed";
}

// The rows lean on group 0 of threeShipMission: two craft, special craft 1 and no cargo text.
// Changing these in the fixture changes the expected numbers below, for example the 2 stored when
// random is ticked.
INSTANTIATE_TEST_SUITE_P(
    Fields, ShipDialogField,
    ::testing::Values(
        FieldCase{
            "special craft equal to the number opens empty",
            [](TFlightGroup& fg) {
                // A position equal to the number of craft is shown as an empty field. Storing
                // without an edit must turn that empty field back into 3 and not into 0 or 1.
                fg.setNumCraft(3);
                fg.setSpecialCraft(3);
            },
            [](TShipDlg& d) { EXPECT_EQ(edit(d, "SpecShip")->text(), ""); }, noCheck,
            [](const TFlightGroup&, const TFlightGroup& a) { EXPECT_EQ(a.SpecialCraft(), 3); }},
        FieldCase{"an empty position stores the number of craft as just stored", noPrepare,
                  [](TShipDlg& d) { EXPECT_EQ(edit(d, "SpecShip")->text(), "1"); },
                  [](TShipDlg& d) {
                      // The number of craft has to be stored before the position is worked out.
                      // The record starts with 2 craft, so a position taken from the old number
                      // would be 2 instead of 6.
                      edit(d, "SpecShip")->clear();
                      edit(d, "NumShips")->setText("6");
                  },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      EXPECT_EQ(a.NumCraft(), 6);
                      EXPECT_EQ(a.SpecialCraft(), 6);
                  }},
        FieldCase{"random special craft disables the position and ignores it",
                  [](TFlightGroup& fg) { fg.setRandomSpecial(1); },
                  [](TShipDlg& d) {
                      EXPECT_TRUE(check(d, "RandomSpShip")->isChecked());
                      EXPECT_FALSE(edit(d, "SpecShip")->isEnabled());
                  },
                  [](TShipDlg& d) { edit(d, "SpecShip")->setText("9"); },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      // The typed 9 is dropped because random is ticked, and the position becomes
                      // the number of craft, 2. The record held 1, so this also shows that an edit
                      // in this group of controls rewrites the position.
                      EXPECT_EQ(a.SpecialCraft(), 2);
                      EXPECT_EQ(a.RandomSpecial(), 1);
                  }},
        FieldCase{"random special 2 opens unticked and stays 2 untouched",
                  [](TFlightGroup& fg) { fg.setRandomSpecial(2); },
                  [](TShipDlg& d) {
                      // The tick box stands for exactly 1, so 2 appears unticked and leaves the
                      // position editable.
                      EXPECT_FALSE(check(d, "RandomSpShip")->isChecked());
                      EXPECT_TRUE(edit(d, "SpecShip")->isEnabled());
                  },
                  [](TShipDlg& d) { edit(d, "NumShips")->setText("4"); },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      // Storing the unticked box as a plain 0 would lose the 2. The number of
                      // craft is edited here to show that a change in that field alone neither
                      // resets the random value nor moves the position from 1 to 4.
                      EXPECT_EQ(a.RandomSpecial(), 2);
                      EXPECT_EQ(a.SpecialCraft(), 1);
                      EXPECT_EQ(a.NumCraft(), 4);
                  }},
        FieldCase{"random special 1 with another position keeps both untouched",
                  [](TFlightGroup& fg) {
                      // Builds a pair that ticking the box would not produce: random is on, yet
                      // the position is 1 while there are 2 craft. Opening and storing such a
                      // record must not normalise it.
                      fg.setRandomSpecial(1);
                      fg.setSpecialCraft(1);
                  },
                  [](TShipDlg& d) { EXPECT_TRUE(check(d, "RandomSpShip")->isChecked()); }, noCheck,
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      EXPECT_EQ(a.RandomSpecial(), 1);
                      EXPECT_EQ(a.SpecialCraft(), 1); // not NumCraft: nothing of it changed
                  }},
        FieldCase{
            "unticking random stores 0", [](TFlightGroup& fg) { fg.setRandomSpecial(1); }, noCheck,
            [](TShipDlg& d) { check(d, "RandomSpShip")->setChecked(false); },
            [](const TFlightGroup&, const TFlightGroup& a) { EXPECT_EQ(a.RandomSpecial(), 0); }},
        FieldCase{"ticking random stores the number of craft", noPrepare, noCheck,
                  [](TShipDlg& d) {
                      // The position field has to react to the tick at once, not only when the
                      // dialog is filled.
                      check(d, "RandomSpShip")->setChecked(true);
                      EXPECT_FALSE(edit(d, "SpecShip")->isEnabled());
                  },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      // Ticking replaces the position 1 from the fixture with the number of craft,
                      // 2, and sets the flag.
                      EXPECT_EQ(a.SpecialCraft(), 2);
                      EXPECT_EQ(a.RandomSpecial(), 1);
                  }},
        FieldCase{"a 13-character name keeps 12 and no terminator", noPrepare, noCheck,
                  [](TShipDlg& d) { edit(d, "FGName")->setText("ABCDEFGHIJKLM"); },
                  [](const TFlightGroup& b, const TFlightGroup& a) {
                      // The name occupies bytes 0 to 11 and may fill them all. Of the 13 letters
                      // typed, the M is cut, and L in byte 11 is the last. A terminator written
                      // after it would land in byte 12, the first byte of the next text.
                      EXPECT_EQ(a.Name(), "ABCDEFGHIJKL");
                      EXPECT_EQ(a.raw[11], 'L');
                      // Pilot, cargo and special cargo follow the name directly.
                      EXPECT_TRUE(
                          std::equal(a.raw.begin() + 12, a.raw.begin() + 48, b.raw.begin() + 12));
                  }},
        FieldCase{"bytes after a text's terminator survive",
                  [](TFlightGroup& fg) { fg.raw[0x018 + 6] = 0x77; },
                  [](TShipDlg& d) { EXPECT_EQ(edit(d, "Cargo")->text(), ""); },
                  [](TShipDlg& d) { edit(d, "Cargo")->setText("Ab"); },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      // The cargo text starts at 0x018. Storing "Ab" writes two letters and a zero
                      // at offset 2, then stops, so the 0x77 planted at offset 6 remains. Clearing
                      // the whole field first would destroy it.
                      EXPECT_EQ(a.Cargo(), "Ab");
                      EXPECT_EQ(a.raw[0x018 + 2], 0);
                      EXPECT_EQ(a.raw[0x018 + 6], 0x77);
                  }},
        FieldCase{
            "bonus points show times 50 and store 75 as 1",
            [](TFlightGroup& fg) { fg.setBonusPoints(3); },
            [](TShipDlg& d) { EXPECT_EQ(edit(d, "BonusScore")->text(), "150"); },
            [](TShipDlg& d) { edit(d, "BonusScore")->setText("75"); },
            [](const TFlightGroup&, const TFlightGroup& a) { EXPECT_EQ(a.BonusPoints(), 1); }},
        FieldCase{"empty numbers take their defaults", noPrepare, noCheck,
                  [](TShipDlg& d) {
                      // Cleared fields are not errors. The number of craft falls back to 1 and the
                      // others to 0, except the special position, which follows the number of
                      // craft and so also ends at 1.
                      for (const char* n : {"NumShips", "Waves", "SpecShip", "Min", "Sec", "Unk7"})
                          edit(d, n)->clear();
                  },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      EXPECT_EQ(a.NumCraft(), 1);
                      EXPECT_EQ(a.Waves(), 0);
                      EXPECT_EQ(a.SpecialCraft(), 1);
                      EXPECT_EQ(a.ArrivalSeconds(), 0);
                      EXPECT_EQ(a.Unk7(), 0);
                  }},
        FieldCase{"ArrivalOr 2 opens with AND and stays 2 untouched",
                  [](TFlightGroup& fg) { fg.setArrivalOr(2); },
                  [](TShipDlg& d) { EXPECT_TRUE(radio(d, "AndButton")->isChecked()); }, noCheck,
                  [](const TFlightGroup&, const TFlightGroup& a) { EXPECT_EQ(a.ArrivalOr(), 2); }},
        FieldCase{"ArrivalOr 2 switched to OR stores 1",
                  [](TFlightGroup& fg) { fg.setArrivalOr(2); }, noCheck,
                  [](TShipDlg& d) { radio(d, "OrButton")->setChecked(true); },
                  [](const TFlightGroup&, const TFlightGroup& a) { EXPECT_EQ(a.ArrivalOr(), 1); }},
        FieldCase{"OR stores 1", noPrepare, noCheck,
                  [](TShipDlg& d) { radio(d, "OrButton")->setChecked(true); },
                  [](const TFlightGroup&, const TFlightGroup& a) { EXPECT_EQ(a.ArrivalOr(), 1); }},
        FieldCase{"by-mother 5 opens with Mothership and stays 5 untouched",
                  [](TFlightGroup& fg) {
                      // By-mother counts as set for values other than 0 and 1 too, so 5 selects
                      // the Mothership button. The 5 itself is kept as long as this pair of
                      // buttons is not changed.
                      fg.setAltDepartureByMother(5);
                      fg.setAltDepartureMother(2);
                  },
                  [](TShipDlg& d) {
                      EXPECT_TRUE(radio(d, "AltDepType2")->isChecked());
                      EXPECT_TRUE(radio(d, "ArrType1")->isChecked());
                      EXPECT_EQ(list(d, "AltDepMom")->currentIndex(), 2);
                  },
                  [](TShipDlg& d) { radio(d, "DepType2")->setChecked(true); },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      // Only the ordinary departure was switched, and it stores 1. The alternative
                      // departure keeps its 5, which shows that each pair of buttons is compared
                      // with its own field.
                      EXPECT_EQ(a.AltDepartureByMother(), 5);
                      EXPECT_EQ(a.DepartureByMother(), 1);
                      EXPECT_EQ(a.ArrivalByMother(), 0);
                      EXPECT_EQ(a.AltDepartureMother(), 2);
                  }},
        FieldCase{
            "mothership lists hold every group, the edited one and the player's mark", noPrepare,
            [](TShipDlg& d) {
                QStringList lines = entries(list(d, "DepMom"));
                // An ASSERT inside a lambda leaves only that lambda. Here it protects the indexing
                // below, while the test goes on to change and store.
                ASSERT_EQ(lines.size(), 3);
                EXPECT_EQ(lines[0], "(2) Rebel TIE Fighter Alpha");
                EXPECT_EQ(lines[1], "(3) Rebel TIE Interceptor Beta*");
                EXPECT_EQ(list(d, "ArrMom")->currentIndex(), 0);
            },
            [](TShipDlg& d) { list(d, "DepMom")->setCurrentIndex(2); },
            [](const TFlightGroup&, const TFlightGroup& a) { EXPECT_EQ(a.DepartureMother(), 2); }},
        FieldCase{"lists store their positions", noPrepare, noCheck,
                  [](TShipDlg& d) {
                      // The first element spells out its pair type so that the element type of the
                      // list can be deduced; the braced ones after it are converted to that type.
                      // The list position is stored as the code, so inserting or sorting entries
                      // would change what existing records mean.
                      for (auto [n, v] : {std::pair{"ShipType", 53},
                                          {"Side", 4},
                                          {"Skill", 5},
                                          {"Form", 12},
                                          {"Markings", 3},
                                          {"Status", 8},
                                          {"Missile", 7},
                                          {"Beam", 3},
                                          {"Level", 5},
                                          {"Stop", 5}})
                          list(d, n)->setCurrentIndex(v);
                  },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      EXPECT_EQ(a.CraftType(), 53);
                      EXPECT_EQ(a.Iff(), 4);
                      EXPECT_EQ(a.Skill(), 5);
                      EXPECT_EQ(a.Formation(), 12);
                      EXPECT_EQ(a.Markings(), 3);
                      EXPECT_EQ(a.Status(), 8);
                      EXPECT_EQ(a.Missile(), 7);
                      EXPECT_EQ(a.Beam(), 3);
                      EXPECT_EQ(a.ArrivalLevel(), 5);
                      EXPECT_EQ(a.StopCondition(), 5);
                  }},
        FieldCase{"a placeholder ship type stores its own code", noPrepare, noCheck,
                  [](TShipDlg& d) {
                      // The code is taken from the position and not looked up by text: the entry
                      // reads "None", yet 10 is stored, not 0.
                      list(d, "ShipType")->setCurrentIndex(10);
                      EXPECT_EQ(list(d, "ShipType")->currentText(), "None");
                  },
                  [](const TFlightGroup&, const TFlightGroup& a) { EXPECT_EQ(a.CraftType(), 10); }},
        FieldCase{"goals show and store amount and condition",
                  [](TFlightGroup& fg) {
                      // The amount and the condition are separate lists that together form one
                      // goal. Amount 4 shows as "The special craft in" and condition 2 as "be
                      // destroyed".
                      TGoal g;
                      g.setCondition(2);
                      g.setAmount(4);
                      fg.setGoal(GoalKind::Secret, g);
                  },
                  [](TShipDlg& d) {
                      EXPECT_EQ(list(d, "ScrModify")->currentText(), "The special craft in");
                      EXPECT_EQ(list(d, "ScrCond")->currentText(), "be destroyed");
                      EXPECT_EQ(list(d, "PriCond")->currentText(), "none");
                  },
                  [](TShipDlg& d) {
                      list(d, "BonCond")->setCurrentIndex(22);
                      list(d, "BonModify")->setCurrentIndex(1);
                  },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      // The edited bonus goal takes its new values, while the secret goal set up
                      // by prepare is written back unchanged.
                      EXPECT_EQ(a.goal(GoalKind::Bonus).Condition(), 22);
                      EXPECT_EQ(a.goal(GoalKind::Bonus).Amount(), 1);
                      EXPECT_EQ(a.goal(GoalKind::Secret).Condition(), 2);
                      EXPECT_EQ(a.goal(GoalKind::Secret).Amount(), 4);
                  }},
        FieldCase{"arrival delay and radio orders", noPrepare, noCheck,
                  [](TShipDlg& d) {
                      edit(d, "Min")->setText("3");
                      edit(d, "Sec")->setText("45");
                      check(d, "Radio")->setChecked(true);
                  },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      EXPECT_EQ(a.ArrivalMinutes(), 3);
                      EXPECT_EQ(a.ArrivalSeconds(), 45);
                      EXPECT_EQ(a.ObeysRadio(), 1);
                  }},
        FieldCase{"a point used 2 stays 2", [](TFlightGroup& fg) { fg.setPointUsed(3, 2); },
                  [](TShipDlg& d) { EXPECT_EQ(d.navGrid()->cellText(3, 1), "2"); }, noCheck,
                  [](const TFlightGroup&, const TFlightGroup& a) { EXPECT_EQ(a.PointUsed(3), 2); }},
        FieldCase{"coordinates show raw / 160 and store typed x 160",
                  [](TFlightGroup& fg) {
                      // One displayed unit is 160 raw units, so 160 shows as 1.00 and -80 as
                      // -0.50, always with two decimals.
                      fg.setPointX(0, 160);
                      fg.setPointY(0, -80);
                  },
                  [](TShipDlg& d) {
                      EXPECT_EQ(d.navGrid()->cellText(0, 2), "1.00");
                      EXPECT_EQ(d.navGrid()->cellText(0, 3), "-0.50");
                  },
                  [](TShipDlg& d) {
                      // Grid columns as numbered here: 1 is the in-use mark, 2 is X, 3 is Y and 4
                      // is Z. Rows count points from 0.
                      d.navGrid()->setCellText(4, 2, "1.005");
                      d.navGrid()->setCellText(4, 3, "1");
                      d.navGrid()->setCellText(4, 1, "1");
                  },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      EXPECT_EQ(a.PointX(0), 160);
                      EXPECT_EQ(a.PointY(0), -80);
                      // 1.005 x 160 is 160.8, which is rounded to 161; cutting it off would give
                      // 160. The text as typed is used: rounding it to two decimals first would
                      // give 160 or 162.
                      EXPECT_EQ(a.PointX(4), 161);
                      EXPECT_EQ(a.PointY(4), 160);
                      EXPECT_TRUE(a.pointInUse(4));
                  }},
        FieldCase{"unknown bytes in decimal", [](TFlightGroup& fg) { fg.setUnk12(99); },
                  [](TShipDlg& d) { EXPECT_EQ(edit(d, "Unk12")->text(), "99"); },
                  [](TShipDlg& d) { edit(d, "Unk5")->setText("250"); },
                  [](const TFlightGroup&, const TFlightGroup& a) {
                      // 250 is above 127, so it would read back negative if the value passed
                      // through a signed byte. The 99 in the other field shows that the display is
                      // decimal; in hexadecimal it would read 63.
                      EXPECT_EQ(a.Unk5(), 250);
                      EXPECT_EQ(a.Unk12(), 99);
                  }},
        FieldCase{"every order's words become 1 though the page was never shown",
                  [](TFlightGroup& fg) {
                      // The order is changed as a local copy and has to be put back with setOrder.
                      TOrder o = fg.order(2);
                      o.setWord10(7);
                      o.setWord16(0x1234);
                      fg.setOrder(2, o);
                  },
                  noCheck, noCheck,
                  [](const TFlightGroup& b, const TFlightGroup& a) {
                      // An exception to the rule that untouched values survive: a store sets these
                      // two words to 1 in all three orders, whichever order or page was shown.
                      for (int k = 0; k < 3; ++k) {
                          EXPECT_EQ(a.order(k).Word10(), 1);
                          EXPECT_EQ(a.order(k).Word16(), 1);
                      }
                      // Confirms that the record really held another value before the store, so
                      // the 1 above was written and not simply there already.
                      EXPECT_EQ(b.order(2).Word16(), 0x1234);
                  }}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants them
        // unique within the suite, so two rows must not have descriptions that turn into the same
        // name.
        return caseName(p.what);
    }));

// One row of the refusal table: the edit that makes the store fail, the exact error text, the
// object name of the control that must get the focus, and the index of the page that must be in
// front.
struct FailureCase {
    const char* what;
    std::function<void(TFlightGroup&)> prepare;
    std::function<void(TShipDlg&)> change;
    QString message;
    const char* control;
    int page;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

class ShipDialogFailure : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

// A store is all or nothing: the first bad field raises a single error, brings its page forward,
// gets the focus and leaves the mission as it was. Unlike the round-trip test, this one shows the
// dialog, because it checks focus.
TEST_P(ShipDialogFailure, ShowsTheErrorFocusesTheControlAndStoresNothing) {
    const FailureCase& c = GetParam();
    Mission m = threeShipMission();
    c.prepare(m.flightGroups[0]);
    // Copies the whole mission and not just group 0, so a partial write anywhere in it is noticed.
    const Mission before = m;
    TShipDlg dlg;
    dlg.fill(m, 0);
    dlg.show();
    c.change(dlg);
    // Something valid edited before the failing field must not be stored either.
    edit(dlg, "FGName")->setText("Changed");
    ScopedScriptedPrompt prompt;
    EXPECT_FALSE(dlg.store(m, 0)) << c.what;
    EXPECT_EQ(m, before) << c.what;
    // Exactly one message is expected, so the store must not go on to report later fields.
    // Stopping here also protects the access to element 0 below.
    ASSERT_EQ(prompt.shown.size(), 1) << c.what;
    EXPECT_EQ(prompt.shown[0].kind, "error");
    EXPECT_EQ(prompt.shown[0].text, c.message) << c.what;
    EXPECT_EQ(dlg.pages()->currentIndex(), c.page) << c.what;
    // QWidget::focusWidget gives the child that last received setFocus, even if the window is not
    // active, so the check does not depend on the test window being in the foreground.
    ASSERT_NE(dlg.focusWidget(), nullptr) << c.what;
    EXPECT_EQ(dlg.focusWidget()->objectName(), c.control) << c.what;
}

// Used for numbers out of range and for lists left without a valid choice. Coordinates that cannot
// be read as a number have a different message, which quotes the typed text.
const QString kRange = "Range check error: ";

// Messages count from 1 where the code counts from 0: grid row 2 is Start Point 3. In the category
// rows, the edit is made in the category list but the error belongs to its parameter list. For the
// bonus, -60 / 50 cut to a whole number is -1, so the division cannot hide the sign.
INSTANTIATE_TEST_SUITE_P(
    Fields, ShipDialogFailure,
    ::testing::Values(
        FailureCase{"bonus -60", noPrepare,
                    [](TShipDlg& d) { edit(d, "BonusScore")->setText("-60"); },
                    kRange + "Points for Completing Bonus Goal (Win Conditions page)", "BonusScore",
                    TShipDlg::WinConditions},
        FailureCase{"300 ships", noPrepare,
                    [](TShipDlg& d) { edit(d, "NumShips")->setText("300"); },
                    kRange + "Number of Ships in FG (General page)", "NumShips", TShipDlg::General},
        FailureCase{"craft type list emptied", noPrepare,
                    [](TShipDlg& d) { list(d, "ShipType")->setCurrentIndex(-1); },
                    kRange + "Ship Type (General page)", "ShipType", TShipDlg::General},
        FailureCase{"arrival category 7", noPrepare,
                    [](TShipDlg& d) { list(d, "Depend2")->setCurrentIndex(7); },
                    kRange + "Arrival condition 2 parameter (Arrival page)", "Param2",
                    TShipDlg::Arrival},
        FailureCase{"departure category 8", noPrepare,
                    [](TShipDlg& d) { list(d, "DepartDepend")->setCurrentIndex(8); },
                    kRange + "Departure condition parameter (Departure page)", "DepartParam",
                    TShipDlg::Departure},
        FailureCase{"mothership list emptied", noPrepare,
                    [](TShipDlg& d) {
                        // Index -1 means that no entry is selected, so there is no position to
                        // store.
                        list(d, "ArrMom")->setCurrentIndex(-1);
                        // Leaves the page with the error, so the store has to bring it back before
                        // the user can see the focused list.
                        d.pages()->setCurrentIndex(TShipDlg::Navigation);
                    },
                    kRange + "Arrival Method mothership (Arr/Dep Methods page)", "ArrMom",
                    TShipDlg::ArrDepMethods},
        FailureCase{"order speed 3000", noPrepare,
                    [](TShipDlg& d) { edit(d, "OrdSpeed")->setText("3000"); },
                    kRange + "Order 1, Percent of Full Speed (Orders page)", "OrdSpeed",
                    TShipDlg::Orders},
        FailureCase{"target of the third order under an empty category",
                    [](TFlightGroup& fg) {
                        TOrder o = fg.order(2);
                        // Choosing category 8 later, in the change step, turns this ignored value
                        // into one that is checked, and the store then refuses it.
                        o.setTarget1Param(13); // under "None": kept while untouched
                        fg.setOrder(2, o);
                    },
                    [](TShipDlg& d) {
                        // The selector counts orders from 0, so 2 is the "Order 3" of the message,
                        // whereas dependList(1) belongs to Target 1.
                        d.ordersEditor()->selector()->setCurrentIndex(2);
                        d.ordersEditor()->dependList(1)->setCurrentIndex(8);
                        // Moves to another page with order 3 still selected; the store must return
                        // to the Orders page and name that order.
                        d.pages()->setCurrentIndex(TShipDlg::General);
                    },
                    kRange + "Order 3, Target 1 parameter (Orders page)", "TargParam1",
                    TShipDlg::Orders},
        FailureCase{"letters in a coordinate", noPrepare,
                    [](TShipDlg& d) { d.navGrid()->setCellText(2, 3, "abc"); },
                    "'abc' is not a valid floating point value: Start Point 3, Y Coordinate "
                    "(Navigation page)",
                    "NavGrid", TShipDlg::Navigation},
        FailureCase{
            "an empty coordinate", noPrepare,
            [](TShipDlg& d) { d.navGrid()->setCellText(0, 2, ""); },
            "'' is not a valid floating point value: Start Point 1, X Coordinate (Navigation page)",
            "NavGrid", TShipDlg::Navigation},
        FailureCase{"unknown 20 negative", noPrepare,
                    [](TShipDlg& d) { edit(d, "Unk20")->setText("-1"); },
                    kRange + "Unknown 20 (Unknown page)", "Unk20", TShipDlg::Unknown}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.what);
    }));

// The table above can only see that the grid as a whole has the focus; this checks the cell. It is
// a plain TEST, so the SetUp of the fixture with the same name does not run and the locale is set
// here.
TEST(ShipDialogFailure, FailingCoordinateCellBecomesCurrent) {
    QLocale::setDefault(QLocale::c());
    Mission m = threeShipMission();
    TShipDlg dlg;
    dlg.fill(m, 0);
    // 1e9 is a readable number, so parsing succeeds and the failure comes from the range: times
    // 160 it is 160,000,000,000.
    dlg.navGrid()->setCellText(6, 4, "1e9");
    ScopedScriptedPrompt prompt;
    EXPECT_FALSE(dlg.store(m, 0));
    EXPECT_EQ(prompt.texts(),
              QStringList{"Range check error: Waypoint 3, Z Coordinate (Navigation page)"});
    // Row 6 is Waypoint 3 because the four start points take rows 0 to 3. The cell text calls
    // number columns one higher than currentColumn does, so Z is 4 there and 3 here.
    EXPECT_EQ(dlg.navGrid()->currentRow(), 6);
    EXPECT_EQ(dlg.navGrid()->currentColumn(), 3);
}

TEST(ShipDialogLocale, CoordinatesFollowTheUsersNumberFormat) {
    // Set before the dialog is created and filled, because default-constructed QLocale objects
    // take the default that applies at that moment.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Mission m = threeShipMission();
    m.flightGroups[0].setPointX(0, -80);
    TShipDlg dlg;
    dlg.fill(m, 0);
    EXPECT_EQ(dlg.navGrid()->cellText(0, 2), "-0,50");
    // A decimal comma must be understood on the way back as well: 1,5 x 160 is 240. Reading it by
    // C rules would fail.
    dlg.navGrid()->setCellText(1, 2, "1,5");
    ASSERT_TRUE(dlg.store(m, 0));
    // The untouched "-0,50" must also survive the store, so display and reading have to use the
    // same number format.
    EXPECT_EQ(m.flightGroups[0].PointX(0), -80);
    EXPECT_EQ(m.flightGroups[0].PointX(1), 240);
    // Puts the process-wide default back so that the German format does not carry over into later
    // tests.
    QLocale::setDefault(QLocale::c());
}

} // namespace
