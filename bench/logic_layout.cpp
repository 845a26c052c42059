// The Logic Map's layout against Graphviz's dot on the same graphs: the retail-sized
// mission, the densest one (255 groups naming others everywhere) and a retail mission as
// the game stores it ("always" and "none" naming group 0, which the map leaves out), both
// views, and random missions of 24 groups and 12 messages. Each case times our layout and prints
// crossings counted on the lines as drawn, labels that overlap or cover a box and edges
// through boxes they do not end at; then the same for dot (run once per graph, given up
// after a minute; -1 when it did not finish): "dot -Tplain" on what graph --dot prints
// for the view. Crossings are counted between edges that share no box, as is usual: those
// that share one leave it side by side, and dot draws such edges from one point.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "../tests/korvane/mission/retail_fixture.h"
#include "bench_missions.h"
#include "korvane/logic/graph_export.h"
#include "korvane/logic/map_layout.h"

namespace {
using namespace korvane;

struct DotResult {
    bool finished = false;
    double ms = 0;
    logic::MapFaults faults;
};

// Words of a -Tplain line, quoted ones whole.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::string w;
        if (line[i] == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size())
                    ++i;
                w += line[i];
            }
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ')
                w += line[i++];
        }
        out.push_back(w);
    }
    return out;
}

// dot's drawing measured as ours is: boxes from the nodes, each edge's spline as lines.
logic::MapFaults measurePlain(std::istream& in) {
    constexpr double kPoints = 72; // dot's inches to points
    std::map<std::string, int> index;
    std::vector<logic::MapBox> nodes;
    std::vector<logic::MeasuredEdge> edges;
    std::string line;
    while (std::getline(in, line)) {
        const auto w = words(line);
        if (w.size() >= 6 && w[0] == "node") {
            const double x = std::stod(w[2]) * kPoints, y = -std::stod(w[3]) * kPoints;
            const double width = std::stod(w[4]) * kPoints, height = std::stod(w[5]) * kPoints;
            index[w[1]] = static_cast<int>(nodes.size());
            nodes.push_back({x - width / 2, y - height / 2, width, height});
        } else if (w.size() >= 4 && w[0] == "edge") {
            logic::MeasuredEdge e;
            e.from = index.count(w[1]) ? index[w[1]] : -1;
            e.to = index.count(w[2]) ? index[w[2]] : -1;
            const int n = std::stoi(w[3]);
            std::vector<logic::MapPoint> control;
            for (int k = 0; k < n; ++k)
                control.push_back(
                    {std::stod(w[4 + 2 * k]) * kPoints, -std::stod(w[5 + 2 * k]) * kPoints});
            for (std::size_t k = 0; k + 3 < control.size(); k += 3) {
                const auto& a = control[k];
                const auto& b = control[k + 1];
                const auto& c = control[k + 2];
                const auto& d = control[k + 3];
                for (int s = k == 0 ? 0 : 1; s <= 32; ++s) {
                    const double t = s / 32.0, u = 1 - t;
                    e.points.push_back({a.x * u * u * u + 3 * b.x * u * u * t +
                                            3 * c.x * u * t * t + d.x * t * t * t,
                                        a.y * u * u * u + 3 * b.y * u * u * t +
                                            3 * c.y * u * t * t + d.y * t * t * t});
                }
            }
            edges.push_back(std::move(e));
        }
    }
    return logic::measureMap(nodes, edges);
}

const DotResult& dotOf(const std::string& name, const logic::Graph& graph, bool arrivalsOnly) {
    static std::map<std::string, DotResult> done;
    if (auto found = done.find(name); found != done.end())
        return found->second;
    DotResult& r = done[name];
    // KORVANE_BENCH_NODOT=1 leaves dot out, for a quick run or a profile of ours alone.
    if (std::getenv("KORVANE_BENCH_NODOT"))
        return r;
    const std::string in = "/tmp/korvane-bench-" + name + ".dot", out = in + ".plain";
    std::ofstream(in) << logic::graphDot(graph, arrivalsOnly);
    const auto start = std::chrono::steady_clock::now();
    // KORVANE_BENCH_DOT_SECONDS gives dot longer, for a figure where a minute is not enough.
    const char* seconds = std::getenv("KORVANE_BENCH_DOT_SECONDS");
    const std::string command = "timeout " + std::string(seconds ? seconds : "60") +
                                " dot -Tplain '" + in + "' > '" + out + "' 2>/dev/null";
    r.finished = std::system(command.c_str()) == 0;
    r.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (r.finished) {
        std::ifstream plain(out);
        r.faults = measurePlain(plain);
    }
    // KORVANE_BENCH_KEEP=1 keeps dot's input and drawing for a look.
    if (!std::getenv("KORVANE_BENCH_KEEP")) {
        std::remove(in.c_str());
        std::remove(out.c_str());
    }
    return r;
}

struct Case {
    const char* name;
    Mission (*mission)();
    bool arrivalsOnly;
};

const Case kCases[] = {
    {"retail-arrivals", bench::retailMission, true},
    {"retail-all", bench::retailMission, false},
    {"densest-arrivals", bench::referencesMission, true},
    {"densest-all", bench::referencesMission, false},
    {"retail-stored-arrivals", test::retailLogicMission, true},
    {"retail-stored-all", test::retailLogicMission, false},
};

void report(benchmark::State& state, const logic::MapFaults& ours, const DotResult& dot,
            double dotCrossings) {
    state.counters["crossings"] = ours.crossings;
    state.counters["label_overlaps"] = ours.labelOverlaps;
    state.counters["labels_over_boxes"] = ours.labelsOverBoxes;
    state.counters["edges_through_boxes"] = ours.edgesThroughBoxes;
    state.counters["dot_crossings"] = dot.finished ? dotCrossings : -1;
    state.counters["dot_edges_through_boxes"] = dot.finished ? dot.faults.edgesThroughBoxes : -1;
    state.counters["dot_ms"] = dot.ms;
}

void BM_MapLayout(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    const logic::Graph g = logic::buildGraph(c.mission());
    state.SetLabel(c.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(logic::layoutMap(g, c.arrivalsOnly));
    const logic::MapLayout map = logic::layoutMap(g, c.arrivalsOnly);
    const DotResult& dot = dotOf(c.name, g, c.arrivalsOnly);
    report(state, logic::measureMap(g, map), dot, dot.faults.crossings);
    state.counters["bounds_w"] = map.bounds.w;
    state.counters["bounds_h"] = map.bounds.h;
}
BENCHMARK(BM_MapLayout)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Sums over random missions, both views; dot's time is its total.
void BM_RandomMissions(benchmark::State& state) {
    constexpr unsigned kSeeds = 20;
    std::vector<logic::Graph> graphs;
    for (unsigned s = 0; s < kSeeds; ++s)
        graphs.push_back(logic::buildGraph(bench::randomMission(s)));
    for (auto _ : state)
        for (const logic::Graph& g : graphs)
            for (const bool arrivals : {true, false})
                benchmark::DoNotOptimize(logic::layoutMap(g, arrivals));
    logic::MapFaults sum;
    DotResult dot{true, 0, {}};
    int ordered = 0;
    for (unsigned s = 0; s < kSeeds; ++s)
        for (const bool arrivals : {true, false}) {
            const logic::Graph& g = graphs[s];
            const logic::MapLayout map = logic::layoutMap(g, arrivals);
            const logic::MapFaults f = logic::measureMap(g, map);
            ordered += map.orderCrossings;
            sum.crossings += f.crossings;
            sum.labelOverlaps += f.labelOverlaps;
            sum.labelsOverBoxes += f.labelsOverBoxes;
            sum.edgesThroughBoxes += f.edgesThroughBoxes;
            const DotResult& d = dotOf(
                "random" + std::to_string(s) + (arrivals ? "-arrivals" : "-all"), g, arrivals);
            if (std::getenv("KORVANE_BENCH_EACH"))
                std::fprintf(stderr, "random %u %s: ours %d dot %d\n", s,
                             arrivals ? "arrivals" : "all", f.crossings, d.faults.crossings);
            dot.finished = dot.finished && d.finished;
            dot.ms += d.ms;
            dot.faults.crossings += d.faults.crossings;
            dot.faults.edgesThroughBoxes += d.faults.edgesThroughBoxes;
        }
    report(state, sum, dot, dot.faults.crossings);
    state.counters["ordered_crossings"] = ordered;
}
BENCHMARK(BM_RandomMissions)->Unit(benchmark::kMillisecond);

} // namespace
