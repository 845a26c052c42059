/*
 * Checks how a mission briefing's question and answer are packed into a TQuestionEntry and
 * unpacked again. storeQuestion joins the two with a line feed, turns brackets in the answer into
 * highlight bytes and, for post-mission entries, adds two condition bytes that Length also counts;
 * loadQuestion reverses this. The last tests reach entries through questionEntry and send a whole
 * mission through writeMission and readMission. Callers must pass the same pre or post flag to
 * both directions, since it decides how Length is read.
 */
#include "korvane/briefing/questions.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "korvane/mission/tie_file.h"

namespace korvane {

// gtest finds PrintTo by argument-dependent lookup, so it has to sit beside QuestionText in
// korvane; inside the unnamed namespace below it would not be found and failures would print
// differently.
void PrintTo(const QuestionText& q, std::ostream* os) {
    *os << "{\"" << q.question << "\", \"" << q.answer << "\"}";
}

namespace {

// Length is passed separately and not taken from the text, so that cases can build entries whose
// two values disagree.
TQuestionEntry entryWith(std::uint16_t length, std::string text, std::uint8_t b1 = 0,
                         std::uint8_t b2 = 0) {
    TQuestionEntry e;
    e.Length = length;
    e.Text = std::move(text);
    e.Byte1 = b1;
    e.Byte2 = b2;
    return e;
}

// The text is 4 + 1 + 10 + 1 + 11 = 27 characters once the CR LF has become a single line feed, so
// Length is 29. The stored bytes are direct indexes into the state and goal name tables.
TEST(QuestionStore, PostMissionEntryGetsConditionBytesAndLengthPlusTwo) {
    TQuestionEntry e;
    storeQuestion(e, true, "Why?", "First line\r\nSecond line", /*state failed*/ 5,
                  /*goals primary*/ 1);
    EXPECT_EQ(e.Byte1, 5);
    EXPECT_EQ(e.Byte2, 1);
    EXPECT_EQ(e.Text, "Why?\nFirst line\nSecond line");
    EXPECT_EQ(e.Length, e.Text.size() + 2);
    EXPECT_STREQ(kQuestionStateNames[e.Byte1], "failed");
    EXPECT_STREQ(kQuestionGoalNames[e.Byte2], "Primary Goals");
}

// The entry starts with 7 and 8 in its condition bytes so that a write of the passed 3 and 4, or a
// reset to zero, would show.
TEST(QuestionStore, PreMissionLengthIsTheTextLength) {
    TQuestionEntry e = entryWith(0, "", 7, 8);
    storeQuestion(e, false, "Q", "A", 3, 4);
    EXPECT_EQ(e.Text, "Q\nA");
    EXPECT_EQ(e.Length, 3);
    EXPECT_EQ(e.Byte1, 7) << "pre-mission entries have no condition bytes";
    EXPECT_EQ(e.Byte2, 8);
}

// Brackets in the question stay as plain characters in the text; the answer's brackets alone are
// converted, and loading turns them back.
TEST(QuestionStore, BracketsInTheAnswerBecomeHighlightBytesAndComeBack) {
    TQuestionEntry e;
    storeQuestion(e, false, "[Q]", "a [word] b", 0, 0);
    EXPECT_EQ(e.Text, std::string("[Q]\na ") + kHighlightOpen + "word" + kHighlightClose + " b");
    EXPECT_EQ(loadQuestion(e, false), (QuestionText{"[Q]", "a [word] b"}));
}

struct EmptyCase {
    bool post;
    std::string question, answer;
    std::string text; // "" with length 0 when the entry is to be empty
};

class QuestionStoreEmpty : public ::testing::TestWithParam<EmptyCase> {};

// The entry starts with old contents, so anything left behind by the store is caught. With both
// strings empty the result equals a default entry even for a post-mission question: the 2 is not
// added to Length and the conditions 4 and 2 are dropped. If either string is present, the
// separating line feed is kept.
TEST_P(QuestionStoreEmpty, OnlyBothEmptyGivesAnEmptyEntry) {
    const auto& c = GetParam();
    TQuestionEntry e = entryWith(9, "old\ntext!", 4, 2);
    storeQuestion(e, c.post, c.question, c.answer, 4, 2);
    EXPECT_EQ(e.Text, c.text);
    if (c.text.empty()) {
        EXPECT_EQ(e, TQuestionEntry{});
    } else {
        EXPECT_EQ(e.Length, c.text.size() + (c.post ? 2 : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestionStoreEmpty,
                         ::testing::Values(EmptyCase{false, "", "", ""},
                                           EmptyCase{true, "", "", ""},
                                           EmptyCase{false, "Q", "", "Q\n"},
                                           EmptyCase{true, "", "A", "\nA"},
                                           EmptyCase{true, "", "\r\n", "\n\n"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.post ? "Post" : "Pre", i);
                         }));

// Only the CR LF pair is shortened. A line feed alone and a carriage return with no line feed
// after it pass through as they are.
TEST(QuestionStore, LoneLineFeedsInTheAnswerStayOne) {
    TQuestionEntry e;
    storeQuestion(e, false, "Q", "one\ntwo\r\nthree\r", 0, 0);
    EXPECT_EQ(e.Text, "Q\none\ntwo\nthree\r");
}

// Length is 16 bits wide, so a post-mission question of 65532 characters just fits: 65532 + 1 + 2
// = 65535. State and goals must each fit a byte, 0 to 255, but for pre-mission entries they are
// ignored, so -1 is accepted there. A failed store must throw before it changes the entry.
TEST(QuestionStore, ErrorsLeaveTheEntryUnchanged) {
    const TQuestionEntry before = entryWith(5, "Q\nabc", 1, 1);
    struct Case {
        bool post;
        std::size_t questionChars;
        int state, goals;
        bool fits;
    };
    // Pre: text = question + line feed; post adds 2 to the length. 65535 is the most.
    const std::vector<Case> cases{
        {false, 65534, 0, 0, true}, {false, 65535, 0, 0, false}, {true, 65532, 0, 0, true},
        {true, 65533, 0, 0, false}, {true, 1, -1, 0, false},     {true, 1, 0, -1, false},
        {true, 1, 256, 0, false},   {true, 1, 255, 255, true},   {false, 1, -1, -1, true}};
    for (const auto& c : cases) {
        TQuestionEntry e = before;
        const std::string q(c.questionChars, 'q');
        if (c.fits) {
            storeQuestion(e, c.post, q, "", c.state, c.goals);
            EXPECT_EQ(e.Text.size(), c.questionChars + 1);
        } else {
            EXPECT_THROW(storeQuestion(e, c.post, q, "", c.state, c.goals), RangeError)
                << c.questionChars << " " << c.state << " " << c.goals;
            EXPECT_EQ(e, before);
        }
    }
}

struct LoadCase {
    const char* name;
    bool post;
    TQuestionEntry entry;
    QuestionText shown;
};

class QuestionLoad : public ::testing::TestWithParam<LoadCase> {};

// Length, less 2 for post-mission entries, limits how much text is read before the split. Length 4
// on "Q\nAnswer" leaves "Q\nAn", while length 1 cuts off the line feed and so gives two empty
// strings. A Length beyond the end of the text reads just what is there.
TEST_P(QuestionLoad, SplitsAtTheFirstLineBreak) {
    EXPECT_EQ(loadQuestion(GetParam().entry, GetParam().post), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionLoad,
    ::testing::Values(
        LoadCase{"plain", false, entryWith(11, "Q?\nA1\nA2\x02x\x01"), {"Q?", "A1\r\nA2[x]"}},
        LoadCase{"noLineFeed", false, entryWith(5, "Hello"), {"", ""}},
        LoadCase{"empty", false, entryWith(0, ""), {"", ""}},
        LoadCase{"postLength2", true, entryWith(2, "Q\nA"), {"", ""}},
        LoadCase{"postLength0", true, entryWith(0, ""), {"", ""}},
        LoadCase{"postCountsTwoBytes", true, entryWith(6, "Q\nAB"), {"Q", "AB"}},
        LoadCase{"lengthCutsText", false, entryWith(4, "Q\nAnswer"), {"Q", "An"}},
        LoadCase{"lengthCutsBeforeBreak", false, entryWith(1, "Q\nA"), {"", ""}},
        LoadCase{"textShorterThanLength", false, entryWith(20, "Q\nA"), {"Q", "A"}},
        LoadCase{"loneLineFeed", false, entryWith(1, "\n"), {"", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Categories 0 and 1 share preQuestions and 2 and 3 share postQuestions, five entries each:
// category 3, number 4 lands at 5 + 4 = 9. The rejected pairs lie one step outside each end of
// both ranges.
TEST(QuestionEntries, CategoriesMapOntoTheMissionsTwentyEntries) {
    Mission m;
    questionEntry(m, 0, 0).Text = "a";
    questionEntry(m, 1, 0).Text = "b";
    questionEntry(m, 2, 4).Text = "c";
    questionEntry(m, 3, 4).Text = "d";
    EXPECT_EQ(m.preQuestions[0].Text, "a");
    EXPECT_EQ(m.preQuestions[5].Text, "b");
    EXPECT_EQ(m.postQuestions[4].Text, "c");
    EXPECT_EQ(m.postQuestions[9].Text, "d");
    EXPECT_TRUE(isPostMissionCategory(2));
    EXPECT_FALSE(isPostMissionCategory(1));
    for (auto [cat, num] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 5}})
        EXPECT_THROW(questionEntry(m, cat, num), RangeError);
}

// The post-mission entry stored with two empty strings adds nothing to the file, although
// conditions were passed for it. The other two add 26 bytes and 12 + 2 bytes, the 2 being the
// condition bytes, so the total is 1520 + 26 + 14 = 1560.
TEST(QuestionEntries, StoredEntriesSurviveSavingAndLoading) {
    Mission m = Mission::makeNew();
    storeQuestion(questionEntry(m, 0, 0), false, "", "", 0, 0);
    storeQuestion(questionEntry(m, 1, 2), false, "Who?", "The [Emperor]\r\nHimself", 0, 0);
    storeQuestion(questionEntry(m, 3, 1), true, "Why?", "Because", 4, 2);
    storeQuestion(questionEntry(m, 2, 0), true, "", "", 4, 2);
    const Bytes bytes = writeMission(m);
    const Mission back = readMission(bytes);
    EXPECT_EQ(back, m);
    EXPECT_EQ(loadQuestion(questionEntry(back, 1, 2), false),
              (QuestionText{"Who?", "The [Emperor]\r\nHimself"}));
    EXPECT_EQ(loadQuestion(questionEntry(back, 3, 1), true), (QuestionText{"Why?", "Because"}));
    EXPECT_EQ(questionEntry(back, 2, 0).Length, 0);
    // Every other entry stays empty: the file is the new mission's size plus the texts.
    EXPECT_EQ(bytes.size(),
              1520u + questionEntry(m, 1, 2).Text.size() + questionEntry(m, 3, 1).Text.size() + 2);
    EXPECT_EQ(questionEntry(m, 1, 2).Text.size(), 26u);
}

} // namespace
} // namespace korvane
