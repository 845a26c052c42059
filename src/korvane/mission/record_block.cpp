/*
 * Copies flight groups, messages or one order out of a mission into a RecordBlock, turns the block
 * into bytes and back, and pastes it with its flight group references adjusted. The copy functions
 * fill sourceIndices and the records first, because outsideGroups reads both to find the named
 * groups that stayed behind. On paste, references among copied groups are renumbered, those found
 * in outside follow the OutsideRule, and the rest keep their numbers. Both index lists are
 * searched by bisection and must be ascending, which decodeBlock enforces. Duplicating and
 * deleting work on the mission without a block.
 */
#include "korvane/mission/record_block.h"

#include <algorithm>
#include <array>
#include <optional>

#include "korvane/core/byte_reader.h"
#include "korvane/mission/fg_references.h"
#include "korvane/mission/mission.h"

namespace korvane {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'K', 'V', 'R', 'B'};

// Indexes without a check, so the indices must already lie within records; the callers pass them
// through normalisedIndices first.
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
    // Allocates for count at once, which is why decodeBlock limits count and checks the remaining
    // bytes before calling this.
    std::vector<Record> out(static_cast<std::size_t>(count));
    for (Record& rec : out)
        r.read(rec.raw);
    return out;
}

// Bytes one record of the kind takes in an encoded block. decodeBlock has already refused other
// kind values, so the final 0 is not reached from there.
std::size_t recordSize(RecordKind kind) {
    switch (kind) {
    case RecordKind::FlightGroups: return TFlightGroup::Size;
    case RecordKind::Messages: return TMissionMessage::Size;
    case RecordKind::Orders: return TOrder::Size;
    }
    return 0;
}

constexpr std::size_t kNameSize = 12;
// An outside group as encodeBlock writes it: index in two bytes, craft type and IFF in one each,
// then the name, 16 bytes together.
constexpr std::size_t kOutsideSize = 2 + 1 + 1 + kNameSize;

// Bisects, so the list must be ascending; on an unsorted one it could miss a value that is there.
bool contains(const std::vector<int>& sorted, int value) {
    return std::binary_search(sorted.begin(), sorted.end(), value);
}

// The references the records hold, each with the record (0 to count - 1) holding it. A
// scratch mission of the records alone finds them as the mission's table does.
// A group with nothing but the order names flight groups only by its targets.
TFlightGroup orderHolder(const TOrder& order) {
    // The order goes into slot 0 of an otherwise zeroed group, the slot pastedOrder reads back
    // with order(0).
    TFlightGroup scratch{};
    scratch.setOrder(0, order);
    return scratch;
}

// The int in each pair is a position within the block, not an index in the mission copied from.
// For groups 4 and 9 copied together, references held by group 9 come back with 1. The targets are
// still numbers of the mission copied from.
std::vector<std::pair<int, FlightGroupReference>> blockReferences(const RecordBlock& block) {
    Mission scratch;
    scratch.flightGroups = block.flightGroups;
    scratch.messages = block.messages;
    for (const TOrder& order : block.orders)
        scratch.flightGroups.push_back(orderHolder(order));
    std::vector<std::pair<int, FlightGroupReference>> out;
    // Orders count as flight group holders because each one was wrapped in a scratch group above.
    const ReferenceHolder holder = block.kind == RecordKind::Messages
                                       ? ReferenceHolder::Message
                                       : ReferenceHolder::FlightGroup;
    for (const FlightGroupReference& ref : flightGroupReferences(scratch))
        if (ref.holder == holder)
            out.emplace_back(ref.holderIndex, ref);
    return out;
}

// The groups of mission that records (at sourceIndices, or none for messages) name
// without being among them.
std::vector<OutsideGroup> outsideGroups(const Mission& mission, const RecordBlock& block) {
    std::vector<int> named;
    // In a message block sourceIndices are message numbers, so they say nothing about groups:
    // message 2 naming group 2 still makes group 2 an outside group. For the other kinds a target
    // found in sourceIndices was copied along and is left out. Targets that are no group of the
    // mission are dropped too, since there is no name, craft or IFF to record for them.
    for (const auto& [k, ref] : blockReferences(block))
        if (ref.target >= 0 && ref.target < mission.flightGroupCount() &&
            (block.kind == RecordKind::Messages || !contains(block.sourceIndices, ref.target)))
            named.push_back(ref.target);
    std::vector<OutsideGroup> out;
    // Brings the indices into ascending order, as findOutside needs.
    for (int i : normalisedIndices(named, mission.flightGroupCount())) {
        const TFlightGroup& fg = mission.flightGroups[static_cast<std::size_t>(i)];
        out.push_back({i, fg.Name(), fg.CraftType(), fg.Iff()});
    }
    return out;
}

// Returns a pointer into block.outside, or nullptr when the index is not listed. pasteBlock turns
// the pointer back into a position, so it must not point to a copy.
const OutsideGroup* findOutside(const RecordBlock& block, int index) {
    const auto it = std::lower_bound(block.outside.begin(), block.outside.end(), index,
                                     [](const OutsideGroup& g, int i) { return g.index < i; });
    return it != block.outside.end() && it->index == index ? &*it : nullptr;
}

// The target's one flight group of the outside group's name, craft and IFF, or none.
int sameGroupIn(const Mission& mission, const OutsideGroup& g) {
    int found = kNoFlightGroup;
    for (int i = 0; i < mission.flightGroupCount(); ++i) {
        const TFlightGroup& fg = mission.flightGroups[static_cast<std::size_t>(i)];
        if (fg.Name() != g.name || fg.CraftType() != g.craftType || fg.Iff() != g.iff)
            continue;
        // A second match makes the choice ambiguous, so the answer is no group rather than the
        // first one found. Two groups of equal name, craft and IFF therefore count as unmatched.
        if (found != kNoFlightGroup)
            return kNoFlightGroup;
        found = i;
    }
    return found;
}

} // namespace

OutsideReferences outsideReferences(const RecordBlock& block) {
    OutsideReferences out;
    out.groups = static_cast<int>(block.outside.size());
    // Counts references, while groups counts the groups behind them: two references to the same
    // outside group give references 2 and groups 1.
    for (const auto& [k, ref] : blockReferences(block))
        if ((block.kind == RecordKind::Messages || !contains(block.sourceIndices, ref.target)) &&
            findOutside(block, ref.target))
            ++out.references;
    return out;
}

RecordBlock copyFlightGroups(const Mission& mission, const std::vector<int>& indices) {
    RecordBlock b;
    b.kind = RecordKind::FlightGroups;
    b.sourceIndices = normalisedIndices(indices, mission.flightGroupCount());
    b.flightGroups = pick(mission.flightGroups, b.sourceIndices);
    b.outside = outsideGroups(mission, b);
    return b;
}

RecordBlock copyMessages(const Mission& mission, const std::vector<int>& indices) {
    RecordBlock b;
    b.kind = RecordKind::Messages;
    b.sourceIndices = normalisedIndices(indices, mission.messageCount());
    b.messages = pick(mission.messages, b.sourceIndices);
    b.outside = outsideGroups(mission, b);
    return b;
}

// The order is passed in rather than read from the mission, so it may differ from what is stored
// there. index is recorded as given, and a target equal to it is not listed as outside.
RecordBlock copyOrder(const Mission& mission, int index, const TOrder& order) {
    RecordBlock b;
    b.kind = RecordKind::Orders;
    b.sourceIndices = {index};
    b.orders = {order};
    b.outside = outsideGroups(mission, b);
    return b;
}

std::optional<TOrder> pastedOrder(const RecordBlock& block, int into, const Mission* target,
                                  OutsideRule rule, PasteReport* report) {
    // Guards the front() calls below, which need one order and one source index.
    if (block.kind != RecordKind::Orders || block.orders.size() != 1 || block.count() != 1)
        return std::nullopt;
    TFlightGroup scratch = orderHolder(block.orders.front());
    PasteReport done;
    for (const FlightGroupReference& ref : recordReferences(scratch, into)) {
        // Tested before the outside groups, so an order that named its own group goes on doing so:
        // copied from group 3 and pasted into 7, a target of 3 becomes 7.
        if (ref.target == block.sourceIndices.front()) {
            retarget(scratch, ref, into);
        } else if (const OutsideGroup* g = findOutside(block, ref.target);
                   g && target && rule == OutsideRule::SameGroup) {
            // A result of kNoFlightGroup is written as well, so an unmatched target ends up naming
            // no group instead of an unrelated one with the old number.
            const int found = sameGroupIn(*target, *g);
            retarget(scratch, ref, found);
            ++(found == kNoFlightGroup ? done.unmatched : done.matched);
        }
    }
    // Written on success only; after nullopt the caller's report is as it was.
    if (report)
        *report = done;
    return scratch.order(0);
}

// The count written is the number of sourceIndices, so the block must hold exactly as many records
// as indices, or decodeBlock will read the records wrongly.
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
    // A block that says nothing of where it came from is written as one without it.
    if (block.source == MissionId{} && block.outside.empty())
        return w.buffer();
    w.bytes(block.source);
    w.u16(static_cast<std::uint16_t>(block.outside.size()));
    for (const OutsideGroup& g : block.outside) {
        w.u16(static_cast<std::uint16_t>(g.index));
        w.u8(static_cast<std::uint8_t>(g.craftType));
        w.u8(static_cast<std::uint8_t>(g.iff));
        std::array<std::uint8_t, kNameSize> name{};
        // A name of 12 or more characters fills the field with no closing zero, and the excess is
        // cut; a shorter one is padded with the zeros of name.
        std::copy_n(g.name.begin(), std::min(g.name.size(), kNameSize), name.begin());
        w.bytes(name);
    }
    return w.buffer();
}

// Checks each count against the limit and the bytes left before reading what it announces, and
// builds the block step by step. A FileError from the reader ends in nullopt like the other
// refusals, so callers have one failure to handle.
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
            // Indices must rise strictly, which rules out duplicates as well: 2, 5, 5 is refused
            // at the third.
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
        if (r.atEnd())
            return b; // copied by an editor that did not say where from
        r.read(b.source);
        const int outside = r.u16();
        if (outside > kMaxRecords)
            return std::nullopt;
        r.need(static_cast<std::size_t>(outside) * kOutsideSize);
        for (int k = 0; k < outside; ++k) {
            OutsideGroup g;
            g.index = r.u16();
            g.craftType = r.u8();
            g.iff = r.u8();
            const auto name = r.bytes(kNameSize);
            // The name ends at the first zero, or after 12 bytes when there is none.
            const auto end = std::find(name.begin(), name.end(), 0);
            g.name.assign(name.begin(), end);
            // One block, one form: nothing after a name's end, indices ascending.
            if (std::any_of(end, name.end(), [](std::uint8_t c) { return c != 0; }) ||
                g.index >= kMaxRecords || (k > 0 && g.index <= b.outside.back().index))
                return std::nullopt;
            b.outside.push_back(std::move(g));
        }
        // Leftover bytes are refused. So is an all-zero source with no outside groups, because
        // encodeBlock leaves that part out and encoding again would give fewer bytes.
        if (!r.atEnd() || (b.source == MissionId{} && b.outside.empty()))
            return std::nullopt;
        return b;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool pasteBlock(Mission& mission, const RecordBlock& block, OutsideRule rule, PasteReport* report) {
    if (block.kind == RecordKind::Orders)
        return false;
    const bool ships = block.kind == RecordKind::FlightGroups;
    const int have = ships ? mission.flightGroupCount() : mission.messageCount();
    // Exactly reaching the limit is allowed. The check stands before the first change, so a
    // refusal leaves the mission as it was.
    if (have + block.count() > kMaxEditorRecords)
        return false;
    PasteReport done;
    // Where each outside group's references go, looked up before anything is added.
    std::vector<int> sameGroup;
    // Entry n belongs to block.outside[n]. Looking the groups up before the insert keeps the
    // pasted copies from matching their own outside groups or making a match ambiguous.
    for (const OutsideGroup& g : block.outside)
        sameGroup.push_back(sameGroupIn(mission, g));
    // Gives the new target for an outside reference and counts it. nullopt means the number stays:
    // under Keep, or when the target is not listed in outside.
    auto outsideTarget = [&](int target) -> std::optional<int> {
        const OutsideGroup* g =
            rule == OutsideRule::SameGroup ? findOutside(block, target) : nullptr;
        if (!g)
            return std::nullopt;
        // g points into block.outside, so its distance from the start is the position in
        // sameGroup.
        const int to = sameGroup[static_cast<std::size_t>(g - block.outside.data())];
        ++(to == kNoFlightGroup ? done.unmatched : done.matched);
        return to;
    };
    const auto references = blockReferences(block);
    if (ships) {
        // Read before the copies are appended, so that a player mark among them is not taken for
        // the target mission's own.
        const bool hasPlayer =
            std::any_of(mission.flightGroups.begin(), mission.flightGroups.end(),
                        [](const TFlightGroup& fg) { return fg.PlayerPosition() != 0; });
        // References are changed in these copies, which leaves the block intact for another paste.
        std::vector<TFlightGroup> copies = block.flightGroups;
        for (const auto& [k, ref] : references) {
            TFlightGroup& fg = copies[static_cast<std::size_t>(k)];
            const auto copied = std::lower_bound(block.sourceIndices.begin(),
                                                 block.sourceIndices.end(), ref.target);
            // A copied group's new index is have plus its position in the block. With 5 groups
            // present and groups 2 and 4 pasted, a reference to 4 sits at position 1 and becomes
            // 6.
            if (copied != block.sourceIndices.end() && *copied == ref.target)
                retarget(fg, ref, have + static_cast<int>(copied - block.sourceIndices.begin()));
            else if (const auto to = outsideTarget(ref.target))
                retarget(fg, ref, *to);
        }
        // One player's group: the target's stays.
        for (TFlightGroup& fg : copies)
            if (hasPlayer && fg.PlayerPosition() != 0) {
                fg.setPlayerPosition(0);
                ++done.playerMarksDropped;
            }
        mission.flightGroups.insert(mission.flightGroups.end(), copies.begin(), copies.end());
    } else {
        mission.messages.insert(mission.messages.end(), block.messages.begin(),
                                block.messages.end());
        // A message's references are not compared with sourceIndices, which hold message numbers
        // here; they change through outsideTarget or not at all.
        for (const auto& [k, ref] : references)
            if (const auto to = outsideTarget(ref.target)) {
                FlightGroupReference placed = ref;
                // k counts within the block, while retarget on the mission needs the index after
                // the append: with 3 messages present, the second pasted one is message 4.
                placed.holderIndex = have + k;
                retarget(mission, placed, *to);
            }
    }
    mission.syncCounts();
    if (report)
        *report = done;
    return true;
}

namespace {

template <class Record> bool appendCopies(std::vector<Record>& records, std::vector<int> indices) {
    indices = normalisedIndices(std::move(indices), static_cast<int>(records.size()));
    if (records.size() + indices.size() > static_cast<std::size_t>(kMaxEditorRecords))
        return false;
    // Copied out first because inserting a vector's own elements through its iterators is not
    // allowed: growing it can invalidate them.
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
    // Goes from the highest index down so the remaining ones stay right. For 1 and 3, erasing 1
    // first would move message 3 to position 2.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        mission.messages.erase(mission.messages.begin() + *it);
    mission.syncCounts();
}

} // namespace korvane
