#pragma once
// Where the Logic Map draws everything, in map pixels at zoom 1 (y downwards): boxes in
// columns, each edge a chain of cubic pieces that runs only through the gaps between
// columns and through rows of its own, and each label in a row of its own in a label
// column between two box columns, so that no label meets another or a box and no edge
// passes a box it does not start or end at. The window, Export and korvane-cli graph
// --layout all draw or print this one result.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "korvane/logic/layered_layout.h"
#include "korvane/logic/logic_graph.h"

namespace korvane::logic {

struct MapPoint {
    double x = 0, y = 0;
};

struct MapBox {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

struct MapPiece {
    std::array<MapPoint, 4> points; // a cubic; a straight piece has them on its line
    bool straight = false;
};

struct MapEdge {
    bool shown = false;
    std::vector<MapPiece> pieces; // end to end, cause to effect
    std::vector<MapPoint> points; // the pieces as lines, within half a pixel of them
    MapPoint tip, arrowFrom;      // the arrowhead
    std::string labelText;        // as drawn: the label, shortened when too wide
    bool labelShortened = false;
    MapBox label; // empty for an edge without a label
};

struct MapLayout {
    std::vector<MapBox> nodes; // per graph node; empty for one not shown
    std::vector<MapEdge> edges;
    Layout order;           // column and row of each node
    int orderCrossings = 0; // crossings the ordering counted between neighbouring columns
    MapBox bounds;          // everything shown, with a margin
};

inline constexpr double kMapNodeWidth = 220, kMapNodeHeight = 40;
// The label's text: a sans serif 11 pixels high, and its widths per character. The window
// draws with this size and fits the text into the box this gives, so that the CLI, which
// has no fonts, prints the same boxes.
inline constexpr double kLabelFontPixels = 11, kLabelHeight = 16, kLabelMaxWidth = 150;
double labelTextWidth(std::string_view latin1);

// arrivalsOnly keeps the edges that say when something arrives or appears. Start, flight
// groups and messages are always shown, goal sets and missing groups when an edge shown
// reaches them.
MapLayout layoutMap(const Graph& graph, bool arrivalsOnly);

// What the map's readers measure: intersections of two edges' drawn lines away from the
// boxes they end at (each counted), edges meeting a box they do not start or end at,
// pairs of labels that overlap and labels over a box.
struct MapFaults {
    int crossings = 0, edgesThroughBoxes = 0, labelOverlaps = 0, labelsOverBoxes = 0;
};
struct MeasuredEdge {
    int from = 0, to = 0;
    std::vector<MapPoint> points;
    MapBox label;
};
MapFaults measureMap(const std::vector<MapBox>& nodes, const std::vector<MeasuredEdge>& edges);
MapFaults measureMap(const Graph& graph, const MapLayout& layout);

// {"nodes": [{"id", "box": [x, y, w, h]}], "edges": [{"from", "to", "points": [[x, y]..],
// "label"?: {"text", "box"}}]}, the label's text as drawn.
std::string mapLayoutJson(const Graph& graph, const MapLayout& layout);

} // namespace korvane::logic
