#pragma once
// The mission window's menus and the commands behind their items, in one table
// (missionMenus(), command_wiring.cpp): a new command is one row there and its handler.
//
// A row's command is installed at start-up by the room it needs (the editors' dialogs,
// the briefing tab); a window made before that (a test's) says for such an item that it
// is not available yet. A row the window runs itself (the list commands) works in every
// window. Changes made through w.document().edit() refresh the lists, mark the window
// modified, are all-or-nothing and are one undo step each.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace korvane::ui {

class TTIEMissionWindow;

using MissionCommand = std::function<void(TTIEMissionWindow&)>;
using WindowHandler = void (TTIEMissionWindow::*)();

// Who installs a row's command.
enum class CommandRoom {
    Window,   // none: the item runs the window's own handler
    Editors,  // installMissionCommands()
    Briefing, // installBriefingCommands()
};

struct MissionCommandRow {
    const char* id = nullptr; // the item's object name; nullptr: a separator
    const char* caption = "";
    const char* hint = "";
    const char* shortcut = ""; // QKeySequence text; empty: none
    CommandRoom room = CommandRoom::Window;
    MissionCommand handler;       // what the command does, once installed
    WindowHandler item = nullptr; // what the item runs first (a guard on the selection
                                  // that then runs the command), or the window's own
};

struct MissionMenu {
    const char* name;
    const char* caption;
    const char* hint;
    std::vector<MissionCommandRow> rows;
};

// The menus "M&ission", "&Ships", "&Messages" and "&Briefing", in order.
const std::vector<MissionMenu>& missionMenus();

// Process-wide commands every mission window made afterwards starts with.
void setMissionCommand(const QString& itemName, MissionCommand command);
MissionCommand missionCommand(const QString& itemName);
// Every item name that takes an installed command.
const QStringList& missionCommandNames();
// The rows of menus that would do nothing: a command without a handler, or a row of the
// window's own without its handler.
QStringList rowsWithoutHandler(const std::vector<MissionMenu>& menus);
// Installs the command of every row of room; a row of the table without a handler stops
// the program, naming the row.
void installCommandsOf(CommandRoom room);

// Makes the contents of a new window's "Briefing" page (the briefing canvas,
// its tools and playback bar). Without one the page stays empty.
using BriefingPageFactory = std::function<QWidget*(TTIEMissionWindow&)>;
void setBriefingPageFactory(BriefingPageFactory factory);
const BriefingPageFactory& briefingPageFactory();

// Registers the commands of the editors' rows; run once at start-up.
void installMissionCommands();

} // namespace korvane::ui
