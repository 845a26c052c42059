/*
 * Draws the briefing map in one pass over the model: black ground, optional grid, then name and
 * square for each index drawnGroups() yields, so later groups cover earlier ones.
 */
#include "render/briefing_map_painter.h"

#include "korvane/briefing/geometry.h"
#include "render/map_grid.h"
#include "render/mission_map_painter.h"

namespace korvane::render {

QImage PaintMap(const maps::BriefingMapModel& model) {
    MapCanvas canvas(maps::kMapWidth, maps::kMapHeight, mapGlyphs());
    canvas.fill(qRgb(0, 0, 0));
    const maps::BriefingMapView& view = model.view();
    if (model.grid)
        paintGrid(canvas, view.x0(), view.y0(), view.span(), view.sx(), view.sy(), view.zoom(),
                  maps::kBriefingGridRule);

    // Lifts the name by half the glyph height plus 2: a height of 11 gives 5 + 2 = 7.
    const int labelRise = canvas.glyphs().height() / 2 + 2;
    for (int i : model.drawnGroups()) {
        const TFlightGroup& fg = model.groups()[static_cast<std::size_t>(i)];
        const maps::MapPos at = view.project(fg.PointX(maps::BriefingMapModel::Point),
                                             fg.PointY(maps::BriefingMapModel::Point));
        const int x = rndInt(at.h);
        const int y = rndInt(at.v);
        const QRgb colour = mapIffColour(fg.Iff()).rgb();
        canvas.text(x + 4, y - labelRise, fg.Name(), colour);
        // Painted after the name; it covers x - 2 to x + 1.
        canvas.fillRect(x - 2, y - 2, 4, 4, colour);
    }
    return canvas.take();
}

} // namespace korvane::render
