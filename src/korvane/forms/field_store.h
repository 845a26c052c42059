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

// The error of one field's store. what() is the cause ("Range check error") followed by
// where it happened ("Range check error: Order 1, Target 1 parameter (Orders page)"), so a
// user can find the value among many pages. row and column locate a cell of a grid control
// (1-based, as the grid counts them), or are -1.
class FieldError : public Error {
public:
    FieldError(std::string control, const std::string& cause, std::string where = {}, int row = -1,
               int column = -1)
        : Error(where.empty() ? cause : cause + ": " + where), control_(std::move(control)),
          cause_(cause), where_(std::move(where)), row_(row), column_(column) {}

    const std::string& control() const { return control_; }
    const std::string& cause() const { return cause_; }
    const std::string& where() const { return where_; }
    int row() const { return row_; }
    int column() const { return column_; }

private:
    std::string control_;
    std::string cause_;
    std::string where_;
    int row_;
    int column_;
};

// Runs one store step; an Error it raises becomes a FieldError naming the control and
// where it is.
template <class F>
decltype(auto) storeField(std::string_view control, std::string_view where, F&& step, int row = -1,
                          int column = -1) {
    try {
        return std::forward<F>(step)();
    } catch (const FieldError&) {
        throw;
    } catch (const Error& e) {
        throw FieldError(std::string(control), e.what(), std::string(where), row, column);
    }
}

// A list position range-tested into a byte; FieldError naming the list when none is selected.
std::uint8_t storeListPosition(std::string_view control, std::string_view where, int position);

// A list's byte on store: the byte it was filled from while its position is the one it was
// filled with (an extra entry included), else the position range-tested.
std::uint8_t storeListByte(std::string_view control, std::string_view where, int position,
                           int filledPosition, std::uint8_t filledByte);

// The control names of one condition row in its dialog.
struct ConditionControlNames {
    std::string depend;
    std::string amount;
    std::string param;
    std::string action;
    // Where the row is, for errors: "Arrival condition 1" and its page, "Arrival" (or none).
    std::string subject = {};
    std::string page = {};

    // "Arrival condition 1 parameter (Arrival page)" for the list word "parameter".
    std::string where(std::string_view list) const;
};

// The order in which a dialog tests the four lists of a row. The result is the same;
// only the error reported first differs when several lists are unselected.
enum class ConditionStoreOrder {
    DependAmountParamAction, // Ship Editor, message editor
    ActionDependParamAmount, // global goals
};

// The row stored over base, the condition it was filled from with names: a list still at
// its filled position keeps base's byte, so an untouched row stores base unchanged.
TTrigger
storeConditionFields(const ConditionRow& row, const TTrigger& base, const MissionNames& names,
                     const ConditionControlNames& controls,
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

// "Order 2, Target 1 parameter (Orders page)": where a control of slot 0 to 2 is.
std::string orderPlace(int slot, std::string_view what);

// storeOrder over base, the order the view was shown from with names, for slot 0 to 2 (its
// number names the failing place). Bytes the editor does not show (OrdUnk4, OrdUnk5,
// Word10, Word16) come from base, and so does every control still as it was shown.
TOrder storeOrderFields(const OrderView& view, const TOrder& base, const MissionNames& names,
                        int slot);

} // namespace korvane
