// The Ship Editor and the Message Editor on several records at once, and Copy/Paste Order.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>

#include "editors/message_dialog.h"
#include "editors/navigation_grid.h"
#include "editors/orders_editor.h"
#include "editors/ship_dialog.h"
#include "korvane/mission/conditions.h"
#include "ship_test_support.h"
#include "ui/prompt.h"
#include "ui/record_clipboard.h"

using namespace korvane;
using namespace korvane::ui;
using namespace korvane::test;

namespace {

// A value the selected records differ in shows this text in one of two ways: a list gets it as an
// extra, current entry, while a line edit stays empty and carries it as its placeholder. Reading
// text() of an edit alone can't tell differing values from a blank one.
const QString kVariousText = "(various)";

// Alpha, Beta, Gamma differ in name, craft and number of craft; they agree on the skill
// (an odd one past the list) and differ in the radio byte, the arrival combination, a
// coordinate, arrival condition 1 and order 1.
Mission differingShips() {
    Mission m = threeShipMission();
    for (TFlightGroup& fg : m.flightGroups) {
        // All three groups get the same 9, so the list must show it as a value of its own and not
        // as a difference.
        fg.setSkill(9);
        fg.setPointX(3, 320);
    }
    // Any nonzero byte shows as ticked. 5 is used and not 1 so that a store which rewrites an
    // already ticked group can be noticed.
    m.flightGroups[2].setObeysRadio(5);
    m.flightGroups[1].setArrivalOr(1);
    // One raw unit apart from the 320 of the others is enough to make the coordinate count as
    // differing.
    m.flightGroups[1].setPointX(3, 321);
    // All four parts of Alpha's condition differ from the other groups', so each of the four lists
    // in its row has to turn various.
    m.flightGroups[0].setArrival1(TTrigger::make(2, 2, 52, 2));
    // The order is changed in a local copy, so the new speed reaches Gamma only through setOrder.
    TOrder o = m.flightGroups[2].order(0);
    o.setSpeed(3);
    m.flightGroups[2].setOrder(0, o);
    return m;
}

// Each test here fills a dialog from a mission, changes controls and stores back. Numbers are
// typed and read as text, so the default locale is set to C first; with the machine's own locale
// the expected number texts could differ.
class EditMany : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

// Fills one dialog with three groups and then again with one. The second fill reuses the same
// widgets, so each trace of the first (placeholder, extra entry, third check state) has to be
// taken away by it.
TEST_F(EditMany, ShipEditorShowsWhereTheGroupsDifferAndTheCaptionCountsThem) {
    const Mission m = differingShips();
    TShipDlg dlg;
    // The indices are given out of order on purpose: selection() has to return them ascending.
    dlg.fill(m, {2, 0, 1});
    EXPECT_EQ(dlg.windowTitle(), "Ship Editor - 3 flight groups");
    EXPECT_EQ(dlg.selection(), (std::vector<int>{0, 1, 2}));

    EXPECT_EQ(edit(dlg, "FGName")->text(), "");
    EXPECT_EQ(edit(dlg, "FGName")->placeholderText(), kVariousText);
    EXPECT_EQ(edit(dlg, "Pilot")->placeholderText(), "") << "they agree";
    EXPECT_EQ(list(dlg, "ShipType")->currentText(), kVariousText);
    EXPECT_EQ(list(dlg, "Skill")->currentText(), "Skill 9") << "the same odd code";
    EXPECT_FALSE(entries(list(dlg, "Skill")).contains(kVariousText));
    auto* radio = control<QCheckBox>(dlg, "Radio");
    // The bytes are not all alike in what they mean (Alpha 0, Gamma 5), so the box takes its third
    // state.
    EXPECT_EQ(radio->checkState(), Qt::PartiallyChecked);
    // Only Beta has the OR combination. A radio pair has no third state, so a difference shows as
    // neither button checked; ArrType1, on which the groups agree, stays checked.
    EXPECT_FALSE(control<QRadioButton>(dlg, "AndButton")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(dlg, "OrButton")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(dlg, "ArrType1")->isChecked());
    // Each cell is judged by itself: the one whose values differ is blank, while its neighbour
    // still shows the common 0.
    EXPECT_EQ(dlg.navGrid()->cellText(3, 2), "") << "320 and 321";
    EXPECT_EQ(dlg.navGrid()->cellText(3, 1), "0");
    for (const char* l : {"Depend1", "Percent1", "Param1", "Action1"})
        EXPECT_EQ(list(dlg, l)->currentText(), kVariousText) << l;
    // Condition 2 was left alone, so a difference in condition 1 must not spread to the other row.
    EXPECT_NE(list(dlg, "Depend2")->currentText(), kVariousText);
    EXPECT_EQ(dlg.ordersEditor()->orderList()->currentText(), kVariousText);
    EXPECT_EQ(edit(dlg, "OrdSpeed")->placeholderText(), kVariousText);
    EXPECT_EQ(dlg.ordersEditor()->dependList(1)->currentText(), kVariousText);

    // One group again: every control as it is, with nothing left of the selection.
    dlg.fill(m, 1);
    EXPECT_EQ(dlg.windowTitle(), "Ship Editor - Beta");
    EXPECT_EQ(edit(dlg, "FGName")->text(), "Beta");
    EXPECT_EQ(edit(dlg, "FGName")->placeholderText(), "");
    // radio still points at the same check box. With a single group there is nothing to leave
    // alone, so the user must no longer be able to click into the half-ticked state.
    EXPECT_FALSE(radio->isTristate());
    EXPECT_TRUE(control<QRadioButton>(dlg, "OrButton")->isChecked());
    EXPECT_FALSE(entries(list(dlg, "ShipType")).contains(kVariousText));
    EXPECT_EQ(edit(dlg, "OrdSpeed")->placeholderText(), "");
}

// Builds the expected groups from the copy taken before the store and applies just the touched
// controls. Everything the groups differed in, such as name and craft, must come through
// unchanged.
TEST_F(EditMany, OkWritesOnlyTheChangedControlsIntoEveryGroup) {
    Mission m = differingShips();
    const Mission before = m;
    TShipDlg dlg;
    dlg.fill(m, {0, 1, 2});
    list(dlg, "Skill")->setCurrentIndex(4);
    control<QRadioButton>(dlg, "OrButton")->setChecked(true);
    // Index 1 stores as action 1 even while the list holds the extra various entry.
    list(dlg, "Action1")->setCurrentIndex(1); // the other lists of the row stay various
    edit(dlg, "Cargo")->setText("Spice");
    ASSERT_TRUE(dlg.store(m));
    for (int g = 0; g < 3; ++g) {
        const auto i = static_cast<std::size_t>(g);
        TFlightGroup expected = before.flightGroups[i];
        expected.setSkill(4);
        expected.setArrivalOr(1);
        expected.setCargo("Spice");
        // Only the action is replaced. Each group keeps the other three parts of its own
        // condition, so Alpha's still differs from the rest afterwards.
        TTrigger t = expected.Arrival1();
        t.setAction(1);
        expected.setArrival1(t);
        // A store leaves words 10 and 16 of these three orders at 1 in each group, without any
        // control being touched, so the expectation has to include them.
        for (int k = 0; k < 3; ++k) {
            TOrder o = expected.order(k);
            o.setWord10(1);
            o.setWord16(1);
            expected.setOrder(k, o);
        }
        // Comparing byte by byte also covers data no control shows, and a mismatch is reported
        // with its group and offset.
        for (std::size_t b = 0; b < expected.raw.size(); ++b)
            EXPECT_EQ(m.flightGroups[i].raw[b], expected.raw[b]) << "group " << g << ", byte " << b;
    }
}

// Uses the groups whose radio bytes are 0 and 5. Half-ticked must write nothing, even after a
// detour through ticked; ticked must turn 0 into 1 but leave 5, because that group already reads
// as ticked.
TEST_F(EditMany, HalfTickedAndNeitherRadioLeaveEachGroupAsItWas) {
    Mission m = differingShips();
    TShipDlg dlg;
    dlg.fill(m, {0, 2});
    auto* radio = control<QCheckBox>(dlg, "Radio");
    radio->setCheckState(Qt::Checked);
    radio->setCheckState(Qt::PartiallyChecked); // back to "leave alone"
    ASSERT_TRUE(dlg.store(m));
    EXPECT_EQ(m.flightGroups[0].ObeysRadio(), 0);
    EXPECT_EQ(m.flightGroups[2].ObeysRadio(), 5);
    radio->setCheckState(Qt::Checked);
    ASSERT_TRUE(dlg.store(m));
    EXPECT_EQ(m.flightGroups[0].ObeysRadio(), 1);
    EXPECT_EQ(m.flightGroups[2].ObeysRadio(), 5) << "already ticked";
}

// A store is all or nothing: if one control fails its range check, the mission must equal the copy
// taken before, including the fields whose new values were valid.
TEST_F(EditMany, AFailingValueNamesTheControlAndNoGroupIsStored) {
    Mission m = differingShips();
    const Mission before = m;
    TShipDlg dlg;
    dlg.fill(m, {0, 1, 2});
    dlg.show();
    edit(dlg, "Cargo")->setText("Spice"); // valid, and not stored either
    edit(dlg, "Waves")->setText("300");
    // The scripted prompt has to exist before store, which reports the error through it; shown
    // then holds what the user would have seen.
    ScopedScriptedPrompt prompt;
    EXPECT_FALSE(dlg.store(m));
    EXPECT_EQ(m, before);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].text, "Range check error: Number of Waves (General page)");
    // Besides the message, the dialog brings up the page of the failing control and puts the focus
    // on it.
    EXPECT_EQ(dlg.pages()->currentIndex(), TShipDlg::General);
    ASSERT_NE(dlg.focusWidget(), nullptr);
    EXPECT_EQ(dlg.focusWidget()->objectName(), "Waves");
}

// Two messages differing in text and colour, agreeing on the delay.
TEST_F(EditMany, MessageEditorShowsTheDifferencesAndWritesOnlyWhatChanged) {
    Mission m = threeShipMission();
    // The leading digit of a text is its colour and not part of the words. "Third" has none and
    // shows as red when it is opened alone at the end.
    for (const char* text : {"1First", "2Second", "Third"}) {
        TMissionMessage msg = TMissionMessage::makeDefault();
        msg.setText(text);
        msg.setDelay(4);
        m.messages.push_back(msg);
    }
    m.syncCounts();
    TMessageEditDlg dlg;
    dlg.fill(m, {0, 1});
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Message Editor - 2 messages");
    EXPECT_EQ(edit(dlg, "Msg")->text(), "");
    EXPECT_EQ(edit(dlg, "Msg")->placeholderText(), kVariousText);
    // The edit shows five times the stored delay: 4 reads 20, and the 35 typed below is stored as
    // 7.
    EXPECT_EQ(edit(dlg, "Delay")->text(), "20");
    for (const char* c : {"RedButton", "GreenButton", "BlueButton", "PurpleButton"})
        EXPECT_FALSE(control<QRadioButton>(dlg, c)->isChecked()) << c;
    edit(dlg, "Delay")->setText("35");
    // accept() is the OK button. It leaves one result for each selected message, in selection
    // order; the untouched text and colour come from each message itself.
    dlg.accept();
    ASSERT_EQ(dlg.results().size(), 2u);
    EXPECT_EQ(dlg.results()[0].Text(), "1First");
    EXPECT_EQ(dlg.results()[1].Text(), "2Second");
    EXPECT_EQ(dlg.results()[0].Delay(), 7);
    EXPECT_EQ(dlg.results()[1].Delay(), 7);

    // The colour is a valid change and the delay is not: 9000 would be 1800 units, which is
    // refused. The results of the earlier OK must stay, so both changes are dropped together.
    control<QRadioButton>(dlg, "PurpleButton")->setChecked(true);
    edit(dlg, "Delay")->setText("9000");
    ScopedScriptedPrompt prompt;
    dlg.accept();
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(dlg.focusWidget(), edit(dlg, "Delay"));
    EXPECT_EQ(dlg.results()[0].Delay(), 7) << "nothing of the failed OK";
    // Filling again after the refused OK starts afresh from the mission, with no count in the
    // title for a single message.
    dlg.fill(m, 2);
    EXPECT_EQ(dlg.windowTitle(), "Message Editor");
    EXPECT_EQ(edit(dlg, "Msg")->placeholderText(), "");
    EXPECT_TRUE(control<QRadioButton>(dlg, "RedButton")->isChecked());
}

// Order 1 of Alpha sends it at Alpha itself and at Beta.
Mission orderedShips() {
    Mission m = threeShipMission();
    TOrder o = m.flightGroups[0].order(0);
    o.setOrder(13);
    o.setSpeed(8);
    // Targets are numbered from 1, but the parameter is a flight group index from 0: target 1
    // names Alpha (0) and target 2 names Beta (1).
    o.setTargetDepend(1, depend::FlightGroup);
    o.setTargetParam(1, 0);
    o.setTargetDepend(2, depend::FlightGroup);
    o.setTargetParam(2, 1);
    m.flightGroups[0].setOrder(0, o);
    return m;
}

// Neither editor is given a mission id here, so even the run into another mission gets no question
// about its targets, just the news of the renumbering.
TEST_F(EditMany, CopyOrderAndPasteItOverAnotherGroupsOrderAtOk) {
    for (const bool otherMission : {false, true}) {
        SCOPED_TRACE(otherMission ? "into another mission" : "within the mission");
        Mission m = orderedShips();
        Mission other = threeShipMission();
        // A reference, so that the same steps write into either the source mission or the second
        // one.
        Mission& into = otherMission ? other : m;
        TShipDlg from;
        from.fill(m, 0);
        ASSERT_TRUE(from.ordersEditor()->CopyOrderClick());
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasFormat(kRecordsMimeType));

        TShipDlg dlg;
        dlg.fill(into, 2);
        // Selects the second order slot, so the paste must land in order(1) and leave order(0)
        // alone.
        dlg.ordersEditor()->selector()->setCurrentIndex(1);
        ScopedScriptedPrompt prompt;
        // The selector's context menu does what the button does.
        QAction* paste = dlg.ordersEditor()->orderMenu()->findChild<QAction*>("PasteOrder");
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        ASSERT_EQ(prompt.shown.size(), 1);
        EXPECT_EQ(prompt.shown[0].kind, "info") << "the self target was renumbered";
        EXPECT_EQ(dlg.ordersEditor()->orderList()->currentIndex(), 13);
        // The paste has changed only the dialog's controls so far; the mission gets the order at
        // the store below.
        const Mission beforeOk = into;
        ASSERT_TRUE(dlg.store(into, 2));
        const TOrder pasted = into.flightGroups[2].order(1);
        EXPECT_EQ(pasted.Order(), 13);
        EXPECT_EQ(pasted.Speed(), 8);
        EXPECT_EQ(pasted.targetParam(1), 2) << "Alpha's order at Alpha is Gamma's at Gamma";
        EXPECT_EQ(pasted.targetParam(2), 1) << "Beta stays Beta";
        // The unselected slot still gets words 10 and 16 set to 1 by the store; apart from that it
        // must compare equal as a whole.
        TOrder first = beforeOk.flightGroups[2].order(0);
        first.setWord10(1);
        first.setWord16(1);
        EXPECT_EQ(into.flightGroups[2].order(0), first) << "the other slots as they were";
    }
}

// From another open mission the other groups the targets name are looked for by name,
// craft and IFF when the user says yes, as Paste does.
TEST_F(EditMany, PasteOrderFromAnotherMissionAsksAboutTheOtherTargets) {
    // In the other mission Beta stands at index 0, and index 1 is renamed so that the name is
    // found once. Target 2 (index 1) thus becomes 0 after Yes and keeps its bare number 1 after
    // No. The target naming the source group becomes 2, the group pasted into, in both cases.
    const Mission m = orderedShips();
    Mission other = threeShipMission();
    other.flightGroups[0].setName("Beta"); // Beta's craft and IFF, first here
    other.flightGroups[0].setCraftType(m.flightGroups[1].CraftType());
    other.flightGroups[1].setName("Zeta");
    TShipDlg from;
    // The two editors get different ids before copying and pasting; this is what makes the paste
    // ask its question.
    from.ordersEditor()->setMissionId(MissionId{1});
    from.fill(m, 0);
    ASSERT_TRUE(from.ordersEditor()->CopyOrderClick());
    for (const auto answer : {Prompt::Answer::Yes, Prompt::Answer::No, Prompt::Answer::Cancel}) {
        TShipDlg dlg;
        dlg.ordersEditor()->setMissionId(MissionId{2});
        dlg.fill(other, 2);
        ScopedScriptedPrompt prompt;
        prompt.yesNoCancelAnswers = {answer};
        EXPECT_EQ(dlg.ordersEditor()->PasteOrderClick(), answer != Prompt::Answer::Cancel);
        // Yes brings a second prompt with the outcome, so the count is a lower bound and only the
        // first prompt is checked.
        ASSERT_GE(prompt.shown.size(), 1);
        EXPECT_EQ(prompt.shown[0].kind, "yesnocancel");
        // A fresh copy for each answer, so that one paste can't influence the next.
        Mission into = other;
        ASSERT_TRUE(dlg.store(into, 2));
        const TOrder o = into.flightGroups[2].order(0);
        if (answer == Prompt::Answer::Cancel) {
            EXPECT_EQ(o.Order(), other.flightGroups[2].order(0).Order()) << "nothing pasted";
            continue;
        }
        EXPECT_EQ(o.Order(), 13);
        EXPECT_EQ(o.targetParam(1), 2) << "itself";
        EXPECT_EQ(o.targetParam(2), answer == Prompt::Answer::Yes ? 0 : 1);
    }
}

// After Yes the paste says what became of the targets, counted in the user's language.
TEST_F(EditMany, PasteOrderFromAnotherMissionTellsWhatTheTargetsNameNow) {
    // The order has three targets with three fates: Alpha becomes the group pasted into, Beta is
    // found at index 0, and Gamma is not found because its index is renamed Eta. The first is told
    // in a sentence of its own, so the counts are 1 and 1.
    Mission m = orderedShips();
    TOrder o = m.flightGroups[0].order(0);
    o.setTargetDepend(3, depend::FlightGroup);
    o.setTargetParam(3, 2); // Gamma, which the other mission lacks
    m.flightGroups[0].setOrder(0, o);
    Mission other = threeShipMission();
    other.flightGroups[0].setName("Beta");
    // A match needs the craft as well as the name, so the renamed group also takes Beta's craft.
    other.flightGroups[0].setCraftType(m.flightGroups[1].CraftType());
    other.flightGroups[1].setName("Zeta");
    other.flightGroups[2].setName("Eta");
    TShipDlg from;
    from.ordersEditor()->setMissionId(MissionId{1});
    from.fill(m, 0);
    ASSERT_TRUE(from.ordersEditor()->CopyOrderClick());
    TShipDlg dlg;
    dlg.ordersEditor()->setMissionId(MissionId{2});
    dlg.fill(other, 2);
    ScopedScriptedPrompt prompt;
    prompt.yesNoCancelAnswers = {Prompt::Answer::Yes};
    ASSERT_TRUE(dlg.ordersEditor()->PasteOrderClick());
    ASSERT_EQ(prompt.shown.size(), 2);
    EXPECT_EQ(prompt.shown[1].kind, "info");
    EXPECT_EQ(prompt.shown[1].text,
              "Targets that named the flight group the order was copied from now name this "
              "flight group.  1 target now names this mission's flight group of the same name; "
              "1 names no flight group.");
}

TEST_F(EditMany, PasteOrderWithoutAnOrderAndCopyOfADifferingOrderSaySo) {
    Mission m = differingShips();
    // Puts a whole flight group on the clipboard, which is a valid record but no order.
    copyToClipboard(copyFlightGroups(m, {0}), {"Alpha"});
    TShipDlg dlg;
    dlg.fill(m, 0);
    const ShipForm before = dlg.form();
    ScopedScriptedPrompt prompt;
    EXPECT_FALSE(dlg.ordersEditor()->PasteOrderClick());
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, "error");
    EXPECT_EQ(dlg.form().orders, before.orders);

    // The prompt object is the same one, so its count goes from 1 to 2. A refused copy must also
    // leave the flight group on the clipboard, not clear it.
    dlg.fill(m, {0, 2}); // order 1 differs
    EXPECT_FALSE(dlg.ordersEditor()->CopyOrderClick());
    EXPECT_EQ(prompt.shown.size(), 2);
    EXPECT_EQ(recordsOnClipboard()->kind, RecordKind::FlightGroups) << "clipboard kept";
}

// Pasting over an order the groups differ in writes it into each, keeping what no
// control shows.
TEST_F(EditMany, PasteOrderOverADifferingOrderWritesItIntoEveryGroup) {
    // Gamma's order gets a byte that no control shows. Storing the pasted order must merge it into
    // each group's own order; replacing the whole record would lose the 0x77.
    Mission m = differingShips();
    TOrder o = m.flightGroups[2].order(0);
    o.setOrdUnk4(0x77);
    m.flightGroups[2].setOrder(0, o);
    const Mission source = orderedShips();
    // The order goes to the clipboard directly, without a source dialog.
    copyToClipboard(copyOrder(source, 0, source.flightGroups[0].order(0)), {"Order 1"});
    TShipDlg dlg;
    dlg.fill(m, {0, 2});
    ScopedScriptedPrompt prompt;
    ASSERT_TRUE(dlg.ordersEditor()->PasteOrderClick());
    ASSERT_TRUE(dlg.store(m));
    for (int g : {0, 2}) {
        const TOrder stored = m.flightGroups[static_cast<std::size_t>(g)].order(0);
        EXPECT_EQ(stored.Order(), 13) << g;
        EXPECT_EQ(stored.Speed(), 8) << g;
        EXPECT_EQ(stored.targetParam(2), 1) << g;
    }
    EXPECT_EQ(m.flightGroups[2].order(0).OrdUnk4(), 0x77);
}

} // namespace
