/*
 * Runs the tab's tool buttons and menu commands through their dialogs and checks what reaches the
 * mission. A DialogScript holds the steps for the dialogs in the order they will open, so the
 * steps are queued before the click or command that opens them. ScopedScriptedPrompt does the same
 * for questions and records the texts shown. The tests then compare the event table, the string
 * and tag lists and the drawn scene. Most insertions are looked up at events()[2], since the
 * starting table has two events at time 0 and a later event sorts behind them.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

#include "briefing_windows/briefing_options_dialog.h"
#include "briefing_windows/change_zoom_dialog.h"
#include "briefing_windows/event_edit_dialog.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tag_ship_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "briefing_windows/text_dialogs.h"
#include "case_name.h"
#include "korvane/briefing/texts.h"
#include "tab_fixture.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::DialogScript;
using korvane::ui::test::TabTest;

namespace {

void setSliders(TBrfChangeZoomDialog& d, int x, int y) {
    d.XTrack->setValue(x);
    d.YTrack->setValue(y);
}

// A second Zoom Map at the same time replaces the first instead of joining it. The second dialog
// must open on 20 and 30, the values the first one stored.
TEST_F(TabTest, ZoomMapTwiceAtOneTimeLeavesTheSecond) {
    at(100);
    DialogScript script;
    script.ok<TBrfChangeZoomDialog>([](TBrfChangeZoomDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Zoom Map");
        EXPECT_EQ(d.XTrack->value(), 48) << "opens on the zoom in force at t";
        setSliders(d, 20, 30);
    });
    script.ok<TBrfChangeZoomDialog>([](TBrfChangeZoomDialog& d) {
        EXPECT_EQ(d.XTrack->value(), 20);
        EXPECT_EQ(d.YTrack->value(), 30);
        setSliders(d, 25, 25);
    });
    tab->ZoomMapBtn->click();
    EXPECT_EQ(events()[2], (TBriefingEvent{100, EvZoomMap, 0, 20, 30, 0}));
    tab->ZoomMapBtn->click();
    // Two in all: the starting zoom at time 0 and the single one at 100.
    EXPECT_EQ(countOf(EvZoomMap), 2);
    EXPECT_EQ(events()[2], (TBriefingEvent{100, EvZoomMap, 0, 25, 25, 0}));
    EXPECT_EQ(tab->scene().zoomX, 25);
}

// A map centre may be negative, so the sliders reach below zero and the event must keep the sign
// of -4000.
TEST_F(TabTest, MoveMapInsertsAMapCentreAtT) {
    at(30);
    DialogScript script;
    script.ok<TBrfChangeZoomDialog>([](TBrfChangeZoomDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Move Map");
        EXPECT_EQ(d.XTrack->minimum(), -32767);
        setSliders(d, -4000, 12000);
    });
    tab->MoveMapBtn->click();
    EXPECT_EQ(events()[2], (TBriefingEvent{30, EvMoveMap, 0, -4000, 12000, 0}));
}

TEST_F(TabTest, ZoomPreviewShowsWhileTheDialogIsOpenAndGoesOnCancel) {
    // The frame and the table are copied before the dialog opens, so that both can be compared
    // during the preview and after Cancel.
    at(100);
    const QImage before = tab->BrfPaintBox->frame();
    const auto table = mission.events;
    DialogScript script;
    script.cancel<TBrfChangeZoomDialog>([&](TBrfChangeZoomDialog& d) {
        setSliders(d, 200, 200);
        EXPECT_EQ(tab->BrfPaintBox->frame(), before) << "the preview arrives queued";
        // The request waits in the event queue, so the frame changes only once the queue is run.
        QCoreApplication::processEvents();
        EXPECT_NE(tab->BrfPaintBox->frame(), before);
        EXPECT_EQ(mission.events, table) << "a preview does not touch the table";
    });
    tab->ZoomMapBtn->click();
    EXPECT_EQ(tab->BrfPaintBox->frame(), before);
    EXPECT_EQ(mission.events, table);
    // A request that arrives after the dialog has closed changes nothing.
    QMetaObject::invokeMethod(tab.get(), "previewRequest", Qt::QueuedConnection, Q_ARG(int, 1026),
                              Q_ARG(int, 3), Q_ARG(int, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(tab->BrfPaintBox->frame(), before);
}

// One row for each of the two text buttons: caption chooses the button, type is the event it must
// insert, and dialogCaption is the title its dialog must show.
struct LineCase {
    bool caption;
    int type;
    const char* dialogCaption;
};

class TabTitleCaption : public TabTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(TabTitleCaption, UsesTheLastEqualStringOrTheFirstFreeOne) {
    const LineCase c = GetParam();
    // Entries 0 to 4 are in use, 7 and 12 hold the same text, and 5 is the first free one.
    // ">Hello" must therefore resolve to 12, the last match, and a new text must go to 5.
    for (int i : {0, 1, 2, 3, 4, 7, 12})
        setBriefingText(mission.strings[static_cast<std::size_t>(i)],
                        i == 7 || i == 12 ? ">Hello" : "used");
    at(40);
    DialogScript script;
    script.ok<TCaptionTitleDlg>([&](TCaptionTitleDlg& d) {
        EXPECT_EQ(d.windowTitle(), c.dialogCaption);
        EXPECT_EQ(d.StringBox->count(), 32);
        EXPECT_EQ(d.StringBox->itemText(7), ">Hello");
        d.StringBox->setEditText(">Hello");
    });
    script.ok<TCaptionTitleDlg>([](TCaptionTitleDlg& d) { d.StringBox->setEditText("Brand new"); });
    QToolButton* button = c.caption ? tab->CaptionTextBtn : tab->TitleTextBtn;
    button->click();
    // The cast is needed because braces do not allow an int variable to narrow to the 16-bit
    // field.
    EXPECT_EQ(events()[2], (TBriefingEvent{40, static_cast<std::int16_t>(c.type), 12, 0, 0, 0}));
    button->click();
    EXPECT_EQ(mission.strings[5].Text, "Brand new");
    EXPECT_EQ(mission.strings[5].Length, 9);
    // The second click replaced the event at time 40; just its Tag moved from 12 to 5.
    EXPECT_EQ(countOf(c.type), 1);
    EXPECT_EQ(events()[2].Tag, 5);
}

INSTANTIATE_TEST_SUITE_P(Lines, TabTitleCaption,
                         ::testing::Values(LineCase{false, EvTitleText, "Title Text"},
                                           LineCase{true, EvCaptionText, "Caption Text"}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.dialogCaption);
                         }));

// Every entry is taken and none equals "new", so there is neither a match to reuse nor a free
// place. The user gets one error message, and the whole mission compares equal to its copy.
TEST_F(TabTest, AFullStringListSaysSoAndInsertsNothing) {
    for (auto& s : mission.strings)
        setBriefingText(s, "taken");
    const Mission before = mission;
    ScopedScriptedPrompt prompt;
    DialogScript script;
    script.ok<TCaptionTitleDlg>([](TCaptionTitleDlg& d) { d.StringBox->setEditText("new"); });
    tab->TitleTextBtn->click();
    EXPECT_EQ(prompt.texts(), QStringList({kStringDatabaseFull}));
    EXPECT_EQ(prompt.shown[0].caption, "Error");
    EXPECT_EQ(mission, before);
}

TEST_F(TabTest, TagShipTagsTheChosenFlightGroupAtTheChosenPosition) {
    // Position 2 is given flight group 1 beforehand, so the dialog has one used position to list
    // among the unused ones.
    ASSERT_TRUE(InsertBriefingEvent(mission.events, {0, EvFlightGroupTag1 + 2, 1, 0, 0, 0}));
    at(70);
    DialogScript script;
    script.ok<TTagShipDlg>([&](TTagShipDlg& d) {
        ASSERT_EQ(d.ShipSel->count(), 3);
        EXPECT_EQ(d.ShipSel->currentIndex(), 0);
        EXPECT_EQ(d.ShipSel->itemText(1), "(1) Imperial None New Ship");
        ASSERT_EQ(d.Position->count(), 8);
        EXPECT_EQ(d.Position->item(0)->text(), "Unused");
        EXPECT_EQ(d.Position->item(2)->text(), "(1) Imperial None New Ship");
        d.ShipSel->setCurrentIndex(2);
        d.Position->setCurrentRow(3);
    });
    tab->AddTagBtn->click();
    // The position chosen sets the event type and the ship chosen sets its Tag: row 3 gives
    // EvFlightGroupTag1 + 3 and ship 2 gives Tag 2. The index is 3 here because the tag inserted
    // above is a third event at time 0.
    EXPECT_EQ(events()[3], (TBriefingEvent{70, EvFlightGroupTag1 + 3, 2, 0, 0, 0}));
    EXPECT_EQ(tab->scene().flightGroupTags[3].flightGroup, 2);
}

TEST_F(TabTest, TagShipPreselectsTheFirstFreePosition) {
    // Leaves a gap at position 2, so a preselection that just counted the used positions would
    // give 3 and fail.
    for (int n : {0, 1, 3})
        ASSERT_TRUE(InsertBriefingEvent(
            mission.events, {0, static_cast<std::int16_t>(EvFlightGroupTag1 + n), 1, 0, 0, 0}));
    at(10);
    DialogScript script;
    script.ok<TTagShipDlg>([](TTagShipDlg& d) { EXPECT_EQ(d.Position->currentRow(), 2); });
    tab->AddTagBtn->click();
    // OK without looking adds a tag beside the others instead of replacing one.
    EXPECT_EQ(tab->scene().flightGroupTags[2].flightGroup, 0);
    for (int n : {0, 1, 3})
        EXPECT_EQ(tab->scene().flightGroupTags[static_cast<std::size_t>(n)].flightGroup, 1) << n;
}

TEST_F(TabTest, TagShipWithoutFlightGroupsInsertsNothing) {
    // The copy has to be taken after makeTab, which puts a new mission without flight groups in
    // place.
    makeTab(Mission::makeNew());
    const Mission before = mission;
    DialogScript script;
    // OK is pressed with an empty ship list, so there is no group to tag and the table must stay
    // as it is.
    script.ok<TTagShipDlg>([](TTagShipDlg& d) { EXPECT_EQ(d.ShipSel->count(), 0); });
    tab->AddTagBtn->click();
    EXPECT_EQ(mission, before);
}

// One button that inserts its event when the current time has none and deletes it when there is
// one, with the question asked in each case.
struct Toggle {
    const char* button;
    int type;
    const char *insertQuestion, *deleteQuestion;
};

class TabToggle : public TabTest, public ::testing::WithParamInterface<Toggle> {};

TEST_P(TabToggle, TwiceWithYesLeavesTheTableAsItWas) {
    const Toggle c = GetParam();
    at(250);
    const auto table = mission.events;
    auto* button = tab->findChild<QToolButton*>(c.button);
    ScopedScriptedPrompt prompt;
    // One answer for each click: No to the insertion, Yes to the insertion, Yes to the deletion.
    prompt.yesNoAnswers = {false, true, true};
    button->click();
    EXPECT_EQ(mission.events, table) << "No changes nothing";
    button->click();
    EXPECT_EQ(countOf(c.type), 1);
    EXPECT_EQ(events()[2], (TBriefingEvent{250, static_cast<std::int16_t>(c.type), 0, 0, 0, 0}));
    button->click();
    EXPECT_EQ(mission.events, table);
    // The insert question comes twice because the first No left no event behind; the delete
    // question shows that the third click found one.
    EXPECT_EQ(prompt.texts(), QStringList({c.insertQuestion, c.insertQuestion, c.deleteQuestion}));
    for (const auto& s : prompt.shown)
        EXPECT_EQ(s.caption, "Korvane");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TabToggle,
    ::testing::Values(Toggle{"ClearTextBtn", EvClearTextTags,
                             "Clear ALL text tags from this point on?",
                             "Delete \"clear all text tags event\" in this frame?"},
                      Toggle{"ClearTagsBtn", EvClearBoxes,
                             "Clear ALL ship tags from this point on?",
                             "Delete \"clear fg tags\" event in current frame?"},
                      Toggle{"SetBreakBtn", EvStopPoint, "Insert a break point here?",
                             "Delete break point in current frame?"}),
    namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
        return caseName(p.button);
    }));

TEST_F(TabTest, ClearBriefingWhilePlayingStopsAndShowsTheDefault) {
    ASSERT_TRUE(InsertBriefingEvent(mission.events, {5, EvZoomMap, 0, 3, 3, 0}));
    mission.events.BriefingLength = 500;
    setBriefingText(mission.tags[3], "tag");
    // Questions and the officer setting are filled in to show that clearing the briefing leaves
    // them alone, while events, length and tags go back to their defaults.
    mission.preQuestions[2] = {3, 0, 0, "Q\nA"};
    mission.header.setBriefingOfficers(2);
    tab->missionReset();
    at(20);
    tab->OnPlay();
    ScopedScriptedPrompt prompt;
    // The first click is refused and must not even stop playback; the second one clears.
    prompt.yesNoAnswers = {false, true};
    tab->ClearBrfBtn->click();
    EXPECT_TRUE(tab->playing()) << "No keeps everything";
    EXPECT_EQ(mission.events.BriefingLength, 500);
    tab->ClearBrfBtn->click();
    EXPECT_EQ(prompt.texts(), QStringList({"Clear entire briefing?", "Clear entire briefing?"}));
    EXPECT_FALSE(tab->playing());
    EXPECT_EQ(tab->currentTime(), 0);
    // Clear Briefing shows the time as the time bar's change does.
    EXPECT_EQ(QStringList({tab->Min->text(), tab->Sec->text(), tab->HSec->text()}),
              (QStringList{"00", "00", "00"}));
    EXPECT_EQ(tab->BrfTracker->maximum(), 9998);
    EXPECT_EQ(mission.events, DefaultBriefingTable());
    EXPECT_TRUE(mission.tags[3].isFree());
    EXPECT_EQ(mission.preQuestions[2].Text, "Q\nA");
    EXPECT_EQ(mission.header.BriefingOfficers(), 2);
    // The scene must be redrawn from the new table: 48 is the default zoom, while the zoom
    // inserted at tick 5 was 3.
    EXPECT_EQ(tab->scene().zoomX, 48);
}

TEST_F(TabTest, OptionsSetTheTimeBarsMaximum) {
    DialogScript script;
    script.ok<TBreifingOptionsDialog>([](TBreifingOptionsDialog& d) {
        EXPECT_EQ(d.BrfLenMin->text(), "13");
        d.BrfLenMin->setText("1");
        d.BrfLenSec->setText("0");
        d.BrfLenHSec->setText("50");
    });
    tab->OptionsBtn->click();
    // 1 minute is 720 ticks and 50 hundredths are 6 more, which makes 726.
    EXPECT_EQ(mission.events.BriefingLength, 726);
    EXPECT_EQ(tab->BrfTracker->maximum(), 726);
    EXPECT_EQ(host->editCount(), 1);
}

TEST_F(TabTest, EventEditorOkRemovesDuplicatesAndCancelKeepsTheMission) {
    const Mission before = mission;
    DialogScript script;
    // The steps follow the order in which dialogs open: the cancelled list, the list confirmed
    // with OK, then the event dialog that EditBtnClick opens from within that second list.
    script.cancel<TBrfEventDlg>([](TBrfEventDlg& d) {
        d.ListBox1->setCurrentRow(0);
        d.DeleteEvent();
    });
    script.ok<TBrfEventDlg>([](TBrfEventDlg& d) {
        d.ListBox1->setCurrentRow(1);
        d.EditBtnClick();
    });
    // Inside the list: the Zoom Map becomes a second Move Map at time 0; OK keeps the later.
    script.ok<TEventEditDlg>([](TEventEditDlg& e) {
        // The box starts at event type 3, so the row is the type minus 3.
        e.Event->setCurrentIndex(EvMoveMap - 3);
        e.X->setText("7");
    });
    tab->EventEditor1Click();
    EXPECT_EQ(mission, before);
    tab->EventEditor1Click();
    // The edited event and the original Move Map now share time and type. OK keeps the one with X
    // = 7 and drops the other, so no Zoom Map remains.
    EXPECT_EQ(countOf(EvMoveMap), 1);
    EXPECT_EQ(countOf(EvZoomMap), 0);
    EXPECT_EQ(events()[0].X, 7);
}

TEST_F(TabTest, QuestionsTagsAndStringsCommandsStoreOnOkOnly) {
    DialogScript script;
    // The three steps match the order of the three commands below; a different order would give a
    // step the wrong dialog.
    script.ok<TQuestionDlg>([](TQuestionDlg& d) {
        d.Question->setText("Who?");
        d.Data->setPlainText("Me.");
    });
    script.ok<TTagStrEditDialog>([](TTagStrEditDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Tag Editor");
        d.StrGrid->item(1, 1)->setText("tag two");
    });
    script.cancel<TTagStrEditDialog>([](TTagStrEditDialog& d) {
        EXPECT_EQ(d.windowTitle(), "String Editor");
        d.StrGrid->item(1, 1)->setText("lost");
    });
    tab->BreifingQuestions1Click();
    tab->EditTags1Click();
    tab->EditStrings1Click();
    // The question and its answer are stored as one text, joined by a line feed.
    EXPECT_EQ(mission.preQuestions[0].Text, "Who?\nMe.");
    EXPECT_EQ(mission.tags[1].Text, "tag two");
    EXPECT_TRUE(mission.strings[1].isFree());
    // Two dialogs were confirmed and count as edits; the cancelled string editor does not.
    EXPECT_EQ(host->editCount(), 2);
}

} // namespace
