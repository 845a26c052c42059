// Undo and redo of every kind of mission edit, through the Edit menu and its shortcuts.
#include "app_fixture.h"
#include "case_name.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include "app/briefing_wiring.h"
#include "app/document_kinds.h"
#include "battle_windows/battle_window.h"
#include "briefing_windows/briefing_options_dialog.h"
#include "briefing_windows/briefing_tab.h"
#include "briefing_windows/change_zoom_dialog.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tag_ship_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "briefing_windows/text_dialogs.h"
#include "editors/message_dialog.h"
#include "editors/ship_dialog.h"
#include "korvane/briefing/texts.h"
#include "map_windows/briefing_map_dialog.h"
#include "map_windows/map_dialog.h"

namespace korvane::ui::test {
namespace {

// Three ships and two messages, with bytes no list names, so a step that loses or
// rewrites anything shows in the file's bytes.
Mission undoMission() {
    Mission m = Mission::makeNew();
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    for (int i = 0; i < 3; ++i) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName(names[i]);
        fg.setCraftType(static_cast<std::uint8_t>(i + 1));
        fg.raw[0x6B] = 0xFF;
        // What every OK of the Ship Editor writes, so an OK without a change changes nothing.
        for (int k = 0; k < 3; ++k) {
            TOrder o = fg.order(k);
            o.setWord10(1);
            o.setWord16(1);
            fg.setOrder(k, o);
        }
        // Point 0 gets 0, 160 and 320, and point 14 gets 0, 256 and 512. The cases that move
        // points rely on this: 999 for group 0 and 777 for group 1 both differ from what is set
        // here.
        fg.setPointX(0, static_cast<std::int16_t>(160 * i));
        fg.setPointUsed(0, 1);
        fg.setPointX(14, static_cast<std::int16_t>(256 * i));
        fg.setPointUsed(14, 1);
        m.flightGroups.push_back(fg);
    }
    for (const char* text : {"1First", "2Second"}) {
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText(text);
        msg.raw[89] = 2;
        m.messages.push_back(msg);
    }
    setBriefingText(m.tags[0], "Hello");
    // Groups and messages were pushed straight into the vectors, so the counts are brought in line
    // before anything is written.
    m.syncCounts();
    return m;
}

class UndoTest : public EditorTest {
public:
    // The base fixture comes first, since it provides the main window used here. A fatal failure
    // in SetUp keeps the test body from running, so the bodies use window and tab without checking
    // them for null.
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_NE(main->openPath(writeMission("undo.tie", undoMission())), nullptr);
        window = activeMission();
        ASSERT_NE(window, nullptr);
        tab = briefingTabOf(*window);
        ASSERT_NE(tab, nullptr);
    }

    // What Save would write now.
    Bytes bytes() const {
        // A copy is written, so taking a snapshot cannot alter the document. The korvane:: is
        // needed because the plain name finds the fixture's writeMission, which writes a file and
        // returns its path.
        Mission copy = window->document().mission();
        return korvane::writeMission(copy);
    }
    QAction* undoItem() const { return menuItem(*main, "UndoItem"); }
    QAction* redoItem() const { return menuItem(*main, "RedoItem"); }
    // QUndoStack::count() includes steps that were undone and can still be redone, so the number
    // does not fall on Undo. It tells how many steps were made, not how many are in force.
    int steps() const { return window->document().undoStack().count(); }

    // OK as the user's press would: the dialog's own checks decide.
    static int pressOk(QDialog& d) {
        // accept() may refuse when a check fails, and then leaves the result alone. Resetting it
        // first keeps a result from an earlier showing of the same dialog from being taken for
        // this OK.
        d.setResult(QDialog::Rejected);
        d.accept();
        return d.result();
    }
    // The dialog of type D gets change, then OK.
    template <class D> void onOk(std::function<void(D&)> change) {
        // change is captured by value, because the handler runs later, when a command opens the
        // dialog, and the parameter is gone by then. A dialog of another type is confirmed as it
        // stands.
        onDialog = [change](QDialog& d) {
            if (auto* dlg = dynamic_cast<D*>(&d))
                change(*dlg);
            return pressOk(d);
        };
    }
    void setLine(const char* name, const QString& text) {
        // Only the pointer in name is kept, so the string must live until the dialog has run; the
        // callers pass literals. The check inside is an EXPECT, since an ASSERT returns no value
        // and this lambda must return the dialog's result.
        onDialog = [name, text](QDialog& d) {
            QLineEdit* e = d.findChild<QLineEdit*>(name);
            EXPECT_NE(e, nullptr) << name;
            if (e)
                e->setText(text);
            return pressOk(d);
        };
    }
    void onMessages() { window->PageControl1->setCurrentWidget(window->MessageSheet); }
    // Queues one answer for a yes/no question. It has to be queued before the action that asks,
    // because the question is answered inside that action's call.
    void answerYes() { prompts.yesNoAnswers << true; }

    TTIEMissionWindow* window = nullptr;
    BriefingTab* tab = nullptr;
};

struct UndoCase {
    // Compared with the menus after "&Undo " and "&Redo ", and also the source of the test's name,
    // so it must be exact and differ between cases.
    const char* step; // the step's text
    // Makes exactly one edit. It gets the fixture as well, so that it can set the dialog handler
    // or queue an answer before it runs the command.
    std::function<void(UndoTest&, TTIEMissionWindow&, BriefingTab&)> act;
};

class UndoSteps : public UndoTest, public ::testing::WithParamInterface<UndoCase> {};

// Takes the file's bytes before and after the edit and uses them as the reference for one Undo and
// one Redo. Menu texts, enabled states, the modified mark and the lists are checked at each stop,
// so a step that restores the mission but leaves the window stale fails too.
TEST_P(UndoSteps, OneStepUndoesToTheBytesBeforeAndRedoesToTheBytesAfter) {
    const UndoCase& c = GetParam();
    const Bytes before = bytes();
    c.act(*this, *window, *tab);
    const Bytes after = bytes();
    // Without a difference the comparisons below would hold for an edit that did nothing, so the
    // test stops here.
    ASSERT_NE(after, before) << "the edit changed nothing";
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(undoItem()->text(), QString("&Undo ") + c.step);
    EXPECT_TRUE(undoItem()->isEnabled());
    EXPECT_FALSE(redoItem()->isEnabled());
    EXPECT_TRUE(window->isModified());

    undoItem()->trigger();
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(window->isModified()) << "back at the file as opened";
    EXPECT_FALSE(undoItem()->isEnabled());
    EXPECT_EQ(undoItem()->text(), "&Undo");
    EXPECT_EQ(redoItem()->text(), QString("&Redo ") + c.step);
    // The lists must follow the mission: for "New Ship" ListBox1 goes from 3 lines to 4 and has to
    // be back at 3 here.
    EXPECT_EQ(window->ListBox1->count(), window->document().mission().flightGroupCount());
    EXPECT_EQ(window->ListBox2->count(), window->document().mission().messageCount());

    redoItem()->trigger();
    EXPECT_EQ(bytes(), after);
    EXPECT_TRUE(window->isModified());
    // The counters beside the lists are checked after Redo, when the edit is in force: "Delete
    // Ship 'Gamma'" must show 2 flight groups here.
    EXPECT_EQ(window->NumFGs->text().toInt(), window->document().mission().flightGroupCount());
    EXPECT_EQ(window->NumMsgs->text().toInt(), window->document().mission().messageCount());
}

// One row for each kind of step. Handlers and answers are set before the call that opens the
// dialog or asks, as that call returns only when the dialog is done. Each row runs on a freshly
// opened undoMission(), so rows do not depend on their order.
const UndoCase kUndoCases[] = {
    {"Edit Ship 'Alpha'",
     [](UndoTest& t, TTIEMissionWindow& w, BriefingTab&) {
         w.selectFlightGroup(0);
         t.setLine("FGName", "Omega");
         w.runMissionCommand(CommandId::EditShip);
     }},
    {"New Ship", [](UndoTest&, TTIEMissionWindow& w, BriefingTab&) { w.NewShip1Click(); }},
    {"Duplicate Ship 'Beta'",
     [](UndoTest&, TTIEMissionWindow& w, BriefingTab&) {
         w.selectFlightGroup(1);
         w.DupShip1Click();
     }},
    {"Delete Ship 'Gamma'",
     [](UndoTest&, TTIEMissionWindow& w, BriefingTab&) {
         w.selectFlightGroup(2);
         w.DeleteShip1Click();
     }},
    {"New Message",
     [](UndoTest& t, TTIEMissionWindow& w, BriefingTab&) {
         t.onMessages();
         w.NewMessage1Click();
     }},
    {"Duplicate Message 0",
     [](UndoTest& t, TTIEMissionWindow& w, BriefingTab&) {
         t.onMessages();
         w.selectMessage(0);
         w.DupMessage1Click();
     }},
    {"Delete Message 1",
     [](UndoTest& t, TTIEMissionWindow& w, BriefingTab&) {
         t.onMessages();
         w.selectMessage(1);
         w.DeleteMessage1Click();
     }},
    {"Edit Message 0",
     [](UndoTest& t, TTIEMissionWindow& w, BriefingTab&) {
         t.onMessages();
         w.selectMessage(0);
         t.setLine("Msg", "3Changed");
         w.runMissionCommand(CommandId::EditMessage);
     }},
    {"Edit End of Mission Messages",
     [](UndoTest& t, TTIEMissionWindow& w, BriefingTab&) {
         t.setLine("PriSucc1", "Well done");
         w.runMissionCommand(CommandId::EndOfMissionMessages);
     }},
    {"Edit IFF Codes",
     [](UndoTest& t, TTIEMissionWindow& w, BriefingTab&) {
         t.setLine("IFF3Name", "Smugglers");
         w.runMissionCommand(CommandId::IffCodes);
     }},
    {"Move Points",
     [](UndoTest& t, TTIEMissionWindow& w, BriefingTab&) {
         // The point is changed in the map's model and not by a mouse drag, so the case tests how
         // OK takes over the model and names the step. Group 0's point 0 goes from 0 to 999.
         t.onOk<TMapDialog>([](TMapDialog& d) { d.model().groups()[0].setPointX(0, 999); });
         w.runMissionCommand(CommandId::MissionMap);
     }},
    {"Move Briefing Positions",
     [](UndoTest& t, TTIEMissionWindow& w, BriefingTab&) {
         t.onOk<TBreifingMapDlg>(
             [](TBreifingMapDlg& d) { d.model().groups()[1].setPointX(14, 777); });
         w.runMissionCommand(CommandId::BriefingMap);
     }},
    {"Insert Break Point",
     [](UndoTest& t, TTIEMissionWindow&, BriefingTab& b) {
         // The tracker is moved first, since the break point goes in at the time being shown.
         b.BrfTracker->setValue(30);
         t.answerYes();
         b.brfSetBreakClick();
     }},
    {"Add Briefing Text",
     [](UndoTest& t, TTIEMissionWindow&, BriefingTab& b) {
         // The button only chooses the tool. The press on the picture below opens the text dialog,
         // so the handler may be set between the two.
         b.AddTextBtn->click();
         t.onOk<TAddTextDlg>([](TAddTextDlg& d) { d.StringBox->setEditText("Target"); });
         b.BrfPaintBoxMouseDown(120, 90);
     }},
    {"Edit Briefing Events",
     [](UndoTest& t, TTIEMissionWindow&, BriefingTab& b) {
         // Queued before the editor opens, because the question comes up while the dialog is
         // running and nothing can be queued from outside then.
         t.answerYes();
         t.onOk<TBrfEventDlg>([](TBrfEventDlg& d) {
             d.ListBox1->setCurrentRow(0);
             d.DelBtn->click();
         });
         b.EventEditor1Click();
     }},
    {"Edit Briefing Questions",
     [](UndoTest& t, TTIEMissionWindow&, BriefingTab& b) {
         t.onOk<TQuestionDlg>([](TQuestionDlg& d) {
             // The question is chosen before its texts are filled in, so that they belong to the
             // one selected.
             d.QCatSel->setCurrentIndex(0);
             d.QNumSel->setCurrentIndex(0);
             d.Question->setText("Why?");
             d.Data->setPlainText("Because.");
         });
         b.BreifingQuestions1Click();
     }},
    {"Edit Tags",
     [](UndoTest& t, TTIEMissionWindow&, BriefingTab& b) {
         t.onOk<TTagStrEditDialog>(
             [](TTagStrEditDialog& d) { d.StrGrid->item(1, 1)->setText("Beacon"); });
         b.EditTags1Click();
     }},
    {"Edit Briefing Options",
     [](UndoTest& t, TTIEMissionWindow&, BriefingTab& b) {
         t.onOk<TBreifingOptionsDialog>(
             [](TBreifingOptionsDialog& d) { d.BrfOption1->setText("3"); });
         b.Options1Click();
     }},
    {"Zoom Briefing Map",
     [](UndoTest& t, TTIEMissionWindow&, BriefingTab& b) {
         b.BrfTracker->setValue(20);
         // The new value is relative to the current one, so it differs from it without the test
         // having to know the zoom. It needs 7 free places above on the slider, which would
         // otherwise clamp it.
         t.onOk<TBrfChangeZoomDialog>(
             [](TBrfChangeZoomDialog& d) { d.XTrack->setValue(d.XTrack->value() + 7); });
         b.BrfZoomMapClick();
     }},
    {"Tag Flight Group",
     [](UndoTest& t, TTIEMissionWindow&, BriefingTab& b) {
         t.onOk<TTagShipDlg>([](TTagShipDlg& d) {
             d.ShipSel->setCurrentIndex(2);
             d.Position->setCurrentRow(1);
         });
         b.brfAddTagClick();
     }},
    {"Clear Briefing",
     [](UndoTest& t, TTIEMissionWindow&, BriefingTab& b) {
         t.answerYes();
         b.brfClearBrf();
     }},
};

// caseName turns the step's text into a test name, as GoogleTest does not take the blanks and
// quotes of "Edit Ship 'Alpha'".
INSTANTIATE_TEST_SUITE_P(Edits, UndoSteps, ::testing::ValuesIn(kUndoCases),
                         namedBy([](const UndoCase& c, long long) { return caseName(c.step); }));

// Many mouse moves must come out as one step. The first part places a text, which is step 1; the
// drag that follows may add only step 2, however many moves it has, and Undo must return to the
// placed text and not to some point on the way.
TEST_F(UndoTest, ADragOnTheBriefingIsOneStepMadeAtTheRelease) {
    tab->AddTextBtn->click();
    onOk<TAddTextDlg>([](TAddTextDlg& d) { d.StringBox->setEditText("Drag me"); });
    // With the text tool chosen this press opens the dialog and places the text at (100, 80).
    tab->BrfPaintBoxMouseDown(100, 80);
    ASSERT_EQ(steps(), 1);
    const Bytes placed = bytes();

    // Three pixels right of where the text was placed, so the press takes hold of it.
    tab->BrfPaintBoxMouseDown(103, 80);
    for (int x : {130, 160, 190})
        tab->BrfPaintBoxMouseMove(x, 100);
    EXPECT_EQ(steps(), 1) << "no step while the button is held";
    tab->BrfPaintBoxMouseUp();
    ASSERT_EQ(steps(), 2);
    EXPECT_EQ(undoItem()->text(), "&Undo Move Briefing Text");
    const Bytes dragged = bytes();
    ASSERT_NE(dragged, placed);

    undoItem()->trigger();
    EXPECT_EQ(bytes(), placed);
    redoItem()->trigger();
    EXPECT_EQ(bytes(), dragged);

    // A press and release without a move makes no step.
    tab->BrfPaintBoxMouseDown(193, 100);
    // The last move ended at x 190, so the press at 193 is again three pixels into the text. It
    // does grab something, and the missing step is due to the missing move.
    tab->BrfPaintBoxMouseUp();
    EXPECT_EQ(steps(), 2);
}

TEST_F(UndoTest, UndoShowsTheBriefingAtTheTimeItWasShowing) {
    // A time other than the start, so that an Undo that rewinds the briefing is told apart from
    // one that stays at 40.
    tab->BrfTracker->setValue(40);
    prompts.yesNoAnswers << true;
    tab->brfSetBreakClick();
    undoItem()->trigger();
    EXPECT_EQ(tab->currentTime(), 40);
}

// Edit on several selected lines: one dialog, one OK, one step named for them all.
TEST_F(UndoTest, EditingSeveralShipsOrMessagesIsOneStepNamedForThem) {
    const Bytes before = bytes();
    // Takes in all three groups of undoMission(), as the caption "3 flight groups" below confirms.
    window->selectFlightGroups(0, 3);
    QString caption;
    onOk<TShipDlg>([&](TShipDlg& d) {
        caption = d.windowTitle();
        // Only the skill is touched. Names, craft types and points differ between the three ships,
        // and OK must leave those as they are.
        d.findChild<QComboBox*>("Skill")->setCurrentIndex(4);
    });
    window->runMissionCommand(CommandId::EditShip);
    EXPECT_EQ(caption, "Ship Editor - 3 flight groups");
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(undoItem()->text(), "&Undo Edit 3 Ships");
    // Built afresh and changed directly, without the editor. Equal bytes then prove that no field
    // of one ship was spread to the others along with the skill.
    Mission wanted = undoMission();
    for (TFlightGroup& fg : wanted.flightGroups)
        fg.setSkill(4);
    EXPECT_EQ(bytes(), korvane::writeMission(wanted)) << "the skill of each, nothing else";

    onMessages();
    window->selectMessages(0, 2);
    onOk<TMessageEditDlg>([&](TMessageEditDlg& d) {
        caption = d.windowTitle();
        // The dialog's 35 is stored as 7, that is 35 / 5, which is the value given to setDelay
        // below.
        d.findChild<QLineEdit*>("Delay")->setText("35");
    });
    window->runMissionCommand(CommandId::EditMessage);
    EXPECT_EQ(caption, "Message Editor - 2 messages");
    EXPECT_EQ(steps(), 2);
    EXPECT_EQ(undoItem()->text(), "&Undo Edit 2 Messages");
    // wanted still holds the skills of the first step, as the second step comes on top of it.
    for (TMissionMessage& msg : wanted.messages)
        msg.setDelay(7);
    EXPECT_EQ(bytes(), korvane::writeMission(wanted));

    // One Undo for the messages and one for the ships lead back to the file as opened.
    undoItem()->trigger();
    undoItem()->trigger();
    EXPECT_EQ(bytes(), before);
}

TEST_F(UndoTest, ADialogConfirmedWithNothingChangedMakesNoStep) {
    // Confirms each dialog untouched. For the Ship Editor this gives no step only because
    // undoMission() already holds the order words its OK writes.
    onDialog = pressOk;
    window->selectFlightGroup(1);
    window->runMissionCommand(CommandId::EditShip);
    EXPECT_EQ(steps(), 0) << "Ship Editor";
    window->runMissionCommand(CommandId::IffCodes);
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(undoItem()->isEnabled());
    EXPECT_FALSE(window->isModified());
}

TEST_F(UndoTest, ThreeDeletedShipsComeBackThroughTheShortcutsExactly) {
    // A shortcut reaches its action only in the active window, so the window is activated and the
    // list given the focus before any key is sent.
    main->activateWindow();
    QApplication::setActiveWindow(main.get());
    window->ListBox1->setFocus();
    std::vector<Bytes> states{bytes()};
    for (int i = 0; i < 3; ++i) {
        window->selectFlightGroup(0);
        window->DeleteShip1Click();
        states.push_back(bytes());
    }
    ASSERT_EQ(window->document().mission().flightGroupCount(), 0);
    // Counts down, so the first Undo must give states[2] and the third states[0]. Checking each
    // stop shows that every ship returns at its own place and in its own turn.
    for (int i = 3; i > 0; --i) {
        QTest::keySequence(window->ListBox1, QKeySequence::Undo);
        EXPECT_EQ(bytes(), states[static_cast<std::size_t>(i - 1)]) << "undo to state " << i - 1;
    }
    EXPECT_EQ(window->ListBox1->count(), 3);
    EXPECT_EQ(window->ListBox1->currentRow(), 0) << "the selection stays on its line";
    for (int i = 1; i <= 3; ++i) {
        QTest::keySequence(window->ListBox1, QKeySequence::Redo);
        EXPECT_EQ(bytes(), states[static_cast<std::size_t>(i)]) << "redo to state " << i;
    }
}

TEST_F(UndoTest, TheEditMenuOffersUndoAndRedoAboveCutWithTheStandardShortcuts) {
    QMenu* edit = main->findChild<QMenu*>("Edit1");
    ASSERT_NE(edit, nullptr);
    const QList<QAction*> items = edit->actions();
    // Guards the indexes 0 to 3 used below.
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0]->objectName(), "UndoItem");
    EXPECT_EQ(items[1]->objectName(), "RedoItem");
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->objectName(), "CutItem");
    EXPECT_EQ(undoItem()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    EXPECT_EQ(redoItem()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    // Two empty lists would be equal as well, so the comparison above needs this to mean anything.
    EXPECT_FALSE(undoItem()->shortcuts().isEmpty());
    EXPECT_EQ(undoItem()->text(), "&Undo");
    EXPECT_FALSE(undoItem()->isEnabled());
    EXPECT_FALSE(redoItem()->isEnabled());
}

// The two menu items are shared by the open documents, so text, enabled state and effect must
// change over when another document comes to the front and change back when it closes.
TEST_F(UndoTest, TheItemsFollowTheActiveDocument) {
    window->NewShip1Click();
    ASSERT_EQ(undoItem()->text(), "&Undo New Ship");
    DocumentWindow* other = main->newDocument(kMissionKind);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(undoItem()->text(), "&Undo");
    EXPECT_FALSE(undoItem()->isEnabled());
    // Undo acts on the active document only.
    undoItem()->trigger();
    // Three ships and the new one make 4. An Undo that had reached the window behind would leave
    // 3.
    EXPECT_EQ(window->document().mission().flightGroupCount(), 4);

    main->FileCloseItemClick();
    // Lets the closing finish, so that the first mission is the active one again before it is
    // looked at.
    flushEvents();
    ASSERT_EQ(activeMission(), window);
    EXPECT_EQ(undoItem()->text(), "&Undo New Ship");
}

TEST_F(UndoTest, UndoingBackToTheSavedMissionClearsTheMarkAndTheQuestion) {
    // Two steps with a save between them. The saved state is after step 1, so the mission counts
    // as unmodified at one step and as modified at none or two, whether Undo or Redo led there.
    window->NewShip1Click();
    main->FileSaveItemClick();
    ASSERT_FALSE(window->isModified());
    window->NewShip1Click();
    EXPECT_TRUE(window->isWindowModified());
    undoItem()->trigger();
    EXPECT_FALSE(window->isModified());
    EXPECT_FALSE(window->isWindowModified());
    undoItem()->trigger();
    EXPECT_TRUE(window->isModified()) << "before the save is unsaved again";
    redoItem()->trigger();
    EXPECT_FALSE(window->isModified());

    main->FileCloseItemClick();
    flushEvents();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_TRUE(prompts.shown.isEmpty()) << "nothing to ask about";
}

TEST_F(UndoTest, ABattleWindowsStepsGoThroughTheEditMenuTypingIncluded) {
    DocumentWindow* doc = main->newDocument(kBattleKind);
    ASSERT_NE(doc, nullptr);
    auto* battle = dynamic_cast<TBattleWindow*>(doc->widget());
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(undoItem()->isEnabled());
    battle->Name->setFocus();
    QTest::keyClicks(battle->Name, "Tour");
    // Return completes the entry and makes it a step of its own, named for the field.
    QTest::keyClick(battle->Name, Qt::Key_Return);
    EXPECT_EQ(undoItem()->text(), "&Undo Edit Battle Name");
    // Typed and not yet left: Undo takes back the typing first.
    battle->System->setFocus();
    QTest::keyClicks(battle->System, "Sol");
    // "Sol" has no step yet when Undo is chosen. It becomes one, "Edit Battle Texts", and is taken
    // back at once, so the name entered before it stays and the typing can still be redone.
    undoItem()->trigger();
    EXPECT_EQ(battle->System->text(), "");
    EXPECT_EQ(battle->Name->text(), "Tour");
    EXPECT_EQ(redoItem()->text(), "&Redo Edit Battle Texts");
    undoItem()->trigger();
    EXPECT_EQ(battle->Name->text(), "");
    EXPECT_FALSE(battle->isModified());
    redoItem()->trigger();
    EXPECT_EQ(battle->Name->text(), "Tour");
}

} // namespace
} // namespace korvane::ui::test
