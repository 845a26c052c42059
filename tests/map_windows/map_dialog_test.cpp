// TMapDialog: opening, the view controls, mouse picks and drags, OK and Cancel.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "case_name.h"
#include "map_test_fixtures.h"
#include "map_windows/briefing_map_dialog.h"
#include "map_windows/copy_points_dialog.h"
#include "map_windows/map_commands.h"
#include "map_windows/map_dialog.h"
#include "map_windows/map_paint_box.h"
#include "map_windows/point_dialogs.h"
#include "ui/help.h"
#include "ui/modal.h"

using namespace korvane;
using namespace korvane::ui;
using maps_test::moveMouse;
using maps_test::pixel;

namespace {

// Exercises the mission map from opening to closing: how fill sets the controls, how bars, zoom,
// axis and mouse act on one view, and which edits reach the mission. Tests on the fixture call
// fill themselves and look at the dialog's copy, while those using showMissionMap let an executor
// play the user and choose the result. Start points count 160 raw units to one map unit, and a bar
// holds twice the view's origin. MapRunState carries the point sets and is shared between windows;
// MapSessionState remembers one window's first opening. The help tests press the help button of
// five map dialogs.
class MapDialogTest : public ::testing::Test {
protected:
    Mission mission = maps_test::threeGroups();
    // Declared ahead of dlg because the dialog keeps using it and writes point-set edits back into
    // it; members are destroyed in reverse order, so it outlives the dialog.
    maps::MapRunState run;
    maps::MapSessionState session;
    TMapDialog dlg{run};
};

TEST_F(MapDialogTest, OpeningSetsEveryControl) {
    dlg.fill(mission, session);
    EXPECT_EQ(dlg.windowTitle(), "Map");
    EXPECT_TRUE(dlg.GridBox->isChecked());
    for (QCheckBox* box : dlg.CheckBox)
        EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(dlg.CheckBox[0]->text(), "Show Rebel");
    EXPECT_EQ(dlg.CheckBox[1]->text(), "Show Imperial");
    EXPECT_EQ(dlg.CheckBox[2]->text(), "Show Pirates");
    EXPECT_EQ(dlg.CheckBox[3]->text(), "Show IFF 4");
    EXPECT_FALSE(dlg.ShowOnlySel->isChecked());
    EXPECT_FALSE(dlg.ShowAllSel->isChecked());
    EXPECT_FALSE(dlg.RelDot->isChecked());
    EXPECT_EQ(dlg.AxisSel->currentText(), "X/Y");
    // Zoom 90 shows 100 - 90 = 10 units across, hence the origins of -5 around a centre of 0.
    EXPECT_EQ(dlg.ZoomSel->value(), 90);
    EXPECT_EQ(dlg.ZoomVal->text(), "90");
    // Alpha's start point 1 is at 0: centred on it, origins -5, bars -10.
    EXPECT_EQ(dlg.HorizScroll->value(), -10);
    EXPECT_EQ(dlg.VertScroll->value(), -10);
    EXPECT_EQ(dlg.ShipSel->count(), 3);
    EXPECT_EQ(dlg.ShipSel->currentIndex(), 0);
    EXPECT_EQ(dlg.Set[0]->text(), "Start Point 1");
    EXPECT_TRUE(dlg.Set[0]->isChecked());
    EXPECT_EQ(dlg.Set[1]->text(), "Waypoints");
    EXPECT_EQ(dlg.Set[2]->text(), "Point Set 3");
    // The session passed to fill is changed by it: this flag records that the window has had its
    // map open.
    EXPECT_TRUE(session.mapOpened);
    EXPECT_EQ(dlg.Map->size(), QSize(384, 283));
    EXPECT_EQ(dlg.Map->image().size(), QSize(384, 283));
    for (const char* name :
         {"HorizScroll",   "VertScroll", "ZoomSel",   "XVal",       "YVal",        "ZVal",
          "ZoomVal",       "AxisSel",    "GridBox",   "CheckBox6",  "ShowOnlySel", "ShowAllSel",
          "ShipPointsBtn", "RelDot",     "Set3",      "ChangeSet3", "Button2",     "ShipSel",
          "Map",           "OKBtn",      "CancelBtn", "HelpBtn"})
        EXPECT_NE(dlg.findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(MapDialogTest, ScrollBarsZoomAndAxisMoveTheView) {
    dlg.fill(mission, session);
    dlg.HorizScroll->setValue(100); // origin 50 would leave the map: back to 40
    // The map ends at 50 and the view is 10 units wide, so 40 is the furthest origin and the bar
    // returns to 80.
    EXPECT_DOUBLE_EQ(dlg.model().view().originH(), 40);
    EXPECT_EQ(dlg.HorizScroll->value(), 80);
    // Puts the centre back at 0, so that the zoom below has a round result.
    dlg.HorizScroll->setValue(-10);
    dlg.ZoomSel->setValue(95);
    // Zoom 95 shows 5 units, half of them on either side of the kept centre 0: the origin is -2.5
    // and the bar -5.
    EXPECT_DOUBLE_EQ(dlg.model().view().originH(), -2.5);
    EXPECT_EQ(dlg.HorizScroll->value(), -5);
    EXPECT_EQ(dlg.ZoomVal->text(), "95");
    dlg.AxisSel->setCurrentIndex(1);
    EXPECT_EQ(dlg.model().view().axis(), 1);
    // The zoom was changed in the X/Y plane, yet Z has the new origin too, so switching the axis
    // shows the same span.
    EXPECT_DOUBLE_EQ(dlg.model().view().origin(maps::CoordZ), -2.5);
    EXPECT_EQ(dlg.VertScroll->value(), -5);
}

TEST_F(MapDialogTest, MouseMoveShowsTheCursorInTheLabelsOfThePlane) {
    dlg.fill(mission, session);
    dlg.AxisSel->setCurrentIndex(2); // Y/Z
    dlg.ZVal->setText("keep");
    dlg.XVal->setText("keep");
    // Pixel 192 of 384 is half of the 10-unit span, so Y reads -5 + 5 = 0.00; row 0 is the origin,
    // so Z reads -5.00. X is not in this plane and its label is left alone.
    moveMouse(dlg.Map, QPoint(192, 0));
    EXPECT_EQ(dlg.YVal->text(), "0.00");
    EXPECT_EQ(dlg.ZVal->text(), "-5.00");
    EXPECT_EQ(dlg.XVal->text(), "keep");
}

// Dialogs live for the whole run: a reopened map must not show where the pointer
// was the last time, perhaps over another mission.
TEST(MapReadOuts, EachOpeningStartsThemAtZero) {
    Mission mission = maps_test::threeGroups();
    maps::MapRunState run;
    maps::MapSessionState session;
    TMapDialog map{run};
    map.fill(mission, session);
    moveMouse(map.Map, QPoint(300, 40));
    // In X/Y a move leaves ZVal untouched, so a second plane is needed to bring all three labels
    // into play.
    map.AxisSel->setCurrentIndex(1); // X/Z: ZVal too
    moveMouse(map.Map, QPoint(300, 40));
    // These stop the test if the labels never left zero, as the checks after the second fill would
    // then prove nothing.
    ASSERT_NE(map.XVal->text(), "0.00");
    ASSERT_NE(map.ZVal->text(), "0.00");
    map.fill(mission, session);
    for (QLabel* value : {map.XVal, map.YVal, map.ZVal})
        EXPECT_EQ(value->text(), "0.00") << value->objectName().toStdString();

    TBreifingMapDlg briefing;
    briefing.fill(mission);
    moveMouse(briefing.Map, QPoint(300, 40));
    ASSERT_NE(briefing.XVal->text(), "0.00");
    ASSERT_NE(briefing.YVal->text(), "0.00");
    briefing.fill(mission);
    EXPECT_EQ(briefing.XVal->text(), "0.00");
    EXPECT_EQ(briefing.YVal->text(), "0.00");
}

TEST_F(MapDialogTest, ALeftDragPicksSelectsAndMovesOnlyTheCopy) {
    dlg.fill(mission, session);
    // Gamma starts at raw (320, 320), which is 2 units along both axes of the view.
    const QPoint gamma = pixel(dlg.model().view().project(320, 320));
    QTest::mousePress(dlg.Map, Qt::LeftButton, {}, gamma);
    EXPECT_EQ(dlg.ShipSel->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(dlg.model().view().originH(), -5); // selection by pick does not centre
    moveMouse(dlg.Map, QPoint(0, 0), Qt::LeftButton);
    QTest::mouseRelease(dlg.Map, Qt::LeftButton, {}, QPoint(0, 0));
    // Pixel (0, 0) is the view's origin in both directions: -5 x 160 = -800. Z keeps its 7, as a
    // drag in the X/Y plane changes just those two coordinates.
    EXPECT_EQ(dlg.model().groups()[2].PointX(0), -800);
    EXPECT_EQ(dlg.model().groups()[2].PointY(0), -800);
    EXPECT_EQ(dlg.model().groups()[2].PointZ(0), 7);
    EXPECT_EQ(mission.flightGroups[2].PointX(0), 320);
    EXPECT_FALSE(dlg.model().dragging());
}

TEST_F(MapDialogTest, RightButtonCentresTheViewAndTheBars) {
    dlg.fill(mission, session);
    // The last pixel lies almost at 5 units (383 x 10 / 384 - 5 = 4.97). Centring there gives an
    // origin of about -0.03, which the whole-number bars show as 0.
    QTest::mousePress(dlg.Map, Qt::RightButton, {}, QPoint(383, 282));
    EXPECT_EQ(dlg.HorizScroll->value(), 0);
    EXPECT_EQ(dlg.VertScroll->value(), 0);
    QTest::mouseRelease(dlg.Map, Qt::RightButton, {}, QPoint(383, 282));
}

TEST_F(MapDialogTest, HidingImperialHidesBetaUnlessShowAllForCurrent) {
    dlg.fill(mission, session);
    // Counts the points the model's present groups, view and filter would draw. It reads them anew
    // at each call, so it follows the check boxes without a repaint.
    auto drawn = [&] {
        return maps::drawnPoints(dlg.model().groups(), dlg.model().view(), dlg.model().filter())
            .size();
    };
    EXPECT_EQ(drawn(), 3u);
    dlg.CheckBox[1]->setChecked(false);
    EXPECT_EQ(drawn(), 2u);
    dlg.ShipSel->setCurrentIndex(1);
    // Beta is selected now, so this switch brings it back although its IFF is still hidden.
    dlg.ShowAllSel->setChecked(true);
    EXPECT_EQ(drawn(), 3u);
    // Limits the map to the selected group, whose one active point in the current set is start
    // point 1.
    dlg.ShowOnlySel->setChecked(true);
    EXPECT_EQ(drawn(), 1u);
}

TEST(MissionMapOpening, OkCopiesEveryRecordBackAndCancelDropsTheDrag) {
    for (bool ok : {false, true}) {
        Mission mission = maps_test::threeGroups();
        const Mission before = mission;
        maps::MapSessionState session;
        ScopedDialogExecutor exec([&](QDialog& d) {
            // The reference form of dynamic_cast throws if another dialog is opened, so the test
            // cannot run on the wrong type.
            auto& map = dynamic_cast<TMapDialog&>(d);
            const QPoint alpha = pixel(map.model().view().project(0, 0));
            QTest::mousePress(map.Map, Qt::LeftButton, {}, alpha);
            // 40 pixels are 40 / 38.4 = 1.04 units, or about 166 raw units, far enough for X to be
            // clearly different from 0.
            moveMouse(map.Map, alpha + QPoint(40, 30), Qt::LeftButton);
            QTest::mouseRelease(map.Map, Qt::LeftButton, {}, alpha + QPoint(40, 30));
            return ok ? QDialog::Accepted : QDialog::Rejected;
        });
        EXPECT_EQ(showMissionMap(nullptr, mission, session), ok);
        if (ok) {
            EXPECT_NE(mission.flightGroups[0].PointX(0), 0);
            // A group that was not dragged must come back exactly as it went in, although OK
            // copies it too.
            EXPECT_EQ(mission.flightGroups[1], before.flightGroups[1]);
        } else {
            EXPECT_EQ(mission, before);
        }
        // Checked for both results: Cancel drops the edits but not the fact that the map was
        // opened.
        EXPECT_TRUE(session.mapOpened);
    }
}

TEST(MissionMapOpening, EachWindowKeepsItsOwnFirstOpeningAndSetsAreShared) {
    QObject windowA, windowB;
    // The session is looked up by window and returned by reference, so the same window gets the
    // same object and the flag set below stays with it.
    maps::MapSessionState& a = mapSessionFor(&windowA);
    EXPECT_EQ(&a, &mapSessionFor(&windowA));
    EXPECT_NE(&a, &mapSessionFor(&windowB));
    EXPECT_EQ(&missionMapRunState(), &missionMapRunState());
    Mission mission = maps_test::threeGroups();
    ScopedDialogExecutor exec([](QDialog&) { return QDialog::Rejected; });
    showMissionMap(nullptr, mission, a);
    EXPECT_TRUE(a.mapOpened);
    EXPECT_FALSE(mapSessionFor(&windowB).mapOpened);
}

TEST(MissionMapOpening, AMissionWithoutFlightGroupsDrawsOnlyTheGrid) {
    Mission empty = Mission::makeNew();
    maps::MapRunState run;
    maps::MapSessionState session;
    TMapDialog dlg(run);
    dlg.fill(empty, session);
    EXPECT_EQ(dlg.ShipSel->count(), 0);
    // The view's origin is -5, so pixel column 0 lies on a whole unit, where a grid line is drawn
    // even without groups.
    EXPECT_EQ(dlg.Map->image().pixel(0, 100), qRgb(128, 0, 0));
    dlg.ShipPointsClick(); // does nothing
    QTest::mousePress(dlg.Map, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(dlg.model().dragging());
}

// One row of the help test: the dialog's object name, which also picks the class to build, and the
// help context its button must open.
struct HelpCase {
    const char* dialog;
    int context;
};
class MapsHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(MapsHelp, HelpButtonOpensTheDialogsTopic) {
    // Stays in scope longer than dlg, since TMapDialog works on it.
    maps::MapRunState run;
    std::unique_ptr<QDialog> dlg;
    const std::string name = GetParam().dialog;
    if (name == "TMapDialog")
        dlg = std::make_unique<TMapDialog>(run);
    else if (name == "TCopyPointsDlg")
        dlg = std::make_unique<TCopyPointsDlg>();
    else if (name == "TVisiblePointsDialog")
        dlg = std::make_unique<TVisiblePointsDialog>();
    else if (name == "TBreifingMapDlg")
        dlg = std::make_unique<TBreifingMapDlg>();
    else
        dlg = std::make_unique<TEditPointSetDialog>();
    // The chain above ends in a plain else, so a misspelt name would build the point-set dialog;
    // this comparison catches it.
    EXPECT_EQ(dlg->objectName().toStdString(), name);
    // Moves the help window to another topic first. If the click did nothing, the source would
    // still be the contents page and the last check would fail.
    showHelp(help_context::Contents);
    auto* help = dlg->findChild<QPushButton*>("HelpBtn");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "&Help");
    help->click();
    ASSERT_NE(helpBrowser(), nullptr);
    EXPECT_EQ(helpBrowser()->source(), helpUrl(GetParam().context));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MapsHelp,
                         ::testing::Values(HelpCase{"TMapDialog", 116},
                                           HelpCase{"TCopyPointsDlg", 117},
                                           HelpCase{"TVisiblePointsDialog", 118},
                                           HelpCase{"TBreifingMapDlg", 119},
                                           HelpCase{"TEditPointSetDialog", 120}),
                         namedBy([]([[maybe_unused]] const auto& p, [[maybe_unused]] long long i) {
                             return caseName(p.dialog);
                         }));

} // namespace
