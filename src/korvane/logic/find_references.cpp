#include "korvane/logic/find_references.h"

#include <map>
#include <tuple>

#include "korvane/logic/logic_graph.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/mission_text.h"

namespace korvane::logic {

namespace {

using Key = std::tuple<ReferenceHolder, int, NamingPlace>;

Key keyOf(const FlightGroupReference& ref) {
    return {ref.holder, ref.holderIndex, ref.place};
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

ReferencePlace briefingPlace(const Mission& mission, const FlightGroupReference& ref) {
    const TBriefingEvent& e = mission.events.Events[static_cast<std::size_t>(ref.holderIndex)];
    const auto& fg = mission.flightGroups[static_cast<std::size_t>(ref.target)];
    return {ref,
            "Briefing event " + std::to_string(ref.holderIndex) + " at time " +
                std::to_string(e.Time),
            "",
            eventTypeName(e.EventType),
            flightGroupLine(fg, mission.header, true),
            -1};
}

ReferencePlace recordPlace(const Mission& mission, const Edge& edge) {
    const FlightGroupReference& ref = *edge.ref;
    ReferencePlace place{ref, "", "", edge.field, edge.words, edge.slot};
    const std::string number = std::to_string(ref.holderIndex);
    switch (ref.holder) {
    case ReferenceHolder::FlightGroup:
        place.page = shipEditorPage(edge.kind);
        place.where =
            "Flight group " + number + " " +
            quoted(mission.flightGroups[static_cast<std::size_t>(ref.holderIndex)].Name()) + " (" +
            place.page + ")";
        break;
    case ReferenceHolder::Message:
        place.where =
            "Message " + number + " " +
            quoted(messageLine(mission.messages[static_cast<std::size_t>(ref.holderIndex)], false));
        break;
    case ReferenceHolder::GlobalGoals: place.where = "Global goals"; break;
    case ReferenceHolder::Briefing: break;
    }
    return place;
}

} // namespace

std::string ReferencePlace::line() const {
    return where + ": " + field + ": " + words;
}

std::vector<ReferencePlace> findReferences(const Mission& mission, int flightGroup) {
    std::vector<ReferencePlace> out;
    if (flightGroup < 0 || flightGroup >= mission.flightGroupCount())
        return out;
    const Graph graph = buildGraph(mission);
    std::map<Key, const Edge*> edges;
    for (const Edge& e : graph.edges)
        if (e.ref)
            edges.emplace(keyOf(*e.ref), &e);
    for (const FlightGroupReference& ref : flightGroupReferences(mission)) {
        if (ref.target != flightGroup)
            continue;
        if (ref.holder == ReferenceHolder::Briefing)
            out.push_back(briefingPlace(mission, ref));
        else
            out.push_back(recordPlace(mission, *edges.at(keyOf(ref))));
    }
    return out;
}

std::string noReferencesText(const Mission& mission, int flightGroup) {
    const std::string line =
        flightGroup >= 0 && flightGroup < mission.flightGroupCount()
            ? flightGroupLine(mission.flightGroups[static_cast<std::size_t>(flightGroup)],
                              mission.header, true)
            : "flight group " + std::to_string(flightGroup);
    return "No flight group, message, goal or briefing tag names " + line + ".";
}

} // namespace korvane::logic
