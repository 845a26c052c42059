#pragma once
// Order codes of TOrder and the target rows of the orders editor.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvane/mission/conditions.h"
#include "korvane/mission/flight_group.h"

namespace korvane {

struct OrderInfo {
    std::string_view name;
    std::string_view rep1Label; // what Rep1 means for this order
    std::string_view rep2Label;
    std::string_view hint;
};

inline constexpr int kOrderCount = 40;
inline constexpr int kTargetCount = 4;
// What the parameter labels read before any order is shown.
inline constexpr std::string_view kRep1DefaultLabel = "Num 1 Repeats - Unkown Function";
inline constexpr std::string_view kRep2DefaultLabel = "Num 2 Repeats - Unkown Function";

std::span<const OrderInfo> orderTable();
const OrderInfo* findOrder(int code);      // nullptr past the end
std::string orderName(int code);           // "Order 40" for an unknown code
std::string_view orderRep1Label(int code); // the default label for an unknown code
std::string_view orderRep2Label(int code);
std::string_view orderHint(int code);     // empty for an unknown code
std::vector<std::string> orderNameList(); // the 40 entries of OrderList

// Category list of target row 1..4: the ten categories, entry 7 "Next Order" (rows 1, 3)
// or "Next Ship" (rows 2, 4). RangeError for another row.
std::vector<std::string> targetCategoryList(int row);
// Target list of a category: as the condition parameters, but category 7 has the
// eleven "Unk 00" .. "Unk 10" entries (7 is "the special ship in").
std::vector<std::string> orderTargetList(int category, const MissionNames& names);

// Speed is stored as a tenth: shown x 10, entered with default 100 and divided by 10.
std::string orderSpeedText(std::uint8_t speed);
std::uint8_t orderSpeedFromText(std::string_view text);

// One target row as list positions.
struct TargetRow {
    int depend = kNoSelection;
    int target = kNoSelection;
    // When shown, ends with the extra entry of a target byte the list has no entry for.
    std::vector<std::string> targets;
    std::string dependExtra; // the category list's extra entry, "" when none

    void rebuild(int category, const MissionNames& names);
};

// The orders editor's controls for one slot, without widgets.
struct OrderView {
    int order = kNoSelection;
    std::string orderExtra; // OrderList's extra entry for a code past the 40 orders
    std::string speed;
    std::string rep1;
    std::string rep2;
    std::array<TargetRow, kTargetCount> rows; // rows 1 to 4
};

// A code past a list is shown as that list's extra entry, selected.
OrderView showOrder(const TOrder& order, const MissionNames& names);

// Which controls of a view still stand as showOrder(base, names) showed them.
struct UntouchedOrder {
    bool order, speed, rep1, rep2;
    std::array<bool, kTargetCount> depend, target;
};
UntouchedOrder untouchedOrder(const OrderView& view, const TOrder& base, const MissionNames& names);

// Stores into a copy of base, the order the view was shown from (so OrdUnk4, OrdUnk5,
// Word10, Word16 pass through, and so does every byte whose control is untouched).
// RangeError for a changed list without selection or a number outside 0..255.
TOrder storeOrder(const OrderView& view, const TOrder& base, const MissionNames& names);

} // namespace korvane
