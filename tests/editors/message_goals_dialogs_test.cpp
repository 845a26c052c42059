/*
 * Drives the message editor and the global goals editor on missions built in memory, checking that
 * records pass through the widgets and back with untouched values intact. Some tests call fill and
 * then stored or store to look at the conversion alone. Others go through runModal with
 * editMessage or editGlobalGoals, so the returned flag and the mission after accept or reject are
 * checked too. Widgets are found by object name, which ties these tests to the names set in the
 * dialogs. Refused input is observed through a ScopedScriptedPrompt, whose shown list holds the
 * error texts.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "editors/condition_row.h"
#include "editors/global_goals_dialog.h"
#include "editors/message_dialog.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// Puts msg into a mission with two groups of craft type 1, so that conditions have flight groups
// to refer to. Only the second group gets a player position, and the tests address the message by
// index 0.
Mission missionWithMessage(const TMissionMessage& msg) {
    Mission m = Mission::makeNew();
    for (int i = 0; i < 2; ++i) {
        auto fg = TFlightGroup::makeDefault();
        fg.setCraftType(1);
        m.flightGroups.push_back(fg);
    }
    m.flightGroups[1].setPlayerPosition(1);
    m.messages.push_back(msg);
    return m;
}

// A missing widget is recorded as a failure with its name, but the null pointer is still returned:
// gtest's ASSERT macros need a void function, so EXPECT is the one that fits here.
template <class W> W* child(QWidget& root, const char* name) {
    auto* w = root.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Runs the dialog's exec with actions scheduled inside it.
template <class D, class F, class G> bool runModal(D& dlg, F&& inside, G&& open) {
    // The zero timer is queued before open() starts and fires once the dialog's event loop runs,
    // so inside() works on an open dialog. inside() has to end in accept or reject, otherwise exec
    // does not return. Capturing by reference holds because both callables outlive the open()
    // call.
    QTimer::singleShot(0, &dlg, [&] { inside(); });
    return open();
}

TEST(MessageEditor, UnchangedOkStoresTheSameBytes) {
    TMissionMessage msg;
    // The leading 1 is the colour mark for green; the dialog turns it into the checked GreenButton
    // and shows the text without it.
    msg.setText("1Attack the convoy");
    msg.setShortText("Attack");
    // The record counts in steps of five, so 51 appears in the field as 51 * 5 = 255.
    msg.setDelay(51);
    msg.setCombination(2);
    msg.setCondition1(TTrigger::make(2, 1, 1, 4));
    msg.setCondition2(TTrigger::make(9, 2, 52, 0));
    Mission m = missionWithMessage(msg);
    TMessageEditDlg dlg;
    dlg.fill(m, 0);
    EXPECT_TRUE(child<QRadioButton>(dlg, "GreenButton")->isChecked());
    EXPECT_EQ(child<QLineEdit>(dlg, "Msg")->text(), "Attack the convoy");
    EXPECT_EQ(child<QLineEdit>(dlg, "Delay")->text(), "255");
    EXPECT_TRUE(child<QRadioButton>(dlg, "OrButton")->isChecked());
    // Entry 1 matches flightGroups[1], the group that missionWithMessage gives a player position.
    EXPECT_TRUE(child<QComboBox>(dlg, "Param1")->itemText(1).endsWith("*"));
    // Any non-zero combination reads as OR; untouched, the 2 stays.
    EXPECT_EQ(dlg.stored(msg), msg);
    // Going to AND and back to OR ends on the button that fill had checked, so the original 2
    // comes back instead of a plain 1. Only resting on AND replaces it, with 0.
    child<QRadioButton>(dlg, "AndButton")->setChecked(true);
    child<QRadioButton>(dlg, "OrButton")->setChecked(true);
    EXPECT_EQ(dlg.stored(msg).Combination(), 2);
    child<QRadioButton>(dlg, "AndButton")->setChecked(true);
    EXPECT_EQ(dlg.stored(msg).Combination(), 0);
}

// The default message has no colour digit, which means red. Purple puts a 3 in front, and going
// back to red leaves the bare text.
TEST(MessageEditor, ColourAndDelayAreStored) {
    Mission m = missionWithMessage(TMissionMessage::makeDefault());
    TMessageEditDlg dlg;
    dlg.fill(m, 0);
    child<QRadioButton>(dlg, "PurpleButton")->setChecked(true);
    // 17 is no multiple of five: 17 / 5 is 3.4 and is stored as 3, which would show as 15.
    child<QLineEdit>(dlg, "Delay")->setText("17");
    TMissionMessage out = dlg.stored(m.messages[0]);
    EXPECT_EQ(out.Text(), "3New Message");
    EXPECT_EQ(out.Delay(), 3);
    child<QRadioButton>(dlg, "RedButton")->setChecked(true);
    EXPECT_EQ(dlg.stored(m.messages[0]).Text(), "New Message");
}

TEST(MessageEditor, TextLimitFollowsTheColour) {
    Mission m = missionWithMessage(TMissionMessage::makeDefault());
    TMessageEditDlg dlg;
    dlg.fill(m, 0);
    auto* msg = child<QLineEdit>(dlg, "Msg");
    msg->clear();
    // Typed as key strokes, so that the field's own length limit does the cutting. Red needs no
    // digit and leaves all 63 characters to the text.
    QTest::keyClicks(msg, QString(70, 'a'));
    EXPECT_EQ(msg->text().size(), 63);
    // The colour digit takes one of the 63 places, so choosing green cuts the text already typed
    // to 62 at once, and digit plus text again make 63.
    child<QRadioButton>(dlg, "GreenButton")->setChecked(true);
    EXPECT_EQ(msg->text().size(), 62);
    EXPECT_EQ(dlg.stored(m.messages[0]).Text(), "1" + std::string(62, 'a'));
    auto* shortMsg = child<QLineEdit>(dlg, "ShortMsg");
    QTest::keyClicks(shortMsg, QString(20, 'b'));
    EXPECT_EQ(shortMsg->text().size(), 15);
}

TEST(MessageEditor, FailingStoreKeepsDialogOpenAndMessageUntouched) {
    // Each case spoils one value, then names the widget that must get the focus and the error
    // expected. A delay of 1280 would be stored as 1280 / 5 = 256, one more than a byte holds,
    // while 1275 would still give 255. Category 7 makes the parameter of condition 2 fail instead.
    struct Case {
        const char* what;
        std::function<void(TMessageEditDlg&)> spoil;
        const char* focused;
        const char* error;
    } cases[] = {
        {"delay 1280", [](TMessageEditDlg& d) { child<QLineEdit>(d, "Delay")->setText("1280"); },
         "Delay", "Range check error: Time Delay"},
        {"category 7", [](TMessageEditDlg& d) { d.condition(2)->depend()->setCurrentIndex(7); },
         "Param2", "Range check error: Condition 2 parameter"},
    };
    for (const auto& c : cases) {
        Mission m = missionWithMessage(TMissionMessage::makeDefault());
        const Mission before = m;
        // Declared inside the loop, so that p.shown counts the errors of one case alone.
        ScopedScriptedPrompt p;
        TMessageEditDlg dlg;
        bool stillOpen = false;
        QString focus;
        bool changed = runModal(
            dlg,
            [&] {
                // A valid edit made beside the bad one: if the store wrote fields as it went, this
                // text would reach the mission and the comparison with before would fail.
                child<QLineEdit>(dlg, "Msg")->setText("changed");
                c.spoil(dlg);
                dlg.accept();
                // Visibility and focus are read here because exec has ended, and the dialog is
                // closed, by the time runModal returns.
                stillOpen = dlg.isVisible();
                focus = dlg.focusWidget() ? dlg.focusWidget()->objectName() : "";
                // The refused accept left the event loop running; without this reject the test
                // would hang.
                dlg.reject();
            },
            [&] { return editMessage(dlg, m, 0); });
        EXPECT_TRUE(stillOpen) << c.what;
        EXPECT_FALSE(changed) << c.what;
        EXPECT_EQ(m, before) << c.what;
        ASSERT_EQ(p.shown.size(), 1) << c.what;
        EXPECT_EQ(p.shown[0].text, c.error) << c.what;
        EXPECT_EQ(focus, c.focused) << c.what;
    }
}

TEST(MessageEditor, OkWritesBackAndReportsTheChange) {
    Mission m = missionWithMessage(TMissionMessage::makeDefault());
    TMessageEditDlg dlg;
    bool changed = runModal(
        dlg,
        [&] {
            child<QLineEdit>(dlg, "Msg")->setText("Go");
            dlg.accept();
        },
        [&] { return editMessage(dlg, m, 0); });
    EXPECT_TRUE(changed);
    EXPECT_EQ(m.messages[0].Text(), "Go");
}

// Builds primary goals with values that a careless round trip would lose: a combination of 2 and a
// byte that has no widget.
Mission missionWithGoals() {
    Mission m = missionWithMessage(TMissionMessage::makeDefault());
    auto s = m.globalGoals.set(GoalSetKind::Primary);
    s.setCondition1(TTrigger::make(2, 1, 0, 0));
    s.setCombination(2); // only exactly 1 is OR here
    s.raw[10] = 0xAB;    // an uninterpreted byte
    m.globalGoals.setSet(GoalSetKind::Primary, s);
    return m;
}

// Edits set 0, visits set 1 and returns, so the edits have to survive in the dialog before OK
// writes them. Set 1 shows its own action 10 for condition 2, which proves that the switch
// reloaded the widgets. The final check on raw[10] shows that the other bytes of the set were left
// as they were.
TEST(GlobalGoals, SwitchingSetsKeepsEditsAndOkWritesOnlyTheEditedBytes) {
    Mission m = missionWithGoals();
    TGlobalGoalsDlg dlg;
    bool changed = runModal(
        dlg,
        [&] {
            // The 2 reads as AND here, whereas the message editor takes the same value as OR.
            EXPECT_TRUE(child<QRadioButton>(dlg, "AndButton")->isChecked());
            child<QRadioButton>(dlg, "OrButton")->setChecked(true);
            dlg.condition(2)->action()->setCurrentIndex(3);
            dlg.selector()->setCurrentIndex(1);
            EXPECT_EQ(dlg.condition(2)->action()->currentIndex(), 10);
            dlg.selector()->setCurrentIndex(0);
            EXPECT_EQ(dlg.condition(2)->action()->currentIndex(), 3);
            EXPECT_TRUE(child<QRadioButton>(dlg, "OrButton")->isChecked());
            dlg.accept();
        },
        [&] { return editGlobalGoals(dlg, m); });
    EXPECT_TRUE(changed);
    const auto s = m.globalGoals.set(GoalSetKind::Primary);
    EXPECT_EQ(s.Combination(), 1);
    EXPECT_EQ(s.Condition2().Action(), 3);
    EXPECT_EQ(s.raw[10], 0xAB);
}

TEST(GlobalGoals, CombinationTwoReadsAsAndAndIsKeptUntilTheButtonsChange) {
    Mission m = missionWithGoals();
    const TGlobalGoals before = m.globalGoals;
    TGlobalGoalsDlg dlg;
    dlg.fill(m);
    EXPECT_TRUE(child<QRadioButton>(dlg, "AndButton")->isChecked());
    // Runs the switch handler with the selector unmoved. It must succeed and must not turn the 2
    // into the 0 that a checked AndButton could suggest.
    ASSERT_TRUE(dlg.SelectorChange());
    dlg.store(m.globalGoals);
    EXPECT_EQ(m.globalGoals, before);
    child<QRadioButton>(dlg, "OrButton")->setChecked(true);
    dlg.store(m.globalGoals);
    EXPECT_EQ(m.globalGoals.set(GoalSetKind::Primary).Combination(), 1);
    EXPECT_EQ(m.globalGoals.set(GoalSetKind::Primary).Condition1(), TTrigger::make(2, 1, 0, 0));
}

// The edit to set 0 has already passed through a set switch when the dialog is rejected, and the
// one to set 2 is still in the widgets. Neither may reach the mission.
TEST(GlobalGoals, CancelDropsEverySet) {
    Mission m = missionWithGoals();
    const Mission before = m;
    TGlobalGoalsDlg dlg;
    bool changed = runModal(
        dlg,
        [&] {
            dlg.condition(1)->action()->setCurrentIndex(5);
            dlg.selector()->setCurrentIndex(2);
            dlg.condition(1)->action()->setCurrentIndex(6);
            dlg.reject();
        },
        [&] { return editGlobalGoals(dlg, m); });
    EXPECT_FALSE(changed);
    EXPECT_EQ(m, before);
}

TEST(GlobalGoals, FailingSwitchKeepsTheShownSet) {
    ScopedScriptedPrompt p;
    Mission m = missionWithGoals();
    TGlobalGoalsDlg dlg;
    dlg.fill(m);
    dlg.condition(1)->depend()->setCurrentIndex(8); // category 8 offers no parameter to store
    // The switch must first take in the shown set, which fails, so the selector goes back to 0.
    // The bad category stays in place for the user to correct.
    dlg.selector()->setCurrentIndex(1);
    EXPECT_EQ(dlg.selector()->currentIndex(), 0);
    EXPECT_EQ(dlg.shownSet(), 0);
    EXPECT_EQ(dlg.condition(1)->depend()->currentIndex(), 8);
    ASSERT_EQ(p.shown.size(), 1);
    EXPECT_EQ(p.shown[0].text, "Range check error: Primary Goals, condition 1 parameter");
}

TEST(GlobalGoals, AmountsUseTheFullWording) {
    Mission m = missionWithGoals();
    TGlobalGoalsDlg dlg;
    dlg.fill(m);
    EXPECT_EQ(dlg.condition(1)->amount()->itemText(7), "All non-special craft in");
    EXPECT_EQ(dlg.condition(1)->amount()->itemText(8), "All non-player craft in");
}

} // namespace

namespace {

// A message as long as the game takes shows whole, at the dialog's own size.
TEST(MessageEditorLayout, TheMessageFieldShowsAWholeMessageOfTheGamesLength) {
    TMissionMessage msg;
    // Red: 63 letters of text, capitals and spaces as designers write them.
    const std::string text = "REBEL CORVETTE MODERN SWORD WARNS ALL IMPERIAL WINGS: HOLD NOW!";
    ASSERT_EQ(text.size(), 63u);
    // The digit and 62 letters fill the 63 places. The width is measured below with all 63
    // letters, so the longer text of a red message is covered as well.
    msg.setText("1" + text.substr(0, 62));
    Mission m = missionWithMessage(msg);
    TMessageEditDlg dlg;
    dlg.fill(m, 0);
    // The layout has to run before the field's width means anything.
    dlg.show();
    auto* field = child<QLineEdit>(dlg, "Msg");
    ASSERT_EQ(field->text().size(), 62);
    // What the field shows of its text: its width less the frame and margins.
    const int shown = field->contentsRect().width() - field->textMargins().left() -
                      field->textMargins().right() - 4;
    EXPECT_GE(shown, field->fontMetrics().horizontalAdvance(QString::fromStdString(text)));
}

} // namespace
