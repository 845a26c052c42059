#pragma once
// The game's fixed 256-colour palette of battle pictures, and the mapping of any
// colour to one of its entries.
#include <cstdint>

#include "korvane/battle/indexed_picture.h"

namespace korvane {

// Components 0 to 63; entry i shows as 4 x each component.
extern const Palette DeltPalette;

// DeltPalette on the 0 to 255 scale: the palette of decoded battle pictures and of
// the galaxy picture.
const Palette& DeltPaletteScaled();

// The highest entry whose every component lies within 2 of the colour's, compared
// on the 6-bit scale (components divided by 4); 255 when no entry is that near.
// Answers from a table of all 64x64x64 reduced colours, built on first use.
std::uint8_t NearestPaletteIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
inline std::uint8_t NearestPaletteIndex(Rgb c) {
    return NearestPaletteIndex(c.red, c.green, c.blue);
}

// The same answer by scanning all 256 entries; the reference for the table.
std::uint8_t NearestPaletteIndexScan(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

} // namespace korvane
