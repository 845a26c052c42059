/*
 * Translates order records into what the orders editor shows and back again, and supplies the
 * order names, labels and hints it needs. Lookups by code go through one table whose position is
 * the order code. Showing an order turns its bytes into list positions and texts, adding an extra
 * entry where a byte has no place in its list. Storing shows the base order again, compares the
 * two views and writes just the fields that differ, so bytes the lists cannot express survive an
 * edit elsewhere in the order.
 */
#include "korvane/mission/orders.h"

#include "korvane/core/error.h"
#include "korvane/mission/coordinates.h"

namespace korvane {

namespace {

// Columns: name, Rep1 label, Rep2 label, hint.
constexpr std::array<OrderInfo, kOrderCount> kOrders{{
    {"Hold Station", "Meaningless", "Meaningless",
     "The flight group is stationary, but not disabled."}, // 0
    {"Go Home", "Meaningless", "Meaningless",
     "The flight group returns to its mothership or enters hyperspace."}, // 1
    {"Circle", "Number of Loops", "Meaningless",
     "The flight group circles through its waypoints and fires at its targets."}, // 2
    {"Circle and Evade", "Number of Loops", "Meaningless",
     "The flight group circles through its waypoints, fires at targets, and evades "
     "enemy fire."}, // 3
    {"Rendezvous", "Number of dockings to wait for", "Meaningless",
     "The flight group flies to its rendezvous point and waits for X number of "
     "dockings."}, // 4
    {"Await Boarding (Disabled)", "Meaningless", "Meaningless",
     "The flight group is disabled."}, // 5
    {"Await Boarding (Disabled) 2", "Meaningless", "Meaningless",
     "The flight group is disabled."},                                                        // 6
    {"Attack Target", "Meaningless", "Meaningless", "The flight group attacks its targets."}, // 7
    {"Attack Escorters", "Meaningless", "Meaningless",
     "The flight group attacks flight groups with orders to escort."},                 // 8
    {"Unknown ???", "Meaningless", "Meaningless", "Unknown."},                         // 9
    {"Escort", "Meaningless", "Meaningless", "The flight group escorts its targets."}, // 10
    {"Disable Target", "Meaningless", "Meaningless",
     "The flight group disables its targets."}, // 11
    {"Board and Give Cargo", "Docking Time - (x5 seconds)", "Number of docking ops to do",
     "The flight group boards its targets and gives its cargo.  Targets must be "
     "stationary."}, // 12
    {"Board and Take Cargo", "Docking Time - (x5 seconds)", "Number of docking ops to do",
     "The flight group boards its targets and takes their cargo.  Targets must be "
     "stationary."}, // 13
    {"Board and Exchange Cargo", "Docking Time - (x5 seconds)", "Number of docking ops to do",
     "The flight group boards its targets and exchanges cargo.  Targets must be "
     "stationary."}, // 14
    {"Board and Capture", "Docking Time - (x5 seconds)", "Number of docking ops to do",
     "The flight group boards its targets and captures them.  Targets must be "
     "disabled."}, // 15
    {"Board and Contact", "Docking Time - (x5 seconds)", "Number of docking ops to do",
     "The flight group boards its target and contacts it.  Targets must be "
     "disabled."}, // 16
    {"Pick Up Craft", "Docking Time - (x5 seconds)", "Number of docking ops to do",
     "The flight group picks up its target.  Targets must be stationary."}, // 17
    {"Drop Off Craft", "Unknown", "Flight Group to Drop Off",
     "The flight group drops off the indicated flight group.  See help file for more "
     "info."}, // 18
    {"Wait", "Time to Wait - (x5 seconds)", "Meaningless",
     "The flight group waits for the specified amount of time."}, // 19
    {"Wait 2", "Time to Wait - (x5 seconds)", "Meaningless",
     "The flight group waits for the specified amount of time."}, // 20
    {"Starship Circle", "Number of Loops", "Meaningless",
     "The starship circles through its waypoints and fires at its targets."}, // 21
    {"Starship Wait Return", "Meaningless", "Meaningless",
     "The starship waits for all flight groups with it specified as mothership to "
     "reboard itself."}, // 22
    {"Starship Wait Create", "Meaningless", "Meaningless",
     "The starship waits until all flight groups with it designated mothership "
     "arrive."}, // 23
    {"Starship Protect", "Meaningless", "Meaningless",
     "The starship flies through its waypoints and fires at craft that have attacked "
     "its targets."}, // 24
    {"Starship Protect II", "Meaningless", "Meaningless",
     "The starship flies through its waypoints and fires at craft that have attacked "
     "its targets."}, // 25
    {"Starship Attack", "Meaningless", "Meaningless",
     "The starship flies through its waypoints and attacks its targets."}, // 26
    {"Starship Disable", "Meaningless", "Meaningless",
     "The starship flies through its waypoints and disables its targets."}, // 27
    {"Starship Wait", "Time to Wait - (x5 seconds)", "Meaningless",
     "The starship waits the specified amount of time."},                                  // 28
    {"Starship Go Home", "Meaningless", "Meaningless", "The starship enters hyperspace."}, // 29
    {"Starship Wait 2", "Time to Wait - (x5 seconds)", "Meaningless",
     "The starship waits the specified amount of time."}, // 30
    {"Starship Board", "Docking Time - (x5 seconds)", "Number of docking ops to do",
     "The starship boards its targets.  Targets must be stopped."}, // 31
    {"Starship Board and Repair", "Docking Time - (x5 seconds)", "Number of docking ops to do",
     "The starship boards its targets and repairs their systems.  Targets must be "
     "stopped."}, // 32
    {"Starship Hold Station", "Meaningless", "Meaningless",
     "The starship sits still and shoots at its targets."}, // 33
    {"Starship Hold Station 2", "Meaningless", "Meaningless",
     "The starship sits still and shoots at its targets."},                                 // 34
    {"Starship Fly Home", "Meaningless", "Meaningless", "The starship enters hyperspace."}, // 35
    {"Starship Evade Waypoint", "Meaningless", "Meaningless",
     "The starship circles waypoint one."}, // 36
    {"Starship Evade Waypoint II", "Meaningless", "Meaningless",
     "The starship circles waypoint one."}, // 37
    {"Starship Rendezvous", "Meaningless", "Meaningless",
     "The starship flies to waypoint one and rendezvouses with other craft."},        // 38
    {"Starship Disabled", "Meaningless", "Meaningless", "The starship is disabled."}, // 39
}};

// Order targets give category 7 entries of their own, unlike conditions.
constexpr std::array<std::string_view, 11> kTargetUnknown{
    "Unk 00", "Unk 01", "Unk 02", "Unk 03", "Unk 04", "Unk 05", "Unk 06", "the special ship in",
    "Unk 08", "Unk 09", "Unk 10"};

} // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and an entry's
// position is its order code.
std::span<const OrderInfo> orderTable() {
    return kOrders;
}

// The name, label and hint functions below all look codes up here, so nullptr for a code outside
// the table is what sends them to their fallbacks. Inserting or removing a row of the table would
// shift the meaning of every later code.
const OrderInfo* findOrder(int code) {
    if (code < 0 || code >= kOrderCount)
        return nullptr;
    return &kOrders[static_cast<std::size_t>(code)];
}

// A code without a table row still gets a text instead of an error, so this can be called with
// whatever byte a mission holds.
std::string orderName(int code) {
    const OrderInfo* info = findOrder(code);
    return info ? std::string(info->name) : unknownCodeText("Order", code);
}

std::string_view orderRep1Label(int code) {
    const OrderInfo* info = findOrder(code);
    return info ? info->rep1Label : kRep1DefaultLabel;
}

std::string_view orderRep2Label(int code) {
    const OrderInfo* info = findOrder(code);
    return info ? info->rep2Label : kRep2DefaultLabel;
}

// An unknown code gives an empty hint, where the label functions above give default labels.
std::string_view orderHint(int code) {
    const OrderInfo* info = findOrder(code);
    return info ? info->hint : std::string_view{};
}

// List position and order code are the same number here: "Escort" is entry 10 and code 10. Sorting
// or filtering this list would break showOrder and storeOrder, which use the position as the byte.
std::vector<std::string> orderNameList() {
    std::vector<std::string> list;
    list.reserve(kOrderCount);
    for (const OrderInfo& info : kOrders)
        list.emplace_back(info.name);
    return list;
}

// Rows count from 1, like the targets of a TOrder, so a zero-based loop index raises RangeError on
// its first pass.
std::vector<std::string> targetCategoryList(int row) {
    if (row < 1 || row > kTargetCount)
        throw RangeError();
    return codes::dependWords(row).list();
}

// Only category 7 differs from the lists that conditions use. Its entry 7 is "the special ship
// in", so the position in this list is again the byte to store.
std::vector<std::string> orderTargetList(int category, const MissionNames& names) {
    if (category == depend::Unknown7)
        return {kTargetUnknown.begin(), kTargetUnknown.end()};
    return conditionParameterList(category, names);
}

// The byte is widened to int before multiplying, so 255 shows as "2550" and does not wrap.
std::string orderSpeedText(std::uint8_t speed) {
    return std::to_string(speed * 10);
}

// The integer division drops the last digit: "57" becomes 5, which orderSpeedText then shows as
// "50". The range test comes after the division, on the value that is stored.
std::uint8_t orderSpeedFromText(std::string_view text) {
    return toByte(integerText(text, 100) / 10);
}

// Refills the row for a newly chosen category. The depend assigned first is the member, which
// hides the namespace of that name, and the next line reads it to choose the list. The old target
// is dropped for the first entry, since its position meant something else in the old list; with no
// category or an empty list nothing is selected.
void TargetRow::rebuild(int category, const MissionNames& names) {
    depend = listPosition(category, codes::category.size());
    targets = depend == kNoSelection ? std::vector<std::string>{} : orderTargetList(depend, names);
    target = targets.empty() ? kNoSelection : 0;
}

// Works for any byte values: the ones outside a list are shown as an extra entry, so opening an
// order does not alter it.
OrderView showOrder(const TOrder& order, const MissionNames& names) {
    OrderView view;
    view.order = extraListPosition(order.Order(), kOrderCount);
    view.orderExtra = extraEntryFor(order.Order(), kOrderCount);
    // extraEntryFor decides here only whether an extra entry is needed; its wording is replaced by
    // the one orderName uses.
    if (!view.orderExtra.empty())
        view.orderExtra = orderName(order.Order());
    view.speed = orderSpeedText(order.Speed());
    view.rep1 = std::to_string(order.Rep1());
    view.rep2 = std::to_string(order.Rep2());
    for (int r = 1; r <= kTargetCount; ++r) {
        TargetRow& row = view.rows[static_cast<std::size_t>(r - 1)];
        const int category = order.targetDepend(r);
        row.depend = extraListPosition(category, codes::category.size());
        row.dependExtra = extraEntryFor(category, codes::category.size(), &codes::dependWords(r));
        // The list is built from the stored category byte, not from the position in row.depend,
        // which for an extra entry is not the byte's value.
        row.targets = orderTargetList(category, names);
        // The length must be taken before the extra entry is appended. Category 7 has 11 entries,
        // so a position of 11 means the param is not among them, and the entry pushed below
        // becomes the twelfth, at that very position.
        const int own = static_cast<int>(row.targets.size());
        row.target = extraListPosition(order.targetParam(r), own);
        if (row.target == own)
            row.targets.push_back(extraEntryText(order.targetParam(r)));
    }
    return view;
}

// The names must give the same lists as when the view was made; a list that has grown since would
// move the extra entry and make an untouched target look changed.
UntouchedOrder untouchedOrder(const OrderView& view, const TOrder& base,
                              const MissionNames& names) {
    const OrderView shown = showOrder(base, names);
    UntouchedOrder same{view.order == shown.order,
                        view.speed == shown.speed,
                        view.rep1 == shown.rep1,
                        view.rep2 == shown.rep2,
                        {},
                        {}};
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        same.depend[i] = view.rows[i].depend == shown.rows[i].depend;
        // A target counts as untouched only under an untouched category, because the same position
        // names something else in another category's list.
        same.target[i] = same.depend[i] && view.rows[i].target == shown.rows[i].target;
    }
    return same;
}

// Starting from a copy of base keeps the bytes the view has no field for. An error thrown by a
// conversion leaves base as it was, since only the copy is written. Fields that look the same are
// skipped because an extra entry's position is not its byte: an order byte of 200 is shown just
// past the table, and storing that position would replace the 200.
TOrder storeOrder(const OrderView& view, const TOrder& base, const MissionNames& names) {
    const UntouchedOrder same = untouchedOrder(view, base, names);
    TOrder order = base;
    if (!same.order)
        order.setOrder(positionToByte(view.order));
    if (!same.speed)
        order.setSpeed(orderSpeedFromText(view.speed));
    if (!same.rep1)
        order.setRep1(byteFromText(view.rep1, 0));
    if (!same.rep2)
        order.setRep2(byteFromText(view.rep2, 0));
    // Categories are converted for all rows before any target, so a bad category in row 4 is
    // reported ahead of a bad target in row 1.
    for (int r = 1; r <= kTargetCount; ++r) {
        auto i = static_cast<std::size_t>(r - 1);
        if (!same.depend[i])
            order.setTargetDepend(r, positionToByte(view.rows[i].depend));
    }
    // A target is also written when its category alone changed, even at the same position. If the
    // old param was an extra entry at position 5 and entry 5 is now chosen from the new list, 5 is
    // stored and the old byte goes.
    for (int r = 1; r <= kTargetCount; ++r) {
        auto i = static_cast<std::size_t>(r - 1);
        if (!same.target[i])
            order.setTargetParam(r, positionToByte(view.rows[i].target));
    }
    return order;
}

} // namespace korvane
