#include "korvane/mission/fg_references.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "korvane/mission/conditions.h"
#include "korvane/mission/event_table.h"
#include "korvane/mission/mission.h"
#include "korvane/mission/mission_text.h"
#include "korvane/mission/record_tables.h"

namespace korvane {

namespace {

// A byte of a record that names a flight group while its gate byte says so.
enum class Gate { FlightGroupCategory, NotZero };

struct BytePlace {
    const char* what;
    std::size_t gate;
    Gate rule;
    std::size_t value;
};

// Offsets come from the records' field tables, so this list cannot drift from them.
consteval std::size_t offsetOf(std::span<const Field> fields, std::string_view name,
                               FieldType type = FieldType::Record) {
    return fieldNamed(fields, name, type).offset;
}

// A condition at offset at: its Depend byte gates its Param byte.
constexpr BytePlace condition(const char* what, std::size_t at) {
    return {what, at + offsetOf(kTriggerFields, "Depend", FieldType::U8), Gate::FlightGroupCategory,
            at + offsetOf(kTriggerFields, "Param", FieldType::U8)};
}
consteval BytePlace mothership(const char* what, std::string_view mother,
                               std::string_view byMother) {
    return {what, offsetOf(kFlightGroupFields, byMother, FieldType::U8), Gate::NotZero,
            offsetOf(kFlightGroupFields, mother, FieldType::U8)};
}
consteval BytePlace target(const char* what, std::size_t order, std::string_view depend,
                           std::string_view param) {
    const std::size_t base = fieldNamed(kFlightGroupFields, "Orders", FieldType::Record).at(order);
    return {what, base + offsetOf(kOrderFields, depend, FieldType::U8), Gate::FlightGroupCategory,
            base + offsetOf(kOrderFields, param, FieldType::U8)};
}
consteval BytePlace goalCondition(const char* what, std::string_view set, std::string_view which) {
    return condition(what, offsetOf(kGlobalGoalsFields, set) + offsetOf(kGoalSetFields, which));
}

constexpr std::array kFlightGroupPlaces{
    condition("arrival condition 1", offsetOf(kFlightGroupFields, "Arrival1")),
    condition("arrival condition 2", offsetOf(kFlightGroupFields, "Arrival2")),
    condition("departure condition", offsetOf(kFlightGroupFields, "Departure")),
    mothership("arrival mothership", "ArrivalMother", "ArrivalByMother"),
    mothership("departure mothership", "DepartureMother", "DepartureByMother"),
    mothership("alternate arrival mothership", "AltArrivalMother", "AltArrivalByMother"),
    mothership("alternate departure mothership", "AltDepartureMother", "AltDepartureByMother"),
    target("order 1, target 1", 0, "Target1Depend", "Target1Param"),
    target("order 1, target 2", 0, "Target2Depend", "Target2Param"),
    target("order 1, target 3", 0, "Target3Depend", "Target3Param"),
    target("order 1, target 4", 0, "Target4Depend", "Target4Param"),
    target("order 2, target 1", 1, "Target1Depend", "Target1Param"),
    target("order 2, target 2", 1, "Target2Depend", "Target2Param"),
    target("order 2, target 3", 1, "Target3Depend", "Target3Param"),
    target("order 2, target 4", 1, "Target4Depend", "Target4Param"),
    target("order 3, target 1", 2, "Target1Depend", "Target1Param"),
    target("order 3, target 2", 2, "Target2Depend", "Target2Param"),
    target("order 3, target 3", 2, "Target3Depend", "Target3Param"),
    target("order 3, target 4", 2, "Target4Depend", "Target4Param"),
};

constexpr std::array kMessagePlaces{
    condition("condition 1", offsetOf(kMessageFields, "Condition1")),
    condition("condition 2", offsetOf(kMessageFields, "Condition2")),
};

constexpr std::array kGlobalGoalPlaces{
    goalCondition("primary condition 1", "Primary", "Condition1"),
    goalCondition("primary condition 2", "Primary", "Condition2"),
    goalCondition("secondary condition 1", "Secondary", "Condition1"),
    goalCondition("secondary condition 2", "Secondary", "Condition2"),
    goalCondition("bonus condition 1", "Bonus", "Condition1"),
    goalCondition("bonus condition 2", "Bonus", "Condition2"),
};

std::span<const BytePlace> placesOf(ReferenceHolder holder) {
    switch (holder) {
    case ReferenceHolder::FlightGroup: return kFlightGroupPlaces;
    case ReferenceHolder::Message: return kMessagePlaces;
    case ReferenceHolder::GlobalGoals: return kGlobalGoalPlaces;
    case ReferenceHolder::Briefing: break;
    }
    return {};
}

bool isOpen(const BytePlace& p, std::uint8_t gate) {
    return p.rule == Gate::NotZero ? gate != 0 : gate == depend::FlightGroup;
}

template <std::size_t N>
void collect(const ByteRecord<N>& record, ReferenceHolder holder, int index,
             std::vector<FlightGroupReference>& out) {
    const auto places = placesOf(holder);
    for (std::size_t row = 0; row < places.size(); ++row) {
        const BytePlace& p = places[row];
        if (isOpen(p, record.raw[p.gate]))
            out.push_back({holder, index, static_cast<int>(row), record.raw[p.value]});
    }
}

template <std::size_t N>
void setByte(ByteRecord<N>& record, const FlightGroupReference& ref, int target) {
    if (target < 0 || target > 255)
        throw RangeError();
    const auto places = placesOf(ref.holder);
    record.raw[places[static_cast<std::size_t>(ref.place)].value] =
        static_cast<std::uint8_t>(target);
}

bool isFlightGroupTag(const TBriefingEvent& e) {
    return e.EventType >= EvFlightGroupTag1 && e.EventType <= EvFlightGroupTag8;
}

int eventCount(const TBriefingEventTable& table) {
    return std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
}

template <class Records> auto& at(Records& records, int index) {
    return records.at(static_cast<std::size_t>(index));
}

// Where each flight group goes after the deletion: its new index, or -1 when deleted.
std::vector<int> newIndices(int count, const std::vector<int>& deleted) {
    std::vector<int> to(static_cast<std::size_t>(count));
    int next = 0;
    for (int i = 0; i < count; ++i)
        to[static_cast<std::size_t>(i)] =
            std::binary_search(deleted.begin(), deleted.end(), i) ? -1 : next++;
    return to;
}

bool heldByDeleted(const FlightGroupReference& ref, const std::vector<int>& to) {
    return ref.holder == ReferenceHolder::FlightGroup &&
           to.at(static_cast<std::size_t>(ref.holderIndex)) < 0;
}

} // namespace

std::vector<FlightGroupReference> recordReferences(const TFlightGroup& fg, int index) {
    std::vector<FlightGroupReference> out;
    collect(fg, ReferenceHolder::FlightGroup, index, out);
    return out;
}

std::vector<FlightGroupReference> flightGroupReferences(const Mission& mission) {
    std::vector<FlightGroupReference> out;
    for (int i = 0; i < mission.flightGroupCount(); ++i)
        collect(at(mission.flightGroups, i), ReferenceHolder::FlightGroup, i, out);
    for (int i = 0; i < mission.messageCount(); ++i)
        collect(at(mission.messages, i), ReferenceHolder::Message, i, out);
    collect(mission.globalGoals, ReferenceHolder::GlobalGoals, 0, out);
    for (int i = 0; i < eventCount(mission.events); ++i) {
        const TBriefingEvent& e = at(mission.events.Events, i);
        if (isFlightGroupTag(e))
            out.push_back({ReferenceHolder::Briefing, i, 0, e.Tag});
    }
    return out;
}

void retarget(TFlightGroup& fg, const FlightGroupReference& ref, int target) {
    setByte(fg, ref, target);
}

void retarget(Mission& mission, const FlightGroupReference& ref, int target) {
    switch (ref.holder) {
    case ReferenceHolder::FlightGroup:
        setByte(at(mission.flightGroups, ref.holderIndex), ref, target);
        return;
    case ReferenceHolder::Message:
        setByte(at(mission.messages, ref.holderIndex), ref, target);
        return;
    case ReferenceHolder::GlobalGoals: setByte(mission.globalGoals, ref, target); return;
    case ReferenceHolder::Briefing:
        if (target < std::numeric_limits<std::int16_t>::min() ||
            target > std::numeric_limits<std::int16_t>::max())
            throw RangeError();
        at(mission.events.Events, ref.holderIndex).Tag = static_cast<std::int16_t>(target);
        return;
    }
}

std::string referenceWhere(const Mission& mission, const FlightGroupReference& ref) {
    using std::to_string;
    const auto places = placesOf(ref.holder);
    const std::string what =
        places.empty() ? std::string() : places[static_cast<std::size_t>(ref.place)].what;
    const std::string number = to_string(ref.holderIndex);
    switch (ref.holder) {
    case ReferenceHolder::FlightGroup:
        return "Flight group " + number + " \"" + at(mission.flightGroups, ref.holderIndex).Name() +
               "\", " + what;
    case ReferenceHolder::Message:
        return "Message " + number + " \"" +
               messageLine(at(mission.messages, ref.holderIndex), false) + "\", " + what;
    case ReferenceHolder::GlobalGoals: return "Global goals, " + what;
    case ReferenceHolder::Briefing: break;
    }
    const TBriefingEvent& e = at(mission.events.Events, ref.holderIndex);
    return "Briefing event " + number + " (" + eventTypeName(e.EventType) + " at time " +
           to_string(e.Time) + ")";
}

std::string referenceField(const FlightGroupReference& ref) {
    const auto places = placesOf(ref.holder);
    if (ref.place < 0 || static_cast<std::size_t>(ref.place) >= places.size())
        return "flight group tag";
    return places[static_cast<std::size_t>(ref.place)].what;
}

std::vector<int> normalisedIndices(std::vector<int> indices, int count) {
    std::erase_if(indices, [count](int i) { return i < 0 || i >= count; });
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

DeleteImpact deleteImpact(const Mission& mission, const std::vector<int>& indices) {
    const int count = mission.flightGroupCount();
    const std::vector<int> to = newIndices(count, normalisedIndices(indices, count));
    DeleteImpact impact;
    for (const FlightGroupReference& ref : flightGroupReferences(mission)) {
        if (ref.target < 0 || ref.target >= count || heldByDeleted(ref, to))
            continue;
        const int moved = to[static_cast<std::size_t>(ref.target)];
        if (moved < 0)
            ++impact.deleted;
        else if (moved != ref.target)
            ++impact.later;
    }
    return impact;
}

void deleteFlightGroups(Mission& mission, const std::vector<int>& indices, bool keepReferences) {
    const int count = mission.flightGroupCount();
    const std::vector<int> gone = normalisedIndices(indices, count);
    if (gone.empty())
        return;
    if (keepReferences) {
        const std::vector<int> to = newIndices(count, gone);
        for (const FlightGroupReference& ref : flightGroupReferences(mission)) {
            if (ref.target < 0 || ref.target >= count || heldByDeleted(ref, to))
                continue;
            const int moved = to[static_cast<std::size_t>(ref.target)];
            if (moved != ref.target)
                retarget(mission, ref, moved < 0 ? kNoFlightGroup : moved);
        }
    }
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        mission.flightGroups.erase(mission.flightGroups.begin() + *it);
    mission.syncCounts();
}

void renumberPasted(std::vector<TFlightGroup>& block, const std::vector<int>& sourceIndices,
                    int base) {
    for (std::size_t k = 0; k < block.size(); ++k) {
        TFlightGroup& fg = block[k];
        for (const FlightGroupReference& ref : recordReferences(fg, base + static_cast<int>(k))) {
            const auto found =
                std::lower_bound(sourceIndices.begin(), sourceIndices.end(), ref.target);
            if (found != sourceIndices.end() && *found == ref.target)
                retarget(fg, ref, base + static_cast<int>(found - sourceIndices.begin()));
        }
    }
}

} // namespace korvane
