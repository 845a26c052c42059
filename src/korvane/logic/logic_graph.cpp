/*
 * Turns a mission into a graph of causes: an edge runs from the node that something waits on or
 * refers to, to the node that holds the condition, order or goal. The arrival times come first,
 * since the node lookups count positions from the sizes of its lists. The fixed nodes follow in a
 * set order, then edges from flight group references, from mission start and from flight groups'
 * own goals. A reference to a number outside the flight groups appends a further node at the end,
 * so earlier node indices stay put. The functions after the builder look up nodes and give the
 * words that describe an edge's field.
 */
#include "korvane/logic/logic_graph.h"

#include <array>
#include <map>

#include "korvane/checks/goals_listing.h"
#include "korvane/logic/condition_words.h"
#include "korvane/mission/code_tables.h"
#include "korvane/mission/mission_text.h"

namespace korvane::logic {

namespace {

// Indexed by goal set node number, in step with kGoalListKindNames, which labels the same node.
constexpr std::array<const char*, kGoalSetNodes> kGoalSetIds{"goals:primary", "goals:secondary",
                                                             "goals:bonus", "goals:secret"};
// Indexed by the place number of a mothership reference, 0 to 3.
constexpr std::array<const char*, 4> kMothershipLabels{"arrives from", "departs to",
                                                       "alt. arrives from", "alt. departs to"};

// GoalKind (the record's order) to the goal set node (the listing's order).
struct OwnGoal {
    GoalKind kind;
    GoalListKind set;
    const char* field;
};
// A flight group's own goal edges are added in the order of these rows. Each row names its set
// outright because the two enums order secret and bonus differently, so neither may be cast to the
// other.
constexpr std::array<OwnGoal, 4> kOwnGoals{{
    {GoalKind::Primary, GoalListKind::Primary, "primary goal"},
    {GoalKind::Secondary, GoalListKind::Secondary, "secondary goal"},
    {GoalKind::Secret, GoalListKind::Secret, "secret goal"},
    {GoalKind::Bonus, GoalListKind::Bonus, "bonus goal"},
}};

// Indexed by the slot of a global goal's place, which must be 0 to 2. The secret set has no entry,
// as its edges here come from flight groups' own goals.
constexpr std::array<const char*, 3> kGoalConditionFields{
    "primary condition %1", "secondary condition %1", "bonus condition %1"};

// Zero or negative seconds leave the label as it is. An empty label gets a bare plus sign before
// the clock text, any other a space first, so the result never starts with a space of its own.
std::string withDelay(std::string label, int seconds) {
    if (seconds > 0)
        label += (label.empty() ? "+" : " +") + clockText(seconds);
    return label;
}

std::string joinText(bool isOr) {
    return isOr ? "OR" : "AND";
}

// Good for one build, since the graph is moved out at the end. Mission and wording are held by
// reference and must outlive the builder.
class Builder {
public:
    Builder(const Mission& mission, const Wording& wording)
        : mission_(mission), wording_(wording), names_(MissionNames::of(mission)) {}

    Graph build() {
        // Must come before anything that asks for a node: flightGroupNode, messageNode and
        // goalSetNode all work from the sizes of these lists, and addNodes copies their texts.
        graph_.times = arrivalTimes(mission_, wording_);
        addNodes();
        for (const FlightGroupReference& ref : flightGroupReferences(mission_))
            addReference(ref);
        addStartEdges();
        addOwnGoals();
        return std::move(graph_);
    }

private:
    void addNode(NodeKind kind, int index, std::string id, std::string label, int iff = -1) {
        graph_.nodes.push_back({kind, index, std::move(id), std::move(label), iff});
    }

    // The order here is a contract with the Graph lookups, which compute indices instead of
    // searching: start at 0, then flight groups, messages and goal sets. With 3 flight groups and
    // 2 messages, the groups are nodes 1 to 3, the messages 4 and 5, and the goal sets begin at 6.
    void addNodes() {
        addNode(NodeKind::Start, 0, "start", wording_.say("Mission start"));
        for (int i = 0; i < mission_.flightGroupCount(); ++i) {
            addNode(NodeKind::FlightGroup, i, "fg" + std::to_string(i),
                    names_.flightGroupLines[static_cast<std::size_t>(i)],
                    mission_.flightGroups[static_cast<std::size_t>(i)].Iff());
            // Written to the last node, so nothing may be added between addNode and this line.
            graph_.nodes.back().time =
                graph_.times.flightGroups[static_cast<std::size_t>(i)].text(wording_);
        }
        const std::vector<std::string> lines = messageLines(mission_, false);
        for (int i = 0; i < mission_.messageCount(); ++i) {
            addNode(NodeKind::Message, i, "msg" + std::to_string(i),
                    lines[static_cast<std::size_t>(i)]);
            graph_.nodes.back().time =
                graph_.times.messages[static_cast<std::size_t>(i)].text(wording_);
        }
        for (int k = 0; k < kGoalSetNodes; ++k)
            addNode(NodeKind::GoalSet, k, kGoalSetIds[static_cast<std::size_t>(k)],
                    wording_.say(kGoalListKindNames[static_cast<std::size_t>(k)]));
    }

    // A number past the flight groups is a node of its own, made once.
    int causeNode(int target) {
        if (target >= 0 && target < mission_.flightGroupCount())
            return graph_.flightGroupNode(target);
        // Reusing the node lets several references to the same bad number share one cause.
        const int found = graph_.missingNode(target);
        if (found >= 0)
            return found;
        // The id cannot clash with a real flight group's, because the target lies outside their
        // range; a negative target lands here too.
        addNode(
            NodeKind::Missing, target, "fg" + std::to_string(target),
            fill(wording_.say("Flight group %1: names no flight group"), {std::to_string(target)}));
        return static_cast<int>(graph_.nodes.size()) - 1;
    }

    void addReference(const FlightGroupReference& ref) {
        Edge e;
        // Looked up before the holder is considered, so a briefing tag with a number outside the
        // flight groups still gets a Missing node, though no edge.
        e.from = causeNode(ref.target);
        e.field = fieldWords(placeInfo(ref.place), wording_);
        e.holder = ref.holder;
        e.holderIndex = ref.holderIndex;
        e.ref = ref;
        switch (ref.holder) {
        case ReferenceHolder::FlightGroup: flightGroupEdge(e, ref); break;
        case ReferenceHolder::Message: messageEdge(e, ref); break;
        case ReferenceHolder::GlobalGoals: goalEdge(e, ref); break;
        case ReferenceHolder::Briefing: return; // a tag draws, it makes nothing happen
        }
        graph_.edges.push_back(std::move(e));
    }

    // Fills what all condition edges share: words carries the full sentence, label the short
    // action with its delay. An empty join means the condition has no partner to be combined with.
    void conditionEdge(Edge& e, const TTrigger& c, EdgeKind kind, const std::string& join,
                       int delay) {
        e.kind = kind;
        e.words = conditionWords(c, names_, wording_);
        e.join = join;
        e.delaySeconds = delay;
        e.label = withDelay(shortAction(c.Action(), codes::actionCondition, wording_), delay);
    }

    void flightGroupEdge(Edge& e, const FlightGroupReference& ref) {
        const TFlightGroup& fg = mission_.flightGroups[static_cast<std::size_t>(ref.holderIndex)];
        e.to = graph_.flightGroupNode(ref.holderIndex);
        const PlaceInfo& place = placeInfo(ref.place);
        switch (place.kind) {
        case PlaceKind::Condition:
            // Numbers 0 and 1 are the two arrival conditions, joined by AND or OR and sharing one
            // delay; a higher number is the departure condition, which stands alone and without
            // delay.
            if (place.number < 2)
                conditionEdge(e, *heldCondition(mission_, ref), EdgeKind::Arrival,
                              joinText(fg.ArrivalOr() == 1), arrivalDelay(fg));
            else
                conditionEdge(e, *heldCondition(mission_, ref), EdgeKind::Departure, "", 0);
            return;
        case PlaceKind::Mothership:
            e.kind = EdgeKind::Mothership;
            e.label = wording_.say(kMothershipLabels[static_cast<std::size_t>(place.number)]);
            e.words = targetLine(ref.target);
            return;
        case PlaceKind::OrderTarget:
            e.kind = EdgeKind::OrderTarget;
            e.slot = place.slot;
            // The slot counts from 0 but the target number already counts from 1, so slot 0 with
            // number 1 reads "order 1 target 1".
            e.label = fill(wording_.say("order %1 target %2"),
                           {std::to_string(place.slot + 1), std::to_string(place.number)});
            e.words = orderTargetWords(fg.order(place.slot), place.number, names_, wording_);
            return;
        case PlaceKind::BriefingTag: return;
        }
    }

    void messageEdge(Edge& e, const FlightGroupReference& ref) {
        const TMissionMessage& m = mission_.messages[static_cast<std::size_t>(ref.holderIndex)];
        e.to = graph_.messageNode(ref.holderIndex);
        conditionEdge(e, *heldCondition(mission_, ref), EdgeKind::MessageCondition,
                      joinText(m.isOr()), messageDelay(m));
    }

    void goalEdge(Edge& e, const FlightGroupReference& ref) {
        // For a global goal the slot is the goal set, used both to fetch the set and to find its
        // node.
        const int set = placeInfo(ref.place).slot;
        const TGoalSet s = mission_.globalGoals.set(static_cast<GoalSetKind>(set));
        e.to = graph_.goalSetNode(set);
        e.slot = set;
        conditionEdge(e, *heldCondition(mission_, ref), EdgeKind::GoalCondition, joinText(s.isOr()),
                      0);
    }

    // A mothership reference may name a number outside the flight groups, so the range is checked
    // before the names are indexed.
    std::string targetLine(int target) const {
        if (target >= 0 && target < mission_.flightGroupCount())
            return names_.flightGroupLines[static_cast<std::size_t>(target)];
        return noFlightGroupWords(target, wording_);
    }

    // An "always" hangs its holder on mission start, once, when it decides: both conditions
    // "always" under AND, either under OR. Whatever its Depend and Param say, it names no
    // flight group, so no other edge stands for it.
    void startEdge(ReferenceHolder holder, int index, const TTrigger& c1, const TTrigger& c2,
                   bool isOr, EdgeKind kind, int delay) {
        const bool always1 = c1.Action() == action::Always, always2 = c2.Action() == action::Always;
        if (isOr ? !(always1 || always2) : !(always1 && always2))
            return;
        // The first "always" stands for the pair. Under AND both are "always", so condition 1 is
        // shown; under OR with just the second "always", k is 1 and the field reads condition 2.
        const int k = always1 ? 0 : 1;
        const TTrigger& c = k == 0 ? c1 : c2;
        Edge e;
        e.from = graph_.startNode();
        // Any holder other than a message is taken as a flight group, so a new kind of holder
        // needs its own case here.
        e.to = holder == ReferenceHolder::Message ? graph_.messageNode(index)
                                                  : graph_.flightGroupNode(index);
        e.kind = kind;
        e.field =
            fill(wording_.say(kind == EdgeKind::Arrival ? "arrival condition %1" : "condition %1"),
                 {std::to_string(k + 1)});
        e.words = conditionWords(c, names_, wording_);
        e.join = joinText(isOr);
        e.delaySeconds = delay;
        // A delay replaces the word "start" instead of following it, leaving just the plus sign
        // and the time.
        e.label = withDelay(delay > 0 ? "" : wording_.say("start"), delay);
        e.holder = holder;
        e.holderIndex = index;
        graph_.edges.push_back(std::move(e));
    }

    // Looks at arrival and message conditions; an "always" in a departure or global goal condition
    // gets no edge from here.
    void addStartEdges() {
        for (int i = 0; i < mission_.flightGroupCount(); ++i) {
            const TFlightGroup& fg = mission_.flightGroups[static_cast<std::size_t>(i)];
            startEdge(ReferenceHolder::FlightGroup, i, fg.Arrival1(), fg.Arrival2(),
                      fg.ArrivalOr() == 1, EdgeKind::Arrival, arrivalDelay(fg));
        }
        for (int i = 0; i < mission_.messageCount(); ++i) {
            const TMissionMessage& m = mission_.messages[static_cast<std::size_t>(i)];
            startEdge(ReferenceHolder::Message, i, m.Condition1(), m.Condition2(), m.isOr(),
                      EdgeKind::MessageCondition, messageDelay(m));
        }
    }

    // As the Mission Goals listing: a goal that is "always" or "none" asks nothing.
    void addOwnGoals() {
        for (int i = 0; i < mission_.flightGroupCount(); ++i) {
            const TFlightGroup& fg = mission_.flightGroups[static_cast<std::size_t>(i)];
            for (const OwnGoal& own : kOwnGoals) {
                const TGoal goal = fg.goal(own.kind);
                if (!actionTakesTarget(goal.Condition()))
                    continue;
                Edge e;
                e.from = graph_.flightGroupNode(i);
                // The cast takes the list kind's value as the node number, so GoalListKind must
                // keep the order of kGoalSetIds.
                e.to = graph_.goalSetNode(static_cast<int>(own.set));
                e.kind = EdgeKind::OwnGoal;
                e.field = wording_.say(own.field);
                e.words = ownGoalWords(goal, wording_);
                e.label = fill(wording_.say("goal: %1"),
                               {shortAction(goal.Condition(), codes::actionGoal, wording_)});
                e.holder = ReferenceHolder::FlightGroup;
                e.holderIndex = i;
                graph_.edges.push_back(std::move(e));
            }
        }
    }

    const Mission& mission_;
    const Wording& wording_;
    MissionNames names_;
    Graph graph_;
};

} // namespace

// The 1 skips the start node. Gives -1 outside the range, so a caller must check before indexing
// nodes with an unverified number.
int Graph::flightGroupNode(int fg) const {
    const int count = static_cast<int>(times.flightGroups.size());
    return fg >= 0 && fg < count ? 1 + fg : -1;
}

// With 3 flight groups, message 1 is node 1 + 3 + 1 = 5.
int Graph::messageNode(int message) const {
    const int count = static_cast<int>(times.messages.size());
    return message >= 0 && message < count
               ? 1 + static_cast<int>(times.flightGroups.size()) + message
               : -1;
}

// Unlike the two lookups above, this checks no range: set must be 0 to kGoalSetNodes - 1, or the
// index falls on another node or past the end.
int Graph::goalSetNode(int set) const {
    return 1 + static_cast<int>(times.flightGroups.size() + times.messages.size()) + set;
}

// Searched, not computed, because these nodes stand in the order their numbers were first met.
int Graph::missingNode(int target) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].kind == NodeKind::Missing && nodes[i].index == target)
            return static_cast<int>(i);
    return -1;
}

Graph buildGraph(const Mission& mission, const Wording& wording) {
    return Builder(mission, wording).build();
}

// Condition numbers are stored from 0 and shown from 1, while an order's target number is shown as
// stored. A flight group's condition 2 is its departure condition and carries no number.
std::string fieldWords(const PlaceInfo& place, const Wording& wording) {
    const std::string number = std::to_string(place.number + 1);
    switch (place.kind) {
    case PlaceKind::Condition:
        switch (place.holder) {
        case ReferenceHolder::FlightGroup:
            return place.number < 2 ? fill(wording.say("arrival condition %1"), {number})
                                    : wording.say("departure condition");
        case ReferenceHolder::Message: return fill(wording.say("condition %1"), {number});
        case ReferenceHolder::GlobalGoals:
            return fill(wording.say(kGoalConditionFields[static_cast<std::size_t>(place.slot)]),
                        {number});
        case ReferenceHolder::Briefing: break;
        }
        break;
    case PlaceKind::OrderTarget:
        return fill(wording.say("order %1, target %2"),
                    {std::to_string(place.slot + 1), std::to_string(place.number)});
    case PlaceKind::Mothership:
    case PlaceKind::BriefingTag: break;
    }
    // Reached by the kinds of place that need no number filled in; the place's own field name
    // serves.
    return wording.say(place.field);
}

// Empty for edges held by a message or a global goal, which have no page in the ship editor.
std::string shipEditorPage(EdgeKind kind) {
    switch (kind) {
    case EdgeKind::Arrival: return "Arrival";
    case EdgeKind::Departure: return "Departure";
    case EdgeKind::Mothership: return "Arr/Dep Methods";
    case EdgeKind::OrderTarget: return "Orders";
    case EdgeKind::OwnGoal: return "Win Conditions";
    case EdgeKind::MessageCondition:
    case EdgeKind::GoalCondition: break;
    }
    return {};
}

// Edges from mission start pass as well when they carry these kinds, as startEdge gives them no
// kind of their own.
bool isArrivalEdge(const Edge& edge) {
    return edge.kind == EdgeKind::Arrival || edge.kind == EdgeKind::MessageCondition;
}

} // namespace korvane::logic
