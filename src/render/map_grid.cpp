/*
 * Draws the lines that maps::gridLines yields for each axis, each label right after its own line
 * so that the label's black ground covers the line behind the digits.
 */
#include "render/map_grid.h"

namespace korvane::render {

namespace {
const QRgb kWholeLine = qRgb(128, 0, 0);
const QRgb kHalfLine = qRgb(64, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
} // namespace

void paintGrid(MapCanvas& canvas, double originH, double originV, int span, double scaleH,
               double scaleV, int zoom, const maps::GridRule& rule) {
    for (const maps::GridLine& l : maps::gridLines(originH, span, scaleH, zoom, rule)) {
        // The canvas counts both ends, so on a picture kMapHeight rows high the last pixel falls
        // just below it and fillRect clips it.
        canvas.verticalLine(l.pixel, 0, maps::kMapHeight, l.whole ? kWholeLine : kHalfLine);
        if (l.labelled)
            canvas.text(l.pixel - 10, 1, maps::mapNumberText(l.value), kWholeLine, kBlack);
    }
    for (const maps::GridLine& l : maps::gridLines(originV, span, scaleV, zoom, rule)) {
        canvas.horizontalLine(l.pixel, 0, maps::kMapWidth, l.whole ? kWholeLine : kHalfLine);
        if (l.labelled)
            canvas.text(1, l.pixel - 5, maps::mapNumberText(l.value), kWholeLine, kBlack);
    }
}

} // namespace korvane::render
