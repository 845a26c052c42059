#pragma once
// Stores that say which control held the value that failed, so a dialog can show the
// error and put the focus there instead of half-storing a record.
#include <string>
#include <string_view>
#include <utility>

#include "korvane/core/error.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/orders.h"

namespace korvane {

// The error of one field's store, with the same message as its cause. row and column
// locate a cell of a grid control (1-based, as the grid counts them), or are -1.
class FieldError : public Error {
public:
    FieldError(std::string control, const std::string& message, int row = -1, int column = -1)
        : Error(message), control_(std::move(control)), row_(row), column_(column) {}

    const std::string& control() const { return control_; }
    int row() const { return row_; }
    int column() const { return column_; }

private:
    std::string control_;
    int row_;
    int column_;
};

// Runs one store step; an Error it raises becomes a FieldError naming the control.
template <class F>
decltype(auto) storeField(std::string_view control, F&& step, int row = -1, int column = -1) {
    try {
        return std::forward<F>(step)();
    } catch (const FieldError&) {
        throw;
    } catch (const Error& e) {
        throw FieldError(std::string(control), e.what(), row, column);
    }
}

// A list position range-tested into a byte; FieldError naming the list when none is selected.
std::uint8_t storeListPosition(std::string_view control, int position);

// The control names of one condition row in its dialog.
struct ConditionControlNames {
    std::string depend;
    std::string amount;
    std::string param;
    std::string action;
};

// The order in which a dialog tests the four lists of a row. The result is the same;
// only the error reported first differs when several lists are unselected.
enum class ConditionStoreOrder {
    DependAmountParamAction, // Ship Editor, message editor
    ActionDependParamAmount, // global goals
};

TTrigger storeConditionFields(const ConditionRow& row, const ConditionControlNames& names,
                              ConditionStoreOrder order = ConditionStoreOrder::DependAmountParamAction);

// The orders editor's controls, by target row 1 to 4 where they have one.
namespace order_controls {
inline constexpr std::string_view Selector = "OrderSelector";
inline constexpr std::string_view Order = "OrderList";
inline constexpr std::string_view Speed = "OrdSpeed";
inline constexpr std::string_view Rep1 = "Rep1";
inline constexpr std::string_view Rep2 = "Rep2";
std::string depend(int row); // "OrdDepend1" ..
std::string target(int row); // "TargParam1" ..
} // namespace order_controls

// storeOrder, with each failure naming its control. Bytes the editor does not show
// (OrdUnk4, OrdUnk5, Word10, Word16) come from base.
TOrder storeOrderFields(const OrderView& view, const TOrder& base);

} // namespace korvane
