#pragma once
// A battle as JSON and back: the directory header's type and name, every TEXT section
// as a list of strings, and the DELT picture's bytes.
#include "korvane/battle/lfd_file.h"
#include "korvane/text/json_form.h"

namespace korvane::text {

inline constexpr const char* kBattleKind = "battle";

Json dumpBattle(const TBattleFile& battle);

// Throws TextFormError naming the path of the first fault.
TBattleFile buildBattle(const Json& j);

} // namespace korvane::text
