// The "Orders" page of the Ship Editor: slots over a working copy, target lists, labels.
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "case_name.h"
#include "editors/orders_editor.h"
#include "editors/ship_dialog.h"
#include "ship_test_support.h"
#include "ui/modal.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using namespace korvane::test;

namespace {

// Each test starts with the ship editor filled from flight group 0, whose three order slots hold
// values that tell them apart.
class OrdersEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The number texts compared in the tests would otherwise depend on the locale of the
        // machine.
        QLocale::setDefault(QLocale::c());
        TFlightGroup& fg = m.flightGroups[0];
        for (int k = 0; k < 3; ++k) {
            TOrder o;
            // The slots get orders 2, 3 and 4 and their own unknown bytes, so a slot stored in the
            // wrong place is noticed.
            o.setOrder(static_cast<std::uint8_t>(2 + k));
            o.setSpeed(static_cast<std::uint8_t>(k == 0 ? 10 : 4));
            o.setRep1(static_cast<std::uint8_t>(k));
            o.setOrdUnk4(static_cast<std::uint8_t>(0xA0 + k));
            o.setOrdUnk5(static_cast<std::uint8_t>(0xB0 + k));
            // Both words start as something other than 1, which makes it visible that a store sets
            // them to 1.
            o.setWord10(0x0102);
            o.setWord16(0x0304);
            fg.setOrder(k, o);
        }
        // The editor works on a copy taken here, so the orders must be in the mission before this
        // call. A test that changes m later has to fill again.
        dlg.fill(m, 0);
        orders = dlg.ordersEditor();
    }
    QLabel* label(const char* name) { return control<QLabel>(dlg, name); }

    Mission m = threeShipMission();
    TShipDlg dlg;
    // Belongs to dlg; the tests must not delete it.
    OrdersEditor* orders = nullptr;
};

TEST_F(OrdersEditorTest, OpeningShowsOrderOne) {
    EXPECT_EQ(orders->selector()->currentText(), "Order 1");
    EXPECT_EQ(orders->shownSlot(), 0);
    EXPECT_EQ(orders->orderList()->currentText(), "Circle");
    // Speed is stored in tenths of full speed, so 10 appears as 100 percent.
    EXPECT_EQ(edit(dlg, "OrdSpeed")->text(), "100");
    EXPECT_EQ(label("Label41")->text(), "Number of Loops");
    EXPECT_EQ(label("Label42")->text(), "Meaningless");
    EXPECT_EQ(label("OrderHintText")->text(),
              "The flight group circles through its waypoints and fires at its targets.");
}

struct LabelCase {
    int order;
    const char* rep1;
    const char* rep2;
    const char* hint;
};

// OrdersEditorTest already derives from Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in Test a second time.
class OrderLabels : public OrdersEditorTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(OrderLabels, ChoosingAnOrderShowsItsLabelsAndHint) {
    const LabelCase& c = GetParam();
    // The list is in code order, so the index chosen is the order code.
    orders->orderList()->setCurrentIndex(c.order);
    EXPECT_EQ(label("Label41")->text(), c.rep1);
    EXPECT_EQ(label("Label42")->text(), c.rep2);
    EXPECT_EQ(label("OrderHintText")->text(), c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OrderLabels,
    ::testing::Values(
        LabelCase{
            4, "Number of dockings to wait for", "Meaningless",
            "The flight group flies to its rendezvous point and waits for X number of dockings."},
        LabelCase{
            18, "Unknown", "Flight Group to Drop Off",
            "The flight group drops off the indicated flight group.  See help file for more info."},
        LabelCase{31, "Docking Time - (x5 seconds)", "Number of docking ops to do",
                  "The starship boards its targets.  Targets must be stopped."}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName("Order", p.order);
    }));

TEST_F(OrdersEditorTest, SwitchingSlotsKeepsEditsAndCancelDiscardsThem) {
    // Slot 1 holds speed 4, shown as 40.
    orders->selector()->setCurrentIndex(1);
    EXPECT_EQ(edit(dlg, "OrdSpeed")->text(), "40");
    edit(dlg, "OrdSpeed")->setText("30");
    edit(dlg, "Rep1")->setText("7");
    orders->orderList()->setCurrentIndex(19);
    // The category has to be set before the target, because choosing a category rebuilds the
    // target list and selects its first entry.
    orders->dependList(3)->setCurrentIndex(5);
    orders->targetList(3)->setCurrentIndex(4);
    orders->selector()->setCurrentIndex(2);
    // Slot 2 shows its own order 4 and not the 19 just chosen for slot 1.
    EXPECT_EQ(orders->orderList()->currentIndex(), 4);
    orders->selector()->setCurrentIndex(1);
    EXPECT_EQ(edit(dlg, "OrdSpeed")->text(), "30");
    EXPECT_EQ(edit(dlg, "Rep1")->text(), "7");
    EXPECT_EQ(orders->orderList()->currentText(), "Wait");
    EXPECT_EQ(orders->targetList(3)->currentText(), "IFF 5");
    // The edit is already in the working copy at this point, though the mission has not been
    // stored to.
    EXPECT_EQ(orders->working()[1].Order(), 19);

    const Mission before = m;
    // Stands in for the modal loop: editShip gets the result of an immediate Cancel without anyone
    // at the keyboard.
    ScopedDialogExecutor run([](QDialog& d) {
        d.reject();
        return d.result();
    });
    EXPECT_FALSE(editShip(dlg, m, 0)); // a fresh opening edits again and cancels
    EXPECT_EQ(m, before);
}

TEST_F(OrdersEditorTest, OkStoresEverySlotAndPassesTheUnknownBytes) {
    orders->selector()->setCurrentIndex(2);
    // 55 percent is stored as 5, the remainder being dropped.
    edit(dlg, "OrdSpeed")->setText("55");
    // An empty repeat count is stored as 0, unlike an empty speed.
    edit(dlg, "Rep2")->setText("");
    orders->dependList(3)->setCurrentIndex(5);
    orders->targetList(3)->setCurrentIndex(4);
    orders->dependList(4)->setCurrentIndex(3);
    orders->targetList(4)->setCurrentIndex(6);
    ASSERT_TRUE(dlg.store(m, 0));
    const TFlightGroup& fg = m.flightGroups[0];
    const TOrder o = fg.order(2);
    EXPECT_EQ(o.Speed(), 5);
    EXPECT_EQ(o.Rep2(), 0);
    // Targets 3 and 4 live at bytes 6 to 9, depends first.
    EXPECT_EQ(o.raw[6], 5);
    // Row 3 has category 5 and target 4, row 4 has category 3 and target 6, so the four bytes read
    // 5, 3, 4, 6. Four different values reveal a swapped pair.
    EXPECT_EQ(o.raw[7], 3);
    EXPECT_EQ(o.raw[8], 4);
    EXPECT_EQ(o.raw[9], 6);
    // The unknown bytes keep their value in each slot, but both words become 1 even in slots that
    // were never shown.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(fg.order(k).OrdUnk4(), 0xA0 + k);
        EXPECT_EQ(fg.order(k).OrdUnk5(), 0xB0 + k);
        EXPECT_EQ(fg.order(k).Word10(), 1);
        EXPECT_EQ(fg.order(k).Word16(), 1);
    }
    EXPECT_EQ(fg.order(1).Speed(), 4);
    EXPECT_EQ(fg.order(0).Speed(), 10);
}

TEST_F(OrdersEditorTest, AnEmptySpeedStoresFullSpeed) {
    // An empty speed means full speed, 10, and not 0. Slot 1 could not show this, since its speed
    // is 4; slot 0 starts at 10, so the stored value must also not change.
    edit(dlg, "OrdSpeed")->clear();
    ASSERT_TRUE(dlg.store(m, 0));
    EXPECT_EQ(m.flightGroups[0].order(0).Speed(), 10);
}

TEST_F(OrdersEditorTest, TargetRowsOneAndTwoNameEntrySevenApartButListTheSame) {
    EXPECT_EQ(orders->dependList(1)->itemText(7), "Next Order");
    EXPECT_EQ(orders->dependList(2)->itemText(7), "Next Ship");
    EXPECT_EQ(orders->dependList(1)->itemText(9), "Miscellaneous");
    for (int row : {1, 2}) {
        // Entry 7 is named differently in the two rows, yet it must offer the same 11 targets,
        // with the first one selected.
        orders->dependList(row)->setCurrentIndex(7);
        QStringList targets = entries(orders->targetList(row));
        ASSERT_EQ(targets.size(), 11);
        EXPECT_EQ(targets[0], "Unk 00");
        EXPECT_EQ(targets[7], "the special ship in");
        EXPECT_EQ(targets[10], "Unk 10");
        EXPECT_EQ(orders->targetList(row)->currentIndex(), 0);
    }
    // Category 8 has no targets, so there is nothing valid to store. The store has to fail and put
    // the focus on the empty list of that row.
    orders->dependList(2)->setCurrentIndex(8);
    EXPECT_EQ(orders->targetList(2)->count(), 0);
    ScopedScriptedPrompt prompt;
    EXPECT_FALSE(dlg.store(m, 0));
    EXPECT_EQ(dlg.focusWidget()->objectName(), "TargParam2");
}

TEST_F(OrdersEditorTest, FlightGroupTargetShowsItsLine) {
    // Sets target 1 of slot 1 to category 1, the flight groups, and index 2, the third group. The
    // second fill is needed because the dialog took its copy in SetUp.
    TOrder o = m.flightGroups[0].order(1);
    o.setTargetDepend(1, 1);
    o.setTargetParam(1, 2);
    m.flightGroups[0].setOrder(1, o);
    dlg.fill(m, 0);
    orders->selector()->setCurrentIndex(1);
    EXPECT_EQ(orders->targetList(1)->count(), 3);
    EXPECT_EQ(orders->targetList(1)->currentText(), "(4) Rebel TIE Bomber Gamma");
}

TEST_F(OrdersEditorTest, AFailingSlotSwitchStaysOnTheSlotAndStoresNothing) {
    const auto working = orders->working();
    // Rep1 is valid and the speed is not: 3000 / 10 = 300 does not fit a byte. The working copy
    // must stay as it was, so Rep1 may not be taken over by itself either.
    edit(dlg, "Rep1")->setText("12");
    edit(dlg, "OrdSpeed")->setText("3000");
    ScopedScriptedPrompt prompt;
    orders->selector()->setCurrentIndex(1);
    EXPECT_EQ(prompt.texts(),
              QStringList{"Range check error: Order 1, Percent of Full Speed (Orders page)"});
    EXPECT_EQ(orders->selector()->currentIndex(), 0);
    EXPECT_EQ(orders->shownSlot(), 0);
    EXPECT_EQ(orders->working(), working);
    EXPECT_EQ(dlg.focusWidget()->objectName(), "OrdSpeed");
    // The edit keeps the 12 even though the working copy does not have it yet. Once the speed is
    // mended, the next switch takes in both values.
    EXPECT_EQ(edit(dlg, "Rep1")->text(), "12");
    edit(dlg, "OrdSpeed")->setText("20");
    orders->selector()->setCurrentIndex(1);
    EXPECT_EQ(orders->shownSlot(), 1);
    EXPECT_EQ(orders->working()[0].Rep1(), 12);
    EXPECT_EQ(orders->working()[0].Speed(), 2);
}

TEST_F(OrdersEditorTest, AnOrderPastTheTableShowsItsCodeAndCanBeKeptOrReplaced) {
    TOrder o = m.flightGroups[0].order(0);
    // The table ends at 39, so 45 has no entry of its own.
    o.setOrder(45);
    m.flightGroups[0].setOrder(0, o);
    ScopedScriptedPrompt prompt;
    dlg.fill(m, 0);
    EXPECT_TRUE(prompt.shown.isEmpty());
    // The unknown code gets one extra entry at the end, at index kOrderCount. The index therefore
    // differs from the code here, and storing must still give 45.
    EXPECT_EQ(orders->orderList()->count(), kOrderCount + 1);
    EXPECT_EQ(orders->orderList()->currentIndex(), kOrderCount);
    EXPECT_EQ(orders->orderList()->currentText(), "Order 45");
    EXPECT_EQ(label("Label41")->text(), "Num 1 Repeats - Unkown Function");
    EXPECT_EQ(label("OrderHintText")->text(), "");
    // Slot 2 and back: the code survives the working copy.
    orders->selector()->setCurrentIndex(1);
    orders->selector()->setCurrentIndex(0);
    EXPECT_EQ(orders->orderList()->currentText(), "Order 45");
    ASSERT_TRUE(dlg.store(m, 0));
    EXPECT_EQ(m.flightGroups[0].order(0).Order(), 45);
    dlg.fill(m, 0);
    // 39 is the last entry of the table, right before the extra one, so an index off by one would
    // show.
    orders->orderList()->setCurrentIndex(39);
    ASSERT_TRUE(dlg.store(m, 0));
    EXPECT_EQ(m.flightGroups[0].order(0).Order(), 39);
    // The next opening has no extra entry left over.
    dlg.fill(m, 0);
    EXPECT_EQ(orders->orderList()->count(), kOrderCount);
}

} // namespace
