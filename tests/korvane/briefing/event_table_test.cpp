/*
 * Exercises the conversion between a raw briefing section, a stream of 16-bit words, and a table
 * of events, and then the editing of that table. Each event in the stream is a time word, a type
 * word and as many arguments as its type takes, so an unknown type hides where the next event
 * starts. The helpers build sections and tables directly, which lets tests reach states that
 * insertion would refuse. Two limits recur throughout: 200 events in a table and 400 words in a
 * section. Random tests use fixed seeds, so a failing round can be repeated.
 */
#include "case_name.h"
#include "korvane/mission/event_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace korvane {
namespace {

using Words = std::vector<std::int16_t>;

// A section on the heap with nothing after it, so a read past its end is caught by ASan.
std::unique_ptr<TBriefing> sectionOf(const Words& words, std::uint16_t wordCount) {
    // Bounds the index handed to setEventWord below; exactly 400 words still pass.
    if (words.size() > static_cast<std::size_t>(kBriefingEventWords))
        throw std::logic_error("a section holds 400 words");
    auto b = std::make_unique<TBriefing>();
    for (std::size_t i = 0; i < words.size(); ++i)
        b->setEventWord(static_cast<int>(i), words[i]);
    // The count is set apart from the words stored, so a test can claim more than is there, such
    // as 65535, or claim 0 over a valid event.
    b->setEventWordCount(wordCount);
    return b;
}

std::unique_ptr<TBriefing> sectionOf(const Words& words) {
    return sectionOf(words, static_cast<std::uint16_t>(words.size()));
}

// Copies just the first EventCount events, so whatever lies in later slots cannot affect a
// comparison. The count must be between 0 and the table's size.
std::vector<TBriefingEvent> eventsOf(const TBriefingEventTable& t) {
    return {t.Events.begin(), t.Events.begin() + t.EventCount};
}

// Neither limit is checked: the caller must pass no more events than the table has slots, and the
// events may need more than 400 words when packed.
TBriefingEventTable tableOf(const std::vector<TBriefingEvent>& events) {
    TBriefingEventTable t;
    for (std::size_t i = 0; i < events.size(); ++i)
        t.Events[i] = events[i];
    t.EventCount = static_cast<std::int16_t>(events.size());
    return t;
}

constexpr std::int16_t kTextTag3 = EvTextTag1 + 2;

// Valid event codes, all of which have an argument count.
const std::vector<std::int16_t> kValidCodes = [] {
    std::vector<std::int16_t> v;
    // The optional is tested for presence, not for its value, so types with a count of 0, such as
    // the stop point, are kept as valid.
    for (std::int16_t c = 0; c < kEventCodeCount; ++c)
        if (eventArgumentCount(c))
            v.push_back(c);
    return v;
}();

// --- unpack and pack -----------------------------------------------------------------

TEST(BriefingSection, ArgumentCountsFollowTheTypeTable) {
    // The range runs past the highest type, 34, and below 0. Codes no branch names expect an empty
    // optional, which differs from 0: the type is unknown rather than without arguments.
    for (int code = -1; code <= 36; ++code) {
        std::optional<int> expected;
        if (code == 3 || code == 8 || code == 17 || code == 34)
            expected = 0;
        else if (code == 4 || code == 5 || (code >= 9 && code <= 16))
            expected = 1;
        else if (code == 6 || code == 7)
            expected = 2;
        else if (code >= 18 && code <= 25)
            expected = 4;
        EXPECT_EQ(eventArgumentCount(code), expected) << "code " << code;
    }
}

TEST(BriefingSection, RandomValidSectionsUnpackAndPackToTheSameBytes) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 300; ++round) {
        TBriefing in;
        std::uniform_int_distribution<int> header(0, 32767);
        in.setBriefingLength(static_cast<std::uint16_t>(header(rng)));
        in.setOption1(static_cast<std::uint16_t>(header(rng)));
        in.setOption2(static_cast<std::uint16_t>(header(rng)));
        in.setOption3(static_cast<std::uint16_t>(header(rng)));
        int p = 0;
        std::uniform_int_distribution<std::size_t> pick(0, kValidCodes.size() - 1);
        std::uniform_int_distribution<int> word(-32768, 32767);
        const int target = std::uniform_int_distribution<int>(0, kBriefingEventWords)(rng);
        // Adds events until the next one drawn would pass the target, so p ends at or below 400 on
        // an event boundary. With a target of 10 and p at 6, a six-word text tag would reach 12,
        // so the loop stops and the count is 6.
        while (true) {
            const std::int16_t code = kValidCodes[pick(rng)];
            const int need = 2 + *eventArgumentCount(code);
            if (p + need > target)
                break;
            in.setEventWord(p, static_cast<std::int16_t>(word(rng)));
            in.setEventWord(p + 1, code);
            for (int a = 2; a < need; ++a)
                in.setEventWord(p + a, static_cast<std::int16_t>(word(rng)));
            p += need;
        }
        in.setEventWordCount(static_cast<std::uint16_t>(p));

        TBriefingEventTable table;
        EXPECT_EQ(UnpackBriefing(in, table), std::nullopt);
        EXPECT_EQ(table.EventWordCount, p);
        TBriefing out;
        // Fills the output with a pattern first, so that a byte PackBriefing failed to write would
        // show up in the comparison. This covers the words after the last event too, not just the
        // used part.
        out.raw.fill(0xAB);
        PackBriefing(table, out);
        ASSERT_EQ(out.raw, in.raw) << "round " << round;
    }
}

TEST(BriefingSection, UnpackedFieldsTheTypeDoesNotUseAreZero) {
    // Thirteen words: four for the move, six for the text tag, three for the title. The two
    // arguments of Move Map land in X and Y and leave Tag at 0, whereas the single argument of
    // Title Text lands in Tag.
    auto b = sectionOf({5, EvMoveMap, 100, -200, 7, EvTextTag1, 3, 10, 20, 6, 8, EvTitleText, 9});
    TBriefingEventTable t;
    ASSERT_EQ(UnpackBriefing(*b, t), std::nullopt);
    ASSERT_EQ(t.EventCount, 3);
    EXPECT_EQ(t.Events[0], (TBriefingEvent{5, EvMoveMap, 0, 100, -200, 0}));
    EXPECT_EQ(t.Events[1], (TBriefingEvent{7, EvTextTag1, 3, 10, 20, 6}));
    EXPECT_EQ(t.Events[2], (TBriefingEvent{8, EvTitleText, 9, 0, 0, 0}));
}

TEST(BriefingSection, HeaderWordsAboveSignedRangeSurviveTheRoundTrip) {
    TBriefing in;
    // These values do not fit a signed 16-bit word: 40000 has the same bits as -25536. The round
    // trip has to keep the bits, whichever way they are read in between.
    in.setBriefingLength(40000);
    in.setOption1(65535);
    in.setOption2(32768);
    in.setOption3(1);
    TBriefingEventTable t;
    UnpackBriefing(in, t);
    TBriefing out;
    PackBriefing(t, out);
    EXPECT_EQ(out.raw, in.raw);
}

TEST(BriefingSection, ZeroEventWordsUnpackIntoAnEmptyTable) {
    auto b = sectionOf({0, EvMoveMap, 1, 2}, 0);
    TBriefingEventTable t;
    // A stale count shows that unpacking resets the table rather than adding to it. The section
    // does hold a valid Move Map, but its word count of 0 decides.
    t.EventCount = 5;
    EXPECT_EQ(UnpackBriefing(*b, t), std::nullopt);
    EXPECT_EQ(t.EventCount, 0);
    EXPECT_EQ(t, TBriefingEventTable{});
}

TEST(BriefingSection, DefaultBriefingPacksIntoTenWords) {
    TBriefing b;
    PackBriefing(DefaultBriefingTable(), b);
    EXPECT_EQ(b.EventWordCount(), 10);
    EXPECT_EQ(b.BriefingLength(), 9998);
    // Move Map and Zoom Map take 2 + 2 words each and the end marker 2, which makes 10. The loop
    // below also requires the other 390 words to be zero.
    const Words expected{0, 6, 0, 0, 0, 7, 48, 48, 9999, 34};
    for (int i = 0; i < kBriefingEventWords; ++i)
        EXPECT_EQ(b.eventWord(i), i < 10 ? expected[static_cast<std::size_t>(i)] : 0) << i;
    EXPECT_EQ(b.Option1() | b.Option2() | b.Option3(), 0);
}

TEST(BriefingSection, PackSkipsEventsWithoutArgumentCount) {
    // Type 27 has no argument count, so no reader could tell where it ends in the stream. Dropping
    // it leaves 2 words for the stop point and 3 for the title, 5 in all.
    auto t = tableOf({{1, EvStopPoint}, {2, 27, 5, 5, 5, 5}, {3, EvTitleText, 4}});
    TBriefing b;
    PackBriefing(t, b);
    EXPECT_EQ(b.EventWordCount(), 5);
    const Words expected{1, EvStopPoint, 3, EvTitleText, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(b.eventWord(i), expected[static_cast<std::size_t>(i)]);
}

TEST(BriefingSection, PackRefusesEventsNeedingMoreThan400Words) {
    // Each text tag takes 6 words, so 67 of them need 402, two over the limit, although 67 events
    // are well within the table's 200.
    std::vector<TBriefingEvent> events(67, TBriefingEvent{1, EvTextTag1, 0, 0, 0, 0});
    TBriefing b;
    // A header value that packing would overwrite, so a section written in part before the
    // exception would differ from the copy taken next.
    b.setBriefingLength(77);
    const auto before = b.raw;
    try {
        PackBriefing(tableOf(events), b);
        FAIL() << "402 words were packed";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), kTooManyEvents);
    }
    EXPECT_EQ(b.raw, before);
}

struct CutCase {
    const char* name;
    Words words;
    std::uint16_t wordCount;
    int keptEvents;
};

class BriefingCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(BriefingCut, KeepsTheEventsBeforeTheCutAndWarns) {
    const auto& c = GetParam();
    auto b = sectionOf(c.words, c.wordCount);
    TBriefingEventTable t;
    auto warning = UnpackBriefing(*b, t);
    ASSERT_TRUE(warning.has_value());
    EXPECT_NE(warning->find("cut"), std::string::npos) << *warning;
    EXPECT_EQ(t.EventCount, c.keptEvents);
    EXPECT_EQ(t.Events[0], (TBriefingEvent{0, EvMoveMap, 0, 1, 2, 0}));
    // Slots from the cut onwards must equal a default event, so the fields of a half-read event
    // may not stay behind in the table.
    for (int i = c.keptEvents; i < kMaxBriefingEvents; ++i)
        ASSERT_EQ(t.Events[static_cast<std::size_t>(i)], TBriefingEvent{});
}

// Exactly 400 words: Move Map, a Title Text when needed to make the length come out,
// stop points, then the tail.
Words fullStreamEndingWith(Words tail) {
    Words w{0, EvMoveMap, 1, 2};
    // Stop points add two words at a time, so an odd remainder would jump from 399 to 401. For the
    // tail {3}, 395 words remain; the title takes 3 and 196 stop points fill the other 392, giving
    // 198 events before the tail. For a two-word tail, 394 remain, and 197 stop points after the
    // move give 198 as well.
    if ((kBriefingEventWords - w.size() - tail.size()) % 2 != 0)
        w.insert(w.end(), {1, EvTitleText, 0});
    while (w.size() + tail.size() < static_cast<std::size_t>(kBriefingEventWords))
        w.insert(w.end(), {1, EvStopPoint});
    w.insert(w.end(), tail.begin(), tail.end());
    return w;
}

// The code under test sits at word 5, after one complete event. The 7s and the valid stop point
// behind it must not be picked up once the code proves unreadable, hence one kept event.
Words withCode(std::int16_t code) {
    return {0, EvMoveMap, 1, 2, 5, code, 7, 7, 7, 7, 9, EvStopPoint};
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BriefingCut,
    ::testing::Values(CutCase{"code0", withCode(0), 12, 1}, CutCase{"code1", withCode(1), 12, 1},
                      CutCase{"code2", withCode(2), 12, 1}, CutCase{"code26", withCode(26), 12, 1},
                      CutCase{"code33", withCode(33), 12, 1},
                      CutCase{"code35", withCode(35), 12, 1},
                      CutCase{"negative", withCode(-1), 12, 1},
                      CutCase{"large", withCode(30000), 12, 1},
                      // A Text Tag whose arguments would lie past word 400.
                      CutCase{"straddles400", fullStreamEndingWith({3, EvTextTag1}), 65535, 198},
                      // Only the time word fits; the count claims more.
                      CutCase{"timeAtWord399", fullStreamEndingWith({3}), 400, 198}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BriefingSection, NeverReadsPast400WordsWhateverTheCountSays) {
    for (std::uint16_t count : {400, 401, 800, 32767, 65535}) {
        Words w;
        // 200 two-word events end exactly at word 400. Larger counts therefore cut no event in
        // half and give no warning, unlike the straddling text tag above.
        for (int i = 0; i < kMaxBriefingEvents; ++i)
            w.insert(w.end(), {static_cast<std::int16_t>(i), EvStopPoint});
        auto b = sectionOf(w, count);
        TBriefingEventTable t;
        EXPECT_EQ(UnpackBriefing(*b, t), std::nullopt) << count;
        EXPECT_EQ(t.EventCount, kMaxBriefingEvents);
        EXPECT_EQ(t.Events[199], (TBriefingEvent{199, EvStopPoint}));
    }
}

// --- insert, delete, dedupe ------------------------------------------------------------

TEST(BriefingInsert, SameTypeAtSameTimeIsReplacedAndGoesAfterItsTime) {
    auto t = tableOf(
        {{0, EvMoveMap}, {100, kTextTag3, 1, 10, 10, 1}, {100, EvStopPoint}, {200, EvClearBoxes}});
    const TBriefingEvent fresh{100, kTextTag3, 2, 20, 20, 3};
    // The old text tag is removed from slot 1, and the new one does not take its place: it goes
    // behind the stop point that shares time 100, into slot 2.
    ASSERT_TRUE(InsertBriefingEvent(t, fresh));
    EXPECT_EQ(eventsOf(t), (std::vector<TBriefingEvent>{
                               {0, EvMoveMap}, {100, EvStopPoint}, fresh, {200, EvClearBoxes}}));
}

TEST(BriefingInsert, SameTypeAtAnotherTimeKeepsBoth) {
    auto t = tableOf({{50, kTextTag3, 1, 10, 10, 1}});
    const TBriefingEvent fresh{100, kTextTag3, 2, 20, 20, 3};
    ASSERT_TRUE(InsertBriefingEvent(t, fresh));
    EXPECT_EQ(eventsOf(t), (std::vector<TBriefingEvent>{{50, kTextTag3, 1, 10, 10, 1}, fresh}));
}

struct PlaceCase {
    std::int16_t time;
    int place;
};

class BriefingInsertPlace : public ::testing::TestWithParam<PlaceCase> {};

// The default table has times 0, 0 and 9999. A new event at 1 therefore lands in slot 2, before
// the end marker, while one at 9999 lands in slot 3, after it.
TEST_P(BriefingInsertPlace, GoesAfterEveryEventOfTheSameOrAnEarlierTime) {
    auto t = DefaultBriefingTable();
    const TBriefingEvent e{GetParam().time, EvStopPoint};
    ASSERT_TRUE(InsertBriefingEvent(t, e));
    ASSERT_EQ(t.EventCount, 4);
    EXPECT_EQ(t.Events[static_cast<std::size_t>(GetParam().place)], e);
}

INSTANTIATE_TEST_SUITE_P(Times, BriefingInsertPlace,
                         ::testing::Values(PlaceCase{-5, 0}, PlaceCase{0, 2}, PlaceCase{1, 2},
                                           PlaceCase{9998, 2}, PlaceCase{9999, 3},
                                           PlaceCase{10000, 3}, PlaceCase{32767, 3}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName("Time", p.time);
                         }));

TEST(BriefingInsert, TimesOutside0To9999AreNeverMerged) {
    for (std::int16_t time : {10000, -1, 32767}) {
        TBriefingEventTable t;
        ASSERT_TRUE(InsertBriefingEvent(t, {time, EvZoomMap, 0, 1, 1, 0}));
        ASSERT_TRUE(InsertBriefingEvent(t, {time, EvZoomMap, 0, 2, 2, 0}));
        EXPECT_EQ(t.EventCount, 2) << time;
    }
}

TEST(BriefingInsert, WithoutDedupeDuplicatesStayUntilRemoved) {
    auto t = DefaultBriefingTable();
    ASSERT_TRUE(InsertBriefingEvent(t, {0, EvStopPoint}, false));
    // With the last argument false, the second stop point joins the first: 3 default events plus 2
    // make 5. The X of 5 tells them apart, and the removal below must keep this later one.
    ASSERT_TRUE(InsertBriefingEvent(t, {0, EvStopPoint, 0, 5, 0, 0}, false));
    EXPECT_EQ(t.EventCount, 5);
    RemoveDuplicateEvents(t);
    EXPECT_EQ(eventsOf(t), (std::vector<TBriefingEvent>{{0, EvMoveMap, 0, 0, 0, 0},
                                                        {0, EvZoomMap, 0, 48, 48, 0},
                                                        {0, EvStopPoint, 0, 5, 0, 0},
                                                        {9999, EvEndMarker}}));
}

TEST(BriefingInsert, RefusesThe201stEvent) {
    // 200 one-argument events: 600 words can only be built directly, but the count check
    // must come first whatever the words.
    for (std::int16_t type : {EvStopPoint, EvTitleText}) {
        std::vector<TBriefingEvent> events;
        for (int i = 0; i < kMaxBriefingEvents; ++i)
            events.push_back({static_cast<std::int16_t>(i), type});
        auto t = tableOf(events);
        const auto before = t;
        EXPECT_FALSE(InsertBriefingEvent(t, {5000, EvStopPoint}));
        EXPECT_FALSE(InsertBriefingEvent(t, {0, type})); // even a replacement
        EXPECT_EQ(t, before);
    }
}

TEST(BriefingInsert, RefusesAnEventThatWouldMakeTheStreamLongerThan400Words) {
    // 66 text tags (396 words): a stop point fits (398), another text tag does not (402).
    std::vector<TBriefingEvent> events;
    for (int i = 0; i < 66; ++i)
        events.push_back({static_cast<std::int16_t>(i), EvTextTag1});
    auto t = tableOf(events);
    auto before = t;
    EXPECT_FALSE(InsertBriefingEvent(t, {500, EvTextTag1}));
    EXPECT_FALSE(InsertBriefingEvent(t, {500, EvTextTag1}, false));
    EXPECT_EQ(t, before);
    ASSERT_TRUE(InsertBriefingEvent(t, {500, EvStopPoint}));
    EXPECT_EQ(t.packedWordCount(), 398);
    // A two-word event takes the stream from 398 to exactly 400, which is still allowed; the next
    // one is refused.
    ASSERT_TRUE(InsertBriefingEvent(t, {501, EvClearBoxes}));
    EXPECT_EQ(t.packedWordCount(), 400);
    before = t;
    EXPECT_FALSE(InsertBriefingEvent(t, {502, EvStopPoint}));
    EXPECT_EQ(t, before);
}

TEST(BriefingInsert, AReplacementFitsInAFullStream) {
    std::vector<TBriefingEvent> events;
    for (int i = 0; i < 66; ++i)
        events.push_back({static_cast<std::int16_t>(i), EvTextTag1, 1, 1, 1, 1});
    // 66 text tags take 396 words and this move 4, so the stream is full. The replacement can
    // succeed only if the limit is judged without the event it replaces: 400 - 6 + 6. Keeping both
    // would need 406.
    events.push_back({70, EvMoveMap, 0, 5, 5, 0});
    auto t = tableOf(events);
    ASSERT_EQ(t.packedWordCount(), 400);
    const TBriefingEvent fresh{10, EvTextTag1, 9, 9, 9, 2};
    ASSERT_TRUE(InsertBriefingEvent(t, fresh));
    EXPECT_EQ(t.EventCount, 67);
    EXPECT_EQ(t.packedWordCount(), 400);
    EXPECT_EQ(t.Events[10], fresh);
    // The dialog's insertion keeps both, which would not fit.
    auto dialogCopy = tableOf(events);
    EXPECT_FALSE(InsertBriefingEvent(dialogCopy, fresh, false));
}

TEST(BriefingDelete, RemovesOnlyTheFirstMatchOfTimeAndType) {
    // The X values 1 and 2 mark the two stop points at time 5, so the result shows which was
    // deleted.
    auto t = tableOf(
        {{5, EvStopPoint, 0, 1}, {5, EvClearBoxes}, {5, EvStopPoint, 0, 2}, {6, EvStopPoint}});
    DeleteBriefingEvent(t, 5, EvStopPoint);
    EXPECT_EQ(eventsOf(t), (std::vector<TBriefingEvent>{
                               {5, EvClearBoxes}, {5, EvStopPoint, 0, 2}, {6, EvStopPoint}}));
    const auto before = t;
    // Time and type must both match: no event has time 7, and time 6 has a stop point but no Clear
    // Boxes. Neither call may change the table.
    DeleteBriefingEvent(t, 7, EvStopPoint);
    DeleteBriefingEvent(t, 6, EvClearBoxes);
    EXPECT_EQ(t, before);
    DeleteBriefingEvent(t, 5, EvClearBoxes);
    DeleteBriefingEvent(t, 5, EvStopPoint);
    DeleteBriefingEvent(t, 6, EvStopPoint);
    EXPECT_EQ(t.EventCount, 0);
    DeleteBriefingEvent(t, 6, EvStopPoint);
    EXPECT_EQ(t.EventCount, 0);
}

// The straightforward loop: every time 0 to 9999 and every code 0 to 34, deleting the
// first match while more than one is left. Times no event has are skipped, which cannot
// change the result; it keeps the reference fast enough to run on many tables.
void referenceRemoveDuplicates(TBriefingEventTable& t) {
    std::vector<bool> present(10000, false);
    for (int i = 0; i < t.EventCount; ++i) {
        const int time = t.Events[static_cast<std::size_t>(i)].Time;
        // Guards the index into present, which has 10000 entries. It also means that events at
        // other times are left alone, even when they repeat.
        if (time >= 0 && time <= 9999)
            present[static_cast<std::size_t>(time)] = true;
    }
    for (int time = 0; time <= 9999; ++time) {
        if (!present[static_cast<std::size_t>(time)])
            continue;
        for (int code = 0; code <= 34; ++code) {
            int count = 0;
            for (int i = 0; i < t.EventCount; ++i) {
                const auto& e = t.Events[static_cast<std::size_t>(i)];
                if (e.Time == time && e.EventType == code)
                    ++count;
            }
            // The count was taken before any deletion, and each pass removes the first match. Of
            // three equal events the first two go, so the last one in table order survives.
            while (count > 1) {
                DeleteBriefingEvent(t, time, code);
                --count;
            }
        }
    }
}

TEST(BriefingDedupe, MatchesTheStraightforwardLoopOnRandomTables) {
    std::mt19937 rng(99);
    // So few times make repeats common, and they include both sides of the 0 to 9999 range. Every
    // fourth round draws from all 10000 times instead, where repeats are rare.
    const std::vector<std::int16_t> times{-32768, -1, 0, 1, 2, 50, 9998, 9999, 10000, 32767};
    std::uniform_int_distribution<std::size_t> pickTime(0, times.size() - 1);
    std::uniform_int_distribution<int> type(-2, 37);
    std::uniform_int_distribution<int> value(-3, 3);
    std::uniform_int_distribution<int> anyTime(0, 9999);
    for (int round = 0; round < 400; ++round) {
        const int count = std::uniform_int_distribution<int>(0, kMaxBriefingEvents)(rng);
        const bool wideTimes = round % 4 == 0;
        TBriefingEventTable t;
        t.BriefingLength = static_cast<std::int16_t>(round);
        for (int i = 0; i < count; ++i) {
            auto& e = t.Events[static_cast<std::size_t>(i)];
            e.Time = wideTimes ? static_cast<std::int16_t>(anyTime(rng)) : times[pickTime(rng)];
            e.EventType = static_cast<std::int16_t>(type(rng));
            // The slot number makes each event unique, so the comparison reveals which copy was
            // kept and in what order, not just how many.
            e.Tag = static_cast<std::int16_t>(i);
            e.X = static_cast<std::int16_t>(value(rng));
        }
        t.EventCount = static_cast<std::int16_t>(count);
        auto expected = t;
        referenceRemoveDuplicates(expected);
        RemoveDuplicateEvents(t);
        // Compares counted events only; what the two methods leave in slots past EventCount may
        // differ.
        ASSERT_EQ(eventsOf(t), eventsOf(expected)) << "round " << round;
        ASSERT_EQ(t.EventCount, expected.EventCount);
        ASSERT_EQ(t.BriefingLength, expected.BriefingLength);
    }
}

TEST(BriefingDefault, HasTheThreeEvents) {
    const auto t = DefaultBriefingTable();
    EXPECT_EQ(t.BriefingLength, 9998);
    EXPECT_EQ(eventsOf(t), (std::vector<TBriefingEvent>{{0, EvMoveMap, 0, 0, 0, 0},
                                                        {0, EvZoomMap, 0, 48, 48, 0},
                                                        {9999, EvEndMarker, 0, 0, 0, 0}}));
    // The bitwise OR is 0 only if all three options are 0.
    EXPECT_EQ(t.Option1 | t.Option2 | t.Option3, 0);
}

} // namespace
} // namespace korvane
