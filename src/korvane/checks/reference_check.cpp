#include "korvane/checks/reference_check.h"

#include <algorithm>
#include <utility>

#include "korvane/checks/report_lines.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/never_arrives.h"

namespace korvane {

namespace {

bool isTitleOrCaption(int type) {
    return type == EvTitleText || type == EvCaptionText;
}
bool isTextTag(int type) {
    return type >= EvTextTag1 && type <= EvTextTag8;
}

// The line for a text event whose entry holds no text, or none at all.
std::optional<std::string> textProblem(const Mission& m, int index) {
    const TBriefingEvent& e = m.events.Events[static_cast<std::size_t>(index)];
    const bool tag = isTextTag(e.EventType);
    if (!tag && !isTitleOrCaption(e.EventType))
        return std::nullopt;
    const std::string where = std::string(kWarningPrefix) + "Briefing event " +
                              std::to_string(index) + " (" + eventTypeName(e.EventType) +
                              " at time " + std::to_string(e.Time) + ") names " +
                              (tag ? "tag " : "string ") + std::to_string(e.Tag);
    if (e.Tag < 0 || e.Tag >= (tag ? kTagCount : kStringCount))
        return where + ", which does not exist.";
    const auto& entries = tag ? m.tags : m.strings;
    if (entries[static_cast<std::size_t>(e.Tag)].Text.empty())
        return where + ", whose text is empty.";
    return std::nullopt;
}

std::string groupText(const Mission& m, int index) {
    return "flight group " + std::to_string(index) + " \"" +
           m.flightGroups[static_cast<std::size_t>(index)].Name() + "\"";
}

// A group that never arrives because it waits for one that never does, once per group
// waited for.
void neverArrivals(const Mission& m, std::vector<std::string>& report) {
    const std::vector<bool> never = flightGroupsThatNeverArrive(m);
    for (int i = 0; i < m.flightGroupCount(); ++i) {
        if (!never[static_cast<std::size_t>(i)])
            continue;
        const TFlightGroup& fg = m.flightGroups[static_cast<std::size_t>(i)];
        const int first = waitsForNeverArriving(fg.Arrival1(), never);
        const int second = waitsForNeverArriving(fg.Arrival2(), never);
        for (int waited : {first, second == first ? -1 : second})
            if (waited >= 0)
                report.push_back(std::string(kWarningPrefix) + "Flight group " + std::to_string(i) +
                                 " \"" + fg.Name() + "\" waits for " + groupText(m, waited) +
                                 ", which never arrives.");
    }
}

} // namespace

std::vector<std::string> checkReferences(const Mission& mission) {
    std::vector<std::string> report;
    // Briefing lines come from two checks and are put in event order.
    std::vector<std::pair<int, std::string>> briefing;
    for (const FlightGroupReference& ref : flightGroupReferences(mission)) {
        if (ref.target >= 0 && ref.target < mission.flightGroupCount())
            continue;
        std::string line = std::string(kWarningPrefix) + referenceWhere(mission, ref) +
                           " names flight group " + std::to_string(ref.target) +
                           ", which does not exist.";
        if (ref.holder == ReferenceHolder::Briefing)
            briefing.emplace_back(ref.holderIndex, std::move(line));
        else
            report.push_back(std::move(line));
    }
    neverArrivals(mission, report);
    const int events = std::clamp<int>(mission.events.EventCount, 0, kMaxBriefingEvents);
    for (int i = 0; i < events; ++i)
        if (auto line = textProblem(mission, i))
            briefing.emplace_back(i, std::move(*line));
    std::stable_sort(briefing.begin(), briefing.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [index, line] : briefing)
        report.push_back(std::move(line));
    return report;
}

} // namespace korvane
