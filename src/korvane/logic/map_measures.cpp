// What a reader of the Logic Map would count against it, measured on the lines as drawn,
// and the layout as JSON for readers outside.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "korvane/logic/map_layout.h"
#include "korvane/text/json_form.h"

namespace korvane::logic {

namespace {

using Index = std::size_t;

// Side of a grid square in map pixels. Lines and boxes are filed under the squares they may touch,
// so that only neighbours are compared. Larger squares put more pairs in each list, smaller ones
// file a long line more often.
constexpr double kCell = 64;

bool inside(const MapBox& b, MapPoint p, double grow) {
    return p.x > b.x - grow && p.x < b.right() + grow && p.y > b.y - grow &&
           p.y < b.bottom() + grow;
}

// Strict comparisons, so boxes that merely share an edge do not overlap.
bool overlap(const MapBox& a, const MapBox& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Where a to b meets c to d, each half-open so that a crossing at a joint of two lines
// is counted once.
bool meet(MapPoint a, MapPoint b, MapPoint c, MapPoint d, MapPoint& at) {
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double den = rx * sy - ry * sx;
    // Parallel lines, and lines of no length, have a zero determinant and would divide by it. Two
    // lines lying on top of each other therefore give no crossing.
    if (std::abs(den) < 1e-12)
        return false;
    const double qx = c.x - a.x, qy = c.y - a.y;
    // t is the position along a to b and u along c to d. For (0,0) to (10,0) and (5,-5) to (5,5),
    // den is 100 and both come to 0.5, so they meet at (5,0).
    const double t = (qx * sy - qy * sx) / den, u = (qx * ry - qy * rx) / den;
    if (t < 0 || t >= 1 || u < 0 || u >= 1)
        return false;
    at = {a.x + t * rx, a.y + t * ry};
    return true;
}

// Whether the line from a to b passes through the inside of the box (Liang-Barsky).
bool through(MapPoint a, MapPoint b, const MapBox& box) {
    // Shrunk by half a pixel on each side, so that a line running along the border does not count
    // as passing through.
    const MapBox in{box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1};
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - in.x, in.right() - a.x, a.y - in.y, in.bottom() - a.y};
    // Each side of the box narrows the stretch t0 to t1 of the line that can still be inside. A
    // line from (0,20) to (100,20) against a box at x 40, y 0, 20 wide and 40 high enters at 0.405
    // and leaves at 0.595, so it passes through.
    for (int k = 0; k < 4; ++k) {
        // The line runs parallel to this side: it is either wholly outside it, or the side sets no
        // limit.
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Rounds down rather than towards zero: -10 falls in cell -1 and 10 in cell 0, where a plain cast
// would put both in cell 0.
long long cellOf(double v) {
    return static_cast<long long>(std::floor(v / kCell));
}

// Packs a cell into one number. Two cells have different keys as long as their rows lie less than
// 1000003 apart.
long long cellKey(long long cx, long long cy) {
    return cx * 1000003LL + cy;
}

// Counts overlapping pairs. The boxes come by value because they are sorted here by left edge:
// once one starts at or beyond the right edge of box i, all later ones do too, and the inner loop
// can stop.
int overlapsAmong(std::vector<MapBox> boxes) {
    std::sort(boxes.begin(), boxes.end(),
              [](const MapBox& a, const MapBox& b) { return a.x < b.x; });
    int count = 0;
    for (Index i = 0; i < boxes.size(); ++i)
        for (Index j = i + 1; j < boxes.size() && boxes[j].x < boxes[i].right(); ++j)
            count += overlap(boxes[i], boxes[j]);
    return count;
}

// At most two decimals, without trailing zeros: 12.50 becomes 12.5 and 40.00 becomes 40. Tiny
// values are set to 0 first, so that no "-0" is printed.
std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::abs(v) < 0.005 ? 0.0 : v);
    std::string s = buffer;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string boxJson(const MapBox& b) {
    return "[" + number(b.x) + ", " + number(b.y) + ", " + number(b.w) + ", " + number(b.h) + "]";
}

std::string quoted(const std::string& latin1) {
    std::string out = "\"";
    for (char ch : text::textToJson(latin1)) {
        // Bytes above 127 may be negative as plain char and would then pass for control characters
        // below.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\')
            out += {'\\', ch};
        else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else
            out += ch;
    }
    return out + "\"";
}

} // namespace

MapFaults measureMap(const std::vector<MapBox>& nodes, const std::vector<MeasuredEdge>& edges) {
    MapFaults f;
    // An edge end outside the node list gives an empty box instead of reading past the vector.
    const auto box = [&](int v) {
        return v >= 0 && v < static_cast<int>(nodes.size()) ? nodes[static_cast<Index>(v)]
                                                            : MapBox{};
    };
    // Every line in each grid cell its bounding box meets.
    struct Line {
        int edge;
        MapPoint a, b;
    };
    std::vector<Line> lines;
    std::unordered_map<long long, std::vector<int>> cells;
    for (Index e = 0; e < edges.size(); ++e) {
        const auto& pts = edges[e].points;
        // Written as k + 1 < size because size - 1 would wrap round for an edge without points.
        for (Index k = 0; k + 1 < pts.size(); ++k) {
            const int id = static_cast<int>(lines.size());
            lines.push_back({static_cast<int>(e), pts[k], pts[k + 1]});
            // A level line from x 10 to x 150 is filed in columns 0, 1 and 2. Two lines that cross
            // thus share the cell of their crossing.
            for (auto cx = cellOf(std::min(pts[k].x, pts[k + 1].x));
                 cx <= cellOf(std::max(pts[k].x, pts[k + 1].x)); ++cx)
                for (auto cy = cellOf(std::min(pts[k].y, pts[k + 1].y));
                     cy <= cellOf(std::max(pts[k].y, pts[k + 1].y)); ++cy)
                    cells[cellKey(cx, cy)].push_back(id);
        }
    }
    for (const auto& [key, list] : cells)
        for (Index i = 0; i < list.size(); ++i)
            for (Index j = i + 1; j < list.size(); ++j) {
                const Line& p = lines[static_cast<Index>(list[i])];
                const Line& q = lines[static_cast<Index>(list[j])];
                MapPoint x;
                if (p.edge == q.edge || !meet(p.a, p.b, q.a, q.b, x))
                    continue;
                // Counted in the one cell that holds the crossing.
                if (cellKey(cellOf(x.x), cellOf(x.y)) != key)
                    continue;
                const MeasuredEdge& a = edges[static_cast<Index>(p.edge)];
                const MeasuredEdge& b = edges[static_cast<Index>(q.edge)];
                // Not at or in a box either ends at; and, as crossings are usually counted,
                // only between edges with no box in common: those that share one leave it
                // side by side, which a drawing can always untangle.
                if (inside(box(a.from), x, 1) || inside(box(a.to), x, 1) ||
                    inside(box(b.from), x, 1) || inside(box(b.to), x, 1))
                    continue;
                if (a.from == b.from || a.from == b.to || a.to == b.from || a.to == b.to)
                    continue;
                ++f.crossings;
            }
    // Boxes by the cells they meet; each line tried against the boxes in its cells.
    std::unordered_map<long long, std::vector<int>> boxCells;
    for (Index v = 0; v < nodes.size(); ++v) {
        if (nodes[v].empty())
            continue;
        for (auto cx = cellOf(nodes[v].x); cx <= cellOf(nodes[v].right()); ++cx)
            for (auto cy = cellOf(nodes[v].y); cy <= cellOf(nodes[v].bottom()); ++cy)
                boxCells[cellKey(cx, cy)].push_back(static_cast<int>(v));
    }
    // Remembering one edge per box is enough because lines holds each edge's lines in one run. An
    // edge that meets a box in several lines or cells counts once for it.
    std::vector<int> hit(nodes.size(), -1); // the last edge found through each box
    for (const Line& line : lines) {
        const MeasuredEdge& e = edges[static_cast<Index>(line.edge)];
        for (auto cx = cellOf(std::min(line.a.x, line.b.x));
             cx <= cellOf(std::max(line.a.x, line.b.x)); ++cx)
            for (auto cy = cellOf(std::min(line.a.y, line.b.y));
                 cy <= cellOf(std::max(line.a.y, line.b.y)); ++cy) {
                const auto found = boxCells.find(cellKey(cx, cy));
                if (found == boxCells.end())
                    continue;
                for (const int v : found->second)
                    if (v != e.from && v != e.to && hit[static_cast<Index>(v)] != line.edge &&
                        through(line.a, line.b, nodes[static_cast<Index>(v)])) {
                        hit[static_cast<Index>(v)] = line.edge;
                        ++f.edgesThroughBoxes;
                    }
            }
    }
    std::vector<MapBox> labels, all;
    for (const MeasuredEdge& e : edges)
        if (!e.label.empty())
            labels.push_back(e.label);
    f.labelOverlaps = overlapsAmong(labels);
    all = labels;
    for (const MapBox& b : nodes)
        if (!b.empty())
            all.push_back(b);
    // Pairs in labels and boxes together, less those among the labels and among the boxes.
    std::vector<MapBox> boxes;
    for (const MapBox& b : nodes)
        if (!b.empty())
            boxes.push_back(b);
    // With 5 overlapping pairs in all, 1 among labels and 1 among boxes, 3 are labels over boxes.
    // This holds only while all is made of exactly the same labels and boxes.
    f.labelsOverBoxes = overlapsAmong(all) - f.labelOverlaps - overlapsAmong(boxes);
    return f;
}

// Edges match between graph and layout by index. Hidden edges are dropped, but the nodes go in
// whole, since from and to index them.
MapFaults measureMap(const Graph& graph, const MapLayout& layout) {
    std::vector<MeasuredEdge> edges;
    for (Index i = 0; i < layout.edges.size(); ++i)
        if (layout.edges[i].shown)
            edges.push_back({graph.edges[i].from, graph.edges[i].to, layout.edges[i].points,
                             layout.edges[i].label});
    return measureMap(layout.nodes, edges);
}

std::string mapLayoutJson(const Graph& graph, const MapLayout& layout) {
    std::string out = "{\"nodes\": [";
    bool first = true;
    for (Index v = 0; v < layout.nodes.size(); ++v) {
        if (layout.nodes[v].empty())
            continue;
        // The separator goes before each entry but the first, so skipped nodes leave no stray
        // comma.
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += "{\"id\": " + quoted(graph.nodes[v].id) + ", \"box\": " + boxJson(layout.nodes[v]) +
               "}";
    }
    out += "\n], \"edges\": [";
    first = true;
    for (Index i = 0; i < layout.edges.size(); ++i) {
        const MapEdge& e = layout.edges[i];
        if (!e.shown)
            continue;
        out += first ? "\n  " : ",\n  ";
        first = false;
        // Both ends index graph.nodes unchecked, so a shown edge must have valid ones.
        out += "{\"from\": " + quoted(graph.nodes[static_cast<Index>(graph.edges[i].from)].id) +
               ", \"to\": " + quoted(graph.nodes[static_cast<Index>(graph.edges[i].to)].id) +
               ", \"points\": [";
        for (Index k = 0; k < e.points.size(); ++k)
            out += (k ? ", [" : "[") + number(e.points[k].x) + ", " + number(e.points[k].y) + "]";
        out += "]";
        if (!e.label.empty())
            out += ", \"label\": {\"text\": " + quoted(e.labelText) +
                   ", \"box\": " + boxJson(e.label) + "}";
        out += "}";
    }
    return out + "\n]}\n";
}

} // namespace korvane::logic
