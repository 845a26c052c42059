#pragma once
// SHA-256 of a file's bytes, as the game test's journal records them, so a restore can
// prove the original is back and tell a file the game changed from the one we wrote.
#include <cstdint>
#include <span>
#include <string>

namespace korvane {

// 64 lower-case hexadecimal digits.
std::string sha256Hex(std::span<const std::uint8_t> data);

} // namespace korvane
