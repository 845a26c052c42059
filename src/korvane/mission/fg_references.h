#pragma once
// Every place a mission names a flight group by its index, in one table: conditions and
// order targets of category "Flight Group", motherships used by their method byte, and
// the briefing's flight group tags. Deleting, pasting and the mission check all walk it.
#include <cstdint>
#include <string>
#include <vector>

#include "korvane/mission/flight_group.h"

namespace korvane {

struct Mission;

// What a reference to a deleted flight group is pointed at when the others are kept on
// theirs: an index no flight group holds (the editors stop at 255 flight groups).
inline constexpr int kNoFlightGroup = 255;

enum class ReferenceHolder { FlightGroup, Message, GlobalGoals, Briefing };

struct FlightGroupReference {
    ReferenceHolder holder;
    int holderIndex; // the flight group, message or briefing event; 0 for the global goals
    int place;       // the row of the holder's place table
    int target;      // the flight group it names
    bool operator==(const FlightGroupReference&) const = default;
};

// Every reference of the mission, in mission order: flight groups, messages, global
// goals, briefing events; within a record in the order of its place table.
std::vector<FlightGroupReference> flightGroupReferences(const Mission& mission);

// The references one flight group record holds, as if it stood at index.
std::vector<FlightGroupReference> recordReferences(const TFlightGroup& fg, int index);

// Makes the reference name target (0 to 255; a briefing tag takes any 16-bit value).
void retarget(Mission& mission, const FlightGroupReference& ref, int target);
void retarget(TFlightGroup& fg, const FlightGroupReference& ref, int target);

// Where the reference is, for the user: "Flight group 1 \"Alpha\", arrival condition 1".
std::string referenceWhere(const Mission& mission, const FlightGroupReference& ref);
// The field alone: "arrival condition 1", "order 2, target 3"; "flight group tag" for the
// briefing.
std::string referenceField(const FlightGroupReference& ref);

// What deleting the flight groups would do to references held outside them that name
// an existing flight group: later counts those naming one after a deleted one,
// deleted those naming a deleted one.
struct DeleteImpact {
    int later = 0;
    int deleted = 0;
    bool any() const { return later + deleted > 0; }
};
DeleteImpact deleteImpact(const Mission& mission, const std::vector<int>& indices);

// Deletes the flight groups (indices out of range are ignored). With keepReferences every
// reference to a later flight group is renumbered to keep naming it and every reference
// to a deleted one is pointed at kNoFlightGroup; references that named no flight group
// stay as they were. Without it nothing is renumbered: later records just move up.
void deleteFlightGroups(Mission& mission, const std::vector<int>& indices, bool keepReferences);

// Flight groups copied from sourceIndices (ascending) and appended from index base on:
// each reference that named one of the copied groups is renumbered to name its copy;
// every other reference is kept as it is.
void renumberPasted(std::vector<TFlightGroup>& block, const std::vector<int>& sourceIndices,
                    int base);

// The indices sorted, without duplicates and without those outside 0 to count - 1.
std::vector<int> normalisedIndices(std::vector<int> indices, int count);

} // namespace korvane
