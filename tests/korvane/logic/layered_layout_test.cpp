#include "korvane/logic/layered_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace korvane::logic {
namespace {

std::vector<int> layersOf(const Layout& l) {
    std::vector<int> out;
    for (const Placement& p : l.nodes)
        out.push_back(p.layer);
    return out;
}

TEST(LayeredLayout, ColumnsAreTheLongestPathFromTheRoots) {
    // 0 -> 1 -> 2 -> 3, and 0 -> 3 directly: 3 still goes after 2. 4 stands alone.
    const std::vector<EdgeEnds> edges{{0, 1}, {1, 2}, {2, 3}, {0, 3}};
    const Layout l = layeredLayout(5, edges);
    EXPECT_EQ(layersOf(l), (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(l.layers, 4);
    EXPECT_EQ(l.rows, 2);
}

TEST(LayeredLayout, ACycleIsCutWhereItClosesAndNeverLoops) {
    // 0 -> 1 -> 2 -> 1, a self-loop on 2, and a long ring 3 -> 4 -> ... -> 2002 -> 3.
    std::vector<EdgeEnds> edges{{0, 1}, {1, 2}, {2, 1}, {2, 2}};
    const int ring = 2000;
    for (int i = 0; i < ring; ++i)
        edges.emplace_back(3 + i, 3 + (i + 1) % ring);
    const Layout l = layeredLayout(3 + ring, edges);
    EXPECT_EQ(l.nodes[1].layer, 1);
    EXPECT_EQ(l.nodes[2].layer, 2);
    EXPECT_EQ(l.nodes[3].layer, 0);
    EXPECT_EQ(l.nodes[2 + ring].layer, ring - 1);
}

// Two parents in one column, their children in the next listed the other way round:
// in index order every edge crosses; ordered by barycentre none does.
TEST(LayeredLayout, BarycentreOrderingRemovesAvoidableCrossings) {
    const std::vector<EdgeEnds> edges{{0, 1}, {0, 2}, {0, 3}, {1, 6}, {2, 5}, {3, 4}};
    Layout naive;
    naive.nodes = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(crossings(naive, edges), 3);
    const Layout l = layeredLayout(7, edges);
    EXPECT_EQ(crossings(l, edges), 0);
    // Rows in a column are distinct and start from the top.
    std::vector<int> rows;
    for (int v : {4, 5, 6})
        rows.push_back(l.nodes[static_cast<std::size_t>(v)].row);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
}

TEST(LayeredLayout, EdgesOutsideTheNodesAreLeftOut) {
    const Layout l = layeredLayout(2, {{0, 1}, {1, 7}, {-1, 0}});
    EXPECT_EQ(layersOf(l), (std::vector<int>{0, 1}));
    EXPECT_TRUE(layeredLayout(0, {{0, 1}}).nodes.empty());
}

// The sweeps' linear sort must put keys exactly where std::sort does, whatever their
// spread: even, bunched into one bucket, tied, outside the range given, short lists.
TEST(LayeredLayout, KeysSortAsStdSortDoes) {
    struct Case {
        const char* name;
        int count;
        double top;
        double (*key)(int i, unsigned& seed);
    };
    const auto next = [](unsigned& seed) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xffff) / 65536.0;
    };
    static const auto random = next;
    const Case cases[] = {
        {"even", 5000, 1, [](int, unsigned& s) { return random(s); }},
        {"descending", 3000, 1, [](int i, unsigned&) { return 1.0 - i / 3000.0; }},
        {"ties", 4000, 1, [](int i, unsigned&) { return (i % 7) / 7.0; }},
        {"one bucket", 2000, 1, [](int i, unsigned&) { return 0.5 + 1e-12 * (2000 - i); }},
        {"beyond top", 1000, 1, [](int, unsigned& s) { return 4 * random(s) - 1; }},
        {"wider top", 3000, 2, [](int, unsigned& s) { return 2 * random(s); }},
        {"short", 40, 1, [](int, unsigned& s) { return random(s); }},
    };
    std::vector<std::pair<double, int>> scratch;
    std::vector<std::size_t> buckets;
    for (const Case& c : cases) {
        unsigned seed = 7;
        std::vector<std::pair<double, int>> keyed, expected;
        for (int i = 0; i < c.count; ++i)
            keyed.emplace_back(c.key(i, seed), (i * 7919) % c.count);
        expected = keyed;
        std::sort(expected.begin(), expected.end());
        sortKeyed(keyed, c.top, scratch, buckets);
        EXPECT_EQ(keyed, expected) << c.name;
    }
}

} // namespace
} // namespace korvane::logic
