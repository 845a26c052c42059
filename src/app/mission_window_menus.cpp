// The mission window's menus "M&ission", "&Ships", "&Messages" and "&Briefing", built
// from the command table; the main window merges them into its own while the window is
// active.
#include <QAction>
#include <QListWidget>
#include <QMenu>

#include "app/mission_commands.h"
#include "app/mission_window.h"
#include "ui/command_guard.h"
#include "ui/command_registry.h"

namespace korvane::ui {

// One callback serves every menu command and finds the handler by id at the moment of the click. A
// command without a member function in the handler table goes on to runMissionCommand, where this
// window's overrides are looked up.
void TTIEMissionWindow::buildMenus() {
    const CommandMenus built =
        buildCommandMenus(CommandContext::Mission, this, [this](CommandId id) {
            runCommand(this, [&] {
                const MissionHandler* h = missionHandler(id);
                if (h && h->item)
                    (this->*(h->item))();
                else
                    runMissionCommand(id);
            });
        });
    menus_ = built.bar;
    // The list gets the same QAction objects as the menus, so text and enabled state stay the same
    // in both. ListBox1 must already exist here.
    for (const auto& [id, action] : built.actions)
        if (commandRegistry().row(id).onShipList) {
            ListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
            ListBox1->addAction(action);
        }
}

QList<QMenu*> TTIEMissionWindow::mergedMenus() const {
    return menus_;
}

void TTIEMissionWindow::setCommand(CommandId id, MissionCommand command) {
    commands_[id] = std::move(command);
}

void TTIEMissionWindow::runMissionCommand(CommandId id) {
    const auto own = commands_.find(id);
    // An entry in commands_ wins by being present, even when it is null; a null one therefore
    // leads to the message below and not to the shared command.
    if (const MissionCommand command = own != commands_.end() ? own->second : missionCommand(id)) {
        command(*this);
        return;
    }
    // Removes the menu markup from the caption, so "&Verify..." would read "Verify".
    const QString caption = captionOf(commandRegistry().row(id)).remove('&').remove("...");
    prompt().info(this, tr("\"%1\" is not available yet.").arg(caption), "Korvane");
}

} // namespace korvane::ui
