#pragma once
// A layered layout for the Logic Map: each node in the column of its dependency depth
// from mission start, the rows of each column ordered by the barycentre of their
// neighbours so that edges cross little. Cycles are cut where a depth-first walk closes
// them; the edge is kept, it just does not push its target right.
#include <utility>
#include <vector>

namespace korvane::logic {

struct Placement {
    int layer = 0; // column, 0 for the roots
    int row = 0;   // position in the column, from the top
};

struct Layout {
    std::vector<Placement> nodes;
    int layers = 0;
    int rows = 0; // of the tallest column
};

using EdgeEnds = std::pair<int, int>; // from, to: node indices

// Nodes nothing leads to (mission start among them) stand in column 0. Edges naming a
// node outside 0 to nodeCount - 1 are left out.
Layout layeredLayout(int nodeCount, const std::vector<EdgeEnds>& edges);

// Pairs of edges between the same two columns whose rows swap: what the ordering keeps
// few.
int crossings(const Layout& layout, const std::vector<EdgeEnds>& edges);

} // namespace korvane::logic
