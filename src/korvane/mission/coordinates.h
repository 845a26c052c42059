#pragma once
// Number texts of the editors' edits: coordinates in display units and whole numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr int kRawPerDisplayUnit = 160;

// raw / 160 with two decimals: 160 -> "1.00", -80 -> "-0.50".
std::string coordinateText(int raw, char decimalSeparator = '.');

// The entered display value x 160 (computed as x 100 x 1.6), halves to the even neighbour.
// FloatConvertError for text that is no number (empty included), RangeError outside
// -32768..32767.
std::int16_t coordinateFromText(std::string_view text, char decimalSeparator = '.');

// A whole decimal number (optional leading blanks and sign); nullopt for anything else.
// Numbers beyond 64 bits saturate, so they still fail every range test.
std::optional<long long> parseWholeNumber(std::string_view text);

// Integer text with default: the number, or def when the text is no whole number.
long long integerText(std::string_view text, long long def);

// The range test of a store: RangeError outside lo..hi.
long long checkRange(long long value, long long lo, long long hi);
std::uint8_t toByte(long long value);  // 0..255
std::uint16_t toWord(long long value); // 0..65535
std::int16_t toInt16(long long value); // -32768..32767

// Integer text with default, range-tested into a byte field.
std::uint8_t byteFromText(std::string_view text, long long def);

} // namespace korvane
