#include "korvane/logic/layered_layout.h"

#include "korvane/logic/layered_cycles.h"
#include "korvane/logic/layered_ranks.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace korvane::logic {

namespace {

// Rounds of sweeps down and up; the search stops early after kPatience rounds that found
// nothing better. Then, where columns are short, up to kSiftRounds rounds of sifting on
// the order kept, stopping after kSiftPatience rounds that found nothing better.
constexpr int kRounds = 24, kPatience = 6, kSiftRounds = 12, kSiftPatience = 4;
constexpr std::size_t kWork = 60000;     // rounds times the edges between columns
constexpr std::size_t kSweepWork = 2000; // the same, where sifting follows
// Graphs up to this many edges get the layering with the fewest dummies.
constexpr std::size_t kShortestBelow = 1000;
// Edges shown up to which the other ways of cutting cycles are tried too: by breadth
// alone (as many columns, so about as costly), and by depth (often many more columns).
constexpr std::size_t kBreadthAgainBelow = 1000, kAgainBelow = 400;

using Index = std::size_t;

Index at(int i) {
    return static_cast<Index>(i);
}

// Longest path from the roots over the kept edges (Kahn), then shortened, on graphs small
// enough by network simplex; columns left without a node close up.
std::vector<int> assignLayers(int n, const std::vector<bool>& included,
                              const std::vector<EdgeEnds>& dag) {
    std::vector<int> layer(at(n), 0), incoming(at(n), 0), order;
    Adjacency out(at(n)), in(at(n));
    for (const auto& [from, to] : dag) {
        out[at(from)].push_back(to);
        in[at(to)].push_back(from);
        ++incoming[at(to)];
    }
    std::vector<int> ready;
    for (int v = n - 1; v >= 0; --v)
        if (included[at(v)] && incoming[at(v)] == 0)
            ready.push_back(v);
    while (!ready.empty()) {
        const int v = ready.back();
        ready.pop_back();
        order.push_back(v);
        for (int to : out[at(v)]) {
            layer[at(to)] = std::max(layer[at(to)], layer[at(v)] + 1);
            if (--incoming[at(to)] == 0)
                ready.push_back(to);
        }
    }
    // Then each node to the layer its edges want, between its nearest neighbours: the
    // median of their layers, sweeping until nothing moves (shorter edges, fewer dummies).
    std::vector<int> wanted;
    for (int pass = 0; pass < 8; ++pass) {
        bool moved = false;
        for (int v : order) {
            const auto& succ = out[at(v)];
            const auto& pred = in[at(v)];
            if (succ.empty() && pred.empty())
                continue;
            int low = 0, high = 1 << 30;
            wanted.clear();
            for (int p : pred) {
                low = std::max(low, layer[at(p)] + 1);
                wanted.push_back(layer[at(p)] + 1);
            }
            for (int s : succ) {
                high = std::min(high, layer[at(s)] - 1);
                wanted.push_back(layer[at(s)] - 1);
            }
            std::sort(wanted.begin(), wanted.end());
            // Any layer between the two middle ones is as good; stay if it is one of them.
            const int a = wanted[(wanted.size() - 1) / 2], b = wanted[wanted.size() / 2];
            int best = std::clamp(layer[at(v)], a, b);
            best = std::clamp(best, low, std::max(low, high));
            if (best != layer[at(v)]) {
                layer[at(v)] = best;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    // Fewest dummies, and so fewer crossings: on the densest arrivals the edges pass 924
    // columns in all instead of 998.
    if (dag.size() <= kShortestBelow)
        layer = shortestLayers(n, dag, std::move(layer), 4 * n + 100);
    const int top = order.empty() ? 0 : *std::max_element(layer.begin(), layer.end());
    std::vector<int> used(at(top + 1), 0);
    for (int v : order)
        used[at(layer[at(v)])] = 1;
    std::vector<int> renumber(used.size());
    std::partial_sum(used.begin(), used.end(), renumber.begin());
    for (int v : order)
        layer[at(v)] = renumber[at(layer[at(v)])] - 1;
    return layer;
}

// The proper graph's neighbours of each proper node in the column before and after, in
// one array per side (most nodes are dummies with one of each).
class Neighbours {
public:
    // links: (node, neighbour) in the order each node's list is to keep.
    void build(Index nodes, const std::vector<EdgeEnds>& links) {
        start_.assign(nodes + 1, 0);
        for (const auto& [v, _] : links)
            ++start_[at(v) + 1];
        std::partial_sum(start_.begin(), start_.end(), start_.begin());
        all_.resize(links.size());
        std::vector<int> next(start_.begin(), start_.end() - 1);
        for (const auto& [v, w] : links)
            all_[at(next[at(v)]++)] = w;
    }
    std::span<const int> operator[](Index v) const {
        return {all_.data() + start_[v], all_.data() + start_[v + 1]};
    }
    std::size_t links() const { return all_.size(); }

private:
    std::vector<int> start_, all_;
};

struct Proper {
    Neighbours up, down;
};

// Crossings between two neighbouring columns: the upper ends taken from the top, the
// lower ends of each counted against those of the ones above it with a Fenwick tree (those
// sharing an upper end cannot cross, so each node's are counted before any is added).
int crossingsBetween(const std::vector<int>& upper, const Proper& g,
                     const std::vector<int>& position, int lowerSize, std::vector<int>& tree) {
    tree.assign(at(lowerSize + 1), 0);
    int count = 0, seen = 0;
    for (int u : upper) {
        const auto& down = g.down[at(u)];
        for (int w : down) {
            int below = 0; // ends at or above w's row so far
            for (int i = position[at(w)] + 1; i > 0; i -= i & -i)
                below += tree[at(i)];
            count += seen - below;
        }
        for (int w : down)
            for (int i = position[at(w)] + 1; i <= lowerSize; i += i & -i)
                ++tree[at(i)];
        seen += static_cast<int>(down.size());
    }
    return count;
}

class Orderer {
public:
    Orderer(LayerOrder& order, const Proper& g) : o_(order), g_(g) {}

    int total() {
        int sum = 0;
        for (Index c = 0; c + 1 < o_.columns.size(); ++c)
            sum += crossingsBetween(o_.columns[c], g_, o_.position,
                                    static_cast<int>(o_.columns[c + 1].size()), tree_);
        return sum;
    }

    // Each column by the median row of its neighbours in the column the sweep comes from,
    // then transposed; nodes with no such neighbour keep their place.
    void sweep(bool downward) {
        const int count = static_cast<int>(o_.columns.size());
        for (int k = 1; k < count; ++k) {
            const int c = downward ? k : count - 1 - k;
            auto& column = o_.columns[at(c)];
            const double size = static_cast<double>(column.size());
            keyed_.clear();
            const auto& other = o_.columns[at(downward ? c - 1 : c + 1)];
            const double otherSize = static_cast<double>(other.size());
            for (Index r = 0; r < column.size(); ++r) {
                const int v = column[r];
                const auto& from = downward ? g_.up[at(v)] : g_.down[at(v)];
                keyed_.push_back({from.empty() ? (static_cast<double>(r) + 0.5) / size
                                               : (median(from) + 0.5) / otherSize,
                                  static_cast<int>(r)});
            }
            // By key, ties in the order they stood.
            sortKeyed(keyed_, 1, sorted_, bucketStart_);
            order_.assign(column.begin(), column.end());
            for (Index r = 0; r < keyed_.size(); ++r) {
                column[r] = order_[at(keyed_[r].second)];
                o_.position[at(column[r])] = static_cast<int>(r);
            }
        }
        transposeAll();
    }

    // Transposition over every column until no swap helps; with ties, swaps that change
    // nothing too (every other round), which moves the search off a plateau. A column is
    // passed over again only where it or a column beside it has moved since its last pass:
    // otherwise it would find just what it found then.
    void transposeAll() {
        const Index count = o_.columns.size();
        moved_.assign(count, 1);
        for (int pass = 0; pass < passes; ++pass) {
            bool better = false;
            for (Index c = 0; c < count; ++c) {
                // The mark before c is this pass's already, the one after it the last's.
                const bool changed =
                    moved_[c] || (c > 0 && moved_[c - 1]) || (c + 1 < count && moved_[c + 1]);
                if (!changed) {
                    moved_[c] = 0;
                    continue;
                }
                swaps_ = false;
                better = transpose(o_.columns[c]) || better;
                moved_[c] = swaps_ ? 1 : 0;
            }
            if (!better)
                return;
        }
    }

    bool ties = false;
    // Sifting with ties: a node also moves to another row that crosses as little, the
    // lowest (or the highest), which moves the search off a plateau.
    bool siftTies = false, tiesDown = true;
    int passes = 16;

    // Neighbouring rows swapped where that crosses fewer edges with both columns beside.
    bool transpose(std::vector<int>& column) {
        bool better = false;
        for (Index r = 0; r + 1 < column.size(); ++r) {
            const int v = column[r], w = column[r + 1];
            const auto [now, swapped] = pairCrossings(v, w);
            if (swapped < now || (ties && swapped == now && now > 0)) {
                std::swap(column[r], column[r + 1]);
                swaps_ = true;
                o_.position[at(w)] = static_cast<int>(r);
                o_.position[at(v)] = static_cast<int>(r + 1);
                better = better || swapped < now;
            }
        }
        return better;
    }

    // Each node of every column in turn, those with most edges first, taken out and put
    // back in the row where it crosses least with both columns beside (its own row on a
    // tie); says whether any move crossed less.
    bool siftAll() {
        bool better = false;
        for (auto& column : o_.columns) {
            order_.assign(column.begin(), column.end());
            std::stable_sort(order_.begin(), order_.end(),
                             [&](int a, int b) { return degree(a) > degree(b); });
            for (int v : order_)
                better = sift(column, o_.position[at(v)]) || better;
        }
        return better;
    }

    bool sift(std::vector<int>& column, int node) {
        const int v = column[at(node)];
        const Index from = at(o_.position[at(v)]);
        // v's neighbours counted below each row of the columns beside: then the crossings
        // of v with any other node cost one look-up per neighbour of that node.
        const int layer = o_.layerOf[at(v)];
        const auto& up = g_.up[at(v)];
        const auto& down = g_.down[at(v)];
        before(up, layer > 0 ? o_.columns[at(layer - 1)].size() : 0, upLess_);
        before(down, at(layer) + 1 < o_.columns.size() ? o_.columns[at(layer + 1)].size() : 0,
               downLess_);
        const int ups = static_cast<int>(up.size()), downs = static_cast<int>(down.size());
        // Crossings relative to v at the top: each row further down passes one more node.
        int cost = 0, least = 0, current = 0;
        Index bestRow = 0;
        for (Index r = 0, row = 0; r < column.size(); ++r) {
            if (r == from)
                continue;
            const int w = column[r];
            int above = 0, below = 0; // with v above w, and below it
            for (int y : g_.up[at(w)]) {
                const Index p = at(o_.position[at(y)]);
                above += ups - upLess_[p + 1];
                below += upLess_[p];
            }
            for (int y : g_.down[at(w)]) {
                const Index p = at(o_.position[at(y)]);
                above += downs - downLess_[p + 1];
                below += downLess_[p];
            }
            cost += below - above;
            ++row;
            if (row == from)
                current = cost;
            if (cost < least ||
                (siftTies && cost == least && row != from && (tiesDown || bestRow == from))) {
                least = cost;
                bestRow = row;
            }
        }
        if (from == 0)
            current = 0;
        if (least > current || (least == current && (!siftTies || bestRow == from)))
            return false;
        column.erase(column.begin() + static_cast<std::ptrdiff_t>(from));
        column.insert(column.begin() + static_cast<std::ptrdiff_t>(bestRow), v);
        for (Index r = std::min(from, bestRow); r <= std::max(from, bestRow); ++r)
            o_.position[at(column[r])] = static_cast<int>(r);
        return least < current;
    }

private:
    Index degree(int v) const { return g_.up[at(v)].size() + g_.down[at(v)].size(); }

    // less[p]: how many of nodes stand above row p, for p from 0 to size.
    void before(std::span<const int> nodes, Index size, std::vector<int>& less) const {
        less.assign(size + 1, 0);
        for (int x : nodes)
            ++less[at(o_.position[at(x)]) + 1];
        std::partial_sum(less.begin(), less.end(), less.begin());
    }

    double median(std::span<const int> nodes) {
        if (nodes.size() == 1)
            return o_.position[at(nodes[0])];
        rows_.clear();
        for (int u : nodes)
            rows_.push_back(o_.position[at(u)]);
        std::sort(rows_.begin(), rows_.end());
        const Index m = rows_.size() / 2;
        if (rows_.size() % 2 == 1)
            return rows_[m];
        if (rows_.size() == 2)
            return (rows_[0] + rows_[1]) / 2.0;
        // Weighted towards the side whose neighbours lie closer together.
        const double left = rows_[m - 1] - rows_.front(), right = rows_.back() - rows_[m];
        if (left + right <= 0)
            return (rows_[m - 1] + rows_[m]) / 2.0;
        return (rows_[m - 1] * right + rows_[m] * left) / (left + right);
    }

    // Crossings among the edges of v and w, v above w, on both sides: as they stand and
    // swapped, counted together (pairs that share a neighbour cross neither way).
    std::pair<int, int> pairCrossings(int v, int w) const {
        int now = 0, swapped = 0;
        sideCrossings(g_.up[at(v)], g_.up[at(w)], now, swapped);
        sideCrossings(g_.down[at(v)], g_.down[at(w)], now, swapped);
        return {now, swapped};
    }

    void sideCrossings(std::span<const int> a, std::span<const int> b, int& now,
                       int& swapped) const {
        for (int x : a) {
            const int row = o_.position[at(x)];
            for (int y : b) {
                now += row > o_.position[at(y)];
                swapped += row < o_.position[at(y)];
            }
        }
    }

    LayerOrder& o_;
    const Proper& g_;
    std::vector<std::pair<double, int>> keyed_, sorted_;
    std::vector<Index> bucketStart_;
    std::vector<int> rows_, tree_, order_, upLess_, downLess_;
    std::vector<char> moved_; // per column: swapped anything in its last pass
    bool swaps_ = false;
};

template <class Valid>
LayerOrder orderWith(int n, const std::vector<bool>& in, const std::vector<EdgeEnds>& edges,
                     const Valid& valid, const std::vector<bool>& back);

// The proper graph along the order's chains.
// The columns kept as the order, each node's row read from them.
void keepColumns(LayerOrder& o, std::vector<std::vector<int>> columns) {
    o.columns = std::move(columns);
    for (const auto& column : o.columns)
        for (Index r = 0; r < column.size(); ++r)
            o.position[at(column[r])] = static_cast<int>(r);
}

Proper properOf(const LayerOrder& o) {
    std::vector<EdgeEnds> up, down;
    for (const auto& chain : o.chains)
        for (Index k = 0; k + 1 < chain.size(); ++k) {
            down.emplace_back(chain[k], chain[k + 1]);
            up.emplace_back(chain[k + 1], chain[k]);
        }
    Proper g;
    g.up.build(o.layerOf.size(), up);
    g.down.build(o.layerOf.size(), down);
    return g;
}

// The order kept, sifted on with ties, down and up by turns, until kSiftPatience rounds
// find nothing better: on the densest arrivals 4,938 crossings become 4,525. Each round
// costs about as much as a sweep, so only where columns are short.
void refine(LayerOrder& o) {
    const Proper g = properOf(o);
    const std::size_t segments = g.down.links();
    if (segments > kWork / 8 || o.crossings == 0)
        return;
    Orderer orderer(o, g);
    auto best = o.columns;
    orderer.siftTies = true;
    int idle = 0;
    for (int round = 0; round < kSiftRounds && idle < kSiftPatience && o.crossings > 0; ++round) {
        orderer.tiesDown = round % 2 == 0;
        orderer.siftAll();
        ++idle;
        if (const int now = orderer.total(); now < o.crossings) {
            o.crossings = now;
            best = o.columns;
            idle = 0;
        }
    }
    keepColumns(o, std::move(best));
}

} // namespace

void sortKeyed(std::vector<std::pair<double, int>>& keyed, double top,
               std::vector<std::pair<double, int>>& scratch, std::vector<std::size_t>& buckets) {
    const Index n = keyed.size();
    if (n < 64) {
        std::sort(keyed.begin(), keyed.end());
        return;
    }
    // As many buckets as twice the keys, each key's by scaling and clamping, which keeps
    // the keys' order whatever their range; then each bucket by insertion.
    const Index count = 2 * n;
    const double scale = static_cast<double>(count) / std::max(top, 1e-9);
    const double last = static_cast<double>(count - 1);
    const auto bucket = [&](double key) {
        return static_cast<Index>(std::clamp(key * scale, 0.0, last));
    };
    buckets.assign(count + 1, 0);
    for (const auto& k : keyed)
        ++buckets[bucket(k.first) + 1];
    std::partial_sum(buckets.begin(), buckets.end(), buckets.begin());
    scratch.resize(n);
    for (const auto& k : keyed)
        scratch[buckets[bucket(k.first)]++] = k;
    // Each bucket's start has moved to its end.
    Index from = 0;
    for (Index b = 0; b < count; ++b) {
        const Index to = buckets[b];
        for (Index i = from + 1; i < to; ++i) {
            const auto key = scratch[i];
            Index j = i;
            for (; j > from && key < scratch[j - 1]; --j)
                scratch[j] = scratch[j - 1];
            scratch[j] = key;
        }
        from = to;
    }
    keyed.swap(scratch);
}

LayerOrder orderLayers(int nodeCount, const std::vector<bool>& included,
                       const std::vector<EdgeEnds>& edges) {
    const int n = std::max(nodeCount, 0);
    std::vector<bool> in(at(n), false);
    for (int v = 0; v < n; ++v)
        in[at(v)] = at(v) < included.size() && included[at(v)];
    const auto valid = [&](const EdgeEnds& e) {
        return e.first >= 0 && e.second >= 0 && e.first < n && e.second < n && in[at(e.first)] &&
               in[at(e.second)];
    };
    Adjacency out(at(n));
    for (Index e = 0; e < edges.size(); ++e)
        if (valid(edges[e]))
            out[at(edges[e].first)].push_back(static_cast<int>(e));
    // Cycles cut by breadth with colours (few columns, short edges) and, where the graph
    // is small enough to lay out again, by breadth alone and by depth: the order that
    // crosses least is kept. Breadth alone crosses least on the densest arrivals (5,022
    // between columns against 5,424), so it is tried on graphs that size too.
    std::size_t count = 0;
    for (const auto& list : out)
        count += list.size();
    LayerOrder best = orderWith(n, in, edges, valid, breadthBackEdges(n, in, edges, out, true));
    for (int way = 0; way < 2 && count <= (way == 0 ? kBreadthAgainBelow : kAgainBelow); ++way) {
        LayerOrder other = orderWith(n, in, edges, valid,
                                     way == 0 ? breadthBackEdges(n, in, edges, out, false)
                                              : backEdges(n, edges, out));
        if (other.crossings < best.crossings)
            best = std::move(other);
    }
    refine(best);
    return best;
}

namespace {

template <class Valid>
LayerOrder orderWith(int n, const std::vector<bool>& in, const std::vector<EdgeEnds>& edges,
                     const Valid& valid, const std::vector<bool>& back) {
    LayerOrder o;
    o.reversed.assign(edges.size(), false);
    o.chains.assign(edges.size(), {});
    std::vector<EdgeEnds> dag;
    std::vector<int> dagEdge;
    for (Index e = 0; e < edges.size(); ++e) {
        if (!valid(edges[e]) || edges[e].first == edges[e].second)
            continue;
        o.reversed[e] = back[e];
        dag.push_back(back[e] ? EdgeEnds{edges[e].second, edges[e].first} : edges[e]);
        dagEdge.push_back(static_cast<int>(e));
    }
    const std::vector<int> layer = assignLayers(n, in, dag);
    o.layerOf.assign(at(n), -1);
    for (int v = 0; v < n; ++v)
        if (in[at(v)]) {
            o.layerOf[at(v)] = layer[at(v)];
            o.layers = std::max(o.layers, layer[at(v)] + 1);
        }
    // Dummies, one per column an edge passes.
    for (Index d = 0; d < dag.size(); ++d) {
        auto& chain = o.chains[at(dagEdge[d])];
        const auto [from, to] = dag[d];
        chain.push_back(from);
        for (int l = layer[at(from)] + 1; l < layer[at(to)]; ++l) {
            chain.push_back(static_cast<int>(o.layerOf.size()));
            o.layerOf.push_back(l);
        }
        chain.push_back(to);
    }
    const Proper g = properOf(o);
    // First order: nodes by index, dummies as their edges come; then the sweeps.
    o.columns.assign(at(o.layers), {});
    o.position.assign(o.layerOf.size(), 0);
    for (Index v = 0; v < o.layerOf.size(); ++v)
        if (o.layerOf[v] >= 0) {
            auto& column = o.columns[at(o.layerOf[v])];
            o.position[v] = static_cast<int>(column.size());
            column.push_back(static_cast<int>(v));
        }
    // Rounds fewer on a big graph, so that the densest mission still lays out at once;
    // fewer where sifting follows, which finds more than further sweeps.
    const std::size_t segments = g.down.links();
    const bool sifted = segments <= kWork / 8;
    const int rounds = static_cast<int>(std::clamp<std::size_t>(
        (sifted ? kSweepWork : kWork) / std::max<std::size_t>(segments, 1), 2, kRounds));
    Orderer orderer(o, g);
    orderer.passes = sifted ? 16 : 2;
    orderer.sweep(true);
    auto best = o.columns;
    int fewest = orderer.total(), idle = 0;
    for (int round = 0; round < rounds && fewest > 0 && idle < kPatience; ++round) {
        ++idle;
        orderer.ties = round % 2 == 1;
        for (const bool downward : {false, true}) {
            // On a big graph counted once a round, after the upward sweep (a count costs
            // about as much as a sweep); the last downward sweep would not count.
            if (!sifted && downward && round + 1 == rounds)
                break;
            orderer.sweep(downward);
            if (!sifted && downward)
                continue;
            if (const int now = orderer.total(); now < fewest) {
                fewest = now;
                best = o.columns;
                idle = 0;
            }
        }
    }
    keepColumns(o, std::move(best));
    // Then, where columns are short enough, each node moved to its best row, once: the
    // order that wins is sifted on.
    if (sifted && fewest > 0) {
        orderer.siftAll();
        fewest = orderer.total();
    }
    o.crossings = fewest;
    return o;
}

} // namespace

Layout layeredLayout(int nodeCount, const std::vector<EdgeEnds>& edges) {
    Layout layout;
    if (nodeCount <= 0)
        return layout;
    const LayerOrder o = orderLayers(nodeCount, std::vector<bool>(at(nodeCount), true), edges);
    layout.layers = o.layers;
    layout.nodes.resize(at(nodeCount));
    for (const auto& column : o.columns) {
        int row = 0;
        for (int v : column)
            if (v < nodeCount)
                layout.nodes[at(v)] = {o.layerOf[at(v)], row++};
        layout.rows = std::max(layout.rows, row);
    }
    return layout;
}

int crossings(const Layout& layout, const std::vector<EdgeEnds>& edges) {
    int count = 0;
    const auto place = [&](int v) { return layout.nodes[at(v)]; };
    for (Index i = 0; i < edges.size(); ++i)
        for (Index j = i + 1; j < edges.size(); ++j) {
            const auto [a, b] = edges[i];
            const auto [c, d] = edges[j];
            if (place(a).layer != place(c).layer || place(b).layer != place(d).layer)
                continue;
            if ((place(a).row - place(c).row) * (place(b).row - place(d).row) < 0)
                ++count;
        }
    return count;
}

} // namespace korvane::logic
