/*
 * Converts between stored integers and the text of edit fields, and narrows numbers to the widths
 * of the record's fields. A coordinate is stored in units of 1/160 and shown with two decimals.
 * Reading goes through a parser that separates "not a number" from "number too large": the first
 * gives FloatConvertError or the caller's default, the second an infinite or saturated value that
 * the following range test rejects with RangeError.
 */
#include "korvane/mission/coordinates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "korvane/core/error.h"

namespace korvane {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Half to even, independent of the floating-point environment's rounding mode.
double roundHalfEven(double d) {
    // 2.5 gives 2 and 3.5 gives 4. Using floor keeps the fraction non-negative, so -2.5 splits
    // into -3 and 0.5 and gives -2.
    double below = std::floor(d);
    double fraction = d - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// For a syntactically valid decimal that does not fit a double: too large rather than tiny?
bool isHuge(std::string_view s) {
    // Finds the decimal position of the first nonzero digit and adds the exponent: "0.0012e5" has
    // magnitude -2, plus 5 is 3, so it is large; "1e-400" gives -399, so it is tiny.
    std::size_t e = s.find_first_of("eE");
    std::string_view mantissa = s.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = s.substr(e + 1);
        bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        // The cap keeps a very long exponent from overflowing while its digits are read.
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    long long magnitude = 0; // decimal digits before the point, leading zeros aside
    bool seenPoint = false, seenDigit = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0')
                seenDigit = true;
            if (!seenPoint && seenDigit)
                ++magnitude;
            if (seenPoint && !seenDigit)
                --magnitude;
            if (seenDigit && seenPoint)
                break;
        }
    }
    return magnitude + exponent > 0;
}

std::optional<double> parseDecimal(std::string_view text, char decimalSeparator) {
    std::string s(trimmed(text));
    if (decimalSeparator != '.') {
        // With ',' as separator a point is refused, not read as a second separator.
        if (s.find('.') != std::string::npos)
            return std::nullopt;
        for (char& c : s)
            if (c == decimalSeparator)
                c = '.';
    }
    std::size_t start = 0;
    if (!s.empty() && s[0] == '+')
        start = 1;
    // from_chars would take a second sign after '+' and words like "inf"; neither is a number.
    if (start < s.size() && s[start] != '-' && s[start] != '.' &&
        (s[start] < '0' || s[start] > '9'))
        return std::nullopt;
    if (start == 1 && s.size() > 1 && s[1] == '-')
        return std::nullopt;
    double value = 0;
    const char* first = s.data() + start;
    const char* last = s.data() + s.size();
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // Text after the number is rejected here, before the range error is handled, so "1e999x" is no
    // number and not a huge one.
    if (first == last || ec == std::errc::invalid_argument || end != last)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too large is still a number (it then fails the range test); too small is zero.
        bool negative = *first == '-';
        if (!isHuge(std::string_view(first, static_cast<std::size_t>(last - first))))
            return 0.0;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    // "-inf" and "-nan" pass the first-character test above and are accepted by from_chars; they
    // are refused here.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string coordinateText(int raw, char decimalSeparator) {
    // raw / 160 = raw * 0.00625 exactly: work in hundred-thousandths, round half away from zero.
    long long scaled = static_cast<long long>(raw) * 625;
    // The sign is kept apart because the whole part can be 0: raw -100 is -62500 scaled, gives 63
    // hundredths and reads "-0.63".
    bool negative = scaled < 0;
    long long hundredths = ((negative ? -scaled : scaled) + 500) / 1000;
    std::string fraction = std::to_string(hundredths % 100);
    if (fraction.size() < 2)
        fraction.insert(0, 1, '0');
    return (negative ? "-" : "") + std::to_string(hundredths / 100) + decimalSeparator + fraction;
}

std::int16_t coordinateFromText(std::string_view text, char decimalSeparator) {
    std::optional<double> value = parseDecimal(text, decimalSeparator);
    if (!value)
        throw FloatConvertError(std::string(text));
    // The factor is applied as two multiplications; the stored values depend on it.
    double raw = roundHalfEven(*value * 100.0 * 1.6);
    // Tested after rounding: "-204.8" gives -32768 and fits, "204.8" gives 32768 and does not.
    // Infinity fails here too.
    if (!(raw >= -32768.0 && raw <= 32767.0))
        throw RangeError();
    return static_cast<std::int16_t>(raw);
}

std::optional<long long> parseWholeNumber(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr long long limit = std::numeric_limits<long long>::max();
    long long value = 0;
    bool saturated = false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        int digit = c - '0';
        // Compared before multiplying, since signed overflow is undefined. The scan goes on after
        // saturation so that a later non-digit still makes the text invalid.
        if (value > (limit - digit) / 10)
            saturated = true;
        else
            value = value * 10 + digit;
    }
    if (saturated)
        return negative ? std::numeric_limits<long long>::min() : limit;
    return negative ? -value : value;
}

// The default replaces only text that is no number; an oversized number stays at the limit of long
// long.
long long integerText(std::string_view text, long long def) {
    return parseWholeNumber(text).value_or(def);
}

// Both bounds are inclusive, and the casts in the converters below rely on this test having
// passed.
long long checkRange(long long value, long long lo, long long hi) {
    if (value < lo || value > hi)
        throw RangeError();
    return value;
}

std::uint8_t toByte(long long value) {
    return static_cast<std::uint8_t>(checkRange(value, 0, 255));
}

std::uint16_t toWord(long long value) {
    return static_cast<std::uint16_t>(checkRange(value, 0, 65535));
}

std::int16_t toInt16(long long value) {
    return static_cast<std::int16_t>(checkRange(value, -32768, 32767));
}

// The default is range-tested as well: empty text with def 5 gives 5, but with def 300 it raises
// RangeError, as the text "300" does.
std::uint8_t byteFromText(std::string_view text, long long def) {
    return toByte(integerText(text, def));
}

} // namespace korvane
