/*
 * Checks the table of orders and the way an order record passes through its editing view.
 * showOrder turns the bytes into texts, lists and selected rows; a test may change that view;
 * storeOrder then lays it over a base record and returns the result. Bytes the view does not show
 * come from the base, so it must be the record the view was made from. Codes that no list holds
 * get an extra entry, which lets an unedited record come back byte for byte, while a view with
 * nothing valid to store throws RangeError.
 */
#include "korvane/mission/orders.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "korvane/mission/mission.h"

namespace korvane {
namespace {

struct OrderCase {
    int code;
    std::string_view name;
    std::string_view rep1;
    std::string_view rep2;
    std::string_view hint;
};

class OrderTableTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderTableTest, NameLabelsAndHint) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(orderName(c.code), c.name);
    EXPECT_EQ(orderRep1Label(c.code), c.rep1);
    EXPECT_EQ(orderRep2Label(c.code), c.rep2);
    EXPECT_EQ(orderHint(c.code), c.hint);
}

// The rows take in both sides of the table's end: 39 is the last order with an entry, and 40 is
// the first to get a made-up name, general labels and an empty hint.
INSTANTIATE_TEST_SUITE_P(
    Orders, OrderTableTest,
    ::testing::Values(
        OrderCase{0, "Hold Station", "Meaningless", "Meaningless",
                  "The flight group is stationary, but not disabled."},
        OrderCase{4, "Rendezvous", "Number of dockings to wait for", "Meaningless",
                  "The flight group flies to its rendezvous point and waits for X number of "
                  "dockings."},
        OrderCase{9, "Unknown ???", "Meaningless", "Meaningless", "Unknown."},
        OrderCase{12, "Board and Give Cargo", "Docking Time - (x5 seconds)",
                  "Number of docking ops to do",
                  "The flight group boards its targets and gives its cargo.  Targets must be "
                  "stationary."},
        OrderCase{18, "Drop Off Craft", "Unknown", "Flight Group to Drop Off",
                  "The flight group drops off the indicated flight group.  See help file for "
                  "more info."},
        OrderCase{28, "Starship Wait", "Time to Wait - (x5 seconds)", "Meaningless",
                  "The starship waits the specified amount of time."},
        OrderCase{39, "Starship Disabled", "Meaningless", "Meaningless",
                  "The starship is disabled."},
        // Past the table: named by code, the labels as before any order is shown.
        OrderCase{40, "Order 40", "Num 1 Repeats - Unkown Function",
                  "Num 2 Repeats - Unkown Function", ""},
        OrderCase{255, "Order 255", "Num 1 Repeats - Unkown Function",
                  "Num 2 Repeats - Unkown Function", ""}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.code, p.name);
    }));

TEST(Orders, TableAndListHoldFortyOrders) {
    EXPECT_EQ(orderTable().size(), 40u);
    std::vector<std::string> list = orderNameList();
    ASSERT_EQ(list.size(), 40u);
    for (int code = 0; code < 40; ++code)
        EXPECT_EQ(list[code], orderName(code));
    // The lookup gives null just past either end, so a caller has to test the pointer before using
    // it.
    EXPECT_EQ(findOrder(40), nullptr);
    EXPECT_EQ(findOrder(-1), nullptr);
}

// Rows count from 1. Entry 7 reads "Next Order" in rows 1 and 3 and "Next Ship" in rows 2 and 4;
// the other nine entries are those of the general category list. A row outside 1 to 4 throws.
TEST(Orders, TargetCategoryListsNameEntrySevenByRow) {
    std::vector<std::string> categories = codes::category.list();
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        std::vector<std::string> list = targetCategoryList(row);
        ASSERT_EQ(list.size(), 10u);
        EXPECT_EQ(list[7], row % 2 == 1 ? "Next Order" : "Next Ship");
        for (int k = 0; k < 10; ++k) {
            if (k != 7) {
                EXPECT_EQ(list[k], categories[k]);
            }
        }
    }
    EXPECT_THROW(targetCategoryList(0), RangeError);
    EXPECT_THROW(targetCategoryList(5), RangeError);
}

class OrderTargetTest : public ::testing::Test {
protected:
    // Three flight group lines, then the six IFF names. Group parameters 0 to 2 therefore have an
    // entry of their own, and 3 is the first that does not.
    MissionNames names{{"(1) Rebel X-Wing Red", "(2) Rebel Y-Wing Gold", "(1) Imperial Tug T*"},
                       {"Rebel", "Imperial", "IFF 3", "IFF 4", "IFF 5", "IFF 6"}};
};

TEST_F(OrderTargetTest, CategorySevenHasItsOwnElevenEntries) {
    EXPECT_EQ(
        orderTargetList(depend::Unknown7, names),
        (std::vector<std::string>{"Unk 00", "Unk 01", "Unk 02", "Unk 03", "Unk 04", "Unk 05",
                                  "Unk 06", "the special ship in", "Unk 08", "Unk 09", "Unk 10"}));
    EXPECT_TRUE(orderTargetList(depend::Unknown8, names).empty());
}

TEST_F(OrderTargetTest, OtherCategoriesMatchTheConditionLists) {
    // 7 is left out of the loop because orders have their own list for it, checked in the test
    // above.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(orderTargetList(c, names), conditionParameterList(c, names));
    }
}

TEST_F(OrderTargetTest, FlightGroupTargetTwoShowsTheThirdLine) {
    TOrder order;
    order.setTarget1Depend(depend::FlightGroup);
    // Parameters count from 0, so 2 picks the third line, star included.
    order.setTarget1Param(2);
    OrderView view = showOrder(order, names);
    EXPECT_EQ(view.rows[0].targets[view.rows[0].target], "(1) Imperial Tug T*");
}

// Each row gets a different category, so a row that read its neighbour's bytes would look up the
// wrong list and show another text.
TEST_F(OrderTargetTest, RowsReadTheirOwnBytes) {
    TOrder order;
    order.setOrder(7);
    order.setTarget1Depend(1);
    order.setTarget1Param(0);
    order.setTarget2Depend(2);
    order.setTarget2Param(52);
    order.setTarget3Depend(5);
    order.setTarget3Param(1);
    order.setTarget4Depend(7);
    order.setTarget4Param(7);
    OrderView view = showOrder(order, names);
    EXPECT_EQ(view.rows[0].depend, 1);
    EXPECT_EQ(view.rows[1].targets[view.rows[1].target], "Star Destroyers");
    EXPECT_EQ(view.rows[2].targets[view.rows[2].target], "Imperial");
    EXPECT_EQ(view.rows[3].targets[view.rows[3].target], "the special ship in");
}

TEST_F(OrderTargetTest, ShowThenStorePassesUninterpretedBytesThrough) {
    TOrder order;
    // Rising values from 0xA0 fill the record first, so a byte that the view neither shows nor
    // takes from the base would differ in the final comparison. The setters below then put codes
    // with real entries into the fields the view does interpret.
    for (std::size_t i = 0; i < TOrder::Size; ++i)
        order.raw[i] = static_cast<std::uint8_t>(0xA0 + i);
    order.setOrder(12);
    order.setSpeed(7);
    order.setRep1(3);
    order.setRep2(100);
    for (int r = 1; r <= 4; ++r) {
        order.setTargetDepend(r, static_cast<std::uint8_t>(r == 4 ? 9 : r));
        order.setTargetParam(r, static_cast<std::uint8_t>(r - 1));
    }
    OrderView view = showOrder(order, names);
    EXPECT_EQ(view.speed, "70");
    EXPECT_EQ(view.rep1, "3");
    EXPECT_EQ(view.rep2, "100");
    EXPECT_EQ(storeOrder(view, order, names), order);
}

// Text fields are read leniently: speed "55" is stored as 5, a tenth with the rest cut off, and an
// empty repeat count as 0. Row 4 is rebuilt for another category and no target is picked
// afterwards, so its first entry, 0, is what gets stored.
TEST_F(OrderTargetTest, EditedControlsAreStored) {
    TOrder order;
    OrderView view = showOrder(order, names);
    view.order = 4;
    view.speed = "55";
    view.rep1 = "";
    view.rep2 = "9";
    view.rows[1].rebuild(depend::IffCode, names);
    view.rows[1].target = 5;
    view.rows[3].rebuild(depend::Unknown7, names);
    TOrder stored = storeOrder(view, order, names);
    EXPECT_EQ(stored.Order(), 4);
    EXPECT_EQ(stored.Speed(), 5);
    EXPECT_EQ(stored.Rep1(), 0);
    EXPECT_EQ(stored.Rep2(), 9);
    EXPECT_EQ(stored.Target2Depend(), depend::IffCode);
    EXPECT_EQ(stored.Target2Param(), 5);
    EXPECT_EQ(stored.Target4Depend(), depend::Unknown7);
    EXPECT_EQ(stored.Target4Param(), 0);
}

struct BadViewCase {
    const char* label;
    void (*spoil)(OrderView&, const MissionNames&);
};

// Takes the names from the order fixture and the bad view from the parameter, which is why it
// inherits from both.
class OrderStoreFailureTest : public OrderTargetTest,
                              public ::testing::WithParamInterface<BadViewCase> {};

TEST_P(OrderStoreFailureTest, RangeErrorLeavesBaseUntouched) {
    TOrder order;
    // 42 is a marker: if a failed store had already written to the base, this value could have
    // been replaced by the view's.
    order.setRep1(42);
    OrderView view = showOrder(order, names);
    GetParam().spoil(view, names);
    EXPECT_THROW(storeOrder(view, order, names), RangeError);
    EXPECT_EQ(order.Rep1(), 42);
}

// Each row spoils one field. "2560" is 256 after the division by ten, one more than a byte holds,
// and "-10" becomes -1. The last two rows rebuild a target list that has no entries, category 8
// and flight groups without any names, so there is no target to store.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderStoreFailureTest,
    ::testing::Values(
        BadViewCase{"noOrder", [](OrderView& v, const MissionNames&) { v.order = kNoSelection; }},
        BadViewCase{"speedTooLarge", [](OrderView& v, const MissionNames&) { v.speed = "2560"; }},
        BadViewCase{"speedNegative", [](OrderView& v, const MissionNames&) { v.speed = "-10"; }},
        BadViewCase{"repTooLarge", [](OrderView& v, const MissionNames&) { v.rep2 = "256"; }},
        BadViewCase{"category8",
                    [](OrderView& v, const MissionNames& n) { v.rows[2].rebuild(8, n); }},
        BadViewCase{"noFlightGroups",
                    [](OrderView& v, const MissionNames&) { v.rows[0].rebuild(1, {}); }}),
    [](const auto& info) { return std::string(info.param.label); });

// An extra entry goes after the real ones and is selected. Group 3 lands at index 3 behind the
// three lines, and 13 under "None" at index 1 behind its single entry. Category 10 is past the ten
// listed, so the category gets the extra and its parameter 200 is the whole target list.
TEST_F(OrderTargetTest, StoredCodesPastTheListsShowAnExtraEntryAndStoreBack) {
    TOrder order;
    order.setOrder(40);
    order.setTarget1Depend(1);
    order.setTarget1Param(3); // one past the last flight group
    order.setTarget2Depend(10);
    order.setTarget2Param(200);
    order.setTarget3Depend(0);
    order.setTarget3Param(13); // under "None"
    OrderView view = showOrder(order, names);
    EXPECT_EQ(view.order, kOrderCount);
    EXPECT_EQ(view.orderExtra, "Order 40");
    EXPECT_EQ(view.rows[0].target, 3);
    EXPECT_EQ(view.rows[0].targets.back(), "3");
    EXPECT_EQ(view.rows[1].depend, 10);
    EXPECT_EQ(view.rows[1].dependExtra, "Category 10");
    EXPECT_EQ(view.rows[1].targets, std::vector<std::string>{"200"});
    EXPECT_EQ(view.rows[2].targets, (std::vector<std::string>{"None", "13"}));
    EXPECT_EQ(view.rows[2].target, 1);
    EXPECT_EQ(storeOrder(view, order, names), order);
    // A real entry picked instead stores its own code.
    view.rows[2].target = 0;
    view.order = 3;
    TOrder stored = storeOrder(view, order, names);
    EXPECT_EQ(stored.Target3Param(), 0);
    EXPECT_EQ(stored.Order(), 3);
    // Row 2 was not edited, so its extra entry still stores 200 while the other fields change.
    EXPECT_EQ(stored.Target2Param(), 200);
}

struct SpeedCase {
    std::string text;
    int stored;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of SpeedCase. The quotes keep an empty text visible in a failure message.
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class OrderSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(OrderSpeedTest, EnteredSpeedIsStoredAsATenth) {
    EXPECT_EQ(orderSpeedFromText(GetParam().text), GetParam().stored);
}

// Division cuts towards zero, so "9" and "-9" both give 0 and "2559" still fits as 255. Text that
// is empty or no number gives 10, the same as "100".
INSTANTIATE_TEST_SUITE_P(Cases, OrderSpeedTest,
                         ::testing::Values(SpeedCase{"100", 10}, SpeedCase{"55", 5},
                                           SpeedCase{"", 10}, SpeedCase{"fast", 10},
                                           SpeedCase{"9", 0}, SpeedCase{"-9", 0},
                                           SpeedCase{"2559", 255}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             // The index goes in along with the text because test names must be
                             // unique and may not be empty or hold a minus sign, which rules out
                             // "" and "-9" as they stand.
                             return caseName(i, p.text);
                         }));

TEST(OrderSpeed, ShownTimesTen) {
    EXPECT_EQ(orderSpeedText(10), "100");
    EXPECT_EQ(orderSpeedText(5), "50");
    EXPECT_EQ(orderSpeedText(255), "2550");
    // Showing and reading again is stable for a stored value, but not for typed text: "55" is
    // stored as 5 and comes back as "50".
    EXPECT_EQ(orderSpeedFromText(orderSpeedText(5)), 5);
}

} // namespace
} // namespace korvane
