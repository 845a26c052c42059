#pragma once
// The differences between two dumps of the same kind, one line per changed field:
// where it is, its name, the old and the new value. Flight groups and messages carry
// their name in the place so a line can be read alone:
//   flightGroups[0] "Alpha": Name "Alpha" -> "Beta"
#include <string>
#include <vector>

#include "korvane/text/json_form.h"

namespace korvane::text {

// Empty when equal. Throws TextFormError for documents of different kinds.
std::vector<std::string> diffDocuments(const Json& a, const Json& b);

} // namespace korvane::text
