// Network simplex over the layering's edges (Gansner et al., as in dot): a spanning tree
// of tight edges, each tree edge's cut value, and exchanges of a tree edge whose cut value
// is negative for the least slack edge across its cut, until none is negative.
#include "korvane/logic/layered_ranks.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <queue>

namespace korvane::logic {

namespace {

using Index = std::size_t;

Index at(int i) {
    return static_cast<Index>(i);
}

struct Arc {
    int from, to, weight;
};

class Simplex {
public:
    Simplex(const std::vector<Arc>& arcs, std::vector<int>& rank, std::vector<int> nodes,
            const std::vector<std::vector<int>>& incident)
        : arcs_(arcs), rank_(rank), nodes_(std::move(nodes)), incident_(incident) {}

    void run(int maxSteps) {
        for (int v : nodes_)
            for (int e : incident_[at(v)])
                if (arcs_[at(e)].from == v)
                    edges_.push_back(e);
        if (nodes_.size() < 2)
            return;
        tightTree();
        order_.assign(nodes_.size(), 0);
        number(nodes_.front(), -1, 0);
        cutValues();
        for (int step = 0; step < maxSteps; ++step) {
            const int leave = leaving();
            if (leave < 0)
                break;
            const int enter = entering(leave);
            if (enter < 0)
                break;
            exchange(leave, enter);
        }
        int low = INT_MAX;
        for (int v : nodes_)
            low = std::min(low, rank_[at(v)]);
        for (int v : nodes_)
            rank_[at(v)] -= low;
    }

private:
    int slack(int e) const { return rank_[at(arcs_[at(e)].to)] - rank_[at(arcs_[at(e)].from)] - 1; }
    int other(int e, int v) const {
        return arcs_[at(e)].from == v ? arcs_[at(e)].to : arcs_[at(e)].from;
    }
    bool within(int v, int w) const { // w in the subtree under v
        return low_[at(v)] <= lim_[at(w)] && lim_[at(w)] <= lim_[at(v)];
    }

    // Grown from the first node one node at a time by the least slack edge between the
    // tree and the rest, the tree shifted as a whole to make that edge tight (so no edge
    // ever gets shorter than one column). The tree's ranks are kept as base + shift, so a
    // shift costs nothing; an edge's key in its heap is its slack at shift 0.
    void tightTree() {
        using Entry = std::pair<int, int>; // key, edge
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> out, in;
        std::vector<char> member(rank_.size(), 0);
        int shift = 0;
        const auto join = [&](int v) {
            member[at(v)] = 1;
            const int base = rank_[at(v)] - shift;
            rank_[at(v)] = base;
            for (int e : incident_[at(v)]) {
                const Arc& arc = arcs_[at(e)];
                if (arc.from == v && !member[at(arc.to)])
                    out.push({rank_[at(arc.to)] - base - 1, e});
                else if (arc.to == v && !member[at(arc.from)])
                    in.push({base - rank_[at(arc.from)] - 1, e});
            }
        };
        join(nodes_.front());
        for (Index joined = 1; joined < nodes_.size(); ++joined) {
            while (!out.empty() && member[at(arcs_[at(out.top().second)].to)])
                out.pop();
            while (!in.empty() && member[at(arcs_[at(in.top().second)].from)])
                in.pop();
            const bool outward =
                !out.empty() && (in.empty() || out.top().first - shift <= in.top().first + shift);
            const auto [key, e] = outward ? out.top() : in.top();
            shift += outward ? key - shift : -(key + shift);
            const int w = outward ? arcs_[at(e)].to : arcs_[at(e)].from;
            tree_[at(e)] = 1;
            treeAdj_[at(arcs_[at(e)].from)].push_back(e);
            treeAdj_[at(arcs_[at(e)].to)].push_back(e);
            join(w);
        }
        for (int v : nodes_)
            rank_[at(v)] += shift;
    }

    // Post-order numbers: a subtree's nodes are those numbered low to lim of its root,
    // listed in that order. Renumbers the subtree under top (reached by its parent edge
    // above) from first on; the whole tree from its root.
    void number(int top, int above, int first) {
        std::vector<std::pair<int, Index>>& walk = walk_;
        walk.assign(1, {top, 0});
        parent_[at(top)] = above;
        low_[at(top)] = first;
        int next = first;
        while (!walk.empty()) {
            auto& [v, k] = walk.back();
            const auto& adj = treeAdj_[at(v)];
            if (k < adj.size()) {
                const int e = adj[k++];
                if (e == parent_[at(v)])
                    continue;
                const int w = other(e, v);
                parent_[at(w)] = e;
                low_[at(w)] = next;
                walk.emplace_back(w, 0);
                continue;
            }
            lim_[at(v)] = next;
            order_[at(next++)] = v;
            walk.pop_back();
        }
    }

    // Children before parents: a tree edge's value from its lower end's edges and the
    // values of the tree edges below it.
    void cutValues() {
        for (int v : order_) {
            const int f = parent_[at(v)];
            if (f < 0)
                continue;
            const bool tail = arcs_[at(f)].from == v;
            int sum = 0;
            for (int e : incident_[at(v)]) {
                const int w = other(e, v);
                const bool outside = !within(v, w);
                int value = outside ? arcs_[at(e)].weight
                                    : (tree_[at(e)] ? cut_[at(e)] : 0) - arcs_[at(e)].weight;
                int d = tail ? (arcs_[at(e)].to == v ? 1 : -1) : (arcs_[at(e)].from == v ? 1 : -1);
                if (outside)
                    d = -d;
                sum += d < 0 ? -value : value;
            }
            cut_[at(f)] = sum;
        }
    }

    // A tree edge with a negative cut value: the most negative of the first few found,
    // searching on from where the last search stopped.
    int leaving() {
        const Index count = edges_.size();
        int best = -1, found = 0;
        Index i = next_, last = next_;
        for (Index k = 0; k < count && found < 30; ++k, i = i + 1 == count ? 0 : i + 1) {
            const int e = edges_[i];
            if (tree_[at(e)] && cut_[at(e)] < 0) {
                ++found;
                last = i;
                if (best < 0 || cut_[at(e)] < cut_[at(best)])
                    best = e;
            }
        }
        next_ = last;
        return best;
    }

    // The least slack edge from the leaving edge's head side to its tail side, looked for
    // among the edges of the side below it in the tree.
    int entering(int leave) const {
        const int t = arcs_[at(leave)].from, h = arcs_[at(leave)].to;
        const bool tailBelow = lim_[at(t)] < lim_[at(h)];
        const int v = tailBelow ? t : h;
        int best = -1, least = INT_MAX;
        for (int i = low_[at(v)]; i <= lim_[at(v)]; ++i) {
            const int u = order_[at(i)];
            for (int e : incident_[at(u)]) {
                // Into the side below from outside it, or out of it when that is the head's.
                const bool in = arcs_[at(e)].to == u;
                if (in != tailBelow || tree_[at(e)] || within(v, other(e, u)))
                    continue;
                if (const int s = slack(e); s < least) {
                    least = s;
                    best = e;
                    if (s == 0) // none can be tighter
                        return best;
                }
            }
        }
        return best;
    }

    // The tree edge leave out, enter in: the side below moved to make enter tight, the cut
    // values on the tree path between enter's ends changed by leave's, and the subtree
    // that holds the path numbered again.
    void exchange(int leave, int enter) {
        const int t = arcs_[at(leave)].from, h = arcs_[at(leave)].to;
        const bool tailBelow = lim_[at(t)] < lim_[at(h)];
        const int v = tailBelow ? t : h;
        const int delta = slack(enter) * (tailBelow ? -1 : 1);
        if (delta != 0)
            for (int k = low_[at(v)]; k <= lim_[at(v)]; ++k)
                rank_[at(order_[at(k)])] += delta;
        const int cut = cut_[at(leave)];
        const int a = arcs_[at(enter)].from, b = arcs_[at(enter)].to;
        const int top = climb(a, b, cut, true);
        climb(b, a, cut, false);
        cut_[at(enter)] = -cut;
        cut_[at(leave)] = 0;
        tree_[at(leave)] = 0;
        tree_[at(enter)] = 1;
        for (int end : {t, h}) {
            auto& adj = treeAdj_[at(end)];
            adj.erase(std::find(adj.begin(), adj.end(), leave));
        }
        treeAdj_[at(a)].push_back(enter);
        treeAdj_[at(b)].push_back(enter);
        number(top, parent_[at(top)], low_[at(top)]);
    }

    // From v up the tree until w is below: each tree edge passed gains or loses cut.
    int climb(int v, int w, int cut, bool forward) {
        while (!within(v, w)) {
            const int e = parent_[at(v)];
            const bool d = v == arcs_[at(e)].from ? forward : !forward;
            cut_[at(e)] += d ? cut : -cut;
            v = lim_[at(arcs_[at(e)].from)] > lim_[at(arcs_[at(e)].to)] ? arcs_[at(e)].from
                                                                        : arcs_[at(e)].to;
        }
        return v;
    }

    const std::vector<Arc>& arcs_;
    std::vector<int>& rank_;
    std::vector<int> nodes_;
    const std::vector<std::vector<int>>& incident_;
    std::vector<int> edges_, order_;
    std::vector<std::pair<int, Index>> walk_;
    // Per node of the whole graph, or per arc, as the parts share them.
    std::vector<std::vector<int>> treeAdj_ = std::vector<std::vector<int>>(rank_.size());
    std::vector<char> tree_ = std::vector<char>(arcs_.size(), 0);
    std::vector<int> cut_ = std::vector<int>(arcs_.size(), 0);
    std::vector<int> parent_ = std::vector<int>(rank_.size(), -1);
    std::vector<int> low_ = std::vector<int>(rank_.size()), lim_ = std::vector<int>(rank_.size());
    Index next_ = 0;
};

} // namespace

std::vector<int> shortestLayers(int n, const std::vector<EdgeEnds>& dag, std::vector<int> layer,
                                int maxSteps) {
    // Parallel edges as one of their count's weight.
    std::vector<Arc> arcs;
    std::map<EdgeEnds, int> seen;
    std::vector<std::vector<int>> incident(at(n));
    for (const auto& [from, to] : dag) {
        const auto [it, added] = seen.try_emplace({from, to}, static_cast<int>(arcs.size()));
        if (!added) {
            ++arcs[at(it->second)].weight;
            continue;
        }
        incident[at(from)].push_back(it->second);
        incident[at(to)].push_back(it->second);
        arcs.push_back({from, to, 1});
    }
    std::vector<int> part(at(n), -1);
    for (int root = 0; root < n; ++root) {
        if (part[at(root)] >= 0 || incident[at(root)].empty())
            continue;
        std::vector<int> nodes{root}, stack{root};
        part[at(root)] = root;
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (int e : incident[at(v)]) {
                const int w = arcs[at(e)].from == v ? arcs[at(e)].to : arcs[at(e)].from;
                if (part[at(w)] < 0) {
                    part[at(w)] = root;
                    nodes.push_back(w);
                    stack.push_back(w);
                }
            }
        }
        Simplex(arcs, layer, std::move(nodes), incident).run(maxSteps);
    }
    return layer;
}

} // namespace korvane::logic
