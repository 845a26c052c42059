/*
 * Paints the mission map into a MapCanvas: black ground, the grid if the filter asks for it, then
 * a label and a dot for each point that maps::forEachDrawnPoint reports. The callback keeps the
 * values of the current flight group between calls and works them out again when the group index
 * changes. Font and glyphs are shared, and the glyphs are built once for the map's width.
 */
#include "render/mission_map_painter.h"

#include <array>

#include <QGuiApplication>

#include "korvane/briefing/geometry.h"
#include "korvane/mission/code_tables.h"
#include "render/briefing_painter.h"
#include "render/map_grid.h"

namespace korvane::render {

namespace {

const QColor kUnknownIff(128, 128, 128);

// " - SP1" and so on.
const std::array<std::string, maps::kMapPointCount>& pointSuffixes() {
    static const auto suffixes = [] {
        std::array<std::string, maps::kMapPointCount> s;
        for (int k = 0; k < maps::kMapPointCount; ++k)
            s[static_cast<std::size_t>(k)] = " - " + codes::pointShortName.text(k);
        return s;
    }();
    return suffixes;
}

} // namespace

QFont mapFont() {
    QFont f = QGuiApplication::font();
    f.setPixelSize(11);
    f.setStyleStrategy(QFont::NoAntialias);
    // MapGlyphs adds up the advances of single characters, which kerning between pairs would
    // contradict.
    f.setKerning(false);
    return f;
}

const MapGlyphs& mapGlyphs() {
    // An RGB32 line has four bytes per pixel and no padding, so this stride equals that of a
    // canvas kMapWidth wide and text() can use the precomputed offsets.
    static const MapGlyphs glyphs(mapFont(), maps::kMapWidth);
    return glyphs;
}

QColor mapIffColour(int iff) {
    return iffColour(iff).value_or(kUnknownIff);
}

QImage PaintMap(std::span<const TFlightGroup> groups, const maps::MissionMapView& view,
                const maps::MissionMapFilter& filter) {
    MapCanvas canvas(maps::kMapWidth, maps::kMapHeight, mapGlyphs());
    canvas.fill(qRgb(0, 0, 0));
    if (filter.grid)
        paintGrid(canvas, view.originH(), view.originV(), view.span(), view.scaleH(), view.scaleV(),
                  view.zoom(), maps::kMissionGridRule);

    const int labelRise = canvas.glyphs().height() / 2 + 2;
    const auto& suffixes = pointSuffixes();
    int lastGroup = -1;
    std::string name;
    maps::DotHalfSize half;
    QRgb colour = 0;
    int nameWidth = 0;
    maps::forEachDrawnPoint(groups, view, filter, [&](int i, int k, int rh, int rv) {
        const TFlightGroup& fg = groups[static_cast<std::size_t>(i)];
        // A group's points share name, dot size and colour. Starting lastGroup at -1 makes the
        // first point fill them in.
        if (i != lastGroup) {
            lastGroup = i;
            name = fg.Name();
            nameWidth = canvas.glyphs().width(name);
            half = maps::dotHalfSize(fg, view, filter.relativeDots);
            colour = mapIffColour(fg.Iff()).rgb();
        }
        const maps::MapPos at = view.project(rh, rv);
        const int x = rndInt(at.h);
        const int y = rndInt(at.v);
        const int left = x + half.w + 2;
        canvas.text(left, y - labelRise, name, colour);
        canvas.text(left + nameWidth, y - labelRise, suffixes[static_cast<std::size_t>(k)], colour);
        // x - half.w is included and x + half.w is not: with x = 100 and half.w = 2 the dot covers
        // 98 to 101 and the label starts at 104.
        canvas.fillRect(x - half.w, y - half.h, 2 * half.w, 2 * half.h, colour);
    });
    return canvas.take();
}

QImage PaintMap(const maps::MissionMapModel& model) {
    return PaintMap(model.groups(), model.view(), model.filter());
}

} // namespace korvane::render
