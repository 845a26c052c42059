/*
 * Opens the Find References and Logic Map windows of a mission window and takes a choice made in
 * them to the editor that holds the field. Both are children of the mission window and are found
 * again through that parentage, so no pointer to them is stored here. Their callbacks end in
 * selectNode, which just moves the selection, or in openHolder, which goes on to the record's
 * editor or the briefing. Edits of flight groups and global goals run inside the document's edit
 * call, under a step text.
 */
#include "app/logic_wiring.h"

#include <QListWidget>
#include <QSlider>
#include <QTabWidget>

#include "app/briefing_wiring.h"
#include "app/dialog_registry.h"
#include "app/mission_commands.h"
#include "app/mission_window.h"
#include "briefing_windows/briefing_tab.h"
#include "editors/find_references_dialog.h"
#include "editors/global_goals_dialog.h"
#include "editors/ship_dialog.h"
#include "korvane/logic/find_references.h"
#include "map_windows/logic_map_window.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

// The comparison is exact: "Orders" gives TShipDlg::Orders, while a name spelled otherwise gives
// -1, which stands for the first page. A page renamed where these names come from has to be
// renamed here too.
int pageNamed(const std::string& page) {
    static const std::pair<const char*, TShipDlg::Page> pages[] = {
        {"Win Conditions", TShipDlg::WinConditions},
        {"Arrival", TShipDlg::Arrival},
        {"Departure", TShipDlg::Departure},
        {"Arr/Dep Methods", TShipDlg::ArrDepMethods},
        {"Orders", TShipDlg::Orders},
    };
    for (const auto& [name, index] : pages)
        if (page == name)
            return index;
    return -1;
}

// The page that holds what makes a node happen: a flight group's arrival, a message's
// conditions, the global goals.
void openNode(TTIEMissionWindow& w, logic::NodeKind kind, int index) {
    switch (kind) {
    case logic::NodeKind::FlightGroup:
        openHolder(w, ReferenceHolder::FlightGroup, index, TShipDlg::Arrival);
        return;
    case logic::NodeKind::Message: openHolder(w, ReferenceHolder::Message, index, -1); return;
    case logic::NodeKind::GoalSet:
        // The flight groups' secret goals have no global set: the goals open on the first.
        openHolder(w, ReferenceHolder::GlobalGoals, 0, -1, index < 3 ? index : -1);
        return;
    case logic::NodeKind::Start:
    case logic::NodeKind::Missing: return;
    }
}

// Goal sets, Start and Missing have no row to select and leave the window as it is.
void selectNode(TTIEMissionWindow& w, logic::NodeKind kind, int index) {
    if (kind == logic::NodeKind::FlightGroup) {
        w.PageControl1->setCurrentWidget(w.ShipSheet);
        w.selectFlightGroup(index);
    } else if (kind == logic::NodeKind::Message) {
        w.PageControl1->setCurrentWidget(w.MessageSheet);
        w.selectMessage(index);
    }
}

} // namespace

TLogicMapWindow* logicMapOf(TTIEMissionWindow& w) {
    return w.findChild<TLogicMapWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

// What is read depends on holder: the message and briefing branches use only index, the goals
// branch only slot.
void openHolder(TTIEMissionWindow& w, ReferenceHolder holder, int index, int page, int slot) {
    switch (holder) {
    case ReferenceHolder::FlightGroup:
        selectNode(w, logic::NodeKind::FlightGroup, index);
        if (auto* dlg = dialogs().get<TShipDlg>())
            w.document().edit(flightGroupStepText("Edit", w.document().mission(), index),
                              [&](Mission& m) { editShip(*dlg, m, index, page, slot); });
        return;
    case ReferenceHolder::Message:
        // The edit command below is given no index, so the message has to be selected first.
        selectNode(w, logic::NodeKind::Message, index);
        w.runMissionCommand(CommandId::EditMessage);
        return;
    case ReferenceHolder::GlobalGoals:
        if (auto* dlg = dialogs().get<TGlobalGoalsDlg>())
            w.document().edit(TTIEMissionWindow::tr("Edit Global Goals"),
                              [&](Mission& m) { editGlobalGoals(*dlg, m, slot); });
        return;
    case ReferenceHolder::Briefing: break;
    }
    w.PageControl1->setCurrentWidget(w.BreifingSheet);
    const auto& events = w.document().mission().events.Events;
    // An index outside the list, such as 5 with five events, still shows the briefing page but
    // leaves the tracker where it was.
    if (BriefingTab* tab = briefingTabOf(w); tab && index >= 0 && index < int(events.size()))
        tab->BrfTracker->setValue(events[static_cast<std::size_t>(index)].Time);
}

void findReferencesCommand(TTIEMissionWindow& w) {
    const int index = w.selectedFlightGroup();
    if (index < 0) {
        prompt().info(&w, TTIEMissionWindow::tr("Select a flight group first."), kApplicationTitle);
        return;
    }
    // One window per mission, left open beside it: Go To opens the editors from it.
    auto* dlg = w.findChild<TFindReferencesDlg*>(QString(), Qt::FindDirectChildrenOnly);
    // The connections are made only together with the window; repeated on each call they would add
    // up, and one Go To would open the editor several times.
    if (!dlg) {
        dlg = new TFindReferencesDlg(w.document(), &w);
        auto* window = &w;
        QObject::connect(dlg, &TFindReferencesDlg::goTo, &w,
                         [window](const logic::ReferencePlace& place) {
                             openHolder(*window, place.ref.holder, place.ref.holderIndex,
                                        pageNamed(place.page), place.slot);
                         });
        QObject::connect(w.ListBox1, &QListWidget::currentRowChanged, dlg,
                         &TFindReferencesDlg::followSelection);
    }
    // Needed for a new window as well as an open one: currentRowChanged reports changes only, so a
    // new window has not heard of the present row.
    dlg->showGroup(index);
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
}

void logicMapCommand(TTIEMissionWindow& w) {
    TLogicMapWindow* map = logicMapOf(w);
    if (!map) {
        // The callbacks are kept beyond this call, so they hold a pointer to the mission window by
        // value. That window is the map's parent and deletes it.
        auto* window = &w;
        map = new TLogicMapWindow(
            w.document(), [window](auto kind, int i) { selectNode(*window, kind, i); },
            [window](auto kind, int i) { openNode(*window, kind, i); },
            [window](const logic::Edge& e) {
                // The editor of the record that holds the edge, on its field's page.
                const int page = e.holder == ReferenceHolder::FlightGroup
                                     ? pageNamed(logic::shipEditorPage(e.kind))
                                     : -1;
                openHolder(*window, e.holder, e.holderIndex, page, e.slot);
            },
            &w);
    }
    map->show();
    map->raise();
    map->activateWindow();
}

} // namespace korvane::ui
