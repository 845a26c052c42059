// The mission's logic for the largest mission the editors make: 255 flight groups, each
// with both arrival conditions, a departure and twelve order targets naming others. The
// Logic Map rebuilds this on every edit, Find References on every use.
#include <benchmark/benchmark.h>

#include "bench_missions.h"
#include "korvane/logic/find_references.h"
#include "korvane/logic/layered_layout.h"
#include "korvane/logic/logic_graph.h"

namespace {
using namespace korvane;

void BM_BuildGraph(benchmark::State& state) {
    const Mission m = bench::referencesMission();
    for (auto _ : state)
        benchmark::DoNotOptimize(logic::buildGraph(m));
}
BENCHMARK(BM_BuildGraph)->Unit(benchmark::kMillisecond);

void BM_LayeredLayout(benchmark::State& state) {
    const logic::Graph g = logic::buildGraph(bench::referencesMission());
    std::vector<logic::EdgeEnds> ends;
    for (const logic::Edge& e : g.edges)
        ends.emplace_back(e.from, e.to);
    for (auto _ : state)
        benchmark::DoNotOptimize(logic::layeredLayout(static_cast<int>(g.nodes.size()), ends));
}
BENCHMARK(BM_LayeredLayout)->Unit(benchmark::kMillisecond);

void BM_FindReferences(benchmark::State& state) {
    const Mission m = bench::referencesMission();
    for (auto _ : state)
        benchmark::DoNotOptimize(logic::findReferences(m, 3));
}
BENCHMARK(BM_FindReferences)->Unit(benchmark::kMillisecond);

} // namespace
