#include <gtest/gtest.h>

#include <string>

#include "korvane/text/json_form.h"

namespace korvane {
namespace {
using text::Json;

Bytes bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(JsonForm, EveryByteOfATextComesBack) {
    std::string all;
    for (int c = 1; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    const Json j = text::parseDocument(bytesOf(Json(text::textToJson(all)).dump()));
    EXPECT_EQ(text::textFromJson(j, "t"), all);
}

TEST(JsonForm, RefusesHostileDocumentsWithAnError) {
    for (const std::string& doc :
         {std::string("[1e999]"), std::string("{\"a\": "),
          std::string(5000, '[') + std::string(5000, ']'), std::string("\"\\ud800\"")}) {
        EXPECT_THROW(text::parseDocument(bytesOf(doc)), Error) << doc.substr(0, 20);
    }
    EXPECT_NO_THROW(text::parseDocument(bytesOf("[[[[[[[[1]]]]]]]]")));
}

TEST(JsonForm, HexLinesComeBack) {
    Bytes b(100);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i * 7);
    const Json lines = text::toHexLines(b);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(text::fromHexLines(lines, "p"), b);
    EXPECT_THROW(text::fromHexLines(Json{"0g"}, "p"), text::TextFormError);
}

} // namespace
} // namespace korvane
