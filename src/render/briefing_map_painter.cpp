#include "render/briefing_map_painter.h"

#include <QPainter>

#include "korvane/briefing/geometry.h"
#include "render/map_grid.h"
#include "render/mission_map_painter.h"

namespace korvane::render {

QImage PaintMap(const maps::BriefingMapModel& model) {
    QImage image(maps::kMapWidth, maps::kMapHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    const QFont font = mapFont();
    p.setFont(font);
    const QFontMetrics fm(font);
    const maps::BriefingMapView& view = model.view();
    if (model.grid)
        paintGrid(p, fm, view.x0(), view.y0(), view.span(), view.sx(), view.sy(), view.zoom(),
                  maps::kBriefingGridRule);

    p.setBackgroundMode(Qt::TransparentMode);
    const int labelRise = fm.height() / 2 + 2;
    for (int i : model.drawnGroups()) {
        const TFlightGroup& fg = model.groups()[static_cast<std::size_t>(i)];
        const maps::MapPos at = view.project(fg.PointX(maps::BriefingMapModel::Point),
                                             fg.PointY(maps::BriefingMapModel::Point));
        const int x = rndInt(at.h);
        const int y = rndInt(at.v);
        const QColor colour = mapIffColour(fg.Iff());
        const std::string name = fg.Name();
        p.setPen(colour);
        p.drawText(x + 4, y - labelRise + fm.ascent(),
                   QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        p.fillRect(x - 2, y - 2, 4, 4, colour);
    }
    p.end();
    return image;
}

} // namespace korvane::render
