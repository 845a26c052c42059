/*
 * Checks BuildBriefingScene, which works out what a briefing shows at a time t by replaying the
 * event table from its start values. Each test builds a small table with the fixture helpers, asks
 * for scenes at times around the events and compares the fields. A scene depends on nothing but
 * its arguments, so times can be asked for in any order. Tag positions count from 1 in the events
 * and from 0 in the scene's arrays, and an event field holds an index into the table.
 */
#include "korvane/briefing/scene.h"

#include <gtest/gtest.h>

#include "korvane/briefing/scene_fixture.h"

namespace korvane {
namespace {

using namespace fixture;

const BriefingTexts kNoTexts{};

// The time comes before the texts here, unlike in BuildBriefingScene, so that tests without texts
// can leave them out.
TBriefingScene sceneAt(const TBriefingEventTable& table, int t, const BriefingTexts& tags = {},
                       const BriefingTexts& strings = {}) {
    return BuildBriefingScene(table, tags, strings, t);
}

// These are the values the replay starts from: zoom 50, centre 0, and -1 for a string or flight
// group that is not set. Other tests rely on them for times before the first event.
TEST(BriefingScene, EmptyTableGivesTheStartValues) {
    const TBriefingScene s = sceneAt(TBriefingEventTable{}, 100);
    EXPECT_EQ(s, TBriefingScene{});
    EXPECT_EQ(s.zoomX, 50);
    EXPECT_EQ(s.zoomY, 50);
    EXPECT_EQ(s.centreX, 0);
    EXPECT_EQ(s.titleString, -1);
    for (const auto& tag : s.flightGroupTags)
        EXPECT_EQ(tag.flightGroup, -1);
    for (const auto& text : s.textTags)
        EXPECT_FALSE(text.shown);
}

// Zoom 48 differs from the start value of 50, which proves that the default table's own events are
// applied at time 0.
TEST(BriefingScene, DefaultBriefingAtTimeZero) {
    const TBriefingScene s = sceneAt(DefaultBriefingTable(), 0);
    EXPECT_EQ(s.zoomX, 48);
    EXPECT_EQ(s.zoomY, 48);
    EXPECT_EQ(s.centreX, 0);
    EXPECT_EQ(s.centreY, 0);
}

// The times sit on both sides of each change: at 19 the title is still "first", at 20 it is
// "second". An event counts from its own time onwards and holds until another of its kind replaces
// it.
TEST(BriefingScene, MapAndLinesHoldTheLastEventAtOrBeforeT) {
    const BriefingTexts strings = textsOf({"first", "second", "cap"});
    const auto table = tableOf({
        simple(0, EvZoomMap, 0, 10, 20),
        simple(0, EvMoveMap, 0, 512, -512),
        simple(10, EvTitleText, 0),
        simple(20, EvZoomMap, 0, 30, 40),
        simple(20, EvTitleText, 1),
        simple(30, EvCaptionText, 2),
    });
    struct Case {
        int t;
        int zx, zy;
        std::string title, caption;
    };
    for (const Case& c : std::vector<Case>{{0, 10, 20, "", ""},
                                           {9, 10, 20, "", ""},
                                           {10, 10, 20, "first", ""},
                                           {19, 10, 20, "first", ""},
                                           {20, 30, 40, "second", ""},
                                           {500, 30, 40, "second", "cap"}}) {
        const auto s = sceneAt(table, c.t, kNoTexts, strings);
        EXPECT_EQ(s.zoomX, c.zx) << c.t;
        EXPECT_EQ(s.zoomY, c.zy) << c.t;
        EXPECT_EQ(s.title, c.title) << c.t;
        EXPECT_EQ(s.caption, c.caption) << c.t;
        EXPECT_EQ(s.centreX, 512);
        EXPECT_EQ(s.centreY, -512);
    }
}

// The replay may not stop at the first event that is too late. At time 5 it must pass over the
// event at 50 to reach the two behind it, or the zoom would stay at the start value of 50.
TEST(BriefingScene, WalksTheTableInOrderSkippingLaterTimesEvenWhenUnsorted) {
    // Not sorted: the event at 50 lies before the one at 5 in the table.
    const auto table = tableOf({simple(50, EvZoomMap, 0, 7, 7), simple(5, EvZoomMap, 0, 3, 3),
                                simple(5, EvZoomMap, 0, 4, 4)});
    EXPECT_EQ(sceneAt(table, 4).zoomX, 50);
    EXPECT_EQ(sceneAt(table, 5).zoomX, 4); // later in the table wins among equals
    // At 50 the event at 50 comes first in the table, so the one at 5 overrides it.
    EXPECT_EQ(sceneAt(table, 50).zoomX, 4);
}

// Age is t minus the event's time, capped at 9: at 108 it is 8, at 109 it is 9, and at 5000 it is
// still 9. Before the event the slot holds no flight group and age 0.
TEST(BriefingScene, TagsAgeByOneATickUpToNine) {
    const auto table = tableOf({fgTag(100, 3, 7)});
    struct Case {
        int t;
        int fg;
        int age;
    };
    for (const Case& c : std::vector<Case>{{99, -1, 0},
                                           {100, 7, 0},
                                           {101, 7, 1},
                                           {108, 7, 8},
                                           {109, 7, 9},
                                           {110, 7, 9},
                                           {5000, 7, 9}}) {
        const auto tag = sceneAt(table, c.t).flightGroupTags[2];
        EXPECT_EQ(tag.flightGroup, c.fg) << c.t;
        EXPECT_EQ(tag.age, c.age) << c.t;
    }
}

// The clear takes effect at its own time, 20, for both positions in use. At 30 position 8 is
// filled again while position 1 stays empty, and the tag's event is 3, its place in the table.
TEST(BriefingScene, ClearBoxesRemovesEveryFlightGroupTagUntilANewOne) {
    const auto table =
        tableOf({fgTag(10, 1, 0), fgTag(10, 8, 1), simple(20, EvClearBoxes), fgTag(30, 8, 2)});
    auto s = sceneAt(table, 19);
    EXPECT_EQ(s.flightGroupTags[0].flightGroup, 0);
    EXPECT_EQ(s.flightGroupTags[7].flightGroup, 1);
    s = sceneAt(table, 20);
    EXPECT_EQ(s.flightGroupTags[0].flightGroup, -1);
    EXPECT_EQ(s.flightGroupTags[7].flightGroup, -1);
    s = sceneAt(table, 30);
    EXPECT_EQ(s.flightGroupTags[0].flightGroup, -1);
    EXPECT_EQ(s.flightGroupTags[7].flightGroup, 2);
    EXPECT_EQ(s.flightGroupTags[7].event, 3);
}

// A new tag at a position replaces text, place and colour together, and a clear puts the slot back
// to its start values, with event -1. The inner loop checks that the other positions are never
// touched.
TEST(BriefingScene, TextPositionsAreReplacedClearedAndShownAgain) {
    const BriefingTexts tags = textsOf({"alpha", "beta", "gamma"});
    const auto table = tableOf({textTag(10, 2, 0, 100, 200, 3), textTag(20, 2, 1, 300, 400, 5),
                                simple(30, EvClearTextTags), textTag(40, 2, 2, -5, -6, 7)});
    struct Case {
        int t;
        bool shown;
        std::string text;
        int x, y, color, event;
    };
    for (const Case& c : std::vector<Case>{{9, false, "", 0, 0, 0, -1},
                                           {10, true, "alpha", 100, 200, 3, 0},
                                           {15, true, "alpha", 100, 200, 3, 0},
                                           {20, true, "beta", 300, 400, 5, 1},
                                           {29, true, "beta", 300, 400, 5, 1},
                                           {30, false, "", 0, 0, 0, -1},
                                           {39, false, "", 0, 0, 0, -1},
                                           {40, true, "gamma", -5, -6, 7, 3}}) {
        const auto s = sceneAt(table, c.t, tags);
        const SceneTextTag& text = s.textTags[1];
        EXPECT_EQ(text.shown, c.shown) << c.t;
        EXPECT_EQ(text.text, c.text) << c.t;
        EXPECT_EQ(text.x, c.x) << c.t;
        EXPECT_EQ(text.y, c.y) << c.t;
        EXPECT_EQ(text.color, c.color) << c.t;
        EXPECT_EQ(text.event, c.event) << c.t;
        for (int n = 0; n < kTagPositions; ++n) {
            if (n != 1) {
                EXPECT_FALSE(s.textTags[static_cast<std::size_t>(n)].shown);
            }
        }
    }
}

// Unlike tags and titles, these three flags do not hold: each is set when t equals the event's
// time and gone one tick later.
TEST(BriefingScene, NoticesShowOnlyAtTheirInstant) {
    const auto table =
        tableOf({simple(50, EvStopPoint), simple(60, EvClearBoxes), simple(70, EvClearTextTags)});
    struct Case {
        int t;
        bool stop, boxes, texts;
    };
    for (const Case& c : std::vector<Case>{{49, false, false, false},
                                           {50, true, false, false},
                                           {51, false, false, false},
                                           {60, false, true, false},
                                           {61, false, false, false},
                                           {70, false, false, true},
                                           {71, false, false, false}}) {
        const auto s = sceneAt(table, c.t);
        EXPECT_EQ(s.stopHere, c.stop) << c.t;
        EXPECT_EQ(s.boxesClearedHere, c.boxes) << c.t;
        EXPECT_EQ(s.textsClearedHere, c.texts) << c.t;
    }
}

// The text tables have 32 entries, so 31 is the last valid number, and 32, -1 and 400 fall
// outside. A bad title or caption number becomes -1 instead of leaving the earlier text in place.
// A bad text tag is not shown, yet its slot still records event 5, so the event can be traced from
// the scene. Flight group numbers are not checked here, because the builder is given no flight
// group list.
TEST(BriefingScene, NumbersOutsideTheTextTablesShowNothing) {
    const BriefingTexts all = textsOf(std::vector<std::string>(32, "x"));
    const auto table =
        tableOf({simple(0, EvTitleText, 3), simple(0, EvCaptionText, 4), textTag(0, 1, 5, 0, 0),
                 simple(5, EvTitleText, 32), simple(5, EvCaptionText, -1), textTag(5, 1, 400, 0, 0),
                 fgTag(5, 1, 300)});
    auto s = sceneAt(table, 0, all, all);
    EXPECT_EQ(s.title, "x");
    EXPECT_TRUE(s.textTags[0].shown);
    // The later events replace what was there, with nothing to draw.
    s = sceneAt(table, 5, all, all);
    EXPECT_EQ(s.titleString, -1);
    EXPECT_EQ(s.title, "");
    EXPECT_EQ(s.captionString, -1);
    EXPECT_FALSE(s.textTags[0].shown);
    EXPECT_EQ(s.textTags[0].event, 5);
    EXPECT_EQ(s.flightGroupTags[0].flightGroup, 300); // kept; drawing skips it
}

// The event stores an entry number, not the text, so emptying entry 5 changes the next scene
// built. The tag still counts as shown: an empty entry is valid, unlike a number outside the
// table.
TEST(BriefingScene, ShowsTheEntryTextAsItIsNow) {
    BriefingTexts tags = textsOf({"a", "b", "c", "d", "e", "old"});
    const auto table = tableOf({textTag(0, 4, 5, 1, 2)});
    EXPECT_EQ(sceneAt(table, 0, tags).textTags[3].text, "old");
    tags[5] = {};
    const auto s = sceneAt(table, 0, tags);
    EXPECT_TRUE(s.textTags[3].shown);
    EXPECT_EQ(s.textTags[3].text, "");
}

// At -1 even the events at time 0 lie in the future, so the zoom of 48 is not applied and the
// plain start scene comes back.
TEST(BriefingScene, NegativeTimeSeesNoEventOfTimeZero) {
    EXPECT_EQ(sceneAt(DefaultBriefingTable(), -1), TBriefingScene{});
}

// The overload takes events and strings from the mission itself. The title event points at string
// 2, whose length of 3 matches its text, and the insert must succeed first or the title check
// would mean nothing.
TEST(BriefingScene, MissionOverloadReadsItsOwnTables) {
    Mission m = Mission::makeNew();
    m.strings[2] = {3, "Hi!"};
    ASSERT_TRUE(InsertBriefingEvent(m.events, simple(0, EvTitleText, 2)));
    EXPECT_EQ(BuildBriefingScene(m, 0).title, "Hi!");
}

} // namespace
} // namespace korvane
