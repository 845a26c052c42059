#include "render/mission_map_painter.h"

#include <array>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include "korvane/briefing/geometry.h"
#include "korvane/mission/code_tables.h"
#include "render/briefing_painter.h"
#include "render/map_grid.h"

namespace korvane::render {

namespace {

const QColor kUnknownIff(128, 128, 128);

QString text8(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// " - SP1" and so on, made once.
const std::array<QString, maps::kMapPointCount>& pointSuffixes() {
    static const auto suffixes = [] {
        std::array<QString, maps::kMapPointCount> s;
        for (int k = 0; k < maps::kMapPointCount; ++k)
            s[static_cast<std::size_t>(k)] = " - " + text8(codes::pointShortName.text(k));
        return s;
    }();
    return suffixes;
}

} // namespace

QFont mapFont() {
    QFont f = QGuiApplication::font();
    f.setPixelSize(11);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QColor mapIffColour(int iff) { return iffColour(iff).value_or(kUnknownIff); }

QImage PaintMap(std::span<const TFlightGroup> groups, const maps::MissionMapView& view,
                const maps::MissionMapFilter& filter) {
    QImage image(maps::kMapWidth, maps::kMapHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    const QFont font = mapFont();
    p.setFont(font);
    const QFontMetrics fm(font);
    if (filter.grid)
        paintGrid(p, fm, view.originH(), view.originV(), view.span(), view.scaleH(),
                  view.scaleV(), view.zoom(), maps::kMissionGridRule);

    p.setBackgroundMode(Qt::TransparentMode);
    const int labelRise = fm.height() / 2 + 2;
    const auto& suffixes = pointSuffixes();
    int lastGroup = -1;
    QString name;
    maps::DotHalfSize half;
    QColor colour;
    maps::forEachDrawnPoint(groups, view, filter, [&](int i, int k, int rh, int rv) {
        const TFlightGroup& fg = groups[static_cast<std::size_t>(i)];
        if (i != lastGroup) {
            lastGroup = i;
            name = text8(fg.Name());
            half = maps::dotHalfSize(fg, view, filter.relativeDots);
            colour = mapIffColour(fg.Iff());
            p.setPen(colour);
        }
        const maps::MapPos at = view.project(rh, rv);
        const int x = rndInt(at.h);
        const int y = rndInt(at.v);
        p.drawText(x + half.w + 2, y - labelRise + fm.ascent(),
                   name + suffixes[static_cast<std::size_t>(k)]);
        p.fillRect(x - half.w, y - half.h, 2 * half.w, 2 * half.h, colour);
    });
    p.end();
    return image;
}

QImage PaintMap(const maps::MissionMapModel& model) {
    return PaintMap(model.groups(), model.view(), model.filter());
}

} // namespace korvane::render
