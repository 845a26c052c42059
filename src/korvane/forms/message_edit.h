#pragma once
// How the message editor shows and stores a message's text, colour and delay.
#include <string>
#include <string_view>

#include "korvane/mission/message.h"

namespace korvane {

enum class MessageColour { Red = 0, Green = 1, Blue = 2, Purple = 3 };

inline constexpr int kMessageTextChars = 63; // including the colour digit
inline constexpr int kShortTextChars = 15;

struct MessageText {
    MessageColour colour = MessageColour::Red;
    std::string text; // without the colour digit
    bool operator==(const MessageText&) const = default;
};

// A leading "0".."3" picks the colour and is not part of the text.
MessageText messageTextFromField(std::string_view stored);
// Green, blue and purple are stored behind their digit; red without one.
std::string messageFieldFromText(const MessageText& t);
// Characters the edit may hold for a colour: one fewer when a digit goes first.
int messageTextLimit(MessageColour colour);

// The delay as shown: the stored steps times 5 seconds.
int delaySeconds(std::uint8_t stored);
// Typed seconds (0 when no number) divided by 5 toward zero; RangeError outside 0..255.
std::uint8_t delayFromText(std::string_view text);

} // namespace korvane
