#pragma once
// A layered layout for the Logic Map: each node in a column by its dependency depth from
// mission start (on graphs that are not too big, the columns that give the edges the least
// length in all), an edge over several columns carried by a dummy in each column between,
// and the rows of every column ordered by median sweeps with transposition, then (where
// columns are short) rounds of moving each node to its best row, so that edges cross
// little. Cycles are cut where a depth-first walk closes them; such an edge is laid out
// reversed, so it never pushes its target right.
#include <utility>
#include <vector>

namespace korvane::logic {

struct Placement {
    int layer = 0; // column, 0 for the roots
    int row = 0;   // position among the nodes of the column, from the top
};

struct Layout {
    std::vector<Placement> nodes;
    int layers = 0;
    int rows = 0; // of the tallest column
};

using EdgeEnds = std::pair<int, int>; // from, to: node indices

// The layout with its dummies. Proper nodes 0 to nodeCount - 1 are the graph's nodes (one
// left out has layer -1), the rest dummies; every edge that is not a loop runs along a
// chain of proper nodes from its lower column to its higher one, one per column.
struct LayerOrder {
    int layers = 0;
    std::vector<int> layerOf;              // per proper node; -1 for a node left out
    std::vector<std::vector<int>> columns; // per column, proper nodes from the top
    std::vector<std::vector<int>> chains;  // per edge; empty for a loop or one left out
    std::vector<bool> reversed;            // per edge: its chain runs from its target
    std::vector<int> position;             // per proper node, its row in its column
    int crossings = 0;                     // between neighbouring columns, as ordered
};

// Nodes nothing leads to stand in column 0 unless all they lead to stands further right.
// Edges naming a node outside 0 to nodeCount - 1, or one not included, are left out.
LayerOrder orderLayers(int nodeCount, const std::vector<bool>& included,
                       const std::vector<EdgeEnds>& edges);

// (key, id) pairs in order, as std::sort puts them, in linear time for keys spread evenly
// between 0 and top (the sweeps sort tens of thousands per column on the densest mission).
// scratch and buckets are working space, kept by the caller between calls.
void sortKeyed(std::vector<std::pair<double, int>>& keyed, double top,
               std::vector<std::pair<double, int>>& scratch, std::vector<std::size_t>& buckets);

Layout layeredLayout(int nodeCount, const std::vector<EdgeEnds>& edges);

// Pairs of edges between the same two columns whose rows swap.
int crossings(const Layout& layout, const std::vector<EdgeEnds>& edges);

} // namespace korvane::logic
