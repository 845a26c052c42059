#pragma once
// Whole-file reading and all-or-nothing writing.
#include <filesystem>

#include "korvane/core/bytes.h"

namespace korvane {

// Opens for reading only, so read-only files open too. Throws FileError.
Bytes readFile(const std::filesystem::path& path);

// Writes to a temporary file beside the target and renames it over the target,
// so a failed write leaves the old file untouched and no partial file behind.
void writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> data);

bool fileExists(const std::filesystem::path& path);

} // namespace korvane
