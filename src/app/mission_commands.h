#pragma once
// What the mission window's commands do. Their words, keys, menus and help topics are
// their rows in the command table (ui/command_table.cpp); their handlers are here, by id
// (missionHandlers(), command_wiring.cpp).
//
// A handler's command is installed at start-up by the room it needs (the editors' dialogs,
// the briefing tab); a window made before that (a test's) says for such an item that it
// is not available yet. An item the window runs itself (the list commands) works in every
// window. Changes made through w.document().edit() refresh the lists, mark the window
// modified, are all-or-nothing and are one undo step each.
#include <QStringList>
#include <functional>
#include <vector>

#include "ui/command_ids.h"

class QWidget;

namespace korvane::ui {

class TTIEMissionWindow;

using MissionCommand = std::function<void(TTIEMissionWindow&)>;
using WindowHandler = void (TTIEMissionWindow::*)();

// Who installs a command.
enum class CommandRoom {
    Window,   // none: the item runs the window's own handler
    Editors,  // installMissionCommands()
    Briefing, // installBriefingCommands()
};

struct MissionHandler {
    CommandId id = CommandId::Count;
    CommandRoom room = CommandRoom::Window;
    MissionCommand command;       // what the command does, once installed
    WindowHandler item = nullptr; // what the item runs first (a guard on the selection
                                  // that then runs the command), or the window's own
};

// The handler of every command of a mission window.
const std::vector<MissionHandler>& missionHandlers();
// The item's handler for id, or nullptr.
const MissionHandler* missionHandler(CommandId id);

// Process-wide commands every mission window runs unless it has its own.
void setMissionCommand(CommandId id, MissionCommand command);
MissionCommand missionCommand(CommandId id);
// The rows of the mission window's context that would do nothing: no handler, a command
// without what it runs, an item of the window's own without its handler; and handlers of
// ids that are no mission window's commands. Each named by its object name.
QStringList commandsWithoutHandler(const std::vector<MissionHandler>& handlers);
// Installs the command of every handler of room; a row of the table without a handler
// stops the program, naming the row.
void installCommandsOf(CommandRoom room);

// Makes the contents of a new window's "Briefing" page (the briefing canvas,
// its tools and playback bar). Without one the page stays empty.
using BriefingPageFactory = std::function<QWidget*(TTIEMissionWindow&)>;
void setBriefingPageFactory(BriefingPageFactory factory);
const BriefingPageFactory& briefingPageFactory();

// Registers the commands of the editors' rows; run once at start-up.
void installMissionCommands();

} // namespace korvane::ui
