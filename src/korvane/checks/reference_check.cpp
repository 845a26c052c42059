/*
 * Gathers three kinds of findings about things a mission names: flight group references with no
 * such group, groups waiting for one that never arrives, and briefing text events without a text.
 * Findings outside the briefing go straight into the report, the never-arriving groups after the
 * bad references. Briefing findings are held back with their event index, sorted, and added last.
 * Every finding here is a warning.
 */
#include "korvane/checks/reference_check.h"

#include <algorithm>
#include <utility>

#include "korvane/mission/event_table.h"
#include "korvane/mission/mission_text.h"
#include "korvane/mission/never_arrives.h"

namespace korvane {

namespace {

using T = ReportText;

// Title and caption events take their text from the strings, the eight text tag types from the
// tags; textProblem chooses table and wording by this split.
bool isTitleOrCaption(int type) {
    return type == EvTitleText || type == EvCaptionText;
}
bool isTextTag(int type) {
    return type >= EvTextTag1 && type <= EvTextTag8;
}

// "Briefing event 3 (Title Text at time 12)"'s parts: the event, its type and time.
std::vector<T> eventParts(const Mission& m, int index) {
    // The index is not checked here, so callers must pass that of an existing event.
    const TBriefingEvent& e = m.events.Events[static_cast<std::size_t>(index)];
    return {T::number(index), T::codeWord(eventTypeName(e.EventType)), T::number(e.Time)};
}

// The finding for a text event whose entry holds no text, or none at all.
std::optional<Finding> textProblem(const Mission& m, int index) {
    const TBriefingEvent& e = m.events.Events[static_cast<std::size_t>(index)];
    const bool tag = isTextTag(e.EventType);
    if (!tag && !isTitleOrCaption(e.EventType))
        return std::nullopt;
    // The event's three parts fill %1 to %3, and the tag or string number added next becomes %4 in
    // all four wordings below.
    std::vector<T> parts = eventParts(m, index);
    parts.push_back(T::number(e.Tag));
    // Must come before the lookup below, which indexes the table with this number unchecked.
    if (e.Tag < 0 || e.Tag >= (tag ? kTagCount : kStringCount))
        return Finding{Severity::Warning,
                       T::format(tag ? "Briefing event %1 (%2 at time %3) names tag %4, which "
                                       "does not exist."
                                     : "Briefing event %1 (%2 at time %3) names string %4, "
                                       "which does not exist.",
                                 std::move(parts))};
    const auto& entries = tag ? m.tags : m.strings;
    if (entries[static_cast<std::size_t>(e.Tag)].Text.empty())
        return Finding{Severity::Warning,
                       T::format(tag ? "Briefing event %1 (%2 at time %3) names tag %4, whose "
                                       "text is empty."
                                     : "Briefing event %1 (%2 at time %3) names string %4, "
                                       "whose text is empty.",
                                 std::move(parts))};
    return std::nullopt;
}

// A group that never arrives because it waits for one that never does, once per group
// waited for.
void neverArrivals(const Mission& m, std::vector<Finding>& report) {
    // One flag per flight group, in group order, so a group's index also finds its flag.
    const std::vector<bool> never = flightGroupsThatNeverArrive(m);
    for (int i = 0; i < m.flightGroupCount(); ++i) {
        if (!never[static_cast<std::size_t>(i)])
            continue;
        const TFlightGroup& fg = m.flightGroups[static_cast<std::size_t>(i)];
        // Each arrival condition yields the index of a never-arriving group it waits for, or a
        // negative number. A group that never arrives for another reason gets two negatives and no
        // finding.
        const int first = waitsForNeverArriving(fg.Arrival1(), never);
        const int second = waitsForNeverArriving(fg.Arrival2(), never);
        // Drops the second index when it repeats the first: 3 and 3 give one finding, 3 and 5 give
        // two, and -1 and 5 give one, for group 5.
        for (int waited : {first, second == first ? -1 : second})
            if (waited >= 0)
                report.push_back(
                    {Severity::Warning,
                     T::format(
                         "Flight group %1 \"%2\" waits for flight group %3 \"%4\", which "
                         "never arrives.",
                         {T::number(i), T::name(fg.Name()), T::number(waited),
                          T::name(m.flightGroups[static_cast<std::size_t>(waited)].Name())})});
    }
}

} // namespace

ReportText referenceWhereText(const Mission& mission, const FlightGroupReference& ref) {
    // The field's wording is itself a format, passed on as a part, so it stays separate from the
    // sentence around it.
    const T field = T::format(placeInfo(ref.place).field);
    // Used with at() below, so a holder index outside the list throws instead of reading past its
    // end; a negative one turns into a huge number here and throws too.
    const auto i = static_cast<std::size_t>(ref.holderIndex);
    switch (ref.holder) {
    case ReferenceHolder::FlightGroup:
        return T::format(
            "Flight group %1 \"%2\", %3",
            {T::number(ref.holderIndex), T::name(mission.flightGroups.at(i).Name()), field});
    case ReferenceHolder::Message:
        return T::format("Message %1 \"%2\", %3",
                         {T::number(ref.holderIndex),
                          T::name(messageLine(mission.messages.at(i), false)), field});
    case ReferenceHolder::GlobalGoals: return T::format("Global goals, %1", {field});
    // Leaves the switch for the return below it, where the holder index is a briefing event's.
    case ReferenceHolder::Briefing: break;
    }
    return T::format("Briefing event %1 (%2 at time %3)", eventParts(mission, ref.holderIndex));
}

std::vector<Finding> checkReferenceFindings(const Mission& mission) {
    std::vector<Finding> report;
    // Briefing findings come from two checks and are put in event order.
    std::vector<std::pair<int, Finding>> briefing;
    for (const FlightGroupReference& ref : flightGroupReferences(mission)) {
        // With 4 groups, targets 0 to 3 exist; 4 and negative numbers are reported.
        if (ref.target >= 0 && ref.target < mission.flightGroupCount())
            continue;
        Finding found{Severity::Warning,
                      T::format("%1 names flight group %2, which does not exist.",
                                {referenceWhereText(mission, ref), T::number(ref.target)})};
        // holderIndex is an event index only for briefing references, so only those can be merged
        // with the text findings by event.
        if (ref.holder == ReferenceHolder::Briefing)
            briefing.emplace_back(ref.holderIndex, std::move(found));
        else
            report.push_back(std::move(found));
    }
    neverArrivals(mission, report);
    // The stored count may be any number; clamping keeps the loop's indices from 0 to below
    // kMaxBriefingEvents.
    const int events = std::clamp<int>(mission.events.EventCount, 0, kMaxBriefingEvents);
    for (int i = 0; i < events; ++i)
        if (auto found = textProblem(mission, i))
            briefing.emplace_back(i, std::move(*found));
    // The list holds all reference findings, then all text findings: events 2, 7, 5 become 2, 5,
    // 7. Being stable, the sort keeps findings of one event in the order they were added.
    std::stable_sort(briefing.begin(), briefing.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [index, found] : briefing)
        report.push_back(std::move(found));
    return report;
}

std::vector<std::string> checkReferences(const Mission& mission) {
    return reportLines(checkReferenceFindings(mission));
}

} // namespace korvane
