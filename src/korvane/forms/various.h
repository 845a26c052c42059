#pragma once
// What a control shows when the records it edits differ, for the dialogs that edit several
// records at once, and the condition row rules they share.
#include <string_view>
#include <vector>

#include "korvane/mission/conditions.h"
#include "korvane/mission/orders.h"

namespace korvane {

// The entry of a list, the placeholder of an edit, where the records differ.
inline constexpr std::string_view kVarious = "(various)";

// The records at indices of count, ascending and each once; RangeError for none or one
// past the records.
std::vector<int> selectionIndices(std::vector<int> indices, int count);

// A condition row whose bytes differ: "(various)" in every list.
ConditionRow variousConditionRow();
// The order view of a slot whose orders differ: "(various)" in every list, empty edits.
OrderView variousOrderView();

// Which lists of a row stand as shown. The parameter counts as changed with its category,
// whose change rebuilds its list.
UntouchedLists sameLists(const ConditionRow& row, const ConditionRow& shown);
// Carries the lists of row that differ from shown into a record's own row.
void copyChangedLists(const ConditionRow& row, const ConditionRow& shown, ConditionRow& into);

} // namespace korvane
