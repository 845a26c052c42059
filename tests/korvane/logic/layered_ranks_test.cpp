#include "korvane/logic/layered_ranks.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/logic/layered_layout.h"

namespace korvane::logic {
namespace {

int totalLength(const std::vector<EdgeEnds>& edges, const std::vector<int>& layer) {
    int sum = 0;
    for (const auto& [from, to] : edges)
        sum += layer[static_cast<std::size_t>(to)] - layer[static_cast<std::size_t>(from)];
    return sum;
}

// Each case starts from a layering where every edge runs rightwards but is not the
// shortest; the result keeps every edge rightwards, is as short as can be, and puts each
// connected part's first column at 0.
TEST(ShortestLayers, EdgesAsShortAsTheyCanBe) {
    const struct {
        const char* name;
        std::vector<EdgeEnds> edges;
        std::vector<int> start, wanted;
    } cases[] = {
        // A lone source far left of the one it leads to moves up beside it.
        {"source", {{0, 1}, {1, 2}, {2, 3}, {4, 3}}, {0, 1, 2, 3, 0}, {0, 1, 2, 3, 2}},
        // 5 -> 6 hang off 0 and both lead to 4: moving either alone gains nothing, the
        // two together gain one column (a tree move, which single node moves miss).
        {"pair",
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 5}, {5, 6}, {5, 4}, {6, 4}},
         {0, 1, 2, 3, 4, 1, 2},
         {0, 1, 2, 3, 4, 2, 3}},
        // Parallel edges count each: two from 0 to 3 pull 3 left, against one from 3 on
        // (counted once, any column between 0 and 2 would do as well).
        {"parallel",
         {{0, 1}, {1, 4}, {4, 2}, {0, 3}, {0, 3}, {3, 2}},
         {0, 1, 3, 2, 2},
         {0, 1, 3, 1, 2}},
        // Two parts, each moved to start at column 0.
        {"parts", {{0, 1}, {2, 3}}, {4, 6, 3, 9}, {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.start.size());
        const std::vector<int> layer = shortestLayers(n, c.edges, c.start, 1000);
        EXPECT_EQ(layer, c.wanted);
        EXPECT_LT(totalLength(c.edges, layer), totalLength(c.edges, c.start));
    }
}

// A graph as the densest missions give: each of 60 nodes waits for two others. The
// layering stays valid and gets shorter, the exchanges shorter than the first tree alone,
// and then no single node can move to shorten it.
TEST(ShortestLayers, ADenseGraphGetsShorterAndStaysValid) {
    std::vector<EdgeEnds> dag;
    const int n = 60;
    for (int v = 0; v < n; ++v)
        for (const int step : {7, 13})
            if (const int w = (v * step + 5) % n; w != v)
                dag.emplace_back(std::min(v, w), std::max(v, w));
    std::vector<int> start; // each node a column of its own: every edge runs rightwards
    for (int v = 0; v < n; ++v)
        start.push_back(v);
    const std::vector<int> tree = shortestLayers(n, dag, start, 0);
    const std::vector<int> layer = shortestLayers(n, dag, start, 10000);
    for (const auto& [from, to] : dag) {
        EXPECT_LT(tree[static_cast<std::size_t>(from)], tree[static_cast<std::size_t>(to)]);
        EXPECT_LT(layer[static_cast<std::size_t>(from)], layer[static_cast<std::size_t>(to)]);
    }
    EXPECT_LT(totalLength(dag, tree), totalLength(dag, start));
    EXPECT_LT(totalLength(dag, layer), totalLength(dag, tree));
    for (int v = 0; v < n; ++v)
        for (const int move : {-1, 1}) {
            std::vector<int> moved = layer;
            moved[static_cast<std::size_t>(v)] += move;
            bool valid = moved[static_cast<std::size_t>(v)] >= 0;
            for (const auto& [from, to] : dag)
                valid = valid &&
                        moved[static_cast<std::size_t>(from)] < moved[static_cast<std::size_t>(to)];
            if (valid) {
                EXPECT_GE(totalLength(dag, moved), totalLength(dag, layer)) << v << " " << move;
            }
        }
}

} // namespace
} // namespace korvane::logic
