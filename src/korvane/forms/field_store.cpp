/*
 * Turns what the user chose in the condition and order forms into the bytes of mission records.
 * Each store function starts from a copy of the base record, asks which controls still show what
 * base holds, and writes only the others. Conversions run through storeField, which is given the
 * control's name and a readable place along with the value to convert.
 */
#include "korvane/forms/field_store.h"

#include "korvane/mission/coordinates.h"

namespace korvane {

// The conversion is passed as a lambda so that it runs inside storeField, where the control and
// place are known.
std::uint8_t storeListPosition(std::string_view control, std::string_view where, int position) {
    return storeField(control, where, [&] { return positionToByte(position); });
}

// One position stands for a given byte and skips the conversion: with filledPosition 3 and
// filledByte 200, position 3 gives 200 and position 2 goes through positionToByte.
std::uint8_t storeListByte(std::string_view control, std::string_view where, int position,
                           int filledPosition, std::uint8_t filledByte) {
    return position == filledPosition ? filledByte : storeListPosition(control, where, position);
}

// Subject "Order 1", list "category" and page "Orders" give "Order 1 category (Orders page)". An
// empty subject or page leaves out its part with the spaces and brackets around it.
std::string ConditionControlNames::where(std::string_view list) const {
    std::string out = subject.empty() ? std::string(list) : subject + " " + std::string(list);
    if (!page.empty())
        out += " (" + page + " page)";
    return out;
}

TTrigger storeConditionFields(const ConditionRow& row, const TTrigger& base,
                              const MissionNames& names, const ConditionControlNames& controls,
                              ConditionStoreOrder order) {
    // Taken once from base before anything is written, so storing one field cannot change the
    // verdict on another.
    const UntouchedLists same = untouchedLists(row, base, names);
    TTrigger t = base;
    auto one = [&](bool untouched, const std::string& control, std::string_view word, int position,
                   void (TTrigger::*set)(std::uint8_t)) {
        // An untouched field keeps its byte from base and is not converted at all.
        if (!untouched)
            (t.*set)(storeListPosition(control, controls.where(word), position));
    };
    auto depend = [&] {
        one(same.depend, controls.depend, "category", row.depend, &TTrigger::setDepend);
    };
    auto amount = [&] {
        one(same.amount, controls.amount, "amount", row.amount, &TTrigger::setAmount);
    };
    auto param = [&] {
        one(same.param, controls.param, "parameter", row.param, &TTrigger::setParam);
    };
    auto action = [&] {
        one(same.action, controls.action, "action", row.action, &TTrigger::setAction);
    };
    // The order decides which conversion runs first, and so which of two bad values is met first.
    if (order == ConditionStoreOrder::DependAmountParamAction) {
        depend();
        amount();
        param();
        action();
    } else {
        action();
        depend();
        param();
        amount();
    }
    return t;
}

namespace order_controls {
// Rows count from 1, so the first is OrdDepend1.
std::string depend(int row) {
    return "OrdDepend" + std::to_string(row);
}
std::string target(int row) {
    return "TargParam" + std::to_string(row);
}
} // namespace order_controls

// Slots count from 0 but are shown from 1: slot 0 with "Speed" gives "Order 1, Speed (Orders
// page)".
std::string orderPlace(int slot, std::string_view what) {
    return "Order " + std::to_string(slot + 1) + ", " + std::string(what) + " (Orders page)";
}

TOrder storeOrderFields(const OrderView& view, const TOrder& base, const MissionNames& names,
                        int slot) {
    namespace oc = order_controls;
    // Fields found untouched are skipped below, as in storeConditionFields.
    const UntouchedOrder same = untouchedOrder(view, base, names);
    auto where = [&](std::string_view what) { return orderPlace(slot, what); };
    auto target = [&](int r, std::string_view what) {
        return where("Target " + std::to_string(r) + " " + std::string(what));
    };
    TOrder order = base;
    if (!same.order)
        order.setOrder(storeListPosition(oc::Order, where("Order"), view.order));
    // Speed and the two parameters are typed text, so they are parsed instead of taken as list
    // positions.
    if (!same.speed)
        order.setSpeed(storeField(oc::Speed, where("Percent of Full Speed"),
                                  [&] { return orderSpeedFromText(view.speed); }));
    if (!same.rep1)
        order.setRep1(storeField(oc::Rep1, where("first parameter"),
                                 [&] { return byteFromText(view.rep1, 0); }));
    if (!same.rep2)
        order.setRep2(storeField(oc::Rep2, where("second parameter"),
                                 [&] { return byteFromText(view.rep2, 0); }));
    // Targets are numbered from 1 in the names and setters, but rows and flags from 0: target 1
    // uses index 0.
    for (int r = 1; r <= kTargetCount; ++r) {
        auto i = static_cast<std::size_t>(r - 1);
        if (!same.depend[i])
            order.setTargetDepend(
                r, storeListPosition(oc::depend(r), target(r, "category"), view.rows[i].depend));
    }
    // A second loop, so that all categories are converted before the first parameter; joining the
    // two would change which bad value is met first.
    for (int r = 1; r <= kTargetCount; ++r) {
        auto i = static_cast<std::size_t>(r - 1);
        if (!same.target[i])
            order.setTargetParam(
                r, storeListPosition(oc::target(r), target(r, "parameter"), view.rows[i].target));
    }
    return order;
}

} // namespace korvane
