/*
 * Runs the two map dialogs modally; the mission reaches store only after OK, and Cancel returns
 * false.
 */
#include "maps/map_commands.h"

#include "app/modal.h"
#include "maps/briefing_map_dialog.h"
#include "maps/map_dialog.h"

namespace korvane::ui {

// One state for the whole program, shared by all missions and kept until exit.
maps::MapRunState& missionMapRunState() {
    static maps::MapRunState state;
    return state;
}

// Made on first use as a named child of the window, so the returned reference is valid only while
// that window lives.
maps::MapSessionState& mapSessionFor(QObject* missionWindow) {
    static const char* const name = "MapSessionState";
    auto* holder = missionWindow->findChild<MapSessionHolder*>(name, Qt::FindDirectChildrenOnly);
    if (!holder) {
        holder = new MapSessionHolder(missionWindow);
        holder->setObjectName(name);
    }
    return holder->state;
}

bool showMissionMap(QWidget* parent, Mission& mission, maps::MapSessionState& session) {
    TMapDialog dlg(missionMapRunState(), parent);
    dlg.fill(mission, session);
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    return dlg.store(mission);
}

bool showBriefingMap(QWidget* parent, Mission& mission) {
    TBreifingMapDlg dlg(parent);
    dlg.fill(mission);
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    return dlg.store(mission);
}

} // namespace korvane::ui
