/*
 * Checks how records travel between missions as one block of bytes. A copy function gathers flight
 * groups, messages or an order into a RecordBlock, encodeBlock and decodeBlock carry it through
 * the bytes, and pasteBlock or pastedOrder puts it into the target. References among the copied
 * groups are renumbered to the copies. Those to groups left behind are kept as numbers or, under
 * the SameGroup rule, looked up by name, craft and IFF. Decoding and pasting refuse as a whole, so
 * a failed call leaves nothing half done.
 */
#include "korvane/mission/record_block.h"

#include <gtest/gtest.h>

#include "korvane/mission/fg_references.h"
#include "korvane/mission/reference_fixture.h"

namespace korvane {
namespace {

using test::referenceMission;

Mission withGroups(int n) {
    Mission m = Mission::makeNew();
    m.flightGroups.assign(static_cast<std::size_t>(n), TFlightGroup::makeDefault());
    m.syncCounts();
    return m;
}

TEST(RecordBlock, EncodesAndDecodesRecordsWhole) {
    Mission m = referenceMission();
    m.flightGroups[3].raw[0x120] = 0xFF; // bytes nobody reads travel too
    // The indices come unsorted and with one the mission lacks; the block holds them in ascending
    // order without the 9.
    RecordBlock ships = copyFlightGroups(m, {4, 3, 9});
    EXPECT_EQ(ships.sourceIndices, (std::vector<int>{3, 4}));
    // Delta and Echo name Alpha, Bravo and Charlie, which stay behind.
    EXPECT_EQ(ships.outside, (std::vector<OutsideGroup>{
                                 {0, "Alpha", 1, 0}, {1, "Bravo", 1, 0}, {2, "Charlie", 1, 0}}));
    // Sets a byte of the source id, so that the comparison after decoding also shows that the id
    // travels.
    ships.source[0] = 7;
    const Bytes bytes = encodeBlock(ships);
    // Four bytes of magic, one of kind, two of count, two for each index, the records, then a tail
    // of 16 bytes of source id, a two-byte count and 16 bytes for each outside group. With two
    // groups the records start at offset 11.
    ASSERT_EQ(bytes.size(), 4u + 1 + 2 + 2 * 2 + 2 * TFlightGroup::Size + 16 + 2 + 3 * 16);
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
    EXPECT_EQ(msgBack->messages, m.messages);
}

struct BadBlock {
    const char* name;
    std::function<void(Bytes&)> spoil;
};

class RecordBlockRefuses : public ::testing::TestWithParam<BadBlock> {};

TEST_P(RecordBlockRefuses, AnythingButOneWholeBlock) {
    // Groups 0 and 1 give known offsets to spoil: kind at 4, count at 5 and 6, the first index at
    // 7 and 8, the second at 9 and 10, low byte first.
    Bytes bytes = encodeBlock(copyFlightGroups(referenceMission(), {0, 1}));
    GetParam().spoil(bytes);
    EXPECT_FALSE(decodeBlock(bytes).has_value());
}

// Each row breaks one rule. A high count byte of 0xFF claims 2 + 255 * 256 = 65282 records, more
// than the data holds. Zeroing byte 9 makes both indices 0, which is not ascending, and a 1 in
// byte 10 turns index 1 into 257. Kind 4 is one past the order's 3, and a byte too many is refused
// just as one too few is.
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
    // Two groups stand in the target, so the copies of 1, 3 and 4 become 2, 3 and 4. Bravo's new
    // number is 2, and references to it from Delta and Echo change from 1 to 2. Delta's reference
    // to Charlie was 2 and stays 2, though that number now belongs to Bravo's copy.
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
    // A byte that plays no part in pasting, set so that the raw comparison below shows the record
    // travels whole.
    o.setOrdUnk4(0x44);
    o.setTargetDepend(1, depend::FlightGroup);
    o.setTargetParam(1, 2);
    o.setTargetDepend(2, depend::FlightGroup);
    o.setTargetParam(2, 1);
    o.setTargetDepend(3, 2); // a craft type: 2 names no flight group
    o.setTargetParam(3, 2);
    o.setTargetDepend(4, depend::FlightGroup);
    o.setTargetParam(4, 2);
    const RecordBlock block = copyOrder(Mission::makeNew(), 2, o);
    const Bytes bytes = encodeBlock(block);
    // There is no tail here: the new mission has no groups to describe as outside ones and no
    // source id was set. What is left is magic, kind, count, one index and the order.
    ASSERT_EQ(bytes.size(), 4u + 1 + 2 + 2 + TOrder::Size);
    EXPECT_EQ(bytes[4], 3);
    const auto back = decodeBlock(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, block);

    // Targets 1 and 4 named group 2, the order's own, and become 7. Target 2 names group 1 and
    // target 3 is of another category, so both keep their bytes.
    const std::optional<TOrder> into7 = pastedOrder(*back, 7);
    ASSERT_TRUE(into7.has_value());
    TOrder expected = o;
    expected.setTargetParam(1, 7);
    expected.setTargetParam(4, 7);
    EXPECT_EQ(into7->raw, expected.raw);
    EXPECT_EQ(pastedOrder(*back, 2)->raw, o.raw) << "back into its own group";

    // A block of another kind yields no order, so the result has to be tested before it is read.
    EXPECT_FALSE(pastedOrder(copyFlightGroups(referenceMission(), {0}), 1).has_value());
    // The mission's Paste takes flight groups and messages only.
    Mission m = referenceMission();
    const Mission before = m;
    EXPECT_FALSE(pasteBlock(m, block));
    EXPECT_EQ(m, before);
}

// From another mission, the other groups an order's targets name are looked for by name,
// craft and IFF when the user says so, as Paste does for flight groups.
TEST(RecordBlock, AnOrdersOtherTargetsFollowTheRuleOfPaste) {
    Mission from = withGroups(3);
    from.flightGroups[1].setName("Beta");
    from.flightGroups[1].setCraftType(5);
    from.flightGroups[2].setName("Lone");
    TOrder o;
    o.setTargetDepend(1, depend::FlightGroup);
    o.setTargetParam(1, 1);
    o.setTargetDepend(2, depend::FlightGroup);
    o.setTargetParam(2, 2);
    o.setTargetDepend(3, depend::FlightGroup);
    o.setTargetParam(3, 0); // itself
    const RecordBlock block = copyOrder(from, 0, o);
    // Target 3 names the order's own group and is not counted as outside, which leaves Beta and
    // Lone.
    ASSERT_EQ(block.outside.size(), 2u);
    EXPECT_EQ(block.outside[0].name, "Beta");
    EXPECT_EQ(outsideReferences(block).references, 2);
    const auto back = decodeBlock(encodeBlock(block));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, block);

    Mission into = withGroups(4);
    into.flightGroups[3].setName("Beta");
    into.flightGroups[3].setCraftType(5);
    PasteReport report;
    // Beta is group 1 in the source and 3 here, so target 1 becomes 3. Lone has no counterpart and
    // its target is set to no group. The order's own group 0 becomes 2, the group it is pasted
    // into, without any search, so the report counts one match and one miss.
    const auto same = pastedOrder(block, 2, &into, OutsideRule::SameGroup, &report);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(same->targetParam(1), 3);
    EXPECT_EQ(same->targetParam(2), kNoFlightGroup) << "no Lone here";
    EXPECT_EQ(same->targetParam(3), 2);
    EXPECT_EQ(report.matched, 1);
    EXPECT_EQ(report.unmatched, 1);
    // Under Keep the numbers stay as they were, even though group 1 of this mission is not Beta;
    // the order's own group is still followed.
    const auto kept = pastedOrder(block, 2, &into, OutsideRule::Keep);
    EXPECT_EQ(kept->targetParam(1), 1);
    EXPECT_EQ(kept->targetParam(2), 2);
}

TEST(RecordBlock, ABlockWithoutItsSourceDecodesWithNone) {
    // As an editor that did not say where records came from puts them on the clipboard.
    RecordBlock ships = copyFlightGroups(referenceMission(), {3});
    Bytes bytes = encodeBlock(ships);
    // Cuts off the whole tail: source id, count and outside groups. A block may end right after
    // its records.
    bytes.resize(bytes.size() - 16 - 2 - 16 * ships.outside.size());
    const auto back = decodeBlock(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->flightGroups, ships.flightGroups);
    EXPECT_TRUE(back->outside.empty());
    EXPECT_EQ(back->source, MissionId{});
    EXPECT_EQ(encodeBlock(*back), bytes) << "written again as it was";
    // Outside groups out of order are no block, nor a name with bytes after its end, nor
    // a tail that says nothing.
    Bytes tail = encodeBlock(ships);
    tail[tail.size() - 1] = 'x';
    EXPECT_FALSE(decodeBlock(tail).has_value());
    tail = bytes;
    // Adds 18 zero bytes, an empty source id and a count of 0. The encoder writes no tail in that
    // case, so refusing this one leaves a single form for the same block.
    tail.resize(bytes.size() + 18, 0);
    EXPECT_FALSE(decodeBlock(tail).has_value());
    bytes = encodeBlock(ships);
    ASSERT_GE(ships.outside.size(), 2u);
    // The outside groups end the block, so counting back from the end finds the first. Its number
    // starts the entry, and 200 puts it after the second one's.
    const std::size_t firstOutside = bytes.size() - 16 * ships.outside.size();
    bytes[firstOutside] = 200;
    EXPECT_FALSE(decodeBlock(bytes).has_value());
}

// A target of the groups Delta's and Echo's references name: Alpha twice (so none is
// the one), Bravo of another craft, Charlie as it was.
Mission targetForOutside() {
    Mission m = withGroups(5);
    const char* names[] = {"Alpha", "Charlie", "Bravo", "Alpha", "Bravo"};
    for (int i = 0; i < 5; ++i) {
        m.flightGroups[static_cast<std::size_t>(i)].setName(names[i]);
        // Craft 1 and the default IFF are what the copied references expect, so a group matches
        // here unless its name, craft or IFF is changed.
        m.flightGroups[static_cast<std::size_t>(i)].setCraftType(1);
    }
    m.flightGroups[2].setCraftType(2); // not Bravo's craft
    m.flightGroups[4].setIff(3);       // not Bravo's IFF
    return m;
}

TEST(RecordBlock, OutsideReferencesFollowTheRuleOfThePaste) {
    const Mission source = referenceMission();
    // Delta's arrival 1 names Echo, which is in the block, so it is not among the outside
    // references.
    const RecordBlock block = copyFlightGroups(source, {3, 4}); // Delta, Echo
    const OutsideReferences outside = outsideReferences(block);
    // Delta: arrival 2 (Alpha), departure (Charlie), arrival mother (Bravo), alternate
    // arrival mother (Alpha), order 1 target 1 (Charlie), order 3 target 4 (Alpha); Echo:
    // departure (Bravo).
    EXPECT_EQ(outside.references, 7);
    EXPECT_EQ(outside.groups, 3);

    // Five groups are there already, so Delta becomes 5 and Echo 6. Keep searches for nothing,
    // hence neither matches nor misses in the report.
    Mission kept = targetForOutside();
    PasteReport report;
    ASSERT_TRUE(pasteBlock(kept, block, OutsideRule::Keep, &report));
    EXPECT_EQ(kept.flightGroups[5].Arrival2().Param(), 0);
    EXPECT_EQ(kept.flightGroups[5].Departure().Param(), 2);
    EXPECT_EQ(kept.flightGroups[5].Arrival1().Param(), 6) << "Echo's copy";
    EXPECT_EQ(report.matched + report.unmatched, 0);

    Mission matched = targetForOutside();
    ASSERT_TRUE(pasteBlock(matched, block, OutsideRule::SameGroup, &report));
    const TFlightGroup& delta = matched.flightGroups[5];
    EXPECT_EQ(delta.Arrival1().Param(), 6) << "Echo's copy, as before";
    EXPECT_EQ(delta.Arrival2().Param(), kNoFlightGroup) << "two Alphas: none is the one";
    EXPECT_EQ(delta.Departure().Param(), 1) << "the one Charlie";
    EXPECT_EQ(delta.ArrivalMother(), kNoFlightGroup) << "no Bravo of that craft and IFF";
    EXPECT_EQ(matched.flightGroups[6].Departure().Param(), kNoFlightGroup);
    // The two matches are Delta's references to Charlie. The five misses are three to Alpha and
    // two to Bravo, which together make the seven counted above.
    EXPECT_EQ(report.matched, 2);
    EXPECT_EQ(report.unmatched, 5);
}

TEST(RecordBlock, MessagesPastedElsewhereFindTheirGroupsByName) {
    // No flight groups travel with messages, so both conditions point outside the block.
    const RecordBlock block = copyMessages(referenceMission(), {0}); // Echo, Bravo
    EXPECT_EQ(outsideReferences(block).references, 2);
    Mission target = withGroups(2);
    target.flightGroups[1].setName("Echo");
    target.flightGroups[1].setCraftType(1);
    ASSERT_TRUE(pasteBlock(target, block, OutsideRule::SameGroup));
    EXPECT_EQ(target.messages[0].Condition1().Param(), 1);
    EXPECT_EQ(target.messages[0].Condition2().Param(), kNoFlightGroup);
}

TEST(RecordBlock, APastedPlayerGroupLosesItsMarkWhereThereIsOne) {
    const RecordBlock bravo = copyFlightGroups(referenceMission(), {1});
    // Without a player mark on the copied group the checks below would prove nothing, so the test
    // stops here if the reference mission changes.
    ASSERT_NE(bravo.flightGroups[0].PlayerPosition(), 0);
    Mission none = withGroups(1);
    PasteReport report;
    ASSERT_TRUE(pasteBlock(none, bravo, OutsideRule::Keep, &report));
    EXPECT_NE(none.flightGroups[1].PlayerPosition(), 0) << "no player yet: it keeps the mark";
    EXPECT_EQ(report.playerMarksDropped, 0);
    // The first paste made group 1 the player's, so the same block now meets a mission that has
    // one. The new copy loses its mark and the report counts it.
    ASSERT_TRUE(pasteBlock(none, bravo, OutsideRule::Keep, &report));
    EXPECT_EQ(none.flightGroups[2].PlayerPosition(), 0);
    EXPECT_NE(none.flightGroups[1].PlayerPosition(), 0) << "the target's player stays";
    EXPECT_EQ(report.playerMarksDropped, 1);
}

TEST(RecordBlock, MessagesPasteAsTheyWere) {
    Mission target = withGroups(1);
    ASSERT_TRUE(pasteBlock(target, copyMessages(referenceMission(), {0})));
    ASSERT_EQ(target.messageCount(), 1);
    EXPECT_EQ(target.header.NumMessages(), 1);
    // With no rule given the number is kept, even though this target has one group and 4 is past
    // its end.
    EXPECT_EQ(target.messages[0].Condition1().Param(), 4);
}

TEST(RecordBlock, PastePastTheLimitChangesNothing) {
    const RecordBlock two = copyFlightGroups(referenceMission(), {0, 1});
    // 254 and 2 make 256, one over the limit of 255. One of the two would still fit, yet neither
    // is added; from 253 both go in.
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
    // The indices are unsorted, 7 does not exist and is passed over, and the others mean positions
    // before the call. Taking out 1 first and then looking for 3 in the shortened list would leave
    // "d" behind.
    deleteMessages(m, {3, 1, 7});
    ASSERT_EQ(m.messageCount(), 2);
    EXPECT_EQ(m.header.NumMessages(), 2);
    EXPECT_EQ(m.messages[0].Text(), "a");
    EXPECT_EQ(m.messages[1].Text(), "c");
}

} // namespace
} // namespace korvane
