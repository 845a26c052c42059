#pragma once
// The briefing map picture: grid, then every shown flight group's briefing position
// as a 4 x 4 square in its IFF's colour with its name beside it.
#include <QImage>

#include "korvane/maps/briefing_map_model.h"

namespace korvane::render {

// Paints the view into an image of the view's size (384 x 283, RGB32).
QImage PaintMap(const maps::BriefingMapModel& model);

} // namespace korvane::render
