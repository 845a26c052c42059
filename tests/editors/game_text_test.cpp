// The one conversion between the game's 8-bit texts and what the widgets show.
#include <gtest/gtest.h>

#include <string>

#include "ui/game_text.h"

namespace korvane::ui {
namespace {

TEST(GameText, EveryByteRoundTripsThroughTheWidgetsText) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString shown = fromGameText(all);
    ASSERT_EQ(shown.size(), 256) << "a NUL inside the text does not end it";
    EXPECT_EQ(shown.at(0xE9), QChar(0x00E9)) << "8-bit characters are Latin-1";
    EXPECT_EQ(toGameText(shown), all);
}

TEST(GameText, ACharacterBeyondLatin1BecomesAQuestionMark) {
    EXPECT_EQ(toGameText(QString::fromUtf8("Ca\xc3\xa9\xe2\x82\xac")), std::string("Ca\xe9?"));
    EXPECT_EQ(toGameText(QString()), std::string());
}

} // namespace
} // namespace korvane::ui
