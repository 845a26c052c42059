#pragma once
// Little-endian field access on byte blocks, independent of the host's byte order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

using Bytes = std::vector<std::uint8_t>;

inline std::uint16_t getU16(std::span<const std::uint8_t> b, std::size_t off) {
    return static_cast<std::uint16_t>(b[off] | (b[off + 1] << 8));
}
inline std::int16_t getI16(std::span<const std::uint8_t> b, std::size_t off) {
    return static_cast<std::int16_t>(getU16(b, off));
}
inline std::uint32_t getU32(std::span<const std::uint8_t> b, std::size_t off) {
    return static_cast<std::uint32_t>(b[off]) | (static_cast<std::uint32_t>(b[off + 1]) << 8) |
           (static_cast<std::uint32_t>(b[off + 2]) << 16) |
           (static_cast<std::uint32_t>(b[off + 3]) << 24);
}
inline void putU16(std::span<std::uint8_t> b, std::size_t off, std::uint16_t v) {
    b[off] = static_cast<std::uint8_t>(v & 0xFF);
    b[off + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void putI16(std::span<std::uint8_t> b, std::size_t off, std::int16_t v) {
    putU16(b, off, static_cast<std::uint16_t>(v));
}
inline void putU32(std::span<std::uint8_t> b, std::size_t off, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[off + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// Text of a fixed field: up to the first zero byte, never past the field.
inline std::string getText(std::span<const std::uint8_t> b, std::size_t off, std::size_t size) {
    std::string s;
    for (std::size_t i = 0; i < size && b[off + i] != 0; ++i)
        s.push_back(static_cast<char>(b[off + i]));
    return s;
}

// Writes text and a terminating zero when it fits; the rest of the field is left as it was
// so bytes after the terminator survive. Text longer than the field is cut at the field.
inline void putText(std::span<std::uint8_t> b, std::size_t off, std::size_t size,
                    std::string_view text) {
    std::size_t n = text.size() < size ? text.size() : size;
    for (std::size_t i = 0; i < n; ++i)
        b[off + i] = static_cast<std::uint8_t>(text[i]);
    if (n < size)
        b[off + n] = 0;
}

} // namespace korvane
