#pragma once
// Texts the library composes around names and numbers, kept as their English format and
// parts, so that korvane-cli prints the English made from them and a window can word the
// same text in its language.
#include <string>
#include <vector>

namespace korvane {

// A text the library composes: an English format whose %1 to %9 are its parts in order and whose
// %n is its count, or a part shown as it is (a name or a number) or a word of the code
// tables. A format's "\n" is where the English report breaks the line.
struct ComposedText {
    enum class Kind { Format, Name, CodeWord };
    Kind kind = Kind::Format;
    std::string text;
    std::vector<ComposedText> parts;
    int count = -1; // -1: no %n

    static ComposedText format(std::string english, std::vector<ComposedText> parts = {});
    static ComposedText counted(std::string english, int count,
                                std::vector<ComposedText> parts = {});
    static ComposedText name(std::string text);
    static ComposedText number(long long value);
    static ComposedText codeWord(std::string english);
};

// The text in English, its parts put in and its line breaks kept.
std::string englishText(const ComposedText& text);

} // namespace korvane
