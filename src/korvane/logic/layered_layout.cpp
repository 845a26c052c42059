/*
 * Places nodes in columns by dependency depth, then reorders the rows to reduce crossings.
 * layeredLayout builds the adjacency lists, backEdges marks the edges that close cycles, and
 * layers computes depths from the remaining ones. The columns are then fixed, and repeated sweeps
 * change only the rows. The flag vectors run parallel to the input edges, so an edge's position is
 * its identity. crossings measures a finished layout and takes no part in making one.
 */
#include "korvane/logic/layered_layout.h"

#include <algorithm>
#include <numeric>

namespace korvane::logic {

namespace {

constexpr int kSweeps = 12;

using Adjacency = std::vector<std::vector<int>>;

// Edges that close a cycle, found by an iterative depth-first walk from every node in
// index order (start first), so a deep chain cannot overflow the stack.
std::vector<bool> backEdges(int n, const std::vector<EdgeEnds>& edges, const Adjacency& out) {
    std::vector<bool> back(edges.size(), false);
    // Open is unvisited, Busy is on the current path, and Done has had its outgoing edges
    // followed.
    enum { Open, Busy, Done };
    std::vector<int> state(static_cast<std::size_t>(n), Open);
    for (int root = 0; root < n; ++root) {
        if (state[static_cast<std::size_t>(root)] != Open)
            continue;
        std::vector<std::pair<int, std::size_t>> stack{{root, 0}};
        state[static_cast<std::size_t>(root)] = Busy;
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            const auto& list = out[static_cast<std::size_t>(node)];
            if (next == list.size()) {
                state[static_cast<std::size_t>(node)] = Done;
                stack.pop_back();
                continue;
            }
            // next is advanced in place before anything is pushed, because emplace_back can move
            // the stack's storage and leave node and next dangling.
            const int e = list[next++];
            const int to = edges[static_cast<std::size_t>(e)].second;
            // A Busy target lies on the current path, so the edge closes a cycle; a self-loop
            // counts too. With 0 to 1, 1 to 2 and 2 to 0, the walk from 0 marks only the last
            // edge. A Done target needs nothing.
            if (state[static_cast<std::size_t>(to)] == Busy)
                back[static_cast<std::size_t>(e)] = true;
            else if (state[static_cast<std::size_t>(to)] == Open) {
                state[static_cast<std::size_t>(to)] = Busy;
                stack.emplace_back(to, 0);
            }
        }
    }
    return back;
}

// Longest path over the edges that are kept, in topological order (Kahn).
std::vector<int> layers(int n, const std::vector<EdgeEnds>& edges, const std::vector<bool>& back) {
    std::vector<int> layer(static_cast<std::size_t>(n), 0),
        incoming(static_cast<std::size_t>(n), 0);
    Adjacency out(static_cast<std::size_t>(n));
    for (std::size_t e = 0; e < edges.size(); ++e) {
        // The flags passed in also cover edges with ends out of range, so testing them first keeps
        // the indexing below valid. The kept edges must be free of cycles, or the nodes on one
        // would never become ready.
        if (back[e] || edges[e].first == edges[e].second)
            continue;
        out[static_cast<std::size_t>(edges[e].first)].push_back(edges[e].second);
        ++incoming[static_cast<std::size_t>(edges[e].second)];
    }
    std::vector<int> ready;
    // Pushing from the highest index down makes the lowest pop first; the depths do not depend on
    // that order.
    for (int v = n - 1; v >= 0; --v)
        if (incoming[static_cast<std::size_t>(v)] == 0)
            ready.push_back(v);
    while (!ready.empty()) {
        const int v = ready.back();
        ready.pop_back();
        for (int to : out[static_cast<std::size_t>(v)]) {
            auto& l = layer[static_cast<std::size_t>(to)];
            // With 0 to 1, 0 to 2 and 1 to 2, node 2 first gets layer 1 from node 0 and then 2
            // from node 1. It becomes ready only after its last incoming edge, when its layer is
            // final.
            l = std::max(l, layer[static_cast<std::size_t>(v)] + 1);
            if (--incoming[static_cast<std::size_t>(to)] == 0)
                ready.push_back(to);
        }
    }
    return layer;
}

// One sweep: each node moves to the mean row of its neighbours in the columns on the
// side the sweep comes from; nodes without such neighbours keep their place.
void sweep(std::vector<std::vector<int>>& columns, std::vector<Placement>& at,
           const Adjacency& neighbours, bool rightward) {
    const int count = static_cast<int>(columns.size());
    for (int k = 0; k < count; ++k) {
        const int c = rightward ? k : count - 1 - k;
        auto& column = columns[static_cast<std::size_t>(c)];
        std::vector<std::pair<double, int>> keyed;
        for (int v : column) {
            double sum = 0;
            int seen = 0;
            for (int u : neighbours[static_cast<std::size_t>(v)]) {
                const int lu = at[static_cast<std::size_t>(u)].layer;
                // Neighbours in any column on that side count, not just the adjacent one. Those
                // columns were reordered earlier in this sweep, so their new rows are used. The
                // strict comparison leaves out the node's own column.
                if (rightward ? lu < c : lu > c) {
                    sum += at[static_cast<std::size_t>(u)].row;
                    ++seen;
                }
            }
            // Neighbours in rows 1 and 4 give the key 2.5; the sum is a double, so the fraction
            // survives.
            keyed.emplace_back(seen ? sum / seen : at[static_cast<std::size_t>(v)].row, v);
        }
        // Stability keeps nodes with equal keys in their present order, so ties do not shuffle
        // between sweeps.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t r = 0; r < keyed.size(); ++r) {
            column[r] = keyed[r].second;
            // The row must match the position in the column, because later columns and sweeps read
            // it from here.
            at[static_cast<std::size_t>(keyed[r].second)].row = static_cast<int>(r);
        }
    }
}

} // namespace

Layout layeredLayout(int nodeCount, const std::vector<EdgeEnds>& edges) {
    Layout layout;
    if (nodeCount <= 0)
        return layout;
    const auto n = static_cast<std::size_t>(nodeCount);
    Adjacency out(n), neighbours(n);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const auto [from, to] = edges[e];
        if (from < 0 || to < 0 || from >= nodeCount || to >= nodeCount)
            continue;
        out[static_cast<std::size_t>(from)].push_back(static_cast<int>(e));
        // Neighbours are stored both ways for the two sweep directions. Edges that close a cycle
        // are included, so they still pull rows together though they do not affect layers.
        neighbours[static_cast<std::size_t>(from)].push_back(to);
        neighbours[static_cast<std::size_t>(to)].push_back(from);
    }
    // Edges with ends out of range were not put into out, so the walk never follows them; skip
    // adds them to the flags afterwards.
    std::vector<bool> back = backEdges(nodeCount, edges, out);
    std::vector<bool> skip(edges.size());
    for (std::size_t e = 0; e < edges.size(); ++e)
        skip[e] = back[e] || edges[e].first < 0 || edges[e].second < 0 ||
                  edges[e].first >= nodeCount || edges[e].second >= nodeCount;
    const std::vector<int> layer = layers(nodeCount, edges, skip);

    // The early return for no nodes guarantees an element to dereference. Each column up to the
    // deepest holds a node, since a node at depth k got it from one at k - 1.
    layout.layers = *std::max_element(layer.begin(), layer.end()) + 1;
    std::vector<std::vector<int>> columns(static_cast<std::size_t>(layout.layers));
    layout.nodes.resize(n);
    for (int v = 0; v < nodeCount; ++v) {
        auto& column = columns[static_cast<std::size_t>(layer[static_cast<std::size_t>(v)])];
        // Rows start in index order, which gives the first sweep valid positions to average.
        layout.nodes[static_cast<std::size_t>(v)] = {layer[static_cast<std::size_t>(v)],
                                                     static_cast<int>(column.size())};
        column.push_back(v);
    }
    // Even passes run rightward and odd ones leftward, ending leftward on pass 11. The count is
    // fixed, and the last pass's rows are kept without comparing crossings.
    for (int s = 0; s < kSweeps; ++s)
        sweep(columns, layout.nodes, neighbours, s % 2 == 0);
    for (const auto& column : columns)
        layout.rows = std::max(layout.rows, static_cast<int>(column.size()));
    return layout;
}

// Each edge must name nodes inside the layout, because at does not check. Every pair is compared,
// so the cost grows with the square of the edge count.
int crossings(const Layout& layout, const std::vector<EdgeEnds>& edges) {
    int count = 0;
    const auto at = [&](int v) { return layout.nodes[static_cast<std::size_t>(v)]; };
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const auto [a, b] = edges[i];
            const auto [c, d] = edges[j];
            if (at(a).layer != at(c).layer || at(b).layer != at(d).layer)
                continue;
            // The product is negative when the edges have opposite row orders at their two ends:
            // rows 0 to 1 and 1 to 0 give -1 * 1. A shared end gives 0 and does not count.
            if ((at(a).row - at(c).row) * (at(b).row - at(d).row) < 0)
                ++count;
        }
    return count;
}

} // namespace korvane::logic
