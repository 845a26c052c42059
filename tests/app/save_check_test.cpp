/*
 * Runs the check that comes with saving a mission and reads the report it leaves in TEWHDlg. Each
 * test opens a path with no mission behind it, shapes the new mission through document().edit and
 * saves with FileSaveItemClick; the dialog appears only if the check found something. dialogsShown
 * records every dialog by name, so it is cleared just before the save where a test counts on it.
 */
#include "app_fixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/ewh_dialog.h"

namespace korvane::ui::test {
namespace {

class SaveCheckTest : public EditorTest {
protected:
    TTIEMissionWindow* newMission() {
        main->openPath(path("m.tie")); // a new mission that saves under that name
        return activeMission();
    }
    TEWHDlg* report() { return dialogs().get<TEWHDlg>(); }
};

TEST_F(SaveCheckTest, NewMissionReportsTheMissingPlayer) {
    newMission();
    dialogsShown.clear();
    main->FileSaveItemClick();
    EXPECT_EQ(dialogsShown, QStringList{"TEWHDlg"});
    EXPECT_EQ(report()->lines(),
              QStringList{"ERROR:  No flight group/position is specified for the player."});
    EXPECT_EQ(report()->windowTitle(), "Save Mission Results");
    EXPECT_TRUE(report()->Data->isReadOnly());
    EXPECT_EQ(report()->CloseBtn->text(), "&Close");
}

TEST_F(SaveCheckTest, TheWidestReportLineFitsWithoutScrolling) {
    TTIEMissionWindow* w = newMission();
    w->document().edit("Edit", [](Mission& m) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setName("A");
        fg.setCraftType(6);
        fg.setNumCraft(30);
        m.flightGroups = {fg};
    });
    // Both start at the failing value, so the test cannot pass if the dialog never opens.
    bool scrollsSideways = true;
    bool asWideAsTheScreenAllows = false;
    onDialog = [&](QDialog& d) {
        // The scroll bar's range is known only after the dialog has been laid out, so it is shown
        // and its events processed before measuring.
        d.show();
        QCoreApplication::processEvents();
        scrollsSideways = report()->Data->horizontalScrollBar()->maximum() > 0;
        // A line too long for the screen may scroll, provided the dialog is nearly screen-wide: on
        // an 800 pixel screen, 760 or more.
        asWideAsTheScreenAllows = d.width() >= d.screen()->availableGeometry().width() - 40;
        d.hide();
        return int(QDialog::Accepted);
    };
    main->FileSaveItemClick();
    ASSERT_EQ(report()->lines().size(), 7);
    EXPECT_TRUE(!scrollsSideways || asWideAsTheScreenAllows);
}

TEST_F(SaveCheckTest, CleanMissionShowsNoReport) {
    TTIEMissionWindow* w = newMission();
    w->document().edit("Edit", [](Mission& m) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setPlayerPosition(1);
        m.flightGroups = {fg};
    });
    dialogsShown.clear();
    main->FileSaveItemClick();
    EXPECT_TRUE(dialogsShown.isEmpty());
}

TEST_F(SaveCheckTest, PreferenceOffRunsNoCheck) {
    main->preferences().checkMissionAtSave = false;
    newMission();
    dialogsShown.clear();
    main->FileSaveItemClick();
    EXPECT_TRUE(dialogsShown.isEmpty());
    // Switching the check off must not switch off the save.
    EXPECT_TRUE(QFileInfo::exists(path("m.tie")));
}

TEST_F(SaveCheckTest, EachCheckStartsWithAnEmptyReport) {
    TTIEMissionWindow* w = newMission();
    w->document().edit("Edit", [](Mission& m) {
        TFlightGroup fg = TFlightGroup::makeDefault();
        fg.setPlayerPosition(1);
        // Two copies of one group, so both claim the player.
        m.flightGroups = {fg, fg};
    });
    main->FileSaveItemClick();
    EXPECT_EQ(report()->lines(),
              QStringList{"ERROR:  More than one flight group/position specified for the player."});
    // Deleting the second group and clearing the position of the first turns two players into
    // none.
    w->selectFlightGroup(1);
    w->DeleteShip1Click();
    w->selectFlightGroup(0);
    w->document().edit("Edit", [](Mission& m) { m.flightGroups[0].setPlayerPosition(0); });
    main->FileSaveItemClick();
    // A single line shows that the earlier error was cleared and not added to.
    EXPECT_EQ(report()->lines().size(), 1);
    EXPECT_TRUE(report()->lines()[0].startsWith("ERROR:  No flight group"));
}

} // namespace
} // namespace korvane::ui::test
