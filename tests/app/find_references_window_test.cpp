// Find References as a window beside the mission: open while Go To opens the editors,
// following edits, undo and the group selected in the list, and working by keyboard.
#include "app_fixture.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "editors/find_references_dialog.h"
#include "editors/ship_dialog.h"
#include "korvane/mission/reference_fixture.h"
#include "korvane/mission/retail_fixture.h"

namespace korvane::ui::test {
namespace {

class FindReferencesWindow : public EditorTest {
protected:
    TTIEMissionWindow* open(const Mission& m) {
        main->openFiles({writeMission("refs.tie", m)});
        return activeMission();
    }
    TFindReferencesDlg* find(TTIEMissionWindow& w, int fg) {
        w.PageControl1->setCurrentWidget(w.ShipSheet);
        w.selectFlightGroup(fg);
        QAction* a = menuItem(*main, "FindReferences1");
        EXPECT_NE(a, nullptr);
        if (a)
            a->trigger();
        return w.findChild<TFindReferencesDlg*>(QString(), Qt::FindDirectChildrenOnly);
    }
    static std::vector<std::string> fields(const TFindReferencesDlg& dlg) {
        std::vector<std::string> out;
        for (int i = 0; i < dlg.list()->topLevelItemCount(); ++i)
            out.push_back((dlg.list()->topLevelItem(i)->text(0) + " | " +
                           dlg.list()->topLevelItem(i)->text(1))
                              .toStdString());
        return out;
    }
};

TEST_F(FindReferencesWindow, FollowsTheSelectedGroupEditsUndoAndRedo) {
    TTIEMissionWindow* w = open(korvane::test::referenceMission());
    ASSERT_NE(w, nullptr);
    TFindReferencesDlg* dlg = find(*w, 2);
    ASSERT_NE(dlg, nullptr);
    const std::vector<std::string> charlie{
        "Flight group 3 \"Delta\" (Departure) | departure condition",
        "Flight group 3 \"Delta\" (Orders) | order 1, target 1",
        "Global goals | primary condition 1"};
    EXPECT_EQ(fields(*dlg), charlie);
    EXPECT_FALSE(dlg->isModal());
    // Another group chosen in the list: the window shows its places.
    w->selectFlightGroup(1);
    EXPECT_EQ(dlg->group(), 1);
    EXPECT_EQ(fields(*dlg).size(), 3);
    w->selectFlightGroup(2);
    // An edit that makes Echo's departure name Charlie adds its line; undo takes it away.
    w->document().edit("Edit Ship 'Echo'", [](Mission& m) {
        m.flightGroups[4].setDeparture(korvane::test::namesGroup(2));
    });
    std::vector<std::string> more = charlie;
    more.insert(more.begin() + 2, "Flight group 4 \"Echo\" (Departure) | departure condition");
    EXPECT_EQ(fields(*dlg), more);
    // Undo selects the group it changed, Echo, and the window follows it there.
    w->document().undoStack().undo();
    EXPECT_EQ(dlg->group(), w->selectedFlightGroup());
    w->selectFlightGroup(2);
    EXPECT_EQ(fields(*dlg), charlie);
    w->document().undoStack().redo();
    w->selectFlightGroup(2);
    EXPECT_EQ(fields(*dlg), more);
    // Charlie deleted: the window says there is no group to look at.
    w->document().edit("Delete", [](Mission& m) { m.flightGroups.resize(2), m.syncCounts(); });
    EXPECT_EQ(dlg->caption()->text(), "Select a flight group first.");
    EXPECT_TRUE(dlg->list()->isHidden());
}

TEST_F(FindReferencesWindow, GoToByKeyboardOpensTheEditorAndTheWindowStaysOnItsGroup) {
    TTIEMissionWindow* w = open(korvane::test::referenceMission());
    ASSERT_NE(w, nullptr);
    QStringList opened;
    int page = -1;
    onDialog = [&](QDialog& d) {
        opened << d.objectName();
        if (auto* ship = qobject_cast<TShipDlg*>(&d))
            page = ship->pages()->currentIndex();
        return int(QDialog::Rejected);
    };
    TFindReferencesDlg* dlg = find(*w, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(opened.isEmpty()) << "the window itself is not modal";
    main->activateWindow();
    dlg->activateWindow();
    dlg->list()->setFocus();
    // Down to the second line (Delta's alternate arrival mothership) and Enter: its page.
    QTest::keyClick(dlg->list(), Qt::Key_Down);
    QTest::keyClick(dlg->list(), Qt::Key_Return);
    EXPECT_EQ(opened, QStringList{"TShipDlg"});
    EXPECT_EQ(page, TShipDlg::ArrDepMethods);
    EXPECT_EQ(w->selectedFlightGroup(), 3) << "the editor's group is selected";
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->group(), 0);
    EXPECT_EQ(dlg->list()->currentItem(), dlg->list()->topLevelItem(1));
    // Escape closes it; the command opens the same window again.
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(find(*w, 0), dlg);
    EXPECT_TRUE(dlg->isVisible());
}

// The game's way of storing "always" and "none": Param 0 under category "Flight Group".
TEST_F(FindReferencesWindow, ListsOnlyWhatReallyNamesThePlayersGroup) {
    TTIEMissionWindow* w = open(korvane::test::retailLogicMission());
    ASSERT_NE(w, nullptr);
    TFindReferencesDlg* dlg = find(*w, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(fields(*dlg), (std::vector<std::string>{
                                "Flight group 14 \"Group 14\" (Arrival) | arrival condition 1",
                                "Flight group 15 \"Group 15\" (Arrival) | arrival condition 2",
                                "Flight group 20 \"Group 20\" (Orders) | order 1, target 1",
                                "Message 0 \"Message number 0\" | condition 1",
                                "Message 1 \"Message number 1\" | condition 2",
                                "Global goals | primary condition 1",
                            }));
}

} // namespace
} // namespace korvane::ui::test
