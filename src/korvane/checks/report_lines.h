#pragma once
// How the checks' report lines begin, so the lines of every check read alike.
#include <string_view>

namespace korvane {

// A problem the game may have with the mission; its continuation lines are indented to
// the column after it.
inline constexpr std::string_view kWarningPrefix = "WARNING:  ";

} // namespace korvane
