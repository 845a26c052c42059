/*
 * Lists the places that name one flight group by joining two sources: flightGroupReferences gives
 * the references and their order, the logic graph's edges give the words. Both are matched on
 * holder, holder index and place. Briefing tags bypass the graph and take their words from the
 * event itself.
 */
#include "korvane/logic/find_references.h"

#include <map>
#include <tuple>

#include "korvane/logic/logic_graph.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/mission_text.h"

namespace korvane::logic {

namespace {

using Key = std::tuple<ReferenceHolder, int, NamingPlace>;

// The target is left out: the key says where a reference stands, not whom it names.
Key keyOf(const FlightGroupReference& ref) {
    return {ref.holder, ref.holderIndex, ref.place};
}

// Indexing by ref.target relies on findReferences having checked the flight group number and kept
// only references equal to it.
ReferencePlace briefingPlace(const Mission& mission, const FlightGroupReference& ref,
                             const Wording& w) {
    const TBriefingEvent& e = mission.events.Events[static_cast<std::size_t>(ref.holderIndex)];
    const auto& fg = mission.flightGroups[static_cast<std::size_t>(ref.target)];
    return {ref,
            fill(w.say("Briefing event %1 at time %2"),
                 {std::to_string(ref.holderIndex), std::to_string(e.Time)}),
            "",
            w.code(eventTypeName(e.EventType)),
            flightGroupLine(fg, mission.header, true),
            -1};
}

// The edge must carry a ref, which holds for those findReferences puts in its map. The page stays
// in English in the result, while its copy inside where is translated.
ReferencePlace recordPlace(const Mission& mission, const Edge& edge, const Wording& w) {
    const FlightGroupReference& ref = *edge.ref;
    ReferencePlace place{ref, "", "", edge.field, edge.words, edge.slot};
    const std::string number = std::to_string(ref.holderIndex);
    switch (ref.holder) {
    case ReferenceHolder::FlightGroup:
        place.page = shipEditorPage(edge.kind);
        place.where =
            fill(w.say("Flight group %1 \"%2\" (%3)"),
                 {number, mission.flightGroups[static_cast<std::size_t>(ref.holderIndex)].Name(),
                  w.say(place.page)});
        break;
    case ReferenceHolder::Message:
        place.where =
            fill(w.say("Message %1 \"%2\""),
                 {number,
                  messageLine(mission.messages[static_cast<std::size_t>(ref.holderIndex)], false)});
        break;
    case ReferenceHolder::GlobalGoals: place.where = w.say("Global goals"); break;
    case ReferenceHolder::Briefing: break;
    }
    return place;
}

} // namespace

std::string ReferencePlace::line() const {
    return where + ": " + field + ": " + words;
}

std::vector<ReferencePlace> findReferences(const Mission& mission, int flightGroup,
                                           const Wording& wording) {
    std::vector<ReferencePlace> out;
    // A number outside the mission gives an empty list, not an error.
    if (flightGroup < 0 || flightGroup >= mission.flightGroupCount())
        return out;
    const Graph graph = buildGraph(mission, wording);
    // The map points into graph.edges, so graph must outlive it and stay unchanged.
    std::map<Key, const Edge*> edges;
    for (const Edge& e : graph.edges)
        if (e.ref)
            edges.emplace(keyOf(*e.ref), &e);
    for (const FlightGroupReference& ref : flightGroupReferences(mission)) {
        if (ref.target != flightGroup)
            continue;
        if (ref.holder == ReferenceHolder::Briefing)
            out.push_back(briefingPlace(mission, ref, wording));
        else
            out.push_back(recordPlace(mission, *edges.at(keyOf(ref)), wording));
    }
    return out;
}

// An index outside the mission is allowed here and falls back to its number, such as "flight group
// 9", since there is no record to describe.
std::string noReferencesText(const Mission& mission, int flightGroup, const Wording& wording) {
    const std::string line =
        flightGroup >= 0 && flightGroup < mission.flightGroupCount()
            ? flightGroupLine(mission.flightGroups[static_cast<std::size_t>(flightGroup)],
                              mission.header, true)
            : fill(wording.say("flight group %1"), {std::to_string(flightGroup)});
    return fill(wording.say("No flight group, message, goal or briefing tag names %1."), {line});
}

} // namespace korvane::logic
