#pragma once
// Every place a mission names a flight group by its index, in one table: conditions of
// category "Flight Group" whose action takes a target, order targets of that category,
// motherships used by their method byte, and the briefing's flight group tags. Find
// References, the logic graph, arrival times, the checks, deleting and pasting all walk it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvane/mission/flight_group.h"

namespace korvane {

struct Mission;

// What a reference to a deleted flight group is pointed at when the others are kept on
// theirs: an index no flight group holds (the editors stop at 255 flight groups).
inline constexpr int kNoFlightGroup = 255;

enum class ReferenceHolder { FlightGroup, Message, GlobalGoals, Briefing };

// Every kind of place that can name a flight group, holder by holder in record order.
enum class NamingPlace : std::uint8_t {
    Arrival1,
    Arrival2,
    Departure,
    ArrivalMother,
    DepartureMother,
    AltArrivalMother,
    AltDepartureMother,
    Order1Target1,
    Order1Target2,
    Order1Target3,
    Order1Target4,
    Order2Target1,
    Order2Target2,
    Order2Target3,
    Order2Target4,
    Order3Target1,
    Order3Target2,
    Order3Target3,
    Order3Target4,
    MessageCondition1,
    MessageCondition2,
    PrimaryCondition1,
    PrimaryCondition2,
    SecondaryCondition1,
    SecondaryCondition2,
    BonusCondition1,
    BonusCondition2,
    BriefingTag,
};

// What a place is within its holder.
enum class PlaceKind { Condition, Mothership, OrderTarget, BriefingTag };
struct PlaceInfo {
    ReferenceHolder holder;
    PlaceKind kind;
    // Condition: 0 or 1 (arrival 1 and 2, a message's or goal set's two), 2 the departure;
    // Mothership: 0 arrival, 1 departure, 2 alternate arrival, 3 alternate departure;
    // OrderTarget: the target, 1 to 4.
    int number;
    int slot;          // the order (0 to 2) of a target, the goal set (0 to 2) of a goal condition
    const char* field; // "arrival condition 1", "order 2, target 3", "flight group tag"
};
const PlaceInfo& placeInfo(NamingPlace place);

struct FlightGroupReference {
    ReferenceHolder holder;
    int holderIndex; // the flight group, message or briefing event; 0 for the global goals
    NamingPlace place;
    int target; // the flight group it names
    bool operator==(const FlightGroupReference&) const = default;
};

// Whether the bytes of that place in record name a flight group; the one rule behind every
// reference below. A condition names one only by category "Flight Group" with an action
// that takes a target ("always" and "none" name nothing), a mothership only while its method
// byte says so.
bool namesFlightGroup(const TFlightGroup& fg, NamingPlace place);

// The condition a reference of kind Condition is held in; nullopt for the other kinds.
std::optional<TTrigger> heldCondition(const Mission& mission, const FlightGroupReference& ref);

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
// to a deleted one is pointed at kNoFlightGroup; bytes that name no flight group ("always"
// and "none" conditions whatever their Param) stay as they were. Without it nothing is renumbered:
// later records just move up.
void deleteFlightGroups(Mission& mission, const std::vector<int>& indices, bool keepReferences);

// Flight groups copied from sourceIndices (ascending) and appended from index base on:
// each reference that named one of the copied groups is renumbered to name its copy;
// every other reference is kept as it is.
void renumberPasted(std::vector<TFlightGroup>& block, const std::vector<int>& sourceIndices,
                    int base);

// The indices sorted, without duplicates and without those outside 0 to count - 1.
std::vector<int> normalisedIndices(std::vector<int> indices, int count);

} // namespace korvane
