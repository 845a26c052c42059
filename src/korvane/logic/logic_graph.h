#pragma once
// The mission's logic as a graph: what makes each flight group arrive and leave, each
// message appear and each goal set count, drawn from the one table of references and the
// condition fields. The Logic Map, Find References and korvane-cli graph all read it.
#include <optional>
#include <string>
#include <vector>

#include "korvane/logic/arrival_times.h"
#include "korvane/logic/logic_words.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/mission.h"

namespace korvane::logic {

enum class NodeKind { Start, FlightGroup, Message, GoalSet, Missing };

// The goal sets in the order of the Mission Goals listing; Secret holds only flight
// groups' own secret goals, since the global goals have no secret set.
inline constexpr int kGoalSetNodes = 4;

struct Node {
    NodeKind kind;
    int index;      // flight group, message, goal set (GoalListKind), missing target; 0 for start
    std::string id; // "start", "fg3", "msg0", "goals:primary"; "fg255" for a missing group
    std::string label;     // the list line; "Flight group 255: names no flight group"
    int iff = -1;          // a flight group's IFF, -1 for the others
    std::string time = {}; // when a flight group arrives or a message appears, else ""
};

enum class EdgeKind {
    Arrival,     // arrival condition 1 or 2
    Departure,   // departure condition
    Mothership,  // arrival, departure or alternate mothership, when the method says so
    OrderTarget, // a target of one of the three orders
    OwnGoal,     // one of a flight group's own goals, into its goal set
    MessageCondition,
    GoalCondition, // a condition of a global goal set
};

struct Edge {
    int from = 0; // node indices, cause to effect
    int to = 0;
    EdgeKind kind = EdgeKind::Arrival;
    std::string field; // "arrival condition 1", "order 2, target 1", "primary goal"
    std::string words; // the condition as the editors read it
    std::string label; // short: "destroyed +0:30", "order 2 target 1"
    std::string join;  // "AND" or "OR" between a record's two conditions, else ""
    int delaySeconds = 0;
    // Which part of the holder's editor shows the field: an order target's order (0 to 2),
    // a global goal condition's goal set (0 to 2); -1 for the others.
    int slot = -1;
    // The record that holds the field, and so the editor that shows it: for an own goal
    // the flight group itself, for a global goal condition the global goals (index 0).
    ReferenceHolder holder = ReferenceHolder::FlightGroup;
    int holderIndex = 0;
    // The reference the edge comes from; none for edges from start and for own goals.
    std::optional<FlightGroupReference> ref;
};

struct Graph {
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    // Per flight group and per message, in index order: when it arrives or appears.
    ArrivalTimes times;

    int startNode() const { return 0; }
    int flightGroupNode(int fg) const;  // -1 past the count
    int messageNode(int message) const; // -1 past the count
    int goalSetNode(int set) const;     // GoalListKind order
    int missingNode(int target) const;  // -1 when no reference names that number
};

// Its labels, fields, words and times in the wording given (korvane-cli's English by
// default); ids, kinds, joins and pages stay as they are for the code that reads them.
Graph buildGraph(const Mission& mission, const Wording& wording = englishWording());

// A field as the graph and Find References name it: "arrival condition 1", "order 2,
// target 1"; in English the place's own field text.
std::string fieldWords(const PlaceInfo& place, const Wording& wording = englishWording());

// The editor page a field of a flight group lives on: "Arrival", "Departure",
// "Arr/Dep Methods", "Orders", "Win Conditions".
std::string shipEditorPage(EdgeKind kind);

// Whether the edge says when its effect arrives or appears (the map's "arrivals only").
bool isArrivalEdge(const Edge& edge);

} // namespace korvane::logic
