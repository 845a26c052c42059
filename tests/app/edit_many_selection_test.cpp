// After OK on several flight groups in the Ship Editor, the same groups stay selected.
#include "app_fixture.h"

#include <QLineEdit>
#include <QListWidget>

namespace korvane::ui::test {
namespace {

using EditManySelection = EditorTest;

// Makes four groups, edits the second and fourth together through the Ship Editor, and checks both
// the data and the list's selection.
TEST_F(EditManySelection, TheGroupsEditedStaySelected) {
    main->FileNewItemClick();
    TTIEMissionWindow* w = activeMission();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 4; ++i)
        w->NewShip1Click();
    QListWidget* list = w->ListBox1;
    // The current row is set first, as setting it can replace the selection; row 3 is then added,
    // leaving row 2 unselected between them.
    list->setCurrentRow(1);
    list->item(3)->setSelected(true);
    ASSERT_EQ(w->selectedFlightGroups(), (std::vector<int>{1, 3}));
    // Must be in place before the trigger, because it fills in the dialog while that is running.
    onDialog = [](QDialog& d) {
        if (auto* ships = d.findChild<QLineEdit*>("NumShips"))
            ships->setText("3");
        return int(QDialog::Accepted);
    };
    QAction* edit = menuItem(*main, "EditShip1");
    ASSERT_NE(edit, nullptr);
    edit->trigger();
    ASSERT_TRUE(dialogsShown.contains("TShipDlg"));
    const Mission& m = w->document().mission();
    EXPECT_EQ(m.flightGroups[1].NumCraft(), 3);
    EXPECT_EQ(m.flightGroups[3].NumCraft(), 3);
    EXPECT_NE(m.flightGroups[2].NumCraft(), 3) << "only the selected groups were edited";
    EXPECT_EQ(w->selectedFlightGroups(), (std::vector<int>{1, 3}));
    EXPECT_EQ(list->currentRow(), 1);
}

} // namespace
} // namespace korvane::ui::test
