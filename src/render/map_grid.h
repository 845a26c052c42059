#pragma once
// The grid both maps draw under their flight groups.
#include "korvane/maps/view_limits.h"
#include "render/map_canvas.h"

namespace korvane::render {

// Vertical lines, then horizontal ones; whole-unit lines brighter and, above the
// rule's zoom, labelled with their value on black.
void paintGrid(MapCanvas& canvas, double originH, double originV, int span, double scaleH,
               double scaleV, int zoom, const maps::GridRule& rule);

} // namespace korvane::render
