#pragma once
// The logic graph as text for other tools: Graphviz DOT and JSON, both UTF-8.
#include <string>

#include "korvane/logic/logic_graph.h"

namespace korvane::logic {

// digraph with nodes start, fg0.., msg0.., goals (one record, a port per goal set) and
// one edge line per edge, cause to effect: fg2 -> fg0 [label="destroyed +0:30"].
// arrivalsOnly: the Logic Map's first view, its edges and the nodes it shows.
std::string graphDot(const Graph& graph, bool arrivalsOnly = false);

// {"nodes": [{"id", "kind", "label", "arrival"?}], "edges": [{"from", "to", "kind",
// "field", "words", "label", "join"?, "delay"?}]}
std::string graphJson(const Graph& graph);

// The node's arrival or appearance time, "" for nodes that have none.
std::string nodeTime(const Graph& graph, const Node& node);

const char* edgeKindName(EdgeKind kind); // "arrival", "order target" ...
const char* nodeKindName(NodeKind kind); // "start", "flight group" ...

} // namespace korvane::logic
