// The briefing's dialogs opened on missions holding what files hold (lengths past their
// texts, codes past every list, words no box can show, tags naming no entry) and
// confirmed with nothing changed: the mission comes back byte for byte.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolButton>
#include <functional>

#include "briefing_ui_fixture.h"
#include "briefing_windows/brf_common.h"
#include "briefing_windows/briefing_options_dialog.h"
#include "briefing_windows/change_zoom_dialog.h"
#include "briefing_windows/event_edit_dialog.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "briefing_windows/text_dialogs.h"
#include "korvane/mission/tie_file.h"
#include "tab_fixture.h"

namespace korvane::ui::test {
namespace {

// Writes straight into the next free slot and raises the count, without sorting or checking. The
// caller has to add events in time order and leave room in the table.
void addEvent(Mission& m, TBriefingEvent e) {
    m.events.Events[static_cast<std::size_t>(m.events.EventCount++)] = e;
}

// A named change to a new mission. The name becomes part of the gtest name, so it may hold letters
// and digits but no spaces.
struct OddBriefing {
    const char* name;
    std::function<void(Mission&)> make;
};

const OddBriefing kOddBriefings[] = {
    {"LengthsPastTheirTexts",
     [](Mission& m) {
         // The stored length is 6 while the text has 5 characters. An editor that recounted the
         // length on OK would write 5 and change the file.
         m.tags[0] = {6, "Hello"};
         m.tags[1] = {3, ""};
         m.strings[4] = {9, "Title"};
         m.strings[31] = {1, "\x01"};
     }},
    {"CodesPastTheLists",
     [](Mission& m) {
         m.header.setBriefingOfficers(255);
         m.postQuestions[0] = {12, 20, 255, "Why?\nBecause"};
         m.postQuestions[4] = {5, 11, 2, "abc"};
         addEvent(m, {20, EvTextTag1, 0, 10, 10, 12});
         // Tag 77 lies past the 32 entries and -2 is no row of a colour list, yet both must come
         // back unchanged.
         addEvent(m, {21, EvTextTag1 + 7, 77, 10, 10, -2});
     }},
    {"WordsNoBoxShows",
     [](Mission& m) {
         // In 16 bits these words read as negative when signed: 40000 becomes -25536, 0xFFFF
         // becomes -1 and 0x8000 becomes -32768.
         m.events.BriefingLength = static_cast<std::int16_t>(40000);
         m.events.Option1 = static_cast<std::int16_t>(0xFFFF);
         m.events.Option2 = 2;
         m.events.Option3 = static_cast<std::int16_t>(0x8000);
     }},
    {"QuestionsAsFilesHoldThem",
     [](Mission& m) {
         // Without a line feed there is no border between question and answer, and saving must not
         // add one.
         m.preQuestions[0] = {7, 0, 0, "no feed"};
         // The literal is split because the b of "bold" is a hex digit and would otherwise be read
         // as part of the \x02 escape.
         m.preQuestions[3] = {20, 0, 0,
                              "Q\n\x02"
                              "bold\x01 text"};
         m.postQuestions[2] = {30, 4, 1, "Q\nA"};
         m.tags[5] = {5, "Hello"};
         m.tags[9] = {5, "Hello"};
         // Tags 5 and 9 hold the same text. Finding the tag again by its text could move this
         // event to the other entry, so the Tag itself has to be kept.
         addEvent(m, {30, EvTextTag1 + 2, 5, -100, 200, 3});
     }},
};

class UntouchedBriefing : public ::testing::TestWithParam<OddBriefing> {
protected:
    void SetUp() override {
        mission = Mission::makeNew();
        GetParam().make(mission);
    }
    // Saved bytes are what counts: equal records write equal files.
    void expectSameBytes(const Mission& m) const {
        EXPECT_EQ(m, mission);
        Mission a = m, b = mission;
        EXPECT_EQ(writeMission(a), writeMission(b));
    }
    Mission mission;
};

// Runs the same dialog over both lists; an untouched cell must give back its entry with the stored
// length, even where that differs from the text.
TEST_P(UntouchedBriefing, TagAndStringEditorsKeepEveryEntry) {
    for (bool tags : {true, false}) {
        const auto& entries = tags ? mission.tags : mission.strings;
        TTagStrEditDialog dlg;
        dlg.fill(tags ? TTagStrEditDialog::TagCaption : TTagStrEditDialog::StringCaption, entries);
        dlg.accept();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.entries(), entries);
    }
}

TEST_P(UntouchedBriefing, OptionsKeepTheHeaderAndTheSectionWords) {
    TBreifingOptionsDialog dlg;
    dlg.fill(mission);
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // The options are applied to a fresh copy, so whatever the dialog altered shows up as a
    // difference from the original.
    Mission m = mission;
    TBreifingOptionsDialog::apply(dlg.options(), m);
    expectSameBytes(m);
}

TEST_P(UntouchedBriefing, QuestionsKeepEveryEntryShown) {
    TQuestionDlg dlg;
    dlg.fill(mission);
    for (int c = 0; c < 4; ++c)
        for (int n = 0; n < 5; ++n) {
            // Walks through all 20 pairs of category and number, so every entry is loaded into the
            // boxes and left again before OK.
            dlg.QCatSel->setCurrentIndex(c);
            dlg.QNumSel->setCurrentIndex(n);
        }
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    Mission m = mission;
    dlg.store(m);
    expectSameBytes(m);
}

TEST_P(UntouchedBriefing, EventEditorKeepsEveryEventAndItsPlace) {
    for (int i = 0; i < mission.events.EventCount; ++i) {
        const TBriefingEvent e = mission.events.Events[static_cast<std::size_t>(i)];
        // Types outside this range are not tried in the single event dialog.
        if (e.EventType < EvStopPoint || e.EventType > EvTextTag8)
            continue;
        TEventEditDlg edit;
        edit.fill(e);
        edit.accept();
        ASSERT_EQ(edit.result(), QDialog::Accepted);
        EXPECT_EQ(edit.storedEvent(), e) << i;
    }
    TBrfEventDlg list;
    list.fill(mission.events);
    // One OK is queued for each row before the first edit, since EditBtnClick opens an event
    // dialog every time.
    DialogScript script;
    for (int row = 0; row < list.ListBox1->count(); ++row)
        script.ok<TEventEditDlg>();
    for (int row = 0; row < list.ListBox1->count(); ++row) {
        list.ListBox1->setCurrentRow(row);
        list.EditBtnClick();
    }
    // Comparing the whole table also catches an event that kept its values but moved to another
    // row.
    EXPECT_EQ(list.table(), mission.events);
}

TEST_P(UntouchedBriefing, TextPropertiesKeepTheEventsTagAndColour) {
    for (int i = 0; i < mission.events.EventCount; ++i) {
        const TBriefingEvent e = mission.events.Events[static_cast<std::size_t>(i)];
        if (e.EventType < EvTextTag1 || e.EventType > EvTextTag8)
            continue;
        TBrfStringPropsDlg dlg;
        dlg.fill(textEntryLines(mission.tags), e.Tag, e.Color);
        dlg.accept();
        ASSERT_EQ(dlg.result(), QDialog::Accepted) << "an untouched empty text is no typed one";
        Mission m = mission;
        // The form as filled is compared with the form at OK; when they are equal nothing is
        // stored, even for a tag or colour the dialog has no row for. A mission without text tag
        // events passes with no dialog opened.
        EXPECT_EQ(storeTextPropsForm(m.events, m.tags, i, dlg.filledForm(), dlg.form()),
                  BriefingEdit::Nothing);
        expectSameBytes(m);
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, UntouchedBriefing, ::testing::ValuesIn(kOddBriefings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabTest, ZoomAndMoveConfirmedUnchangedInsertNothing) {
    // The zoom sliders run from 1 to 300, so they cannot show 500 or 0 and settle on 300 and 1.
    // Storing the slider positions on an unchanged OK would alter the zoom.
    ASSERT_TRUE(InsertBriefingEvent(mission.events, {0, EvZoomMap, 0, 500, 0, 0}));
    at(40);
    const Mission before = mission;
    DialogScript script;
    script.ok<TBrfChangeZoomDialog>().ok<TBrfChangeZoomDialog>();
    tab->ZoomMapBtn->click();
    tab->MoveMapBtn->click();
    EXPECT_EQ(mission, before);
    // Moving one slider keeps the other's value, even one its range cannot show.
    script.ok<TBrfChangeZoomDialog>([](TBrfChangeZoomDialog& d) { d.YTrack->setValue(30); });
    tab->ZoomMapBtn->click();
    // Y takes the new 30 while X keeps the stored 500, not the 300 its slider shows.
    EXPECT_EQ(currentZoom(mission.events, 40), (SliderPair{500, 30}));
}

} // namespace
} // namespace korvane::ui::test
