#include "render/map_grid.h"

namespace korvane::render {

namespace {
const QColor kWholeLine(128, 0, 0);
const QColor kHalfLine(64, 0, 0);
} // namespace

void paintGrid(QPainter& p, const QFontMetrics& fm, double originH, double originV, int span,
               double scaleH, double scaleV, int zoom, const maps::GridRule& rule) {
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::black);
    auto label = [&](int left, int top, double value) {
        p.setPen(kWholeLine);
        p.drawText(left, top + fm.ascent(), QString::fromStdString(maps::mapNumberText(value)));
    };
    for (const maps::GridLine& l : maps::gridLines(originH, span, scaleH, zoom, rule)) {
        p.setPen(l.whole ? kWholeLine : kHalfLine);
        p.drawLine(l.pixel, 0, l.pixel, maps::kMapHeight);
        if (l.labelled)
            label(l.pixel - 10, 1, l.value);
    }
    for (const maps::GridLine& l : maps::gridLines(originV, span, scaleV, zoom, rule)) {
        p.setPen(l.whole ? kWholeLine : kHalfLine);
        p.drawLine(0, l.pixel, maps::kMapWidth, l.pixel);
        if (l.labelled)
            label(1, l.pixel - 5, l.value);
    }
}

} // namespace korvane::render
