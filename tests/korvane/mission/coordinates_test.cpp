/*
 * Pins the conversion between raw 16-bit coordinates and the decimal text a user sees, at 160 raw
 * units to 1.00, and the helpers that turn typed text into bounded integers. The two directions
 * round differently: showing takes halves of a hundredth away from zero, while reading takes
 * halves of a raw unit to the even neighbour. Input fails in two separate ways, as text that is no
 * number or as a number outside its field. Integer entry is parsed first, then given a default if
 * it is no number, and range tested last.
 */
#include "korvane/mission/coordinates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "case_name.h"
#include "korvane/core/error.h"

namespace korvane {
namespace {

struct ShowCase {
    int raw;
    std::string text;
};

// GoogleTest finds this through argument-dependent lookup and uses it to print the parameter of a
// case.
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.raw;
}

class CoordinateTextTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(CoordinateTextTest, RawOver160WithTwoDecimals) {
    EXPECT_EQ(coordinateText(GetParam().raw), GetParam().text);
}

// 32767 / 160 is 204.79375 and shows as 204.79. A single raw unit is 0.00625, just enough to round
// up to 0.01.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoordinateTextTest,
    ::testing::Values(ShowCase{160, "1.00"}, ShowCase{-80, "-0.50"}, ShowCase{0, "0.00"},
                      ShowCase{1, "0.01"}, ShowCase{-1, "-0.01"},
                      // 0.025 and 0.075 are exact halves of a hundredth: away from zero.
                      ShowCase{4, "0.03"}, ShowCase{12, "0.08"}, ShowCase{-12, "-0.08"},
                      ShowCase{16, "0.10"}, ShowCase{1600, "10.00"}, ShowCase{32767, "204.79"},
                      ShowCase{-32768, "-204.80"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(i, p.text);
    }));

TEST(CoordinateText, DecimalSeparatorOfTheUser) {
    EXPECT_EQ(coordinateText(160, ','), "1,00");
    EXPECT_EQ(coordinateFromText("1,5", ','), 240);
    // With a comma as the separator the dot is refused, not taken as a second way to write it.
    EXPECT_THROW(coordinateFromText("1.5", ','), FloatConvertError);
}

struct EntryCase {
    std::string text;
    int raw;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class CoordinateEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CoordinateEntryTest, TimesOneHundredTimesOnePointSixHalvesToEven) {
    EXPECT_EQ(coordinateFromText(GetParam().text), GetParam().raw);
}

// 1.005 gives 100.5 * 1.6 = 160.8 and so 161. 204.79 gives 32766.4, so the text shown for 32767
// reads back as 32766. 1E-400 is too small for a double and counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoordinateEntryTest,
    ::testing::Values(EntryCase{"1.00", 160}, EntryCase{"-0.50", -80}, EntryCase{"1.005", 161},
                      EntryCase{"1", 160}, EntryCase{"0", 0}, EntryCase{"-0", 0},
                      EntryCase{" 2.5 ", 400}, EntryCase{"+1", 160}, EntryCase{".5", 80},
                      EntryCase{"5.", 800}, EntryCase{"1e2", 16000}, EntryCase{"1E-400", 0},
                      EntryCase{"204.79", 32766}, EntryCase{"-204.8", -32768},
                      EntryCase{"204.79375", 32767},
                      // Exact halves in double: to the even neighbour.
                      EntryCase{"0.003125", 0}, EntryCase{"0.009375", 2}, EntryCase{"0.015625", 2},
                      EntryCase{"-0.015625", -2}, EntryCase{"0.046875", 8}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        // GoogleTest needs unique names without punctuation, and texts such as "0" and "-0" differ
        // in nothing but a sign, so the index is passed along with the text.
        return caseName(i, p.text);
    }));

class CoordinateNotANumberTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CoordinateNotANumberTest, FloatConvertErrorNamesTheText) {
    try {
        coordinateFromText(GetParam());
        // FAIL() returns from the test and does not throw a FloatConvertError, so the handler
        // below cannot swallow it.
        FAIL() << "no error for '" << GetParam() << "'";
    } catch (const FloatConvertError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + GetParam() + "' is not a valid floating point value");
    }
}

// The C library's strtod would accept "0x10", "inf" and "nan"; coordinate entry must not.
INSTANTIATE_TEST_SUITE_P(Cases, CoordinateNotANumberTest,
                         ::testing::Values("", " ", "abc", "1.2.3", "1,5", "+-1", "--1", "1e",
                                           "0x10", "inf", "-inf", "nan", "1 2", "+", "-", "."),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(i, p);
                         }));

TEST(CoordinateEntry, OutsideSixteenBitsIsARangeError) {
    // 204.8 * 160 is 32768, one above the 16-bit maximum, while -204.8 still fits. 1e400 does not
    // even fit a double, yet it is a well-formed number and so counts as out of range.
    for (const char* text : {"204.8", "-204.81", "1000", "1e300", "1e400", "-1e400"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(coordinateFromText(text), RangeError);
    }
}

TEST(CoordinateEntry, ShownTextComesBackWithinOneRawUnit) {
    // Two decimals keep less than a raw unit's precision; the nearest value must come back.
    for (int raw = -32768; raw <= 32767; ++raw) {
        // A hundredth is 1.6 raw units, so the shown text is off by at most 0.8 of a unit, which
        // rounding to a whole unit turns into 1 at most.
        int back = coordinateFromText(coordinateText(raw));
        if (std::abs(back - raw) > 1)
            FAIL() << raw << " -> " << coordinateText(raw) << " -> " << back;
    }
}

struct WholeCase {
    std::string text;
    std::optional<long long> value;
};

void PrintTo(const WholeCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class WholeNumberTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberTest, Parse) {
    EXPECT_EQ(parseWholeNumber(GetParam().text), GetParam().value);
}

// Numbers beyond long long clamp to these limits and still count as numbers. byteFromText() can
// then refuse a very long number by its range, where an empty result would mean the default.
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberTest,
    ::testing::Values(WholeCase{"12", 12}, WholeCase{"-7", -7}, WholeCase{"+3", 3},
                      WholeCase{"007", 7}, WholeCase{" 42", 42}, WholeCase{"42 ", 42},
                      WholeCase{"", std::nullopt}, WholeCase{"  ", std::nullopt},
                      WholeCase{"4x", std::nullopt}, WholeCase{"1.5", std::nullopt},
                      WholeCase{"-", std::nullopt}, WholeCase{"+-1", std::nullopt},
                      WholeCase{"$10", std::nullopt}, WholeCase{"1 2", std::nullopt},
                      WholeCase{"9223372036854775807", kMax},
                      WholeCase{"99999999999999999999999", kMax},
                      WholeCase{"-99999999999999999999999", kMin}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(i, p.text);
    }));

// The default replaces unreadable text, not unusual values: "0" and "-3" come back as typed, with
// no range test at this step.
TEST(IntegerText, DefaultForTextThatIsNoNumber) {
    EXPECT_EQ(integerText("", 100), 100);
    EXPECT_EQ(integerText("many", 1), 1);
    EXPECT_EQ(integerText("0", 1), 0);
    EXPECT_EQ(integerText("-3", 1), -3);
}

TEST(RangeTest, BoundsOfEachFieldKind) {
    EXPECT_EQ(toByte(0), 0);
    EXPECT_EQ(toByte(255), 255);
    EXPECT_THROW(toByte(-1), RangeError);
    EXPECT_THROW(toByte(256), RangeError);
    EXPECT_EQ(toWord(65535), 65535);
    EXPECT_THROW(toWord(65536), RangeError);
    EXPECT_THROW(toWord(-1), RangeError);
    EXPECT_EQ(toInt16(-32768), -32768);
    EXPECT_EQ(toInt16(32767), 32767);
    EXPECT_THROW(toInt16(32768), RangeError);
    EXPECT_THROW(toInt16(-32769), RangeError);
    // Both bounds are inclusive, so a range of a single value accepts that value.
    EXPECT_EQ(checkRange(5, 5, 5), 5);
    EXPECT_THROW(checkRange(4, 5, 9), RangeError);
}

TEST(ByteFromText, DefaultThenRangeTest) {
    EXPECT_EQ(byteFromText("", 7), 7);
    EXPECT_EQ(byteFromText("255", 0), 255);
    EXPECT_THROW(byteFromText("256", 0), RangeError);
    EXPECT_THROW(byteFromText("-1", 0), RangeError);
    EXPECT_THROW(byteFromText("99999999999999999999", 0), RangeError);
    try {
        byteFromText("300", 0);
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Range check error");
    }
}

} // namespace
} // namespace korvane
