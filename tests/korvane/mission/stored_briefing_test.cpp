// A briefing this editor cannot unpack whole is saved as it was read until it is edited,
// so a mission with an event code the editor does not know comes back byte for byte.
#include <gtest/gtest.h>

#include "korvane/mission/tie_fixture.h"

namespace korvane {
namespace {
using namespace test;

using Words = std::vector<std::int16_t>;

struct StoredCase {
    const char* name;
    Words words;         // the first event words; the rest of the 400 are 0
    std::uint16_t count; // EventWordCount as stored
    Words extra = {};    // words placed from word 390 on, past any stream here
    bool cut = false;    // whether opening warns that the briefing was cut
};

Bytes missionWith(const StoredCase& c) {
    FileSpec f = fullFixture(2, 1);
    TBriefing b;
    b.setBriefingLength(500);
    for (std::size_t i = 0; i < c.words.size(); ++i)
        b.setEventWord(static_cast<int>(i), c.words[i]);
    for (std::size_t i = 0; i < c.extra.size(); ++i)
        b.setEventWord(390 + static_cast<int>(i), c.extra[i]);
    b.setEventWordCount(c.count);
    f.briefing.assign(b.raw.begin(), b.raw.end());
    return build(f);
}

class StoredBriefing : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredBriefing, ComesBackByteForByteUntilEdited) {
    const StoredCase& c = GetParam();
    const Bytes in = missionWith(c);
    std::vector<std::string> warnings;
    Mission m = readMission(in, &warnings);
    EXPECT_EQ(warnings.size(), c.cut ? 1u : 0u);
    EXPECT_TRUE(BriefingUnedited(m.briefing, m.events));
    EXPECT_EQ(writeMission(m), in);

    // What an edit would drop is asked about first.
    const auto loss = BriefingEditLoss(m.briefing, m.events);
    ASSERT_TRUE(loss.has_value());
    EXPECT_NE(loss->find("Edit the briefing?"), std::string::npos) << *loss;
    if (c.cut) {
        EXPECT_EQ(loss->rfind(warnings[0], 0), 0u) << *loss;
    }

    // A new length and options are no edit of the events: only their words change.
    Mission timed = m;
    timed.events.BriefingLength = 777;
    timed.events.Option2 = -2;
    EXPECT_EQ(BriefingEditLoss(timed.briefing, timed.events), loss);
    Bytes expected = in;
    const std::size_t brf = HeaderSize + 2 * FlightGroupSize + MessageSize + GlobalGoalsSize;
    putU16(expected, brf, 777);
    putU16(expected, brf + 4, 0xFFFE);
    EXPECT_EQ(writeMission(timed), expected);

    // An edit packs the table: what it could not hold is gone, and the file reads whole.
    const TBriefingEventTable before = m.events;
    ASSERT_TRUE(InsertBriefingEvent(m.events, {100, EvStopPoint}));
    EXPECT_FALSE(BriefingUnedited(m.briefing, m.events));
    EXPECT_EQ(BriefingEditLoss(m.briefing, m.events), std::nullopt);
    const Bytes edited = writeMission(m);
    EXPECT_NE(edited, in);
    warnings.clear();
    const Mission back = readMission(edited, &warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(back.events.EventCount, before.EventCount + 1);
    EXPECT_EQ(BriefingEditLoss(back.briefing, back.events), std::nullopt);
    EXPECT_EQ(writeMission(m), edited) << "the packed section is now the stored one";
}

INSTANTIATE_TEST_SUITE_P(
    Sections, StoredBriefing,
    ::testing::Values(
        // Events after a code without an argument count.
        StoredCase{"UnknownCodeMidStream",
                   {0, EvMoveMap, 1, 2, 5, 26, 7, 7, 9, EvStopPoint, 9999, EvEndMarker},
                   12,
                   {},
                   true},
        StoredCase{
            "CodePastTheTable", {0, EvMoveMap, 1, 2, 5, 300, 9999, EvEndMarker}, 8, {}, true},
        StoredCase{"NegativeCode", {0, EvMoveMap, 1, 2, 5, -1}, 6, {}, true},
        // Words the packing would clear.
        StoredCase{"WordsAfterTheStream", {0, EvMoveMap, 1, 2, 9999, EvEndMarker}, 6, {77, -1}},
        StoredCase{"CountEndsInsideAnEvent", {0, EvMoveMap, 1, 2, 9999, EvEndMarker}, 5},
        StoredCase{"CountPast400", {0, EvMoveMap, 1, 2}, 401, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredBriefing, AValidSectionHasNothingToLose) {
    const Bytes in = build(fullFixture(1, 1));
    Mission m = readMission(in);
    EXPECT_EQ(BriefingEditLoss(m.briefing, m.events), std::nullopt);
    const TBriefingEventTable original = m.events;
    ASSERT_TRUE(InsertBriefingEvent(m.events, {100, EvStopPoint}));
    const Bytes out = writeMission(m);
    EXPECT_EQ(readMission(out).events.Events, m.events.Events);
    // The edit taken back: the table packs to the bytes first read.
    m.events = original;
    EXPECT_EQ(writeMission(m), in);
}

} // namespace
} // namespace korvane
