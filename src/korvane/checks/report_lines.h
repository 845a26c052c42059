#pragma once
// The checks' findings, and the report's English lines made from them. The editor words
// a finding in its own language from the same parts; korvane-cli prints the lines.
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// A problem the game may have with the mission; its continuation lines are indented to
// the column after it.
inline constexpr std::string_view kWarningPrefix = "WARNING:  ";
// What stops the game from playing the mission at all.
inline constexpr std::string_view kErrorPrefix = "ERROR:  ";

// A text of a finding: an English format whose %1 to %9 are its parts in order and whose
// %n is its count, or a part shown as it is (a name or a number) or a word of the code
// tables. A format's "\n" is where the English report breaks the line.
struct ReportText {
    enum class Kind { Format, Name, CodeWord };
    Kind kind = Kind::Format;
    std::string text;
    std::vector<ReportText> parts;
    int count = -1; // -1: no %n

    static ReportText format(std::string english, std::vector<ReportText> parts = {});
    static ReportText counted(std::string english, int count, std::vector<ReportText> parts = {});
    static ReportText name(std::string text);
    static ReportText number(long long value);
    static ReportText codeWord(std::string english);
};

enum class Severity { Warning, Error };

struct Finding {
    Severity severity;
    ReportText text;
};

// The text in English, its parts put in and its line breaks kept.
std::string englishText(const ReportText& text);
// The finding's lines as the report prints them: the prefix, then each continuation line
// indented to the column after it.
std::vector<std::string> reportLines(const Finding& finding);
std::vector<std::string> reportLines(const std::vector<Finding>& findings);

} // namespace korvane
