#pragma once
// The galaxy picture on which a battle's square is placed: a spiral galaxy on a
// starfield, drawn by the program itself in the colours of the battle palette.
#include "korvane/battle/indexed_picture.h"

namespace korvane {

namespace galaxy_layout {
inline constexpr int Width = 186;
inline constexpr int Height = 77;
} // namespace galaxy_layout

// 186x77, palette DeltPaletteScaled; the same picture on every call.
const IndexedPicture& GalaxyPicture();

// The galaxy picture's palette, also given to every decoded battle picture.
const Palette& GalaxyPalette();

} // namespace korvane
