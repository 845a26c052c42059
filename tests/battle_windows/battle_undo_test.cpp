// Every kind of battle window edit is one undo step that comes back byte for byte.
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "battle_ui_fixture.h"
#include "battle_windows/battle_window.h"
#include "battle_windows/description_memo.h"
#include "battle_windows/galaxy_box.h"
#include "case_name.h"
#include "korvane/battle/bmp.h"
#include "korvane/battle/delt.h"
#include "korvane/battle/galaxy.h"
#include "ui/battle_document.h"

namespace korvane::ui::test {
namespace {

// A move names no button of its own and reports the pressed one only through held, as Qt does for
// real moves. For a release the caller passes NoButton as held, since the button is already up.
// sendEvent runs the handlers before it returns, so the caller can check the result at once.
void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Delivers the focus loss directly, so an edit that is committed on leaving a control can be
// tested without showing the window or moving the real focus.
void leave(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

class BattleUndoTest : public BattleUiTest {
public:
    // Three missions with descriptions, a name with a trailing space, a square and a
    // picture of its own.
    void SetUp() override {
        BattleUiTest::SetUp();
        // The trailing space lets typed text show whether the space was kept: typing "x" gives
        // "Tour x". The missions hold one line, two lines and none, in that order.
        TBattleFile b = makeBattle(
            "Tour ", {{"alpha", {"First."}}, {"beta", {"Second", "two"}}, {"gamma", {}}});
        SetBattleString(b, 2, 2, "10 20 30 40");
        // The picture must differ both from the blank one and from the plain picture loadPicture
        // writes, or clearing or loading would leave the bytes equal. The loop marks columns 0, 3,
        // up to 90, which is 31 pixels in one row.
        IndexedPicture stripes(91, 75, GalaxyPalette(), 4);
        for (int x = 0; x < 91; x += 3)
            stripes.setIndex(x, 10, 200);
        b.picture = EncodeDelt(stripes);
        window = openWindow(b);
    }

    // What Save would write now.
    Bytes bytes() const { return WriteBattleBytes(window->storedBattle(), "tour"); }
    QUndoStack& stack() const { return window->document().undoStack(); }

    // Keys go in at the cursor, behind the text already there. Return ends the edit, and that is
    // what turns the typing into a step; without it the text would stay pending.
    void typeAndLeave(QLineEdit* e, const QString& text) {
        e->setFocus();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // The scripted file dialog takes its answer while click runs, so the name has to be queued
    // first. The mission file itself need not exist: the tests create no delta.tie.
    void addMission(const std::string& file) {
        prompts.fileNames << qpath(root() / file);
        window->AddBtn->click();
    }
    // A plain picture of the same 91 by 75 size as the one in SetUp but with another fill index,
    // so loading it is sure to change the bytes.
    void loadPicture() {
        const fs::path f = root() / "pic.bmp";
        WriteBmpFile(IndexedPicture(91, 75, GalaxyPalette(), 9), f);
        prompts.fileNames << qpath(f);
        window->LoadBtn->click();
    }
    // Clearing asks for confirmation, and the yes must be waiting before the click.
    void clearPicture() {
        prompts.yesNoAnswers << true;
        window->ClearBtn->click();
    }

    std::unique_ptr<TBattleWindow> window;
};

// The step text does double duty: it is the undo text expected on the stack and the source of the
// test's name, so it has to be distinct for each case. The action gets the fixture for its helpers
// and the window for direct access to controls.
struct BattleUndoCase {
    const char* step;
    std::function<void(BattleUndoTest&, TBattleWindow&)> act;
};

class BattleUndoSteps : public BattleUndoTest,
                        public ::testing::WithParamInterface<BattleUndoCase> {};

TEST_P(BattleUndoSteps, OneStepUndoesToTheBytesBeforeAndRedoesToTheBytesAfter) {
    const BattleUndoCase& c = GetParam();
    const Bytes before = bytes();
    // The spy has to exist before the edit, or the signal of the step itself would be missed.
    QSignalSpy changed(&window->document(), &TBattleDocument::changed);
    c.act(*this, *window);
    const Bytes after = bytes();
    // Stops here for an edit without effect, since the comparisons after undo and redo would then
    // prove nothing.
    ASSERT_NE(after, before) << "the edit changed nothing";
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(changed.count(), 1) << "the step is told once";
    EXPECT_EQ(stack().undoText(), c.step);
    EXPECT_TRUE(window->isModified());

    stack().undo();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(bytes(), before) << "the controls show the battle before";
    // Nothing was saved in between, so undoing the only step returns to the state as loaded, which
    // counts as unmodified. The next check covers the mark in the caption separately.
    EXPECT_FALSE(window->isModified());
    EXPECT_FALSE(window->isWindowModified());
    stack().redo();
    EXPECT_EQ(bytes(), after);
    EXPECT_TRUE(window->isWindowModified());
}

const BattleUndoCase kBattleCases[] = {
    {"Edit Battle Name", [](BattleUndoTest& t, TBattleWindow& w) { t.typeAndLeave(w.Name, "x"); }},
    {"Edit System Name",
     [](BattleUndoTest& t, TBattleWindow& w) { t.typeAndLeave(w.System, "Sol"); }},
    {"Edit Mission Description",
     [](BattleUndoTest&, TBattleWindow& w) {
         // Setting the text alone leaves the edit pending; the focus loss commits it.
         w.MsnDesc->setPlainText("Fly well.");
         leave(w.MsnDesc);
     }},
    {"Add Mission 'delta'", [](BattleUndoTest& t, TBattleWindow&) { t.addMission("delta.tie"); }},
    {"Delete Mission 1",
     [](BattleUndoTest&, TBattleWindow& w) {
         // Choosing the row makes no step, so the deletion is still the only one. Rows count from
         // 0: this deletes "beta", and the step text uses the same number.
         w.MsnBox->setCurrentRow(1);
         w.DelBtn->click();
     }},
    {"Move Mission Down", [](BattleUndoTest&, TBattleWindow& w) { w.DnBtn->click(); }},
    {"Load Picture", [](BattleUndoTest& t, TBattleWindow&) { t.loadPicture(); }},
    {"Clear Picture", [](BattleUndoTest& t, TBattleWindow&) { t.clearPicture(); }},
    {"Move Galaxy Square",
     [](BattleUndoTest&, TBattleWindow& w) {
         // The text "10 20 30 40" is shown as {20, 40, 60, 80}, so the press lands at (40, 60).
         // The two moves before the release must end up as a single step. The drag is long enough
         // to survive halving: a shift from 20 to 21 would still be stored as 10.
         const GalaxySquare s = w.GalaxyBox->square();
         const QPoint inside((s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2);
         mouse(w.GalaxyBox, QEvent::MouseButtonPress, inside, Qt::LeftButton);
         mouse(w.GalaxyBox, QEvent::MouseMove, inside + QPoint(6, 4), Qt::LeftButton);
         mouse(w.GalaxyBox, QEvent::MouseMove, inside + QPoint(12, 8), Qt::LeftButton);
         mouse(w.GalaxyBox, QEvent::MouseButtonRelease, inside + QPoint(12, 8), Qt::NoButton);
     }},
};

INSTANTIATE_TEST_SUITE_P(Edits, BattleUndoSteps, ::testing::ValuesIn(kBattleCases),
                         namedBy([](const BattleUndoCase& c, long long) {
                             return caseName(c.step);
                         }));

// No focus event is sent here: choosing row 2 is what commits the text, and it must go to mission
// 0, which was shown while it was typed. The undo then has to bring mission 0 back into view as
// well as its text.
TEST_F(BattleUndoTest, ADescriptionLeftByChoosingAnotherMissionIsOneStep) {
    window->MsnDesc->setPlainText("Changed.");
    window->MsnBox->setCurrentRow(2);
    ASSERT_EQ(stack().count(), 1);
    EXPECT_EQ(stack().undoText(), "Edit Mission Description");
    stack().undo();
    EXPECT_EQ(window->shownMission(), 0) << "the mission whose description came back";
    EXPECT_EQ(window->MsnDesc->lines(), std::vector<std::string>{"First."});
}

TEST_F(BattleUndoTest, ChoosingAnotherMissionAloneMakesNoStep) {
    window->MsnBox->setCurrentRow(1);
    window->MsnBox->setCurrentRow(2);
    EXPECT_EQ(stack().count(), 0);
    EXPECT_FALSE(window->isModified());
}

// Return is not pressed in Title1, so the "T" counts as a modification but not yet as a step.
// finishEditing makes it the second step. The undo then removes just the "T"; without that commit
// it would have taken back the "A" in Name.
TEST_F(BattleUndoTest, TextStillBeingTypedIsCommittedBeforeAnUndo) {
    typeAndLeave(window->Name, "A");
    window->Title1->setFocus();
    QTest::keyClicks(window->Title1, "T");
    EXPECT_TRUE(window->isModified());
    ASSERT_EQ(stack().count(), 1);
    window->finishEditing();
    ASSERT_EQ(stack().count(), 2);
    stack().undo();
    EXPECT_EQ(window->Title1->text(), "");
    EXPECT_EQ(window->Name->text(), "Tour A");
}

// Saving moves the unmodified point to the step it was made at. With the loaded picture saved as
// step 1, undoing the clear returns to the file's content, but undoing the load as well goes past
// it, and the battle differs from the file again.
TEST_F(BattleUndoTest, UndoingBackToTheSavedBattleClearsTheMark) {
    loadPicture();
    window->save(window->documentPath());
    EXPECT_FALSE(window->isModified());
    clearPicture();
    EXPECT_TRUE(window->isModified());
    stack().undo();
    EXPECT_FALSE(window->isModified());
    stack().undo();
    EXPECT_TRUE(window->isModified());
}

// The "!" is still pending when save is called. It has to become a step before the file is
// written, so that file, document and stack agree and the typing can still be undone.
TEST_F(BattleUndoTest, SaveCommitsTheTypedTextAsAStep) {
    window->Name->setFocus();
    QTest::keyClicks(window->Name, "!");
    window->save(window->documentPath());
    ASSERT_EQ(stack().count(), 1);
    EXPECT_FALSE(window->isModified());
    const TBattleFile written = ReadBattleFile(fs::path(window->documentPath().toStdString()));
    EXPECT_EQ(written.sections, window->document().state().battle.sections);
    EXPECT_EQ(written.sections[0].strings[0], "Tour !");
}

} // namespace
} // namespace korvane::ui::test

namespace korvane::ui::test {
namespace {

// Undo and redo show the mission that was shown before and after the step, wherever the
// user looked in between.
TEST_F(BattleUndoTest, UndoAndRedoOfAMoveShowTheMissionShownBeforeAndAfterIt) {
    // The second move starts from the order the first one left, as each round ends with a redo.
    // From alpha, beta, gamma the first gives alpha, gamma, beta, and the second then gives gamma,
    // alpha, beta.
    const struct {
        const char* step;
        int from, to;
    } moves[] = {{"Move Mission Up", 2, 1}, {"Move Mission Down", 0, 1}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.step);
        window->MsnBox->setCurrentRow(move.from);
        (move.to < move.from ? window->UpBtn : window->DnBtn)->click();
        ASSERT_EQ(stack().undoText(), move.step);
        ASSERT_EQ(window->shownMission(), move.to);
        // Identifies the mission by its text, so the checks below show that the mission itself
        // moved back and not just the selection.
        const std::string moved = window->MsnBox->item(move.to)->text().toStdString();
        // The second round shows that looking around and undoing did not alter the rows the step
        // remembers.
        for (int round = 0; round < 2; ++round) {
            // Picks a row other than the one now shown, so undo has to work from a changed
            // selection.
            window->MsnBox->setCurrentRow(move.to == 2 ? 0 : 2);
            stack().undo();
            EXPECT_EQ(window->shownMission(), move.from);
            EXPECT_EQ(window->MsnBox->currentRow(), move.from);
            EXPECT_EQ(window->MsnBox->item(move.from)->text().toStdString(), moved);
            // Looking elsewhere between undo and redo must not push a step, because a push would
            // discard the step waiting to be redone.
            window->MsnBox->setCurrentRow(move.from == 2 ? 0 : 2);
            stack().redo();
            EXPECT_EQ(window->shownMission(), move.to);
            EXPECT_EQ(window->MsnBox->currentRow(), move.to);
        }
    }
}

} // namespace
} // namespace korvane::ui::test
