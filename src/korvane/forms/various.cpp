/*
 * Supports editing several records through one set of controls. selectionIndices settles which
 * records are meant, and the two builders fill a row whose amount, category and action positions
 * lie one past the known codes, with the placeholder text beside them. After editing, sameLists
 * compares a row with what was shown and copyChangedLists writes only the differing lists into a
 * record.
 */
#include "korvane/forms/various.h"

#include <algorithm>

#include "korvane/core/error.h"
#include "korvane/mission/code_tables.h"

namespace korvane {

std::vector<int> selectionIndices(std::vector<int> indices, int count) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    // Sorting first lets two comparisons check the whole range, and the empty test must precede
    // front and back. With count 3, {2, 0, 2} gives {0, 2} while {3} throws.
    if (indices.empty() || indices.front() < 0 || indices.back() >= count)
        throw RangeError();
    return indices;
}

ConditionRow variousConditionRow() {
    ConditionRow r;
    r.depend = codes::category.size();
    r.dependExtra = std::string(kVarious);
    r.amount = codes::amount.size();
    r.amountExtra = std::string(kVarious);
    r.parameters = {std::string(kVarious)};
    r.param = 0;
    r.action = codes::actionCondition.size();
    r.actionExtra = std::string(kVarious);
    return r;
}

OrderView variousOrderView() {
    OrderView v;
    v.order = kOrderCount;
    v.orderExtra = std::string(kVarious);
    for (TargetRow& row : v.rows) {
        row.depend = codes::category.size();
        row.dependExtra = std::string(kVarious);
        row.targets = {std::string(kVarious)};
        row.target = 0;
    }
    return v;
}

UntouchedLists sameLists(const ConditionRow& row, const ConditionRow& shown) {
    const bool depend = row.depend == shown.depend;
    return {depend, row.amount == shown.amount,
            depend && row.param == shown.param && row.parameters == shown.parameters,
            row.action == shown.action};
}

void copyChangedLists(const ConditionRow& row, const ConditionRow& shown, ConditionRow& into) {
    const UntouchedLists same = sameLists(row, shown);
    if (!same.depend)
        into.depend = row.depend;
    if (!same.param) {
        into.param = row.param;
        into.parameters = row.parameters;
    }
    if (!same.amount)
        into.amount = row.amount;
    if (!same.action)
        into.action = row.action;
}

} // namespace korvane
