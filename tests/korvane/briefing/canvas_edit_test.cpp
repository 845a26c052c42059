/*
 * Checks the edits behind the briefing's tools, which change an event table and, for texts, a
 * table of strings, and in many cases report a BriefingEdit. Events are compared by index, because
 * among events of the same time and type the later one decides what is shown. Where the picture
 * matters, the edited table goes through BuildBriefingScene, and for dragging also through the
 * geometry and the hit test. Refused edits are checked against the table as it was before. The
 * last tests convert a length between ticks and its minutes, seconds and hundredths.
 */
#include "korvane/briefing/canvas_edit.h"

#include <gtest/gtest.h>

#include <functional>

#include "case_name.h"
#include "korvane/briefing/hit_test.h"
#include "korvane/briefing/scene_fixture.h"
#include "korvane/briefing/texts.h"
#include "korvane/core/error.h"

namespace korvane {
namespace {

using namespace fixture;

TEST(BriefingZoomMove, SliderValuesComeFromTheLastEventAtOrBeforeT) {
    const auto table = tableOf({simple(0, EvZoomMap, 0, 48, 48), simple(0, EvMoveMap, 0, 5, 6),
                                simple(10, EvZoomMap, 0, 20, 30), simple(10, EvZoomMap, 0, 21, 31),
                                simple(50, EvMoveMap, 0, -7, -8)});
    // With no event of the kind in the table, both values fall back to 1.
    EXPECT_EQ(currentZoom(TBriefingEventTable{}, 100), (SliderPair{1, 1}));
    EXPECT_EQ(currentMapCentre(TBriefingEventTable{}, 100), (SliderPair{1, 1}));
    // At 9 the zoom from 0 still holds. Two zooms share time 10, and the one later in the table,
    // {21, 31}, counts.
    EXPECT_EQ(currentZoom(table, 9), (SliderPair{48, 48}));
    EXPECT_EQ(currentZoom(table, 10), (SliderPair{21, 31}));
    EXPECT_EQ(currentMapCentre(table, 49), (SliderPair{5, 6}));
    EXPECT_EQ(currentMapCentre(table, 50), (SliderPair{-7, -8}));
}

TEST(BriefingZoomMove, ZoomTwiceAtOneTimeLeavesTheSecond) {
    TBriefingEventTable table = DefaultBriefingTable();
    ASSERT_EQ(zoomMap(table, 100, 20, 30), BriefingEdit::Done);
    // The default table is two events and the end marker, so the new event goes in at index 2,
    // before the marker.
    EXPECT_EQ(eventsOf(table)[2], (TBriefingEvent{100, EvZoomMap, 0, 20, 30, 0}));
    ASSERT_EQ(zoomMap(table, 100, 25, 25), BriefingEdit::Done);
    const auto events = eventsOf(table);
    // Still four events: the second zoom replaced the first instead of standing beside it.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], (TBriefingEvent{100, EvZoomMap, 0, 25, 25, 0}));
    EXPECT_EQ(events[3].EventType, EvEndMarker);
    // Replacing goes by type as well as time, so the move leaves the zoom of 100 alone and lands
    // behind it at index 3. Its values fit a signed 16-bit field, while 40000 below does not.
    ASSERT_EQ(moveMap(table, 100, -32767, 32767), BriefingEdit::Done);
    EXPECT_EQ(eventsOf(table)[3], (TBriefingEvent{100, EvMoveMap, 0, -32767, 32767, 0}));
    EXPECT_THROW(moveMap(table, 100, 40000, 0), RangeError);
}

TEST(BriefingZoomMove, PreviewDecidesThePictureWithoutTouchingTheTable) {
    const auto table = tableOf({simple(0, EvZoomMap, 0, 48, 48), simple(100, EvZoomMap, 0, 10, 10),
                                simple(200, EvMoveMap, 0, 3, 3)});
    // The preview is a separate table with one event more, so a picture can be drawn from it while
    // the real table stays as it is. Unlike zoomMap it keeps the zoom already at 100; the added
    // one stands behind it and therefore wins in the scene.
    const auto zoom = previewTable(table, 100, kZoomPreviewMessage, 77, 88);
    ASSERT_TRUE(zoom);
    // After both events of time 100, duplicates kept.
    EXPECT_EQ(zoom->EventCount, 4);
    EXPECT_EQ(zoom->Events[2], (TBriefingEvent{100, EvZoomMap, 0, 77, 88, 0}));
    EXPECT_EQ(zoom->Events[1], table.Events[1]);
    const auto s = BuildBriefingScene(*zoom, {}, {}, 100);
    EXPECT_EQ(s.zoomX, 77);
    EXPECT_EQ(s.zoomY, 88);
    const auto move = previewTable(table, 100, kMovePreviewMessage, -9, 9);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->Events[2], (TBriefingEvent{100, EvMoveMap, 0, -9, 9, 0}));
    // There is no preview when the table has no room for the extra event, so a caller has to
    // handle nullopt.
    EXPECT_EQ(previewTable(fullTable(), 0, kZoomPreviewMessage, 1, 1), std::nullopt);
}

TEST(BriefingTitleCaption, FindsOrStoresTheStringThenInserts) {
    TBriefingEventTable table = DefaultBriefingTable();
    BriefingTexts strings = textsOf({"s0", "s1", "s2", "s3", "s4"});
    // The title below must name 12, the last of the two equal entries, and not store a third.
    strings[7] = {4, "Same"};
    strings[12] = {4, "Same"};
    ASSERT_EQ(setTitleText(table, strings, 30, "Same"), BriefingEdit::Done);
    EXPECT_EQ(eventsOf(table)[2], (TBriefingEvent{30, EvTitleText, 12, 0, 0, 0}));
    // Entries 0 to 4 are in use, so the new string goes to 5. The caption does not replace the
    // title at the same time, because their types differ.
    ASSERT_EQ(setCaptionText(table, strings, 30, ">New caption"), BriefingEdit::Done);
    EXPECT_EQ(strings[5].Text, ">New caption");
    EXPECT_EQ(eventsOf(table)[3], (TBriefingEvent{30, EvCaptionText, 5, 0, 0, 0}));
}

TEST(BriefingTitleCaption, FullStringsOrFullTableChangeNothingElse) {
    TBriefingEventTable table = DefaultBriefingTable();
    BriefingTexts strings = textsOf(std::vector<std::string>(32, "x"));
    // An event needs an entry number, so when the string finds no entry the event table must stay
    // as it was.
    EXPECT_EQ(setTitleText(table, strings, 0, "new"), BriefingEdit::TextsFull);
    EXPECT_EQ(table, DefaultBriefingTable());

    TBriefingEventTable full = fullTable();
    BriefingTexts some{};
    // Here the string has room but the event does not; only the event table is compared
    // afterwards.
    EXPECT_EQ(setTitleText(full, some, 500, "a"), BriefingEdit::TooManyEvents);
    EXPECT_EQ(full, fullTable());
}

TEST(BriefingFlightGroupTag, InsertsAtTheChosenPositionFromTOn) {
    TBriefingEventTable table = tableOf({fgTag(10, 3, 0)});
    // The second argument is the number of flight groups: with 0 there is nothing to tag, and with
    // 4 the valid indices are 0 to 3.
    EXPECT_EQ(tagFlightGroup(table, 0, 50, 2, 0), BriefingEdit::Nothing);
    EXPECT_EQ(table.EventCount, 1);
    ASSERT_EQ(tagFlightGroup(table, 4, 50, 2, 3), BriefingEdit::Done);
    // Row 2 is stored as position 3. The tag from time 10 stays in the table, so the position
    // still shows flight group 0 up to 49.
    EXPECT_EQ(eventsOf(table), (std::vector<TBriefingEvent>{fgTag(10, 3, 0), fgTag(50, 3, 3)}));
    EXPECT_EQ(BuildBriefingScene(table, {}, {}, 49).flightGroupTags[2].flightGroup, 0);
    EXPECT_EQ(BuildBriefingScene(table, {}, {}, 50).flightGroupTags[2].flightGroup, 3);
    // Row 8 is the first past the eight positions, and in the next call flight group 4 is the
    // first past the four groups.
    EXPECT_THROW(tagFlightGroup(table, 4, 50, 8, 0), RangeError);
    EXPECT_THROW(tagFlightGroup(table, 4, 50, 0, 4), RangeError);
}

TEST(BriefingAddText, StoresTheTagAndInsertsATextEvent) {
    TBriefingEventTable table = DefaultBriefingTable();
    BriefingTexts tags = textsOf({"Target"});
    // "Target" is already entry 0 and is used again, while "Escort" below is new and goes to entry
    // 1. Row 3 becomes position 4 in the event.
    ASSERT_EQ(addText(table, tags, 40, 3, "Target", 5, {100, -200}), BriefingEdit::Done);
    ASSERT_EQ(addText(table, tags, 40, 4, "Escort", 7, {1, 2}), BriefingEdit::Done);
    EXPECT_EQ(tags[1].Text, "Escort");
    const auto events = eventsOf(table);
    EXPECT_EQ(events[2], textTag(40, 4, 0, 100, -200, 5));
    EXPECT_EQ(events[3], textTag(40, 5, 1, 1, 2, 7));
    // The same position at the same time again replaces the event.
    ASSERT_EQ(addText(table, tags, 40, 3, "Escort", 1, {9, 9}), BriefingEdit::Done);
    // The count stays at 5, but the order changes: the old event is gone from index 2 and its
    // replacement stands at 3, behind the other text of time 40.
    EXPECT_EQ(eventsOf(table).size(), 5u);
    EXPECT_EQ(eventsOf(table)[3], textTag(40, 4, 1, 9, 9, 1));
}

TEST(BriefingAddText, FullTagsInsertNothing) {
    TBriefingEventTable table = DefaultBriefingTable();
    BriefingTexts tags = textsOf(std::vector<std::string>(32, "t"));
    EXPECT_EQ(addText(table, tags, 0, 0, "other", 0, {}), BriefingEdit::TextsFull);
    EXPECT_EQ(table, DefaultBriefingTable());
}

// A text placed at 50 and dragged while t = 200 moves at every time of its life.
TEST(BriefingDrag, ADraggedTextMovesForItsWholeLifetime) {
    TBriefingEventTable table = DefaultBriefingTable();
    BriefingTexts tags{};
    ASSERT_EQ(addText(table, tags, 50, 0, "Here", 0, {0, 0}), BriefingEdit::Done);
    // Seven pixels a character, without a real font, keeps the hit test the same on any machine;
    // "Here" is 28 pixels wide.
    const TextMeasure measure{[](const std::string& s) { return 7 * static_cast<int>(s.size()); },
                              13};
    const auto scene = BuildBriefingScene(table, tags, {}, 200);
    const auto g = briefingGeometry(scene, 640, 480);
    const PixelPoint at = g.toPixel(0, 0);
    // Two pixels to the right of the tag's point is still within the text. The hit carries the
    // event's index in the table, which is what moveTextEvent takes.
    const auto hit = textTagToDrag(scene, g, measure, rndInt(at.x) + 2, rndInt(at.y));
    ASSERT_TRUE(hit);
    const MapPoint to = g.toMap(100, 300);
    // Changes the existing event in place instead of adding one at 200. That is why the text is
    // also moved at 50 and 120, while the event's Time stays 50.
    moveTextEvent(table, hit->event, to);
    for (int t : {50, 120, 200, 9000}) {
        const auto s = BuildBriefingScene(table, tags, {}, t);
        EXPECT_EQ(s.textTags[0].x, to.x) << t;
        EXPECT_EQ(s.textTags[0].y, to.y) << t;
        // The stored map point must lead back to the pixel where the text was dropped, after
        // rounding.
        const PixelPoint p =
            briefingGeometry(s, 640, 480).toPixel(s.textTags[0].x, s.textTags[0].y);
        EXPECT_EQ(rndInt(p.x), 100);
        EXPECT_EQ(rndInt(p.y), 300);
    }
    EXPECT_EQ(table.Events[static_cast<std::size_t>(hit->event)].Time, 50);
    EXPECT_FALSE(BuildBriefingScene(table, tags, {}, 49).textTags[0].shown);
    // Two default events, the text and the end marker make four, so 4 is the first index past the
    // end.
    EXPECT_THROW(moveTextEvent(table, 4, to), RangeError);
}

TEST(BriefingStringProps, ColourFirstThenTheTagWhichAFullTableKeeps) {
    TBriefingEventTable table = tableOf({textTag(10, 1, 0, 5, 5, 0)});
    BriefingTexts tags = textsOf({"old"});
    ASSERT_EQ(editTextEvent(table, tags, 0, "renamed", 6), BriefingEdit::Done);
    EXPECT_EQ(table.Events[0], textTag(10, 1, 1, 5, 5, 6));
    BriefingTexts full = textsOf(std::vector<std::string>(32, "f"));
    // The colour is written before the string gets its entry, so this refusal is not without
    // effect: colour 2 is stored while the tag stays 1. A caller must not take TextsFull to mean
    // an unchanged event.
    EXPECT_EQ(editTextEvent(table, full, 0, "nowhere", 2), BriefingEdit::TextsFull);
    EXPECT_EQ(table.Events[0], textTag(10, 1, 1, 5, 5, 2));
}

// Typing no text would find the last free entry; the next new text would take that
// entry and show in the empty text's place. Every tool refuses an empty text instead.
struct EmptyTextCase {
    const char* name;
    // Wraps one tool with its other arguments fixed, so that tools with different signatures run
    // through the same checks.
    std::function<BriefingEdit(TBriefingEventTable&, BriefingTexts&)> edit;
};

class BriefingEmptyText : public ::testing::TestWithParam<EmptyTextCase> {};

TEST_P(BriefingEmptyText, IsRefusedAndChangesNothing) {
    std::vector<std::string> used(31, "used");
    const BriefingTexts texts = textsOf(used); // entry 31 is the only free one
    const TBriefingEventTable before = tableOf({textTag(10, 1, 0, 5, 5, 3)});
    TBriefingEventTable table = before;
    BriefingTexts entries = texts;
    // StringProperties also passes colour 6 for an event of colour 3. The empty text has to be
    // noticed before the colour is written, unlike a full string table, which is noticed after it.
    EXPECT_EQ(GetParam().edit(table, entries), BriefingEdit::EmptyText);
    EXPECT_EQ(table, before);
    EXPECT_EQ(entries, texts);
    // The free entry is still there for a real text, and nothing else names it.
    ASSERT_EQ(setTitleText(table, entries, 20, "Later"), BriefingEdit::Done);
    // The real text gets entry 31, and the tag placed at 10 still names entry 0.
    EXPECT_EQ(eventsOf(table).back(), simple(20, EvTitleText, 31));
    EXPECT_EQ(BuildBriefingScene(table, entries, entries, 20).textTags[0].tag, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, BriefingEmptyText,
    ::testing::Values(
        EmptyTextCase{"Title", [](TBriefingEventTable& t,
                                  BriefingTexts& e) { return setTitleText(t, e, 20, ""); }},
        EmptyTextCase{"Caption", [](TBriefingEventTable& t,
                                    BriefingTexts& e) { return setCaptionText(t, e, 20, ""); }},
        EmptyTextCase{"AddText",
                      [](TBriefingEventTable& t, BriefingTexts& e) {
                          return addText(t, e, 20, 2, "", 1, {7, 7});
                      }},
        EmptyTextCase{"StringProperties",
                      [](TBriefingEventTable& t, BriefingTexts& e) {
                          return editTextEvent(t, e, 0, "", 6);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BriefingDelete, RemovesTheFirstEventOfTheSameTimeAndType) {
    TBriefingEventTable table = tableOf({fgTag(5, 1, 0), fgTag(5, 1, 2), fgTag(6, 1, 3)});
    // The index only says which time and type to look for. Index 1 is flight group 2 at time 5,
    // but the first event like it is index 0, so flight group 0 goes and the chosen event stays.
    deleteEventLike(table, 1);
    EXPECT_EQ(eventsOf(table), (std::vector<TBriefingEvent>{fgTag(5, 1, 2), fgTag(6, 1, 3)}));
    EXPECT_THROW(deleteEventLike(table, 2), RangeError);
}

// The parameter is the event type to toggle.
class BriefingToggle : public ::testing::TestWithParam<int> {};

TEST_P(BriefingToggle, TwiceAtOneTimeLeavesTheTableAsItWas) {
    const int type = GetParam();
    const TBriefingEventTable before =
        tableOf({simple(0, EvZoomMap, 0, 48, 48), simple(20, type), simple(30, EvTitleText, 1),
                 simple(kEndMarkerTime, EvEndMarker)});
    TBriefingEventTable table = before;
    EXPECT_FALSE(hasEventAt(table, 30, type));
    ASSERT_EQ(toggleEventAt(table, 30, type), BriefingEdit::Done);
    EXPECT_TRUE(hasEventAt(table, 30, type));
    // The new event goes behind the title of time 30 and before the end marker. Toggling again
    // removes it, which must restore the table with its order.
    EXPECT_EQ(eventsOf(table)[3], simple(30, type));
    // The event at 20 does not count for t = 30.
    ASSERT_EQ(toggleEventAt(table, 30, type), BriefingEdit::Done);
    EXPECT_EQ(table, before);
    // Full table: refused, unchanged.
    TBriefingEventTable full = fullTable();
    if (type != EvStopPoint) {
        EXPECT_EQ(toggleEventAt(full, 500, type), BriefingEdit::TooManyEvents);
        EXPECT_EQ(full, fullTable());
    }
}

INSTANTIATE_TEST_SUITE_P(Types, BriefingToggle,
                         ::testing::Values(EvStopPoint, EvClearBoxes, EvClearTextTags),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName("Event", p);
                         }));

TEST(BriefingClear, DefaultBriefingKeepsQuestionsAndOfficers) {
    Mission m = Mission::makeNew();
    m.tags = textsOf({"t"});
    m.strings = textsOf({"s"});
    // Puts an event, texts and a question into the new mission, so the comparisons can tell what
    // is cleared from what is kept.
    ASSERT_TRUE(InsertBriefingEvent(m.events, textTag(5, 1, 0, 0, 0)));
    m.events.BriefingLength = 100;
    m.preQuestions[0] = {3, 0, 0, "Q?\n"};
    const TMissionHeader header = m.header;
    clearBriefing(m);
    EXPECT_EQ(m.events, DefaultBriefingTable());
    EXPECT_EQ(m.tags, BriefingTexts{});
    EXPECT_EQ(m.strings, BriefingTexts{});
    EXPECT_EQ(m.preQuestions[0].Text, "Q?\n");
    EXPECT_EQ(m.header, header);
    EXPECT_EQ(m.briefing.EventWordCount(), 10);
    const auto s = BuildBriefingScene(m, 0);
    EXPECT_EQ(s.zoomX, 48);
    EXPECT_EQ(s.zoomY, 48);
}

TEST(BriefingOptionsTime, SplitsAndJoinsWithTicksRounded) {
    EXPECT_EQ(splitBriefingLength(9998), (BriefingLengthParts{13, 53, 17}));
    EXPECT_EQ(briefingLengthFromParts(13, 53, 17), 9998);
    // 50 hundredths are 6 ticks on top of the minute's 720; the 4 hundredths below are 0.48 of a
    // tick and round to 0.
    EXPECT_EQ(briefingLengthFromParts(1, 0, 50), 726);
    EXPECT_EQ(briefingLengthFromParts(0, 0, 4), 0);
    struct Case {
        int h;
        int ticks;
    };
    // Ticks are hundredths * 12 / 100, rounded to the nearest: 12 gives 1.44, so 1, and 13 gives
    // 1.56, so 2. A value past 99 is not cut off: 150 counts as 18 ticks.
    for (const Case& c : std::vector<Case>{
             {0, 0}, {4, 0}, {5, 1}, {12, 1}, {13, 2}, {20, 2}, {21, 3}, {99, 12}, {150, 18}})
        EXPECT_EQ(briefingLengthFromParts(0, 0, c.h), c.ticks) << c.h;
}

TEST(BriefingOptionsTime, EveryLengthSurvivesOpeningAndOk) {
    // Rounding to hundredths is off by at most half a hundredth, or 0.06 of a tick, too little to
    // reach another tick on the way back. For example, 2 ticks show as 17, and 17 is 2.04 ticks.
    for (int l = 0; l <= 32767; ++l) {
        const auto p = splitBriefingLength(l);
        ASSERT_EQ(briefingLengthFromParts(p.minutes, p.seconds, p.hundredths), l) << l;
    }
}

TEST(BriefingOptionsTime, LengthsOutsideTheWordAreRangeErrors) {
    EXPECT_EQ(briefingLengthFromParts(45, 30, 58), 32767);
    // 62 hundredths round to 7 ticks, just as 58 do, and reach 32767 exactly; 63 round to 8 and
    // would make 32768.
    EXPECT_EQ(briefingLengthFromParts(45, 30, 62), 32767);
    EXPECT_THROW(briefingLengthFromParts(45, 30, 63), RangeError);
    EXPECT_THROW(briefingLengthFromParts(46, 0, 0), RangeError);
    EXPECT_THROW(briefingLengthFromParts(0, -1, 0), RangeError);
    // Multiplied by 720 this overflows even 64 bits, so a wrapped product must not pass for a
    // valid length.
    EXPECT_THROW(briefingLengthFromParts(1LL << 62, 0, 0), RangeError);
    EXPECT_EQ(briefingLengthFromParts(1, -60, 0), 0); // typed as such, the sum counts
}

} // namespace
} // namespace korvane
