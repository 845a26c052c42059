/*
 * Builds texts as small trees and renders them in English. The makers fill ReportText's members in
 * their declared order, kind, text, parts and count, so reordering the members breaks them.
 * englishText then walks the tree, replacing placeholders by the rendered parts.
 */
#include "korvane/core/report_text.h"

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

ReportText ReportText::message(std::string english) {
    return {Kind::Message, std::move(english), {}, -1};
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
            // Without a count (-1), "%n" stays in the output as written.
            if (c == 'n' && text.count >= 0) {
                out += std::to_string(text.count);
                ++i;
                continue;
            }
            // '1' maps to index 0, so "%2" takes parts[1]; a number beyond the parts stays as
            // written. The index is meaningless for other characters, which the next test rejects
            // before it is used.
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

} // namespace korvane
