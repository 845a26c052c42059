#pragma once
// DELT pictures: rows of palette indices, plain or run-length packed. A battle
// keeps its 91x75 picture in this form.
#include <functional>
#include <span>
#include <string>

#include "korvane/battle/delt_palette.h"
#include "korvane/battle/lfd_file.h"

namespace korvane {

namespace delt_layout {
inline constexpr int Width = 91;
inline constexpr int Height = 75;
inline constexpr std::size_t HeaderSize = 8;
inline constexpr std::size_t RowHeaderSize = 6;
// Header, 75 plain rows of 6 + 91 bytes, and the closing zero.
inline constexpr std::size_t EncodedSize = HeaderSize + Height * (RowHeaderSize + Width) + 2;
inline constexpr std::uint8_t Missing = 255; // index of pixels a picture does not have
} // namespace delt_layout

// Told once per row, before the row; for a progress bar.
using DeltProgress = std::function<void(int row, int lastRow)>;

// The 7285-byte DELT form of the picture's top-left 91x75 pixels, each colour
// mapped by NearestPaletteIndex; pixels the picture lacks become 255.
Bytes EncodeDelt(const IndexedPicture& picture, const DeltProgress& progress = {});
// The same from any source of colours (a picture of any depth the caller can read).
Bytes EncodeDelt(int width, int height, const std::function<Rgb(int x, int y)>& colourAt,
                 const DeltProgress& progress = {});
// Replaces the battle's picture data.
void EncodeDelt(const IndexedPicture& picture, TBattleFile& battle);

// Pixels of the picture's top-left 91x75 that encoding turns white (index 255) only
// because no palette entry is near their colour; white and near-white pixels do not count.
int CountForcedWhite(const IndexedPicture& picture);
// What the battle window tells after loading a picture with such pixels.
std::string ForcedWhiteMessage(int pixels);

// Encodes with a full palette scan per pixel; kept to measure the table against.
Bytes EncodeDeltScan(const IndexedPicture& picture);

// The 91x75 picture the data draws, with the DeltPalette colours. Row record r is
// drawn on row r from column 0, whatever the records say of their place; pixels
// outside the picture and pixels no record reaches stay 255. Never reads past the
// data, whatever its counts claim: drawing stops where the data ends.
IndexedPicture DecodeDelt(std::span<const std::uint8_t> data, const DeltProgress& progress = {});
inline IndexedPicture DecodeDelt(const TBattleFile& battle) {
    return DecodeDelt(battle.picture);
}

} // namespace korvane
