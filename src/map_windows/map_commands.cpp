/*
 * Opens the two map dialogs for a mission and keeps the state that outlives them. Both go through
 * runMapDialog, which finds or makes the dialog, fills it from the mission, runs it and stores the
 * result only when it was accepted. One state is shared by the whole run, the other belongs to a
 * single mission window.
 */
#include "map_windows/map_commands.h"

#include <functional>
#include <memory>

#include "map_windows/briefing_map_dialog.h"
#include "map_windows/map_dialog.h"
#include "ui/document_window.h"
#include "ui/modal.h"
#include "ui/services.h"

namespace korvane::ui {

maps::MapRunState& missionMapRunState() {
    static maps::MapRunState state;
    return state;
}

maps::MapSessionState& mapSessionFor(QObject* missionWindow) {
    static const char* const name = "MapSessionState";
    // Searches direct children only, so a holder deeper in the window's tree is not taken for this
    // window's own.
    auto* holder = missionWindow->findChild<MapSessionHolder*>(name, Qt::FindDirectChildrenOnly);
    if (!holder) {
        holder = new MapSessionHolder(missionWindow);
        holder->setObjectName(name);
    }
    return holder->state;
}

namespace {

// The dialog start-up made, refilled at each use; one of our own, parented to parent,
// when start-up has none (a placeholder in its place).
template <class Dlg, class Make>
bool runMapDialog(Make make, const std::function<void(Dlg&)>& fill, Mission& mission) {
    // Stays empty when the shared dialog is used; otherwise it deletes the temporary one on
    // return, after store has read it.
    std::unique_ptr<Dlg> own;
    Dlg* dlg = dialogs().get<Dlg>();
    if (!dlg) {
        own = make();
        dlg = own.get();
    }
    fill(*dlg);
    if (execDialog(*dlg) != QDialog::Accepted)
        return false;
    return dlg->store(mission);
}

} // namespace

bool showMissionMap(QWidget* parent, Mission& mission, maps::MapSessionState& session) {
    return runMapDialog<TMapDialog>(
        [&] { return std::make_unique<TMapDialog>(missionMapRunState(), parent); },
        [&](TMapDialog& d) {
            d.fill(mission, session);
            d.setWindowTitle(titleFor(TMapDialog::tr("Map"), parent));
        },
        mission);
}

bool showBriefingMap(QWidget* parent, Mission& mission) {
    return runMapDialog<TBreifingMapDlg>([&] { return std::make_unique<TBreifingMapDlg>(parent); },
                                         [&](TBreifingMapDlg& d) { d.fill(mission); }, mission);
}

} // namespace korvane::ui
