#pragma once
// Flight groups or messages taken out of a mission to be put into another (Copy and
// Paste): the raw records, where they stood, and their kind, as one block of bytes.
#include <optional>
#include <span>
#include <vector>

#include "korvane/core/bytes.h"
#include "korvane/mission/flight_group.h"
#include "korvane/mission/message.h"

namespace korvane {

struct Mission;

// Orders: one order of a flight group (Copy Order), sourceIndices naming that group.
enum class RecordKind : std::uint8_t { FlightGroups = 1, Messages = 2, Orders = 3 };

struct RecordBlock {
    RecordKind kind = RecordKind::FlightGroups;
    std::vector<int> sourceIndices;         // where each record stood, ascending
    std::vector<TFlightGroup> flightGroups; // for RecordKind::FlightGroups
    std::vector<TMissionMessage> messages;  // for RecordKind::Messages
    std::vector<TOrder> orders;             // for RecordKind::Orders

    int count() const { return static_cast<int>(sourceIndices.size()); }
    bool operator==(const RecordBlock&) const = default;
};

// The records at indices (out of range ones left out), in index order.
RecordBlock copyFlightGroups(const Mission& mission, const std::vector<int>& indices);
RecordBlock copyMessages(const Mission& mission, const std::vector<int>& indices);

// An order of flight group index, with that group as where it stood.
RecordBlock copyOrder(const TOrder& order, int index);
// The one order of a block of kind Orders pasted into flight group into: a target that
// named the group it was copied from names into, as Paste renumbers flight groups that
// named each other; every other target is kept as it is. nullopt for another block.
std::optional<TOrder> pastedOrder(const RecordBlock& block, int into);

// "KVRB", the kind, the count, each record's index, then the records whole.
Bytes encodeBlock(const RecordBlock& block);
// nullopt for anything that is not exactly one whole block of one or more records.
std::optional<RecordBlock> decodeBlock(std::span<const std::uint8_t> data);

// Appends the records after the last of their kind. Flight groups that named each other
// are renumbered to name each other's copies; every other reference is kept as it is.
// False, and the mission unchanged, when the records would pass the editors' limit, or
// for a block of orders, which only the Ship Editor pastes.
bool pasteBlock(Mission& mission, const RecordBlock& block);

// Appends byte-for-byte copies of the records at indices (out of range ones left out), in
// index order; nothing in a copy changes. False, and the mission unchanged, past the limit.
bool duplicateRecords(Mission& mission, RecordKind kind, const std::vector<int>& indices);

// Deletes the messages (out of range indices ignored); nothing names a message by index.
void deleteMessages(Mission& mission, const std::vector<int>& indices);

} // namespace korvane
