// Where the Logic Map's layout cuts cycles: the edges it lays out reversed.
#include "korvane/logic/layered_cycles.h"

#include <algorithm>
#include <tuple>

namespace korvane::logic {

namespace {

using Index = std::size_t;

Index at(int i) {
    return static_cast<Index>(i);
}

// The strongly connected part of each node (Tarjan's, without recursion).
std::vector<int> strongParts(int n, const std::vector<EdgeEnds>& edges, const Adjacency& out) {
    std::vector<int> index(at(n), -1), low(at(n), 0), part(at(n), -1), stack;
    std::vector<bool> onStack(at(n), false);
    int counter = 0, parts = 0;
    for (int root = 0; root < n; ++root) {
        if (index[at(root)] >= 0)
            continue;
        std::vector<std::pair<int, Index>> walk{{root, 0}};
        index[at(root)] = low[at(root)] = counter++;
        stack.push_back(root);
        onStack[at(root)] = true;
        while (!walk.empty()) {
            auto& [v, next] = walk.back();
            if (next < out[at(v)].size()) {
                const int w = edges[at(out[at(v)][next++])].second;
                if (index[at(w)] < 0) {
                    index[at(w)] = low[at(w)] = counter++;
                    stack.push_back(w);
                    onStack[at(w)] = true;
                    walk.emplace_back(w, 0);
                } else if (onStack[at(w)]) {
                    low[at(v)] = std::min(low[at(v)], index[at(w)]);
                }
                continue;
            }
            const int done = v;
            walk.pop_back();
            if (!walk.empty())
                low[at(walk.back().first)] = std::min(low[at(walk.back().first)], low[at(done)]);
            if (low[at(done)] == index[at(done)]) {
                int w = -1;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack[at(w)] = false;
                    part[at(w)] = parts;
                } while (w != done);
                ++parts;
            }
        }
    }
    return part;
}

} // namespace

// Edges that close a cycle, found by an iterative depth-first walk from every node in
// index order (start first), so a deep chain cannot overflow the stack.
std::vector<bool> backEdges(int n, const std::vector<EdgeEnds>& edges, const Adjacency& out) {
    std::vector<bool> back(edges.size(), false);
    enum { Open, Busy, Done };
    std::vector<int> state(at(n), Open);
    for (int root = 0; root < n; ++root) {
        if (state[at(root)] != Open)
            continue;
        std::vector<std::pair<int, Index>> stack{{root, 0}};
        state[at(root)] = Busy;
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            const auto& list = out[at(node)];
            if (next == list.size()) {
                state[at(node)] = Done;
                stack.pop_back();
                continue;
            }
            const int e = list[next++];
            const int to = edges[at(e)].second;
            if (state[at(to)] == Busy)
                back[at(e)] = true;
            else if (state[at(to)] == Open) {
                state[at(to)] = Busy;
                stack.emplace_back(to, 0);
            }
        }
    }
    return back;
}

// Edges that point back in breadth-first order from the nodes nothing leads to (then from
// the first node not reached yet, and so on): by level, then index.
std::vector<bool> breadthBackEdges(int n, const std::vector<bool>& in,
                                   const std::vector<EdgeEnds>& edges, const Adjacency& out,
                                   bool colours) {
    std::vector<int> level(at(n), -1), incoming(at(n), 0), queue;
    for (const auto& list : out)
        for (int e : list)
            ++incoming[at(edges[at(e)].second)];
    const auto spread = [&](Index head) {
        for (; head < queue.size(); ++head)
            for (int e : out[at(queue[head])]) {
                const int to = edges[at(e)].second;
                if (level[at(to)] < 0) {
                    level[at(to)] = level[at(queue[head])] + 1;
                    queue.push_back(to);
                }
            }
    };
    for (int v = 0; v < n; ++v)
        if (in[at(v)] && incoming[at(v)] == 0) {
            level[at(v)] = 0;
            queue.push_back(v);
        }
    spread(0);
    for (int v = 0; v < n; ++v)
        if (in[at(v)] && level[at(v)] < 0) {
            level[at(v)] = 0;
            queue.push_back(v);
            spread(queue.size() - 1);
        }
    // Within a level, edges run from a lower colour to a higher one, the colours given
    // greedily so that no edge joins two of one colour: a path through one level is then
    // no longer than its colours are many, however its groups name each other.
    Adjacency same(at(n));
    for (const auto& list : out)
        for (int e : list) {
            const auto [from, to] = edges[at(e)];
            if (colours && from != to && level[at(from)] == level[at(to)]) {
                same[at(from)].push_back(to);
                same[at(to)].push_back(from);
            }
        }
    std::vector<int> colour(at(n), 0), taken;
    for (int v : queue) {
        taken.clear();
        for (int w : same[at(v)])
            if (w < v || colour[at(w)] > 0)
                taken.push_back(colour[at(w)]);
        std::sort(taken.begin(), taken.end());
        int c = 1;
        for (int t : taken)
            if (t == c)
                ++c;
        colour[at(v)] = c;
    }
    // Only an edge within a cycle is turned: one between two strongly connected parts
    // always runs forward.
    const std::vector<int> part = strongParts(n, edges, out);
    std::vector<bool> back(edges.size(), false);
    for (const auto& list : out)
        for (int e : list) {
            const auto [from, to] = edges[at(e)];
            back[at(e)] = part[at(from)] == part[at(to)] &&
                          std::tuple(level[at(to)], colour[at(to)], to) <
                              std::tuple(level[at(from)], colour[at(from)], from);
        }
    return back;
}

} // namespace korvane::logic
