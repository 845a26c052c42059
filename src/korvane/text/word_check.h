#pragma once
// The words a document gives beside its codes against the words of the codes it builds.
// Building ignores the words; a designer who edited a word instead of its code is told.
#include <string>
#include <vector>

#include "korvane/text/json_form.h"

namespace korvane::text {

// One sentence per word of given that its code in built (the dump of what given built)
// does not carry: "flightGroups[0].CraftTypeText says "Star Destroyer" but CraftType 6 is
// TIE Interceptor; the word is ignored". An equal word says nothing.
std::vector<std::string> wordDisagreements(const Json& given, const Json& built);

} // namespace korvane::text
