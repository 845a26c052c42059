/*
 * Copies flight groups, messages and single orders into blocks, turns the blocks into bytes and
 * back, and pastes them into other missions. The byte form is a four-byte mark, a kind, a two-byte
 * count, one two-byte source index per record and then the raw records, with low bytes first. The
 * source indices matter at paste time, because they show which references point at something that
 * was copied along and need a new number. Decoding gives no value for a damaged block, and a
 * refused paste returns false and leaves the mission as it was.
 */
#include "korvane/mission/record_block.h"

#include <gtest/gtest.h>

#include "korvane/mission/fg_references.h"
#include "mission/reference_fixture.h"

namespace korvane {
namespace {

using test::referenceMission;

// syncCounts brings the header's counts into line with the list after it is filled directly; the
// paste tests check both.
Mission withGroups(int n) {
    Mission m = Mission::makeNew();
    m.flightGroups.assign(static_cast<std::size_t>(n), TFlightGroup::makeDefault());
    m.syncCounts();
    return m;
}

TEST(RecordBlock, EncodesAndDecodesRecordsWhole) {
    Mission m = referenceMission();
    m.flightGroups[3].raw[0x120] = 0xFF; // bytes nobody reads travel too
    // The indices are given out of order and 9 lies past the last group; the block holds them
    // ascending, with 9 dropped.
    const RecordBlock ships = copyFlightGroups(m, {4, 3, 9});
    EXPECT_EQ(ships.sourceIndices, (std::vector<int>{3, 4}));
    const Bytes bytes = encodeBlock(ships);
    ASSERT_EQ(bytes.size(), 4u + 1 + 2 + 2 * 2 + 2 * TFlightGroup::Size);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "KVRB");
    EXPECT_EQ(bytes[4], 1);
    EXPECT_EQ(bytes[5], 2);
    const auto back = decodeBlock(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, ships);

    const RecordBlock messages = copyMessages(m, {0});
    const auto msgBack = decodeBlock(encodeBlock(messages));
    ASSERT_TRUE(msgBack.has_value());
    EXPECT_EQ(msgBack->kind, RecordKind::Messages);
    // The reference mission has a single message, so copying index 0 gives the same list as the
    // whole mission.
    EXPECT_EQ(msgBack->messages, m.messages);
}

// One way to damage a valid block. spoil changes the bytes in place, and name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct BadBlock {
    const char* name;
    std::function<void(Bytes&)> spoil;
};

class RecordBlockRefuses : public ::testing::TestWithParam<BadBlock> {};

// Each case starts from a good block of groups 0 and 1 and makes one change, so a refusal can be
// traced to that change.
TEST_P(RecordBlockRefuses, AnythingButOneWholeBlock) {
    Bytes bytes = encodeBlock(copyFlightGroups(referenceMission(), {0, 1}));
    GetParam().spoil(bytes);
    EXPECT_FALSE(decodeBlock(bytes).has_value());
}

// In this block byte 4 is the kind, bytes 5 and 6 the count, and bytes 7 to 10 the indices 0 and
// 1. Setting byte 6 to 0xFF makes the count 0xFF02, or 65282; clearing byte 9 makes the indices 0
// and 0; setting byte 10 to 1 turns the second index into 257.
INSTANTIATE_TEST_SUITE_P(
    Spoilt, RecordBlockRefuses,
    ::testing::Values(BadBlock{"Empty", [](Bytes& b) { b.clear(); }},
                      BadBlock{"Magic", [](Bytes& b) { b[0] = 'X'; }},
                      BadBlock{"Kind", [](Bytes& b) { b[4] = 4; }},
                      BadBlock{"NoRecords", [](Bytes& b) { b[5] = 0; }},
                      BadBlock{"CountPastTheData", [](Bytes& b) { b[5] = 3; }},
                      BadBlock{"HugeCount", [](Bytes& b) { b[6] = 0xFF; }},
                      BadBlock{"Truncated", [](Bytes& b) { b.pop_back(); }},
                      BadBlock{"TrailingByte", [](Bytes& b) { b.push_back(0); }},
                      BadBlock{"IndicesNotAscending", [](Bytes& b) { b[9] = 0; }},
                      BadBlock{"IndexPastAnyMission", [](Bytes& b) { b[10] = 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordBlock, PasteAppendsAndRenumbersGroupsThatNamedEachOther) {
    const Mission source = referenceMission();
    Mission target = withGroups(2);
    const Mission before = target;
    // Source groups 1, 3 and 4 land behind the target's two as 2, 3 and 4. Delta's arrival mother,
    // Bravo, therefore changes from 1 to 2, while numbers of groups left behind stay as they are.
    ASSERT_TRUE(pasteBlock(target, copyFlightGroups(source, {1, 3, 4})));
    ASSERT_EQ(target.flightGroupCount(), 5);
    EXPECT_EQ(target.header.NumFlightGroups(), 5);
    EXPECT_EQ(target.flightGroups[0], before.flightGroups[0]);
    EXPECT_EQ(target.flightGroups[2].Name(), "Bravo");
    const TFlightGroup& delta = target.flightGroups[3];
    EXPECT_EQ(delta.Name(), "Delta");
    EXPECT_EQ(delta.Arrival1().Param(), 4) << "Echo's copy";
    EXPECT_EQ(delta.ArrivalMother(), 2) << "Bravo's copy";
    EXPECT_EQ(delta.Arrival2().Param(), 0) << "Alpha was not copied: kept";
    EXPECT_EQ(delta.Departure().Param(), 2) << "Charlie was not copied: kept";
    EXPECT_EQ(delta.AltDepartureMother(), 2) << "not a reference";
    EXPECT_EQ(target.flightGroups[4].Departure().Param(), 2);
    EXPECT_EQ(target.messages, before.messages);
    EXPECT_TRUE(target.events == before.events);
}

// Order 2 of group 2: targets naming group 2 itself follow the order to the group it is
// pasted into; a target naming another group, or a byte of another category, stays.
TEST(RecordBlock, AnOrderTravelsWholeAndItsSelfTargetsFollowIt) {
    TOrder o;
    o.setOrder(13);
    o.setOrdUnk4(0x44);
    o.setTargetDepend(1, depend::FlightGroup);
    o.setTargetParam(1, 2);
    o.setTargetDepend(2, depend::FlightGroup);
    o.setTargetParam(2, 1);
    // Same number as the self targets but another category, so a paste that looked at the number
    // alone would wrongly change it.
    o.setTargetDepend(3, 2); // a craft type: 2 names no flight group
    o.setTargetParam(3, 2);
    o.setTargetDepend(4, depend::FlightGroup);
    o.setTargetParam(4, 2);
    const RecordBlock block = copyOrder(o, 2);
    const Bytes bytes = encodeBlock(block);
    ASSERT_EQ(bytes.size(), 4u + 1 + 2 + 2 + TOrder::Size);
    EXPECT_EQ(bytes[4], 3);
    const auto back = decodeBlock(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, block);

    const std::optional<TOrder> into7 = pastedOrder(*back, 7);
    ASSERT_TRUE(into7.has_value());
    // Only targets 1 and 4 differ from the source order; comparing the raw bytes shows that all
    // else, setOrdUnk4's value included, came through unchanged.
    TOrder expected = o;
    expected.setTargetParam(1, 7);
    expected.setTargetParam(4, 7);
    EXPECT_EQ(into7->raw, expected.raw);
    EXPECT_EQ(pastedOrder(*back, 2)->raw, o.raw) << "back into its own group";

    // A block of another kind gives no order.
    EXPECT_FALSE(pastedOrder(copyFlightGroups(referenceMission(), {0}), 1).has_value());
    // The mission's Paste takes flight groups and messages only.
    Mission m = referenceMission();
    const Mission before = m;
    EXPECT_FALSE(pasteBlock(m, block));
    EXPECT_EQ(m, before);
}

TEST(RecordBlock, MessagesPasteAsTheyWere) {
    Mission target = withGroups(1);
    ASSERT_TRUE(pasteBlock(target, copyMessages(referenceMission(), {0})));
    ASSERT_EQ(target.messageCount(), 1);
    EXPECT_EQ(target.header.NumMessages(), 1);
    // The parameter stays 4 although the target has only one group: pasted messages are not
    // renumbered.
    EXPECT_EQ(target.messages[0].Condition1().Param(), 4);
}

// A mission holds at most 255 groups. 254 + 2 would be 256, so the whole paste is refused rather
// than cut short, while 253 + 2 just fits.
TEST(RecordBlock, PastePastTheLimitChangesNothing) {
    const RecordBlock two = copyFlightGroups(referenceMission(), {0, 1});
    Mission full = withGroups(254);
    const Mission before = full;
    EXPECT_FALSE(pasteBlock(full, two));
    EXPECT_TRUE(full == before);
    Mission fits = withGroups(253);
    EXPECT_TRUE(pasteBlock(fits, two));
    EXPECT_EQ(fits.flightGroupCount(), 255);
}

TEST(RecordBlock, DeleteMessagesTakesTheSetOut) {
    Mission m = Mission::makeNew();
    for (const char* text : {"a", "b", "c", "d"}) {
        TMissionMessage msg;
        msg.setText(text);
        m.messages.push_back(msg);
    }
    m.syncCounts();
    // Indices refer to the list before anything is removed and may come in any order; 7 is past
    // the end and is ignored. Taking out 3 and 1 leaves "a" and "c".
    deleteMessages(m, {3, 1, 7});
    ASSERT_EQ(m.messageCount(), 2);
    EXPECT_EQ(m.header.NumMessages(), 2);
    EXPECT_EQ(m.messages[0].Text(), "a");
    EXPECT_EQ(m.messages[1].Text(), "c");
}

} // namespace
} // namespace korvane
