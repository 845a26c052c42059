// Both maps opened from a mission window's menus in a started editor, used as a designer
// uses them. With KORVANE_SCREENSHOT_DIR set the dialogs are also saved there as PNG files.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include "app/app_fixture.h"
#include "map_test_fixtures.h"
#include "map_windows/briefing_map_dialog.h"
#include "map_windows/copy_points_dialog.h"
#include "map_windows/map_dialog.h"
#include "map_windows/map_paint_box.h"
#include "map_windows/point_dialogs.h"

using namespace korvane;
using namespace korvane::ui;
using maps_test::moveMouse;
using maps_test::pixel;

namespace {

// Showing the dialog and processing events lets pending layout and painting finish before the
// grab. The picture is checked on every run, while a file is written only when the environment
// variable names a folder.
void keep(QDialog& dlg, const QString& name) {
    dlg.show();
    QApplication::processEvents();
    const QPixmap picture = dlg.grab();
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    const QString dir = qEnvironmentVariable("KORVANE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(picture.save(QDir(dir).filePath(name + ".png"))) << name.toStdString();
    }
}

// The group's points in every plane: start point 1 at (i, -i, 2i), waypoint 1 at
// (i + 0.5, 1, -1) display units, the briefing position at (i, i) briefing units.
Mission designersMission() {
    // threeGroups already marks points 0 and 14 as used, so only point 4 has to be switched on
    // here. A display unit is 160 stored units and a briefing unit 256: for i = 1, point 4 gets X
    // = 160 + 80 = 240, which is 1.5 display units.
    Mission m = maps_test::threeGroups();
    for (int i = 0; i < m.flightGroupCount(); ++i) {
        TFlightGroup& fg = m.flightGroups[static_cast<std::size_t>(i)];
        fg.setPointX(0, static_cast<std::int16_t>(160 * i));
        fg.setPointY(0, static_cast<std::int16_t>(-160 * i));
        fg.setPointZ(0, static_cast<std::int16_t>(320 * i));
        fg.setPointX(4, static_cast<std::int16_t>(160 * i + 80));
        fg.setPointY(4, 160);
        fg.setPointZ(4, -160);
        fg.setPointUsed(4, 1);
        fg.setPointX(14, static_cast<std::int16_t>(256 * i));
        fg.setPointY(14, static_cast<std::int16_t>(256 * i));
    }
    return m;
}

// Opens a saved designersMission in the editor before each test and keeps its window. A failed
// ASSERT in SetUp makes GoogleTest skip the test body, so tests use window without a null check.
// Tests assign onDialog to play the user: it receives the opened dialog, works its controls and
// returns the dialog's result.
class MapWindowTest : public test::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_NE(main->openPath(writeMission("maps.tie", designersMission())), nullptr);
        window = activeMission();
        ASSERT_NE(window, nullptr);
    }

    // The item of the mission window's menu as merged into the main window's menu bar.
    void chooseFromMenu(const QString& menuTitle, const QString& itemText) {
        // Texts must match exactly, ampersands included, and only direct items of a top-level menu
        // are searched. trigger() runs its handlers before returning, so the caller can check the
        // outcome of the dialog straight away.
        for (QAction* top : main->menuBar()->actions()) {
            if (top->text() != menuTitle || !top->menu())
                continue;
            for (QAction* a : top->menu()->actions()) {
                if (a->text() == itemText) {
                    a->trigger();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no item " << itemText.toStdString() << " in " << menuTitle.toStdString();
    }

    const Mission& mission() { return window->document().mission(); }

    TTIEMissionWindow* window = nullptr;
};

// Presses the left button at a pixel of the picture, moves by the given pixels of the
// picture and releases there. The shown box is larger than its picture, which it centres.
void dragOnMap(MapPaintBox* map, QPoint from, QPoint by) {
    // Turns a picture pixel into a widget pixel: with the picture's corner at (10, 0) and a scale
    // of 2, pixel (5, 5) becomes (20, 10). Tests can thus use coordinates from the view's
    // project() whatever size the box has.
    const auto inBox = [map](QPoint p) {
        return (map->pictureRect().topLeft() + QPointF(p) * map->scale()).toPoint();
    };
    QTest::mousePress(map, Qt::LeftButton, {}, inBox(from));
    // The move event states the held button itself, and the release falls on the same spot, so the
    // drag ends where this move took it.
    moveMouse(map, inBox(from + by), Qt::LeftButton);
    QTest::mouseRelease(map, Qt::LeftButton, {}, inBox(from + by));
}

// One hook answers four kinds of dialog. The map's buttons open the other three from inside the
// hook, which is then entered again; each click() returns only after the inner dialog has been
// answered, so the line after it can check the result.
TEST_F(MapWindowTest, MissionMapShowsEveryPlaneZoomsScrollsDragsCopiesAndStoresOnOk) {
    // A copy, so it keeps the old state for the comparisons made during and after the dialog.
    const Mission before = mission();
    onDialog = [&](QDialog& d) -> int {
        if (auto* points = dynamic_cast<TVisiblePointsDialog*>(&d)) {
            keep(*points, "points_to_use");
            // -3.5 display units are stored as -3.5 * 160 = -560, the value checked once the
            // dialog has closed.
            points->Grid->item(4, 1)->setText("-3.5"); // Beta's waypoint 1 Y
            points->accept();
            return points->result();
        }
        if (auto* set = dynamic_cast<TEditPointSetDialog*>(&d)) {
            keep(*set, "edit_point_set");
            set->SetName->setText("Hyperspace");
            set->CheckBox[13]->setChecked(true);
            return QDialog::Accepted;
        }
        auto* map = dynamic_cast<TMapDialog*>(&d);
        if (!map) {
            auto* copy = dynamic_cast<TCopyPointsDlg*>(&d);
            // An ASSERT cannot be used in a lambda that returns int, so an unexpected dialog is
            // reported here and then rejected before the null pointer could be used.
            EXPECT_NE(copy, nullptr) << d.objectName().toStdString();
            if (!copy)
                return QDialog::Rejected;
            keep(*copy, "copy_points");
            // The two lists count differently: entry 2 here is Beta, group 1, while row 2 of
            // ToFlightGroups is Gamma, group 2.
            copy->FromFlightGroup->setCurrentIndex(2); // Beta
            copy->FromPoint->setCurrentIndex(4);       // its waypoint 1
            copy->ToFlightGroups->item(0)->setSelected(false);
            copy->ToFlightGroups->item(2)->setSelected(true);
            copy->ToPoint->setCurrentIndex(13); // into hyperspace points
            return QDialog::Accepted;
        }
        // Held by reference, so the checks after each step read the dialog's current working
        // groups, including edits not yet stored in the mission.
        const auto& groups = map->model().groups();
        map->Set[1]->click(); // waypoints
        map->Set[0]->click(); // start points again
        keep(*map, "mission_map_xy");
        for (int axis = 0; axis < maps::kAxisCount; ++axis) {
            // Each of the three groups has one start point in use, so every plane has to draw
            // three points.
            map->AxisSel->setCurrentIndex(axis);
            EXPECT_EQ(maps::drawnPoints(groups, map->model().view(), map->model().filter()).size(),
                      3u)
                << "axis " << axis;
            keep(*map, QString("mission_map_axis%1").arg(axis));
        }
        map->AxisSel->setCurrentIndex(0);
        map->ZoomSel->setValue(60);
        EXPECT_EQ(map->model().view().zoom(), 60);
        const double top = map->model().view().originV();
        // Four scroll steps move the origin by 2, half a unit a step. The exact comparison also
        // fails if the scroll bar stops at its limit.
        map->VertScroll->setValue(map->VertScroll->value() + 4);
        EXPECT_DOUBLE_EQ(map->model().view().originV(), top + 2);
        keep(*map, "mission_map_zoom60");
        map->ZoomSel->setValue(95);
        map->ShipSel->setCurrentIndex(2); // Gamma: centred on its start point
        // Worked out only after the zoom and the selection, since both change where Gamma is
        // drawn; an earlier pixel would make the drag miss it.
        const QPoint gamma =
            pixel(map->model().view().project(groups[2].PointX(0), groups[2].PointY(0)));
        dragOnMap(map->Map, gamma, QPoint(38, 28));
        EXPECT_NE(groups[2].PointX(0), before.flightGroups[2].PointX(0));
        // The drag is made in the X-Y plane, so the coordinate across it must stay as it was.
        EXPECT_EQ(groups[2].PointZ(0), before.flightGroups[2].PointZ(0));
        map->RelDot->setChecked(true);
        keep(*map, "mission_map_dragged");
        // The points dialog edits the group selected here, so Beta must be chosen before the
        // button is clicked.
        map->ShipSel->setCurrentIndex(1);
        map->ShipPointsBtn->click();
        EXPECT_EQ(groups[1].PointY(4), -560);
        map->Button2->click();
        EXPECT_EQ(groups[2].PointUsed(13), 1);
        // The copy reads the dialog's working groups: Gamma's point 13 receives Beta's X of 240
        // and, as checked after OK, the Y of -560 typed a moment before.
        EXPECT_EQ(groups[2].PointX(13), groups[1].PointX(4));
        map->ChangeSet[2]->click();
        EXPECT_EQ(map->Set[2]->text(), "Hyperspace");
        EXPECT_TRUE(map->Set[2]->isChecked());
        keep(*map, "mission_map_hyperspace_set");
        // Nothing has reached the mission while the dialog is open.
        EXPECT_EQ(mission(), before);
        return QDialog::Accepted;
    };
    chooseFromMenu("M&ission", "Mission &Map...");
    // The order follows the clicks made inside the hook, with the map first because it stays open
    // around the others.
    EXPECT_EQ(dialogsShown, (QStringList{"TMapDialog", "TVisiblePointsDialog", "TCopyPointsDlg",
                                         "TEditPointSetDialog"}));
    EXPECT_TRUE(prompts.shown.empty());
    const TFlightGroup& gamma = mission().flightGroups[2];
    EXPECT_NE(gamma.PointX(0), before.flightGroups[2].PointX(0));
    EXPECT_EQ(gamma.PointUsed(13), 1);
    EXPECT_EQ(gamma.PointX(13), 240);
    EXPECT_EQ(gamma.PointY(13), -560);
    EXPECT_EQ(mission().flightGroups[1].PointY(4), -560);
    // Alpha was never edited, and its row was deselected in the copy dialog, so the whole record
    // must be unchanged.
    EXPECT_EQ(mission().flightGroups[0], before.flightGroups[0]);
    EXPECT_TRUE(window->isModified());
}

TEST_F(MapWindowTest, MissionMapCancelLeavesTheMissionAlone) {
    const Mission before = mission();
    onDialog = [&](QDialog& d) -> int {
        auto& map = dynamic_cast<TMapDialog&>(d);
        // Alpha has i = 0, so its start point lies at the origin of the plane.
        const QPoint alpha = pixel(map.model().view().project(0, 0));
        dragOnMap(map.Map, alpha, QPoint(50, -40));
        // Proves that the drag did change the working groups; without this, the comparison after
        // Cancel would also pass if the drag had missed.
        EXPECT_NE(map.model().groups()[0].PointX(0), 0);
        return QDialog::Rejected;
    };
    chooseFromMenu("M&ission", "Mission &Map...");
    EXPECT_EQ(dialogsShown, QStringList{"TMapDialog"});
    EXPECT_EQ(mission(), before);
    EXPECT_FALSE(window->isModified());
}

TEST_F(MapWindowTest, BriefingMapDragsAndSwitchesPositionsAndStoresOnlyOnOk) {
    // Cancel has to come first: both passes share one window, and after OK the mission is
    // modified, so the unmodified check could no longer hold. The copy in before is taken anew in
    // each pass.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const Mission before = mission();
        onDialog = [&](QDialog& d) -> int {
            auto& brf = dynamic_cast<TBreifingMapDlg&>(d);
            keep(brf, "briefing_map");
            brf.ZoomSel->setValue(250);
            brf.HorizScroll->setValue(brf.HorizScroll->value() - 2);
            const auto& groups = brf.model().groups();
            // Zoom and scroll are set first because both move the pixel at which Beta is drawn.
            const QPoint beta =
                pixel(brf.model().view().project(groups[1].PointX(14), groups[1].PointY(14)));
            dragOnMap(brf.Map, beta, QPoint(-30, 25));
            // Pressing on a group's position also selects that group, here Beta, without use of
            // the list.
            EXPECT_EQ(brf.ShipSel->currentIndex(), 1);
            brf.ShipSel->setCurrentIndex(2);
            brf.ShowCurrent->click(); // Gamma's position off
            keep(brf, "briefing_map_dragged");
            EXPECT_EQ(mission(), before);
            return ok ? QDialog::Accepted : QDialog::Rejected;
        };
        // Cleared in each pass, or the second one would find two entries in the list.
        dialogsShown.clear();
        chooseFromMenu("&Briefing", "Briefing &Map...");
        EXPECT_EQ(dialogsShown, QStringList{"TBreifingMapDlg"});
        if (ok) {
            EXPECT_NE(mission().flightGroups[1].PointX(14), before.flightGroups[1].PointX(14));
            EXPECT_EQ(mission().flightGroups[2].PointUsed(14), 0);
            EXPECT_EQ(mission().flightGroups[0], before.flightGroups[0]);
            EXPECT_TRUE(window->isModified());
        } else {
            EXPECT_EQ(mission(), before);
            EXPECT_FALSE(window->isModified());
        }
    }
}

} // namespace
