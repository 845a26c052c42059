/*
 * Checks how a message's stored field and its editor controls convert into each other. One leading
 * digit carries the colour and so takes a character from the text, and the delay is typed in
 * seconds but stored in steps of five.
 */
#include <gtest/gtest.h>

#include "korvane/forms/message_edit.h"

using namespace korvane;

namespace {

TEST(MessageText, ColourDigitBothWays) {
    struct Case {
        std::string stored;
        MessageText shown;
        std::string storedBack;
    } cases[] = {
        {"Hello", {MessageColour::Red, "Hello"}, "Hello"},
        {"1Hello", {MessageColour::Green, "Hello"}, "1Hello"},
        {"2Hello", {MessageColour::Blue, "Hello"}, "2Hello"},
        {"3Hello", {MessageColour::Purple, "Hello"}, "3Hello"},
        {"0Hello", {MessageColour::Red, "Hello"}, "Hello"}, // the red digit is dropped
        {"4Hello", {MessageColour::Red, "4Hello"}, "4Hello"},
        {"", {MessageColour::Red, ""}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageTextFromField(c.stored), c.shown) << c.stored;
        EXPECT_EQ(messageFieldFromText(c.shown), c.storedBack) << c.stored;
    }
}

TEST(MessageText, DigitTakesOneCharacterOfTheField) {
    EXPECT_EQ(messageTextLimit(MessageColour::Red), 63);
    EXPECT_EQ(messageTextLimit(MessageColour::Blue), 62);
}

TEST(MessageDelay, ShownInSecondsStoredInStepsOfFive) {
    EXPECT_EQ(delaySeconds(3), 15);
    EXPECT_EQ(delaySeconds(51), 255);
    struct Case {
        const char* text;
        // Division by five drops the remainder, so 17 gives 3 and -4 gives 0. The last step a byte
        // holds is 1275 / 5 = 255.
        int stored;
    } cases[] = {{"17", 3}, {"4", 0}, {"7", 1}, {"1275", 255}, {"", 0}, {"abc", 0}, {"-4", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(delayFromText(c.text), c.stored) << c.text;
    // -5 is the first value to reach -1, and 1280 the first to reach 256.
    for (const char* bad : {"1280", "-5", "99999"})
        EXPECT_THROW(delayFromText(bad), RangeError) << bad;
}

} // namespace
