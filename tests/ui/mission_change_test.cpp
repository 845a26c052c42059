// What a change of the mission says it touched, and the selection each change and each
// undo and redo step carries.
#include <gtest/gtest.h>

#include <QUndoStack>
#include <functional>

#include "korvane/mission/conditions.h"
#include "korvane/mission/fg_references.h"
#include "ui/mission_document.h"

namespace korvane::ui {
namespace {

// Builds five flight groups and five messages, each with its own name or text. The distinct values
// matter because the expected spans depend on telling records apart: deleting group 1 is reported
// as one row gone at 1 only because groups 2 to 4 still match the end of the old list.
Mission fiveAndFive() {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 5; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("Group " + std::to_string(i));
        m.flightGroups.push_back(fg);
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText("1Message " + std::to_string(i));
        m.messages.push_back(msg);
    }
    m.syncCounts();
    return m;
}

// The parts a case expects to be reported. Each default means untouched, so a case names only what
// its edit changes and the test still checks the rest.
struct Touched {
    RowSpan flightGroups{}, messages{};
    bool goals = false, briefing = false, header = false, trailing = false;
};

// One edit and the parts it should touch. The name becomes the test's suffix, so it must be unique
// and contain only letters, digits or underscores.
struct DescribeCase {
    const char* name;
    std::function<void(Mission&)> edit;
    Touched touched;
};

class DescribeChangeTest : public ::testing::TestWithParam<DescribeCase> {};

// Applies the edit to a copy and compares the two missions, so describeChange is tested by itself,
// without a document or an undo step.
TEST_P(DescribeChangeTest, NamesWhatTheEditTouchedAndNothingElse) {
    const Mission before = fiveAndFive();
    Mission after = before;
    GetParam().edit(after);
    // The counts are kept in the header, yet the cases that add or delete records expect header to
    // stay false. A count that only follows its list is therefore not reported as a header change.
    after.syncCounts();
    const MissionChange c = describeChange(before, after);
    const Touched& t = GetParam().touched;
    EXPECT_EQ(c.cause, ChangeCause::Edit);
    EXPECT_EQ(c.flightGroups, t.flightGroups);
    EXPECT_EQ(c.messages, t.messages);
    EXPECT_EQ(c.goals, t.goals);
    EXPECT_EQ(c.briefing, t.briefing);
    EXPECT_EQ(c.header, t.header);
    EXPECT_EQ(c.trailing, t.trailing);
    // Ties the report to plain equality: a difference that no flag or span covers fails here, and
    // so does a report about equal missions.
    EXPECT_EQ(c.any(), !(before == after));
}

// A span reads as first row, rows replaced, rows now in their place. One renamed ship is {2, 1,
// 1}, a ship appended to five is {5, 0, 1}, and clearing all five is {0, 5, 0}.
INSTANTIATE_TEST_SUITE_P(
    Edits, DescribeChangeTest,
    ::testing::Values(
        DescribeCase{"Nothing", [](Mission&) {}, {}},
        DescribeCase{"OneShip",
                     [](Mission& m) { m.flightGroups[2].setName("X"); },
                     {.flightGroups = {2, 1, 1}}},
        DescribeCase{"TwoShipsApart",
                     [](Mission& m) {
                         // Two separate edits give one span that also covers the untouched group 2
                         // between them: from row 1, three rows before and three after.
                         m.flightGroups[1].setName("X");
                         m.flightGroups[3].setName("Y");
                     },
                     {.flightGroups = {1, 3, 3}}},
        DescribeCase{"ShipAdded",
                     [](Mission& m) { m.flightGroups.push_back(TFlightGroup::makeDefault()); },
                     {.flightGroups = {5, 0, 1}}},
        DescribeCase{"ShipDeleted",
                     [](Mission& m) { m.flightGroups.erase(m.flightGroups.begin() + 1); },
                     {.flightGroups = {1, 1, 0}}},
        DescribeCase{"AllShipsDeleted",
                     [](Mission& m) { m.flightGroups.clear(); },
                     {.flightGroups = {0, 5, 0}}},
        // The references that move with a deletion are touched too.
        DescribeCase{"ShipDeletedKeepingReferences",
                     [](Mission& m) {
                         // Group 4 refers to group 3, which moves to row 2 when group 1 is
                         // deleted. The last record then differs from its old self and no common
                         // end is left, so the span grows from {1, 1, 0} to {1, 4, 3}.
                         m.flightGroups[4].setArrival1(
                             TTrigger::make(1, depend::FlightGroup, 3, 0));
                         deleteFlightGroups(m, {1}, true);
                     },
                     {.flightGroups = {1, 4, 3}}},
        DescribeCase{"MessageInserted",
                     [](Mission& m) {
                         m.messages.insert(m.messages.begin() + 2, TMissionMessage::makeDefault());
                     },
                     {.messages = {2, 0, 1}}},
        DescribeCase{"Goals", [](Mission& m) { m.globalGoals.raw[3] ^= 1; }, {.goals = true}},
        DescribeCase{
            "BriefingEvent", [](Mission& m) { m.events.Events[0].X = 7; }, {.briefing = true}},
        DescribeCase{"BriefingTag", [](Mission& m) { m.tags[1].Text = "Tag"; }, {.briefing = true}},
        DescribeCase{
            "Question", [](Mission& m) { m.postQuestions[0].Text = "Why?"; }, {.briefing = true}},
        DescribeCase{
            "IffName", [](Mission& m) { m.header.setIffName(3, "Pirates"); }, {.header = true}},
        DescribeCase{"Trailing", [](Mission& m) { m.trailing.push_back(1); }, {.trailing = true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cutting to five rows keeps 1 and 4. The current row 6 is gone and becomes -1 instead of moving
// to a neighbour. A range makes its first row current, and a negative start or a zero count gives
// the empty selection.
TEST(MissionChange, ASelectionKeepsOnlyTheLinesThatStillExist) {
    const RowSelection s{{1, 4, 6}, 6};
    EXPECT_EQ(s.within(5), (RowSelection{{1, 4}, -1}));
    EXPECT_EQ(s.within(7), s);
    EXPECT_EQ(RowSelection::range(3, 2), (RowSelection{{3, 4}, 3}));
    EXPECT_EQ(RowSelection::range(-1, 2), RowSelection{});
    EXPECT_EQ(RowSelection::range(3, 0), RowSelection{});
}

// A document whose selection source the test plays, and every change it told.
class DocumentChangesTest : public ::testing::Test {
protected:
    // Opens the ten records through an ordinary edit, then clears both the undo stack and the list
    // of told changes, so each test starts with no steps and counts only its own changes.
    explicit DocumentChangesTest(HistoryLimits limits = {}) : doc(nullptr, limits) {
        doc.makeNew();
        QObject::connect(&doc, &MissionDocument::changed,
                         [this](const MissionChange& c) { told.push_back(c); });
        // The lambda reads the member when the document asks, so assigning selected before a call
        // is all a test needs to do to play the user.
        doc.setSelectionSource([this] { return selected; });
        doc.edit("Open", [](Mission& m) { m = fiveAndFive(); });
        doc.undoStack().clear();
        told.clear();
    }
    // The user selects the lines, then makes the edit.
    void edit(MissionSelection now, const std::function<void(Mission&)>& change,
              std::optional<MissionSelection> after = std::nullopt) {
        // Must come before the edit, because the document asks for the selection while it makes
        // the step.
        selected = std::move(now);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(doc.edit("Edit", change, after));
        selected = told.back().selection; // what the window then shows
    }

    MissionDocument doc;
    MissionSelection selected;
    std::vector<MissionChange> told;
};

// In a MissionSelection the flight groups come first and the messages second, each with its
// selected rows and then the current row.
TEST_F(DocumentChangesTest, EveryStepCarriesTheSelectionItFoundAndTheOneItLeft) {
    const MissionSelection three{{{0, 2, 4}, 2}, {{1}, 1}};
    edit(three, [](Mission& m) { m.flightGroups[2].setName("Edited"); });
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].selection, three) << "an edit leaves what it found by default";
    // Rows 5 and 6 are the two groups that the resize from five to seven appends. Passing a
    // selection replaces the default of keeping the one found.
    const MissionSelection pasted{{{5, 6}, 5}, {{1}, 1}};
    edit(
        three, [](Mission& m) { m.flightGroups.resize(7); }, pasted);
    EXPECT_EQ(told.back().selection, pasted);
    // Lines the edit removed drop out of what it leaves.
    const MissionSelection last{{{3, 4}, 4}, {{4}, 4}};
    edit(last, [](Mission& m) { m.messages.pop_back(); });
    EXPECT_EQ(told.back().selection, (MissionSelection{{{3, 4}, 4}, {{}, -1}}));

    // Clearing the source proves that undo and redo take the selection from the step and do not
    // ask for the present one.
    selected = {}; // the user looked elsewhere
    // Newest first, the selection each edit found: the message deletion found last, the resize and
    // the rename both found three.
    const std::vector<MissionSelection> undone{last, three, three};
    for (const MissionSelection& expected : undone) {
        doc.undoStack().undo();
        EXPECT_EQ(told.back().cause, ChangeCause::Undo);
        EXPECT_EQ(told.back().selection, expected);
    }
    doc.undoStack().redo();
    EXPECT_EQ(told.back().cause, ChangeCause::Redo);
    EXPECT_EQ(told.back().selection, three);
    EXPECT_EQ(told.back().flightGroups, (RowSpan{2, 1, 1})) << "what the redo put back";
    // Redoing the resize gives the selection that step left, not the one it found, and its span
    // shows two rows added at 5.
    doc.undoStack().redo();
    EXPECT_EQ(told.back().selection, pasted);
    EXPECT_EQ(told.back().flightGroups, (RowSpan{5, 0, 2}));
}

// The three edits form one step, so undo must return to the selection from before beginGesture and
// redo to the one present at endGesture.
TEST_F(DocumentChangesTest, AGestureRemembersTheSelectionAtItsStartAndItsEnd) {
    const MissionSelection start{{{1, 2}, 1}, {}};
    selected = start;
    doc.beginGesture("Move Briefing Text");
    for (int i = 1; i <= 3; ++i)
        doc.edit("Move Briefing Text", [i](Mission& m) { m.events.Events[0].X = std::int16_t(i); });
    ASSERT_EQ(told.size(), 3U) << "each move of the drag is shown";
    EXPECT_TRUE(told.back().briefing);
    EXPECT_FALSE(told.back().flightGroups.any());
    const MissionSelection end{{{3}, 3}, {}};
    // Set before endGesture, which takes the closing selection from the source.
    selected = end;
    doc.endGesture();
    selected = {};
    doc.undoStack().undo();
    EXPECT_EQ(told.back().selection, start);
    doc.undoStack().redo();
    EXPECT_EQ(told.back().selection, end);
}

// All five groups go and none arrive, hence {0, 5, 0}. Row 1 is still selected in the source, but
// the report carries the empty selection.
TEST_F(DocumentChangesTest, NewAndOpenAreAWholeChangeWithNothingSelected) {
    selected = {{{1}, 1}, {}};
    doc.makeNew();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_TRUE(told[0].whole());
    EXPECT_EQ(told[0].flightGroups, (RowSpan{0, 5, 0}));
    EXPECT_EQ(told[0].selection, MissionSelection{});
}

// These commands are called directly, so selected keeps its first value throughout and each result
// is worked out from that and not from the previous command.
TEST_F(DocumentChangesTest, TheListCommandsSelectTheirRecord) {
    selected = {{{0, 1}, 0}, {{2}, 2}};
    doc.addFlightGroup();
    EXPECT_EQ(told.back().selection, (MissionSelection{{{5}, 5}, {{2}, 2}}));
    doc.deleteMessage(4);
    EXPECT_EQ(told.back().selection, (MissionSelection{{{0, 1}, 0}, {{}, -1}}))
        << "no message after the last";
    // Four messages are left after the deletion, in rows 0 to 3. The copy of message 1 is selected
    // at row 4, the end of the list.
    doc.duplicateMessage(1);
    EXPECT_EQ(told.back().selection.messages, (RowSelection{{4}, 4}));
}

// Old steps dropped for the byte limit: the steps kept still carry their selections.
class TrimmedHistoryTest : public DocumentChangesTest {
protected:
    // The limit of 200 steps is far above the ten made, so only the byte limit can drop any.
    TrimmedHistoryTest()
        : DocumentChangesTest({200, 4 * (sizeof(Mission) + 16 * sizeof(TFlightGroup))}) {}
};

TEST_F(TrimmedHistoryTest, StepsKeptAfterTheOldestWereDroppedKeepTheirSelections) {
    // Each step finds row i % 5 and leaves row 5 + i, the group it adds. Neighbouring steps thus
    // differ, and a selection attached to the wrong step would show.
    for (int i = 0; i < 10; ++i)
        edit(
            {{{i % 5}, i % 5}, {}},
            [](Mission& m) { m.flightGroups.push_back(TFlightGroup::makeDefault()); },
            MissionSelection{{{5 + i}, 5 + i}, {}});
    const int kept = doc.undoStack().count();
    ASSERT_LT(kept, 10) << "the fixture drops old steps";
    // Undo starts at step 9 and ends at the oldest one kept. With three kept, steps 9, 8 and 7
    // would give rows 4, 3 and 2.
    for (int i = 9; i >= 10 - kept; --i) {
        doc.undoStack().undo();
        EXPECT_EQ(told.back().selection, (MissionSelection{{{i % 5}, i % 5}, {}})) << i;
    }
}

} // namespace
} // namespace korvane::ui
