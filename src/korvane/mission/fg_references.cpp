/*
 * Finds the places in a mission that name a flight group by its index, and rewrites those indices
 * when groups are deleted or pasted. A table built at compile time gives, for each place in a
 * record, the byte that decides whether it names a group and the byte that holds the index;
 * briefing tags are words of the event table and are handled apart. The collecting functions turn
 * this into a list of references, and retarget writes a new index back through the same table.
 * Deleting and pasting both gather the list first, map old indices to new ones and then retarget.
 */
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

// How a place's bytes decide whether it names a flight group.
enum class Gate { Condition, FlightGroupCategory, NotZero };

// Both offsets count from the start of the holder's record, so a row means something only for the
// record type named by info.holder.
struct BytePlace {
    NamingPlace place;
    PlaceInfo info;
    Gate rule;
    std::size_t gate;  // the condition's first byte, the target's Depend, the method byte
    std::size_t value; // the byte that holds the flight group's index
};

// Offsets come from the records' field tables, so this list cannot drift from them.
consteval std::size_t offsetOf(std::span<const Field> fields, std::string_view name,
                               FieldType type = FieldType::Record) {
    return fieldNamed(fields, name, type).offset;
}

using enum NamingPlace;
using enum ReferenceHolder;

// A condition at offset at: its Param names the group, when the whole condition says so.
consteval BytePlace condition(NamingPlace place, ReferenceHolder holder, int number, int slot,
                              const char* what, std::size_t at) {
    // For a condition the gate is not a single deciding byte but the start of the whole trigger,
    // which conditionIn copies out from there.
    return {place,
            {holder, PlaceKind::Condition, number, slot, what},
            Gate::Condition,
            at,
            at + offsetOf(kTriggerFields, "Param", FieldType::U8)};
}
consteval BytePlace fgCondition(NamingPlace place, int number, const char* what,
                                std::string_view field) {
    return condition(place, FlightGroup, number, -1, what, offsetOf(kFlightGroupFields, field));
}
consteval BytePlace mothership(NamingPlace place, int number, const char* what,
                               std::string_view mother, std::string_view byMother) {
    // The index counts only while the matching "by mother" byte is nonzero. Without that gate, an
    // unused mothership byte of 0 would read as a reference to flight group 0.
    return {place,
            {FlightGroup, PlaceKind::Mothership, number, -1, what},
            Gate::NotZero,
            offsetOf(kFlightGroupFields, byMother, FieldType::U8),
            offsetOf(kFlightGroupFields, mother, FieldType::U8)};
}
constexpr std::array<std::string_view, 4> kTargetDepend{"Target1Depend", "Target2Depend",
                                                        "Target3Depend", "Target4Depend"};
constexpr std::array<std::string_view, 4> kTargetParam{"Target1Param", "Target2Param",
                                                       "Target3Param", "Target4Param"};
consteval BytePlace target(NamingPlace place, int order, int number, const char* what) {
    // Orders is an array field, so this is where the chosen order's record starts; the offsets
    // inside an order are added to it below.
    const std::size_t base = fieldNamed(kFlightGroupFields, "Orders", FieldType::Record)
                                 .at(static_cast<std::size_t>(order));
    // Orders count from 0 but targets from 1: order 3, target 4 is passed as 2 and 4 and uses the
    // names at index 3. The info keeps both numbers as passed.
    const auto k = static_cast<std::size_t>(number - 1);
    return {place,
            {FlightGroup, PlaceKind::OrderTarget, number, order, what},
            Gate::FlightGroupCategory,
            base + offsetOf(kOrderFields, kTargetDepend[k], FieldType::U8),
            base + offsetOf(kOrderFields, kTargetParam[k], FieldType::U8)};
}
consteval BytePlace messageCondition(NamingPlace place, int number, const char* what,
                                     std::string_view field) {
    return condition(place, Message, number, -1, what, offsetOf(kMessageFields, field));
}
consteval BytePlace goalCondition(NamingPlace place, int set, int number, const char* what,
                                  std::string_view setName, std::string_view which) {
    // Two steps: the goal set's offset in the global goals, then the condition's offset inside
    // that set.
    return condition(place, GlobalGoals, number, set, what,
                     offsetOf(kGlobalGoalsFields, setName) + offsetOf(kGoalSetFields, which));
}

// Row by row in NamingPlace order (checked below), so a place is its row.
constexpr std::array kPlaces{
    fgCondition(Arrival1, 0, "arrival condition 1", "Arrival1"),
    fgCondition(Arrival2, 1, "arrival condition 2", "Arrival2"),
    fgCondition(Departure, 2, "departure condition", "Departure"),
    mothership(ArrivalMother, 0, "arrival mothership", "ArrivalMother", "ArrivalByMother"),
    mothership(DepartureMother, 1, "departure mothership", "DepartureMother", "DepartureByMother"),
    mothership(AltArrivalMother, 2, "alternate arrival mothership", "AltArrivalMother",
               "AltArrivalByMother"),
    mothership(AltDepartureMother, 3, "alternate departure mothership", "AltDepartureMother",
               "AltDepartureByMother"),
    target(Order1Target1, 0, 1, "order 1, target 1"),
    target(Order1Target2, 0, 2, "order 1, target 2"),
    target(Order1Target3, 0, 3, "order 1, target 3"),
    target(Order1Target4, 0, 4, "order 1, target 4"),
    target(Order2Target1, 1, 1, "order 2, target 1"),
    target(Order2Target2, 1, 2, "order 2, target 2"),
    target(Order2Target3, 1, 3, "order 2, target 3"),
    target(Order2Target4, 1, 4, "order 2, target 4"),
    target(Order3Target1, 2, 1, "order 3, target 1"),
    target(Order3Target2, 2, 2, "order 3, target 2"),
    target(Order3Target3, 2, 3, "order 3, target 3"),
    target(Order3Target4, 2, 4, "order 3, target 4"),
    messageCondition(MessageCondition1, 0, "condition 1", "Condition1"),
    messageCondition(MessageCondition2, 1, "condition 2", "Condition2"),
    goalCondition(PrimaryCondition1, 0, 0, "primary condition 1", "Primary", "Condition1"),
    goalCondition(PrimaryCondition2, 0, 1, "primary condition 2", "Primary", "Condition2"),
    goalCondition(SecondaryCondition1, 1, 0, "secondary condition 1", "Secondary", "Condition1"),
    goalCondition(SecondaryCondition2, 1, 1, "secondary condition 2", "Secondary", "Condition2"),
    goalCondition(BonusCondition1, 2, 0, "bonus condition 1", "Bonus", "Condition1"),
    goalCondition(BonusCondition2, 2, 1, "bonus condition 2", "Bonus", "Condition2"),
    BytePlace{BriefingTag,
              {Briefing, PlaceKind::BriefingTag, 0, -1, "flight group tag"},
              Gate::NotZero,
              0,
              0},
};

// row() uses the enum value as an index, so a row out of order would silently read another place's
// bytes. The loop alone would accept a table that lacks its last rows, hence the extra test that
// it ends with BriefingTag.
consteval bool rowsInPlaceOrder() {
    for (std::size_t row = 0; row < kPlaces.size(); ++row)
        if (static_cast<std::size_t>(kPlaces[row].place) != row)
            return false;
    return kPlaces.back().place == BriefingTag;
}
static_assert(rowsInPlaceOrder());

const BytePlace& row(NamingPlace place) {
    return kPlaces.at(static_cast<std::size_t>(place));
}

// Returns a copy, so changing the trigger does not change the record. Only for rows with the
// Condition rule, whose gate is the trigger's first byte.
template <std::size_t N> TTrigger conditionIn(const ByteRecord<N>& record, const BytePlace& p) {
    TTrigger t;
    std::copy_n(record.raw.begin() + static_cast<std::ptrdiff_t>(p.gate), t.raw.size(),
                t.raw.begin());
    return t;
}

// Looks at the gate alone. The index itself is not tested, so a reference may point past the last
// flight group; callers that use it as an index must check its range.
template <std::size_t N> bool names(const ByteRecord<N>& record, const BytePlace& p) {
    switch (p.rule) {
    case Gate::Condition: return namesFlightGroup(conditionIn(record, p));
    case Gate::FlightGroupCategory: return record.raw[p.gate] == depend::FlightGroup;
    case Gate::NotZero: return record.raw[p.gate] != 0;
    }
    return false;
}

template <std::size_t N>
void collect(const ByteRecord<N>& record, ReferenceHolder holder, int index,
             std::vector<FlightGroupReference>& out) {
    for (const BytePlace& p : kPlaces)
        if (p.info.holder == holder && names(record, p))
            out.push_back({holder, index, p.place, record.raw[p.value]});
}

template <std::size_t N>
void setByte(ByteRecord<N>& record, const FlightGroupReference& ref, int target) {
    // The index is stored in one byte, so a value outside 0 to 255 is refused instead of wrapping.
    // The reference must have been made from the same type of record.
    if (target < 0 || target > 255)
        throw RangeError();
    record.raw[row(ref.place).value] = static_cast<std::uint8_t>(target);
}

bool isFlightGroupTag(const TBriefingEvent& e) {
    return e.EventType >= EvFlightGroupTag1 && e.EventType <= EvFlightGroupTag8;
}

int eventCount(const TBriefingEventTable& table) {
    // The stored count may be negative or above 200; clamped, it can bound a loop over Events.
    return std::clamp<int>(table.EventCount, 0, kMaxBriefingEvents);
}

template <class Records> auto& at(Records& records, int index) {
    return records.at(static_cast<std::size_t>(index));
}

// Where each flight group goes after the deletion: its new index, or -1 when deleted.
std::vector<int> newIndices(int count, const std::vector<int>& deleted) {
    // deleted must be sorted for the binary search. With five groups and 1 and 3 deleted, the
    // result is 0, -1, 1, -1, 2.
    std::vector<int> to(static_cast<std::size_t>(count));
    int next = 0;
    for (int i = 0; i < count; ++i)
        to[static_cast<std::size_t>(i)] =
            std::binary_search(deleted.begin(), deleted.end(), i) ? -1 : next++;
    return to;
}

bool heldByDeleted(const FlightGroupReference& ref, const std::vector<int>& to) {
    // holderIndex is a flight group index only for that holder, so the holder test must stay in
    // front of the lookup. For a message it could lie outside the vector.
    return ref.holder == ReferenceHolder::FlightGroup &&
           to.at(static_cast<std::size_t>(ref.holderIndex)) < 0;
}

} // namespace

const PlaceInfo& placeInfo(NamingPlace place) {
    return row(place).info;
}

bool namesFlightGroup(const TFlightGroup& fg, NamingPlace place) {
    const BytePlace& p = row(place);
    // A place that belongs to a message, the goals or the briefing gives false without reading the
    // record.
    return p.info.holder == FlightGroup && names(fg, p);
}

std::optional<TTrigger> heldCondition(const Mission& mission, const FlightGroupReference& ref) {
    const BytePlace& p = row(ref.place);
    if (p.info.kind != PlaceKind::Condition)
        return std::nullopt;
    // The holder picks the record and the place gives the offset, so the two must belong together,
    // as they do in references that collect() made.
    switch (ref.holder) {
    case FlightGroup: return conditionIn(at(mission.flightGroups, ref.holderIndex), p);
    case Message: return conditionIn(at(mission.messages, ref.holderIndex), p);
    case GlobalGoals: return conditionIn(mission.globalGoals, p);
    case Briefing: break;
    }
    return std::nullopt;
}

// index is not used to look anything up; it is only noted as the holder's index, so the record
// need not be in a mission.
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
    // There is one global goals record, so its holder index is just 0.
    collect(mission.globalGoals, ReferenceHolder::GlobalGoals, 0, out);
    for (int i = 0; i < eventCount(mission.events); ++i) {
        const TBriefingEvent& e = at(mission.events.Events, i);
        if (isFlightGroupTag(e))
            out.push_back({ReferenceHolder::Briefing, i, BriefingTag, e.Tag});
    }
    return out;
}

void retarget(TFlightGroup& fg, const FlightGroupReference& ref, int target) {
    // Writes the index byte and leaves the gate as it is. The holder index is ignored, so a record
    // that is not yet in the mission can be changed this way.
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
        // A briefing tag is a signed word, so its range is wider than the 0 to 255 that setByte
        // accepts for the other holders.
        if (target < std::numeric_limits<std::int16_t>::min() ||
            target > std::numeric_limits<std::int16_t>::max())
            throw RangeError();
        at(mission.events.Events, ref.holderIndex).Tag = static_cast<std::int16_t>(target);
        return;
    }
}

std::string referenceWhere(const Mission& mission, const FlightGroupReference& ref) {
    using std::to_string;
    const std::string what = placeInfo(ref.place).field;
    const std::string number = to_string(ref.holderIndex);
    switch (ref.holder) {
    case ReferenceHolder::FlightGroup:
        return "Flight group " + number + " \"" + at(mission.flightGroups, ref.holderIndex).Name() +
               "\", " + what;
    case ReferenceHolder::Message:
        return "Message " + number + " \"" +
               messageLine(at(mission.messages, ref.holderIndex), false) + "\", " + what;
    case ReferenceHolder::GlobalGoals: return "Global goals, " + what;
    // Leaves the switch for the lines below, which describe the event by its type and time instead
    // of by the place's field name.
    case ReferenceHolder::Briefing: break;
    }
    const TBriefingEvent& e = at(mission.events.Events, ref.holderIndex);
    return "Briefing event " + number + " (" + eventTypeName(e.EventType) + " at time " +
           to_string(e.Time) + ")";
}

std::string referenceField(const FlightGroupReference& ref) {
    return placeInfo(ref.place).field;
}

std::vector<int> normalisedIndices(std::vector<int> indices, int count) {
    // Sorting has to come before unique, which only removes neighbours. With a count of 5, the
    // list 3, 1, 3, 7, -1 becomes 1, 3, the sorted form that newIndices and the erase loop need.
    std::erase_if(indices, [count](int i) { return i < 0 || i >= count; });
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// Changes nothing; it counts what deleteFlightGroups would have to rewrite. With group 1 deleted,
// a reference to 1 counts as deleted, one to 3 as later because it becomes 2, and one to 0 not at
// all.
DeleteImpact deleteImpact(const Mission& mission, const std::vector<int>& indices) {
    const int count = mission.flightGroupCount();
    const std::vector<int> to = newIndices(count, normalisedIndices(indices, count));
    DeleteImpact impact;
    for (const FlightGroupReference& ref : flightGroupReferences(mission)) {
        // Targets outside the list name no existing group and would be invalid indices into to.
        // References held by a group that is itself deleted vanish with it and do not count.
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
    // Must run before the erase, since the holder indices and the targets are both in the old
    // numbering. When keepReferences is false the bytes stay as they are, even where another group
    // moves into that index.
    if (keepReferences) {
        const std::vector<int> to = newIndices(count, gone);
        // The list is complete before the first write, and each target is taken from it, not read
        // again. So a reference changed from 3 to 2 is not met a second time and moved on.
        for (const FlightGroupReference& ref : flightGroupReferences(mission)) {
            if (ref.target < 0 || ref.target >= count || heldByDeleted(ref, to))
                continue;
            const int moved = to[static_cast<std::size_t>(ref.target)];
            if (moved != ref.target)
                retarget(mission, ref, moved < 0 ? kNoFlightGroup : moved);
        }
    }
    // From the highest index down, so that each erase leaves the positions still to be erased
    // unchanged.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        mission.flightGroups.erase(mission.flightGroups.begin() + *it);
    // Comes after the erase, when the vector has its final size.
    mission.syncCounts();
}

// sourceIndices must be in ascending order, with entry k the old index of block[k], because the
// position found there is used as the position in the block. With sources 2 and 5 and base 10, a
// reference to 5 becomes 11. A new index above 255 throws from setByte, and references already
// rewritten then stay changed.
void renumberPasted(std::vector<TFlightGroup>& block, const std::vector<int>& sourceIndices,
                    int base) {
    for (std::size_t k = 0; k < block.size(); ++k) {
        TFlightGroup& fg = block[k];
        for (const FlightGroupReference& ref : recordReferences(fg, base + static_cast<int>(k))) {
            const auto found =
                std::lower_bound(sourceIndices.begin(), sourceIndices.end(), ref.target);
            // lower_bound gives the first entry not below the target, so equality must still be
            // tested. A reference to a group that was not copied along, such as 3 with sources 2
            // and 5, keeps its index.
            if (found != sourceIndices.end() && *found == ref.target)
                retarget(fg, ref, base + static_cast<int>(found - sourceIndices.begin()));
        }
    }
}

} // namespace korvane
