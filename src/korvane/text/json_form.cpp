/*
 * Converts between JSON values and the plain data they stand for: 8-bit text, bytes as hex, and
 * bounded integers. The functions that read JSON take the path of the value and put it in the
 * TextFormError they throw, so a caller passes down a path extended with at or dot. Failures of
 * type go through wrongType, which words them with jsonTypeName. Nothing is kept between calls.
 */
#include "korvane/text/json_form.h"

#include <algorithm>
#include <cmath>

namespace korvane::text {

namespace {
constexpr std::size_t kHexLineBytes = 32;
constexpr const char* kHexDigits = "0123456789abcdef";

// Takes both cases, though toHex writes lower case. The -1 lets fromHex tell a bad character from
// the digit 0.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::string jsonTypeName(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_float: return "a number with a fraction";
    // Signed and unsigned integers both end here, since a reader of the message has no use for the
    // difference.
    default: return "a number";
    }
}

std::string shownValue(const Json& j) {
    // The parser has checked the UTF-8; a value built in code is shown even when it is not.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string shownText(const Json& j) {
    std::string s = shownValue(j);
    // A dumped string begins and ends with a quote, so there are at least two characters to cut,
    // even for an empty text.
    return j.is_string() ? s.substr(1, s.size() - 2) : s;
}

std::string shownKey(const std::string& key) {
    // An empty key does not count as plain, so it shows as a pair of quotes and not as nothing.
    const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
    return plain ? key : shownValue(Json(key));
}

namespace {
// Being noreturn, it lets callers carry on after the type check without an else or a return.
[[noreturn]] void wrongType(const Json& j, const std::string& path, const char* expected) {
    throw TextFormError(path, std::string("expected ") + expected + ", found " + jsonTypeName(j));
}
} // namespace

std::string textToJson(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // A byte from 0x80 up becomes two bytes of UTF-8, the top two bits in the first and
            // the low six in the second: 0xE9 gives 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string textFromJson(const Json& j, const std::string& path) {
    if (!j.is_string())
        wrongType(j, path, "a string");
    const auto& s = j.get_ref<const std::string&>();
    std::string out;
    out.reserve(s.size());
    // The parser has checked the UTF-8; only characters past 255 need refusing.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(s[i]);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < s.size()) {
            // Undoes textToJson: 0xC3 0xA9 gives 3 << 6 | 0x29, which is 0xE9. The lead bytes 0xC2
            // and 0xC3 cover exactly the characters 128 to 255, so a higher lead byte means a
            // character that does not fit.
            out.push_back(static_cast<char>(((c & 0x03) << 6) |
                                            (static_cast<unsigned char>(s[i + 1]) & 0x3F)));
            // Steps over the second byte, which would otherwise be taken for the start of a
            // character.
            ++i;
        } else {
            throw TextFormError(path, "holds a character past 255, which the game's 8-bit "
                                      "texts cannot hold");
        }
    }
    return out;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string s;
    s.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        s.push_back(kHexDigits[b >> 4]);
        s.push_back(kHexDigits[b & 0xF]);
    }
    return s;
}

Bytes fromHex(const Json& j, const std::string& path) {
    if (!j.is_string())
        wrongType(j, path, "a string of hex digits");
    const auto& s = j.get_ref<const std::string&>();
    // Must come before the loop, which reads s[2 * i + 1] and relies on a whole number of pairs.
    // An empty string passes and gives no bytes.
    if (s.size() % 2 != 0)
        throw TextFormError(path, "hex digits come in pairs, one pair a byte");
    Bytes out(s.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = hexValue(s[2 * i]), lo = hexValue(s[2 * i + 1]);
        // The pair may cut a UTF-8 character in two. shownValue replaces such a broken piece, so
        // the message can still be built.
        if (hi < 0 || lo < 0)
            throw TextFormError(path, shownValue(Json(s.substr(2 * i, 2))) + " is not a hex byte");
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return out;
}

Json toHexLines(std::span<const std::uint8_t> bytes) {
    Json lines = Json::array();
    // The last line takes what is left: 70 bytes make lines of 32, 32 and 6 bytes. No bytes make
    // an empty list.
    for (std::size_t i = 0; i < bytes.size(); i += kHexLineBytes)
        lines.push_back(toHex(bytes.subspan(i, std::min(kHexLineBytes, bytes.size() - i))));
    return lines;
}

// Lines are joined in order and may be of any length, so a block edited by hand need not keep to
// 32 bytes a line. An error names the line by its index.
Bytes fromHexLines(const Json& j, const std::string& path) {
    Bytes out;
    const Json& lines = arrayFromJson(j, path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Bytes line = fromHex(lines[i], at(path, i));
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

std::int64_t integerFromJson(const Json& j, const std::string& path, std::int64_t lo,
                             std::int64_t hi) {
    auto outOfRange = [&](const std::string& value) {
        return TextFormError(path, value + " is out of range " + std::to_string(lo) + " to " +
                                       std::to_string(hi));
    };
    if (j.is_number_float()) {
        // A whole number past 64 bits comes from the parser as a double too.
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d)
            wrongType(j, path, "a whole number");
        // The range is tested while the value is still a double, because casting one that the
        // integer type cannot hold is undefined. 1e3 passes here and becomes 1000.
        if (d < static_cast<double>(lo) || d > static_cast<double>(hi))
            throw outOfRange(shownValue(j));
        return static_cast<std::int64_t>(d);
    }
    if (!j.is_number_integer())
        wrongType(j, path, "a whole number");
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        // The upper bound is compared unsigned and first, so a value past the signed maximum is
        // refused before the cast could make it negative. This relies on hi not being negative.
        if (v > static_cast<std::uint64_t>(hi) || static_cast<std::int64_t>(v) < lo)
            throw outOfRange(std::to_string(v));
        return static_cast<std::int64_t>(v);
    }
    // What remains is held as signed, which is how the parser stores negative numbers.
    const auto v = j.get<std::int64_t>();
    if (v < lo || v > hi)
        throw outOfRange(std::to_string(v));
    return v;
}

// Returns its own argument, so the check can be wrapped around an expression. The reference is
// good only as long as the value passed in.
const Json& objectFromJson(const Json& j, const std::string& path) {
    if (!j.is_object())
        wrongType(j, path, "an object");
    return j;
}

const Json& arrayFromJson(const Json& j, const std::string& path) {
    if (!j.is_array())
        wrongType(j, path, "a list");
    return j;
}

const Json& member(const Json& object, const std::string& key, const std::string& path) {
    // On a value that is not an object find gives end, so the key is reported as missing. Callers
    // that want the type named check with objectFromJson first.
    auto it = object.find(key);
    if (it == object.end())
        throw TextFormError(dot(path, key), "missing");
    return *it;
}

void checkKeys(const Json& object, const std::vector<std::string>& allowed,
               const std::string& path) {
    for (const auto& [key, value] : object.items()) {
        // Stops at the first key not listed, so a misspelt name is reported instead of its value
        // being quietly dropped.
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end())
            continue;
        throw TextFormError(dot(path, key), "unknown key");
    }
}

} // namespace korvane::text
