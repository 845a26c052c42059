#pragma once
// The mission map picture: grid, then every drawn point of every flight group as a
// dot in its IFF's colour with "name - short point name" beside it.
#include <span>

#include <QColor>
#include <QFont>
#include <QImage>

#include "korvane/maps/mission_map_model.h"
#include "render/map_canvas.h"

namespace korvane::render {

// The one font of both maps' labels; fixed pixel size, no antialiasing, so pictures
// match on every screen and in korvane-cli.
QFont mapFont();
// Its glyphs, made on first use (a GUI application must exist).
const MapGlyphs& mapGlyphs();

// The IFF colours of the maps; grey for an IFF the table does not hold.
QColor mapIffColour(int iff);

// Paints the view into an image of the view's size (384 x 283, RGB32).
QImage PaintMap(std::span<const TFlightGroup> groups, const maps::MissionMapView& view,
                const maps::MissionMapFilter& filter);
QImage PaintMap(const maps::MissionMapModel& model);

} // namespace korvane::render
