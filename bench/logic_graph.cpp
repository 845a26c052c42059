// The mission's logic for the largest mission the editors make: 255 flight groups, each
// with both arrival conditions, a departure and twelve order targets naming others. The
// Logic Map rebuilds this on every edit, Find References on every use.
#include <benchmark/benchmark.h>

#include "korvane/logic/find_references.h"
#include "korvane/logic/layered_layout.h"
#include "korvane/logic/logic_graph.h"
#include "korvane/mission/conditions.h"

namespace {
using namespace korvane;

// The remainder keeps the index between 0 and 254, so callers can pass an unwrapped product: 100 *
// 7 + 3 = 703 names group 193.
TTrigger names(int action, int fg) {
    return TTrigger::make(static_cast<std::uint8_t>(action), depend::FlightGroup,
                          static_cast<std::uint8_t>(fg % 255), 0);
}

Mission fullMission() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 255; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        // 7 and 13 share no factor with 255, so each arrival condition names every group once; 3
        // divides 255, so the departures name only 85 groups, three times each.
        fg.setArrival1(names(1, i * 7 + 3));
        fg.setArrival2(names(2, i * 13 + 5));
        fg.setDeparture(names(2, i * 3 + 1));
        for (int k = 0; k < 3; ++k) {
            TOrder o = fg.order(k);
            for (int t = 1; t <= 4; ++t) {
                o.setTargetDepend(t, depend::FlightGroup);
                // k * 4 + t runs from 1 to 12, so a group targets the twelve after it, wrapping at
                // the end: group 250 names 251 to 254, then 0 to 7.
                o.setTargetParam(t, static_cast<std::uint8_t>((i + k * 4 + t) % 255));
            }
            fg.setOrder(k, o);
        }
        m.flightGroups.push_back(fg);
    }
    m.syncCounts();
    return m;
}

void BM_BuildGraph(benchmark::State& state) {
    const Mission m = fullMission();
    for (auto _ : state)
        benchmark::DoNotOptimize(logic::buildGraph(m));
}
BENCHMARK(BM_BuildGraph)->Unit(benchmark::kMillisecond);

void BM_LayeredLayout(benchmark::State& state) {
    // Built ahead of the loop, so only the layout is timed.
    const logic::Graph g = logic::buildGraph(fullMission());
    std::vector<logic::EdgeEnds> ends;
    for (const logic::Edge& e : g.edges)
        ends.emplace_back(e.from, e.to);
    for (auto _ : state)
        benchmark::DoNotOptimize(logic::layeredLayout(static_cast<int>(g.nodes.size()), ends));
}
BENCHMARK(BM_LayeredLayout)->Unit(benchmark::kMillisecond);

void BM_FindReferences(benchmark::State& state) {
    const Mission m = fullMission();
    // Group 3 is named by group 0's first arrival, group 196's second and twelve order targets,
    // but by no departure.
    for (auto _ : state)
        benchmark::DoNotOptimize(logic::findReferences(m, 3));
}
BENCHMARK(BM_FindReferences)->Unit(benchmark::kMillisecond);

} // namespace
