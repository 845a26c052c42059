#pragma once
// .bmp files without any platform library, so the battle window and the command
// line exchange battle pictures the same way. Pictures are read as palette indices
// with their file's palette and written as 8-bit files carrying theirs.
#include <filesystem>
#include <span>

#include "korvane/battle/indexed_picture.h"
#include "korvane/core/bytes.h"

namespace korvane {

inline constexpr const char* kBmpInvalid = "Bitmap image is not valid";

// The largest .bmp read: pixels as many bytes as the largest picture a battle holds
// (16 MiB), with room for the headers and the palette. A battle keeps 91x75 of it.
inline constexpr std::size_t kMaxBmpFileBytes = (std::size_t{16} << 20) + 65536;

// Reads 1, 4 and 8-bit files (uncompressed, RLE4, RLE8) with their palette, and 24
// and 32-bit files: one of at most 256 colours keeps them exactly; a richer one is
// reduced to one colour per DeltPalette entry its colours map to, so encoding it as
// a battle picture gives the same indices as encoding the full-colour original.
// Throws FormatError for anything else or anything malformed.
IndexedPicture ReadBmp(std::span<const std::uint8_t> data);
IndexedPicture ReadBmpFile(const std::filesystem::path& path);

// An 8-bit uncompressed file with the picture's full palette.
Bytes WriteBmp(const IndexedPicture& picture);
// All or nothing, like every save.
void WriteBmpFile(const IndexedPicture& picture, const std::filesystem::path& path);

// The picture re-indexed to DeltPalette by NearestPaletteIndex, with the palette
// DeltPaletteScaled: what a picture from another palette becomes in a battle.
IndexedPicture MapToDeltPalette(const IndexedPicture& picture);

} // namespace korvane
