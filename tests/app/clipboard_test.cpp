// Cut, Copy and Paste through the Edit menu between two missions of one editor, over
// the system clipboard as another running editor would see it.
#include "app_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include "korvane/mission/fg_references.h"
#include "korvane/mission/reference_fixture.h"
#include "ui/record_clipboard.h"

namespace korvane::ui::test {
namespace {

using korvane::test::referenceMission;

// Fixture for tests that drive the Edit menu over the real system clipboard. newMission() makes
// its window the active one, and choose() acts on whichever window is active, so the order in
// which missions are created decides where Copy and Paste go.
class ClipboardTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The clipboard outlives a single test. Without this, records copied by an earlier test
        // would enable Paste where a test expects it disabled.
        QGuiApplication::clipboard()->clear();
    }

    // Makes a window through File New, then replaces its whole mission in one edit of the
    // document. That edit comes before anything the test does, so tests read the undo count after
    // this call and clear the modified flag themselves where it matters.
    TTIEMissionWindow* newMission(const Mission& m) {
        main->FileNewItemClick();
        TTIEMissionWindow* w = activeMission();
        w->document().edit("Edit", [&](Mission& mission) { mission = m; });
        return w;
    }
    void activate(TTIEMissionWindow* w) {
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
            if (sub->widget() == w)
                main->mdiArea()->setActiveSubWindow(sub);
    }
    bool enabled(const char* item) { return menuItem(*main, item)->isEnabled(); }
    // Triggering a disabled QAction does nothing, so the check turns a silent no-op into a failure
    // that names the item. ASSERT_TRUE leaves just this helper, not the test that called it.
    void choose(const char* item) {
        ASSERT_TRUE(enabled(item)) << item;
        menuItem(*main, item)->trigger();
    }
    // The plain text form, as a program that knows nothing of the records format would read it.
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(ClipboardTest, CopiedShipsPasteIntoAnotherMissionNamingEachOther) {
    TTIEMissionWindow* source = newMission(referenceMission());
    // The arguments are the first number and a count: 3 and 2 select the flight groups numbered 3
    // and 4.
    source->selectFlightGroups(3, 2); // Delta and Echo
    choose("CopyItem");
    EXPECT_EQ(clipboardText(), "(1) Rebel X-Wing Delta\n(1) Rebel X-Wing Echo");
    // Copy offers two forms at once: text for other programs, and the records that Paste works
    // from.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(kRecordsMimeType));

    Mission plain = Mission::makeNew();
    // With two groups in the target the copies land at 2 and 3, not at their source numbers 3 and
    // 4, so a reference that was not renumbered would show.
    plain.flightGroups.assign(2, TFlightGroup::makeDefault());
    TTIEMissionWindow* target = newMission(plain);
    // Starts on another page so that the check of currentWidget() below proves that Paste turns to
    // the ships.
    target->PageControl1->setCurrentWidget(target->MessageSheet);
    // The copied groups also name groups left behind in the source, which raises the question; the
    // answer has to be queued before Paste runs.
    prompts.yesNoCancelAnswers = {Prompt::Answer::No};
    choose("PasteItem");
    const Mission& m = target->document().mission();
    ASSERT_EQ(m.flightGroupCount(), 4);
    EXPECT_EQ(m.flightGroups[2].Name(), "Delta");
    // In the source Delta names Echo as 4. The first copy lands at 2, so Echo's is 2 + 1 = 3, and
    // the reference follows it whatever the answer was.
    EXPECT_EQ(m.flightGroups[2].Arrival1().Param(), 3) << "Echo's copy";
    EXPECT_EQ(m.flightGroups[2].DepartureMother(), 3);
    // Number 1 was Bravo in the source and is a default group here: No keeps the number, not the
    // group it stood for.
    EXPECT_EQ(m.flightGroups[2].ArrivalMother(), 1) << "Bravo was not copied: No keeps it";
    EXPECT_EQ(m.flightGroups[3].Departure().Param(), 1) << "kept";
    EXPECT_EQ(target->PageControl1->currentWidget(), target->ShipSheet);
    // The pasted groups become the selection, so a following command acts on them.
    EXPECT_EQ(target->selectedFlightGroups(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(target->isModified());
    EXPECT_EQ(source->document().mission().flightGroupCount(), 5) << "Copy leaves the source";
}

// A target where Bravo and Charlie of the source exist once each, under other numbers,
// and Alpha does not.
Mission namesakes() {
    Mission m = Mission::makeNew();
    m.flightGroups.assign(3, TFlightGroup::makeDefault());
    // The order matters. Bravo is 1 in the source and 2 here, Charlie is 2 there and 0 here, so a
    // reference matched by name can be told from one that kept its number.
    const char* names[] = {"Charlie", "Sigma", "Bravo"};
    for (std::size_t i = 0; i < 3; ++i) {
        m.flightGroups[i].setName(names[i]);
        m.flightGroups[i].setCraftType(1);
    }
    return m;
}

// One answer to the question about references to groups that were not copied, with the numbers
// Delta's copy must then hold. When pasted is 0 the test ends before it reads the last three
// fields.
struct OutsideAnswer {
    const char* name;
    Prompt::Answer answer;
    int pasted;        // flight groups added
    int arrivalMother; // of Delta's copy: Bravo's number in the source is 1
    int departure;     // of Delta's copy: Charlie's is 2
    int arrival2;      // of Delta's copy: Alpha's is 0
};

// ClipboardTest is a test fixture already, so just the parameter interface is added to it;
// TestWithParam would bring in a second Test base.
class PasteOutside : public ClipboardTest, public ::testing::WithParamInterface<OutsideAnswer> {};

TEST_P(PasteOutside, AsksOnceWithTheCountsAndIsOneStep) {
    const OutsideAnswer& c = GetParam();
    TTIEMissionWindow* source = newMission(referenceMission());
    source->selectFlightGroups(3, 2); // Delta and Echo
    choose("CopyItem");
    TTIEMissionWindow* target = newMission(namesakes());
    QUndoStack& stack = target->document().undoStack();
    const int steps = stack.count();
    // A copy, not a reference: it has to keep the state before Paste for the comparison after
    // undo.
    const Mission before = target->document().mission();
    // Forgets what was shown while the missions were set up, so that the count below is Paste's
    // alone.
    prompts.shown.clear();
    prompts.yesNoCancelAnswers = {c.answer};
    choose("PasteItem");
    // One question covers all the references together; it is not asked again for each reference or
    // each group.
    ASSERT_EQ(prompts.shown.size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown[0].kind, "yesnocancel");
    // Of the five source groups two were copied, so the three outside are Alpha, Bravo and
    // Charlie. What Delta and Echo say of each other is not counted, since those references can
    // follow the copies.
    EXPECT_TRUE(prompts.shown[0].text.startsWith(
        "The pasted flight groups hold 7 references to 3 flight groups"))
        << prompts.shown[0].text.toStdString();
    const Mission& m = target->document().mission();
    ASSERT_EQ(m.flightGroupCount(), 3 + c.pasted);
    // After Cancel there is no group 3 to look at. The undo stack must not have gained an empty
    // step either.
    if (c.pasted == 0) {
        EXPECT_EQ(stack.count(), steps);
        return;
    }
    const TFlightGroup& delta = m.flightGroups[3];
    // The target holds three groups, so Delta's copy is 3 and Echo's is 4, which happen to be
    // their source numbers too. The first test, with a target of two, shows the shift.
    EXPECT_EQ(delta.Arrival1().Param(), 4) << "Echo's copy either way";
    EXPECT_EQ(delta.ArrivalMother(), c.arrivalMother);
    EXPECT_EQ(delta.Departure().Param(), c.departure);
    EXPECT_EQ(delta.Arrival2().Param(), c.arrival2);
    // Adding both groups and changing their references is a single step, so the one undo() below
    // has to bring back the whole mission.
    EXPECT_EQ(stack.count(), steps + 1);
    EXPECT_EQ(stack.undoText(), "Paste 2 Ships");
    stack.undo();
    EXPECT_TRUE(target->document().mission() == before);
}

// Yes looks the names up in namesakes(): Bravo is at 2, Charlie at 0, and Alpha is missing, which
// gives kNoFlightGroup. No keeps the source numbers 1, 2 and 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, PasteOutside,
    ::testing::Values(OutsideAnswer{"YesFindsTheNamesakes", Prompt::Answer::Yes, 2, 2, 0,
                                    kNoFlightGroup},
                      OutsideAnswer{"NoKeepsTheNumbers", Prompt::Answer::No, 2, 1, 2, 0},
                      OutsideAnswer{"CancelPastesNothing", Prompt::Answer::Cancel, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardTest, YesSaysInTheStatusBarWhatNamesNoGroup) {
    TTIEMissionWindow* source = newMission(referenceMission());
    source->selectFlightGroups(3, 2);
    choose("CopyItem");
    // The window itself is not needed here; creating it makes it the active one, which Paste acts
    // on.
    newMission(namesakes());
    prompts.yesNoCancelAnswers = {Prompt::Answer::Yes};
    choose("PasteItem");
    // The two counts add up to the 7 references of the question: 4 to Bravo and Charlie, which the
    // target has, and 3 to Alpha, which it has not.
    EXPECT_EQ(main->statusBar()->currentMessage(),
              "4 references now name this mission's flight group of the same name; 3 name no "
              "flight group (Verify Mission lists them).");
}

// A window's message is its own: another window brought to the front does not show it,
// and it is back with its window.
TEST_F(ClipboardTest, TheStatusMessageBelongsToItsWindow) {
    TTIEMissionWindow* source = newMission(referenceMission());
    source->selectFlightGroups(3, 2);
    choose("CopyItem");
    TTIEMissionWindow* target = newMission(namesakes());
    prompts.yesNoCancelAnswers = {Prompt::Answer::Yes};
    choose("PasteItem");
    const QString news = main->statusBar()->currentMessage();
    // Without this the comparisons below could pass with no message at all.
    ASSERT_FALSE(news.isEmpty());
    EXPECT_EQ(target->statusMessage(), news);
    main->activateDocument(*source);
    EXPECT_EQ(main->statusBar()->currentMessage(), "");
    main->activateDocument(*target);
    EXPECT_EQ(main->statusBar()->currentMessage(), news);
}

// Back in the mission they came from, the numbers of uncopied groups still mean the same groups,
// so there is nothing to ask.
TEST_F(ClipboardTest, PasteWithinTheMissionAsksNothingAndKeepsTheNumbers) {
    TTIEMissionWindow* w = newMission(referenceMission());
    w->selectFlightGroups(3, 2);
    choose("CopyItem");
    prompts.shown.clear();
    choose("PasteItem");
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join(" | ").toStdString();
    const Mission& m = w->document().mission();
    ASSERT_EQ(m.flightGroupCount(), 7);
    EXPECT_EQ(m.flightGroups[5].ArrivalMother(), 1) << "still Bravo";
    // Five groups were there, so the copies are 5 and 6, and Delta's reference to Echo moves from
    // 4 to 6.
    EXPECT_EQ(m.flightGroups[5].Arrival1().Param(), 6) << "Echo's copy";
}

TEST_F(ClipboardTest, APastedPlayerGroupLosesItsMarkWhenTheTargetHasOne) {
    TTIEMissionWindow* source = newMission(referenceMission());
    source->selectFlightGroup(1); // Bravo, the player's
    choose("CopyItem");
    Mission withPlayer = namesakes();
    // Position 2 differs from the 1 that Bravo carries, so the checks can tell whose mark
    // survived.
    withPlayer.flightGroups[1].setPlayerPosition(2);
    TTIEMissionWindow* target = newMission(withPlayer);
    choose("PasteItem");
    const Mission& m = target->document().mission();
    ASSERT_EQ(m.flightGroupCount(), 4);
    EXPECT_EQ(m.flightGroups[3].PlayerPosition(), 0);
    EXPECT_EQ(m.flightGroups[1].PlayerPosition(), 2) << "the target's player stays";
    EXPECT_EQ(main->statusBar()->currentMessage(),
              "This mission has a player's flight group already: the pasted one is not the "
              "player's.");
    // Into a mission without one, the mark comes along.
    TTIEMissionWindow* empty = newMission(namesakes());
    // No new Copy is needed: the mark was dropped from the pasted group, not from the records on
    // the clipboard.
    choose("PasteItem");
    EXPECT_EQ(empty->document().mission().flightGroups[3].PlayerPosition(), 1);
}

TEST_F(ClipboardTest, PastePastTheLimitIsRefusedWithTheMessageOfNew) {
    TTIEMissionWindow* source = newMission(referenceMission());
    source->selectFlightGroups(0, 2);
    choose("CopyItem");
    Mission full = Mission::makeNew();
    // 254 and the two copied groups would make 256. The paste is refused as a whole; the count
    // stays at 254 instead of taking in what might still fit.
    full.flightGroups.assign(254, TFlightGroup::makeDefault());
    TTIEMissionWindow* target = newMission(full);
    // Filling the mission in newMission() was an edit as well; the flag is cleared so that the
    // last check speaks of Paste alone.
    target->document().setModified(false);
    choose("PasteItem");
    // Exactly one prompt: the refusal comes without a question about outside references before it.
    EXPECT_EQ(prompts.texts(), QStringList{kTooManyShips});
    EXPECT_EQ(target->document().mission().flightGroupCount(), 254);
    EXPECT_FALSE(target->isModified());
}

TEST_F(ClipboardTest, ItemsAreEnabledOnlyWithSomethingToActOn) {
    EXPECT_FALSE(enabled("CutItem"));
    EXPECT_FALSE(enabled("PasteItem"));
    TTIEMissionWindow* w = newMission(referenceMission());
    EXPECT_FALSE(enabled("CopyItem")) << "nothing selected";
    EXPECT_FALSE(enabled("PasteItem")) << "an empty clipboard";
    w->selectFlightGroup(1);
    EXPECT_TRUE(enabled("CutItem"));
    EXPECT_TRUE(enabled("CopyItem"));
    w->PageControl1->setCurrentWidget(w->BreifingSheet);
    EXPECT_FALSE(enabled("CopyItem")) << "the briefing page has no records to copy";
    QGuiApplication::clipboard()->setText("(1) Rebel X-Wing Red");
    EXPECT_FALSE(enabled("PasteItem")) << "text alone does not paste";
    // The clipboard takes ownership in setMimeData(), so the test must not delete this object.
    auto* spoilt = new QMimeData;
    // The format is present but the data ends after five bytes. Paste therefore depends on whether
    // the block can be read, not just on its type being offered.
    spoilt->setData(kRecordsMimeType, "KVRB\x01");
    QGuiApplication::clipboard()->setMimeData(spoilt);
    EXPECT_FALSE(enabled("PasteItem")) << "a block cut short does not paste";
    // Fills the clipboard without the menu, since Copy is disabled on the briefing page. Paste is
    // enabled although that page is still the one shown.
    copyToClipboard(copyMessages(w->document().mission(), {0}), {"Delta under attack"});
    EXPECT_TRUE(enabled("PasteItem"));
    // Leaves the document unmodified so that closing has no changes to ask about.
    w->document().setModified(false);
    main->FileCloseItemClick();
    flushEvents();
    ASSERT_EQ(windowCount(), 0);
    // The messages are still on the clipboard, so it is the missing window that disables the item.
    EXPECT_FALSE(enabled("PasteItem")) << "no window to paste into";
}

TEST_F(ClipboardTest, CutCopiesThenDeletesWithTheQuestion) {
    TTIEMissionWindow* w = newMission(referenceMission());
    w->selectFlightGroup(4);
    prompts.yesNoCancelAnswers = {Prompt::Answer::Cancel};
    choose("CutItem");
    EXPECT_EQ(w->document().mission().flightGroupCount(), 5) << "cancelled: nothing deleted";
    // The copy is made before the question, so it is on the clipboard even though the deletion was
    // cancelled.
    EXPECT_EQ(clipboardText(), "(1) Rebel X-Wing Echo");
    prompts.yesNoCancelAnswers = {Prompt::Answer::Yes};
    // Nothing is selected anew: the cancelled Cut left Echo selected.
    choose("CutItem");
    ASSERT_EQ(w->document().mission().flightGroupCount(), 4);
    // Delta's first arrival condition named Echo; with Echo gone it names no group instead of a
    // number past the end.
    EXPECT_EQ(w->document().mission().flightGroups[3].Arrival1().Param(), kNoFlightGroup);
    choose("PasteItem"); // Echo comes back at the end, as a new flight group
    const Mission& m = w->document().mission();
    ASSERT_EQ(m.flightGroupCount(), 5);
    // Echo returns to number 4 equal in all its fields, its own references included.
    EXPECT_EQ(m.flightGroups[4], referenceMission().flightGroups[4]);
}

TEST_F(ClipboardTest, MessagesCopyAsTheirListLinesAndPasteAtTheEnd) {
    Mission m = referenceMission();
    TMissionMessage second = TMissionMessage::makeDefault();
    // This message has both texts, and the list line expected below is the short one.
    second.setText("2Regroup");
    second.setShortText("RGP");
    m.messages.push_back(second);
    TTIEMissionWindow* w = newMission(m);
    // Copy takes the selection of the page that is shown, so the message page has to be in front.
    w->PageControl1->setCurrentWidget(w->MessageSheet);
    w->selectMessages(0, 2);
    choose("CopyItem");
    EXPECT_EQ(clipboardText(), "Delta under attack\nRGP") << "the lines as the list shows them";
    choose("PasteItem");
    const Mission& after = w->document().mission();
    // Two messages and two copies make four; the copies follow at 2 and 3 in their old order.
    ASSERT_EQ(after.messageCount(), 4);
    EXPECT_EQ(after.messages[2], m.messages[0]);
    EXPECT_EQ(after.messages[3], m.messages[1]);
    EXPECT_EQ(w->selectedMessages(), (std::vector<int>{2, 3}));
}

TEST_F(ClipboardTest, StandardKeysInTheListsCopyAndPaste) {
    TTIEMissionWindow* w = newMission(referenceMission());
    w->selectFlightGroup(0);
    // The keys go to the list itself, not to the menu, so this covers the path a user takes with
    // the list focused.
    QTest::keyClick(w->ListBox1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "(1) Rebel X-Wing Alpha");
    QTest::keyClick(w->ListBox1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(w->document().mission().flightGroupCount(), 6);
    EXPECT_EQ(w->document().mission().flightGroups[5].Name(), "Alpha");
}

TEST_F(ClipboardTest, ShiftDeleteCutsOnceEvenWhenShiftIsLetGoFirst) {
    // The bindings of Cut differ between platforms, so the test asks Qt for them and skips where
    // Shift+Delete is not one.
    if (!QKeySequence::keyBindings(QKeySequence::Cut)
             .contains(QKeySequence(Qt::ShiftModifier | Qt::Key_Delete)))
        GTEST_SKIP() << "Shift+Delete is not Cut on this platform";
    Mission m = Mission::makeNew();
    m.flightGroups.assign(3, TFlightGroup::makeDefault());
    TTIEMissionWindow* w = newMission(m);
    w->selectFlightGroup(0);
    main->activateWindow();
    // Shortcuts are matched only in an active window, so the keys have to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    w->ListBox1->setFocus();
    // As the keyboard sends them, shortcuts included.
    QTest::keyPress(w->ListBox1, Qt::Key_Delete, Qt::ShiftModifier);
    // Shift is already up, so the release looks like that of a plain Delete. Of three groups two
    // must remain; a second deletion on the release would leave one.
    QTest::keyRelease(w->ListBox1, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(w->document().mission().flightGroupCount(), 2);
    // Shows that the key press was a Cut and not a mere deletion.
    EXPECT_TRUE(recordsOnClipboard().has_value());
}

TEST_F(ClipboardTest, DeleteCutAndPasteAreOneUndoStepEach) {
    const Mission start = referenceMission();
    TTIEMissionWindow* w = newMission(start);
    QUndoStack& stack = w->document().undoStack();
    // Read after newMission(), so the steps are counted from the filled mission.
    const int before = stack.count();
    w->selectFlightGroups(1, 3);
    prompts.yesNoCancelAnswers = {Prompt::Answer::Yes};
    choose("CutItem");
    EXPECT_EQ(stack.count(), before + 1);
    EXPECT_EQ(stack.undoText(), "Cut 3 Ships");
    choose("PasteItem");
    EXPECT_EQ(stack.count(), before + 2);
    EXPECT_EQ(stack.undoText(), "Paste 3 Ships");
    stack.undo();
    stack.undo();
    // Deleting Bravo, Charlie and Delta renumbers what still refers to the others. Undoing the
    // paste and then the cut has to restore those references too, so whole missions are compared.
    EXPECT_TRUE(w->document().mission() == start) << "every renumbered byte comes back";
    stack.redo();
    // One redo repeats the cut but not the paste: 5 - 3 = 2.
    EXPECT_EQ(w->document().mission().flightGroupCount(), 2);
}

} // namespace
} // namespace korvane::ui::test
