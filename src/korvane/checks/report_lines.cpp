#include "korvane/checks/report_lines.h"

#include <utility>

namespace korvane {

ReportText ReportText::format(std::string english, std::vector<ReportText> parts) {
    return {Kind::Format, std::move(english), std::move(parts), -1};
}

ReportText ReportText::counted(std::string english, int count, std::vector<ReportText> parts) {
    return {Kind::Format, std::move(english), std::move(parts), count};
}

ReportText ReportText::name(std::string text) {
    return {Kind::Name, std::move(text), {}, -1};
}

ReportText ReportText::number(long long value) {
    return name(std::to_string(value));
}

ReportText ReportText::codeWord(std::string english) {
    return {Kind::CodeWord, std::move(english), {}, -1};
}

std::string englishText(const ReportText& text) {
    if (text.kind != ReportText::Kind::Format)
        return text.text;
    // One pass, so a part that itself holds "%1" (a name) is kept as it is.
    std::string out;
    const std::string& f = text.text;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] == '%' && i + 1 < f.size()) {
            const char c = f[i + 1];
            if (c == 'n' && text.count >= 0) {
                out += std::to_string(text.count);
                ++i;
                continue;
            }
            const std::size_t part = static_cast<std::size_t>(c - '1');
            if (c >= '1' && c <= '9' && part < text.parts.size()) {
                out += englishText(text.parts[part]);
                ++i;
                continue;
            }
        }
        out += f[i];
    }
    return out;
}

std::vector<std::string> reportLines(const Finding& finding) {
    const std::string_view prefix =
        finding.severity == Severity::Error ? kErrorPrefix : kWarningPrefix;
    // The format's own breaks only: a name may hold any byte, a line feed too.
    ReportText segment = finding.text;
    const std::string format =
        finding.text.kind == ReportText::Kind::Format ? finding.text.text : std::string();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = format.find('\n', start);
        if (!format.empty())
            segment.text = format.substr(start, end == std::string::npos ? end : end - start);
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
