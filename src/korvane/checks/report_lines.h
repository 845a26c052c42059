#pragma once
// The checks' findings, and the report's English lines made from them. The editor words
// a finding in its own language from the same parts; korvane-cli prints the lines.
#include <string>
#include <string_view>
#include <vector>

#include "korvane/core/report_text.h"

namespace korvane {

// A problem the game may have with the mission; its continuation lines are indented to
// the column after it.
inline constexpr std::string_view kWarningPrefix = "WARNING:  ";
// What stops the game from playing the mission at all.
inline constexpr std::string_view kErrorPrefix = "ERROR:  ";

enum class Severity { Warning, Error };

struct Finding {
    Severity severity;
    ReportText text;
};

// The finding's lines as the report prints them: the prefix, then each continuation line
// indented to the column after it.
std::vector<std::string> reportLines(const Finding& finding);
std::vector<std::string> reportLines(const std::vector<Finding>& findings);

} // namespace korvane
