#pragma once
// Stores that say which control held the value that failed, so a dialog can show the
// error and put the focus there instead of half-storing a record.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korvane/core/error.h"
#include "korvane/core/report_text.h"
#include "korvane/mission/conditions.h"
#include "korvane/mission/orders.h"

namespace korvane {

// The error of one field's store. what() is the cause ("Range check error") followed by
// where it happened ("Range check error: Order 1, Target 1 parameter (Orders page)"), so a
// user can find the value among many pages. row and column locate a cell of a grid control
// (1-based, as the grid counts them), or are -1. place() is where() as its English words,
// for a window to say it in its language.
class FieldError : public Error {
public:
    FieldError(std::string control, const std::string& cause, ReportText place, int row = -1,
               int column = -1)
        : Error(message(cause, englishText(place))), control_(std::move(control)), cause_(cause),
          where_(englishText(place)), place_(std::move(place)), row_(row), column_(column) {}
    FieldError(std::string control, const std::string& cause, std::string where = {}, int row = -1,
               int column = -1)
        : FieldError(std::move(control), cause, ReportText::name(std::move(where)), row, column) {}

    const std::string& control() const { return control_; }
    const std::string& cause() const { return cause_; }
    const std::string& where() const { return where_; }
    const ReportText& place() const { return place_; }
    int row() const { return row_; }
    int column() const { return column_; }

private:
    static std::string message(const std::string& cause, const std::string& where) {
        return where.empty() ? cause : cause + ": " + where;
    }

    std::string control_;
    std::string cause_;
    std::string where_;
    ReportText place_;
    int row_;
    int column_;
};

// Where a field is, as its error names it: "%1 (%2 page)" of the field's words and the
// page's name, or the field's words alone without a page. Each word is a fixed English
// text a window can translate.
ReportText fieldPlace(ReportText field, std::string_view page = {});
// A form table's place "Pilot Skill (General page)" as fieldPlace makes it.
ReportText fieldPlace(std::string_view placeText);
// "Primary Goal amount": two fixed texts.
ReportText placeWords(std::string_view first, std::string_view second);
// "Start Point 1, X Coordinate": a point's name (a code word) and a column.
ReportText pointPlace(std::string_view point, std::string_view column);
// "Arrival Method mothership".
ReportText mothershipPlace(std::string_view method);
// "Unknown 3".
ReportText unknownPlace(int number);
// The formats the places are made from, in English.
std::span<const char* const> fieldPlaceFormats();

// Runs one store step; an Error it raises becomes a FieldError naming the control and
// where it is.
template <class F>
decltype(auto) storeField(std::string_view control, const ReportText& where, F&& step, int row = -1,
                          int column = -1) {
    try {
        return std::forward<F>(step)();
    } catch (const FieldError&) {
        throw;
    } catch (const Error& e) {
        throw FieldError(std::string(control), e.what(), where, row, column);
    }
}
template <class F>
decltype(auto) storeField(std::string_view control, std::string_view where, F&& step, int row = -1,
                          int column = -1) {
    return storeField(control, ReportText::name(std::string(where)), std::forward<F>(step), row,
                      column);
}

// A list position range-tested into a byte; FieldError naming the list when none is selected.
std::uint8_t storeListPosition(std::string_view control, const ReportText& where, int position);
std::uint8_t storeListPosition(std::string_view control, std::string_view where, int position);

// A list's byte on store: the byte it was filled from while its position is the one it was
// filled with (an extra entry included), else the position range-tested.
std::uint8_t storeListByte(std::string_view control, const ReportText& where, int position,
                           int filledPosition, std::uint8_t filledByte);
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
    ReportText where(std::string_view list) const;
    // where() of each of the row's four lists.
    std::vector<ReportText> places() const;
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
ReportText orderPlace(int slot, ReportText what);
// Every place storeOrderFields can name for a slot.
std::vector<ReportText> orderPlaces(int slot);

// storeOrder over base, the order the view was shown from with names, for slot 0 to 2 (its
// number names the failing place). Bytes the editor does not show (OrdUnk4, OrdUnk5,
// Word10, Word16) come from base, and so does every control still as it was shown.
TOrder storeOrderFields(const OrderView& view, const TOrder& base, const MissionNames& names,
                        int slot);

} // namespace korvane
