// The briefing dialogs' OK on records holding what files hold: what the user left as
// filled stores back exactly, and a change reaches only its own field.
#include "korvane/briefing/dialog_store.h"

#include <gtest/gtest.h>

#include "korvane/briefing/questions.h"
#include "korvane/briefing/texts.h"
#include "korvane/forms/field_store.h"

namespace korvane {
namespace {

std::string num(int v) {
    return std::to_string(v);
}

// --- tag and string editor

BriefingTexts oddTexts() {
    // Where Length and Text disagree, an entry cannot be rebuilt from its text alone: storing
    // "Hello" anew would turn the length 6 of entry 0 into 5.
    BriefingTexts t{};
    t[0] = {6, "Hello"}; // a length counting a zero (or hidden bytes) after the text
    t[1] = {3, ""};      // in use, though its text is empty
    t[2] = {4, "Four"};
    t[31] = {2, "z"};
    return t;
}

// A free entry and one in use with an empty text both give an empty cell, so the cells alone
// cannot tell entry 1 from a free one.
TextCells cellsOf(const BriefingTexts& t) {
    TextCells c;
    for (std::size_t r = 0; r < t.size(); ++r)
        c[r] = t[r].isFree() ? "" : t[r].Text;
    return c;
}

TEST(TextCellsStore, RowsLeftAsFilledKeepTheirEntriesWhole) {
    const BriefingTexts before = oddTexts();
    const TextCells filled = cellsOf(before);
    EXPECT_EQ(storeTextCells(before, filled, filled), before);

    TextCells edited = filled;
    edited[2] = "Five";
    // Ten characters with a zero among them; the stored text ends at the zero, leaving "new" with
    // length 3.
    edited[5] = std::string("new\0hidden", 10);
    // This cell was filled empty, so it counts as unchanged and entry 1 keeps its length 3. Row 31
    // was filled with "z", so emptying it further down is a change.
    edited[1] = "";
    BriefingTexts expected = before;
    expected[2] = {4, "Five"};
    expected[5] = {3, "new"};
    EXPECT_EQ(storeTextCells(before, filled, edited), expected);
    edited[31] = "";
    expected[31] = {0, ""}; // an emptied row frees its entry
    EXPECT_EQ(storeTextCells(before, filled, edited), expected);
}

// --- event properties

struct EventCase {
    const char* name;
    TBriefingEvent event;
};

class EventFormStore : public ::testing::TestWithParam<EventCase> {};

// All negative colours become -1 in the form, so -300 cannot be read back from it and survives
// only if the store compares with the filled form.
EventForm formOf(const TBriefingEvent& e) {
    const int color = e.Color >= 0 ? e.Color : -1;
    return {num(e.Time), num(e.Tag), num(e.X), num(e.Y), e.EventType, color};
}

TEST_P(EventFormStore, LeftAsFilledGivesTheEventBackAndAChangeOnlyItsField) {
    const TBriefingEvent e = GetParam().event;
    const EventForm filled = formOf(e);
    EXPECT_EQ(storeEventForm(e, filled, filled), e);

    EventForm edited = filled;
    // Only the tag differs from the filled form, so the other fields have to come from the event
    // itself, even a colour the form cannot express.
    edited.tag = "7";
    TBriefingEvent expected = e;
    expected.Tag = 7;
    EXPECT_EQ(storeEventForm(e, filled, edited), expected);

    edited = filled;
    edited.color = 3;
    expected = e;
    expected.Color = 3;
    EXPECT_EQ(storeEventForm(e, filled, edited), expected);
}

// The values sit at the ends of the signed 16-bit range, or are ones the form shows differently,
// so a field rebuilt from the form instead of kept has a chance to show.
INSTANTIATE_TEST_SUITE_P(
    Events, EventFormStore,
    ::testing::Values(EventCase{"ColourPastTheList", {10, EvTextTag1, 2, 5, 6, 12}},
                      EventCase{"NegativeColour", {10, EvTextTag1 + 3, 2, 5, 6, -1}},
                      EventCase{"ColourMinus300", {0, EvStopPoint, 0, 0, 0, -300}},
                      EventCase{"ExtremeWords", {-32768, EvMoveMap, 32767, -32768, 32767, 255}},
                      EventCase{"UnusedFieldsSet", {5, EvClearBoxes, 99, 1, 2, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventFormStore, TypedValuesThatDoNotFitAreRefused) {
    const TBriefingEvent e{1, EvStopPoint, 0, 0, 0, 0};
    const EventForm filled = formOf(e);
    EventForm edited = filled;
    // The largest signed 16-bit value is 32767, so this does not fit the event's field.
    edited.x = "40000";
    EXPECT_THROW(storeEventForm(e, filled, edited), RangeError);
    edited = filled;
    edited.type = -1;
    EXPECT_THROW(storeEventForm(e, filled, edited), RangeError);
    edited = filled;
    edited.y = "abc"; // no number reads as 0
    EXPECT_EQ(storeEventForm(e, filled, edited).Y, 0);
}

// --- briefing options

Mission oddOptions() {
    Mission m = Mission::makeNew();
    m.header.setBriefingOfficers(7);
    // As signed words this and Option1 are -25536 and -1. headerWord gives them back as 40000 and
    // 65535, which is how the form shows them.
    m.events.BriefingLength = static_cast<std::int16_t>(40000);
    m.events.Option1 = static_cast<std::int16_t>(0xFFFF);
    m.events.Option3 = 2;
    return m;
}

BriefingOptionsForm optionsFormOf(const Mission& m) {
    // 40000 ticks split into 55 minutes, 33 seconds and 33 hundredths, the last standing for 4
    // ticks.
    const auto parts = splitBriefingLength(headerWord(m.events.BriefingLength));
    return {m.header.BriefingOfficers(),
            num(parts.minutes),
            num(parts.seconds),
            twoDigits(parts.hundredths),
            {num(headerWord(m.events.Option1)), num(headerWord(m.events.Option2)),
             num(headerWord(m.events.Option3))}};
}

TEST(OptionsFormStore, WordsNoBoxCanHoldAreKeptWhileLeftAsFilled) {
    const Mission before = oddOptions();
    const BriefingOptionsForm filled = optionsFormOf(before);
    Mission m = before;
    // Joining the filled parts again would give 40000, which is past the limit of 32767 and would
    // throw. An untouched length therefore has to be left alone and not computed anew.
    storeBriefingOptionsForm(m, filled, filled);
    EXPECT_EQ(m, before);

    BriefingOptionsForm edited = filled;
    edited.options[1] = "17";
    // Only the second option was edited, so the length and Option1, both out of range for typing,
    // must not stop the store.
    storeBriefingOptionsForm(m, filled, edited);
    Mission expected = before;
    expected.events.Option2 = 17;
    EXPECT_EQ(m, expected);

    edited = filled;
    edited.minutes = "10";
    m = before;
    storeBriefingOptionsForm(m, filled, edited);
    // One changed part makes the whole length be computed from the form: 10 minutes as typed, with
    // the filled 33 seconds and 33 hundredths, give 7600 ticks.
    EXPECT_EQ(m.events.BriefingLength, 10 * 720 + 33 * 12 + 4);
    EXPECT_EQ(m.events.Option1, before.events.Option1);
    EXPECT_EQ(m.header.BriefingOfficers(), 7);
}

TEST(OptionsFormStore, ATypedValueThatDoesNotFitNamesItsBoxAndStoresNothing) {
    const Mission before = oddOptions();
    const BriefingOptionsForm filled = optionsFormOf(before);
    BriefingOptionsForm edited = filled;
    edited.officers = 1;
    // The blank at the end makes this differ from the filled "65535", so it counts as typed and
    // must fit the signed word, though the same number was accepted when left alone.
    edited.options[0] = "65535 ";
    Mission m = before;
    try {
        storeBriefingOptionsForm(m, filled, edited);
        FAIL() << "no error";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.control(), "BrfOption1");
        EXPECT_EQ(e.cause(), "Range check error");
        EXPECT_STREQ(e.what(), "Range check error: Option 1");
    }
    // The officers were edited as well, so this also shows that one refused box keeps the other
    // edits out of the mission.
    EXPECT_EQ(m, before);
}

// --- string properties

TEST(TextPropsFormStore, LeftAsFilledKeepsTheTagNumberEvenWhenALaterEntryHoldsTheText) {
    TBriefingEventTable table{};
    table.EventCount = 2;
    table.Events[0] = {0, EvTextTag1, 3, 0, 0, 12};
    table.Events[1] = {0, EvTextTag1 + 1, 77, 0, 0, 1};
    BriefingTexts tags{};
    tags[3] = {5, "Hello"};
    // A lookup of "Hello" gives the last equal entry, 8. Searching for a text the user did not
    // touch would thus renumber the event's tag from 3 to 8.
    tags[8] = {5, "Hello"};
    const auto beforeTable = table;
    const auto beforeTags = tags;
    const TextPropsForm filled{"Hello", 3, 12};
    EXPECT_EQ(storeTextPropsForm(table, tags, 0, filled, filled), BriefingEdit::Nothing);
    // A tag naming no entry shows no text; left so, it stays.
    const TextPropsForm none{"", -1, 1};
    // An empty text left as filled gives Nothing here, not the EmptyText that the editing tools
    // return for one.
    EXPECT_EQ(storeTextPropsForm(table, tags, 1, none, none), BriefingEdit::Nothing);
    EXPECT_EQ(table, beforeTable);
    EXPECT_EQ(tags, beforeTags);

    TextPropsForm edited = filled;
    // A change of colour alone must not start a lookup of the text either, so the tag stays 3.
    edited.color = 2;
    EXPECT_EQ(storeTextPropsForm(table, tags, 0, filled, edited), BriefingEdit::Done);
    EXPECT_EQ(table.Events[0].Tag, 3);
    EXPECT_EQ(table.Events[0].Color, 2);

    edited = none;
    edited.text = "Hello";
    // Entry 8 is also the last equal one, so the chosen entry and a lookup of the text agree.
    edited.entry = 8;
    EXPECT_EQ(storeTextPropsForm(table, tags, 1, none, edited), BriefingEdit::Done);
    EXPECT_EQ(table.Events[1].Tag, 8);
    EXPECT_EQ(table.Events[1].Color, 1);
}

// --- questions

struct QuestionCase {
    const char* name;
    TQuestionEntry entry;
    bool post;
};

class QuestionFormStore : public ::testing::TestWithParam<QuestionCase> {};

// Byte1 and Byte2 are part of the form only for post entries; otherwise both fields hold -1.
QuestionForm questionFormOf(const TQuestionEntry& e, bool post) {
    const QuestionText t = loadQuestion(e, post);
    return {t.question, t.answer, post ? e.Byte1 : -1, post ? e.Byte2 : -1};
}

TEST_P(QuestionFormStore, LeftAsFilledKeepsTheEntryAndAConditionChangeKeepsTheText) {
    const auto& c = GetParam();
    const QuestionForm filled = questionFormOf(c.entry, c.post);
    TQuestionEntry e = c.entry;
    storeQuestionForm(e, c.post, filled, filled);
    EXPECT_EQ(e, c.entry);
    // Without post the form carries no codes to change, and the entry with Length 0 has no text
    // whose survival could be checked.
    if (!c.post || c.entry.Length < 2)
        return;
    QuestionForm edited = filled;
    // Only Byte1 may change. Storing the text anew would also alter entries such as
    // LengthPastTheText, whose Length is 30 for three characters.
    edited.state = 5;
    storeQuestionForm(e, c.post, filled, edited);
    TQuestionEntry expected = c.entry;
    expected.Byte1 = 5;
    EXPECT_EQ(e, expected);
}

// The text in PreWithHighlights is split into several literals because a hex escape takes in all
// hex digits that follow: "\x02a" would be one character, not a 2 and an "a".
INSTANTIATE_TEST_SUITE_P(Entries, QuestionFormStore,
                         ::testing::Values(
                             QuestionCase{
                                 "PostWithCodesPastTheLists", {12, 20, 255, "Why?\nBecause"}, true},
                             QuestionCase{"TextWithoutLineFeed", {7, 4, 1, "no feed"}, true},
                             QuestionCase{"LengthPastTheText", {30, 0, 2, "Q\nA"}, true},
                             QuestionCase{"PreWithHighlights",
                                          {9, 0, 0,
                                           "Q\n\x02"
                                           "a\x01 b"},
                                          false},
                             QuestionCase{"Empty", {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionFormStore, ATypedTextStoresTheWholeEntry) {
    const TQuestionEntry before{7, 20, 255, "no feed"};
    const QuestionForm filled = questionFormOf(before, true);
    QuestionForm edited = filled;
    edited.question = "Q";
    TQuestionEntry e = before;
    storeQuestionForm(e, true, filled, edited);
    // A typed question is stored with its line feed even though the answer is empty. The new
    // Length is two more than the two characters stored, and the codes left as filled keep their
    // values.
    EXPECT_EQ(e.Text, "Q\n");
    EXPECT_EQ(e.Length, 4);
    EXPECT_EQ(e.Byte1, 20);
    EXPECT_EQ(e.Byte2, 255);
}

// --- zoom and move

struct MapCase {
    const char* name;
    // The values in effect, what the sliders were set to from them, and what the sliders show in
    // the end. The first two differ when a value lies outside the sliders' range.
    SliderPair current, atFill, now;
    // Without a value there is nothing to insert, so leaving the sliders alone adds no event.
    std::optional<SliderPair> inserted;
};

class MapValues : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapValues, SlidersLeftAsFilledGiveTheirOwnValues) {
    const auto& c = GetParam();
    EXPECT_EQ(changedMapValues(c.current, c.atFill, c.now), c.inserted);
}

// In OneMovedOtherPastTheRange {500, 0} fills the sliders as {300, 1}. Moving only the first to
// 120 gives {120, 0}: the second was not touched, so its own 0 is used and not the slider's 1.
INSTANTIATE_TEST_SUITE_P(
    Sliders, MapValues,
    ::testing::Values(
        MapCase{"Untouched", {48, 48}, {48, 48}, {48, 48}, std::nullopt},
        MapCase{"UntouchedPastTheRange", {500, 0}, {300, 1}, {300, 1}, std::nullopt},
        MapCase{"OneMovedOtherPastTheRange", {500, 0}, {300, 1}, {120, 1}, SliderPair{120, 0}},
        MapCase{"BothMoved", {1, 1}, {1, 1}, {20, 30}, SliderPair{20, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane
