/*
 * Checks the briefing tab inside a real mission window, where it shares the window's document and
 * preferences. The fixture installs the hooks, builds a window on a new document and borrows the
 * tab from it. Tests then act on one side, such as a button, a loaded file or a menu command, and
 * look for the effect on the other. Answers to modal questions and dialogs are queued before the
 * action that opens them.
 */
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/briefing_wiring.h"
#include "app/mission_commands.h"
#include "app/mission_window.h"
#include "briefing_ui_fixture.h"
#include "briefing_windows/briefing_options_dialog.h"
#include "briefing_windows/briefing_tab.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "korvane/mission/tie_file.h"
#include "ui/preferences.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using korvane::ui::test::DialogScript;

namespace {

class BriefingPage : public ::testing::Test {
protected:
    void SetUp() override {
        installBriefingCommands();
        window = std::make_unique<TTIEMissionWindow>(prefs);
        window->newDocument();
        window->resize(640, 560);
        window->show();
        tab = briefingTabOf(*window);
    }
    void TearDown() override {
        // The window goes first, while its hooks still stand; these are shared by the whole
        // process and would otherwise reach later tests. tab dangles from here on.
        window.reset();
        setBriefingPageFactory({});
        for (CommandId id : {CommandId::BriefingOptions, CommandId::BriefingQuestions,
                             CommandId::EditTags, CommandId::EditStrings, CommandId::EventEditor})
            setMissionCommand(id, {});
    }

    // Declared before window and so destroyed after it: the window goes on using this object, and
    // a later change to it must take effect.
    TPreferences prefs;
    std::unique_ptr<TTIEMissionWindow> window;
    BriefingTab* tab = nullptr;
};

TEST_F(BriefingPage, TheTabSitsOnTheBriefingPageOverTheDocument) {
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->parentWidget(), window->BreifingSheet);
    EXPECT_EQ(&tab->mission(), &window->document().mission());
    EXPECT_EQ(tab->BrfTracker->maximum(), 9998);
    EXPECT_FALSE(window->isModified());
}

TEST_F(BriefingPage, EditsOnTheTabMarkTheDocumentModified) {
    ScopedScriptedPrompt prompt;
    prompt.yesNoAnswers = {true};
    tab->SetBreakBtn->click();
    EXPECT_TRUE(window->isModified());
    EXPECT_TRUE(hasEventAt(window->document().mission().events, 0, EvStopPoint));
}

TEST_F(BriefingPage, PreferencesAreReadWhenNeeded) {
    ASSERT_TRUE(window->document().edit("Edit", [](Mission& m) {
        ASSERT_TRUE(InsertBriefingEvent(m.events, {1, EvStopPoint, 0, 0, 0, 0}));
    }));
    prefs.stopOnStopPoints = true;
    tab->OnPlay();
    // Called by hand instead of waiting for the clock: one tick goes from 0 to 1, meets the stop
    // point and ends the playing.
    tab->OnTimer();
    EXPECT_EQ(tab->currentTime(), 1);
    EXPECT_FALSE(tab->playing());
}

TEST_F(BriefingPage, LoadingAMissionResetsTheTimeBar) {
    QTemporaryDir dir;
    Mission m = Mission::makeNew();
    m.events.BriefingLength = 500;
    const QString file = dir.filePath("short.tie");
    saveMission(m, file.toStdString());
    // Lies beyond the new length of 500. A slider only clamps its value to a lower maximum, so the
    // 0 below needs a real reset.
    tab->BrfTracker->setValue(3000);
    window->load(file);
    EXPECT_EQ(tab->BrfTracker->maximum(), 500);
    EXPECT_EQ(tab->currentTime(), 0);
    EXPECT_EQ(tab->BrfTracker->value(), 0);
    // The time boxes start as a fresh tab's do, until the time bar moves.
    for (const QLineEdit* box : {tab->Min, tab->Sec, tab->HSec})
        EXPECT_EQ(box->text(), "00") << box->objectName().toStdString();
    // The bar counts 12 steps a second: 8 / 12 is 0.667, rounded to 67 hundredths.
    tab->BrfTracker->setValue(8);
    EXPECT_EQ(QStringList({tab->Min->text(), tab->Sec->text(), tab->HSec->text()}),
              (QStringList{"00", "00", "67"}));
}

TEST_F(BriefingPage, TheBriefingMenuCommandsOpenTheirDialogs) {
    // Steps are used in the order queued, which must match the commands below. The tag and string
    // editors share one dialog type and are told apart by title.
    DialogScript script;
    script.ok<TBreifingOptionsDialog>([](TBreifingOptionsDialog& d) {
        d.BrfLenMin->setText("0");
        d.BrfLenSec->setText("10");
        d.BrfLenHSec->setText("0");
    });
    script.cancel<TQuestionDlg>();
    script.cancel<TTagStrEditDialog>(
        [](TTagStrEditDialog& d) { EXPECT_EQ(d.windowTitle(), "Tag Editor"); });
    script.cancel<TTagStrEditDialog>(
        [](TTagStrEditDialog& d) { EXPECT_EQ(d.windowTitle(), "String Editor"); });
    script.cancel<TBrfEventDlg>();
    window->runMissionCommand(CommandId::BriefingOptions);
    // Ten seconds at 12 steps each.
    EXPECT_EQ(window->document().mission().events.BriefingLength, 120);
    EXPECT_EQ(tab->BrfTracker->maximum(), 120);
    EXPECT_TRUE(window->isModified());
    for (CommandId id : {CommandId::BriefingQuestions, CommandId::EditTags, CommandId::EditStrings,
                         CommandId::EventEditor})
        window->runMissionCommand(id);
    EXPECT_EQ(script.shown(), 5);
}

} // namespace
