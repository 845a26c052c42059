/*
 * Writes a mission graph out as Graphviz DOT or as JSON, building the whole text in memory and
 * leaving the graph unchanged. Both writers list nodes first, then edges, and turn an edge's from
 * and to, which are indices into graph.nodes, into node ids. Those indices are used unchecked, so
 * they must be in range. DOT can be narrowed to arrival edges and folds the goal sets into one
 * record; JSON writes the full graph with each goal set as its own node.
 */
#include "korvane/logic/graph_export.h"

#include <array>
#include <vector>

#include "korvane/text/json_form.h"

namespace korvane::logic {

namespace {

using text::Json;
using text::textToJson;

// The goal sets share one DOT node; each set is a port of it.
constexpr std::string_view kGoalsNode = "goals";

std::string dotString(const std::string& latin1) {
    std::string out = "\"";
    for (char ch : textToJson(latin1)) {
        // A raw line break becomes a backslash and the letter n, so a two-line label stays on one
        // line of the output.
        if (ch == '\n') {
            out += "\\n";
            continue;
        }
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "\"";
}

std::string nodeShape(NodeKind kind) {
    switch (kind) {
    case NodeKind::Start: return "shape=circle";
    case NodeKind::FlightGroup: return "shape=box";
    case NodeKind::Message: return "shape=note";
    case NodeKind::Missing: return "shape=box, style=dashed";
    case NodeKind::GoalSet: break;
    }
    return "shape=record";
}

std::string nodeLabel(const Graph& graph, const Node& node) {
    // The time goes on a second line; a node without one gets no trailing break.
    const std::string time = nodeTime(graph, node);
    return time.empty() ? node.label : node.label + "\n" + time;
}

// "<primary> Primary Goals|<secondary> ...": DOT record fields, with the record's own
// specials escaped.
std::string goalsRecord(const Graph& graph) {
    std::string label;
    for (const Node& n : graph.nodes) {
        if (n.kind != NodeKind::GoalSet)
            continue;
        if (!label.empty())
            label += '|';
        // Drops "goals" and one separator, 5 + 1 = 6 characters, leaving the port name. A goal set
        // id shorter than that makes substr throw.
        label += "<" + n.id.substr(kGoalsNode.size() + 1) + "> " + n.label;
    }
    return label;
}

} // namespace

std::string nodeTime(const Graph&, const Node& node) {
    return node.time;
}

const char* edgeKindName(EdgeKind kind) {
    switch (kind) {
    case EdgeKind::Arrival: return "arrival";
    case EdgeKind::Departure: return "departure";
    case EdgeKind::Mothership: return "mothership";
    case EdgeKind::OrderTarget: return "order target";
    case EdgeKind::OwnGoal: return "own goal";
    case EdgeKind::MessageCondition: return "message condition";
    case EdgeKind::GoalCondition: return "goal condition";
    }
    return "";
}

const char* nodeKindName(NodeKind kind) {
    switch (kind) {
    case NodeKind::Start: return "start";
    case NodeKind::FlightGroup: return "flight group";
    case NodeKind::Message: return "message";
    case NodeKind::GoalSet: return "goal set";
    case NodeKind::Missing: return "missing flight group";
    }
    return "";
}

std::string graphDot(const Graph& graph, bool arrivalsOnly) {
    std::string out = "digraph mission {\n  rankdir=LR;\n";
    // The map's view: what no edge shown reaches is left out, as on the map.
    std::vector<bool> reached(graph.nodes.size(), !arrivalsOnly);
    // In the full view all nodes start as reached; with arrivalsOnly only the ends of arrival
    // edges are marked.
    for (const Edge& e : graph.edges)
        if (!arrivalsOnly || isArrivalEdge(e))
            reached[static_cast<std::size_t>(e.from)] = reached[static_cast<std::size_t>(e.to)] =
                true;
    bool goals = false;
    for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
        const Node& n = graph.nodes[i];
        // Start, flight group and message nodes stay even when unreached, so only missing groups
        // and goal sets can drop out here.
        if (!reached[i] && n.kind != NodeKind::Start && n.kind != NodeKind::FlightGroup &&
            n.kind != NodeKind::Message)
            continue;
        if (n.kind == NodeKind::GoalSet) {
            // Written at the first goal set kept; the record lists all the graph's goal sets,
            // including unreached ones.
            if (!goals)
                out += "  goals [shape=record, label=" + dotString(goalsRecord(graph)) + "];\n";
            goals = true;
            continue;
        }
        out += "  " + n.id + " [" + nodeShape(n.kind) +
               ", label=" + dotString(nodeLabel(graph, n)) + "];\n";
    }
    // Same test as in the marking loop above, so both ends of an edge written here have been
    // declared as nodes.
    for (const Edge& e : graph.edges)
        if (!arrivalsOnly || isArrivalEdge(e))
            out += "  " + graph.nodes[static_cast<std::size_t>(e.from)].id + " -> " +
                   graph.nodes[static_cast<std::size_t>(e.to)].id +
                   " [label=" + dotString(e.label) +
                   ", tooltip=" + dotString(e.field + ": " + e.words) + "];\n";
    return out + "}\n";
}

std::string graphJson(const Graph& graph) {
    Json nodes = Json::array();
    for (const Node& n : graph.nodes) {
        Json j = {{"id", n.id}, {"kind", nodeKindName(n.kind)}, {"label", textToJson(n.label)}};
        if (n.kind == NodeKind::FlightGroup)
            j["iff"] = n.iff;
        const std::string time = nodeTime(graph, n);
        // Optional keys are left out rather than written empty, so readers must test for them.
        if (!time.empty())
            j["arrival"] = textToJson(time);
        nodes.push_back(std::move(j));
    }
    Json edges = Json::array();
    for (const Edge& e : graph.edges) {
        Json j = {{"from", graph.nodes[static_cast<std::size_t>(e.from)].id},
                  {"to", graph.nodes[static_cast<std::size_t>(e.to)].id},
                  {"kind", edgeKindName(e.kind)},
                  {"field", e.field},
                  {"words", textToJson(e.words)},
                  {"label", e.label}};
        if (!e.join.empty())
            j["join"] = e.join;
        // A delay of zero or less writes no key.
        if (e.delaySeconds > 0)
            j["delay"] = e.delaySeconds;
        edges.push_back(std::move(j));
    }
    return Json{{"nodes", std::move(nodes)}, {"edges", std::move(edges)}}.dump(2) + "\n";
}

} // namespace korvane::logic
