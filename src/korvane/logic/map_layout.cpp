#include "korvane/logic/map_layout.h"

#include "korvane/logic/layout_threads.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace korvane::logic {

namespace {

using Index = std::size_t;

Index at(int i) {
    return static_cast<Index>(i);
}

constexpr double kMargin = 24, kColumnGap = 40, kBoxGap = 22, kLineGap = 8, kLineHeight = 2;
constexpr double kLoopHeight = 12, kMinLabelColumn = 24, kArrowLength = 9;
constexpr int kPlacementRounds = 8;
constexpr std::size_t kManyItems = 20000;

// Helvetica's advances in thousandths of an em for the printable ASCII characters, a
// tenth wider for the sans serifs the desktops ship; the painter fits its font to them.
constexpr short kAdvance[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};

// One thing in a column: a box or dummy (a proper node), or in a label column the part
// of one edge between two box columns, or a loop.
struct Item {
    int column = 0;
    double height = kLineHeight, y = 0; // y: the centre
    double labelWidth = 0;
    int edge = -1; // the edge whose part this is; -1 for a box or dummy
    bool box = false;
    std::array<int, 2> ends{-1, -1}; // of a part: the box or dummy each side; one for a loop
    double leftY = 0, rightY = 0;    // where the part meets the items in the columns beside
};

// A cubic from a to b leaving and arriving level: an edge's way across a gap.
MapPiece across(MapPoint a, MapPoint b) {
    const double half = (b.x - a.x) / 2;
    return {{a, {a.x + half, a.y}, {b.x - half, b.y}, b}, a.y == b.y};
}

MapPiece straight(MapPoint a, MapPoint b) {
    return {{a,
             {a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3},
             {a.x + (b.x - a.x) * 2 / 3, a.y + (b.y - a.y) * 2 / 3},
             b},
            true};
}

// The pieces as lines no further than half a pixel from them (Wang's bound),
// stepped along by forward differences: the densest mission draws a million and a half.
// lines: working space, kept between edges.
void flatten(const std::vector<MapPiece>& pieces, std::vector<MapPoint>& out,
             std::vector<int>& lines) {
    std::size_t total = 1;
    lines.assign(pieces.size(), 1);
    for (Index i = 0; i < pieces.size(); ++i) {
        const MapPiece& c = pieces[i];
        if (!c.straight) {
            const auto& q = c.points;
            const double ax = q[0].x - 2 * q[1].x + q[2].x, ay = q[0].y - 2 * q[1].y + q[2].y;
            const double bx = q[1].x - 2 * q[2].x + q[3].x, by = q[1].y - 2 * q[2].y + q[3].y;
            const double bend = std::sqrt(std::max(ax * ax + ay * ay, bx * bx + by * by));
            lines[i] =
                std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75 * bend / 0.5))), 1, 256);
        }
        total += static_cast<Index>(lines[i]);
    }
    out.clear();
    out.reserve(total);
    for (Index i = 0; i < pieces.size(); ++i) {
        const auto& q = pieces[i].points;
        if (out.empty())
            out.push_back(q[0]);
        const int n = lines[i];
        // The cubic's power form, then its first, second and third differences at step h.
        const double h = 1.0 / n, h2 = h * h, h3 = h2 * h;
        const auto step = [&](double p0, double p1, double p2, double p3, double& d1, double& d2,
                              double& d3) {
            const double b = 3 * (p1 - p0), c = 3 * (p0 - 2 * p1 + p2), d = p3 - p0 + 3 * (p1 - p2);
            d1 = b * h + c * h2 + d * h3;
            d2 = 2 * c * h2 + 6 * d * h3;
            d3 = 6 * d * h3;
        };
        double x = q[0].x, y = q[0].y, x1, x2, x3, y1, y2, y3;
        step(q[0].x, q[1].x, q[2].x, q[3].x, x1, x2, x3);
        step(q[0].y, q[1].y, q[2].y, q[3].y, y1, y2, y3);
        for (int k = 1; k < n; ++k) {
            x += x1;
            y += y1;
            x1 += x2;
            y1 += y2;
            x2 += x3;
            y2 += y3;
            out.push_back({x, y});
        }
        out.push_back(q[3]);
    }
}

struct Block {
    double sum, weight;
    Index count;
};

// Pool adjacent violators: centres as near the wanted ones as the order and the gaps
// between neighbours (offset: each row's from the first) allow, in one pass.
void place(const double* offset, const double* wanted, Index size, double* y,
           std::vector<Block>& blocks) {
    blocks.clear();
    for (Index r = 0; r < size; ++r) {
        blocks.push_back({wanted[r] - offset[r], 1, 1});
        while (blocks.size() > 1) {
            const Block& last = blocks.back();
            Block& before = blocks[blocks.size() - 2];
            // Means compared without dividing: weights are counts, so positive.
            if (before.sum * last.weight < last.sum * before.weight)
                break;
            before = {before.sum + last.sum, before.weight + last.weight,
                      before.count + last.count};
            blocks.pop_back();
        }
    }
    Index r = 0;
    for (const Block& b : blocks) {
        const double mean = b.sum / b.weight;
        for (Index k = 0; k < b.count; ++k, ++r)
            y[r] = mean + offset[r];
    }
}

// Each item's links, the items beside it that its edge continues to: a box or dummy's
// parts, a part's two ends. In one array, as the densest mission has sixty thousand items.
class Links {
public:
    // pairs: (item, linked item) in the order each item's list is to keep.
    void build(Index items, const std::vector<std::pair<int, int>>& pairs) {
        start_.assign(items + 1, 0);
        for (const auto& [v, _] : pairs)
            ++start_[at(v) + 1];
        std::partial_sum(start_.begin(), start_.end(), start_.begin());
        all_.resize(pairs.size());
        std::vector<Index> next(start_.begin(), start_.end() - 1);
        for (const auto& [v, w] : pairs)
            all_[next[at(v)]++] = w;
    }
    std::span<const int> operator[](Index v) const {
        return {all_.data() + start_[v], all_.data() + start_[v + 1]};
    }

private:
    std::vector<Index> start_;
    std::vector<int> all_;
};

// Rows: stacked, then each column moved towards its neighbours, sweeping both ways. On
// arrays in column order, as the densest mission has sixty thousand items.
void placeRows(std::vector<Item>& items, const Links& itemLinks,
               const std::vector<std::vector<int>>& column, int rounds) {
    const Index count = items.size();
    constexpr Index kNone = ~Index{0}; // a node not shown
    std::vector<Index> slot(count, kNone), start(column.size() + 1, 0);
    std::vector<double> offset(count, 0), y(count, 0), wanted(count, 0);
    for (Index c = 0; c < column.size(); ++c) {
        start[c + 1] = start[c] + column[c].size();
        for (Index r = 0; r < column[c].size(); ++r) {
            slot[at(column[c][r])] = start[c] + r;
            if (r == 0)
                continue;
            const Item& a = items[at(column[c][r - 1])];
            const Item& b = items[at(column[c][r])];
            offset[start[c] + r] = offset[start[c] + r - 1] + (a.height + b.height) / 2 +
                                   (a.box && b.box ? kBoxGap : kLineGap);
        }
    }
    std::vector<Index> linkStart(count + 1, 0), links;
    for (const auto& list : column)
        for (int id : list) {
            const Index s = slot[at(id)];
            linkStart[s + 1] = itemLinks[at(id)].size();
        }
    std::partial_sum(linkStart.begin(), linkStart.end(), linkStart.begin());
    links.resize(linkStart[count]);
    for (Index id = 0; id < count; ++id) {
        if (slot[id] == kNone)
            continue;
        Index k = linkStart[slot[id]];
        for (int l : itemLinks[id])
            links[k++] = slot[at(l)];
    }
    std::vector<Block> blocks;
    for (Index c = 0; c < column.size(); ++c)
        place(&offset[start[c]], &wanted[start[c]], start[c + 1] - start[c], &y[start[c]], blocks);
    const Index columns = column.size();
    for (int round = 0; round < rounds; ++round)
        for (Index k = 0; k < columns; ++k) {
            const Index c = round % 2 == 0 ? k : columns - 1 - k;
            for (Index s = start[c]; s < start[c + 1]; ++s) {
                double sum = 0;
                for (Index l = linkStart[s]; l < linkStart[s + 1]; ++l)
                    sum += y[links[l]];
                const Index n = linkStart[s + 1] - linkStart[s];
                wanted[s] = n == 0 ? y[s] : sum / double(n);
            }
            place(&offset[start[c]], &wanted[start[c]], start[c + 1] - start[c], &y[start[c]],
                  blocks);
        }
    for (Index id = 0; id < count; ++id)
        if (slot[id] != kNone)
            items[id].y = y[slot[id]];
}

// A loop is drawn out of its box's side and back, so a part that leaves the same column
// above the box but runs below the loop in the label column (or the other way) crosses it
// twice. Each loop to the row in its label column where the fewest parts do so.
void placeLoops(const std::vector<Item>& items, const std::vector<int>& position,
                std::vector<int>& list) {
    if (std::none_of(list.begin(), list.end(),
                     [&](int id) { return items[at(id)].ends[0] == items[at(id)].ends[1]; }))
        return;
    std::vector<int> loops, parts;
    for (int id : list)
        (items[at(id)].ends[0] == items[at(id)].ends[1] ? loops : parts).push_back(id);
    if (loops.empty())
        return;
    // Loops by their box's row, so those of one box stay together and in order.
    std::stable_sort(loops.begin(), loops.end(), [&](int a, int b) {
        return position[at(items[at(a)].ends[0])] < position[at(items[at(b)].ends[0])];
    });
    std::vector<int> out;
    out.reserve(list.size());
    std::vector<std::vector<int>> before(parts.size() + 1);
    for (int loop : loops) {
        const int row = position[at(items[at(loop)].ends[0])];
        // cost at k: parts above k from below the box, and parts from k on from above it.
        int cost = 0;
        for (int id : parts)
            cost += position[at(items[at(id)].ends[0])] < row;
        int least = cost;
        Index best = 0;
        for (Index k = 0; k < parts.size(); ++k) {
            const int from = position[at(items[at(parts[k])].ends[0])];
            cost += (from > row) - (from < row);
            if (cost < least) {
                least = cost;
                best = k + 1;
            }
        }
        before[best].push_back(loop);
    }
    for (Index k = 0; k <= parts.size(); ++k) {
        out.insert(out.end(), before[k].begin(), before[k].end());
        if (k < parts.size())
            out.push_back(parts[k]);
    }
    list.swap(out);
}

// Edges 0 to count - 1 drawn by draw(edge, working space), on a few threads where there
// are many (the densest mission's curves are a million points), in blocks taken by turns
// so that the threads get about as much work.
template <class Draw> void drawEdges(Index count, bool many, const Draw& draw) {
    constexpr Index kBlock = 32;
    const Index threads = layoutThreads(many);
    onThreads(threads, [&](Index t) {
        std::vector<int> lines;
        for (Index b = t * kBlock; b < count; b += threads * kBlock)
            for (Index e = b; e < std::min(count, b + kBlock); ++e)
                draw(e, lines);
    });
}

std::string shortened(const std::string& text, double room, bool& cut) {
    cut = labelTextWidth(text) > room;
    if (!cut)
        return text;
    std::string out = text;
    while (!out.empty() && labelTextWidth(out + "...") > room)
        out.pop_back();
    return out + "...";
}

} // namespace

double labelTextWidth(std::string_view latin1) {
    double width = 0;
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        width += c >= 32 && c < 127 ? kAdvance[c - 32] : 556;
    }
    return width * 1.1 * kLabelFontPixels / 1000;
}

MapLayout layoutMap(const Graph& graph, bool arrivalsOnly) {
    MapLayout map;
    const int n = static_cast<int>(graph.nodes.size());
    std::vector<bool> shown(at(n), false);
    std::vector<EdgeEnds> ends;
    map.edges.resize(graph.edges.size());
    for (Index i = 0; i < graph.edges.size(); ++i) {
        const Edge& e = graph.edges[i];
        map.edges[i].shown = !arrivalsOnly || isArrivalEdge(e);
        ends.push_back(map.edges[i].shown ? EdgeEnds{e.from, e.to} : EdgeEnds{-1, -1});
        if (map.edges[i].shown)
            shown[at(e.from)] = shown[at(e.to)] = true;
    }
    for (int v = 0; v < n; ++v) {
        const NodeKind k = graph.nodes[at(v)].kind;
        if (k == NodeKind::Start || k == NodeKind::FlightGroup || k == NodeKind::Message)
            shown[at(v)] = true;
    }
    const LayerOrder o = orderLayers(n, shown, ends);
    map.order.layers = o.layers;
    map.orderCrossings = o.crossings;
    map.order.nodes.resize(at(n));

    // Box columns at even numbers, label columns between them.
    const int columns = std::max(2 * o.layers, 2);
    std::vector<Item> items(o.layerOf.size());
    std::size_t partCount = 0;
    for (const auto& chain : o.chains)
        partCount += chain.empty() ? 1 : chain.size() - 1;
    items.reserve(items.size() + partCount);
    std::vector<std::vector<int>> column(at(columns));
    for (const auto& list : o.columns) {
        int row = 0;
        for (int v : list) {
            Item& it = items[at(v)];
            it.column = 2 * o.layerOf[at(v)];
            it.box = v < n;
            it.height = it.box ? kMapNodeHeight : kLineHeight;
            column[at(it.column)].push_back(v);
            if (it.box)
                map.order.nodes[at(v)] = {o.layerOf[at(v)], row++};
        }
        map.order.rows = std::max(map.order.rows, row);
    }
    // Parts in the label columns, ordered between their two ends so that two edges cross
    // there only where their ends swap.
    // Each edge's parts, made one after another: the first and how many.
    std::vector<std::pair<int, int>> parts(graph.edges.size(), {0, 0});
    std::vector<std::pair<int, int>> linkPairs;
    linkPairs.reserve(4 * partCount);
    std::vector<std::vector<std::pair<double, int>>> keyed(at(columns));
    const auto rank = [&](int v) {
        return (o.position[at(v)] + 0.5) / double(o.columns[at(o.layerOf[at(v)])].size());
    };
    for (Index e = 0; e < graph.edges.size(); ++e) {
        if (!map.edges[e].shown || o.layerOf[at(ends[e].first)] < 0)
            continue;
        const auto& chain = o.chains[e];
        const bool loop = chain.empty();
        const Index count = loop ? 1 : chain.size() - 1;
        for (Index k = 0; k < count; ++k) {
            Item it;
            const int a = loop ? ends[e].first : chain[k], b = loop ? a : chain[k + 1];
            it.column = 2 * o.layerOf[at(a)] + 1;
            it.edge = static_cast<int>(e);
            it.ends = {a, b};
            it.height = loop ? kLoopHeight : kLineHeight;
            if (!graph.edges[e].label.empty() && k == count / 2) {
                map.edges[e].labelText = shortened(graph.edges[e].label, kLabelMaxWidth - 8,
                                                   map.edges[e].labelShortened);
                it.labelWidth = labelTextWidth(map.edges[e].labelText) + 8;
                it.height = std::max(it.height, kLabelHeight);
            }
            const int id = static_cast<int>(items.size());
            linkPairs.emplace_back(a, id);
            if (b != a)
                linkPairs.emplace_back(b, id);
            linkPairs.emplace_back(id, a);
            linkPairs.emplace_back(id, b);
            keyed[at(it.column)].emplace_back(rank(a) + rank(b) + 1e-9 * double(e), id);
            if (k == 0)
                parts[e].first = id;
            ++parts[e].second;
            items.push_back(std::move(it));
        }
    }
    std::vector<std::pair<double, int>> scratch;
    std::vector<std::size_t> buckets;
    for (int c = 1; c < columns; c += 2) {
        auto& list = keyed[at(c)];
        sortKeyed(list, 2, scratch, buckets);
        for (const auto& [_, id] : list)
            column[at(c)].push_back(id);
        placeLoops(items, o.position, column[at(c)]);
    }

    // Fewer rounds where dummies are many: the densest mission still lays out at once.
    Links links;
    links.build(items.size(), linkPairs);
    placeRows(items, links, column, items.size() > kManyItems ? 2 : kPlacementRounds);
    // Items in the order made (a node not shown stands in no column), not column by
    // column: sixty thousand on the densest mission.
    const auto placed = [&](Index id) { return id >= at(n) || o.layerOf[id] >= 0; };
    double top = 0;
    bool any = false;
    for (Index id = 0; id < items.size(); ++id)
        if (placed(id)) {
            const Item& it = items[id];
            top = any ? std::min(top, it.y - it.height / 2) : it.y - it.height / 2;
            any = true;
        }

    // Columns' left edges.
    std::vector<double> left(at(columns) + 1, kMargin), width(at(columns), kMapNodeWidth);
    // Whole pixels for columns and boxes: crisp borders at zoom 1.
    for (int c = 1; c < columns; c += 2) {
        width[at(c)] = kMinLabelColumn;
        for (int id : column[at(c)])
            width[at(c)] = std::max(width[at(c)], std::ceil(items[at(id)].labelWidth));
    }
    for (int c = 0; c < columns; ++c)
        left[at(c) + 1] = left[at(c)] + width[at(c)] + kColumnGap;
    const auto right = [&](int c) { return left[at(c)] + width[at(c)]; };
    for (Item& it : items)
        it.y += kMargin - std::floor(top);
    for (int v = 0; v < n; ++v)
        if (items[at(v)].box)
            items[at(v)].y = std::round(items[at(v)].y);

    // Ports: each box's parts meet its side in the order of the label column beside it.
    for (int v = 0; v < n; ++v) {
        Item& box = items[at(v)];
        if (!box.box || o.layerOf[at(v)] < 0)
            continue;
        for (const int side : {-1, 1}) {
            std::vector<std::pair<double, int>> list;
            for (int id : links[at(v)])
                if (items[at(id)].column == box.column + side)
                    list.emplace_back(items[at(id)].y, id);
            std::sort(list.begin(), list.end());
            int slots = 0;
            for (const auto& [_, id] : list)
                slots += items[at(id)].ends[0] == items[at(id)].ends[1] ? 2 : 1;
            const double step = kMapNodeHeight / (slots + 1), from = box.y - kMapNodeHeight / 2;
            int k = 0;
            for (const auto& [_, id] : list) {
                Item& part = items[at(id)];
                if (part.ends[0] == part.ends[1]) {
                    part.leftY = from + step * ++k;
                    part.rightY = from + step * ++k;
                } else if (side > 0) {
                    part.leftY = from + step * ++k;
                } else {
                    part.rightY = from + step * ++k;
                }
            }
        }
    }

    // Boxes, then each edge along its parts and dummies.
    map.nodes.assign(at(n), MapBox{});
    for (int v = 0; v < n; ++v)
        if (items[at(v)].box && o.layerOf[at(v)] >= 0) {
            const Item& it = items[at(v)];
            map.nodes[at(v)] = {left[at(it.column)], it.y - kMapNodeHeight / 2, kMapNodeWidth,
                                kMapNodeHeight};
        }
    // Each edge writes only itself and its own parts.
    const auto draw = [&](Index e, std::vector<int>& lines) {
        MapEdge& edge = map.edges[e];
        const auto [firstPart, partsOfEdge] = parts[e];
        if (partsOfEdge == 0)
            return;
        auto& pieces = edge.pieces;
        pieces.reserve(4 * at(partsOfEdge));
        for (int k = 0; k < partsOfEdge; ++k) {
            Item& part = items[at(firstPart + k)];
            const int c = part.column;
            if (part.ends[0] == part.ends[1]) {
                const double reach = left[at(c)] + 8;
                pieces.push_back(
                    {{MapPoint{right(c - 1), part.leftY}, MapPoint{reach, part.y - part.height},
                      MapPoint{reach, part.y + part.height}, MapPoint{right(c - 1), part.rightY}},
                     false});
            } else {
                const Item& from = items[at(part.ends[0])];
                const Item& to = items[at(part.ends[1])];
                if (!from.box) {
                    part.leftY = from.y;
                    pieces.push_back(straight({left[at(c - 1)], from.y}, {right(c - 1), from.y}));
                }
                if (!to.box)
                    part.rightY = to.y;
                pieces.push_back(across({right(c - 1), part.leftY}, {left[at(c)], part.y}));
                pieces.push_back(straight({left[at(c)], part.y}, {right(c), part.y}));
                pieces.push_back(across({right(c), part.y}, {left[at(c + 1)], part.rightY}));
            }
            if (part.labelWidth > 0)
                edge.label = {left[at(c)] + (width[at(c)] - part.labelWidth) / 2,
                              part.y - kLabelHeight / 2, part.labelWidth, kLabelHeight};
        }
        if (o.reversed[e]) {
            std::reverse(pieces.begin(), pieces.end());
            for (MapPiece& p : pieces)
                std::reverse(p.points.begin(), p.points.end());
        }
        flatten(pieces, edge.points, lines);
        const MapPiece& last = pieces.back();
        edge.tip = last.points[3];
        MapPoint towards = last.points[2];
        if (std::hypot(edge.tip.x - towards.x, edge.tip.y - towards.y) < 1e-6)
            towards = last.points[0];
        const double dx = edge.tip.x - towards.x, dy = edge.tip.y - towards.y;
        const double length = std::max(std::hypot(dx, dy), 1e-6);
        edge.arrowFrom = {edge.tip.x - dx / length * kArrowLength,
                          edge.tip.y - dy / length * kArrowLength};
    };
    drawEdges(graph.edges.size(), items.size() > kManyItems, draw);
    double bottom = 0;
    for (Index id = 0; id < items.size(); ++id)
        if (placed(id))
            bottom = std::max(bottom, items[id].y + items[id].height / 2);
    map.bounds = {0, 0, left[at(columns) - 1] + width[at(columns) - 1] + kMargin, bottom + kMargin};
    return map;
}

} // namespace korvane::logic
