/*
 * Tests what the briefing shows as text: which event holds a tag position at a given time, the
 * lines and the free row offered for positions, the lookup of strings in the 32-entry text table,
 * and the split of ticks into minutes, seconds and hundredths. The tables come from the scene
 * fixture's builders, and the position queries are compared with BuildBriefingScene or with fixed
 * values. Positions count from 1, while rows, scene arrays and text entries count from 0.
 */
#include "korvane/briefing/texts.h"

#include <gtest/gtest.h>

#include "korvane/briefing/scene_fixture.h"
#include "korvane/core/error.h"
#include "korvane/mission/mission_text.h"

namespace korvane {
namespace {

using namespace fixture;

// A table that exercises replacing, clearing and showing again in several positions.
TBriefingEventTable busyTable() {
    // Text position 2 is taken at 10, replaced at 20, cleared at 30 and shown again at 40. Flight
    // group position 1 is taken at 10, replaced at 15 and cleared at 35.
    return tableOf({textTag(10, 2, 0, 1, 1), fgTag(10, 1, 0), textTag(20, 2, 1, 2, 2),
                    fgTag(15, 1, 1), simple(30, EvClearTextTags), fgTag(30, 8, 1),
                    simple(35, EvClearBoxes), textTag(40, 2, 2, 3, 3), textTag(40, 8, 0, 4, 4),
                    fgTag(45, 4, 0), textTag(5, 5, 1, 0, 0)});
}

TEST(BriefingTagAt, AgreesWithTheSceneAtEveryTime) {
    const auto table = busyTable();
    const BriefingTexts tags = textsOf({"a", "b", "c"});
    // The range starts before the earliest event at 5 and ends after the latest at 45, so each
    // change is checked on both sides.
    for (int t = -1; t <= 60; ++t) {
        const auto s = BuildBriefingScene(table, tags, {}, t);
        for (int n = 1; n <= kTagPositions; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            EXPECT_EQ(TextTagEventAt(table, n, t), s.textTags[i].event) << t << " " << n;
            EXPECT_EQ(FlightGroupTagEventAt(table, n, t), s.flightGroupTags[i].event)
                << t << " " << n;
        }
    }
}

TEST(BriefingTagAt, PositionsOutsideOneToEightHoldNothing) {
    const auto table = busyTable();
    // Time 100 is past all the events, so -1 here comes from the position and not from the time.
    for (int n : {-1, 0, 9, 100}) {
        EXPECT_EQ(TextTagEventAt(table, n, 100), -1);
        EXPECT_EQ(FlightGroupTagEventAt(table, n, 100), -1);
    }
}

TEST(BriefingTagAt, PositionListsNameWhatIsShownOrUnused) {
    Mission m;
    m.flightGroups = {flightGroupAt("Alpha", 0, 0, 0), flightGroupAt("Beta", 1, 0, 0)};
    m.syncCounts();
    m.tags = textsOf({"first", "second"});
    // The table has an entry 31, though it is free, but no entry 77; that is why the two give
    // different lines below.
    m.events = tableOf({textTag(0, 1, 1, 0, 0), textTag(0, 3, 31, 0, 0), textTag(0, 4, 77, 0, 0),
                        fgTag(0, 1, 1), fgTag(0, 2, 5), fgTag(0, 3, -1)});
    const auto texts = textPositionLines(m.events, m.tags, 0);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "second");
    EXPECT_EQ(texts[1], "Unused");
    EXPECT_EQ(texts[2], ""); // a free entry still is the text shown there
    EXPECT_EQ(texts[3], "Unused");
    const auto tags = flightGroupTagPositionLines(m, 0, false);
    ASSERT_EQ(tags.size(), 8u);
    EXPECT_EQ(tags[0], flightGroupLine(m.flightGroups[1], m.header, false));
    EXPECT_EQ(tags[1], "Unused"); // names no flight group
    EXPECT_EQ(tags[2], "Unused");
    EXPECT_EQ(tags[7], "Unused");
}

// One table and time check both kinds of tag, because text and flight group positions are counted
// apart.
struct FreePositionCase {
    const char* name;
    std::vector<TBriefingEvent> events;
    int t;
    int text, flightGroup; // rows preselected
};

class BriefingFirstFreePosition : public ::testing::TestWithParam<FreePositionCase> {};

TEST_P(BriefingFirstFreePosition, IsTheFirstPositionWhereNothingShowsAtT) {
    const auto& c = GetParam();
    const auto table = tableOf(c.events);
    EXPECT_EQ(FirstFreeTextPosition(table, c.t), c.text);
    EXPECT_EQ(FirstFreeFlightGroupTagPosition(table, c.t), c.flightGroup);
}

// Takes all positions of both kinds at one time, which leaves no free one to find; the expected
// row then falls back to 0.
std::vector<TBriefingEvent> allPositionsAt(int time) {
    std::vector<TBriefingEvent> out;
    for (int n = 1; n <= kTagPositions; ++n) {
        out.push_back(textTag(time, n, 0, 0, 0));
        out.push_back(fgTag(time, n, 0));
    }
    return out;
}

// In FirstTwoInUse text positions 1 and 2 are held at time 10, so position 3, row 2, is free; only
// flight group position 1 is held, giving row 1. In ClearedPositionsAreFree the clears at 5 and 6
// free both kinds, and the text at 7 takes position 2 only, so row 0 is free again.
INSTANTIATE_TEST_SUITE_P(
    Tables, BriefingFirstFreePosition,
    ::testing::Values(
        FreePositionCase{"Empty", {}, 0, 0, 0},
        FreePositionCase{"FirstTwoInUse",
                         {textTag(0, 1, 0, 0, 0), textTag(5, 2, 0, 0, 0), fgTag(0, 1, 0)},
                         10,
                         2,
                         1},
        // A tag whose text or flight group names nothing still holds its position.
        FreePositionCase{"TagNamingNothing", {textTag(0, 1, 77, 0, 0), fgTag(0, 1, 300)}, 0, 1, 1},
        FreePositionCase{
            "LaterEventsDoNotCount", {textTag(50, 1, 0, 0, 0), fgTag(50, 1, 0)}, 10, 0, 0},
        FreePositionCase{"ClearedPositionsAreFree",
                         {textTag(0, 1, 0, 0, 0), fgTag(0, 1, 0), simple(5, EvClearTextTags),
                          simple(6, EvClearBoxes), textTag(7, 2, 0, 0, 0)},
                         10,
                         0,
                         0},
        FreePositionCase{"AllInUseSelectsTheFirst", allPositionsAt(0), 3, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BriefingFindText, UsesTheLastEqualEntryAndStoresNothingNew) {
    BriefingTexts strings{};
    // Two equal entries tell the search orders apart: the last match is 12, the first would be 7.
    strings[7] = {5, "Hello"};
    strings[12] = {5, "Hello"};
    const BriefingTexts before = strings;
    EXPECT_EQ(FindTextEntry(strings, "Hello"), 12);
    EXPECT_EQ(strings, before);
}

TEST(BriefingFindText, CaseCountsAndNewTextsTakeTheFirstFreeEntry) {
    BriefingTexts strings = textsOf({"a", "b", "c", "d", "hello"});
    // An entry in use beyond a gap shows that the first free entry, 5, is taken and not the one
    // behind the last used.
    strings[9] = {3, "old"};
    EXPECT_EQ(FindTextEntry(strings, "Hello"), 5);
    EXPECT_EQ(strings[5].Text, "Hello");
    EXPECT_EQ(strings[5].Length, 5);
    EXPECT_EQ(strings[4].Text, "hello");
    // A free entry's leftover text is released when it is reused.
    strings[6] = {0, "stale"};
    EXPECT_EQ(FindTextEntry(strings, "new one"), 6);
    EXPECT_EQ(strings[6], (TBriefingTextEntry{7, "new one"}));
}

TEST(BriefingFindText, FullTableChangesNothing) {
    BriefingTexts strings = textsOf(std::vector<std::string>(32, "used"));
    const BriefingTexts before = strings;
    // A full table refuses only texts it does not hold yet; "used" still resolves, to the last
    // equal entry, 31.
    EXPECT_EQ(FindTextEntry(strings, "new"), std::nullopt);
    EXPECT_EQ(strings, before);
    EXPECT_EQ(FindTextEntry(strings, "used"), 31);
}

TEST(BriefingFindText, TextsTooLongForTheLengthFieldAreRefused) {
    BriefingTexts strings{};
    // 65535 is the largest unsigned 16-bit length. One character more throws and must leave the
    // table as it was.
    EXPECT_THROW(FindTextEntry(strings, std::string(65536, 'x')), RangeError);
    EXPECT_EQ(strings, BriefingTexts{});
    EXPECT_EQ(FindTextEntry(strings, std::string(65535, 'x')), 0);
    EXPECT_EQ(strings[0].Length, 65535);
}

TEST(BriefingTimeDisplay, MinutesSecondsAndHundredths) {
    struct Case {
        int t;
        BriefingTimeText text;
    };
    // A second has 12 ticks and a minute 720: 9998 is 13 * 720 + 53 * 12 + 2, and 2 ticks are
    // 16.67 hundredths, shown as 17. Only the hundredths are padded to two digits, and a negative
    // time shows as zero.
    for (const Case& c : std::vector<Case>{{0, {"0", "0", "00"}},
                                           {8, {"0", "0", "67"}},
                                           {9998, {"13", "53", "17"}},
                                           {720, {"1", "0", "00"}},
                                           {725, {"1", "0", "42"}},
                                           {32767, {"45", "30", "58"}},
                                           {-5, {"0", "0", "00"}}})
        EXPECT_EQ(briefingTimeText(c.t), c.text) << c.t;
}

TEST(BriefingTimeDisplay, TheTwelveHundredths) {
    const std::vector<std::string> expected = {"00", "08", "17", "25", "33", "42",
                                               "50", "58", "67", "75", "83", "92"};
    // 12 * 7 is a whole number of seconds, so k alone decides the hundredths: k = 5 is 41.67,
    // rounded to 42.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(briefingTimeText(12 * 7 + k).hundredths, expected[static_cast<std::size_t>(k)]);
}

} // namespace
} // namespace korvane
