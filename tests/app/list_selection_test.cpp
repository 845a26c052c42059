// Delete, Duplicate and Edit on the two lists with several lines selected, and the
// question Delete asks when references name the deleted flight groups or later ones.
#include "app_fixture.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "korvane/mission/fg_references.h"
#include "korvane/mission/reference_fixture.h"
#include "ui/preferences.h"

namespace korvane::ui::test {
namespace {

using Answer = Prompt::Answer;

// The question about references when `count` flight groups are deleted.
QString question(int later, int deleted, int count = 1) {
    // Keeps verb and number in step: "1 reference names", but "4 references name".
    auto references = [](int n) {
        return n == 1 ? QString("1 reference names") : QString("%1 references name").arg(n);
    };
    const QString groups = count == 1 ? QString("the deleted flight group")
                                      : QString("the %1 deleted flight groups").arg(count);
    // The arguments fill %1, %2 and %3 in that order, although %3 comes first in the text. So
    // question(6, 3) starts "3 references name the deleted flight group; 6 references name flight
    // groups after the deleted flight group."
    return QString("%3 %2; %1 flight groups after %2.\n\nYes: Point them at no flight group "
                   "(255); renumber those that name flight groups after %2, so each keeps naming "
                   "its flight group.\nNo: Leave them as they are: each keeps its number and then "
                   "names whatever flight group moves into its place.\nCancel: Delete nothing.")
        .arg(references(later), groups, references(deleted));
}

// The prompts are scripted: a test sets the answers before the click that asks, and reads
// afterwards which questions were shown.
class ListSelectionTest : public ::testing::Test {
protected:
    ListSelectionTest() : window(prefs) {
        window.newDocument();
        window.show();
    }

    void setMission(const Mission& m) {
        window.document().edit("Edit", [&](Mission& mission) { mission = m; });
        // Loading goes through an edit and marks the document modified; clearing that lets
        // isModified tell whether the tested action changed anything.
        window.document().setModified(false);
    }
    const Mission& mission() { return window.document().mission(); }

    // Sends a real click, so the list's own selection rules apply: the row joins the selection and
    // becomes the current line. The row's rectangle is in viewport coordinates, which is why the
    // viewport gets the click.
    void ctrlClick(QListWidget* list, int row) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    }

    ScopedScriptedPrompt prompts;
    TPreferences prefs;
    TTIEMissionWindow window;
};

// Deleting group 2 of five moves Delta from 3 to 2 and Echo from 4 to 3. References to Echo must
// change from 4 to 3, and those to the deleted group must become kNoFlightGroup.
TEST_F(ListSelectionTest, YesKeepsEveryReferenceOnItsFlightGroupInOneEdit) {
    setMission(korvane::test::referenceMission());
    // Created after the mission is set, so it counts the deletion alone; removal and renumbering
    // together must give one signal.
    QSignalSpy edits(&window.document(), &MissionDocument::changed);
    window.selectFlightGroup(2);
    prompts.yesNoCancelAnswers = {Answer::Yes};
    window.DeleteShip1Click();
    EXPECT_EQ(prompts.texts(), QStringList{question(6, 3)});
    EXPECT_EQ(edits.count(), 1);
    const Mission& m = mission();
    ASSERT_EQ(m.flightGroupCount(), 4);
    const TFlightGroup& delta = m.flightGroups[2];
    EXPECT_EQ(delta.Name(), "Delta");
    EXPECT_EQ(delta.Arrival1().Param(), 3) << "still Echo";
    EXPECT_EQ(delta.Departure().Param(), kNoFlightGroup) << "Charlie is gone";
    EXPECT_EQ(m.events.Events[1].Tag, 3) << "the briefing's tag follows Echo";
    EXPECT_TRUE(window.ListBox1->item(1)->text().endsWith("Bravo*")) << "the player's group";
    EXPECT_EQ(window.selectedFlightGroups(), std::vector<int>{2});
    EXPECT_TRUE(window.isModified());
}

TEST_F(ListSelectionTest, NoDeletesWithoutRenumberingAndCancelDeletesNothing) {
    const Mission before = korvane::test::referenceMission();
    setMission(before);
    window.selectFlightGroup(0);
    prompts.yesNoCancelAnswers = {Answer::Cancel};
    window.DeleteShip1Click();
    EXPECT_TRUE(mission() == before);
    EXPECT_FALSE(window.isModified());
    prompts.yesNoCancelAnswers = {Answer::No};
    window.DeleteShip1Click();
    // Both clicks ask the same question with the same counts, because Cancel left the mission as
    // it was.
    EXPECT_EQ(prompts.texts(), QStringList(2, question(13, 4)));
    Mission expected = before;
    // The false asks for no renumbering, so the window's result is compared with the whole mission
    // and not just with a few fields.
    deleteFlightGroups(expected, {0}, false);
    EXPECT_TRUE(mission() == expected);
    // Delta is now group 2 and still names 4, while the four groups left are numbered 0 to 3.
    EXPECT_EQ(mission().flightGroups[2].Arrival1().Param(), 4) << "now past the end";
}

TEST_F(ListSelectionTest, NothingIsAskedWhenNoReferenceWouldMove) {
    Mission m = Mission::makeNew();
    // Group 0 names itself, and 0 lies before the deleted group 1, so its number stays right and
    // there is nothing to ask.
    m.flightGroups.assign(3, TFlightGroup::makeDefault());
    m.flightGroups[0].setArrival1(
        korvane::test::namesGroup(0)); // names a group before the deleted one
    setMission(m);
    window.selectFlightGroup(1);
    window.DeleteShip1Click();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(mission().flightGroupCount(), 2);
}

TEST_F(ListSelectionTest, CtrlClickSelectsSeveralForDeleteAndDuplicate) {
    setMission(korvane::test::referenceMission());
    window.selectFlightGroup(1);
    ctrlClick(window.ListBox1, 3);
    EXPECT_EQ(window.selectedFlightGroups(), (std::vector<int>{1, 3}));
    window.DupShip1Click();
    ASSERT_EQ(mission().flightGroupCount(), 7);
    // The copies are added after the five existing groups in list order: 1 becomes 5 and 3 becomes
    // 6.
    EXPECT_EQ(mission().flightGroups[5], mission().flightGroups[1]) << "byte copies";
    EXPECT_EQ(mission().flightGroups[6], mission().flightGroups[3]);

    // Starts again from five groups, since the duplicates would change the numbers the question
    // gives.
    setMission(korvane::test::referenceMission());
    window.selectFlightGroup(1);
    ctrlClick(window.ListBox1, 3);
    prompts.yesNoCancelAnswers = {Answer::Yes};
    window.DeleteShip1Click();
    EXPECT_EQ(prompts.texts(), QStringList{question(3, 4, 2)});
    ASSERT_EQ(mission().flightGroupCount(), 3);
    // Of the old groups 0, 2 and 4 are left, so the former 2 and 4 are now 1 and 2.
    EXPECT_EQ(mission().flightGroups[1].Name(), "Charlie");
    EXPECT_EQ(mission().flightGroups[2].Name(), "Echo");
}

TEST_F(ListSelectionTest, DuplicatingPastTheLimitAddsNone) {
    // With 254 groups there is room for one more, but the selection needs more than that. None may
    // be added, not even the one that would fit.
    Mission m = Mission::makeNew();
    m.flightGroups.assign(254, TFlightGroup::makeDefault());
    setMission(m);
    window.selectFlightGroups(0, 2);
    window.DupShip1Click();
    EXPECT_EQ(prompts.texts(), QStringList{kTooManyShips});
    EXPECT_EQ(mission().flightGroupCount(), 254);
}

TEST_F(ListSelectionTest, EditStaysOnTheCurrentLine) {
    setMission(korvane::test::referenceMission());
    QList<int> edited;
    // Stands in for the editor, so no dialog opens and the test sees which group would be edited.
    window.setCommand(CommandId::EditShip,
                      [&](TTIEMissionWindow& w) { edited << w.selectedFlightGroup(); });
    window.selectFlightGroup(0);
    // The clicked line becomes the current one, so 4 is edited though 0 is selected too, and the
    // selection must survive.
    ctrlClick(window.ListBox1, 4);
    window.DblClickHandle();
    EXPECT_EQ(edited, QList<int>{4});
    EXPECT_EQ(window.selectedFlightGroups(), (std::vector<int>{0, 4}));
}

// The first click of a double-click on a selected line would select that line alone.
TEST_F(ListSelectionTest, DoubleClickOnASelectedLineEditsEverySelectedLine) {
    setMission(korvane::test::referenceMission());
    std::vector<std::vector<int>> edited;
    window.setCommand(CommandId::EditShip,
                      [&](TTIEMissionWindow& w) { edited.push_back(w.selectedFlightGroups()); });
    window.selectFlightGroup(1);
    ctrlClick(window.ListBox1, 3);
    ctrlClick(window.ListBox1, 4);
    const QRect r = window.ListBox1->visualItemRect(window.ListBox1->item(3));
    QWidget* view = window.ListBox1->viewport();
    // What a mouse sends: a click, then the press of the second click as a double-click.
    auto doubleClick = [&] {
        QTest::mouseClick(view, Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(view, Qt::LeftButton, {}, r.center());
    };
    doubleClick();
    // A double-click must run the command once, not once for each selected line or each press.
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(window.selectedFlightGroup(), 3);

    // A line clicked alone first, a while before, is edited alone.
    edited.clear();
    QTest::mouseClick(view, Qt::LeftButton, {}, r.center());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    doubleClick();
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], (std::vector<int>{3}));
}

TEST_F(ListSelectionTest, SeveralMessagesDeleteAtOnceWithoutAQuestion) {
    Mission m = Mission::makeNew();
    for (const char* text : {"one", "two", "three"}) {
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText(text);
        m.messages.push_back(msg);
    }
    setMission(m);
    // The page has to be showing before ctrlClick can reach a line of its list.
    window.PageControl1->setCurrentWidget(window.MessageSheet);
    window.selectMessage(0);
    ctrlClick(window.ListBox2, 2);
    window.DeleteMessage1Click();
    EXPECT_TRUE(prompts.shown.isEmpty());
    ASSERT_EQ(mission().messageCount(), 1);
    EXPECT_EQ(mission().messages[0].Text(), "two");
}

} // namespace
} // namespace korvane::ui::test
