// The mission map's point editing: "Points to Use", the point-set dialog, "Copy Points".
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "app/dialog_registry.h"
#include "map_test_fixtures.h"
#include "map_windows/copy_points_dialog.h"
#include "map_windows/map_dialog.h"
#include "map_windows/point_dialogs.h"
#include "ui/modal.h"
#include "ui/prompt.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// Runs the three editors the mission map opens: points to use, point sets and copying points. A
// test installs an executor through answer, then calls the map's click method; the executor
// receives the sub-dialog, fills it in and returns its result, and the map stores or drops the
// edits. Results are checked in the map's own copy of the groups, in the filter or in the shared
// run state, where the point sets live. The sub-dialogs are kept and reused between openings, so
// the registry is reset around each test.
class MapPointEditing : public ::testing::Test {
protected:
    // The map opens the program's one points, set and copy dialog; each test gets new ones.
    void SetUp() override {
        // Reset before the map is filled and again in TearDown, so texts and selections of a
        // sub-dialog do not carry over from one test to the next.
        dialogRegistry().reset();
        dlg.fill(mission, session);
    }
    void TearDown() override { dialogRegistry().reset(); }

    // Runs fn on the sub-dialog the map opens and answers with its result.
    template <class D> ScopedDialogExecutor answer(std::function<int(D&)> fn) {
        // The callback is captured by value because the executor lives on after this function's
        // parameter is gone. The caller must keep the returned object in a variable, as it is in
        // force for its own lifetime.
        return ScopedDialogExecutor([fn](QDialog& d) {
            auto* sub = dynamic_cast<D*>(&d);
            // An EXPECT, since ASSERT macros return without a value and this lambda has to return
            // one; the null case is therefore handled on the next line.
            EXPECT_NE(sub, nullptr);
            return sub ? fn(*sub) : int(QDialog::Rejected);
        });
    }
    std::size_t drawn() {
        return maps::drawnPoints(dlg.model().groups(), dlg.model().view(), dlg.model().filter())
            .size();
    }

    Mission mission = maps_test::threeGroups();
    // The map writes edited sets back into this object, so it is declared before dlg and destroyed
    // after it.
    maps::MapRunState run;
    maps::MapSessionState session;
    TMapDialog dlg{run};
    ScopedScriptedPrompt prompts;
};

TEST_F(MapPointEditing, PointsToUseShowsTheGroupsPointsAndStoresThemOnOk) {
    dlg.model().groups()[0].setPointUsed(1, 2);
    // In-use values other than 0 and 1: below, 2 shows as checked and 256, whose low byte is zero,
    // as unchecked. OK then stores them as plain 1 and 0.
    dlg.model().groups()[0].setPointUsed(2, 256);
    auto exec = answer<TVisiblePointsDialog>([](TVisiblePointsDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Points to Use");
        EXPECT_EQ(d.Grid->horizontalHeaderItem(0)->text(), "X");
        EXPECT_EQ(d.Grid->horizontalHeaderItem(2)->text(), "Z");
        EXPECT_EQ(d.CheckBox[13]->text(), "Hyperspace Point");
        EXPECT_TRUE(d.CheckBox[1]->isChecked());
        EXPECT_FALSE(d.CheckBox[2]->isChecked());
        // 7 / 160 = 0.04375, shown with two decimals.
        EXPECT_EQ(d.Grid->item(0, 2)->text(), "0.04"); // Z 7 raw
        d.CheckBox[0]->setChecked(false);              // hides start point 1 though it is active
        d.Grid->item(4, 0)->setText("2.5");
        d.accept();
        return d.result();
    });
    dlg.ShipPointsClick();
    const TFlightGroup& fg = dlg.model().groups()[0];
    EXPECT_EQ(fg.PointUsed(0), 0);
    EXPECT_EQ(fg.PointUsed(1), 1);
    EXPECT_EQ(fg.PointUsed(2), 0);
    // 2.5 x 160 = 400.
    EXPECT_EQ(fg.PointX(4), 400);
    // The cell shows 0.04, which would convert back to 6.4. The raw 7 survives because an
    // untouched cell does not overwrite the value it was made from.
    EXPECT_EQ(fg.PointZ(0), 7);
    // Start point 1 of group 0 is no longer in use, which leaves those of the other two groups.
    EXPECT_EQ(drawn(), 2u);
    // OK here stores into the map's copy; the mission still has the old flag.
    EXPECT_EQ(mission.flightGroups[0].PointUsed(0), 1);
}

TEST_F(MapPointEditing, ABadCellShowsItsErrorKeepsTheDialogOpenAndStoresNothing) {
    const TFlightGroup before = dlg.model().groups()[0];
    auto exec = answer<TVisiblePointsDialog>([](TVisiblePointsDialog& d) {
        d.CheckBox[5]->setChecked(true);
        // A valid edit ahead of the bad one, together with the check box above: neither may be
        // stored when a later cell fails.
        d.Grid->item(0, 0)->setText("3");
        d.Grid->item(6, 1)->setText(QString::fromUtf8("x\u00E9")); // a Latin-1 letter
        d.accept();
        // A refused accept leaves the result as it was and makes the faulty cell current, so the
        // user can correct it.
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(d.Grid->currentRow(), 6);
        EXPECT_EQ(d.Grid->currentColumn(), 1);
        // This is a number, but 999 x 160 = 159840 does not fit a 16-bit coordinate, so the
        // message is the range error rather than the format error.
        d.Grid->item(6, 1)->setText("999");
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        d.reject();
        return d.result();
    });
    dlg.ShipPointsClick();
    EXPECT_EQ(prompts.texts(),
              QStringList({QString::fromUtf8("'x\u00E9' is not a valid floating point value"),
                           "Range check error"}));
    EXPECT_EQ(prompts.shown[0].caption, "Korvane");
    EXPECT_EQ(dlg.model().groups()[0], before);
}

// The editor open on the grid's current cell; closed ones linger until deleted.
QLineEdit* cellEditor(QTableWidget* grid) {
    for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    // No editor is open; callers check for this before sending keys.
    return nullptr;
}

TEST_F(MapPointEditing, TheKeyboardTypesIntoCellsTabsOnAndEnterCommitsTheCell) {
    // Replaces the text of the current cell and moves on with Tab. The ASSERT leaves just this
    // lambda, so the test itself goes on.
    auto typeInto = [](QTableWidget* grid, const char* text) {
        QLineEdit* editor = cellEditor(grid);
        ASSERT_NE(editor, nullptr) << "the current cell shows its editor";
        // Without this the new text could be added to the number already in the cell.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
    };
    auto exec = answer<TVisiblePointsDialog>([&](TVisiblePointsDialog& d) {
        d.show();
        // Lets the shown dialog settle before the current cell and its editor are looked at.
        QApplication::processEvents();
        EXPECT_EQ(d.Grid->currentRow(), 0);
        EXPECT_EQ(d.Grid->currentColumn(), 0);
        typeInto(d.Grid, "-1.25");
        EXPECT_EQ(d.Grid->currentColumn(), 1) << "Tab moves to the next cell";
        typeInto(d.Grid, "3");
        QLineEdit* editor = cellEditor(d.Grid);
        EXPECT_NE(editor, nullptr);
        if (editor) {
            // No selectAll here: the cell must end as plain 9, so its editor has to open with the
            // old text selected.
            QTest::keyClicks(editor, "9");
            // Return commits the cell and stays in the dialog, as in every grid.
            QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_EQ(d.Grid->item(0, 2)->text().toStdString(), "9");
            EXPECT_TRUE(d.isVisible()) << "Return in a cell keeps the dialog open";
            // Neither accepted nor rejected: the Return key was used up by the cell and did not
            // reach the default button.
            EXPECT_EQ(d.result(), 0);
            EXPECT_EQ(d.Grid->currentRow(), 0);
            EXPECT_EQ(d.Grid->currentColumn(), 2);
        }
        d.findChild<QPushButton*>("OKBtn")->click();
        d.hide();
        return d.result();
    });
    dlg.ShipPointsClick();
    const TFlightGroup& fg = dlg.model().groups()[0];
    // Raw values are the typed ones times 160: -1.25 gives -200, 3 gives 480 and 9 gives 1440.
    EXPECT_EQ(fg.PointX(0), -200);
    EXPECT_EQ(fg.PointY(0), 480);
    EXPECT_EQ(fg.PointZ(0), 1440);
}

TEST_F(MapPointEditing, TextTypedAndCancelledIsGoneAtTheNextOpening) {
    // Three Escapes follow, with two meanings: with an editor open the key discards the typed
    // text, and with none open it cancels the dialog.
    auto cancel = answer<TVisiblePointsDialog>([](TVisiblePointsDialog& d) {
        d.show();
        QLineEdit* editor = cellEditor(d.Grid);
        EXPECT_NE(editor, nullptr);
        if (editor) {
            QTest::keyClicks(editor, "12");
            QTest::keyClick(editor, Qt::Key_Escape); // back to the cell's text
            QTest::keyClicks(d.Grid, "5");           // a key opens the editor again
        }
        QTest::keyClick(cellEditor(d.Grid), Qt::Key_Escape);
        QTest::keyClick(d.Grid, Qt::Key_Escape); // the dialog's Cancel
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    dlg.ShipPointsClick();
    // Takes over from the executor above, which is still in scope. The same dialog object is
    // opened again, so it must have been refilled from the group.
    auto ok = answer<TVisiblePointsDialog>([](TVisiblePointsDialog& d) {
        EXPECT_EQ(d.Grid->item(0, 0)->text(), "0.00");
        d.accept();
        return d.result();
    });
    dlg.ShipPointsClick();
    EXPECT_EQ(dlg.model().groups()[0].PointX(0), 0);
}

TEST_F(MapPointEditing, EditingASetRenamesItsButtonAndAppliesIt) {
    auto exec = answer<TEditPointSetDialog>([](TEditPointSetDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Edit Point Set");
        EXPECT_EQ(d.SetName->text(), "Waypoints");
        EXPECT_TRUE(d.CheckBox[4]->isChecked());
        EXPECT_FALSE(d.CheckBox[0]->isChecked());
        d.SetName->setText("Starts and WP1");
        d.CheckBox[0]->setChecked(true);
        d.accept();
        return d.result();
    });
    dlg.ChSet(1);
    EXPECT_EQ(dlg.Set[1]->text(), "Starts and WP1");
    EXPECT_TRUE(dlg.Set[1]->isChecked());
    // The set is stored in the run state, not just on the button, so a map opened later on the
    // same state has it too.
    EXPECT_EQ(run.sets[1].name, "Starts and WP1");
    // Point 0 was added and point 4 was already in the set; the filter has both without a further
    // click on the set's button.
    EXPECT_TRUE(dlg.model().filter().active[0]);
    EXPECT_TRUE(dlg.model().filter().active[4]);
}

TEST_F(MapPointEditing, CancelInTheSetDialogStillSelectsTheSetUnchanged) {
    auto exec = answer<TEditPointSetDialog>([](TEditPointSetDialog& d) {
        d.SetName->setText("ignored");
        d.CheckBox[13]->setChecked(true);
        d.reject();
        return d.result();
    });
    // Opening the editor for a set also selects it, and Cancel does not undo that. Set 3 has no
    // points, so nothing is drawn afterwards.
    dlg.ChSet(2);
    EXPECT_EQ(dlg.Set[2]->text(), "Point Set 3");
    EXPECT_TRUE(dlg.Set[2]->isChecked());
    EXPECT_EQ(dlg.model().filter().active, maps::PointFlags{});
    EXPECT_EQ(drawn(), 0u);
}

TEST_F(MapPointEditing, CopyWithAllFlightGroupsThenTheNextOpeningOffersGroupZero) {
    // Makes Beta's point 4 occupied, with a value the copy could not produce, so that skipping it
    // can be told from copying.
    dlg.model().groups()[1].setPointUsed(4, 1);
    dlg.model().groups()[1].setPointX(4, 999);
    auto exec = answer<TCopyPointsDlg>([](TCopyPointsDlg& d) {
        EXPECT_EQ(d.FromFlightGroup->count(), 4);
        EXPECT_EQ(d.FromFlightGroup->itemText(0), "All Flight Groups");
        // Entry 0 stands for all groups, so a group's entry is its index plus one; 1 is the map's
        // selected group 0.
        EXPECT_EQ(d.FromFlightGroup->currentIndex(), 1);
        EXPECT_EQ(d.FromPoint->count(), 15);
        EXPECT_EQ(d.ToPoint->itemText(14), "Briefing Point");
        EXPECT_TRUE(d.ToFlightGroups->isEnabled());
        EXPECT_EQ(d.ToFlightGroups->selectedItems().size(), 1);
        EXPECT_FALSE(d.OverwriteUsed->isChecked());
        d.FromFlightGroup->setCurrentIndex(0);
        EXPECT_FALSE(d.ToFlightGroups->isEnabled());
        // Choosing all groups selects the whole target list and locks it, since each group then
        // copies its own point to itself.
        EXPECT_EQ(d.ToFlightGroups->selectedItems().size(), 3);
        d.ToPoint->setCurrentIndex(4);
        d.accept();
        return d.result();
    });
    dlg.Button2Click();
    const auto& g = dlg.model().groups();
    EXPECT_EQ(g[0].PointUsed(4), 1);
    // Gamma's own start point, as FromPoint was left at its first entry.
    EXPECT_EQ(g[2].PointX(4), 320);
    EXPECT_EQ(g[2].PointZ(4), 7);
    EXPECT_EQ(g[1].PointX(4), 999); // in use and not overwritten

    auto again = answer<TCopyPointsDlg>([](TCopyPointsDlg& d) {
        // Reopening starts from the selected group again instead of the earlier choice, and the
        // target list is usable once more.
        EXPECT_EQ(d.FromFlightGroup->currentIndex(), 1);
        EXPECT_TRUE(d.ToFlightGroups->isEnabled());
        EXPECT_EQ(d.ToFlightGroups->selectedItems().size(), 1);
        EXPECT_TRUE(d.ToFlightGroups->item(0)->isSelected());
        EXPECT_EQ(d.filledCount(), 3);
        d.reject();
        return d.result();
    });
    dlg.Button2Click();
}

TEST_F(MapPointEditing, CopyFromOneGroupWithOverwriteAndCancelChangingNothing) {
    auto exec = answer<TCopyPointsDlg>([](TCopyPointsDlg& d) {
        d.FromFlightGroup->setCurrentIndex(3); // Gamma
        // Added to the target already selected at opening, group 0, so the copy goes to two
        // groups.
        d.ToFlightGroups->item(1)->setSelected(true);
        // Needed because both targets have start point 1 in use; without it they would be skipped
        // as in the previous test.
        d.OverwriteUsed->setChecked(true);
        d.accept();
        return d.result();
    });
    dlg.Button2Click();
    EXPECT_EQ(dlg.model().groups()[0].PointX(0), 320);
    EXPECT_EQ(dlg.model().groups()[1].PointX(0), 320);
    const auto before = dlg.model().groups();
    auto cancel = answer<TCopyPointsDlg>([](TCopyPointsDlg& d) {
        d.FromFlightGroup->setCurrentIndex(0);
        d.reject();
        return d.result();
    });
    dlg.Button2Click();
    EXPECT_EQ(dlg.model().groups(), before);
}

TEST(MapPointEditingEmpty, CopyIsRefusedWithoutShips) {
    ScopedScriptedPrompt prompts;
    maps::MapRunState run;
    maps::MapSessionState session;
    TMapDialog dlg(run);
    // The mission is a temporary that ends with this statement, so the clicks below work on what
    // fill copied.
    dlg.fill(Mission::makeNew(), session);
    ScopedDialogExecutor exec([](QDialog&) -> int {
        ADD_FAILURE() << "no dialog may open";
        return QDialog::Rejected;
    });
    dlg.Button2Click();
    dlg.ShipPointsClick();
    // One message for two clicks: copying explains its refusal, while the points button does
    // nothing without a selected group.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "There are no ships to copy points from.");
    EXPECT_EQ(prompts.shown[0].caption, "Error");
}

} // namespace
