/*
 * Tests the layer beneath missions and battles: parseDocument, which reads bytes into Json, and
 * the helpers that turn texts, whole numbers and hex lines into values and back. parseDocument is
 * expected to enforce limits on nesting, list lengths, keys and the number of values, and to name
 * the path where one is passed. Most of the file is tables of cases, each giving a document and
 * the message it must produce. The small helpers at the top build those documents, some of them
 * many megabytes long.
 */
#include <gtest/gtest.h>

#include <string>

#include "korvane/text/json_form.h"

namespace korvane {
namespace {
using text::Json;

// Copies by iterator and so keeps zero bytes, which the cases with a zero inside the document
// depend on.
Bytes bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(JsonForm, EveryByteOfATextComesBack) {
    std::string all;
    // Zero is left out because it ends a text in the files. Bytes from 0x80 up are not valid UTF-8
    // by themselves, so textToJson has to map them before dump can write them.
    for (int c = 1; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    const Json j = text::parseDocument(bytesOf(Json(text::textToJson(all)).dump()));
    EXPECT_EQ(text::textFromJson(j, "t"), all);
}

TEST(JsonForm, RefusesHostileDocumentsWithAnError) {
    // In turn: a number too large for a double, an object cut short, nesting far past the limit,
    // and half of a surrogate pair.
    for (const std::string& doc :
         {std::string("[1e999]"), std::string("{\"a\": "),
          std::string(5000, '[') + std::string(5000, ']'), std::string("\"\\ud800\"")}) {
        EXPECT_THROW(text::parseDocument(bytesOf(doc)), Error) << doc.substr(0, 20);
    }
    // Eight levels are within the limit of 16, so nesting as such is no reason to refuse.
    EXPECT_NO_THROW(text::parseDocument(bytesOf("[[[[[[[[1]]]]]]]]")));
}

// A list of n copies of item, as text.
std::string listOf(const std::string& item, std::size_t n) {
    // A comma goes before each item but the first; with n at 0 the result is "[]".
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
// googletest uses this to show a parameter, so a failure prints the case's name and not a document
// that may run to megabytes.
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

// Twenty levels, four more than a document may have.
const std::string kDeep = std::string(20, '[') + std::string(20, ']');

// Counts are mostly one past their limit, such as 33 tags where 32 fit. In PictureBytes each
// string of 1048576 digits is 524288 bytes, so 32 of them reach 16777216 exactly and the 33rd goes
// over. The nesting cases name the sixteenth level: 15 indices from the top, but only 12 after
// Orders, which is itself the fourth level.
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
        RefusalCase{"DuplicateKeysWithControlCharacters",
                    R"({"a\u001b":{"b\u0007":1,"b\u0007":2}})",
                    R"("a\u001b"."b\u0007": the key is given twice; a key may appear once in )"
                    "an object"},
        RefusalCase{"DuplicateKeyWithZero", R"({"\u0000x":1,"\u0000x":2})",
                    R"("\u0000x": the key is given twice; a key may appear once in an object)"},
        RefusalCase{"NestingAtTheTop", kDeep,
                    "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]: nests deeper than a "
                    "mission or battle does (more than 16 levels)"},
        RefusalCase{"NestingInAField", R"({"flightGroups":[{"Orders":)" + kDeep + "}]}",
                    "flightGroups[0].Orders[0][0][0][0][0][0][0][0][0][0][0][0]: nests deeper "
                    "than a mission or battle does (more than 16 levels)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonForm, ManyKeysAndManyValuesAreRefused) {
    std::string keys = "{";
    // The number makes each key different, so it is their quantity that gets refused and not a
    // repeated key.
    for (int i = 0; i < 257; ++i)
        keys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    keys += "}";
    EXPECT_THROW(text::parseDocument(bytesOf(keys)), text::TextFormError);
    // 4096 lists of 300 values each: every list within its limit, the whole past any dump.
    const std::string values = listOf(listOf("0", 300), 4096);
    try {
        text::parseDocument(bytesOf(values));
        FAIL() << "parsed";
    } catch (const text::TextFormError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 1048576 values"), std::string::npos)
            << e.what();
    }
}

TEST(JsonForm, KeepsWhatItReadsInItsOrder) {
    // The keys are not in alphabetical order, so a reader that sorted them would fail. The last
    // number is the largest unsigned 64-bit value, which would lose digits if it were held as a
    // double.
    const Json j = text::parseDocument(
        bytesOf(R"({"z":[1,-2,2.5,"s",true,null,{}],"a":{"k":[]},"m":18446744073709551615})"));
    EXPECT_EQ(j.dump(),
              R"({"z":[1,-2,2.5,"s",true,null,{}],"a":{"k":[]},"m":18446744073709551615})");
    // Spaces around the value are accepted, and so is a document that is a single number.
    EXPECT_EQ(text::parseDocument(bytesOf("  7 ")), Json(7));
    // Text after the document is no part of any dump.
    EXPECT_THROW(text::parseDocument(bytesOf("{} {}")), Error);
}

struct AfterCase {
    const char* name;
    std::string document;
    const char* message; // a part of it
};
void PrintTo(const AfterCase& c, std::ostream* os) {
    *os << c.name;
}

class TextAfterTheDocument : public ::testing::TestWithParam<AfterCase> {};

// A document is all of the text: nothing follows it, not even after a zero byte (which
// the JSON reader would otherwise take for the end and so ignore what follows).
TEST_P(TextAfterTheDocument, IsRefused) {
    try {
        text::parseDocument(bytesOf(GetParam().document));
        FAIL() << "parsed";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

using namespace std::string_literals;
INSTANTIATE_TEST_SUITE_P(
    Documents, TextAfterTheDocument,
    ::testing::Values(
        AfterCase{"ZeroThenADocument", "{}\0{\"kind\":\"battle\"}"s,
                  "The text is not valid JSON: a zero byte at line 1, column 3; no JSON text "
                  "holds one"},
        AfterCase{"ZeroAlone", "{\"a\": 1}\n  \0"s, "a zero byte at line 2, column 3"},
        AfterCase{"ZeroInAString", "{\"a\": \"x\0y\"}"s, "a zero byte at line 1, column 9"},
        AfterCase{"SecondDocument", "{} {}", "expected end of input"},
        AfterCase{"Word", "[1] x", "expected end of input"}),
    [](const auto& info) { return std::string(info.param.name); });

// A null message marks a case that must be accepted; only then is value looked at.
struct NumberCase {
    const char* name;
    const char* number;
    std::int64_t lo, hi;
    std::int64_t value;  // when accepted
    const char* message; // when refused
};
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeNumbers : public ::testing::TestWithParam<NumberCase> {};

// Whole however written; past the range says the range, whatever the parser holds.
TEST_P(WholeNumbers, AreTakenOrRefusedWithTheRange) {
    const NumberCase& c = GetParam();
    // Parsing is outside the try on purpose: each of these is valid JSON, and the refusal has to
    // come from integerFromJson.
    const Json j = text::parseDocument(bytesOf(c.number));
    if (!c.message) {
        EXPECT_EQ(text::integerFromJson(j, "n", c.lo, c.hi), c.value);
        return;
    }
    try {
        text::integerFromJson(j, "n", c.lo, c.hi);
        FAIL() << "taken";
    } catch (const text::TextFormError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

// Numbers beyond 64 bits are held as doubles, which is why 18446744073709551616 is quoted as
// 1.8446744073709552e+19, while the value one below it is quoted digit for digit. 3.0 and 1e3 are
// whole and so accepted; 2.5 and 1e-3 are refused for their fraction, although 2.5 lies inside the
// range.
INSTANTIATE_TEST_SUITE_P(
    Numbers, WholeNumbers,
    ::testing::Values(
        NumberCase{"Integer", "255", 0, 255, 255, nullptr},
        NumberCase{"WithAPoint", "3.0", 0, 255, 3, nullptr},
        NumberCase{"WithAnExponent", "1e3", 0, 65535, 1000, nullptr},
        NumberCase{"NegativeWithAPoint", "-32768.0", -32768, 32767, -32768, nullptr},
        NumberCase{"LargestUnsigned", "4294967295", 0, 4294967295, 4294967295, nullptr},
        NumberCase{"Above", "256", 0, 255, 0, "n: 256 is out of range 0 to 255"},
        NumberCase{"AboveWithAPoint", "256.0", 0, 255, 0, "n: 256.0 is out of range 0 to 255"},
        NumberCase{"Past64Bits", "18446744073709551616", 0, 255, 0,
                   "n: 1.8446744073709552e+19 is out of range 0 to 255"},
        NumberCase{"LargestOf64Bits", "18446744073709551615", 0, 65535, 0,
                   "n: 18446744073709551615 is out of range 0 to 65535"},
        NumberCase{"Below64Bits", "-9223372036854775809", -32768, 32767, 0,
                   "n: -9.223372036854776e+18 is out of range -32768 to 32767"},
        NumberCase{"ExponentBelow", "-1e30", 0, 255, 0, "n: -1e+30 is out of range 0 to 255"},
        NumberCase{"Fraction", "2.5", 0, 255, 0,
                   "n: expected a whole number, found a number with a fraction"},
        NumberCase{"SmallFraction", "1e-3", 0, 255, 0,
                   "n: expected a whole number, found a number with a fraction"},
        NumberCase{"NotANumber", "\"3\"", 0, 255, 0, "n: expected a whole number, found a string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonForm, HexLinesComeBack) {
    Bytes b(100);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i * 7);
    const Json lines = text::toHexLines(b);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(text::fromHexLines(lines, "p"), b);
    // An even number of digits, so the 'g' is the only thing wrong with it.
    EXPECT_THROW(text::fromHexLines(Json{"0g"}, "p"), text::TextFormError);
}

} // namespace
} // namespace korvane
