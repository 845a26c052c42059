/*
 * Tests the Verify Mission command from the menu item to the lines of its report. Each test opens
 * a new mission, puts a prepared state into it through the document's edit(), triggers the item
 * and reads the report dialog afterwards. The cases cover a missing player, a reference to a group
 * that does not exist, a group waiting for one that never arrives, and a mission with nothing to
 * report. The save check shows its results in the same dialog, so its caption is tested after a
 * Verify too.
 */
#include "app_fixture.h"

#include <QStatusBar>

#include "app/ewh_dialog.h"
#include "korvane/mission/reference_fixture.h"

namespace korvane::ui::test {
namespace {

class VerifyMissionTest : public EditorTest {
protected:
    TTIEMissionWindow* newMission() {
        main->openPath(path("m.tie")); // a new mission that saves under that name
        // Whatever opening showed is forgotten, so the lists the tests compare hold only later
        // dialogs.
        dialogsShown.clear();
        return activeMission();
    }
    // The dialog outlives its showing, so its lines and caption can be read after it was closed.
    TEWHDlg* report() { return dialogs().get<TEWHDlg>(); }
    void verify() {
        QAction* item = menuItem(*main, "VerifyMission1");
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
};

TEST_F(VerifyMissionTest, ListsTheSaveCheckAndEveryReferenceThatNamesNothing) {
    TTIEMissionWindow* w = newMission();
    w->document().edit("Edit", [](Mission& m) {
        m = korvane::test::referenceMission();
        // Group 1 loses its player position, which brings up the ERROR line; the WARNING comes
        // from the reference mission itself.
        m.flightGroups[1].setPlayerPosition(0);
    });
    // A copy taken after the edit, to compare with once the report was made.
    const Mission before = w->document().mission();
    verify();
    EXPECT_EQ(dialogsShown, QStringList{"TEWHDlg"});
    EXPECT_EQ(report()->windowTitle(), "Verify Mission");
    EXPECT_EQ(report()->lines(),
              (QStringList{"ERROR:  No flight group/position is specified for the player.",
                           "WARNING:  Flight group 0 \"Alpha\", arrival condition 1 names flight "
                           "group 9, which does not exist."}));
    EXPECT_TRUE(w->document().mission() == before) << "Verify changes nothing";
}

TEST_F(VerifyMissionTest, TellsOfAGroupWaitingForOneThatNeverArrives) {
    TTIEMissionWindow* w = newMission();
    w->document().edit("Edit", [](Mission& m) {
        for (const char* name : {"Alpha", "Bravo"}) {
            TFlightGroup fg = TFlightGroup::makeDefault();
            fg.setName(name);
            m.flightGroups.push_back(fg);
        }
        m.flightGroups[0].setPlayerPosition(1);
        // Alpha cannot arrive by this trigger, so Bravo, which waits for Alpha's creation, is the
        // one reported.
        m.flightGroups[0].setArrival2(TTrigger::make(10, 0, 0, 0));     // "none"
        m.flightGroups[1].setArrival1(korvane::test::namesGroup(0, 1)); // Alpha created
        m.syncCounts();
    });
    verify();
    EXPECT_EQ(report()->lines(),
              (QStringList{"WARNING:  Flight group 1 \"Bravo\" waits for flight group 0 "
                           "\"Alpha\", which never arrives."}));
}

TEST_F(VerifyMissionTest, SaysSoInOneLineWhenNothingIsFound) {
    TTIEMissionWindow* w = newMission();
    w->document().edit("Edit", [](Mission& m) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setPlayerPosition(1);
        m.flightGroups = {fg};
    });
    verify();
    EXPECT_EQ(dialogsShown, QStringList{"TEWHDlg"});
    EXPECT_EQ(report()->lines(), QStringList{"Verify Mission found nothing to report."});
}

TEST_F(VerifyMissionTest, SaveCheckKeepsItsOwnCaptionAfterVerify) {
    newMission();
    verify();
    main->FileSaveItemClick();
    EXPECT_EQ(dialogsShown, (QStringList{"TEWHDlg", "TEWHDlg"}));
    EXPECT_EQ(report()->windowTitle(), "Save Mission Results");
}

TEST_F(VerifyMissionTest, ItemHasItsHintInTheStatusBar) {
    newMission();
    QAction* item = menuItem(*main, "VerifyMission1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Ve&rify Mission...") << "V is View Mission Goals'";
    // Sends the hint as hovering over the item would, without moving a mouse.
    item->showStatusText(main->menuBar());
    EXPECT_EQ(main->statusBar()->currentMessage(),
              "Checks the mission, and lists every reference that names nothing.");
}

} // namespace
} // namespace korvane::ui::test
