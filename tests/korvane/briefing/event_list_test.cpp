/*
 * Checks the wording and the counting of the lines that describe briefing events. One group
 * formats single events through eventListLine; the others fill a TBriefingEventTable, set
 * EventCount by hand and compare the entries, lines and count read from it. Slots at or past
 * EventCount do not take part, so each test must set the count after filling the slots.
 */
#include "case_name.h"
#include "korvane/briefing/event_list.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct LineCase {
    TBriefingEvent event;
    const char* line;
};

class EventListLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(EventListLine, IsWordedByType) {
    EXPECT_EQ(eventListLine(GetParam().event), GetParam().line);
}

// Initialisers run time, type, tag, X, Y, colour, while a text tag line prints the colour before X
// and Y. Pos is the type's offset from the first of its kind plus one, so EvFlightGroupTag1 + 2
// gives Pos: 3. Arguments a type does not use, such as 4 to 7 on the stop point, leave no trace.
INSTANTIATE_TEST_SUITE_P(
    Types, EventListLine,
    ::testing::Values(
        LineCase{{12, EvStopPoint, 4, 5, 6, 7}, "12 : Stop Point"},
        LineCase{{0, EvTitleText, 3}, "0 : Title Text  Str: 3"},
        LineCase{{7, EvCaptionText, -2}, "7 : Caption Text  Str: -2"},
        LineCase{{0, EvMoveMap, 0, 0, 0, 0}, "0 : Move Map  X: 0 Y: 0"},
        LineCase{{0, EvZoomMap, 0, 48, 48, 0}, "0 : Zoom Map  X: 48 Y: 48"},
        LineCase{{-5, EvMoveMap, 0, -32768, 32767, 0}, "-5 : Move Map  X: -32768 Y: 32767"},
        LineCase{{30, EvClearBoxes}, "30 : Clear Boxes"},
        LineCase{{120, EvFlightGroupTag1 + 2, 4}, "120 : Flight Group Tag  FG: 4 Pos: 3"},
        LineCase{{1, EvFlightGroupTag1, 0}, "1 : Flight Group Tag  FG: 0 Pos: 1"},
        LineCase{{1, EvFlightGroupTag8, 300}, "1 : Flight Group Tag  FG: 300 Pos: 8"},
        LineCase{{44, EvClearTextTags}, "44 : Clear Text Tags"},
        LineCase{{5, EvTextTag8, 2, 100, -300, 7},
                 "5 : Text Tag  Str: 2 Pos: 8 Color: 7 X: 100 Y: -300"},
        LineCase{{10001, EvTextTag1, 0, 1, 2, -1},
                 "10001 : Text Tag  Str: 0 Pos: 1 Color: -1 X: 1 Y: 2"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.line);
    }));

TEST(EventList, OnlyTypes3To25AreListedInTableOrder) {
    TBriefingEventTable t;
    const std::vector<TBriefingEvent> events{
        {0, EvMoveMap},      {0, 2},      {0, EvStopPoint}, {9999, EvEndMarker},
        {10000, EvTextTag8}, {10001, 26}, {10002, -1}};
    for (std::size_t i = 0; i < events.size(); ++i)
        t.Events[i] = events[i];
    t.EventCount = static_cast<std::int16_t>(events.size());
    const auto entries = eventListEntries(t);
    ASSERT_EQ(entries.size(), 3u);
    // An entry's index is its slot in the table, not its row in the list: the stop point is row 1
    // but slot 2.
    EXPECT_EQ(entries[0].index, 0);
    EXPECT_EQ(entries[1].index, 2);
    EXPECT_EQ(entries[2].index, 4);
    EXPECT_EQ(entries[2].line, "10000 : Text Tag  Str: 0 Pos: 8 Color: 0 X: 0 Y: 0");
    EXPECT_EQ(eventListLine({0, EvEndMarker}), "");
    EXPECT_EQ(eventListCount(t), 6);
}

TEST(EventList, DefaultBriefingListsTwoLines) {
    const auto t = DefaultBriefingTable();
    EXPECT_EQ(eventListLines(t),
              (std::vector<std::string>{"0 : Move Map  X: 0 Y: 0", "0 : Zoom Map  X: 48 Y: 48"}));
    EXPECT_EQ(eventListCount(t), 2);
}

TEST(EventList, CountIgnoresEventsPastTheTable) {
    TBriefingEventTable t;
    EXPECT_EQ(eventListCount(t), 0);
    EXPECT_TRUE(eventListLines(t).empty());
    t.Events[0] = {0, EvStopPoint};
    t.EventCount = 1;
    EXPECT_EQ(eventListCount(t), 1);
    // Slot 0 still holds the stop point here, so a negative count has to read as an empty table.
    t.EventCount = -3;
    EXPECT_EQ(eventListCount(t), 0);
    EXPECT_TRUE(eventListEntries(t).empty());
}

} // namespace
} // namespace korvane
