/*
 * Turns findings into the report's text lines. A format is split at its own line breaks before the
 * names are put in, and each piece is worded with the full set of parts. The first line carries
 * the severity's prefix, later ones are indented to match.
 */
#include "korvane/checks/report_lines.h"

#include <utility>

namespace korvane {

std::vector<std::string> reportLines(const Finding& finding) {
    const std::string_view prefix =
        finding.severity == Severity::Error ? kErrorPrefix : kWarningPrefix;
    // The format's own breaks only: a name may hold any byte, a line feed too.
    ReportText segment = finding.text;
    // Left empty for other kinds of text: the search then finds no break and the text comes out
    // whole as one line.
    const std::string format =
        finding.text.kind == ReportText::Kind::Format ? finding.text.text : std::string();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = format.find('\n', start);
        if (!format.empty())
            segment.text = format.substr(start, end == std::string::npos ? end : end - start);
        // Spaces as wide as the prefix keep the lines aligned.
        lines.push_back((lines.empty() ? std::string(prefix) : std::string(prefix.size(), ' ')) +
                        englishText(segment));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

std::vector<std::string> reportLines(const std::vector<Finding>& findings) {
    std::vector<std::string> lines;
    for (const Finding& f : findings)
        for (std::string& line : reportLines(f))
            lines.push_back(std::move(line));
    return lines;
}

} // namespace korvane
