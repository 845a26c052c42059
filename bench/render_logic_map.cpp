// One paint of the Logic Map as its window opens (zoom 1, the top left corner) and
// fitted to the window's first size: on the largest mission a designer makes (255 flight
// groups, 255 messages, each arriving at the start), and on one whose 255 groups each
// name others in their arrivals, departure and twelve order targets, with all references
// shown. A paint should take well under a frame.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <algorithm>

#include "bench_missions.h"
#include "gui_application.h"
#include "korvane/logic/logic_graph.h"
#include "render/logic_map_painter.h"

namespace {
using namespace korvane;

Mission designerMission() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 255; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        fg.setIff(static_cast<std::uint8_t>(i % 6));
        m.flightGroups.push_back(fg);
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText(std::to_string(i % 4) + "Message number " + std::to_string(i));
        m.messages.push_back(msg);
    }
    m.syncCounts();
    return m;
}

void BM_PaintLogicMap(benchmark::State& state) {
    bench::ensureGuiApplication();
    const bool references = state.range(0) != 0, fit = state.range(1) != 0;
    const logic::Graph g =
        logic::buildGraph(references ? bench::referencesMission() : designerMission());
    const render::LogicMapScene scene = render::layoutLogicMap(g, !references);
    // The view inside a window of 1000 by 640, as it opens or zoomed as Fit does.
    const QSizeF view(976, 580);
    const QRectF b = fit ? scene.bounds : QRectF(0, 0, 1, 1);
    const double zoom =
        fit ? std::clamp(std::min(view.width() / b.width(), view.height() / b.height()), 0.1, 1.0)
            : 1.0;
    QImage image(view.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(-b.topLeft() * zoom);
        p.scale(zoom, zoom);
        render::paintLogicMap(p, g, scene, -1, QRectF(b.topLeft(), view / zoom));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["edges"] = double(std::count(scene.edges.begin(), scene.edges.end(), true));
    state.counters["zoom"] = zoom;
}
BENCHMARK(BM_PaintLogicMap)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"references", "fit"})
    ->Unit(benchmark::kMillisecond);

} // namespace
