/*
 * Converts a message's stored text and delay to what the editor shows and back: a colour digit
 * before the text, and delay steps of 5 seconds.
 */
#include "korvane/forms/message_edit.h"

#include "korvane/mission/coordinates.h"

namespace korvane {

MessageText messageTextFromField(std::string_view stored) {
    // "3Go" gives purple and "Go"; "0Go" gives red, which is written back without its digit.
    if (!stored.empty() && stored[0] >= '0' && stored[0] <= '3')
        return {static_cast<MessageColour>(stored[0] - '0'), std::string(stored.substr(1))};
    return {MessageColour::Red, std::string(stored)};
}

std::string messageFieldFromText(const MessageText& t) {
    std::string out;
    if (t.colour != MessageColour::Red)
        out.push_back(static_cast<char>('0' + static_cast<int>(t.colour)));
    out += t.text;
    return out;
}

int messageTextLimit(MessageColour colour) {
    return kMessageTextChars - (colour == MessageColour::Red ? 0 : 1);
}

int delaySeconds(std::uint8_t stored) {
    return stored * 5;
}

std::uint8_t delayFromText(std::string_view text) {
    const long long seconds = integerText(text, 0);
    // "14" stores 2, which is shown as 10 next time.
    return toByte(seconds / 5);
}

} // namespace korvane
