#include "korvane/mission/record_block.h"

#include <algorithm>
#include <array>

#include "korvane/core/byte_reader.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/mission.h"

namespace korvane {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'K', 'V', 'R', 'B'};

template <class Record>
std::vector<Record> pick(const std::vector<Record>& records, const std::vector<int>& indices) {
    std::vector<Record> out;
    for (int i : indices)
        out.push_back(records[static_cast<std::size_t>(i)]);
    return out;
}

template <class Record> void writeRecords(ByteWriter& w, const std::vector<Record>& records) {
    for (const Record& r : records)
        w.bytes(r.raw);
}

template <class Record> std::vector<Record> readRecords(ByteReader& r, int count) {
    std::vector<Record> out(static_cast<std::size_t>(count));
    for (Record& rec : out)
        r.read(rec.raw);
    return out;
}

std::size_t recordSize(RecordKind kind) {
    switch (kind) {
    case RecordKind::FlightGroups: return TFlightGroup::Size;
    case RecordKind::Messages: return TMissionMessage::Size;
    case RecordKind::Orders: return TOrder::Size;
    }
    return 0;
}

} // namespace

RecordBlock copyFlightGroups(const Mission& mission, const std::vector<int>& indices) {
    RecordBlock b;
    b.kind = RecordKind::FlightGroups;
    b.sourceIndices = normalisedIndices(indices, mission.flightGroupCount());
    b.flightGroups = pick(mission.flightGroups, b.sourceIndices);
    return b;
}

RecordBlock copyMessages(const Mission& mission, const std::vector<int>& indices) {
    RecordBlock b;
    b.kind = RecordKind::Messages;
    b.sourceIndices = normalisedIndices(indices, mission.messageCount());
    b.messages = pick(mission.messages, b.sourceIndices);
    return b;
}

RecordBlock copyOrder(const TOrder& order, int index) {
    RecordBlock b;
    b.kind = RecordKind::Orders;
    b.sourceIndices = {index};
    b.orders = {order};
    return b;
}

std::optional<TOrder> pastedOrder(const RecordBlock& block, int into) {
    if (block.kind != RecordKind::Orders || block.orders.size() != 1 || block.count() != 1)
        return std::nullopt;
    // A group with nothing but the order names flight groups only by its targets.
    TFlightGroup scratch{};
    scratch.setOrder(0, block.orders.front());
    for (const FlightGroupReference& ref : recordReferences(scratch, into))
        if (ref.target == block.sourceIndices.front())
            retarget(scratch, ref, into);
    return scratch.order(0);
}

Bytes encodeBlock(const RecordBlock& block) {
    ByteWriter w;
    w.bytes(kMagic);
    w.u8(static_cast<std::uint8_t>(block.kind));
    w.u16(static_cast<std::uint16_t>(block.count()));
    for (int i : block.sourceIndices)
        w.u16(static_cast<std::uint16_t>(i));
    if (block.kind == RecordKind::FlightGroups)
        writeRecords(w, block.flightGroups);
    else if (block.kind == RecordKind::Messages)
        writeRecords(w, block.messages);
    else
        writeRecords(w, block.orders);
    return w.buffer();
}

std::optional<RecordBlock> decodeBlock(std::span<const std::uint8_t> data) {
    try {
        ByteReader r(data);
        const auto magic = r.bytes(kMagic.size());
        if (!std::equal(magic.begin(), magic.end(), kMagic.begin()))
            return std::nullopt;
        RecordBlock b;
        const std::uint8_t kind = r.u8();
        if (kind < static_cast<std::uint8_t>(RecordKind::FlightGroups) ||
            kind > static_cast<std::uint8_t>(RecordKind::Orders))
            return std::nullopt;
        b.kind = static_cast<RecordKind>(kind);
        const int count = r.u16();
        if (count < 1 || count > kMaxRecords)
            return std::nullopt;
        // Checked before anything is allocated for the records.
        r.need(static_cast<std::size_t>(count) * (2 + recordSize(b.kind)));
        for (int k = 0; k < count; ++k) {
            const int index = r.u16();
            if (index >= kMaxRecords || (k > 0 && index <= b.sourceIndices.back()))
                return std::nullopt;
            b.sourceIndices.push_back(index);
        }
        if (b.kind == RecordKind::FlightGroups)
            b.flightGroups = readRecords<TFlightGroup>(r, count);
        else if (b.kind == RecordKind::Messages)
            b.messages = readRecords<TMissionMessage>(r, count);
        else
            b.orders = readRecords<TOrder>(r, count);
        if (!r.atEnd())
            return std::nullopt;
        return b;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool pasteBlock(Mission& mission, const RecordBlock& block) {
    if (block.kind == RecordKind::Orders)
        return false;
    const bool ships = block.kind == RecordKind::FlightGroups;
    const int have = ships ? mission.flightGroupCount() : mission.messageCount();
    if (have + block.count() > kMaxEditorRecords)
        return false;
    if (ships) {
        std::vector<TFlightGroup> copies = block.flightGroups;
        renumberPasted(copies, block.sourceIndices, have);
        mission.flightGroups.insert(mission.flightGroups.end(), copies.begin(), copies.end());
    } else {
        mission.messages.insert(mission.messages.end(), block.messages.begin(),
                                block.messages.end());
    }
    mission.syncCounts();
    return true;
}

namespace {

template <class Record> bool appendCopies(std::vector<Record>& records, std::vector<int> indices) {
    indices = normalisedIndices(std::move(indices), static_cast<int>(records.size()));
    if (records.size() + indices.size() > static_cast<std::size_t>(kMaxEditorRecords))
        return false;
    const std::vector<Record> copies = pick(records, indices);
    records.insert(records.end(), copies.begin(), copies.end());
    return true;
}

} // namespace

bool duplicateRecords(Mission& mission, RecordKind kind, const std::vector<int>& indices) {
    const bool added = kind == RecordKind::FlightGroups
                           ? appendCopies(mission.flightGroups, indices)
                           : appendCopies(mission.messages, indices);
    mission.syncCounts();
    return added;
}

void deleteMessages(Mission& mission, const std::vector<int>& indices) {
    const std::vector<int> gone = normalisedIndices(indices, mission.messageCount());
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        mission.messages.erase(mission.messages.begin() + *it);
    mission.syncCounts();
}

} // namespace korvane
