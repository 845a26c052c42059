#pragma once
// Flight groups or messages taken out of a mission to be put into another (Copy and
// Paste): the raw records, where they stood, and their kind, as one block of bytes.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvane/core/bytes.h"
#include "korvane/mission/flight_group.h"
#include "korvane/mission/message.h"

namespace korvane {

struct Mission;

// Orders: one order of a flight group (Copy Order), sourceIndices naming that group.
enum class RecordKind : std::uint8_t { FlightGroups = 1, Messages = 2, Orders = 3 };

// A flight group the copied records name but that was not copied, as it was in the
// mission copied from: a paste into another mission looks for it there by these.
struct OutsideGroup {
    int index = 0;
    std::string name;
    int craftType = 0;
    int iff = 0;
    bool operator==(const OutsideGroup&) const = default;
};

// Which mission the records were copied from (the editor gives each open mission one);
// all zero when not known.
using MissionId = std::array<std::uint8_t, 16>;

struct RecordBlock {
    RecordKind kind = RecordKind::FlightGroups;
    std::vector<int> sourceIndices;         // where each record stood, ascending
    std::vector<TFlightGroup> flightGroups; // for RecordKind::FlightGroups
    std::vector<TMissionMessage> messages;  // for RecordKind::Messages
    std::vector<TOrder> orders;             // for RecordKind::Orders
    MissionId source{};
    std::vector<OutsideGroup> outside; // by index, ascending

    int count() const { return static_cast<int>(sourceIndices.size()); }
    bool operator==(const RecordBlock&) const = default;
};

// The references the block's records hold to flight groups that were not copied, and how
// many different groups they name.
struct OutsideReferences {
    int references = 0;
    int groups = 0;
    bool any() const { return references > 0; }
};
OutsideReferences outsideReferences(const RecordBlock& block);

// What a paste does with references to flight groups that were not copied.
enum class OutsideRule {
    Keep,      // their numbers stay (right within the mission copied from)
    SameGroup, // the target's one group of the same name, craft and IFF, else no group
};

// What a paste did that the user should hear of.
struct PasteReport {
    int matched = 0;            // references now naming the target's group of that name
    int unmatched = 0;          // references now naming no group
    int playerMarksDropped = 0; // pasted groups that lost the player mark
};

// The records at indices (out of range ones left out), in index order.
RecordBlock copyFlightGroups(const Mission& mission, const std::vector<int>& indices);
RecordBlock copyMessages(const Mission& mission, const std::vector<int>& indices);

// An order of flight group index of mission, with that group as where it stood and the
// other groups its targets name as outside groups.
RecordBlock copyOrder(const Mission& mission, int index, const TOrder& order);
// The one order of a block of kind Orders pasted into flight group into of target: a target
// that named the group it was copied from names into, as Paste renumbers flight groups that
// named each other; targets naming outside groups follow rule (SameGroup looks in target),
// and report counts them. nullopt for another block.
std::optional<TOrder> pastedOrder(const RecordBlock& block, int into,
                                  const Mission* target = nullptr,
                                  OutsideRule rule = OutsideRule::Keep,
                                  PasteReport* report = nullptr);

// "KVRB", the kind, the count, each record's index, the records whole, then the source
// mission and the outside groups, left out when both are empty (and a block without them
// decodes with none). Each block has one form: decoding and encoding again gives its bytes.
Bytes encodeBlock(const RecordBlock& block);
// nullopt for anything that is not exactly one whole block of one or more records.
std::optional<RecordBlock> decodeBlock(std::span<const std::uint8_t> data);

// Appends the records after the last of their kind. Flight groups that named each other
// are renumbered to name each other's copies; references to groups not copied follow
// rule. A pasted flight group loses its player mark when the mission has a player's
// group already. False, and the mission unchanged, when the records would pass the
// editors' limit, or for a block of orders, which only the Ship Editor pastes.
bool pasteBlock(Mission& mission, const RecordBlock& block, OutsideRule rule = OutsideRule::Keep,
                PasteReport* report = nullptr);

// Appends byte-for-byte copies of the records at indices (out of range ones left out), in
// index order; nothing in a copy changes. False, and the mission unchanged, past the limit.
bool duplicateRecords(Mission& mission, RecordKind kind, const std::vector<int>& indices);

// Deletes the messages (out of range indices ignored); nothing names a message by index.
void deleteMessages(Mission& mission, const std::vector<int>& indices);

} // namespace korvane
