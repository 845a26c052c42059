/*
 * Builds a condition or an order from what a dialog shows, running each step through storeField so
 * that a failure carries the name of its control. The record is a local that is returned only
 * after the last step, so a failed store leaves the caller's data as it was. The first failing
 * step ends the store, so the sequence of steps decides which error the user sees.
 */
#include "korvane/mission/field_store.h"

#include "korvane/mission/coordinates.h"

namespace korvane {

std::uint8_t storeListPosition(std::string_view control, int position) {
    return storeField(control, [&] { return positionToByte(position); });
}

TTrigger storeConditionFields(const ConditionRow& row, const ConditionControlNames& names,
                              ConditionStoreOrder order) {
    TTrigger t;
    auto depend = [&] { t.setDepend(storeListPosition(names.depend, row.depend)); };
    auto amount = [&] { t.setAmount(storeListPosition(names.amount, row.amount)); };
    auto param = [&] { t.setParam(storeListPosition(names.param, row.param)); };
    auto action = [&] { t.setAction(storeListPosition(names.action, row.action)); };
    // With amount and param both unselected, this branch reports amount and the other reports
    // param.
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
std::string depend(int row) { return "OrdDepend" + std::to_string(row); }
std::string target(int row) { return "TargParam" + std::to_string(row); }
} // namespace order_controls

TOrder storeOrderFields(const OrderView& view, const TOrder& base) {
    namespace oc = order_controls;
    TOrder order = base;
    order.setOrder(storeListPosition(oc::Order, view.order));
    order.setSpeed(storeField(oc::Speed, [&] { return orderSpeedFromText(view.speed); }));
    order.setRep1(storeField(oc::Rep1, [&] { return byteFromText(view.rep1, 0); }));
    order.setRep2(storeField(oc::Rep2, [&] { return byteFromText(view.rep2, 0); }));
    // The control name is a temporary string seen through a string_view. It lives until the whole
    // statement ends, and FieldError takes its own copy.
    for (int r = 1; r <= kTargetCount; ++r)
        order.setTargetDepend(
            r, storeListPosition(oc::depend(r), view.rows[static_cast<std::size_t>(r - 1)].depend));
    for (int r = 1; r <= kTargetCount; ++r)
        order.setTargetParam(
            r, storeListPosition(oc::target(r), view.rows[static_cast<std::size_t>(r - 1)].target));
    return order;
}

} // namespace korvane
