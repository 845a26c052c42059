/*
 * Tests the text layer beneath the mission and battle forms: turning 8-bit texts and byte blocks
 * into JSON and back, and parsing a document under limits. Good input has to come back unchanged,
 * with its key order kept. Input that is malformed, repeats a key, nests too deep or holds too
 * much has to raise an error, and the parameterised cases compare the exact message, path
 * included.
 */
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
    // Starts at 1 because a zero byte ends a text. Dumping and parsing between the two conversions
    // brings escapes and the encoding of bytes above 127 into the check.
    std::string all;
    for (int c = 1; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    const Json j = text::parseDocument(bytesOf(Json(text::textToJson(all)).dump()));
    EXPECT_EQ(text::textFromJson(j, "t"), all);
}

TEST(JsonForm, RefusesHostileDocumentsWithAnError) {
    // In turn: a number too large for a double, an object cut short, 5000 nested lists, and half
    // of a surrogate pair.
    for (const std::string& doc :
         {std::string("[1e999]"), std::string("{\"a\": "),
          std::string(5000, '[') + std::string(5000, ']'), std::string("\"\\ud800\"")}) {
        EXPECT_THROW(text::parseDocument(bytesOf(doc)), Error) << doc.substr(0, 20);
    }
    EXPECT_NO_THROW(text::parseDocument(bytesOf("[[[[[[[[1]]]]]]]]")));
}

// A list of n copies of item, as text.
std::string listOf(const std::string& item, std::size_t n) {
    // The comma goes before an item unless it is the first, so n = 0 gives [] and three copies of
    // 0 give [0,0,0].
    std::string s = "[";
    for (std::size_t i = 0; i < n; ++i)
        s += (i ? "," : "") + item;
    return s + "]";
}

struct RefusalCase {
    const char* name;
    std::string document;
    const char* message;
};
// Without this, GoogleTest would describe a failing case by the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonRefusals : public ::testing::TestWithParam<RefusalCase> {};

// Each refused as it is read, naming the place and the limit.
TEST_P(JsonRefusals, NameTheirPlaceAndLimit) {
    try {
        text::parseDocument(bytesOf(GetParam().document));
        FAIL() << "parsed";
    } catch (const text::TextFormError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Twenty levels against a limit of sixteen. The reported path is that of the sixteenth level:
// fifteen indexes when the list is the whole document, but twelve under Orders, because the root,
// the group list and the group have used three levels already.
const std::string kDeep = std::string(20, '[') + std::string(20, ']');

// Four empty sections come before the long one, so the path must say sections[4]. For the picture,
// a string of 1048576 hex digits is 524288 bytes; 32 of them reach 16777216 exactly and the 33rd
// goes past.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonRefusals,
    ::testing::Values(
        // 200,000 objects: refused at the 257th, not after reading them all; the time a
        // long list takes is the benchmark's (bench/text_form.cpp).
        RefusalCase{"TwoHundredThousandFlightGroups",
                    "{\"kind\":\"mission\",\"flightGroups\":" + listOf("{}", 200000) + "}",
                    "flightGroups: more than 256 flight groups; a mission holds at most 256"},
        RefusalCase{"Messages", "{\"messages\":" + listOf("{}", 257) + "}",
                    "messages: more than 256 messages; a mission holds at most 256"},
        RefusalCase{"Tags", "{\"tags\":" + listOf("\"\"", 33) + "}",
                    "tags: more than 32 tags; a mission holds at most 32"},
        RefusalCase{"Events", "{\"briefing\":{\"events\":" + listOf("{}", 201) + "}}",
                    "briefing.events: more than 200 events; the briefing holds at most 200"},
        RefusalCase{"Sections", "{\"sections\":" + listOf("[]", 257) + "}",
                    "sections: more than 256 sections; a battle holds at most 256"},
        RefusalCase{"Strings", "{\"sections\":[[],[],[],[]," + listOf("\"\"", 256) + "]}",
                    "sections[4]: more than 255 strings; a battle's section holds at most 255"},
        RefusalCase{"ListElsewhere", "{\"header\":{\"IffNames\":" + listOf("{}", 200000) + "}}",
                    "header.IffNames: more than 4096 entries, longer than any list of a "
                    "mission or battle"},
        RefusalCase{"PictureBytes",
                    "{\"picture\":" + listOf("\"" + std::string(1 << 20, '0') + "\"", 33) + "}",
                    "picture: more than 16777216 bytes; a battle's picture holds at most "
                    "16777216"},
        RefusalCase{"DuplicateKey", R"({"kind":"mission","header":{"Name":1,"Name":2}})",
                    "header.Name: the key is given twice; a key may appear once in an object"},
        RefusalCase{"DuplicateInAList", R"([{"a":1},{"b":1,"b":1}])",
                    "[1].b: the key is given twice; a key may appear once in an object"},
        RefusalCase{"NestingAtTheTop", kDeep,
                    "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]: nests deeper than a "
                    "mission or battle does (more than 16 levels)"},
        RefusalCase{"NestingInAField", R"({"flightGroups":[{"Orders":)" + kDeep + "}]}",
                    "flightGroups[0].Orders[0][0][0][0][0][0][0][0][0][0][0][0]: nests deeper "
                    "than a mission or battle does (more than 16 levels)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonForm, ManyKeysAndManyValuesAreRefused) {
    std::string keys = "{";
    // The keys are distinct, k0 to k256, so the refusal cannot come from the rule against repeated
    // keys.
    for (int i = 0; i < 257; ++i)
        keys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    keys += "}";
    EXPECT_THROW(text::parseDocument(bytesOf(keys)), text::TextFormError);
    // 4096 lists of 300 values each: every list within its limit, the whole past any dump.
    const std::string values = listOf(listOf("0", 300), 4096);
    // 4096 times 300 is 1228800 values, past the limit of 1048576.
    try {
        text::parseDocument(bytesOf(values));
        FAIL() << "parsed";
    } catch (const text::TextFormError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 1048576 values"), std::string::npos)
            << e.what();
    }
}

TEST(JsonForm, KeepsWhatItReadsInItsOrder) {
    // Keys out of alphabetical order show that nothing sorts them. 18446744073709551615, the
    // largest unsigned 64-bit value, would lose digits if it were held as a double.
    const Json j = text::parseDocument(
        bytesOf(R"({"z":[1,-2,2.5,"s",true,null,{}],"a":{"k":[]},"m":18446744073709551615})"));
    EXPECT_EQ(j.dump(),
              R"({"z":[1,-2,2.5,"s",true,null,{}],"a":{"k":[]},"m":18446744073709551615})");
    EXPECT_EQ(text::parseDocument(bytesOf("  7 ")), Json(7));
    // Text after the document is no part of any dump.
    EXPECT_THROW(text::parseDocument(bytesOf("{} {}")), Error);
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
