// One paint of the mission map: 255 flight groups with all 14 points in use and in view.
#include <benchmark/benchmark.h>

#include "gui_application.h"
#include "render/mission_map_painter.h"

using namespace korvane;

namespace {

std::vector<TFlightGroup> fullMission() {
    std::vector<TFlightGroup> groups;
    for (int i = 0; i < 255; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        fg.setIff(static_cast<std::uint8_t>(i % 6));
        // The remainder runs from 0 to 90, so group 91 starts again at type 0.
        fg.setCraftType(static_cast<std::uint8_t>(i % 91));
        for (int k = 0; k < 14; ++k) {
            // Spread over -4.9 to 4.9 display units: every point inside the opening view.
            fg.setPointX(k, static_cast<std::int16_t>((i * 37 + k * 53) % 1568 - 784));
            // Multipliers other than X's keep the points off a single diagonal: group 1's point 0
            // gets X 37 - 784 = -747 and Y 61 - 784 = -723.
            fg.setPointY(k, static_cast<std::int16_t>((i * 61 + k * 29) % 1568 - 784));
            fg.setPointUsed(k, 1);
        }
        groups.push_back(fg);
    }
    return groups;
}

void BM_PaintMissionMap(benchmark::State& state) {
    bench::ensureGuiApplication();
    const auto groups = fullMission();
    maps::MissionMapView view;
    maps::MissionMapFilter filter;
    filter.active.fill(true);
    filter.relativeDots = state.range(0) != 0;
    // With 255 * 14 = 3570 points expected, a lower count would mean the loop times less drawing
    // than the benchmark claims, so the run ends with an error instead of a figure.
    if (maps::drawnPoints(groups, view, filter).size() != 255u * 14u) {
        state.SkipWithError("not every point is in view");
        return;
    }
    for (auto _ : state) {
        // Each pass makes and frees its own image, so that cost is in the time; the groups and
        // filter, built above, are not.
        QImage img = render::PaintMap(groups, view, filter);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_PaintMissionMap)->Arg(0)->Arg(1)->ArgName("relative")->Unit(benchmark::kMillisecond);

} // namespace
