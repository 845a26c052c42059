#pragma once
// A text the library composes for the user: an English format and its parts, so korvane-cli
// prints the English one function makes while the editor words the same parts in its own
// language.
#include <string>
#include <utility>
#include <vector>

#include "korvane/core/error.h"

namespace korvane {

// A format whose %1 to %9 are its parts in order and whose %n is its count; a part shown
// as it is (a name, a number, a path); a word of the code tables; or a message of the
// library's own, such as a file's error, which the editor translates where it knows it.
struct ReportText {
    enum class Kind { Format, Name, CodeWord, Message };
    Kind kind = Kind::Format;
    std::string text;
    std::vector<ReportText> parts;
    int count = -1; // -1: no %n

    static ReportText format(std::string english, std::vector<ReportText> parts = {});
    static ReportText counted(std::string english, int count, std::vector<ReportText> parts = {});
    static ReportText name(std::string text);
    static ReportText number(long long value);
    static ReportText codeWord(std::string english);
    static ReportText message(std::string english);
};

// The text in English, its parts put in and its line breaks kept.
std::string englishText(const ReportText& text);

// An error whose message is a composed text; what() is its English.
class TextError : public Error {
public:
    explicit TextError(ReportText text) : Error(englishText(text)), text_(std::move(text)) {}
    const ReportText& text() const { return text_; }

private:
    ReportText text_;
};

} // namespace korvane
