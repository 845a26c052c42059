// TBreifingMapDlg: opening, drags, Show Current, IFF filters, Inherit, OK and Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "map_test_fixtures.h"
#include "map_windows/briefing_map_dialog.h"
#include "map_windows/map_commands.h"
#include "map_windows/map_paint_box.h"
#include "ui/modal.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;
using maps_test::moveMouse;
using maps_test::pixel;

namespace {

// Drives the briefing map through its own controls and synthetic mouse events, then checks both
// the widgets and the model behind them. The dialog's fill copies the mission's groups into that
// model, so edits stay there until OK; the fixture's tests look at the copy, while the opening
// tests run edits through showBriefingMap to its result. Briefing positions count 256 raw units to
// one map unit, and a scroll bar holds twice the view's origin. Point index 14 is the briefing
// position, and index 0 is the start point that Inherit reads.
constexpr int kBrf = 14;

// Holds a mission, the dialog filled from it and a scripted prompt that records messages and
// supplies the yes/no answers. GoogleTest builds a new set for each test, so edits in one do not
// reach the next.
class BriefingMapDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Alpha's briefing position (2560, -1280): the view centres on (10, -5).
        mission.flightGroups[0].setPointX(kBrf, 2560);
        mission.flightGroups[0].setPointY(kBrf, -1280);
        // The positions must be in the mission before this call, as the dialog works on the copy
        // taken here.
        dlg.fill(mission);
    }
    // Pixel of a group's briefing position in the present view, read from the dialog's copy. Ask
    // again after a scroll, zoom or selection, since these can move the view.
    QPoint at(int group) {
        const TFlightGroup& fg = dlg.model().groups()[static_cast<std::size_t>(group)];
        return pixel(dlg.model().view().project(fg.PointX(kBrf), fg.PointY(kBrf)));
    }

    Mission mission = maps_test::threeGroups();
    TBreifingMapDlg dlg;
    ScopedScriptedPrompt prompts;
};

TEST_F(BriefingMapDialogTest, OpeningCentresOnTheFirstGroupAndSetsTheControls) {
    EXPECT_EQ(dlg.windowTitle(), "Briefing Map");
    // At zoom 246 the view spans 256 - 246 = 10 units. The origins are 10 - 5 = 5 and -5 - 5 =
    // -10, so the bars stand at 10 and -20.
    EXPECT_EQ(dlg.HorizScroll->value(), 10);
    EXPECT_EQ(dlg.VertScroll->value(), -20);
    EXPECT_EQ(dlg.HorizScroll->minimum(), -256);
    EXPECT_EQ(dlg.ZoomSel->maximum(), 255);
    EXPECT_EQ(dlg.ZoomSel->value(), 246);
    EXPECT_EQ(dlg.ZoomVal->text(), "246");
    EXPECT_TRUE(dlg.GridBox->isChecked());
    EXPECT_EQ(dlg.CheckBox[2]->text(), "Show Pirates");
    EXPECT_EQ(dlg.ShipSel->currentIndex(), 0);
    EXPECT_TRUE(dlg.ShowCurrent->isChecked());
    // The middle of the 384 by 283 picture is (192, 141.5), which ends up on pixel row 142.
    EXPECT_EQ(at(0), QPoint(192, 142));
    for (const char* name : {"Map", "HorizScroll", "VertScroll", "ZoomSel", "XVal", "YVal",
                             "ZoomVal", "ShipSel", "GridBox", "CheckBox1", "CheckBox6",
                             "ShowCurrent", "InheritBtn", "OKBtn", "CancelBtn", "HelpBtn"})
        EXPECT_NE(dlg.findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(BriefingMapDialogTest, ShowsCentredOnTheScreenWithoutASystemMenu) {
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    QWidget owner;
    // A small owner in the screen's corner tells centring on the screen apart from centring on the
    // owner.
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    // Passing the flags again matters: setParent without them resets the window flags, and the
    // dialog would become a plain child widget.
    dlg.setParent(&owner, dlg.windowFlags());
    dlg.show();
    QApplication::processEvents();
    const QPoint off = dlg.frameGeometry().center() - dlg.screen()->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
    dlg.hide();
    // A QWidget deletes its children, and the dialog is a fixture member, so it must be detached
    // before owner goes out of scope.
    dlg.setParent(nullptr, dlg.windowFlags());
}

TEST_F(BriefingMapDialogTest, ZoomKeepsTheCentreAndScrollingMovesTheOffsets) {
    dlg.ZoomSel->setValue(250);
    // Zoom 250 leaves a span of 6 units, so the origins become 10 - 3 = 7 and -5 - 3 = -8 around
    // the same centre.
    EXPECT_DOUBLE_EQ(dlg.model().view().x0(), 7);
    EXPECT_DOUBLE_EQ(dlg.model().view().y0(), -8);
    EXPECT_EQ(dlg.ZoomVal->text(), "250");
    EXPECT_EQ(at(0), QPoint(192, 142));
    dlg.HorizScroll->setValue(256); // 128 leaves the map: lowered to 122
    // The map ends at 128 and the view is 6 units wide, so 122 is the furthest origin; the bar is
    // then put back to 2 x 122 = 244.
    EXPECT_DOUBLE_EQ(dlg.model().view().x0(), 122);
    EXPECT_EQ(dlg.HorizScroll->value(), 244);
}

TEST_F(BriefingMapDialogTest, SelectingAGroupCentresOnItAndShowsItsState) {
    dlg.model().groups()[1].setPointUsed(kBrf, 0);
    dlg.ShipSel->setCurrentIndex(1);
    EXPECT_FALSE(dlg.ShowCurrent->isChecked());
    EXPECT_DOUBLE_EQ(dlg.model().view().x0(), 5); // not in use: the view stays
    dlg.ShipSel->setCurrentIndex(2);              // (512, -512): centre (2, -2)
    EXPECT_TRUE(dlg.ShowCurrent->isChecked());
    // Half the opening span of 10 units lies on either side of the centre: 2 - 5 = -3 and -2 - 5 =
    // -7.
    EXPECT_DOUBLE_EQ(dlg.model().view().x0(), -3);
    EXPECT_DOUBLE_EQ(dlg.model().view().y0(), -7);
    // The check box writes to the selected group's in-use flag at once, in the copy: the first
    // click clears it and the second sets it to 1.
    dlg.ShowCurrent->click();
    EXPECT_EQ(dlg.model().groups()[2].PointUsed(kBrf), 0);
    dlg.ShowCurrent->click();
    EXPECT_EQ(dlg.model().groups()[2].PointUsed(kBrf), 1);
}

TEST_F(BriefingMapDialogTest, ALeftDragMovesTheBriefingPositionAndSelectsItsGroup) {
    dlg.ShipSel->setCurrentIndex(2);
    const double x0 = dlg.model().view().x0();
    // The press is slightly off the point, so a pick must allow some distance. It also selects
    // without centring; otherwise the point would slip away from under the pointer.
    QTest::mousePress(dlg.Map, Qt::LeftButton, {}, at(1) + QPoint(1, -2));
    EXPECT_EQ(dlg.ShipSel->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(dlg.model().view().x0(), x0);
    EXPECT_EQ(dlg.model().groups()[1].PointX(kBrf), 256); // a press alone moves nothing
    moveMouse(dlg.Map, QPoint(0, 0), Qt::LeftButton);
    EXPECT_EQ(dlg.XVal->text(), QString::number(x0, 'f', 2));
    QTest::mouseRelease(dlg.Map, Qt::LeftButton, {}, QPoint(0, 0));
    // Pixel 0 is the view's origin, here -3 from centring on group 2, so the stored position is -3
    // x 256 = -768.
    EXPECT_EQ(dlg.model().groups()[1].PointX(kBrf), static_cast<int>(x0 * 256));
    EXPECT_EQ(mission.flightGroups[1].PointX(kBrf), 256);
    // A move with no button held, after the release, must leave the position alone.
    moveMouse(dlg.Map, QPoint(100, 100));
    EXPECT_EQ(dlg.model().groups()[1].PointX(kBrf), static_cast<int>(x0 * 256));
}

TEST_F(BriefingMapDialogTest, UncheckingShowRebelHidesAndUnpicksRebels) {
    dlg.ShipSel->setCurrentIndex(2);
    dlg.CheckBox[0]->setChecked(false);
    // Groups 0 and 2 are the Rebels here, so group 1 is what remains, and a press on group 2's
    // place finds nothing to drag.
    EXPECT_EQ(dlg.model().drawnGroups(), (std::vector<int>{1}));
    QTest::mousePress(dlg.Map, Qt::LeftButton, {}, at(2));
    EXPECT_FALSE(dlg.model().dragged().has_value());
    QTest::mouseRelease(dlg.Map, Qt::LeftButton, {}, at(2));
}

TEST_F(BriefingMapDialogTest, InheritAsksFirstAndCopiesTheStartPoints) {
    // Answers are used up in order: the first click is refused and the second accepted.
    prompts.yesNoAnswers = {false, true};
    const auto before = dlg.model().groups();
    dlg.InheritClick();
    EXPECT_EQ(dlg.model().groups(), before);
    dlg.InheritClick();
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].caption, "Korvane");
    EXPECT_EQ(prompts.shown[0].text,
              "Are you sure you want to replace the current briefing map with a copy of the "
              "start points for each flight group?");
    EXPECT_EQ(dlg.model().groups()[2].PointX(kBrf), 512); // 320 x 1.6
    EXPECT_EQ(dlg.model().groups()[0].PointX(kBrf), 0);
    EXPECT_EQ(dlg.model().groups()[1].PointUsed(kBrf), 1);
}

TEST_F(BriefingMapDialogTest, InheritOutOfRangeReportsTheErrorAndChangesNothing) {
    // 30000 x 1.6 = 48000 does not fit the 16-bit position. Group 0 alone would convert, so the
    // unchanged list shows that a failure leaves no partial copy.
    dlg.model().groups()[1].setPointX(0, 30000);
    const auto before = dlg.model().groups();
    prompts.yesNoAnswers = {true};
    dlg.InheritClick();
    EXPECT_EQ(dlg.model().groups(), before);
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].kind, "error");
    EXPECT_EQ(prompts.shown[1].text, "Range check error");
}

TEST(BriefingMapOpening, OkCopiesBackAndCancelDropsMovesAndSwitches) {
    for (bool ok : {false, true}) {
        Mission mission = maps_test::threeGroups();
        const Mission before = mission;
        ScopedScriptedPrompt prompts;
        prompts.yesNoAnswers = {true};
        // The executor stands in for the user: it gets the dialog showBriefingMap opens, and what
        // it returns becomes the dialog's result.
        ScopedDialogExecutor exec([&](QDialog& d) {
            auto& b = dynamic_cast<TBreifingMapDlg&>(d);
            b.InheritClick();
            b.ShowCurrent->click();
            QTest::mousePress(b.Map, Qt::LeftButton, {}, QPoint(192, 142));
            moveMouse(b.Map, QPoint(300, 20), Qt::LeftButton);
            QTest::mouseRelease(b.Map, Qt::LeftButton, {}, QPoint(300, 20));
            return ok ? QDialog::Accepted : QDialog::Rejected;
        });
        EXPECT_EQ(showBriefingMap(nullptr, mission), ok);
        if (ok) {
            EXPECT_EQ(mission.flightGroups[0].PointUsed(kBrf), 0);
            EXPECT_EQ(mission.flightGroups[2].PointX(kBrf), 512);
        } else {
            EXPECT_EQ(mission, before);
        }
    }
}

TEST(BriefingMapOpening, AnEmptyMissionOpensAnEmptyMap) {
    ScopedScriptedPrompt prompts;
    prompts.yesNoAnswers = {true};
    TBreifingMapDlg dlg;
    dlg.fill(Mission::makeNew());
    EXPECT_EQ(dlg.ShipSel->count(), 0);
    EXPECT_FALSE(dlg.ShowCurrent->isChecked());
    dlg.ShowCurrent->click(); // nothing selected: nothing to switch
    dlg.InheritClick();
    EXPECT_TRUE(dlg.model().groups().empty());
    // With no group to centre on, the 10-unit view lies around 0, so its origin is -5 and the bar
    // shows -10.
    EXPECT_EQ(dlg.HorizScroll->value(), -10);
}

} // namespace
